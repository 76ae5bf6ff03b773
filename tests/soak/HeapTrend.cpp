/*
 * Fits a line to heap samples against their index, as covariance over variance, and applies that
 * fit to two windows of the session's second half.
 */
#include "tests/soak/HeapTrend.h"

#include <algorithm>

namespace soak {

double BytesPerRound(std::span<const std::size_t> samples) {
    // A single sample would leave the variance at zero and make the result 0 / 0.
    if (samples.size() < 2) {
        return 0;
    }
    const double count = static_cast<double>(samples.size());
    const double meanRound = (count - 1) / 2;
    // Centred on the first sample, so that the sums stay small beside a heap
    // of megabytes.
    const double origin = static_cast<double>(samples.front());
    double meanHeap = 0;
    for (const std::size_t heap : samples) {
        meanHeap += static_cast<double>(heap) - origin;
    }
    meanHeap /= count;
    double covariance = 0;
    double variance = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double round = static_cast<double>(i) - meanRound;
        covariance += round * (static_cast<double>(samples[i]) - origin - meanHeap);
        variance += round * round;
    }
    return covariance / variance;
}

double LaterTrend(std::span<const std::size_t> heapAfterRound) {
    const std::size_t quarter = heapAfterRound.size() / 4;
    // With 10000 samples the windows start at 5000 and 7500. With 3, the first window is empty, so
    // its slope is 0.
    const std::size_t half = heapAfterRound.size() / 2;
    return std::min(BytesPerRound(heapAfterRound.subspan(half, quarter)),
                    BytesPerRound(heapAfterRound.subspan(half + quarter)));
}

}  // namespace soak
