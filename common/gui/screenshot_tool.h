#pragma once
// What the programs' screenshot tools share: the output directory from the
// command line, an offscreen application with the report font loaded, and
// PNGs saved into the directory, each path printed as it is written.

#include <QApplication>
#include <QDir>
#include <QString>

#include <memory>

class QMainWindow;
class QPixmap;
class QWidget;

namespace walls::gui {

class ScreenshotTool {
public:
    // Reads "TOOL OUTPUT_DIRECTORY" and makes the directory; Ready() tells
    // whether that worked (a message on standard error if not).
    ScreenshotTool(const char* toolName, int& argc, char** argv);

    bool Ready() const { return ready_; }

    // Saves a picture of the widget, after the pending events have run.
    void Save(QWidget& widget, const QString& name);
    void Save(const QPixmap& picture, const QString& name);

    // Saves the window as NAME.png; where its client area scrolls (a screen
    // too small for the window), also scrolled to the far end of the client
    // area as NAME-scrolled.png, then back.
    void SaveReachable(QMainWindow& window, const QString& name);

    // Clicks the button of that objectName under the root; a message on
    // standard error if there is none.
    void Click(QWidget& root, const char* buttonName);

    // 0 when every picture was saved and every button found; 2 for a wrong
    // command line; 1 otherwise.
    int ExitCode() const;

private:
    const char* toolName_;
    std::unique_ptr<QApplication> app_;
    QDir dir_;
    bool usageError_ = false;
    bool ready_ = false;
    bool allDone_ = true;
};

}  // namespace walls::gui
