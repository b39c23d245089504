#pragma once
// Small pieces that the three windows build themselves from.

#include <QString>

class QLabel;
class QMainWindow;
class QWidget;

namespace walls::gui {

// Sets the widget's font to the point size, keeping its families.
void SetPointSize(QWidget* widget, double pointSize);

// Shows the SVG diagram in the picture box at the drawing's own pixel size,
// on white, as much of it as the box's inside holds.
void ShowDiagram(QLabel* picture, const QString& svgPath);

// A window without a maximise button that keeps the size of its design.
void KeepDesignSize(QMainWindow* window);

}  // namespace walls::gui
