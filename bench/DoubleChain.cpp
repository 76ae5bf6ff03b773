/*
 * Works out a quotient whose denominator is built one rounded step at a time.
 */
#include "bench/DoubleChain.h"

double DoubleChain(double numerator, double frequency, double fluxDensity, double waveFactor,
                   double outerDiameter, double innerDiameter, double height) noexcept {
    const double product = frequency * fluxDensity * waveFactor;
    // With a positive product, equal diameters make this infinite, so a finite numerator ends as
    // zero.
    double denominator = product / (outerDiameter - innerDiameter);
    denominator = denominator / 2.0;
    denominator = denominator * height;
    return numerator / denominator;
}
