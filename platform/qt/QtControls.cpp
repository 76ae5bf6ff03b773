/*
 * Turns the items of a dialog template into Qt widgets inside the dialog's window. CreateControls
 * picks a maker by window class, then applies what the kinds share: place, enabled and visible
 * state, and focus rules. Each widget gets a Window record, kept in the dialog's children in
 * template order. Button clicks travel back to the dialog as events that carry the control's id.
 */
#include <QLabel>
#include <QPushButton>
#include <limits>
#include <utility>

#include "platform/qt/QtEditBox.h"
#include "platform/qt/QtIcon.h"
#include "platform/qt/QtWindow.h"
#include "platform/rules/DialogInit.h"
#include "platform/vocabulary/WinTypes.h"

namespace afx::backend {

namespace {

QRect PixelRect(const DialogItemTemplate& item, DialogBaseUnits base) {
    return {DialogUnitsToPixelsX(item.x, base), DialogUnitsToPixelsY(item.y, base),
            DialogUnitsToPixelsX(item.cx, base), DialogUnitsToPixelsY(item.cy, base)};
}

QWidget* CreateButton(const DialogItemTemplate& item, QWidget* parent, Window* dialog) {
    auto* button = new QPushButton(QString::fromUtf8(item.text ? item.text : ""), parent);
    // An auto-default button in a QDialog becomes the default one while it has the focus.
    button->setAutoDefault(true);
    // The button type is a number in the masked bits, not a flag: type 3 has the bit of
    // BS_DEFPUSHBUTTON (1) set too, yet is another type, so the whole masked value is compared.
    button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    const int id = item.id;
    // The id is captured by value because the template item need not outlive this call. With the
    // button as context object, the connection ends when the button is destroyed.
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
    // zeros cut before the digit that follows it), not refused. The box keeps
    // the platform's limit itself, refusing whole what does not fit, and
    // the program's own text is not cut at all.
    edit->setMaxLength(std::numeric_limits<int>::max());
    // Must follow setMaxLength, since setText cuts at the limit in force.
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

void CreateControls(const DialogTemplate& dialogTemplate, Window* dialog, DialogBaseUnits base) {
    QWidget* window = dialog->widget;
    QWidget* previousTabStop = nullptr;
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        auto control = std::make_unique<Window>();
        control->parent = dialog;
        control->id = item.id;
        control->style = item.style;
        QWidget* widget = nullptr;
        switch (item.windowClass) {
            case kButtonClass:
                widget = CreateButton(item, window, dialog);
                break;
            case kEditClass:
                widget = CreateEdit(item, window);
                break;
            // Any other class becomes a label too, but the checks for kStaticClass below do not
            // match it, so its focus policy follows WS_TABSTOP.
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
        // A child hidden explicitly stays hidden when the dialog is shown; one merely never shown
        // would appear with it.
        widget->setVisible((item.style & WS_VISIBLE) != 0);
        if (item.windowClass == kStaticClass) {
            widget->setFocusPolicy(Qt::NoFocus);
        } else if (item.style & WS_TABSTOP) {
            widget->setFocusPolicy(Qt::StrongFocus);
            // Links each tab stop to the one before it: stops A, B and C give the pairs A-B and
            // B-C, so Tab follows the template's order whatever lies between them.
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        } else {
            // Without WS_TABSTOP a control can still be clicked into, but Tab passes it by.
            widget->setFocusPolicy(Qt::ClickFocus);
        }
        // The widget belongs to the dialog's widget as its Qt parent, while the Window record
        // belongs to the children list.
        control->widget = widget;
        dialog->children.push_back(std::move(control));
    }
}

Window* ControlAt(Window* dialog, std::size_t index) {
    return ChildAt(dialog, index);
}

bool IsMinimized(Window* window) {
    return window != nullptr && window->widget != nullptr && window->widget->isMinimized();
}

Size ClientSize(Window* window) {
    if (window == nullptr || window->widget == nullptr) {
        return {};
    }
    // A QWidget's width and height leave out the window frame, so for a top-level window this is
    // the client area.
    return {window->widget->width(), window->widget->height()};
}

}  // namespace afx::backend
