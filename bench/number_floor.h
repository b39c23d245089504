#pragma once
// The floor of a press's speed: the C library formatting as many numbers as
// the press writes, each with snprintf("%.*g") into a buffer, 15 significant
// digits for a double and 7 for a value held in single precision. A press
// does far more than format its numbers (it reads its boxes, calculates and
// joins its report lines), so its time is measured against this floor.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>

namespace walls::bench {

// Values as a press meets them: results with many digits, small and large
// magnitudes, inputs that are whole numbers.
inline constexpr double kFloorValues[] = {1282.8159166666667, 0.196,  9700.0,    14.3,
                                          -12.345678901234,   0.2,    634.70001, 1e-5,
                                          281.43512345,       2.5641, -0.0625,   4791627.25};

// Formats `doubles` numbers at 15 significant digits and `singles` at 7.
inline void FormatNumbersWithSnprintf(int doubles, int singles) {
    char buffer[32];
    constexpr std::size_t kCount = sizeof kFloorValues / sizeof kFloorValues[0];
    std::size_t i = 0;
    for (int k = 0; k < doubles; ++k, i = (i + 1) % kCount) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.*g", 15, kFloorValues[i]));
        benchmark::ClobberMemory();
    }
    for (int k = 0; k < singles; ++k, i = (i + 1) % kCount) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.*g", 7, double(float(kFloorValues[i]))));
        benchmark::ClobberMemory();
    }
}

}  // namespace walls::bench
