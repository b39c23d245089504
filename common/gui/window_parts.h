#pragma once
// Small pieces that the three windows build themselves from.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;
class QMainWindow;
class QWidget;

namespace walls::gui {

// Sets the widget's font to the point size, keeping its families.
void SetPointSize(QWidget* widget, double pointSize);

// The SVG diagram at its own size in device-independent pixels, on white,
// drawn at the device pixel ratio.
QPixmap DrawDiagram(const QString& svgPath, qreal ratio);

// Where the build puts the diagram drawn at a ratio of one (walls_diagram in
// cmake/Walls.cmake): the SVG's resource path with ".pixels" for ".svg".
QString PrerenderedDiagramPath(const QString& svgPath);

// The picture as the build stores it: its width and height as two 32-bit
// unsigned numbers of this machine, then its rows of 32-bit RGB pixels.
// Uncompressed, so that the program copies it straight into the picture box.
QByteArray DiagramPixels(const QImage& picture);

// Shows the SVG diagram in the picture box at the drawing's own pixel size,
// on white, as much of it as the box's inside holds: the build's picture of
// it where there is one for the screen's ratio, else drawn from the SVG.
void ShowDiagram(QLabel* picture, const QString& svgPath);

// A window without a maximise button that keeps the size of its design.
void KeepDesignSize(QMainWindow* window);

}  // namespace walls::gui
