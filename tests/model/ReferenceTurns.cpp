#include "tests/model/ReferenceTurns.h"

#include <mpfr.h>

namespace turns_test {
namespace {

// MPFR exponents count a significand in [0.5, 1): the smallest binary64
// subnormal 2^-1074 has exponent -1073 and the largest finite value just
// under 2^1024 has exponent 1024; binary32 likewise -148 and 128.
constexpr mpfr_exp_t kBinary64Emin = -1073;
constexpr mpfr_exp_t kBinary64Emax = 1024;
constexpr mpfr_prec_t kBinary64Precision = 53;
constexpr mpfr_exp_t kBinary32Emin = -148;
constexpr mpfr_exp_t kBinary32Emax = 128;
constexpr mpfr_prec_t kBinary32Precision = 24;

void SetRange(mpfr_exp_t emin, mpfr_exp_t emax) {
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}

// Variables are set up once per thread: initialising seven MPFR numbers per
// call would cost more than the arithmetic.
struct Workspace {
    mpfr_t v, f, b, k, od, id, h;  // the inputs, exact at 53 bits
    mpfr_t acc, product, difference;
    mpfr_t narrow;  // 24 bits, for the stores

    Workspace() {
        mpfr_inits2(kBinary64Precision, v, f, b, k, od, id, h, acc, product, difference,
                    static_cast<mpfr_ptr>(nullptr));
        mpfr_init2(narrow, kBinary32Precision);
    }
    ~Workspace() {
        mpfr_clears(v, f, b, k, od, id, h, acc, product, difference,
                    static_cast<mpfr_ptr>(nullptr));
        mpfr_clear(narrow);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
};

// Restores the caller's exponent range however the calculation ends.
class RangeGuard {
public:
    RangeGuard() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {}
    ~RangeGuard() { SetRange(emin_, emax_); }
    RangeGuard(const RangeGuard&) = delete;
    RangeGuard& operator=(const RangeGuard&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// Every binary64 step ends here: MPFR has already rounded to 53 bits within
// the binary64 exponent range; this adds the loss of precision of a
// subnormal result, using the ternary value to avoid a double rounding.
void Binary64(mpfr_ptr x, int ternary) {
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
}

// Rounds a binary64 value (held at 53 bits) to binary32. The 24-bit rounding
// happens in the binary64 range, where the value is representable; the
// narrower range is then applied by mpfr_check_range (overflow to infinity,
// or underflow below the smallest subnormal) and mpfr_subnormalize, both of
// which take the earlier ternary value into account, so the result is one
// correct rounding of the binary64 value.
float Binary32(Workspace& w, mpfr_srcptr x) {
    int ternary = mpfr_set(w.narrow, x, MPFR_RNDN);
    SetRange(kBinary32Emin, kBinary32Emax);
    ternary = mpfr_check_range(w.narrow, ternary, MPFR_RNDN);
    mpfr_subnormalize(w.narrow, ternary, MPFR_RNDN);
    SetRange(kBinary64Emin, kBinary64Emax);
    // Exact: the value now has a binary32 significand and exponent.
    return mpfr_get_flt(w.narrow, MPFR_RNDN);
}

}  // namespace

float ReferenceTurns(float voltage, float frequency, float fluxDensity, float waveFactor,
                     float outerDiameter, float innerDiameter, float height) {
    thread_local Workspace w;
    const RangeGuard guard;
    SetRange(kBinary64Emin, kBinary64Emax);

    // Binary32 values are exact at 53 bits and within the binary64 range.
    mpfr_set_flt(w.v, voltage, MPFR_RNDN);
    mpfr_set_flt(w.f, frequency, MPFR_RNDN);
    mpfr_set_flt(w.b, fluxDensity, MPFR_RNDN);
    mpfr_set_flt(w.k, waveFactor, MPFR_RNDN);
    mpfr_set_flt(w.od, outerDiameter, MPFR_RNDN);
    mpfr_set_flt(w.id, innerDiameter, MPFR_RNDN);
    mpfr_set_flt(w.h, height, MPFR_RNDN);

    // The numerator, stored as binary32 before anything else uses it.
    Binary64(w.acc, mpfr_div_ui(w.acc, w.v, 2, MPFR_RNDN));
    Binary64(w.acc, mpfr_mul_ui(w.acc, w.acc, 10000, MPFR_RNDN));
    const float numerator = Binary32(w, w.acc);

    Binary64(w.product, mpfr_mul(w.product, w.f, w.b, MPFR_RNDN));
    Binary64(w.product, mpfr_mul(w.product, w.product, w.k, MPFR_RNDN));
    Binary64(w.difference, mpfr_sub(w.difference, w.od, w.id, MPFR_RNDN));
    Binary64(w.acc, mpfr_div(w.acc, w.product, w.difference, MPFR_RNDN));
    Binary64(w.acc, mpfr_div_ui(w.acc, w.acc, 2, MPFR_RNDN));
    Binary64(w.acc, mpfr_mul(w.acc, w.acc, w.h, MPFR_RNDN));

    // acc is the denominator; the numerator comes back from binary32.
    mpfr_set_flt(w.v, numerator, MPFR_RNDN);
    Binary64(w.acc, mpfr_div(w.acc, w.v, w.acc, MPFR_RNDN));
    return Binary32(w, w.acc);
}

}  // namespace turns_test
