// The diagram in a picture box: the picture the build draws is the picture
// the SVG draws, pixel for pixel, and a box smaller than the diagram shows
// its top left part.

#include <QImage>
#include <QLabel>
#include <QResource>
#include <QtTest>

#include "common/gui/window_parts.h"

using walls::gui::DrawDiagram;
using walls::gui::PrerenderedDiagramPath;
using walls::gui::ShowDiagram;

namespace {

// The test's SVG from the source tree; in the resources only its picture
// drawn by the build (":/built/...") or only the SVG itself (":/svg_only/...").
const QString kSourceSvg = QStringLiteral(DIAGRAM_TEST_SVG);
const QString kBuiltOnly = QStringLiteral(":/built/diagram_test.svg");
const QString kSvgOnly = QStringLiteral(":/svg_only/diagram_test.svg");

QImage Shown(const QLabel& box) { return box.pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

QImage Drawn(QSize part) {
    return DrawDiagram(kSourceSvg, 1.0).toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), part));
}

}  // namespace

class DiagramTests : public QObject {
    Q_OBJECT

private slots:
    void theTestHasTheResourcesItNeeds();
    void builtPictureIsTheDrawing();
    void drawnFromTheSvgWithoutABuiltPicture();
    void smallerBoxShowsTheTopLeftPart();
};

void DiagramTests::theTestHasTheResourcesItNeeds() {
    QVERIFY(QResource(PrerenderedDiagramPath(kBuiltOnly)).isValid());
    QVERIFY(!QResource(kBuiltOnly).isValid());
    QVERIFY(QResource(kSvgOnly).isValid());
    QVERIFY(!QResource(PrerenderedDiagramPath(kSvgOnly)).isValid());
    QCOMPARE(DrawDiagram(kSourceSvg, 1.0).size(), QSize(120, 80));
}

void DiagramTests::builtPictureIsTheDrawing() {
    if (QLabel().devicePixelRatioF() != 1.0) QSKIP("the build draws for a ratio of one");
    // Without the SVG in the resources only the built picture can fill the box.
    QLabel box;
    box.resize(120, 80);
    ShowDiagram(&box, kBuiltOnly);
    QCOMPARE(Shown(box).size(), QSize(120, 80));
    QCOMPARE(Shown(box), Drawn(QSize(120, 80)));
}

void DiagramTests::drawnFromTheSvgWithoutABuiltPicture() {
    QLabel box;
    box.resize(120, 80);
    ShowDiagram(&box, kSvgOnly);
    QCOMPARE(Shown(box), Drawn(QSize(120, 80)));
}

void DiagramTests::smallerBoxShowsTheTopLeftPart() {
    for (const QString& diagram : {kBuiltOnly, kSvgOnly}) {
        QLabel box;
        box.setFrameShape(QFrame::Box);  // the frame takes a pixel on every side
        box.resize(90, 50);
        ShowDiagram(&box, diagram);
        QCOMPARE(Shown(box).size(), QSize(88, 48));
        QCOMPARE(Shown(box), Drawn(QSize(88, 48)));
    }
}

QTEST_MAIN(DiagramTests)
#include "diagram_test.moc"
