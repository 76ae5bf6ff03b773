#include "platform/win32/Win32InMemoryTemplate.h"

#include <string_view>

#include "platform/vocabulary/WinTypes.h"
#include "platform/win32/Win32Utf16.h"

namespace afx::win32 {

namespace {

// What follows a marker word of 0xFFFF in a name field is an ordinal.
constexpr std::uint16_t kOrdinalMarker = 0xFFFF;

class Writer {
public:
    void Word(std::uint16_t value) { m_words.push_back(value); }
    void Short(short value) { Word(static_cast<std::uint16_t>(value)); }
    void DoubleWord(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    // A NUL-terminated UTF-16 text.
    void Text(const char* text) {
        for (const char16_t unit : Utf16FromUtf8(text ? std::string_view(text) : "")) {
            Word(unit);
        }
        Word(0);
    }
    void Ordinal(std::uint16_t ordinal) {
        Word(kOrdinalMarker);
        Word(ordinal);
    }
    void AlignToDoubleWord() {
        if (m_words.size() % 2 != 0) {
            Word(0);
        }
    }
    std::vector<std::uint16_t> Take() { return std::move(m_words); }

private:
    std::vector<std::uint16_t> m_words;
};

void WriteFont(Writer& out, const DialogTemplate& dialogTemplate) {
    if ((dialogTemplate.style & DS_SETFONT) == 0) {
        return;
    }
    out.Word(dialogTemplate.pointSize);
    if (dialogTemplate.extended) {
        out.Word(dialogTemplate.weight);
        out.Word(static_cast<std::uint16_t>(dialogTemplate.italic | dialogTemplate.charset << 8));
    }
    out.Text(dialogTemplate.typeface);
}

void WriteItem(Writer& out, const DialogItemTemplate& item, bool extended) {
    out.AlignToDoubleWord();
    if (extended) {
        out.DoubleWord(item.helpId);
        out.DoubleWord(item.exStyle);
        out.DoubleWord(item.style);
    } else {
        out.DoubleWord(item.style);
        out.DoubleWord(item.exStyle);
    }
    out.Short(item.x);
    out.Short(item.y);
    out.Short(item.cx);
    out.Short(item.cy);
    // The extended form holds the identifier in 32 bits, the plain one in 16.
    if (extended) {
        out.DoubleWord(static_cast<std::uint32_t>(item.id));
    } else {
        out.Word(static_cast<std::uint16_t>(item.id));
    }
    out.Ordinal(item.windowClass);
    if (item.titleOrdinal != 0) {
        out.Ordinal(item.titleOrdinal);
    } else {
        out.Text(item.text);
    }
    out.Word(0);  // no creation data
}

}  // namespace

std::vector<std::uint16_t> InMemoryTemplate(const DialogTemplate& dialogTemplate) {
    Writer out;
    const auto count = static_cast<std::uint16_t>(dialogTemplate.items.size());
    if (dialogTemplate.extended) {
        out.Word(1);  // the version of the extended form
        out.Word(kOrdinalMarker);
        out.DoubleWord(dialogTemplate.helpId);
        out.DoubleWord(dialogTemplate.exStyle);
        out.DoubleWord(dialogTemplate.style);
    } else {
        out.DoubleWord(dialogTemplate.style);
        out.DoubleWord(dialogTemplate.exStyle);
    }
    out.Word(count);
    out.Short(dialogTemplate.x);
    out.Short(dialogTemplate.y);
    out.Short(dialogTemplate.cx);
    out.Short(dialogTemplate.cy);
    out.Word(0);  // no menu
    out.Word(0);  // the dialog manager's own window class
    out.Text(dialogTemplate.caption);
    WriteFont(out, dialogTemplate);
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        WriteItem(out, item, dialogTemplate.extended);
    }
    return out.Take();
}

}  // namespace afx::win32
