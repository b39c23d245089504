// Speed of Telquist's press through the real window, on the offscreen
// platform: "验     算" clicked as the engineer clicks it, the press writing
// its boxes and the 96-line report, with and without the repaint that
// follows. A press on the same texts again writes the same report; a press on
// changed texts (the soil's unit weight typed between presses, 18 and 19 in
// turn) writes a new one. Beside it the report box alone taking the report.

#include <QApplication>
#include <QPlainTextEdit>
#include <QString>

#include "bench/window_bench.h"
#include "side_wall/side_wall_window.h"

namespace {

using walls::bench::Box;
using walls::bench::Click;
using walls::bench::SetReportsInTurn;

// Arg 0: the same texts at every press (0) or the unit weight typed anew (1);
// Arg 1: the repaint included (1).
void BM_TelquistPress(benchmark::State& state) {
    const bool changed = state.range(0) != 0;
    const bool repaint = state.range(1) != 0;
    SideWallWindow window;
    window.show();
    QApplication::processEvents();
    bool other = false;
    for (auto _ : state) {
        if (changed) Box(window, "Text1")->setText((other = !other) ? QStringLiteral("19") : QStringLiteral("18"));
        Click(window, "Command1");
        if (repaint) QApplication::processEvents();
    }
}
BENCHMARK(BM_TelquistPress)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

// setPlainText on the report box alone, with the report a press wrote: the
// same text again (0) or the two presses' reports in turn (1).
void BM_TelquistReportBoxSetPlainText(benchmark::State& state) {
    SideWallWindow window;
    window.show();
    auto* report = window.findChild<QPlainTextEdit*>(QStringLiteral("Text33"));
    Click(window, "Command1");
    const QString first = report->toPlainText();
    Box(window, "Text1")->setText(QStringLiteral("19"));
    Click(window, "Command1");
    const QString second = report->toPlainText();
    SetReportsInTurn(state, report, first, second, state.range(0) != 0);
}
BENCHMARK(BM_TelquistReportBoxSetPlainText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return walls::bench::RunWindowBenchmarks(argc, argv); }
