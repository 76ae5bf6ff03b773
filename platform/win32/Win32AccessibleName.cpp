// The accessible name of a control, given when a client first asks for the
// control's accessible object (WM_GETOBJECT): the system's own rule names an
// edit box by the static text before it, and the program's labels come after
// their boxes. The control's window procedure is wrapped for it; the
// system's standard object for the control answers everything but the name.
// The accessibility libraries are loaded only then, so that a start with no
// screen reader asking loads none of them.

#include <oleacc.h>

#include <map>
#include <string>

#include "platform/win32/Win32Window.h"
#include "platform/win32/Win32WrappedProcedure.h"

namespace afx::backend {

namespace {

// The accessibility functions, from their libraries, loaded on first use;
// null where the system lacks any of them.
struct AccessibilityFunctions {
    decltype(&CoInitializeEx) coInitializeEx = nullptr;
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&SysAllocString) sysAllocString = nullptr;

    static const AccessibilityFunctions* Get() {
        static const AccessibilityFunctions functions = Load();
        return functions.sysAllocString != nullptr ? &functions : nullptr;
    }

private:
    template <class Function>
    static bool Find(HMODULE library, const char* name, Function& function) {
        function =
            library != nullptr
                ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                : nullptr;
        return function != nullptr;
    }

    static AccessibilityFunctions Load() {
        AccessibilityFunctions f;
        const HMODULE ole = LoadLibraryW(L"ole32.dll");
        const HMODULE acc = LoadLibraryW(L"oleacc.dll");
        const HMODULE automation = LoadLibraryW(L"oleaut32.dll");
        if (!Find(ole, "CoInitializeEx", f.coInitializeEx) ||
            !Find(acc, "CreateStdAccessibleObject", f.createStdAccessibleObject) ||
            !Find(acc, "LresultFromObject", f.lresultFromObject) ||
            !Find(automation, "SysAllocString", f.sysAllocString)) {
            return {};
        }
        // Whatever it answers: COM already started on this thread in another
        // mode serves as well. Left running to the process's end, as the
        // objects handed out may be asked for long after.
        f.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        return f;
    }
};

bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object for a control with the control's own name; every
// other question goes to the system's object.
class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(IAccessible* standard, std::wstring name)
        : m_standard(standard), m_name(std::move(name)) {}
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown. The standard object's other interfaces (the window handle
    // behind it, its children) are its own.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
            IsEqualIID(iid, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return m_standard->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return m_standard->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return m_standard->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* badArgument) override {
        return m_standard->Invoke(id, iid, locale, flags, parameters, result, exception,
                                  badArgument);
    }

    // IAccessible: the name of the control itself is ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) {
            return m_standard->get_accName(child, name);
        }
        if (name == nullptr) {
            return E_POINTER;
        }
        *name = AccessibilityFunctions::Get()->sysAllocString(m_name.c_str());
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return m_standard->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return m_standard->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return m_standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return m_standard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return m_standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return m_standard->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return m_standard->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return m_standard->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return m_standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return m_standard->put_accValue(child, value);
    }

private:
    ~NamedAccessible() { m_standard->Release(); }

    LONG m_references = 1;
    IAccessible* m_standard;
    std::wstring m_name;
};

// The names of this thread's named controls, by handle, until each is
// destroyed.
std::map<HWND, std::wstring>& Names() {
    static std::map<HWND, std::wstring> names;
    return names;
}

// The control's object, named, as the answer to WM_GETOBJECT; 0 (the
// system's own answer) where the accessibility libraries are missing.
LRESULT NamedObject(HWND control, WPARAM flags, const std::wstring& name) {
    const AccessibilityFunctions* functions = AccessibilityFunctions::Get();
    if (functions == nullptr) {
        return 0;
    }
    void* standard = nullptr;
    if (FAILED(functions->createStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                    &standard))) {
        return 0;
    }
    auto* named = new NamedAccessible(static_cast<IAccessible*>(standard), name);
    const LRESULT result = functions->lresultFromObject(__uuidof(IAccessible), flags, named);
    named->Release();
    return result > 0 ? result : 0;
}

LRESULT CALLBACK NamedControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& names = Names();
    // The object's identifier travels in the low 32 bits, sign-extended or
    // not.
    if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
        const auto found = names.find(control);
        if (found != names.end()) {
            if (const LRESULT object = NamedObject(control, wParam, found->second)) {
                return object;
            }
        }
    } else if (message == WM_NCDESTROY) {
        names.erase(control);
    }
    return CallWrappedProcedure(&NamedControlProcedure, control, message, wParam, lParam);
}

}  // namespace

void SetAccessibleName(Window* control, std::string_view name, Window*) {
    if (control == nullptr || control->handle == nullptr) {
        return;
    }
    if (WrapProcedure(control->handle, &NamedControlProcedure)) {
        Names()[control->handle] = Wide(name);
    }
}

}  // namespace afx::backend
