// Draws Morvane's window offscreen and saves PNGs of it into the directory
// given on the command line: as it opens (the first client area, then
// enlarged to the whole layout), and after "强度计算", "裂缝计算" and
// "生成计算书" with the design's texts, then after "强度计算" for a 120 mm
// wall, which stops and greys the earlier results.

#include <QLineEdit>
#include <QStatusBar>

#include "basement_wall_window.h"
#include "screenshot_tool.h"
#include "twips.h"

int main(int argc, char* argv[]) {
    walls::gui::ScreenshotTool tool("morvane_screenshot", argc, argv);
    if (!tool.Ready()) return tool.ExitCode();

    BasementWallWindow window;
    window.show();
    tool.Save(window, QStringLiteral("morvane-start.png"));

    // The whole layout, as the engineer sees it once the window is enlarged.
    using walls::gui::TwipsToPixels;
    window.resize(TwipsToPixels(15015), TwipsToPixels(10935) + window.statusBar()->height());
    tool.Save(window, QStringLiteral("morvane-enlarged.png"));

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
