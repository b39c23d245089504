// The application's style with the tool-bar extension icons loaded when they
// are first drawn: the same style, the same icons, the same menu bar.

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include "common/gui/window_parts.h"

namespace {

QImage IconImage(QStyle::StandardPixmap which, QSize size, qreal scale = 1.0) {
    return QApplication::style()->standardIcon(which).pixmap(size, scale).toImage();
}

// A menu bar too narrow for its menus, so that it shows its extension button.
QImage NarrowMenuBar() {
    QMenuBar bar;
    for (const char* title : {"File", "Edit", "View", "Project", "Window", "Help"}) {
        bar.addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("x"));
    }
    // The height hint is read once the menus are in. The width of 90 is what forces some of the
    // six titles out of the bar.
    bar.resize(90, bar.sizeHint().height());
    bar.show();
    if (!QTest::qWaitForWindowExposed(&bar)) return {};
    // Found by the object name Qt gives the button internally. If it is missing or hidden, the
    // null image tells the caller that the picture would prove nothing.
    auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    if (extension == nullptr || !extension->isVisible()) return {};
    return bar.grab().toImage();
}

}  // namespace

class ExtensionIconTest : public QObject {
    Q_OBJECT

    const char* before_style_class_ = nullptr;

private slots:
    void theStyleDrawsAsBefore() {
        // Name and class are read before the load, because afterwards style() returns the proxy.
        const QString styleName = QApplication::style()->name();
        before_style_class_ = QApplication::style()->metaObject()->className();
        struct Drawn {
            QStyle::StandardPixmap which;
            QSize size;
            qreal scale;
            QImage image;
        };
        // Three icons, three sizes and two scales give 18 reference pictures. The OK button's icon
        // is no extension icon and shows that others stay the same.
        QList<Drawn> before;
        for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                             QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_DialogOkButton}) {
            for (QSize size : {QSize(8, 8), QSize(16, 16), QSize(32, 32)}) {
                for (qreal scale : {1.0, 2.0}) before.append({which, size, scale, IconImage(which, size, scale)});
            }
        }
        const QImage barBefore = NarrowMenuBar();
        QVERIFY(!barBefore.isNull());

        walls::gui::LoadToolBarExtensionIconsWhenDrawn();

        // The style is the one the application had, under a proxy.
        auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(proxy != nullptr);
        QCOMPARE(proxy->baseStyle()->name(), styleName);
        QCOMPARE(QString::fromLatin1(proxy->baseStyle()->metaObject()->className()),
                 QString::fromLatin1(before_style_class_));
        // A second call changes nothing.
        walls::gui::LoadToolBarExtensionIconsWhenDrawn();
        // Compares the pointers, since a second proxy around the first could still draw equal
        // pictures.
        QCOMPARE(QApplication::style(), proxy);
        for (const Drawn& drawn : before) {
            // Two null images compare equal, so a missing icon has to fail here.
            QVERIFY(!drawn.image.isNull());
            const QImage after = IconImage(drawn.which, drawn.size, drawn.scale);
            QVERIFY2(after == drawn.image, qPrintable(QStringLiteral("icon %1 at %2 px, scale %3")
                                                          .arg(int(drawn.which))
                                                          .arg(drawn.size.width())
                                                          .arg(drawn.scale)));
        }
        const QIcon extension = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!extension.isNull());
        QCOMPARE(
            extension.availableSizes(),
            QApplication::style()->proxy()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).availableSizes());
        // barBefore is known not to be null, so a bar that fails to show its button now fails the
        // comparison too.
        QCOMPARE(NarrowMenuBar(), barBefore);
    }
};

QTEST_MAIN(ExtensionIconTest)
#include "extension_icon_test.moc"
