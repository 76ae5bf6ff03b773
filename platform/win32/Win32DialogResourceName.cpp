#include "platform/win32/Win32DialogResourceName.h"

#include "platform/vocabulary/Resources.h"

namespace afx::win32 {

bool FindDialogResourceName(const DialogTemplate& dialogTemplate, DialogResourceName& name) {
    const HINSTANCE module = AfxGetResourceHandle();
    if (module == nullptr) {
        return false;
    }
    for (const DialogResource& resource : module->dialogs) {
        if (resource.dialog == &dialogTemplate) {
            name = {resource.id, resource.language};
            return true;
        }
    }
    return false;
}

}  // namespace afx::win32
