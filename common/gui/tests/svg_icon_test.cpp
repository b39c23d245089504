// The windows' icons drawn from their SVGs when first asked for: the same
// pixels as Qt's own SVG icons, without loading the SVG icon plugin.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "common/gui/svg_icon.h"

using walls::gui::SvgIcon;

namespace {

// The programs' icons, and a drawing that is wider than it is tall.
QStringList SvgFiles() {
    QStringList files;
    for (const char* path : {"side_wall/telquist.svg", "basement_wall/morvane.svg", "retaining_wall/brandock.svg",
                             "common/gui/tests/diagram_test.svg"}) {
        files << QStringLiteral(WALLS_SOURCE_DIR "/") + QLatin1String(path);
    }
    return files;
}

// Whether a shared object whose path holds `name` is mapped into this process.
bool Mapped(const QString& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    return QString::fromLocal8Bit(maps.readAll()).contains(name);
}

}  // namespace

class SvgIconTest : public QObject {
    Q_OBJECT

private slots:
    // First, before any icon of Qt's own is made in this process.
    void drawsWithoutTheIconPlugin() {
        const QIcon icon = SvgIcon(SvgFiles().first());
        QVERIFY(!icon.isNull());
        const QImage drawn = icon.pixmap(32, 32).toImage();
        QCOMPARE(drawn.size(), QSize(32, 32));
        // Something is drawn: not every pixel is transparent.
        bool drawnOn = false;
        for (int y = 0; y < drawn.height() && !drawnOn; ++y) {
            for (int x = 0; x < drawn.width() && !drawnOn; ++x) drawnOn = qAlpha(drawn.pixel(x, y)) != 0;
        }
        QVERIFY(drawnOn);
        QVERIFY(!Mapped(QStringLiteral("libqsvgicon")));
        // Qt's own SVG icon loads the plugin; the check above would see it.
        QVERIFY(!QIcon(SvgFiles().first()).pixmap(32, 32).isNull());
        QVERIFY(Mapped(QStringLiteral("libqsvgicon")));
    }

    void drawsAsQtsOwnSvgIcon_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("mode");
        for (const QString& file : SvgFiles()) {
            // The sizes a desktop asks a window icon for, and some others.
            for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 37}) {
                for (qreal ratio : {1.0, 2.0}) {
                    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                        QTest::addRow("%s %d@%g mode %d", qPrintable(QFileInfo(file).fileName()), side, ratio,
                                      int(mode))
                            << file << side << ratio << int(mode);
                    }
                }
            }
        }
    }

    void drawsAsQtsOwnSvgIcon() {
        QFETCH(QString, file);
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        QFETCH(int, mode);
        const QSize size(side, side);
        const auto iconMode = QIcon::Mode(mode);
        const QPixmap ours = SvgIcon(file).pixmap(size, ratio, iconMode);
        const QPixmap qts = QIcon(file).pixmap(size, ratio, iconMode);
        QVERIFY(!qts.isNull());
        QCOMPARE(ours.size(), qts.size());
        QCOMPARE(ours.devicePixelRatio(), qts.devicePixelRatio());
        QCOMPARE(ours.toImage(), qts.toImage());
        QCOMPARE(SvgIcon(file).actualSize(size, iconMode), QIcon(file).actualSize(size, iconMode));
    }

    void paintsAsQtsOwnSvgIcon() {
        for (const QString& file : SvgFiles()) {
            for (qreal ratio : {1.0, 2.0}) {
                QImage ours(QSize(70, 50) * ratio, QImage::Format_ARGB32_Premultiplied);
                ours.setDevicePixelRatio(ratio);
                ours.fill(Qt::white);
                QImage qts = ours;
                {
                    QPainter painter(&ours);
                    SvgIcon(file).paint(&painter, QRect(5, 3, 60, 40));
                }
                {
                    QPainter painter(&qts);
                    QIcon(file).paint(&painter, QRect(5, 3, 60, 40));
                }
                QVERIFY2(ours == qts, qPrintable(file));
            }
        }
    }

    void aMissingFileDrawsNothing() {
        const QIcon icon = SvgIcon(QStringLiteral(":/no/such/icon.svg"));
        QVERIFY(icon.pixmap(32, 32).isNull());
    }
};

QTEST_MAIN(SvgIconTest)
#include "svg_icon_test.moc"
