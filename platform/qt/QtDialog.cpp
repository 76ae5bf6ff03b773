#include <QApplication>
#include <QEventLoop>
#include <memory>

#include "platform/qt/QtFont.h"
#include "platform/qt/QtNormalStateGuard.h"
#include "platform/qt/QtWindow.h"
#include "platform/rules/DialogInit.h"
#include "platform/rules/DialogUnits.h"
#include "platform/vocabulary/WinTypes.h"

namespace afx::backend {

namespace {

Qt::WindowFlags FlagsOf(std::uint32_t style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // For a top-level window these bits are the minimize and maximize
        // boxes (for a control they mean group and tab stop).
        if (style & WS_MINIMIZEBOX) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (style & WS_MAXIMIZEBOX) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    return flags;
}

}  // namespace

Window* OpenDialog(const DialogTemplate& dialogTemplate, Window* owner, std::intptr_t param) {
    // Without a window-system session there is nothing to make a widget in.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return nullptr;
    }
    auto handle = std::make_unique<Window>();
    handle->style = dialogTemplate.style;

    auto* window = new DialogWindow(handle.get(), owner ? owner->widget.data() : nullptr);
    handle->widget = window;
    window->setWindowFlags(FlagsOf(dialogTemplate.style));
    KeepNormalState(window);
    window->setWindowTitle(QString::fromUtf8(dialogTemplate.caption ? dialogTemplate.caption : ""));
    const QFont font = DialogFont(dialogTemplate, *window);
    window->setFont(font);
    const DialogBaseUnits base = BaseUnits(window->font(), *window);
    window->setFixedSize(DialogUnitsToPixelsX(dialogTemplate.cx, base),
                         DialogUnitsToPixelsY(dialogTemplate.cy, base));
    CreateControls(dialogTemplate, handle.get(), base);

    // As the window system sends WM_INITDIALOG during creation.
    return HandOverOpened(std::move(handle), param);
}

void FreeWindow(Window* dialog) {
    if (dialog == nullptr || dialog->parent != nullptr) {
        return;
    }
    if (dialog->modalLoop != nullptr) {
        // Not while the modal run on the stack still uses the window (the
        // platform never asks so): the run ends, and the window stays for
        // the caller of RunModal to free.
        dialog->modalLoop->exit(0);
        return;
    }
    const std::unique_ptr<Window> owned(dialog);
    ReportGone(owned.get());
    delete owned->widget.data();
}

}  // namespace afx::backend
