// Speed of the four number-text helpers on texts and values as the windows
// meet them. Each iteration converts one item, taken in turn from a short list,
// so the time per iteration is the time of one call.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

#include "common/number_text.h"

namespace {

constexpr std::string_view kInputTexts[] = {"3500", " 0.5", "12abc", "1 000", "-12.3456", "1E-05", "", "14"};
constexpr std::string_view kResultTexts[] = {"30", " 1", "1,282.82", "0.20", "-1,234,567.89", "1E-05", "C30", "9700"};
constexpr double kValues[] = {0.196, 1282.8159166666667, -12.3456, 634.7, 9700.0, 1e-5, -1234567.891, 0.0};
constexpr float kSingleValues[] = {16.0f, 14.3f, 1.2345678f, 1e7f, 0.1f, -3.75f, 12.3f, 0.0f};

template <typename T, std::size_t N>
const T& Next(const T (&items)[N], std::size_t& i) {
    const T& item = items[i];
    i = (i + 1) % N;
    return item;
}

void BM_LenientNumber(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(walls::LenientNumber(Next(kInputTexts, i)));
}
BENCHMARK(BM_LenientNumber);

void BM_StrictNumber(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(walls::StrictNumber(Next(kResultTexts, i)));
}
BENCHMARK(BM_StrictNumber);

void BM_FixedDecimals(benchmark::State& state) {
    constexpr int kDecimals[] = {0, 2, 4, 6};
    std::size_t i = 0;
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(walls::FixedDecimals(Next(kValues, i), Next(kDecimals, k)));
}
BENCHMARK(BM_FixedDecimals);

void BM_GeneralNumberTextDouble(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(walls::GeneralNumberText(Next(kValues, i)));
}
BENCHMARK(BM_GeneralNumberTextDouble);

void BM_GeneralNumberTextFloat(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(walls::GeneralNumberText(Next(kSingleValues, i)));
}
BENCHMARK(BM_GeneralNumberTextFloat);

}  // namespace
