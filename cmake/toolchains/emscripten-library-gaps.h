#pragma once

// What the C++20 library of Debian's Emscripten (3.1.6, an older libc++)
// does not have yet, included before every file of the browser's build.
// Each piece steps aside once the library has it.

#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {
// The compiler has it built in; the library only lacks the name.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
