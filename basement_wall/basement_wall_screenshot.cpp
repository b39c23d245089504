// Draws Morvane's window offscreen and saves PNGs of it into the directory
// given on the command line: as it opens (with the whole layout where the
// screen has room, else scrolled, and scrolled to its end), enlarged, and after "强度计算", "裂缝计算" and
// "生成计算书" with the design's texts, then after "强度计算" for a 120 mm
// wall, which stops and greys the earlier results.

#include <QLineEdit>

#include "basement_wall/basement_wall_window.h"
#include "common/gui/screenshot_tool.h"

int main(int argc, char* argv[]) {
    walls::gui::ScreenshotTool tool("morvane_screenshot", argc, argv);
    if (!tool.Ready()) return tool.ExitCode();

    BasementWallWindow window;
    window.show();
    tool.SaveReachable(window, QStringLiteral("morvane-start"));

    // Enlarged by the engineer, the window gives the room to the report box;
    // then back at the size it opened with.
    const QSize opened = window.size();
    window.resize(opened + QSize(240, 120));
    tool.Save(window, QStringLiteral("morvane-enlarged.png"));
    window.resize(opened);

    tool.Click(window, "Command1");
    tool.Save(window, QStringLiteral("morvane-strength.png"));
    tool.Click(window, "Command2");
    tool.Save(window, QStringLiteral("morvane-crack-width.png"));
    tool.Click(window, "Command4");
    tool.Save(window, QStringLiteral("morvane-report.png"));
    window.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("120"));
    tool.Click(window, "Command1");
    tool.Save(window, QStringLiteral("morvane-stopped.png"));
    return tool.ExitCode();
}
