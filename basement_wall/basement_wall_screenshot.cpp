// Draws Morvane's window offscreen and saves PNGs of it into the directory
// given on the command line: as it opens (the first client area, then
// enlarged to the whole layout), and after "强度计算", "裂缝计算" and
// "生成计算书" with the design's texts.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStatusBar>
#include <QString>

#include <cstdio>

#include "basement_wall_window.h"
#include "report_font.h"
#include "twips.h"

namespace {

bool Save(QWidget& window, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name);
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "morvane_screenshot: cannot write %s\n", qPrintable(path));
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
        std::fprintf(stderr, "usage: morvane_screenshot OUTPUT_DIRECTORY\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "morvane_screenshot: cannot make %s\n", argv[1]);
        return 1;
    }

    walls::gui::LoadReportFont();
    BasementWallWindow window;
    window.show();
    bool saved = Save(window, dir, QStringLiteral("morvane-start.png"));

    // The whole layout, as the engineer sees it once the window is enlarged.
    using walls::gui::TwipsToPixels;
    window.resize(TwipsToPixels(15015), TwipsToPixels(10935) + window.statusBar()->height());
    saved = Save(window, dir, QStringLiteral("morvane-enlarged.png")) && saved;

    Click(window, "Command1");
    saved = Save(window, dir, QStringLiteral("morvane-strength.png")) && saved;
    Click(window, "Command2");
    saved = Save(window, dir, QStringLiteral("morvane-crack-width.png")) && saved;
    Click(window, "Command4");
    saved = Save(window, dir, QStringLiteral("morvane-report.png")) && saved;
    return saved ? 0 : 1;
}
