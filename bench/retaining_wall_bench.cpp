// Speed of a whole run of Brandock with its report: the worked example's wall
// under "汽20,挂100" (class 4), "运行" and then the 12 report lines joined as
// the report file takes them. The same form and run state serve every
// iteration; each run reads its inputs afresh and overwrites the same boxes
// and fields, so every iteration does the work of a real run.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/number_floor.h"
#include "retaining_wall/retaining_wall_check.h"
#include "retaining_wall/retaining_wall_report.h"
#include "retaining_wall/tests/design_form.h"

namespace {

constexpr int kClass4 = 4;
const std::string kClass4Text = "汽20,挂100";

void BM_RetainingWallRunWithReport(benchmark::State& state) {
    walls::MapForm form = retaining_wall::DesignFormWith(retaining_wall::WorkedExampleTexts());
    retaining_wall::StabilityRunState runState;
    for (auto _ : state) {
        form.ClearWrites();
        benchmark::DoNotOptimize(retaining_wall::RunCheck(form, kClass4, runState));
        benchmark::DoNotOptimize(retaining_wall::FormatStabilityReport(runState, kClass4Text).Joined());
    }
}
BENCHMARK(BM_RetainingWallRunWithReport);

void BM_RetainingWallRun(benchmark::State& state) {
    walls::MapForm form = retaining_wall::DesignFormWith(retaining_wall::WorkedExampleTexts());
    retaining_wall::StabilityRunState runState;
    for (auto _ : state) {
        form.ClearWrites();
        benchmark::DoNotOptimize(retaining_wall::RunCheck(form, kClass4, runState));
    }
}
BENCHMARK(BM_RetainingWallRun);

void BM_RetainingWallReport(benchmark::State& state) {
    walls::MapForm form = retaining_wall::DesignFormWith(retaining_wall::WorkedExampleTexts());
    retaining_wall::StabilityRunState runState;
    retaining_wall::RunCheck(form, kClass4, runState);
    for (auto _ : state) {
        benchmark::DoNotOptimize(retaining_wall::FormatStabilityReport(runState, kClass4Text).Joined());
    }
}
BENCHMARK(BM_RetainingWallReport);

// The floor of the run with its report: its 35 number texts (Kc and Ko in
// their boxes, the report's 19 inputs and its 14 three-decimal values;
// counted as calls of the number texts), formatted by snprintf.
void BM_RetainingWallRunWithReportFloor(benchmark::State& state) {
    for (auto _ : state) walls::bench::FormatNumbersWithSnprintf(35, 0);
}
BENCHMARK(BM_RetainingWallRunWithReportFloor);

}  // namespace
