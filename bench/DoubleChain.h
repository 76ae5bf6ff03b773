#pragma once

// The arithmetic floor of the turn count: the denominator chain and the final
// division in plain double, with none of the binary32 conversions and the
// numerator already given. Out of line in its own translation unit, like
// CalculateTurns, so both are measured as real calls.
double DoubleChain(double numerator, double frequency, double fluxDensity, double waveFactor,
                   double outerDiameter, double innerDiameter, double height) noexcept;
