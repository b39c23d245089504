#pragma once
// Runs a handler for a window and shows a stop in the window's status bar.
// The next command clears it.

#include <functional>

class QMainWindow;

namespace walls::gui {

// Clears the status bar, runs the handler; a CalculationStopped it throws
// ends the handler and its reason stands in the status bar.
void RunHandler(QMainWindow* window, const std::function<void()>& handler);

}  // namespace walls::gui
