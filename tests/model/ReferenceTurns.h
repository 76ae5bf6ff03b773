#pragma once

// An independent turn count: every step is done by MPFR, correctly rounded
// to binary64 with its exponent range and gradual underflow emulated, and the
// two stores are rounded to binary32 the same way. It shares no code with the
// model and leaves no rounding to the hardware or the compiler,
// so a compiler or flag that changes the model's arithmetic shows up as a
// difference.

namespace turns_test {

// Thread-safe (MPFR's exponent range is per thread); the caller's MPFR
// exponent range is restored on return.
float ReferenceTurns(float voltage, float frequency, float fluxDensity, float waveFactor,
                     float outerDiameter, float innerDiameter, float height);

}  // namespace turns_test
