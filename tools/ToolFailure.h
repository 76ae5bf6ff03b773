// What a build-time tool throws when it cannot make what it is asked for; its
// main prints the text and exits with 1.

#pragma once

#include <stdexcept>

namespace tools {

struct ToolFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace tools
