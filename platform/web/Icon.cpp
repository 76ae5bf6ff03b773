// Icons and painting. The page shows the program's icon from the images the
// site's build made from the icon resource (the page's icon, the caption's
// and the icon controls'); a dialog in a page is never minimized, so there is
// nothing the program paints itself.

#include "platform/IconSize.h"
#include "platform/web/Window.h"

namespace afx::backend {

Icon* CreateIcon(std::span<const std::span<const std::uint8_t>> images) {
    if (images.empty()) {
        return nullptr;
    }
    static std::vector<std::unique_ptr<Icon>> icons;
    icons.push_back(std::make_unique<Icon>(Icon{static_cast<int>(images.size())}));
    return icons.back().get();
}

int IconSize() {
    return kIconSize;
}

void SetIcons(Window*, Icon*, Icon*) {}

bool IsMinimized(Window*) {
    return false;
}

PaintContext* BeginPainting(Window* window) {
    return window ? new PaintContext{window} : nullptr;
}

void EndPainting(Window*, PaintContext* context) {
    delete context;
}

bool PaintIcon(PaintContext* context, int, int, Icon* icon) {
    return context != nullptr && icon != nullptr;
}

void PaintIconBackground(Window*, PaintContext*) {}

void PaintDefault(Window*) {}

// The page's window cannot be moved or sized by the program; the close
// command is carried out by the platform.
void DefaultSystemCommand(Window*, std::uint32_t, std::intptr_t) {}

// The system menu is the platform's popup (ShowPopupMenu).
void SetSystemMenuEntries(Window*, std::span<const MenuEntry>) {}

}  // namespace afx::backend
