/*
 * Takes pictures of windows for a command-line tool: the constructor checks the argument, starts
 * the application and makes the output directory, and the caller then saves and clicks. A picture
 * that cannot be written or a button that is not found prints a message and clears a shared flag,
 * but the run goes on. ExitCode combines that flag with the constructor's outcome, so it is read
 * last.
 */
#include "common/gui/screenshot_tool.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <cstdio>

#include "common/gui/offscreen_screens.h"
#include "common/gui/report_font.h"

namespace walls::gui {

ScreenshotTool::ScreenshotTool(const char* toolName, int& argc, char** argv) : toolName_(toolName) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", toolName_);
        usageError_ = true;
        return;
    }
    // QApplication picks its platform as it is constructed, so this comes before it; a platform
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows open as on a desktop's screen, not on the platform's small
    // square one.
    UseDesktopOffscreenScreens();
    app_ = std::make_unique<QApplication>(argc, argv);
    dir_ = QDir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir_.path())) {
        std::fprintf(stderr, "%s: cannot make %s\n", toolName_, argv[1]);
        return;
    }
    LoadReportFont();
    ready_ = true;
}

void ScreenshotTool::Save(QWidget& widget, const QString& name) {
    QApplication::processEvents();
    Save(widget.grab(), name);
}

void ScreenshotTool::Save(const QPixmap& picture, const QString& name) {
    const QString path = dir_.filePath(name);
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", toolName_, qPrintable(path));
        allDone_ = false;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

void ScreenshotTool::SaveReachable(QMainWindow& window, const QString& name) {
    Save(window, name + QStringLiteral(".png"));
    auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
    if (scroll == nullptr) return;
    QScrollBar* const bars[] = {scroll->horizontalScrollBar(), scroll->verticalScrollBar()};
    if (!bars[0]->isVisible() && !bars[1]->isVisible()) return;
    // Save runs the pending events before it grabs, so the second picture shows the scrolled
    // content.
    for (QScrollBar* bar : bars) bar->setValue(bar->maximum());
    Save(window, name + QStringLiteral("-scrolled.png"));
    for (QScrollBar* bar : bars) bar->setValue(bar->minimum());
}

void ScreenshotTool::Click(QWidget& root, const char* buttonName) {
    QAbstractButton* const button = root.findChild<QAbstractButton*>(QLatin1String(buttonName));
    if (button == nullptr) {
        std::fprintf(stderr, "%s: no button %s\n", toolName_, buttonName);
        allDone_ = false;
        return;
    }
    button->click();
}

int ScreenshotTool::ExitCode() const {
    if (usageError_) return 2;
    // A constructor that returned early leaves ready_ false, so a directory that cannot be made
    // gives 1 even when no picture failed.
    return ready_ && allDone_ ? 0 : 1;
}

}  // namespace walls::gui
