#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <limits>

#include "platform/Backend.h"
#include "platform/IconSize.h"
#include "platform/Wnd.h"
#include "platform/qt/EditBox.h"
#include "platform/qt/Font.h"
#include "platform/qt/Icon.h"
#include "platform/qt/Window.h"

namespace afx::backend {

namespace {

// A static text without SS_NOPREFIX takes '&' as the mark of a mnemonic
// and "&&" as a literal ampersand; mnemonics of static texts lead nowhere
// here, so the mark is dropped.
QString StaticDisplayText(const QString& source, DWORD style) {
    if (style & SS_NOPREFIX) {
        return source;
    }
    QString shown;
    shown.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] == u'&') {
            if (i + 1 < source.size() && source[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        shown += source[i];
    }
    return shown;
}

Qt::WindowFlags FlagsOf(DWORD style) {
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

QRect PixelRect(const DialogItemTemplate& item, DialogBaseUnits base) {
    return {DialogUnitsToPixelsX(item.x, base), DialogUnitsToPixelsY(item.y, base),
            DialogUnitsToPixelsX(item.cx, base), DialogUnitsToPixelsY(item.cy, base)};
}

QWidget* CreateButton(const DialogItemTemplate& item, QWidget* parent, HWND dialog, HWND control) {
    auto* button = new QPushButton(QString::fromUtf8(item.text ? item.text : ""), parent);
    button->setAutoDefault(true);
    button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    const WORD id = static_cast<WORD>(item.id);
    QObject::connect(button, &QPushButton::clicked, button, [dialog, control, id] {
        Route(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    });
    return button;
}

QWidget* CreateEdit(const DialogItemTemplate& item, QWidget* parent) {
    auto* edit = new EditBox(parent);
    // Qt cuts an edit box's text at 32767 characters by default, and cuts it
    // silently: a long paste would be read as a different number (a run of
    // zeros cut before the digit that follows it), not refused. The box
    // holds whatever it is given; the reading copes with any length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(SingleLineText(QString::fromUtf8(item.text ? item.text : "")));
    edit->setFrame((item.style & WS_BORDER) != 0);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return edit;
}

QWidget* CreateStatic(const DialogItemTemplate& item, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if ((item.style & SS_TYPEMASK) == SS_ICON) {
        const HICON icon = LoadIcon(AfxGetResourceHandle(), item.titleOrdinal);
        label->setPixmap(QPixmap::fromImage(IconImage(icon, kIconSize)));
        return label;
    }
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(StaticDisplayText(QString::fromUtf8(item.text ? item.text : ""), item.style));
    return label;
}

// An edit box is announced by the static text that stands above it.
void NameEditsByLabels(HWND dialog, const DialogTemplate& dialogTemplate) {
    const auto& items = dialogTemplate.items;
    for (std::size_t e = 0; e < items.size(); ++e) {
        if (items[e].windowClass != kEditClass) {
            continue;
        }
        const DialogItemTemplate& edit = items[e];
        std::size_t best = items.size();
        for (std::size_t s = 0; s < items.size(); ++s) {
            const DialogItemTemplate& label = items[s];
            const bool overlaps = label.x < edit.x + edit.cx && edit.x < label.x + label.cx;
            if (label.windowClass != kStaticClass || !overlaps || label.y + label.cy > edit.y) {
                continue;
            }
            if (best == items.size() || label.y + label.cy > items[best].y + items[best].cy) {
                best = s;
            }
        }
        if (best == items.size()) {
            continue;
        }
        auto* label = qobject_cast<QLabel*>(dialog->children[best]->widget.data());
        QWidget* box = dialog->children[e]->widget.data();
        if (label != nullptr && box != nullptr) {
            box->setAccessibleName(label->text());
            label->setBuddy(box);
        }
    }
}

}  // namespace

bool CreateDialogWindow(CWnd& dialog, const DialogTemplate& dialogTemplate, HWND owner) {
    // Without a window-system session there is nothing to make a widget in.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    auto handle = std::make_unique<HWND__>();
    handle->object = &dialog;
    handle->style = dialogTemplate.style;

    auto* window = new DialogWindow(handle.get(), owner ? owner->widget.data() : nullptr);
    handle->widget = window;
    window->setWindowFlags(FlagsOf(dialogTemplate.style));
    window->setWindowTitle(QString::fromUtf8(dialogTemplate.caption ? dialogTemplate.caption : ""));
    const QFont font = DialogFont(dialogTemplate, *window);
    window->setFont(font);
    const DialogBaseUnits base = BaseUnits(window->font(), *window);
    window->setFixedSize(DialogUnitsToPixelsX(dialogTemplate.cx, base),
                         DialogUnitsToPixelsY(dialogTemplate.cy, base));

    QWidget* previousTabStop = nullptr;
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        auto control = std::make_unique<HWND__>();
        control->parent = handle.get();
        control->id = item.id;
        control->style = item.style;
        control->windowClass = item.windowClass;
        QWidget* widget = nullptr;
        switch (item.windowClass) {
            case kButtonClass:
                widget = CreateButton(item, window, handle.get(), control.get());
                break;
            case kEditClass:
                widget = CreateEdit(item, window);
                break;
            default:
                widget = CreateStatic(item, window);
                break;
        }
        QRect rect = PixelRect(item, base);
        if (item.windowClass == kStaticClass && (item.style & SS_TYPEMASK) == SS_ICON) {
            rect.setSize({kIconSize, kIconSize});  // an icon control takes the icon's size
        }
        widget->setGeometry(rect);
        widget->setEnabled((item.style & WS_DISABLED) == 0);
        widget->setVisible((item.style & WS_VISIBLE) != 0);
        if (item.windowClass == kStaticClass) {
            widget->setFocusPolicy(Qt::NoFocus);
        } else if (item.style & WS_TABSTOP) {
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        } else {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
        control->widget = widget;
        handle->children.push_back(std::move(control));
    }
    NameEditsByLabels(handle.get(), dialogTemplate);

    dialog.m_hWnd = handle.release();
    return true;
}

void DestroyWindow(HWND window) {
    if (window == nullptr) {
        return;
    }
    if (window->parent != nullptr) {
        // Controls go with their dialog; destroying one alone only lets go
        // of its object.
        if (window->object != nullptr) {
            CWnd* object = window->object;
            window->object = nullptr;
            WindowGone(*object);
        }
        return;
    }
    if (window->modalLoop != nullptr) {
        // The modal run on the stack still uses the window: end the run
        // only; the one who runs it destroys the window once it is over.
        window->modalLoop->exit(0);
        return;
    }
    std::unique_ptr<HWND__> owned(window);
    for (const auto& control : owned->children) {
        if (CWnd* object = std::exchange(control->object, nullptr)) {
            WindowGone(*object);
        }
    }
    if (CWnd* object = std::exchange(owned->object, nullptr)) {
        WindowGone(*object);
    }
    delete owned->widget.data();
}

void RunModalLoop(HWND dialog) {
    if (dialog == nullptr || dialog->widget == nullptr) {
        return;
    }
    QWidget* window = dialog->widget;
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    QEventLoop loop;
    dialog->modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    dialog->modalLoop = nullptr;
    if (dialog->widget != nullptr) {
        dialog->widget->hide();
    }
}

void EndModalLoop(HWND dialog) {
    if (dialog != nullptr && dialog->modalLoop != nullptr) {
        dialog->modalLoop->exit(0);
    }
}

void FocusFirstTabStop(HWND dialog) {
    if (dialog == nullptr) {
        return;
    }
    for (const auto& control : dialog->children) {
        if ((control->style & (WS_TABSTOP | WS_VISIBLE)) == (WS_TABSTOP | WS_VISIBLE) &&
            (control->style & WS_DISABLED) == 0 && control->widget != nullptr) {
            control->widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

HWND GetDlgItem(HWND dialog, int id) {
    if (dialog == nullptr) {
        return nullptr;
    }
    for (const auto& control : dialog->children) {
        if (control->id == id) {
            return control.get();
        }
    }
    return nullptr;
}

void AttachObject(HWND window, CWnd* object) {
    if (window != nullptr) {
        window->object = object;
    }
}

std::string GetWindowText(HWND window) {
    if (window == nullptr || window->widget == nullptr) {
        return {};
    }
    QWidget* widget = window->widget;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        text = edit->text();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
    } else {
        text = widget->windowTitle();
    }
    return text.toStdString();
}

void SetWindowText(HWND window, std::string_view text) {
    if (window == nullptr || window->widget == nullptr) {
        return;
    }
    QWidget* widget = window->widget;
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A box whose whole text is selected (one just reported as not a
        // number) stays so, for the user to type over; any other shows the
        // start of its new text. An empty box has nothing to select, so one
        // reported empty is known by its having the focus.
        const bool allSelected = edit->selectedText() == edit->text() &&
                                 (edit->hasSelectedText() || edit->window()->focusWidget() == edit);
        edit->setText(SingleLineText(value));
        if (allSelected) {
            edit->selectAll();
        } else {
            edit->setCursorPosition(0);
        }
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(StaticDisplayText(value, window->style));
    } else {
        widget->setWindowTitle(value);
    }
}

void SetFocus(HWND window) {
    if (window != nullptr && window->widget != nullptr) {
        window->widget->setFocus(Qt::OtherFocusReason);
    }
}

void SelectAllText(HWND edit) {
    if (edit == nullptr) {
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(edit->widget.data())) {
        line->selectAll();
    }
}

CMenu* GetSystemMenu(HWND window, bool revert) {
    if (window == nullptr || window->parent != nullptr || (window->style & WS_SYSMENU) == 0) {
        return nullptr;
    }
    if (window->systemMenu == nullptr || revert) {
        // The entries a fixed-size window without minimize or maximize box has.
        window->systemMenu = std::make_unique<HMENU__>(HMENU__{{
            {MF_STRING, SC_MOVE, "移动(&M)"},
            {MF_STRING, SC_CLOSE, "关闭(&C)\tAlt+F4"},
        }});
        window->systemMenuObject = std::make_unique<CMenu>();
        window->systemMenuObject->m_hMenu = window->systemMenu.get();
    }
    return revert ? nullptr : window->systemMenuObject.get();
}

HICON SetIcon(HWND window, HICON icon, bool big) {
    if (window == nullptr || window->widget == nullptr) {
        return nullptr;
    }
    HICON& slot = big ? window->bigIcon : window->smallIcon;
    const HICON previous = std::exchange(slot, icon);
    // Qt keeps one icon of several sizes for a window: the big one leads.
    window->widget->setWindowIcon(IconOf(window->bigIcon ? window->bigIcon : window->smallIcon));
    return previous;
}

bool IsIconic(HWND window) {
    return window != nullptr && window->widget != nullptr && window->widget->isMinimized();
}

RECT GetClientRect(HWND window) {
    if (window == nullptr || window->widget == nullptr) {
        return {0, 0, 0, 0};
    }
    return {0, 0, window->widget->width(), window->widget->height()};
}

void DefaultPaint(HWND window) {
    if (window == nullptr) {
        return;
    }
    if (auto* dialog = dynamic_cast<DialogWindow*>(window->widget.data())) {
        dialog->PaintDefault();
    }
}

void BeginSystemMove(HWND window) {
    if (window != nullptr && window->widget != nullptr && window->widget->windowHandle()) {
        window->widget->windowHandle()->startSystemMove();
    }
}

}  // namespace afx::backend
