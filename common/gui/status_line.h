#pragma once
// How a window runs its commands over its Form and tells the engineer in its
// status bar how they went.
//
// A press is a command that calculates: it writes result and report boxes.
// A press that stops leaves its reason in the status bar, and every box it
// answers for but did not write is shown greyed, its text kept as it was, so
// that an earlier press's result is never taken for this one's. Both stand
// until the next press, which clears them before it runs. A press that runs
// to its end shows the notice its handler left, if any.
//
// A report command (save, print, hand-over) works on what the presses left:
// it clears neither the reason nor the greying of a stopped press, and its
// own failure or notice is shown after the last press's message.

#include <QColor>

#include <functional>
#include <string_view>
#include <vector>

#include "common/form.h"

class QMainWindow;
class QWidget;

namespace walls::gui {

// The names of the result and report boxes a press answers for.
using ResultBoxes = std::vector<std::string_view>;

// The colour of greyed text.
inline const QColor kGreyedText{128, 128, 128};

// Runs a press: clears the status bar and the greying of the last press, runs
// the handler over a Form of the window's widgets; a CalculationStopped it
// throws ends it, its reason stands in the status bar and the boxes of
// resultBoxes that it did not write are greyed. A name in resultBoxes that
// the window lacks is a programming error (std::logic_error), as any other
// exception of the handler, which passes on.
void RunHandler(QMainWindow* window, const ResultBoxes& resultBoxes, const std::function<void(walls::Form&)>& handler);

// Runs a report command: the status bar shows the last press's message, then
// the reason of a CalculationStopped the handler throws, or its notice.
// Greying stays as the last press left it.
void RunReportCommand(QMainWindow* window, const std::function<void(walls::Form&)>& handler);

}  // namespace walls::gui
