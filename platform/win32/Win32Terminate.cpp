// What ends the program on an exception that nothing catches: std::abort,
// as the C++ runtime does when built without its verbose handler. That
// handler writes the exception's type, demangled, to the standard error,
// which a program of the graphical subsystem has no console for, and it
// brings the runtime's whole name demangler (about 45 KB) into the
// executable. Linked into the program alone, as an object of its own, so
// that it is defined before the runtime's library is searched.

#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::abort();
}

}  // namespace __gnu_cxx
