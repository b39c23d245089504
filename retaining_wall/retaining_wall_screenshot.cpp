// Draws Brandock's windows offscreen and saves PNGs of them into the
// directory given on the command line: Form1 as it opens, Form1 after a run
// of the worked example with "汽20,挂100", its two menus opened, and the
// instructions window.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPainter>
#include <QString>

#include <cstdio>

#include "instructions_window.h"
#include "report_font.h"
#include "retaining_wall_window.h"

namespace {

bool Save(const QPixmap& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "brandock_screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool SaveWindow(QWidget& window, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    return Save(window.grab(), dir, name);
}

// The window with one of its menus dropped down over it, as the screen shows them.
bool SaveMenu(QMainWindow& window, const char* menuName, const QDir& dir, const QString& name) {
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
    return Save(shot, dir, name);
}

void Type(QWidget& window, const char* name, const char* text) {
    window.findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromUtf8(text));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brandock_screenshot OUTPUT_DIRECTORY\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "brandock_screenshot: cannot make %s\n", argv[1]);
        return 1;
    }

    walls::gui::LoadReportFont();
    RetainingWallWindow window;
    window.show();
    bool saved = SaveWindow(window, dir, QStringLiteral("brandock-start.png"));

    // The worked example of the stability check.
    const char* const inputs[][2] = {
            {"txth", "6"},    {"txtn", "0.25"}, {"txtm", "0.05"}, {"txtb1", "1.2"},  {"txtt1", "0.5"},
            {"txtt2", "0.3"}, {"txthd", "0.8"}, {"txtn1", "5"},   {"txtr1", "23"},   {"txta1", "2"},
            {"txtm0", "1.5"}, {"txtbb", "8.5"}, {"txtd1", "0.75"}, {"txtr", "18"},   {"txtfa", "35"},
            {"txtdt", "17.5"}, {"txtl1", "10"}, {"txtff", "0.4"}, {"txts0", "300"},
    };
    for (const auto& input : inputs) Type(window, input[0], input[1]);
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cbohz"));
    // The engineer's pick of "汽20,挂100" in the list.
    list->setCurrentIndex(3);
    emit list->activated(3);
    window.findChild<QAction*>(QStringLiteral("yunxing"))->trigger();
    saved = SaveWindow(window, dir, QStringLiteral("brandock-run.png")) && saved;

    saved = SaveMenu(window, "wenjian", dir, QStringLiteral("brandock-menu-file.png")) && saved;
    saved = SaveMenu(window, "gongch", dir, QStringLiteral("brandock-menu-project.png")) && saved;

    window.ShowInstructions();
    saved = SaveWindow(*window.Instructions(), dir, QStringLiteral("brandock-instructions.png")) && saved;
    return saved ? 0 : 1;
}
