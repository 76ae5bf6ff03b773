#pragma once

// The turn count of a half-bridge transformer wound on a ring core.
//
// voltage is the full input voltage in V, frequency the working frequency in
// kHz, fluxDensity the flux density in mT, waveFactor the waveform coefficient
// (4.44 for a sine wave, 4.0 for a square wave) and the three dimensions are
// those of the ring core in mm. The result is a plain number of turns with a
// fraction: nothing is rounded to whole turns, clamped or rejected. Zeros,
// equal diameters and overflow give the IEEE 754 default results.
float CalculateTurns(float voltage, float frequency, float fluxDensity, float waveFactor,
                     float outerDiameter, float innerDiameter, float height) noexcept;
