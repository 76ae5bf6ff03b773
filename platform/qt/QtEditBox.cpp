#include "platform/qt/QtEditBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <string_view>

#include "platform/rules/EditBoxKeys.h"
#include "platform/rules/EditBoxLength.h"
#include "platform/rules/EditBoxWord.h"
#include "platform/rules/EditMenu.h"
#include "platform/rules/SingleLineText.h"

namespace afx::backend {

QString SingleLineText(const QString& text) {
    const QStringView units(text);
    const std::u16string_view view(units.utf16(), static_cast<std::size_t>(units.size()));
    return text.left(static_cast<qsizetype>(FirstLine(view).size()));
}

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {}

// Whether text of this length goes in, in place of `replaced` units.
bool EditBox::Fits(qsizetype incoming, qsizetype replaced) const {
    return FitsInEditBox(static_cast<std::size_t>(text().size()),
                         static_cast<std::size_t>(replaced), static_cast<std::size_t>(incoming));
}

bool EditBox::FitsOverSelection(qsizetype incoming) const {
    return Fits(incoming, hasSelectedText() ? selectedText().size() : 0);
}

// QLineEdit's own paste is not used: it inserts the clipboard's text whole,
// and shows a line break as a blank that the number reading then refuses.
void EditBox::Paste(QClipboard::Mode mode) {
    if (isReadOnly()) {
        return;
    }
    const QString line = SingleLineText(QGuiApplication::clipboard()->text(mode));
    if (line.isEmpty() && !hasSelectedText()) {
        return;
    }
    if (!FitsOverSelection(line.size())) {
        QApplication::beep();
        return;
    }
    // A paste is a step of its own in the undo history, apart from the
    // typing before and after it. Replacing a selection starts a step by
    // itself; otherwise the step is started as the end of one is.
    if (!hasSelectedText()) {
        EndUndoStep();
    }
    insert(line);
    EndUndoStep();
}

// QLineEdit closes an undo step whenever its cursor moves, and offers no
// other way to: the cursor steps aside and back. The selection is lost, so
// this is only called with none.
void EditBox::EndUndoStep() {
    if (text().isEmpty()) {
        return;  // no step can be open
    }
    const int cursor = cursorPosition();
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    setCursorPosition(cursor);
}

void EditBox::DeleteSelection() {
    if (isReadOnly() || !hasSelectedText()) {
        return;
    }
    del();
    EndUndoStep();
}

QMenu* EditBox::CreateContextMenu() {
    EditBoxState state;
    state.readOnly = isReadOnly();
    state.canUndo = isUndoAvailable();
    state.canRedo = isRedoAvailable();
    state.hasText = !text().isEmpty();
    state.hasSelection = hasSelectedText();
    state.allSelected = state.hasSelection && selectedText().size() == text().size();
    state.clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();

    auto* menu = new QMenu(this);
    for (const EditMenuEntry& entry : EditMenuEntries()) {
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        action->setEnabled(IsEnabled(entry.command, state));
        const EditCommand command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] {
            switch (command) {
                case EditCommand::Undo:
                    undo();
                    break;
                case EditCommand::Redo:
                    redo();
                    break;
                case EditCommand::Cut:
                    cut();
                    break;
                case EditCommand::Copy:
                    copy();
                    break;
                case EditCommand::Paste:
                    Paste();
                    break;
                case EditCommand::Delete:
                    DeleteSelection();
                    break;
                case EditCommand::SelectAll:
                    selectAll();
                    break;
            }
        });
    }
    return menu;
}

// The keyboard's way to the menu: it opens at the cursor, once (the Menu key
// may have opened it through the window system already).
void EditBox::ShowContextMenuAtCursor() {
    if (QApplication::activePopupWidget() != nullptr) {
        return;
    }
    const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    QApplication::sendEvent(this, &event);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

namespace {

EditKeyPress EditKeyPressOf(const QKeyEvent& event) {
    EditKeyPress press;
    switch (event.key()) {
        case Qt::Key_Z:
            press.key = EditKey::Z;
            break;
        case Qt::Key_Y:
            press.key = EditKey::Y;
            break;
        case Qt::Key_Backspace:
            press.key = EditKey::Backspace;
            break;
        case Qt::Key_F10:
            press.key = EditKey::F10;
            break;
        case Qt::Key_Menu:
            press.key = EditKey::Menu;
            break;
        default:
            break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    press.shift = modifiers.testFlag(Qt::ShiftModifier);
    press.control = modifiers.testFlag(Qt::ControlModifier);
    press.alt = modifiers.testFlag(Qt::AltModifier);
    return press;
}

}  // namespace

void EditBox::keyPressEvent(QKeyEvent* event) {
    switch (ActionOfEditKey(EditKeyPressOf(*event))) {
        case EditKeyAction::Own:
            break;
        case EditKeyAction::Undo:
            if (!isReadOnly()) {
                undo();
            }
            event->accept();
            return;
        case EditKeyAction::Redo:
            if (!isReadOnly()) {
                redo();
            }
            event->accept();
            return;
        case EditKeyAction::ContextMenu:
            ShowContextMenuAtCursor();
            event->accept();
            return;
        case EditKeyAction::Nothing:
            // Not the box's: the dialog may have a use for it.
            event->ignore();
            return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Under the X11 key bindings Ctrl+Shift+Insert pastes the selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Typing stops at the limit. QLineEdit's own maximum length is not used
    // for it: it would cut the program's text as well.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint() && !isReadOnly() &&
        !event->modifiers().testFlag(Qt::ControlModifier) && !FitsOverSelection(typed.size())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // The selection goes in where the press put the cursor.
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// QLineEdit breaks words at a point or a sign as well; a number is one
// word. Its own handling stays for the rest (the triple click it starts).
void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || echoMode() != QLineEdit::Normal) {
        return;
    }
    const QString shown = text();
    const QStringView view(shown);
    const std::u16string_view units(view.utf16(), static_cast<std::size_t>(view.size()));
    const int at = cursorPositionAt(event->position().toPoint());
    const TextRange word = WordAt(units, static_cast<std::size_t>(at < 0 ? 0 : at));
    if (word.end > word.start) {
        setSelection(static_cast<int>(word.start), static_cast<int>(word.end - word.start));
    }
}

// QLineEdit's drop places the cursor, inserts and selects what it inserted,
// and a move within the box takes the text from where it was: all of that
// stays, given the dropped text cut. A text that does not fit is refused.
void EditBox::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData() ? event->mimeData()->text() : QString();
    const QString line = SingleLineText(dropped);
    const bool moveWithin = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (!Fits(line.size(), moveWithin ? line.size() : 0)) {
        event->ignore();
        QApplication::beep();
        return;
    }
    if (line.size() == dropped.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData cut;
    cut.setText(line);
    QDropEvent inner(event->position(), event->possibleActions(), &cut, event->buttons(),
                     event->modifiers(), event->type());
    inner.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&inner);
    event->setDropAction(inner.dropAction());
    event->setAccepted(inner.isAccepted());
}

// An input method may commit more than a typed character (some paste the
// clipboard through it). A commit that does not fit is refused whole; the
// composition goes on.
void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    QString line = SingleLineText(event->commitString());
    const qsizetype replaced =
        hasSelectedText() ? selectedText().size() : event->replacementLength();
    const bool fits = Fits(line.size(), replaced);
    if (fits && line.size() == event->commitString().size()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (!fits) {
        QApplication::beep();
        line.clear();
    }
    QInputMethodEvent inner(event->preeditString(), event->attributes());
    inner.setCommitString(line, fits ? event->replacementStart() : 0,
                          fits ? event->replacementLength() : 0);
    QLineEdit::inputMethodEvent(&inner);
    event->setAccepted(inner.isAccepted());
}

}  // namespace afx::backend
