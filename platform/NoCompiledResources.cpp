#include "platform/Backend.h"

namespace afx::backend {

// The program's resources are not compiled into its executable here: the
// tables are the only ones.
bool CompiledString(std::uint32_t, std::uint16_t, std::string&) {
    return false;
}

}  // namespace afx::backend
