// The one way up from a backend: its events become the messages of the
// object attached to the window, and a window's end detaches its object.

#include "platform/Backend.h"
#include "platform/core/DialogKeys.h"
#include "platform/core/DialogPlacement.h"
#include "platform/core/EditBoxLabels.h"
#include "platform/core/LoadedIcons.h"
#include "platform/core/MainWindowRecord.h"
#include "platform/core/SystemMenu.h"
#include "platform/core/WinApp.h"
#include "platform/core/WindowTable.h"
#include "platform/core/Wnd.h"

namespace afx {

namespace {

// The dialog manager's default focus: the first control, in template order,
// that is a visible, enabled tab stop.
void FocusFirstTabStop(backend::Window* dialog, const DialogTemplate& dialogTemplate) {
    for (std::size_t i = 0; i < dialogTemplate.items.size(); ++i) {
        const std::uint32_t style = dialogTemplate.items[i].style;
        if ((style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE)) {
            if (backend::Window* control = backend::ControlAt(dialog, i)) {
                backend::FocusControl(control);
                return;
            }
        }
    }
}

// An icon control shows the program's icon: a screen reader names it by the
// program's name, not by its empty text.
void NameIcon(backend::Window* control) {
    const CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pszAppName != nullptr) {
        backend::SetAccessibleName(control, app->m_pszAppName, nullptr);
    }
}

// The init message: the dialog and its controls exist, so the object is
// attached to them, and the dialog's own initialisation runs.
std::intptr_t InitDialog(backend::Window* window, const backend::Event& event) {
    auto* creation = reinterpret_cast<DialogCreation*>(event.param);
    if (creation == nullptr || creation->object == nullptr || creation->dialogTemplate == nullptr) {
        return 0;
    }
    const DialogTemplate& dialogTemplate = *creation->dialogTemplate;
    WindowRecord& record = AddWindowRecord(window);
    record.object = creation->object;
    record.dialogTemplate = &dialogTemplate;
    record.opening = true;
    creation->object->m_hWnd = window;
    for (std::size_t i = 0; i < dialogTemplate.items.size(); ++i) {
        if (backend::Window* control = backend::ControlAt(window, i)) {
            const DialogItemTemplate& item = dialogTemplate.items[i];
            WindowRecord& controlRecord = AddWindowRecord(control);
            controlRecord.dialog = window;
            controlRecord.item = &item;
            // As the dialog manager loads an icon control's icon, by the
            // ordinal of its title, from the module of the template.
            if (item.windowClass == kStaticClass && (item.style & SS_TYPEMASK) == SS_ICON) {
                backend::SetControlIcon(control,
                                        LoadedIcon(AfxGetResourceHandle(), item.titleOrdinal));
                NameIcon(control);
            }
        }
    }
    NameEditBoxesByLabels(window, dialogTemplate);
    const backend::ScreenRect beforeInit = backend::WindowFrame(window);
    const LRESULT result = creation->object->SendMessage(WM_INITDIALOG);
    if (WindowRecord* after = FindWindowRecord(window)) {
        after->opening = false;
        PlaceUnlessPlaced(window, beforeInit);
        // TRUE from the initialisation asks for the default focus.
        if (result != 0) {
            FocusFirstTabStop(window, dialogTemplate);
        }
    }
    return result;
}

}  // namespace

std::intptr_t Deliver(backend::Window* window, const backend::Event& event) {
    if (event.kind == backend::EventKind::Init) {
        return InitDialog(window, event);
    }
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->object == nullptr) {
        return 0;
    }
    CWnd& object = *record->object;
    switch (event.kind) {
        case backend::EventKind::Clicked: {
            const auto id = static_cast<WORD>(event.controlId);
            return object.SendMessage(
                WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                reinterpret_cast<LPARAM>(FindControl(window, event.controlId)));
        }
        case backend::EventKind::Key:
            if (record->dialogTemplate != nullptr) {
                HandleDialogKey(object, *record->dialogTemplate, event);
            }
            return 0;
        case backend::EventKind::CloseRequest:
            return object.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        case backend::EventKind::SystemCommand:
            return object.SendMessage(WM_SYSCOMMAND, event.command, event.param);
        case backend::EventKind::ContextMenu:
            ShowSystemMenu(object, event.point);
            return 0;
        case backend::EventKind::Paint:
            return object.SendMessage(WM_PAINT);
        case backend::EventKind::Init:
            break;
    }
    return 0;
}

void WindowGone(backend::Window* window) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return;
    }
    CWnd* object = record->object;
    RemoveWindowRecord(window);
    if (object != nullptr) {
        object->m_hWnd = nullptr;
        MainWindowGone(*object);
    }
}

}  // namespace afx
