#pragma once

// Loads resources from another module while it lives: for a test whose
// dialog templates are its own.

#include "platform/vocabulary/Resources.h"

namespace testsupport {

class ResourceScope {
public:
    explicit ResourceScope(HINSTANCE module) : m_previous(AfxGetResourceHandle()) {
        AfxSetResourceHandle(module);
    }
    ~ResourceScope() { AfxSetResourceHandle(m_previous); }
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE m_previous;
};

}  // namespace testsupport
