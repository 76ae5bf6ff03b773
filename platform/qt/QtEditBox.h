#pragma once

// The edit control of the Qt backend: a single-line box that never holds a
// line break, with the platform's own context menu.

#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QMenu;

namespace afx::backend {

// The text cut at its first line break (platform/rules/SingleLineText.h).
QString SingleLineText(const QString& text);

// Every way text comes in (keyboard paste, the menu's paste, the middle
// button's paste of the selection, a drop, an input method's commit) goes in
// cut at its first line break, and whole or not at all within the length
// limit (platform/rules/EditBoxLength.h); typing stops at the limit. The
// program sets its text through SingleLineText, unlimited. Typing is
// QLineEdit's own, but for the platform's keys
// (platform/rules/EditBoxKeys.h); a double-click selects the whole number
// (platform/rules/EditBoxWord.h).
class EditBox : public QLineEdit {
public:
    explicit EditBox(QWidget* parent);

    // Inserts the clipboard's text, cut, in place of the selection, as one
    // step of the undo history.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

    // The context menu as it stands now, a child of the box; the caller
    // shows it and deletes it.
    QMenu* CreateContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool Fits(qsizetype incoming, qsizetype replaced) const;
    bool FitsOverSelection(qsizetype incoming) const;
    void DeleteSelection();
    void ShowContextMenuAtCursor();
    void EndUndoStep();
};

}  // namespace afx::backend
