// The Windows resources that the build writes from the resource tables
// (tools/WindowsResources.cpp) and windres compiles, read back from the
// compiled .res file and compared with the tables: the icon group and its
// images, the dialog templates, the string table and the version record, and
// nothing else (no manifest).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/vocabulary/Resources.h"
#include "resources/Resource.h"
#include "tests/resources/ResFile.h"
#include "tests/resources/ResourceTypes.h"

namespace {

using res_file::Resource;
using res_file::VersionNode;

// Reads the compiled file once for the suite; each test then picks entries from that shared list
// by type and name number and compares them with g_programResources. The tables supply the
// expected values, while the numbers written out here are mostly offsets and sizes of the Windows
// formats. Find and Child throw when nothing matches, which GoogleTest by default reports as a
// failure of the running test. Since one test compares the whole list of entries, an extra
// resource is noticed as well as a lost one.
constexpr std::uint16_t kIconType = resource_types::kIcon;
constexpr std::uint16_t kDialogType = resource_types::kDialog;
constexpr std::uint16_t kStringType = resource_types::kString;
constexpr std::uint16_t kIconGroupType = resource_types::kIconGroup;
constexpr std::uint16_t kVersionType = resource_types::kVersion;
constexpr std::uint16_t kManifestType = resource_types::kManifest;

class WindowsResourcesTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The bytes of the file are a temporary, which
    // is enough because ReadResources copies each entry's data out of them.
    static void SetUpTestSuite() {
        s_resources = res_file::ReadResources(res_file::ReadFile(ORVELIN_WINDOWS_RES));
    }

    // Gives the first match in file order. The reference points into s_resources and stays good
    // because nothing changes the list after the set-up.
    static const Resource& Find(std::uint16_t type, std::uint16_t name) {
        for (const Resource& resource : s_resources) {
            if (resource.type.IsNumber(type) && resource.name.IsNumber(name)) {
                return resource;
            }
        }
        throw std::runtime_error("no resource of type " + std::to_string(type) + " and name " +
                                 std::to_string(name));
    }

    // Needs a version record in the tables: the pointer is followed unchecked.
    static const VersionResource& Record() { return *g_programResources.version; }

    static inline std::vector<Resource> s_resources;
};

// Looks only at the nodes directly below, not deeper. The result is a reference into the given
// node, so the tree's root has to outlive it.
const VersionNode& Child(const VersionNode& node, const std::string& key) {
    for (const VersionNode& child : node.children) {
        if (child.key == key) {
            return child;
        }
    }
    throw std::runtime_error(node.key + " has no " + key);
}

TEST_F(WindowsResourcesTest, HoldsTheIconsDialogsStringsAndVersionInTheProgramsLanguage) {
    // (type, name) pairs.
    using Key = std::pair<std::uint16_t, std::uint16_t>;
    // The icon group and the version record are expected once each; the rest is gathered from the
    // tables.
    std::vector<Key> expected{{kIconGroupType, static_cast<std::uint16_t>(IDR_MAINFRAME)},
                              {kVersionType, 1}};
    for (const IconImageResource& image : g_programResources.iconImages) {
        expected.push_back({kIconType, static_cast<std::uint16_t>(image.id)});
    }
    for (const DialogResource& dialog : g_programResources.dialogs) {
        expected.push_back({kDialogType, static_cast<std::uint16_t>(dialog.id)});
    }
    for (const StringResource& string : g_programResources.strings) {
        // Strings are compiled in blocks of sixteen, not singly: string 101 lies in block 101 / 16
        // + 1 = 7, together with any other from 96 to 111. Hence a block is added only if it is
        // not yet expected.
        const Key block{kStringType, resource_types::StringBlock(string.id)};
        if (std::find(expected.begin(), expected.end(), block) == expected.end()) {
            expected.push_back(block);
        }
    }
    std::vector<Key> found;
    for (const Resource& resource : s_resources) {
        // An entry named by a text keeps the number 0, so without these two checks it would be
        // compared as if it were numbered 0.
        ASSERT_TRUE(resource.type.text.empty()) << "a resource type named " << resource.type.text;
        ASSERT_TRUE(resource.name.text.empty()) << "a resource named " << resource.name.text;
        found.push_back({resource.type.number, resource.name.number});
        EXPECT_EQ(resource.language, Record().language)
            << "type " << resource.type.number << ", name " << resource.name.number;
    }
    // Sorting both sides makes the order in the file irrelevant. Duplicates survive it, so a
    // resource compiled twice still fails.
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

TEST_F(WindowsResourcesTest, IconGroupHasTheTablesEntriesAndImages) {
    const IconGroupResource* group = AfxFindIconGroup(&g_programResources, IDR_MAINFRAME);
    ASSERT_NE(group, nullptr);
    const std::vector<std::uint8_t>& data = Find(kIconGroupType, IDR_MAINFRAME).data;
    // The group opens with three words: a zero, the kind of group and the number of entries.
    ASSERT_EQ(res_file::Word(data, 0), 0);
    ASSERT_EQ(res_file::Word(data, 2), 1);  // icons, not cursors
    ASSERT_EQ(res_file::Word(data, 4), group->entries.size());
    // Four single bytes, two words, a dword and a word: 4 + 4 + 4 + 2 = 14. With the 6 bytes
    // before the entries, a group of two takes 34 bytes. The exact size is asserted first because
    // the loop indexes data directly.
    constexpr std::size_t kEntrySize = 14;
    ASSERT_EQ(data.size(), 6 + kEntrySize * group->entries.size());
    for (std::size_t i = 0; i < group->entries.size(); ++i) {
        const IconGroupEntry& entry = group->entries[i];
        const std::size_t at = 6 + kEntrySize * i;
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(data[at], entry.width);
        EXPECT_EQ(data[at + 1], entry.height);
        EXPECT_EQ(data[at + 2], entry.colorCount);
        EXPECT_EQ(data[at + 3], 0);
        EXPECT_EQ(res_file::Word(data, at + 4), entry.planes);
        EXPECT_EQ(res_file::Word(data, at + 6), entry.bitCount);
        EXPECT_EQ(res_file::Dword(data, at + 8), entry.bytesInRes);
        // In a compiled group the last field is the number of the icon image resource, where an
        // .ico file has an offset; it leads to the picture compared below.
        EXPECT_EQ(res_file::Word(data, at + 12), entry.imageId);

        const IconImageResource* image = AfxFindIconImage(&g_programResources, entry.imageId);
        ASSERT_NE(image, nullptr);
        const std::vector<std::uint8_t>& bits = Find(kIconType, entry.imageId).data;
        // Lengths count too, so a shortened image fails even if all its bytes agree.
        EXPECT_TRUE(std::ranges::equal(bits, image->bits))
            << "image " << entry.imageId << ": " << bits.size() << " bytes compiled, "
            << image->bits.size() << " in the table";
    }
}

TEST_F(WindowsResourcesTest, VersionRecordHasTheTablesFixedPartStringsAndTranslation) {
    const VersionResource& record = Record();
    // Kept in a local variable because the span and the node references below all point into it.
    const VersionNode root = res_file::ReadVersionNode(Find(kVersionType, 1).data, 0);
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    const std::span<const std::uint8_t> fixed = root.value;
    // The fixed part is thirteen dwords. The one at offset 4, the structure's own version, is not
    // compared.
    ASSERT_EQ(fixed.size(), 52u);
    // A version's four words are stored as two dwords, the more significant first: {1, 0, 0, 1}
    // gives 0x00010000 from high and 0x00000001 from low.
    const auto high = [](const std::array<WORD, 4>& v) { return std::uint32_t{v[0]} << 16 | v[1]; };
    const auto low = [](const std::array<WORD, 4>& v) { return std::uint32_t{v[2]} << 16 | v[3]; };
    // The signature that marks a VS_FIXEDFILEINFO.
    EXPECT_EQ(res_file::Dword(fixed, 0), 0xFEEF04BDu);
    EXPECT_EQ(res_file::Dword(fixed, 8), high(record.fileVersion));
    EXPECT_EQ(res_file::Dword(fixed, 12), low(record.fileVersion));
    EXPECT_EQ(res_file::Dword(fixed, 16), high(record.productVersion));
    EXPECT_EQ(res_file::Dword(fixed, 20), low(record.productVersion));
    EXPECT_EQ(res_file::Dword(fixed, 24), record.fileFlagsMask);
    EXPECT_EQ(res_file::Dword(fixed, 28), record.fileFlags);
    EXPECT_EQ(res_file::Dword(fixed, 32), record.fileOs);
    EXPECT_EQ(res_file::Dword(fixed, 36), record.fileType);
    EXPECT_EQ(res_file::Dword(fixed, 40), record.fileSubtype);
    EXPECT_EQ(res_file::Dword(fixed, 44), record.fileDateMs);
    EXPECT_EQ(res_file::Dword(fixed, 48), record.fileDateLs);

    const VersionNode& stringInfo = Child(root, "StringFileInfo");
    // Exactly one block of strings, so one language; its key must be the table's stringBlock.
    ASSERT_EQ(stringInfo.children.size(), 1u);
    const VersionNode& block = stringInfo.children.front();
    EXPECT_EQ(block.key, record.stringBlock);
    ASSERT_EQ(block.children.size(), record.strings.size());
    // The strings must come in the table's order, since they are compared by position.
    for (std::size_t i = 0; i < record.strings.size(); ++i) {
        EXPECT_EQ(block.children[i].key, record.strings[i].key);
        // Type 1 marks a text, whose length is counted in UTF-16 units; Text drops the closing
        // nulls and converts to UTF-8 for the comparison.
        EXPECT_EQ(block.children[i].type, 1) << record.strings[i].key;
        EXPECT_EQ(block.children[i].Text(), record.strings[i].value) << record.strings[i].key;
    }

    const VersionNode& translation = Child(Child(root, "VarFileInfo"), "Translation");
    // Four bytes are one pair of words, language then code page, so a second translation would
    // fail here.
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(res_file::Word(translation.value, 0), record.translationLanguage);
    EXPECT_EQ(res_file::Word(translation.value, 2), record.translationCodePage);
}

// A manifest would change how Windows starts the program (its controls'
// version, its DPI handling, its code page); the program carries none.
TEST_F(WindowsResourcesTest, HoldsNoManifest) {
    // The comparison of all entries would catch a manifest too; this test names it in the failure.
    for (const Resource& resource : s_resources) {
        EXPECT_FALSE(resource.type.IsNumber(kManifestType))
            << "a manifest named " << resource.name.number << resource.name.text;
    }
}

}  // namespace
