#include "platform/win32/Win32CompiledResources.h"

#include <span>

#include "platform/win32/Win32DialogResourceName.h"
#include "platform/win32/Win32InMemoryTemplate.h"
#include "platform/win32/Win32Window.h"

namespace afx::win32 {

namespace {

// The bytes of a resource of the executable, in exactly this language.
std::span<const std::uint8_t> CompiledResource(LPCWSTR type, std::uint32_t id,
                                               std::uint16_t language) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), language);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(data), SizeofResource(module, found)};
}

// Where the style is in a template's header: after the version, signature,
// help identifier and extended style of the extended form, first in the
// plain one.
constexpr std::size_t kExtendedStyleWord = 6;
constexpr std::uint16_t kExtendedSignature = 0xFFFF;

}  // namespace

std::vector<std::uint16_t> HiddenDialogTemplate(const DialogTemplate& dialogTemplate) {
    DialogResourceName name;
    std::span<const std::uint8_t> compiled;
    if (FindDialogResourceName(dialogTemplate, name)) {
        compiled = CompiledResource(RT_DIALOG, name.id, name.language);
    }
    if (compiled.size() < 2 * (kExtendedStyleWord + 2)) {
        DialogTemplate hidden = dialogTemplate;
        hidden.style &= ~static_cast<std::uint32_t>(WS_VISIBLE);
        return InMemoryTemplate(hidden);
    }
    // Little-endian words, as the window system reads them.
    std::vector<std::uint16_t> words((compiled.size() + 1) / 2);
    for (std::size_t i = 0; i < compiled.size(); ++i) {
        words[i / 2] = static_cast<std::uint16_t>(words[i / 2] | compiled[i] << (i % 2 * 8));
    }
    const std::size_t style = words[1] == kExtendedSignature ? kExtendedStyleWord : 0;
    // WS_VISIBLE is in the style's upper word.
    words[style + 1] &= static_cast<std::uint16_t>(~(WS_VISIBLE >> 16));
    return words;
}

}  // namespace afx::win32

namespace afx::backend {

bool CompiledString(std::uint32_t id, std::uint16_t language, std::string& text) {
    // Sixteen strings to a block, block n + 1 holding strings 16n to 16n + 15,
    // each a count of UTF-16 units and the units; an empty one is none.
    constexpr std::uint32_t kStringsPerBlock = 16;
    const std::span<const std::uint8_t> block =
        win32::CompiledResource(RT_STRING, id / kStringsPerBlock + 1, language);
    std::size_t at = 0;
    const auto unitAt = [&](std::size_t index) -> std::uint16_t {
        return static_cast<std::uint16_t>(block[index] | block[index + 1] << 8);
    };
    for (std::uint32_t index = 0; index < id % kStringsPerBlock; ++index) {
        if (at + 2 > block.size()) {
            return false;
        }
        at += 2 + 2 * std::size_t{unitAt(at)};
    }
    if (at + 2 > block.size()) {
        return false;
    }
    const std::size_t length = unitAt(at);
    if (length == 0 || at + 2 + 2 * length > block.size()) {
        return false;
    }
    std::wstring units(length, L'\0');
    for (std::size_t i = 0; i < length; ++i) {
        units[i] = static_cast<wchar_t>(unitAt(at + 2 + 2 * i));
    }
    text = Narrow(units.data(), units.size());
    return true;
}

}  // namespace afx::backend
