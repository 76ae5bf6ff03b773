/*
 * Fills a sibling file, closes it and only then renames it onto the target.
 */
#include "tools/OutputFile.h"

#include <fstream>

#include "tools/ToolFailure.h"

namespace tools {

void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write shows here too, as the stream stays failed.
        if (!out.flush()) {
            throw ToolFailure("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, path);
}

}  // namespace tools
