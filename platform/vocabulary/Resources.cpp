#include "platform/vocabulary/Resources.h"

namespace {

// None until the program's start names its module (or a test names one).
HINSTANCE g_resourceModule = nullptr;

// Constant-initialised, so that a static object may set them before main.
constinit std::span<const std::uint8_t> g_drawnImage;
constinit std::span<const IconDrawing> g_iconDrawings;

// Resources are few (a handful per module): a linear search is the fastest
// there is at this size and needs no set-up at start.
template <class Resource>
const Resource* FindById(std::span<const Resource> resources, UINT id) {
    for (const Resource& resource : resources) {
        if (resource.id == id) {
            return &resource;
        }
    }
    return nullptr;
}

}  // namespace

HINSTANCE AfxGetResourceHandle() {
    return g_resourceModule;
}

void AfxSetResourceHandle(HINSTANCE module) {
    g_resourceModule = module;
}

const DialogResource* AfxFindDialogResource(HINSTANCE module, UINT id) {
    return module ? FindById(module->dialogs, id) : nullptr;
}

const DialogTemplate* AfxFindDialogTemplate(HINSTANCE module, UINT id) {
    const DialogResource* found = AfxFindDialogResource(module, id);
    return found ? found->dialog : nullptr;
}

const StringResource* AfxFindStringResource(HINSTANCE module, UINT id) {
    return module ? FindById(module->strings, id) : nullptr;
}

const IconGroupResource* AfxFindIconGroup(HINSTANCE module, UINT id) {
    return module ? FindById(module->iconGroups, id) : nullptr;
}

const IconImageResource* AfxFindIconImage(HINSTANCE module, UINT id) {
    return module ? FindById(module->iconImages, id) : nullptr;
}

std::vector<std::span<const std::uint8_t>> AfxIconGroupImages(HINSTANCE module, UINT id) {
    std::vector<std::span<const std::uint8_t>> images;
    if (const IconGroupResource* group = AfxFindIconGroup(module, id)) {
        for (const IconGroupEntry& entry : group->entries) {
            if (const IconImageResource* image = AfxFindIconImage(module, entry.imageId)) {
                images.push_back(image->bits);
            }
        }
    }
    return images;
}

std::span<const IconDrawing> AfxIconDrawingsOf(std::span<const std::uint8_t> image) {
    if (g_drawnImage.empty() || image.data() != g_drawnImage.data() ||
        image.size() != g_drawnImage.size()) {
        return {};
    }
    return g_iconDrawings;
}

void AfxSetIconDrawings(std::span<const std::uint8_t> image,
                        std::span<const IconDrawing> drawings) {
    g_drawnImage = image;
    g_iconDrawings = drawings;
}
