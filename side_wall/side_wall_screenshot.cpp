// Draws Telquist's window offscreen and saves PNGs of it into the directory
// given on the command line: as it opens (and, where the screen is too small
// for it, scrolled to its end), after a press with the design's
// texts, after a press with the civil-air-defence part switched on, and after
// a press with grade 70, which stops and greys the earlier results.

#include <QLineEdit>

#include "common/gui/screenshot_tool.h"
#include "side_wall/side_wall_window.h"

int main(int argc, char* argv[]) {
    walls::gui::ScreenshotTool tool("telquist_screenshot", argc, argv);
    if (!tool.Ready()) return tool.ExitCode();

    SideWallWindow window;
    window.show();
    tool.SaveReachable(window, QStringLiteral("telquist-start"));
    tool.Click(window, "Command1");
    tool.Save(window, QStringLiteral("telquist-pressed.png"));
    tool.Click(window, "Option1");
    tool.Click(window, "Command1");
    tool.Save(window, QStringLiteral("telquist-civil-defence.png"));
    window.findChild<QLineEdit*>(QStringLiteral("Text14"))->setText(QStringLiteral("70"));
    tool.Click(window, "Command1");
    tool.Save(window, QStringLiteral("telquist-stopped.png"));
    return tool.ExitCode();
}
