// Icons on every backend: an icon group gives an icon, and an icon control
// shows it, exactly when the group holds an image of a kind that every
// backend can show; of those, the control shows the one closest to the icon
// size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DC.h"
#include "platform/core/Dialog.h"
#include "platform/core/WinApp.h"
#include "tests/behaviour/BehaviourTest.h"
#include "tests/support/Driver.h"
#include "tests/support/IconImageBytes.h"
#include "tests/support/ResourceScope.h"
#include "tests/support/TestDialogTemplate.h"

namespace {

using testsupport::Bytes;
using testsupport::IconImageBytes;

constexpr UINT kIconDialogId = 300;
const char* const kCaption = "图标";

Bytes Square(int size, int bitsPerPixel) {
    return IconImageBytes(size, size, bitsPerPixel);
}

Bytes Compressed() {
    Bytes bytes = Square(32, 4);
    testsupport::PutLittle32(bytes, testsupport::kIconCompression, 2);  // run-length, 4 bits
    return bytes;
}

Bytes OneByteShort() {
    Bytes bytes = Square(32, 4);
    bytes.pop_back();
    return bytes;
}

struct Group {
    const char* name;
    std::vector<Bytes> images;
    int shown;  // the width of the image an icon control shows; 0 for no icon
};

// For the classic icon size of 32 pixels.
const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {"1 bit per pixel", {Square(32, 1)}, 32},
        {"4 bits per pixel", {Square(32, 4)}, 32},
        {"8 bits per pixel", {Square(32, 8)}, 32},
        {"24 bits per pixel", {Square(32, 24)}, 0},
        {"32 bits per pixel", {Square(32, 32)}, 0},
        {"PNG", {testsupport::PngStart(32)}, 0},
        {"run-length compressed", {Compressed()}, 0},
        {"one byte short", {OneByteShort()}, 0},
        {"the closest of two sizes", {Square(16, 4), Square(40, 4)}, 40},
        {"the first of two as close", {Square(16, 4), Square(48, 4)}, 16},
        {"the one it can show", {Square(32, 32), Square(16, 4)}, 16},
    };
    return groups;
}

// A module with one icon group for each row, group i + 1 for row i, and a
// dialog with an icon control for each group, in the same order.
struct IconModule {
    IconModule() {
        const std::vector<Group>& groups = Groups();
        entries.resize(groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            for (const Bytes& image : groups[i].images) {
                const auto imageId = static_cast<std::uint16_t>(images.size() + 1);
                images.push_back({imageId, 0x0804, image});
                entries[i].push_back(
                    {0, 0, 0, 1, 0, static_cast<std::uint32_t>(image.size()), imageId});
            }
        }
        for (std::size_t i = 0; i < groups.size(); ++i) {
            iconGroups.push_back({static_cast<std::uint32_t>(i + 1), 0x0804, entries[i]});
            const auto x = static_cast<short>(5 + 25 * i);
            items.push_back({WS_CHILD | WS_VISIBLE | SS_ICON, 0, x, 5, 20, 20, IDC_STATIC,
                             kStaticClass, "", static_cast<std::uint16_t>(i + 1), 0});
        }
        items.push_back({WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 5, 35, 50, 14,
                         IDOK, kButtonClass, "确定", 0, 0});
        dialog = testsupport::TestDialogTemplate(
            kCaption, static_cast<short>(10 + 25 * groups.size()), 55, items);
        dialogs.push_back({kIconDialogId, 0x0804, &dialog});
        module = {dialogs, {}, iconGroups, images, nullptr};
    }

    std::vector<std::vector<IconGroupEntry>> entries;
    std::vector<IconImageResource> images;
    std::vector<IconGroupResource> iconGroups;
    std::vector<DialogItemTemplate> items;
    DialogTemplate dialog{};
    std::vector<DialogResource> dialogs;
    ResourceModule module{};
};

// One for the process: the platform keeps the icons it loaded by module and
// identifier.
ResourceModule* TheIconModule() {
    static IconModule iconModule;
    return &iconModule.module;
}

class Icons : public behaviour::BehaviourTest {};

TEST_F(Icons, AGroupGivesAnIconAndItsControlShowsItOnlyWhereEveryBackendCan) {
    ASSERT_EQ(GetSystemMetrics(SM_CXICON), 32) << "the table's widths are for 32-pixel icons";
    const testsupport::ResourceScope scope(TheIconModule());
    const std::vector<Group>& groups = Groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(AfxGetApp()->LoadIcon(static_cast<UINT>(i + 1)) != nullptr, groups[i].shown != 0)
            << groups[i].name;
    }

    std::vector<int> shown;
    CDialog dialog(kIconDialogId);
    drive::OnDialog(kCaption, [&] {
        shown = drive::IconControlWidths();
        drive::Press(drive::Key::Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(shown.size(), groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(shown[i], groups[i].shown) << groups[i].name;
    }
}

}  // namespace
