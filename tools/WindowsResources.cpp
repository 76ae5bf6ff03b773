// Writes the program's resources as Windows resources for the resource
// compiler of the Windows build (windres), from the tables the program
// carries (resources/), so that the two cannot disagree:
//
//   windows_resources OUTDIR
//       OUTDIR/orvelin.ico  the application icon group's images, in the
//                           group's order, as an .ico file;
//       OUTDIR/orvelin.rc   the icon group from orvelin.ico, the dialog
//                           templates, the string table and the version
//                           record as a VERSIONINFO, all in the resources'
//                           one language;
//       OUTDIR/version      the version record's product version
//                           ("1.0.0.1") and its copyright, a line each,
//                           for the installer.
//
// Each dialog is written control by control with the window classes and
// icon titles as ordinals, so that windres compiles the very template that
// the Win32 backend would write in memory from the same table. No manifest
// is written: the program carries none, as it carries no resource that its
// tables do not hold.
//
// Exits with 1 and a message when the resources do not hold what is needed.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/vocabulary/Resources.h"
#include "tools/OutputFile.h"
#include "tools/ToolFailure.h"
#include "tools/ToolResources.h"

namespace tools {
namespace {

// The resource identifier Windows looks for the version record under.
constexpr unsigned kVersionInfoId = 1;

void PutWord(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}
void PutDword(std::string& out, std::uint32_t value) {
    PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

// The .ico file: its header, one directory entry per image (the group's
// entry with the image's offset in the file for its identifier), then the
// images as the tables hold them.
std::string IconFile() {
    const IconGroupResource& group = ApplicationIcon();
    constexpr std::uint32_t kHeaderSize = 6;
    constexpr std::uint32_t kEntrySize = 16;
    std::string header;
    std::string images;
    PutWord(header, 0);
    PutWord(header, 1);  // an icon, not a cursor
    PutWord(header, static_cast<std::uint16_t>(group.entries.size()));
    std::uint32_t offset =
        kHeaderSize + kEntrySize * static_cast<std::uint32_t>(group.entries.size());
    for (const IconGroupEntry& entry : group.entries) {
        const IconImageResource& image = IconImage(entry);
        if (image.bits.size() != entry.bytesInRes) {
            throw ToolFailure("icon image " + std::to_string(entry.imageId) + " holds " +
                              std::to_string(image.bits.size()) + " bytes, its entry says " +
                              std::to_string(entry.bytesInRes));
        }
        header.push_back(static_cast<char>(entry.width));
        header.push_back(static_cast<char>(entry.height));
        header.push_back(static_cast<char>(entry.colorCount));
        header.push_back(0);
        PutWord(header, entry.planes);
        PutWord(header, entry.bitCount);
        PutDword(header, entry.bytesInRes);
        PutDword(header, offset);
        images.append(reinterpret_cast<const char*>(image.bits.data()), image.bits.size());
        offset += entry.bytesInRes;
    }
    return header + images;
}

// A string of the resource script: quotes doubled, backslashes escaped.
std::string RcString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') {
            quoted += "\"\"";
        } else if (c == '\\') {
            quoted += "\\\\";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

std::string CommaVersion(const std::array<WORD, 4>& parts) {
    return std::to_string(parts[0]) + "," + std::to_string(parts[1]) + "," +
           std::to_string(parts[2]) + "," + std::to_string(parts[3]);
}

// A style as windres takes it: a control's style starts from WS_CHILD and
// WS_VISIBLE, which the expression takes away where the table has not got
// them.
std::string ControlStyle(std::uint32_t style) {
    const std::uint32_t missing = (WS_CHILD | WS_VISIBLE) & ~style;
    return missing != 0 ? Hex(style) + " | NOT " + Hex(missing) : Hex(style);
}

void WriteDialog(std::ostringstream& rc, const DialogResource& resource) {
    const DialogTemplate& dialog = *resource.dialog;
    rc << resource.id << (dialog.extended ? " DIALOGEX " : " DIALOG ") << dialog.x << ", "
       << dialog.y << ", " << dialog.cx << ", " << dialog.cy;
    if (dialog.extended) {
        rc << ", " << dialog.helpId;
    }
    rc << "\nSTYLE " << Hex(dialog.style) << "\n";
    if (dialog.exStyle != 0) {
        rc << "EXSTYLE " << Hex(dialog.exStyle) << "\n";
    }
    rc << "CAPTION " << RcString(dialog.caption ? dialog.caption : "") << "\n";
    if ((dialog.style & DS_SETFONT) != 0) {
        rc << "FONT " << dialog.pointSize << ", " << RcString(dialog.typeface);
        if (dialog.extended) {
            rc << ", " << dialog.weight << ", " << unsigned{dialog.italic} << ", "
               << Hex(dialog.charset);
        }
        rc << "\n";
    }
    rc << "BEGIN\n";
    for (const DialogItemTemplate& item : dialog.items) {
        rc << "    CONTROL "
           << (item.titleOrdinal != 0 ? std::to_string(item.titleOrdinal)
                                      : RcString(item.text ? item.text : ""))
           << ", " << item.id << ", " << Hex(item.windowClass) << ", " << ControlStyle(item.style)
           << ", " << item.x << ", " << item.y << ", " << item.cx << ", " << item.cy << ", "
           << Hex(item.exStyle);
        if (dialog.extended) {
            rc << ", " << item.helpId;
        }
        rc << "\n";
    }
    rc << "END\n\n";
}

std::string ResourceScript(const std::filesystem::path& icon) {
    const VersionResource& record = VersionRecord();
    const IconGroupResource& group = ApplicationIcon();
    if (record.fileDateMs != 0 || record.fileDateLs != 0) {
        throw ToolFailure(
            "the version record has a file date, which a resource script cannot give");
    }
    // Every resource of the program carries one language: the script's.
    if (group.language != record.language) {
        throw ToolFailure("the icon group and the version record differ in language");
    }
    for (const IconGroupEntry& entry : group.entries) {
        if (IconImage(entry).language != record.language) {
            throw ToolFailure("icon image " + std::to_string(entry.imageId) +
                              " differs from the version record in language");
        }
    }
    for (const DialogResource& dialog : g_programResources.dialogs) {
        if (dialog.language != record.language || dialog.dialog == nullptr) {
            throw ToolFailure("dialog " + std::to_string(dialog.id) +
                              " has no template or another language");
        }
    }
    for (const StringResource& string : g_programResources.strings) {
        if (string.language != record.language || string.text == nullptr) {
            throw ToolFailure("string " + std::to_string(string.id) +
                              " has no text or another language");
        }
    }
    std::ostringstream rc;
    rc << "// Written by windows_resources from the program's resource tables.\n"
       << "#pragma code_page(65001)\n"
       << "LANGUAGE " << Hex(record.language & 0x3FF) << ", " << Hex(record.language >> 10)
       << "\n\n"
       << group.id << " ICON " << RcString(icon.generic_string()) << "\n\n";
    for (const DialogResource& dialog : g_programResources.dialogs) {
        WriteDialog(rc, dialog);
    }
    if (!g_programResources.strings.empty()) {
        rc << "STRINGTABLE\nBEGIN\n";
        for (const StringResource& string : g_programResources.strings) {
            rc << "    " << string.id << ", " << RcString(string.text) << "\n";
        }
        rc << "END\n\n";
    }
    rc << kVersionInfoId << " VERSIONINFO\n"
       << "FILEVERSION " << CommaVersion(record.fileVersion) << "\n"
       << "PRODUCTVERSION " << CommaVersion(record.productVersion) << "\n"
       << "FILEFLAGSMASK " << Hex(record.fileFlagsMask) << "\n"
       << "FILEFLAGS " << Hex(record.fileFlags) << "\n"
       << "FILEOS " << Hex(record.fileOs) << "\n"
       << "FILETYPE " << Hex(record.fileType) << "\n"
       << "FILESUBTYPE " << Hex(record.fileSubtype) << "\n"
       << "BEGIN\n"
       << "    BLOCK \"StringFileInfo\"\n"
       << "    BEGIN\n"
       << "        BLOCK " << RcString(record.stringBlock) << "\n"
       << "        BEGIN\n";
    for (const VersionString& entry : record.strings) {
        rc << "            VALUE " << RcString(entry.key) << ", " << RcString(entry.value) << "\n";
    }
    rc << "        END\n"
       << "    END\n"
       << "    BLOCK \"VarFileInfo\"\n"
       << "    BEGIN\n"
       << "        VALUE \"Translation\", " << Hex(record.translationLanguage) << ", "
       << record.translationCodePage << "\n"
       << "    END\n"
       << "END\n";
    return rc.str();
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: windows_resources OUTDIR\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
        std::filesystem::create_directories(folder);
        const std::filesystem::path icon = folder / "orvelin.ico";
        tools::WriteOutputFile(icon, tools::IconFile());
        tools::WriteOutputFile(folder / "orvelin.rc", tools::ResourceScript(icon));
        tools::WriteOutputFile(folder / "version", tools::ProductVersion() + "\n" +
                                                       tools::VersionText("LegalCopyright") + "\n");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "windows_resources: %s\n", failure.what());
        return 1;
    }
    return 0;
}
