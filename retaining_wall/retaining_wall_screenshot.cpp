// Draws Brandock's windows offscreen and saves PNGs of them into the
// directory given on the command line: Form1 as it opens, Form1 after a run
// of the worked example with "汽20,挂100", its two menus opened, after a run
// without a base width, which stops at the base pressure and greys the
// earlier conclusion, after a run of a wall that cannot slide yet fails on
// its base pressure, and the instructions window.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include "common/gui/screenshot_tool.h"
#include "common/gui/window_parts.h"
#include "retaining_wall/instructions_window.h"
#include "retaining_wall/retaining_wall_window.h"

namespace {

// The window with one of its menus dropped down over it, as the screen shows them.
QPixmap WithMenu(QMainWindow& window, const char* menuName) {
    auto* menu = window.findChild<QMenu*>(QLatin1String(menuName));
    window.menuBar()->setActiveAction(menu->menuAction());
    QApplication::processEvents();
    QPixmap shot = window.grab();
    {
        QPainter painter(&shot);
        painter.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
    }
    menu->hide();
    window.menuBar()->setActiveAction(nullptr);
    QApplication::processEvents();
    return shot;
}

void Type(QWidget& window, const char* name, const char* text) {
    window.findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromUtf8(text));
}

}  // namespace

int main(int argc, char* argv[]) {
    walls::gui::ScreenshotTool tool("brandock_screenshot", argc, argv);
    if (!tool.Ready()) return tool.ExitCode();
    // As the program sets up its application.
    walls::gui::LoadToolBarExtensionIconsWhenDrawn();

    RetainingWallWindow window;
    window.show();
    tool.SaveReachable(window, QStringLiteral("brandock-start"));

    // The worked example of the stability check.
    const char* const inputs[][2] = {
        {"txth", "6"},     {"txtn", "0.25"}, {"txtm", "0.05"},  {"txtb1", "1.2"}, {"txtt1", "0.5"},
        {"txtt2", "0.3"},  {"txthd", "0.8"}, {"txtn1", "5"},    {"txtr1", "23"},  {"txta1", "2"},
        {"txtm0", "1.5"},  {"txtbb", "8.5"}, {"txtd1", "0.75"}, {"txtr", "18"},   {"txtfa", "35"},
        {"txtdt", "17.5"}, {"txtl1", "10"},  {"txtff", "0.4"},  {"txts0", "300"},
    };
    for (const auto& input : inputs) Type(window, input[0], input[1]);
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cbohz"));
    // The engineer's pick of "汽20,挂100" in the list.
    list->setCurrentIndex(3);
    emit list->activated(3);
    window.findChild<QAction*>(QStringLiteral("yunxing"))->trigger();
    tool.Save(window, QStringLiteral("brandock-run.png"));

    tool.Save(WithMenu(window, "wenjian"), QStringLiteral("brandock-menu-file.png"));
    tool.Save(WithMenu(window, "gongch"), QStringLiteral("brandock-menu-project.png"));

    for (const char* name : {"txtm", "txtn"}) Type(window, name, "0");
    Type(window, "txtt2", "-1.7");
    Type(window, "txtff", "0.3");
    window.findChild<QAction*>(QStringLiteral("yunxing"))->trigger();
    tool.Save(window, QStringLiteral("brandock-stopped.png"));

    // A 4 m wall without fill on a rock base 1:3.33 under no road load: it
    // cannot slide, but the ground under it bears only 100 kPa.
    for (const auto& input : inputs) Type(window, input[0], input[1]);
    Type(window, "txth", "4");
    Type(window, "txtn1", "3.33");
    Type(window, "txta1", "0");
    Type(window, "txts0", "100");
    list->setCurrentIndex(0);
    emit list->activated(0);
    window.findChild<QAction*>(QStringLiteral("yunxing"))->trigger();
    tool.Save(window, QStringLiteral("brandock-cannot-slide.png"));

    window.ShowInstructions();
    tool.Save(*window.Instructions(), QStringLiteral("brandock-instructions.png"));
    return tool.ExitCode();
}
