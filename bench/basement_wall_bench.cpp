// Speed of a whole press of Morvane on the window's design texts: "强度计算",
// "裂缝计算" and "生成计算书" one after the other, each command reading the
// boxes the one before wrote; then each command alone. The same form serves
// every iteration; each command reads its inputs afresh and overwrites the
// same boxes, so every iteration does the work of a real press.

#include <benchmark/benchmark.h>

#include "basement_wall/basement_wall_check.h"
#include "basement_wall/basement_wall_report.h"
#include "basement_wall/tests/design_form.h"
#include "bench/number_floor.h"

namespace {

// The design form after one whole press, so that each command alone meets
// the boxes as it does in a press.
walls::MapForm PressedForm() {
    walls::MapForm form = basement_wall::BasementWallDesignForm();
    basement_wall::RunStrengthCalculation(form);
    basement_wall::RunCrackWidthCheck(form);
    basement_wall::BuildCalculationReport(form);
    return form;
}

void BM_BasementWallPress(benchmark::State& state) {
    walls::MapForm form = basement_wall::BasementWallDesignForm();
    for (auto _ : state) {
        form.ClearWrites();
        basement_wall::RunStrengthCalculation(form);
        basement_wall::RunCrackWidthCheck(form);
        basement_wall::BuildCalculationReport(form);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BasementWallPress);

// One command alone, on the boxes as a whole press leaves them.
void BM_Command(benchmark::State& state, void (*command)(walls::Form&)) {
    walls::MapForm form = PressedForm();
    for (auto _ : state) {
        form.ClearWrites();
        command(form);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Command, StrengthCalculation, &basement_wall::RunStrengthCalculation);
BENCHMARK_CAPTURE(BM_Command, CrackWidthCheck, &basement_wall::RunCrackWidthCheck);
BENCHMARK_CAPTURE(BM_Command, CalculationReport, &basement_wall::BuildCalculationReport);

// The floor of the whole press: its 27 number texts (16 of doubles, 11 of
// single-precision values; counted as calls of the number texts in the three
// commands), formatted by snprintf.
void BM_BasementWallPressFloor(benchmark::State& state) {
    for (auto _ : state) walls::bench::FormatNumbersWithSnprintf(16, 11);
}
BENCHMARK(BM_BasementWallPressFloor);

}  // namespace
