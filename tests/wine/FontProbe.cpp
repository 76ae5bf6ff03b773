// Prints, for each face name given, the full name of the font that the
// system's font mapper picks for it, one line each: "NAME<TAB>FULL NAME".
// scripts/checks/windows.sh runs it in its fresh Wine prefix to see that the
// dialogs' Song face and Wine's own fonts are found by name there, as the
// window tests under Wine expect. The output is UTF-8.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return narrow;
}

// The full name of the outline font chosen for face, or what the mapper
// reports when it chose a bitmap font.
std::string ChosenFont(HDC dc, const std::wstring& face) {
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, face.c_str());
    HGDIOBJ previous = SelectObject(dc, font);
    std::string chosen;
    const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (size != 0) {
        std::vector<char> buffer(size);
        auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
        GetOutlineTextMetricsW(dc, size, metrics);
        chosen = Utf8(reinterpret_cast<const wchar_t*>(
            buffer.data() + reinterpret_cast<UINT_PTR>(metrics->otmpFullName)));
    } else {
        wchar_t name[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, name);
        chosen = "bitmap font " + Utf8(name);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    return chosen;
}

}  // namespace

int main() {
    // The wide command line: the narrow one is in the ANSI code page, which
    // may not hold the names asked for.
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    HDC dc = CreateCompatibleDC(nullptr);
    if (arguments == nullptr || dc == nullptr) {
        std::fprintf(stderr, "font_probe: no command line or no device context\n");
        return 1;
    }
    for (int i = 1; i < count; ++i) {
        std::printf("%s\t%s\n", Utf8(arguments[i]).c_str(), ChosenFont(dc, arguments[i]).c_str());
    }
    DeleteDC(dc);
    LocalFree(arguments);
    return 0;
}
