// The accessible name of a control, set through the window system's
// annotation service: the system's own rule names an edit box by the static
// text before it, and the program's labels come after their boxes.

#include <oleacc.h>

#include "platform/win32/Win32Window.h"

namespace afx::backend {

namespace {

// The annotation service, made on first use; null where the system has none.
class Annotations {
public:
    static IAccPropServices* Service() {
        static Annotations annotations;
        return annotations.m_service;
    }
    Annotations(const Annotations&) = delete;
    Annotations& operator=(const Annotations&) = delete;

private:
    Annotations() {
        // Whatever it answers: COM already started on this thread in another
        // mode serves as well, and a COM that cannot start fails the creation
        // below.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        void* service = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &service))) {
            m_service = static_cast<IAccPropServices*>(service);
        }
    }
    // Left to the process's end: the service must outlive every window that
    // it annotates, and COM is not to be shut down from a static's
    // destructor.
    ~Annotations() = default;

    IAccPropServices* m_service = nullptr;
};

}  // namespace

void SetAccessibleName(Window* control, std::string_view name, Window*) {
    if (control == nullptr || control->handle == nullptr) {
        return;
    }
    if (IAccPropServices* service = Annotations::Service()) {
        service->SetHwndPropStr(control->handle, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                PROPID_ACC_NAME, Wide(name).c_str());
    }
}

}  // namespace afx::backend
