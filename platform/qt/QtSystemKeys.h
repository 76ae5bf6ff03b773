#pragma once

// The keys that belong to a window rather than to its controls: the window
// system takes them before the control with the focus could, whatever that
// control is, in every top-level window of the program.

#include <optional>

#include "platform/Backend.h"

class QKeyEvent;

namespace afx::backend {

// Which system key an event of a key is (SystemMenu or Close), if any. The
// one place that knows the key combinations.
std::optional<DialogKey> SystemKeyOf(const QKeyEvent& event);

// A top-level window that takes the system keys. Its controls never see
// them.
class SystemKeyWindow {
public:
    virtual void TakeSystemKey(DialogKey key) = 0;

protected:
    SystemKeyWindow();
    ~SystemKeyWindow() = default;
    SystemKeyWindow(const SystemKeyWindow&) = default;
    SystemKeyWindow& operator=(const SystemKeyWindow&) = default;
};

}  // namespace afx::backend
