#include "status_line.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QString>

#include "calculation_stopped.h"

namespace walls::gui {

void RunHandler(QMainWindow* window, const std::function<void()>& handler) {
    QStatusBar* const status = window->statusBar();
    status->clearMessage();
    try {
        handler();
    } catch (const CalculationStopped& stop) {
        // No timeout: the reason stays until the next command clears it.
        status->showMessage(QString::fromStdString(stop.Reason()));
    }
}

}  // namespace walls::gui
