// Speed of one press of "验     算" on the window's design texts: the
// calculation with every box it writes, without and with the 96-line report.
// The same form serves every iteration; each press reads its inputs afresh and
// overwrites the same boxes, so every iteration does the work of a real press.

#include <benchmark/benchmark.h>

#include "bench/number_floor.h"
#include "side_wall/side_wall_check.h"
#include "side_wall/tests/design_form.h"

namespace {

walls::MapForm DesignForm(bool civilDefence) {
    walls::MapForm form = side_wall::SideWallDesignForm();
    form.SetSelected("Option1", civilDefence);
    form.SetSelected("Option2", !civilDefence);
    return form;
}

// Steps 1 to 6: inputs read, loads, moment distribution, sections, crack
// widths (and the civil-air-defence check for Arg 1), every box formatted.
void BM_SideWallPressWithoutReport(benchmark::State& state) {
    walls::MapForm form = DesignForm(state.range(0) != 0);
    for (auto _ : state) {
        form.ClearWrites();
        benchmark::DoNotOptimize(side_wall::CalculateSideWall(form));
    }
}
BENCHMARK(BM_SideWallPressWithoutReport)->Arg(0)->Arg(1);

// The whole press, the report into Text33 included.
void BM_SideWallPress(benchmark::State& state) {
    walls::MapForm form = DesignForm(state.range(0) != 0);
    for (auto _ : state) {
        form.ClearWrites();
        benchmark::DoNotOptimize(side_wall::RunSideWallCheck(form));
    }
}
BENCHMARK(BM_SideWallPress)->Arg(0)->Arg(1);

// The floor of the whole press: as many numbers as it writes, formatted by
// snprintf. A press on the design texts forms 124 number texts (91 with fixed
// decimals, 32 general double and 1 general single-precision texts); with the
// civil-air-defence check 147 (104, 42 and 1). Counted as calls of the number
// texts, in the boxes and the report together.
void BM_SideWallPressFloor(benchmark::State& state) {
    const bool civilDefence = state.range(0) != 0;
    for (auto _ : state) walls::bench::FormatNumbersWithSnprintf(civilDefence ? 146 : 123, 1);
}
BENCHMARK(BM_SideWallPressFloor)->Arg(0)->Arg(1);

// The map lookups alone: the reads and writes a press makes, with the texts
// it writes, to tell the form's share of a press.
void BM_DesignFormReadsAndWrites(benchmark::State& state) {
    walls::MapForm form = DesignForm(true);
    const char* const reads[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
                                 "Text9",  "Text10", "Text11", "Text13", "Text16", "Text20", "Text24", "Text17",
                                 "Text21", "Text25", "Text15", "Text14", "Text35", "Text36"};
    const char* const writes[] = {"Text12", "Label26", "Text18", "Text22", "Text26", "Text19",
                                  "Text23", "Text27",  "Text28", "Text34", "Text31", "Text29",
                                  "Text30", "Text32",  "Text37", "Text39", "Text38", "Text40"};
    for (auto _ : state) {
        form.ClearWrites();
        for (const char* box : reads) benchmark::DoNotOptimize(form.Text(box));
        benchmark::DoNotOptimize(form.IsSelected("Option1"));
        for (const char* box : writes) form.SetText(box, "1282.81591666667");
    }
}
BENCHMARK(BM_DesignFormReadsAndWrites);

}  // namespace
