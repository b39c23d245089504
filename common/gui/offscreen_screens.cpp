/*
 * Describes three screens side by side in a temporary JSON file and points QT_QPA_PLATFORM at it
 * for the offscreen platform to read.
 */
#include "common/gui/offscreen_screens.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <memory>

namespace walls::gui {

void UseDesktopOffscreenScreens() {
    // An exact match, so another platform or a value already carrying a configfile stays as it is.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    const auto screen = [](const QString& name, int x, int width, int height) {
        return QJsonObject{{"name", name}, {"x", x}, {"y", 0}, {"width", width}, {"height", height}};
    };
    // Each x is the sum of the widths before it, 1920 + 1280 = 3200 for the third.
    const QJsonObject configuration{
        {"screens", QJsonArray{screen(kDesktopScreen, 0, 1920, 1080), screen(kScaledDesktopScreen, 1920, 1280, 720),
                               screen(kDoubleScaledDesktopScreen, 3200, 960, 540)}}};
    // The platform reads the file when the application starts; it lives as
    // long as the program.
    static std::unique_ptr<QTemporaryFile> file;
    file = std::make_unique<QTemporaryFile>();
    if (!file->open()) return;
    file->write(QJsonDocument(configuration).toJson());
    // Written out now, because the platform opens the file by its name.
    file->flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file->fileName()));
}

}  // namespace walls::gui
