// Draws Telquist's window offscreen and saves PNGs of it into the directory
// given on the command line: as it opens, after a press with the design's
// texts, and after a press with the civil-air-defence part switched on.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>

#include <cstdio>

#include "report_font.h"
#include "side_wall_window.h"

namespace {

bool Save(QWidget& window, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name);
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "telquist_screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

void Click(QWidget& window, const char* name) {
    window.findChild<QAbstractButton*>(QLatin1String(name))->click();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: telquist_screenshot OUTPUT_DIRECTORY\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "telquist_screenshot: cannot make %s\n", argv[1]);
        return 1;
    }

    walls::gui::LoadReportFont();
    SideWallWindow window;
    window.show();

    bool saved = Save(window, dir, QStringLiteral("telquist-start.png"));
    Click(window, "Command1");
    saved = Save(window, dir, QStringLiteral("telquist-pressed.png")) && saved;
    Click(window, "Option1");
    Click(window, "Command1");
    saved = Save(window, dir, QStringLiteral("telquist-civil-defence.png")) && saved;
    return saved ? 0 : 1;
}
