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

#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Resource.h"
#include "platform/Resources.h"
#include "platform/qt/Icon.h"

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const VersionResource& VersionRecord() {
    if (g_programResources.version == nullptr) {
        throw Failure("the program's resources hold no version record");
    }
    return *g_programResources.version;
}

std::string ProductVersion() {
    const auto& parts = VersionRecord().productVersion;
    std::ostringstream version;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        version << (i == 0 ? "" : ".") << parts[i];
    }
    return version.str();
}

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
        throw Failure("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target and renamed onto it, so that a failed run leaves
// no half-written output for the build to take as up to date.
void WriteFile(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            throw Failure("cannot write " + partial);
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        throw Failure("cannot rename " + partial + " to " + path);
    }
}

void WriteIcon(int size, const std::string& path) {
    const IconGroupResource* group = AfxFindIconGroup(&g_programResources, IDR_MAINFRAME);
    if (group == nullptr) {
        throw Failure("the program's resources hold no application icon group");
    }
    for (const IconGroupEntry& entry : group->entries) {
        const IconImageResource* image = AfxFindIconImage(&g_programResources, entry.imageId);
        if (image == nullptr) {
            throw Failure("the icon group names image " + std::to_string(entry.imageId) +
                          ", which the resources do not hold");
        }
        const QImage decoded = afx::backend::DecodeIconImage(image->bits);
        if (decoded.isNull()) {
            throw Failure("icon image " + std::to_string(entry.imageId) + " does not decode");
        }
        if (decoded.width() != size || decoded.height() != size) {
            continue;
        }
        const std::string partial = path + ".partial";
        if (!decoded.save(QString::fromStdString(partial), "PNG")) {
            throw Failure("cannot write " + partial);
        }
        if (std::rename(partial.c_str(), path.c_str()) != 0) {
            throw Failure("cannot rename " + partial + " to " + path);
        }
        return;
    }
    throw Failure("the application icon has no " + std::to_string(size) + " x " +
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
            throw Failure(name + " is the version record's, not the command line's");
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
            throw Failure(templatePath + ": an '@' that opens no key");
        }
        const std::string key = text.substr(open + 1, close - open - 1);
        const auto found = values.find(key);
        if (found == values.end()) {
            throw Failure(templatePath + ": nothing gives @" + key + "@");
        }
        if (found->second.empty()) {
            throw Failure(templatePath + ": @" + key + "@ is empty in the version record");
        }
        filled.append(text, at, open - at);
        filled += EscapeXml(found->second);
        at = close + 1;
    }
    WriteFile(path, filled);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: desktop_files icon SIZE OUT.png\n"
                 "       desktop_files fill TEMPLATE OUT [NAME=VALUE...]\n"
                 "       desktop_files version OUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "icon" && argc == 4) {
            WriteIcon(std::stoi(argv[2]), argv[3]);
        } else if (command == "fill" && argc >= 4) {
            std::map<std::string, std::string> given;
            for (int i = 4; i < argc; ++i) {
                const std::string_view pair = argv[i];
                const std::size_t equals = pair.find('=');
                if (equals == std::string_view::npos || equals == 0) {
                    return Usage();
                }
                given.emplace(pair.substr(0, equals), pair.substr(equals + 1));
            }
            Fill(argv[2], argv[3], given);
        } else if (command == "version" && argc == 3) {
            WriteFile(argv[2], ProductVersion() + "\n");
        } else {
            return Usage();
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "desktop_files: %s\n", failure.what());
        return 1;
    }
    return 0;
}
