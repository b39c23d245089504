#pragma once
// main() of a benchmark of the real windows: a QApplication on the offscreen
// platform, set up as the programs set theirs up, then the benchmarks. Each window's benchmarks have a binary of
// their own: the windows' generated design classes share one name.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLatin1String>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include "common/gui/window_parts.h"

namespace walls::bench {

inline void Click(QWidget& window, const char* button) {
    window.findChild<QAbstractButton*>(QLatin1String(button))->click();
}

inline QLineEdit* Box(QWidget& window, const char* name) { return window.findChild<QLineEdit*>(QLatin1String(name)); }

// setPlainText on the report box alone, with two reports the presses wrote:
// the second again and again (changed false) or the two in turn (true).
inline void SetReportsInTurn(benchmark::State& state, QPlainTextEdit* report, const QString& first,
                             const QString& second, bool changed) {
    QApplication::processEvents();
    bool other = false;
    for (auto _ : state) report->setPlainText(changed && (other = !other) ? first : second);
}

inline int RunWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the programs start.
    walls::gui::PaintOnOneHelperThread();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace walls::bench
