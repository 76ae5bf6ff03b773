#include <QKeySequence>
#include <QMenu>

#include "platform/qt/QtWindow.h"
#include "platform/rules/MenuText.h"

namespace afx::backend {

std::uint32_t ShowPopupMenu(Window* owner, std::span<const MenuEntry> entries, Point point) {
    QMenu popup(owner ? owner->widget.data() : nullptr);
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            popup.addSeparator();
            continue;
        }
        // The name alone, and the shortcut as the action's own: a screen
        // reader reads them apart, as the menu shows them.
        const MenuText text = SplitMenuText(entry.text);
        QAction* action = popup.addAction(FromUtf8(text.name));
        if (!text.shortcut.empty()) {
            action->setShortcut(QKeySequence(FromUtf8(text.shortcut), QKeySequence::PortableText));
            // The menu's while it is open, as the shortcut of its entry.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        action->setData(QVariant::fromValue(static_cast<uint>(entry.id)));
        action->setEnabled(!entry.grayed);
    }
    QAction* chosen = popup.exec(QPoint(point.x, point.y));
    return chosen ? static_cast<std::uint32_t>(chosen->data().toUInt()) : 0;
}

}  // namespace afx::backend
