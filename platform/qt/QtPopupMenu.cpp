#include <QMenu>

#include "platform/qt/QtWindow.h"

namespace afx::backend {

std::uint32_t ShowPopupMenu(Window* owner, std::span<const MenuEntry> entries, Point point) {
    QMenu popup(owner ? owner->widget.data() : nullptr);
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(FromUtf8(entry.text));
        action->setData(QVariant::fromValue(static_cast<uint>(entry.id)));
        action->setEnabled(!entry.grayed);
    }
    QAction* chosen = popup.exec(QPoint(point.x, point.y));
    return chosen ? static_cast<std::uint32_t>(chosen->data().toUInt()) : 0;
}

}  // namespace afx::backend
