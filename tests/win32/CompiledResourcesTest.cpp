// The program's resources as the build compiles them into its executable:
// read back through the window system from the built orvelin.exe (loaded as
// data) and from this test's own executable, which links the same compiled
// resources, and compared with the resource tables.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "tests/win32/ResourceTables.h"

namespace {

using tables::ResourceName;

// A resource's name or type as a number; the program has no named ones.
bool AsNumber(LPCWSTR name, std::uint16_t& number) {
    if (!IS_INTRESOURCE(name)) {
        return false;
    }
    number = static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(name));
    return true;
}

struct Listing {
    std::vector<ResourceName> names;
    std::vector<std::wstring> named;  // resources or types with a name: none expected
};

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) {
    auto& listing = *reinterpret_cast<Listing*>(param);
    ResourceName entry{0, 0, language};
    if (AsNumber(type, entry.type) && AsNumber(name, entry.id)) {
        listing.names.push_back(entry);
    }
    return TRUE;
}

BOOL CALLBACK AddName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    std::uint16_t number = 0;
    if (!AsNumber(name, number)) {
        reinterpret_cast<Listing*>(param)->named.push_back(name);
        return TRUE;
    }
    EnumResourceLanguagesW(module, type, name, AddLanguage, param);
    return TRUE;
}

BOOL CALLBACK AddType(HMODULE module, LPWSTR type, LONG_PTR param) {
    std::uint16_t number = 0;
    if (!AsNumber(type, number)) {
        reinterpret_cast<Listing*>(param)->named.push_back(type);
        return TRUE;
    }
    EnumResourceNamesW(module, type, AddName, param);
    return TRUE;
}

Listing ResourcesOf(HMODULE module) {
    Listing listing;
    EnumResourceTypesW(module, AddType, reinterpret_cast<LONG_PTR>(&listing));
    std::sort(listing.names.begin(), listing.names.end());
    return listing;
}

std::string Describe(const std::vector<ResourceName>& names) {
    std::string text;
    for (const ResourceName& name : names) {
        text += "(type " + std::to_string(name.type) + ", " + std::to_string(name.id) +
                ", language " + std::to_string(name.language) + ") ";
    }
    return text;
}

std::vector<std::uint16_t> Words(HMODULE module, std::uint16_t id, std::uint16_t language) {
    HRSRC found = FindResourceExW(module, RT_DIALOG, MAKEINTRESOURCEW(id), language);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return {};
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::vector<std::uint16_t> words((SizeofResource(module, found) + 1) / 2);
    for (std::size_t i = 0; i < SizeofResource(module, found); ++i) {
        words[i / 2] = static_cast<std::uint16_t>(words[i / 2] | bytes[i] << (i % 2 * 8));
    }
    return words;
}

// The program itself, as the build made it.
TEST(CompiledResources, TheProgramHoldsExactlyTheTablesResourcesInTheirLanguage) {
    HMODULE program = LoadLibraryExW(ORVELIN_PROGRAM, nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr) << "cannot load " << ORVELIN_PROGRAM_UTF8;
    const Listing listing = ResourcesOf(program);
    EXPECT_TRUE(listing.named.empty()) << "a resource or type with a name";
    const std::vector<ResourceName> expected = tables::ExpectedResources();
    EXPECT_EQ(listing.names, expected) << "the program holds: " << Describe(listing.names)
                                       << "\nthe tables say: " << Describe(expected);
    for (const ResourceName& name : listing.names) {
        EXPECT_EQ(name.language, 0x0804) << Describe({name});
    }
    // The dialogs as compiled are the templates the tables give, word for word.
    for (const tables::DialogWords& dialog : tables::Dialogs()) {
        EXPECT_EQ(Words(program, dialog.id, dialog.language), dialog.asWritten)
            << "dialog " << dialog.id;
    }
    FreeLibrary(program);
}

// The backend builds each of the program's dialogs from the template compiled
// into the executable, hidden: the table's template, word for word.
TEST(CompiledResources, TheBackendBuildsTheDialogsFromTheCompiledTemplates) {
    HMODULE self = GetModuleHandleW(nullptr);
    for (const tables::DialogWords& dialog : tables::Dialogs()) {
        SCOPED_TRACE("dialog " + std::to_string(dialog.id));
        std::vector<std::uint16_t> compiled = Words(self, dialog.id, dialog.language);
        ASSERT_FALSE(compiled.empty());
        EXPECT_EQ(compiled, dialog.asWritten);
        EXPECT_EQ(dialog.built, dialog.hidden);
        // In another language the executable holds no such template.
        EXPECT_EQ(FindResourceExW(self, RT_DIALOG, MAKEINTRESOURCEW(dialog.id),
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
                  nullptr);
    }
}

// The strings come from the compiled string table, in the tables' language
// only.
TEST(CompiledResources, StringsAreReadFromTheCompiledStringTable) {
    for (const tables::TableString& string : tables::Strings()) {
        SCOPED_TRACE("string " + std::to_string(string.id));
        std::string text;
        ASSERT_TRUE(afx::backend::CompiledString(string.id, string.language, text));
        EXPECT_EQ(text, string.text);
        EXPECT_FALSE(afx::backend::CompiledString(string.id, 0x0409, text));
        EXPECT_FALSE(afx::backend::CompiledString(string.id + 1, string.language, text));
    }
}

}  // namespace
