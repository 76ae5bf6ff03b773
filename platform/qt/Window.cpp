#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <limits>
#include <utility>

#include "platform/classes/WinTypes.h"
#include "platform/qt/EditBox.h"
#include "platform/qt/Font.h"
#include "platform/qt/Icon.h"
#include "platform/qt/NormalStateGuard.h"
#include "platform/qt/Window.h"
#include "platform/shared/DialogInit.h"
#include "platform/shared/DialogUnits.h"
#include "platform/shared/MnemonicText.h"

namespace afx::backend {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// A static text shows its template text without the mnemonic marks:
// mnemonics of static texts lead nowhere here.
QString StaticText(std::string_view text, std::uint32_t style) {
    return QString::fromStdString(afx::StaticDisplayText(text, style));
}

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

QRect PixelRect(const DialogItemTemplate& item, DialogBaseUnits base) {
    return {DialogUnitsToPixelsX(item.x, base), DialogUnitsToPixelsY(item.y, base),
            DialogUnitsToPixelsX(item.cx, base), DialogUnitsToPixelsY(item.cy, base)};
}

QWidget* CreateButton(const DialogItemTemplate& item, QWidget* parent, Window* dialog) {
    auto* button = new QPushButton(QString::fromUtf8(item.text ? item.text : ""), parent);
    button->setAutoDefault(true);
    button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    const int id = item.id;
    QObject::connect(button, &QPushButton::clicked, button, [dialog, id] {
        Event event;
        event.kind = EventKind::Clicked;
        event.controlId = id;
        afx::Deliver(dialog, event);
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
        return label;  // its picture comes with SetControlIcon
    }
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(StaticText(item.text ? item.text : "", item.style));
    return label;
}

}  // namespace

int FocusedControlId(Window* dialog) {
    const Window* control = FocusedControl(dialog);
    return control ? control->id : 0;
}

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

    QWidget* previousTabStop = nullptr;
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        auto control = std::make_unique<Window>();
        control->parent = handle.get();
        control->id = item.id;
        control->style = item.style;
        QWidget* widget = nullptr;
        switch (item.windowClass) {
            case kButtonClass:
                widget = CreateButton(item, window, handle.get());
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
            rect.setSize({IconSize(), IconSize()});  // an icon control takes the icon's size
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

    // As the window system sends WM_INITDIALOG during creation.
    return HandOverOpened(std::move(handle), param);
}

Window* ControlAt(Window* dialog, std::size_t index) {
    return ChildAt(dialog, index);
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

std::string ReadText(Window* window) {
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

void WriteText(Window* window, std::string_view text) {
    if (window == nullptr || window->widget == nullptr) {
        return;
    }
    QWidget* widget = window->widget;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(SingleLineText(FromUtf8(text)));
        edit->setCursorPosition(0);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(FromUtf8(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(StaticText(text, window->style));
    } else {
        widget->setWindowTitle(FromUtf8(text));
    }
}

void FocusControl(Window* control) {
    if (control != nullptr && control->widget != nullptr) {
        control->widget->setFocus(Qt::OtherFocusReason);
    }
}

Window* FocusedControl(Window* dialog) {
    if (dialog == nullptr || dialog->widget == nullptr) {
        return nullptr;
    }
    const QWidget* focus = dialog->widget->focusWidget();
    for (const auto& control : dialog->children) {
        if (focus != nullptr && control->widget == focus) {
            return control.get();
        }
    }
    return nullptr;
}

void SelectAllText(Window* edit) {
    if (edit == nullptr) {
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(edit->widget.data())) {
        line->selectAll();
    }
}

void SetAccessibleName(Window* control, std::string_view name, Window* label) {
    if (control == nullptr || control->widget == nullptr) {
        return;
    }
    control->widget->setAccessibleName(FromUtf8(name));
    if (label != nullptr) {
        if (auto* text = qobject_cast<QLabel*>(label->widget.data())) {
            text->setBuddy(control->widget);
        }
    }
}

void SetControlIcon(Window* control, Icon* icon) {
    if (control == nullptr || control->widget == nullptr) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(control->widget.data())) {
        label->setPixmap(QPixmap::fromImage(IconImage(icon, IconSize())));
    }
}

void SetIcons(Window* window, Icon* big, Icon* small) {
    if (window == nullptr || window->widget == nullptr) {
        return;
    }
    // Qt keeps one icon of several sizes for a window: the big one leads.
    window->widget->setWindowIcon(IconOf(big ? big : small));
}

bool IsMinimized(Window* window) {
    return window != nullptr && window->widget != nullptr && window->widget->isMinimized();
}

Size ClientSize(Window* window) {
    if (window == nullptr || window->widget == nullptr) {
        return {};
    }
    return {window->widget->width(), window->widget->height()};
}

void DefaultSystemCommand(Window* window, std::uint32_t command, std::intptr_t) {
    if (window == nullptr || window->widget == nullptr) {
        return;
    }
    if ((command & 0xFFF0) == SC_MOVE && window->widget->windowHandle() != nullptr) {
        window->widget->windowHandle()->startSystemMove();
    }
}

// The system menu here is the platform's popup (ShowPopupMenu): there is no
// menu of the window system's to add the entries to.
void SetSystemMenuEntries(Window*, std::span<const MenuEntry>) {}

}  // namespace afx::backend
