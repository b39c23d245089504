// Speed of Morvane's press through the real window, on the offscreen
// platform: "强度计算", "裂缝计算" and "生成计算书" clicked as the engineer
// clicks them, the commands writing their boxes and the report box, with and
// without the repaint that follows. A press on the same texts again writes the
// same report; a press on changed texts (the surcharge typed between presses,
// 10 and 11 in turn) writes a new one.

#include <QApplication>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "basement_wall/basement_wall_window.h"
#include "bench/window_bench.h"
#include "common/gui/twips.h"

namespace {

using walls::bench::Box;
using walls::bench::Click;
using walls::bench::SetReportsInTurn;

// Enlarged to its whole layout, as the engineer reads the report.
void Enlarge(BasementWallWindow& window) {
    using walls::gui::TwipsToPixels;
    window.resize(TwipsToPixels(15015), TwipsToPixels(10935) + window.statusBar()->height());
}

// Arg 0: the same texts at every press (0) or the surcharge typed anew (1);
// Arg 1: the repaint included (1).
void BM_MorvanePress(benchmark::State& state) {
    const bool changed = state.range(0) != 0;
    const bool repaint = state.range(1) != 0;
    BasementWallWindow window;
    Enlarge(window);
    window.show();
    QApplication::processEvents();
    bool other = false;
    for (auto _ : state) {
        if (changed) Box(window, "Text1")->setText((other = !other) ? QStringLiteral("11") : QStringLiteral("10"));
        Click(window, "Command1");
        Click(window, "Command2");
        Click(window, "Command4");
        if (repaint) QApplication::processEvents();
    }
}
BENCHMARK(BM_MorvanePress)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// "生成计算书" alone, the strength and crack results standing.
void BM_MorvaneReportCommand(benchmark::State& state) {
    BasementWallWindow window;
    Enlarge(window);
    window.show();
    Click(window, "Command1");
    Click(window, "Command2");
    QApplication::processEvents();
    for (auto _ : state) Click(window, "Command4");
}
BENCHMARK(BM_MorvaneReportCommand)->Unit(benchmark::kMicrosecond);

// setPlainText on the report box alone, with the report a press wrote: the
// same text again (0) or the two presses' reports in turn (1).
void BM_MorvaneReportBoxSetPlainText(benchmark::State& state) {
    BasementWallWindow window;
    Enlarge(window);
    window.show();
    auto* report = window.findChild<QPlainTextEdit*>(QStringLiteral("Text29"));
    Click(window, "Command1");
    Click(window, "Command2");
    Click(window, "Command4");
    const QString first = report->toPlainText();
    Box(window, "Text1")->setText(QStringLiteral("11"));
    Click(window, "Command1");
    Click(window, "Command2");
    Click(window, "Command4");
    const QString second = report->toPlainText();
    SetReportsInTurn(state, report, first, second, state.range(0) != 0);
}
BENCHMARK(BM_MorvaneReportBoxSetPlainText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return walls::bench::RunWindowBenchmarks(argc, argv); }
