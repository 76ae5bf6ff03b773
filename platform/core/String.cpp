#include "platform/core/String.h"

#include "platform/Backend.h"
#include "platform/vocabulary/Resources.h"

// The string table compiled into the executable where there is one (a
// translator may have changed it there), else the module's table.
BOOL CString::LoadString(UINT nID) {
    const StringResource* found = AfxFindStringResource(AfxGetResourceHandle(), nID);
    if (found == nullptr || found->text == nullptr) {
        m_text.clear();
        return FALSE;
    }
    std::string compiled;
    m_text =
        afx::backend::CompiledString(found->id, found->language, compiled) ? compiled : found->text;
    return TRUE;
}
