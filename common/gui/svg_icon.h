#pragma once
// A window's icon drawn from its SVG when the desktop first asks for it.

#include <QIcon>
#include <QString>

namespace walls::gui {

// The icon of the SVG resource at `svgPath`, drawn at the size asked for,
// pixel for pixel as Qt's own SVG icons draw it. Qt's own SVG icon loads its
// plugin as the icon is made, which a window that opens on a screen without a
// window frame (or before its frame asks for the icon) need not wait for;
// this one draws with the SVG renderer the program has already.
QIcon SvgIcon(const QString& svgPath);

}  // namespace walls::gui
