#pragma once
// Small pieces that the three windows build themselves from.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <string_view>
#include <vector>

class QColor;
class QLabel;
class QLineEdit;
class QMainWindow;
class QScrollArea;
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

// How a main window answers the engineer's resizing.
enum class WindowSizing {
    kFixed,        // keeps the size that shows its client area whole; no maximise button
    kEnlargeable,  // may be enlarged, not maximised
    kMaximisable,  // may be enlarged and maximised
};

// Puts the window's client area (its central widget, whose elements stand at
// their design places within `clientSize`) into a scroll area: the client
// area shows whole when the window has room for it and scrolls when the
// window is smaller. At its first show the window takes the size that shows
// the client area whole, with the menu bar above it and the status bar below
// it, or, where its screen's available area has not that much room, the
// available area, inside which it then stands. Returns the scroll area, now
// the window's central widget; the client area is its widget.
QScrollArea* FitWindowToClientArea(QMainWindow* window, QSize clientSize, WindowSizing sizing);

// The client area of a window set up by FitWindowToClientArea (the widget the
// scroll area holds), or the central widget of any other window.
QWidget* ClientArea(const QMainWindow* window);

// The box keeps its design place and grows with the client area beyond the
// client area's design size, in the given directions: the room a larger
// window gives goes to it.
void GrowWithClientArea(QWidget* box, Qt::Orientations directions);

// Enter or Return on a focused push button under `root` presses it, as Space
// does.
void PressButtonsOnEnter(QWidget* root);

// The box's text is drawn red while it reads `failingText`, and in the box's
// own colour otherwise, whoever writes the text.
void ShowFailingVerdictInRed(QLineEdit* box, const QString& failingText);

// Every label and line edit under `root` shows its text in `colour` while it is
// disabled (its placeholder text at half that colour's opacity).
void ShowDisabledTextsIn(QWidget* root, const QColor& colour);

// While the box is too narrow for its whole text, the text is its tooltip;
// otherwise the box has the tooltip it had when this was called.
void ShowClippedTextAsToolTip(QLineEdit* box);

// The same for every line edit among the named boxes under `root` (a press's
// result boxes, say); a name under `root` that is no line edit is passed over.
void ShowClippedTextsAsToolTips(QWidget* root, const std::vector<std::string_view>& boxes);

// Qt's raster painting hands long runs of spans (a scroll bar's lines, say) to
// the global thread pool, starting a thread for each part. For the small
// areas these windows paint, starting and waking the threads costs more than
// it saves, and the first paint waits for them; the pool is kept to the one
// thread it always keeps. Call once the application exists.
void PaintOnOneHelperThread();

// A menu bar loads the icon of its extension button (the button that shows
// the menus a too narrow menu bar has no room for) from an image file when it
// is built, and to read it Qt loads every image-format plugin. Has the
// application's style hand out that icon, and its vertical twin, as icons that
// load the style's own image when they are first drawn. Call once the
// application exists, before a window is built.
void LoadToolBarExtensionIconsWhenDrawn();

}  // namespace walls::gui
