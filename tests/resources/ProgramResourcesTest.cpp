// The program's resource module: what the look-ups find in it, what they do
// not, the string table and the version record.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/vocabulary/Resources.h"
#include "resources/Resource.h"

namespace {

// Checks the tables behind g_programResources directly, without a compiled file. Found turns the
// four look-ups into one yes-or-no question, so that a single list of kind, number and expected
// answer can drive them all. The other tests walk the tables themselves and compare languages, the
// string and the version fields with values written out here, so a deliberate change to those
// resources has to be repeated here.
enum class Kind { kDialog, kString, kIconGroup, kIconImage };

bool Found(Kind kind, HINSTANCE module, UINT id) {
    switch (kind) {
        case Kind::kDialog:
            return AfxFindDialogTemplate(module, id) != nullptr;
        case Kind::kString:
            return AfxFindStringResource(module, id) != nullptr;
        case Kind::kIconGroup:
            return AfxFindIconGroup(module, id) != nullptr;
        case Kind::kIconImage:
            return AfxFindIconImage(module, id) != nullptr;
    }
    // Reached only with a value outside Kind, since each enumerator returns above.
    return false;
}

// Identifiers shared between kinds (101 is a string and a control, 128 an
// icon group, 1 and 2 icon images) must be found only under their own kind.
struct Lookup {
    Kind kind;
    UINT id;
    // The answer expected from g_programResources; with a null module it must be false whatever
    // stands here.
    bool found;
};

// Number 128 shows the pattern: true as an icon group, false as a dialog and as an icon image, so
// a look-up that ignored the kind would fail. 129 and 3 come right after numbers that are found.
constexpr Lookup kLookups[] = {
    {Kind::kDialog, 100, true},    {Kind::kDialog, 102, true},     {Kind::kDialog, 0, false},
    {Kind::kDialog, 101, false},   {Kind::kDialog, 128, false},    {Kind::kString, 101, true},
    {Kind::kString, 0, false},     {Kind::kString, 100, false},    {Kind::kString, 102, false},
    {Kind::kIconGroup, 128, true}, {Kind::kIconGroup, 1, false},   {Kind::kIconGroup, 129, false},
    {Kind::kIconImage, 1, true},   {Kind::kIconImage, 2, true},    {Kind::kIconImage, 0, false},
    {Kind::kIconImage, 3, false},  {Kind::kIconImage, 128, false},
};

TEST(ProgramResources, LookupsFindExactlyTheProgramsResources) {
    for (const Lookup& lookup : kLookups) {
        // The cast is needed because a scoped enum does not convert to a number by itself; kind 2
        // in a failure is kIconGroup.
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(lookup.kind) << ", id " << lookup.id);
        EXPECT_EQ(Found(lookup.kind, &g_programResources, lookup.id), lookup.found);
        // Each row is asked again without a module, so even the numbers found above must give null
        // here.
        EXPECT_FALSE(Found(lookup.kind, nullptr, lookup.id));
    }
    EXPECT_TRUE(AfxFindDialogTemplate(&g_programResources, IDD_ORVELIN_DIALOG)->extended);
    EXPECT_FALSE(AfxFindDialogTemplate(&g_programResources, IDD_ABOUTBOX)->extended);
}

TEST(ProgramResources, EveryResourceIsChinesePrc) {
    // A Windows language number holds the sublanguage above the low ten bits: (2 << 10) | 4 =
    // 0x0804, Chinese as used in the PRC.
    constexpr WORD kChinesePrc = 0x0804;
    // An empty table would pass these loops; the true rows of kLookups are what require entries of
    // each kind.
    for (const DialogResource& dialog : g_programResources.dialogs) {
        EXPECT_EQ(dialog.language, kChinesePrc) << "dialog " << dialog.id;
    }
    for (const StringResource& string : g_programResources.strings) {
        EXPECT_EQ(string.language, kChinesePrc) << "string " << string.id;
    }
    for (const IconGroupResource& group : g_programResources.iconGroups) {
        EXPECT_EQ(group.language, kChinesePrc) << "icon group " << group.id;
    }
    for (const IconImageResource& image : g_programResources.iconImages) {
        EXPECT_EQ(image.language, kChinesePrc) << "icon image " << image.id;
    }
    ASSERT_NE(g_programResources.version, nullptr);
    EXPECT_EQ(g_programResources.version->language, kChinesePrc);
}

TEST(ProgramResources, TheStringTableHoldsOnlyTheAboutEntry) {
    // One entry in all, and IDS_ABOUTBOX finds one: together these show that nothing else is in
    // the table.
    ASSERT_EQ(g_programResources.strings.size(), 1u);
    const StringResource* about = AfxFindStringResource(&g_programResources, IDS_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(std::string_view(about->text), "关于 Orvelin(&A)...");
}

TEST(ProgramResources, VersionRecord) {
    const VersionResource* version = g_programResources.version;
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->fileVersion, (std::array<WORD, 4>{1, 0, 0, 1}));
    EXPECT_EQ(version->productVersion, (std::array<WORD, 4>{1, 0, 0, 1}));
    EXPECT_EQ(version->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(version->fileFlags, 0x1u);  // debug
    EXPECT_EQ(version->fileOs, 0x4u);     // 32-bit Windows
    EXPECT_EQ(version->fileType, 0x1u);   // application
    EXPECT_EQ(version->fileSubtype, 0u);
    EXPECT_EQ(version->fileDateMs, 0u);
    EXPECT_EQ(version->fileDateLs, 0u);
    // The block's key spells the two numbers below in hexadecimal: 0804 is the language and 04b0
    // is 1200, the UTF-16 code page.
    EXPECT_EQ(std::string_view(version->stringBlock), "080404b0");
    EXPECT_EQ(version->translationLanguage, 0x0804);
    EXPECT_EQ(version->translationCodePage, 1200);

    // The order counts, because entries are compared by position.
    constexpr std::pair<std::string_view, std::string_view> kStrings[] = {
        {"Comments", ""},
        {"CompanyName", ""},
        {"FileDescription", "Orvelin Platform 基础类应用程序"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Orvelin"},
        {"LegalCopyright", "版权所有 (C) 2026"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Orvelin.EXE"},
        {"PrivateBuild", ""},
        {"ProductName", "Orvelin 应用程序"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"SpecialBuild", ""},
    };
    // Fatal, because the loop indexes the record's strings by the length of kStrings.
    ASSERT_EQ(version->strings.size(), std::size(kStrings));
    for (std::size_t i = 0; i < std::size(kStrings); ++i) {
        ASSERT_NE(version->strings[i].key, nullptr);
        ASSERT_NE(version->strings[i].value, nullptr);
        EXPECT_EQ(std::string_view(version->strings[i].key), kStrings[i].first);
        EXPECT_EQ(std::string_view(version->strings[i].value), kStrings[i].second);
    }
}

}  // namespace
