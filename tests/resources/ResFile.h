#pragma once

// A reader of compiled Windows resources (.res files, as windres -O res
// writes them) and of the version record's tree inside one, for tests that
// compare what the resource compiler made with the program's tables. Every
// read is bounds-checked: a malformed file throws std::runtime_error.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace res_file {

using Bytes = std::vector<std::uint8_t>;

inline std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 2 > bytes.size()) {
        throw std::runtime_error("read past the end at " + std::to_string(at));
    }
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline std::uint32_t Dword(std::span<const std::uint8_t> bytes, std::size_t at) {
    return Word(bytes, at) | (static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16);
}
inline std::size_t AlignToDword(std::size_t at) {
    return (at + 3) & ~std::size_t{3};
}

// UTF-16 code units, little-endian, up to a null unit, which `at` is left
// after.
inline std::u16string Utf16UpToNull(std::span<const std::uint8_t> bytes, std::size_t& at) {
    std::u16string text;
    for (std::uint16_t unit = Word(bytes, at); unit != 0; unit = Word(bytes, at)) {
        text.push_back(static_cast<char16_t>(unit));
        at += 2;
    }
    at += 2;
    return text;
}

inline std::string Utf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// A resource's type or name: a number, or (when the number is absent) a
// text, in UTF-8.
struct Id {
    std::uint16_t number = 0;
    std::string text;
    bool IsNumber(std::uint16_t n) const { return text.empty() && number == n; }
};

inline Id ReadId(std::span<const std::uint8_t> bytes, std::size_t& at) {
    Id id;
    if (Word(bytes, at) == 0xFFFF) {
        id.number = Word(bytes, at + 2);
        at += 4;
    } else {
        id.text = Utf8(Utf16UpToNull(bytes, at));
    }
    return id;
}

struct Resource {
    Id type;
    Id name;
    std::uint16_t language = 0;
    Bytes data;
};

// The resources of a .res file, in file order, without the empty entry that
// opens every such file.
inline std::vector<Resource> ReadResources(std::span<const std::uint8_t> bytes) {
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t start = at;
        const std::uint32_t dataSize = Dword(bytes, at);
        const std::uint32_t headerSize = Dword(bytes, at + 4);
        at += 8;
        Resource resource;
        resource.type = ReadId(bytes, at);
        resource.name = ReadId(bytes, at);
        at = AlignToDword(at);
        // DataVersion (4 bytes), MemoryFlags (2), then the language.
        resource.language = Word(bytes, at + 6);
        const std::size_t data = start + headerSize;
        if (headerSize < 32 || data + dataSize > bytes.size() || data + dataSize < data) {
            throw std::runtime_error("a resource at " + std::to_string(start) +
                                     " runs past the end of the file");
        }
        resource.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(data),
                             bytes.begin() + static_cast<std::ptrdiff_t>(data + dataSize));
        if (!resource.type.IsNumber(0)) {
            resources.push_back(std::move(resource));
        }
        at = AlignToDword(data + dataSize);
    }
    return resources;
}

inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One node of a version record: a key, a value (text for type 1, bytes for
// type 0) and the nodes below it.
struct VersionNode {
    std::string key;
    std::uint16_t type = 0;
    Bytes value;
    std::vector<VersionNode> children;

    // A text value without its terminating nulls, in UTF-8.
    std::string Text() const {
        std::u16string text;
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            text.push_back(static_cast<char16_t>(value[i] | (value[i + 1] << 8)));
        }
        while (!text.empty() && text.back() == u'\0') {
            text.pop_back();
        }
        return Utf8(text);
    }
};

// The node at `at`: its length, the value's length (in UTF-16 units for a
// text, in bytes otherwise), its type, its key, then the value and the nodes
// below it, each starting on a 32-bit boundary.
inline VersionNode ReadVersionNode(std::span<const std::uint8_t> bytes, std::size_t at) {
    const std::size_t start = at;
    const std::uint16_t length = Word(bytes, at);
    const std::uint16_t valueLength = Word(bytes, at + 2);
    VersionNode node;
    node.type = Word(bytes, at + 4);
    at += 6;
    node.key = Utf8(Utf16UpToNull(bytes, at));
    at = AlignToDword(at);
    const std::size_t end = start + length;
    if (length < 6 || end > bytes.size()) {
        throw std::runtime_error("version node " + node.key + " runs past its record");
    }
    const std::size_t valueBytes = node.type == 1 ? 2u * valueLength : valueLength;
    if (at + valueBytes > end) {
        throw std::runtime_error("the value of version node " + node.key + " runs past the node");
    }
    node.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + valueBytes));
    at = AlignToDword(at + valueBytes);
    while (at < end) {
        node.children.push_back(ReadVersionNode(bytes, at));
        at = AlignToDword(at + Word(bytes, at));
    }
    return node;
}

}  // namespace res_file
