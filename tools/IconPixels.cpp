// Writes the pixels of images drawn from the application icon's scalable
// picture as C++ source, for the program to carry beside its icon group
// (AfxSetIconDrawings, platform/vocabulary/Resources.h): the images as
// arrays, so that nothing decodes them when the program starts.
//
//   icon_pixels OUT.h SIZE=IMAGE.png...
//       OUT.h defines kIconDrawings, the IconDrawing of each image in the
//       order given, from an array of its pixels (0xAARRGGBB, top row
//       first). Each image must be SIZE x SIZE pixels.
//
// Exits with 1 and a message when an image cannot be read or has another
// size.

#include <QImage>
#include <QString>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/OutputFile.h"
#include "tools/ToolFailure.h"

namespace tools {
namespace {

struct Drawing {
    int size;
    std::string path;
};

std::string PixelArray(const Drawing& drawing) {
    const QImage read(QString::fromStdString(drawing.path));
    if (read.isNull()) {
        throw ToolFailure("cannot read the image " + drawing.path);
    }
    if (read.width() != drawing.size || read.height() != drawing.size) {
        throw ToolFailure(drawing.path + " is " + std::to_string(read.width()) + " x " +
                          std::to_string(read.height()) + " pixels, not " +
                          std::to_string(drawing.size) + " x " + std::to_string(drawing.size));
    }
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    std::string text =
        "constexpr std::uint32_t kPixels" + std::to_string(drawing.size) + "[] = {\n";
    char pixel[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(pixel, sizeof pixel, "0x%08x,", static_cast<unsigned>(line[x]));
            text += x % 8 == 0 ? "    " : " ";
            text += pixel;
            if (x % 8 == 7 || x + 1 == image.width()) {
                text += '\n';
            }
        }
    }
    return text + "};\n\n";
}

void WritePixels(const std::string& path, const std::vector<Drawing>& drawings) {
    std::string text =
        "// Written by tools/IconPixels.cpp from the images drawn of the icon's\n"
        "// scalable picture: not to be edited.\n\n"
        "#pragma once\n\n"
        "#include <cstdint>\n\n"
        "#include \"platform/vocabulary/ResourceData.h\"\n\n"
        "namespace {\n\n";
    for (const Drawing& drawing : drawings) {
        text += PixelArray(drawing);
    }
    text += "constexpr IconDrawing kIconDrawings[] = {\n";
    for (const Drawing& drawing : drawings) {
        const std::string size = std::to_string(drawing.size);
        text += "    {" + size + ", kPixels" + size + "},\n";
    }
    text += "};\n\n}  // namespace\n";
    WriteOutputFile(path, text);
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUT.h SIZE=IMAGE.png...\n");
        return 2;
    }
    try {
        std::vector<tools::Drawing> drawings;
        for (int i = 2; i < argc; ++i) {
            const std::string_view pair = argv[i];
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos || equals == 0) {
                std::fprintf(stderr, "icon_pixels: not SIZE=IMAGE.png: %s\n", argv[i]);
                return 2;
            }
            drawings.push_back({std::stoi(std::string(pair.substr(0, equals))),
                                std::string(pair.substr(equals + 1))});
        }
        tools::WritePixels(argv[1], drawings);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "icon_pixels: %s\n", failure.what());
        return 1;
    }
    return 0;
}
