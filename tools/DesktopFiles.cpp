// Writes the files that a desktop installs with Orvelin from the program's own
// resources, so that they cannot disagree with it:
//
//   desktop_files icon SIZE OUT.png
//       the SIZE x SIZE image of the application icon group, as a PNG;
//   desktop_files fill TEMPLATE OUT [NAME=VALUE...]
//       TEMPLATE with every @KEY@ replaced: @VERSION@ by the product version of
//       the version record ("1.0.0.1"), @Key@ by the record's string of that
//       key, @NAME@ by a NAME given on the command line; values are escaped
//       for XML. A key that nothing gives, or that gives an empty text, is an
//       error;
//   desktop_files version OUT
//       the product version, one line, for the package.
//
// Exits with 1 and a message when the resources do not hold what is asked.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/qt/QtIcon.h"
#include "platform/vocabulary/Resources.h"
#include "tools/OutputFile.h"
#include "tools/ToolFailure.h"
#include "tools/ToolResources.h"

namespace tools {
namespace {

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ToolFailure("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteIcon(int size, const std::string& path) {
    for (const IconGroupEntry& entry : ApplicationIcon().entries) {
        const QImage decoded = afx::backend::DecodeIconImage(IconImage(entry).bits);
        if (decoded.isNull()) {
            throw ToolFailure("icon image " + std::to_string(entry.imageId) + " does not decode");
        }
        if (decoded.width() != size || decoded.height() != size) {
            continue;
        }
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !decoded.save(&buffer, "PNG")) {
            throw ToolFailure("icon image " + std::to_string(entry.imageId) +
                              " does not encode as a PNG");
        }
        WriteOutputFile(path,
                        std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
        return;
    }
    throw ToolFailure("the application icon has no " + std::to_string(size) + " x " +
                      std::to_string(size) + " image");
}

void Fill(const std::string& templatePath, const std::string& path,
          const std::map<std::string, std::string>& given) {
    std::map<std::string, std::string> values{{"VERSION", ProductVersion()}};
    for (const VersionString& entry : VersionRecord().strings) {
        values[entry.key] = entry.value;
    }
    for (const auto& [name, value] : given) {
        if (!values.emplace(name, value).second) {
            throw ToolFailure(name + " is the version record's, not the command line's");
        }
    }
    const std::string text = ReadFile(templatePath);
    std::string filled;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find('@', at);
        if (open == std::string::npos) {
            filled.append(text, at);
            break;
        }
        const std::size_t close = text.find('@', open + 1);
        if (close == std::string::npos) {
            throw ToolFailure(templatePath + ": an '@' that opens no key");
        }
        const std::string key = text.substr(open + 1, close - open - 1);
        const auto found = values.find(key);
        if (found == values.end()) {
            throw ToolFailure(templatePath + ": nothing gives @" + key + "@");
        }
        if (found->second.empty()) {
            throw ToolFailure(templatePath + ": @" + key + "@ is empty in the version record");
        }
        filled.append(text, at, open - at);
        filled += EscapeXml(found->second);
        at = close + 1;
    }
    WriteOutputFile(path, filled);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: desktop_files icon SIZE OUT.png\n"
                 "       desktop_files fill TEMPLATE OUT [NAME=VALUE...]\n"
                 "       desktop_files version OUT\n");
    return 2;
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "icon" && argc == 4) {
            tools::WriteIcon(std::stoi(argv[2]), argv[3]);
        } else if (command == "fill" && argc >= 4) {
            std::map<std::string, std::string> given;
            for (int i = 4; i < argc; ++i) {
                const std::string_view pair = argv[i];
                const std::size_t equals = pair.find('=');
                if (equals == std::string_view::npos || equals == 0) {
                    return tools::Usage();
                }
                given.emplace(pair.substr(0, equals), pair.substr(equals + 1));
            }
            tools::Fill(argv[2], argv[3], given);
        } else if (command == "version" && argc == 3) {
            tools::WriteOutputFile(argv[2], tools::ProductVersion() + "\n");
        } else {
            return tools::Usage();
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "desktop_files: %s\n", failure.what());
        return 1;
    }
    return 0;
}
