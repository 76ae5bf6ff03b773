#pragma once

// Telling a leak from a warm-up in a long session's heap. Caches fill once
// (font caches most of all, and how much depends on the fonts installed), so
// the heap may rise by tens of kilobytes in the first few hundred rounds and
// then stay level; a leak keeps rising. The first half of the session is
// left out, and the trend of the rest is fitted over every round, so that
// the texts on show in one round weigh little.

#include <cstddef>
#include <span>

namespace soak {

// Least-squares slope, in bytes a round, of a heap sampled once a round; 0
// for fewer than two samples.
double BytesPerRound(std::span<const std::size_t> heapAfterRound);

// The trend of the later rounds: the smaller of the slopes of the third and
// of the last quarter of the session. A leak rises in both; a one-time
// growth after the first half (a cache meeting a new text late) lies in one
// of them at most, and the other one stays level.
double LaterTrend(std::span<const std::size_t> heapAfterRound);

// A leak of the smallest block the heap hands out (32 bytes) every round,
// or of one every other or every third round, rises at least this fast;
// the texts on show move the fitted slopes by hundredths of a byte.
constexpr double kLeakBytesPerRound = 8;

inline bool Leaks(std::span<const std::size_t> heapAfterRound) {
    return LaterTrend(heapAfterRound) >= kLeakBytesPerRound;
}

}  // namespace soak
