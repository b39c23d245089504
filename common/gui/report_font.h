#pragma once
// The report font: our own font that draws the private-use characters of the
// reports and of a few labels. It is compiled into the programs as a resource.

#include <QFont>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace walls::gui {

// Registers the report font from the resources (once); returns its family
// name. Call after the QApplication exists.
QString LoadReportFont();

// The window designs ask for "宋体" and "新宋体", which Linux does not have.
// Their blank runs are laid out for the widths of those fonts at 9 pt: 6 px for
// a Latin character or a blank, 12 px for a Chinese one. Noto Sans Mono CJK SC
// has exactly these widths, so it stands in for them.
QString DesignFontStandIn();

// The stand-in's glyphs for the characters the windows show when they open
// (the texts of the designs, ASCII and the common Chinese punctuation), cut
// from it and compiled into the programs, with the same outlines, hints and
// metrics. Asked for before the stand-in, it draws those characters without
// the installed CJK collections, whose faces cost megabytes to open and read;
// the stand-in after it draws every other character. Registers the cuts from
// the resources (once); call after the QApplication exists.
QString CompiledDesignFont();

// Has Qt draw the designs' font names with the stand-in (its compiled cut
// first), and "楷体_GB2312", a regular-script face that Linux does not have
// either, with the CJK serif font (its compiled cut first); call before a
// window is built, so that its boxes lay out their texts once, in the font
// they are drawn with.
void SubstituteDesignFonts();

// A font that asks for the report font first and the given CJK family after
// it (the stand-in with its compiled cut before it), then the installed Noto
// CJK fonts, at the size of `base`.
QFont ReportFont(const QFont& base, const QString& cjkFamily = DesignFontStandIn());

// Puts the report font first in the widget's font families, keeping its size
// and the CJK family after it.
void UseReportFont(QWidget* widget, const QString& cjkFamily = DesignFontStandIn());

// The same for a report box whose design text has no private-use character:
// the box takes the report font with the first change of its text (the
// engineer's typing), not before. The report font has the CJK font's line
// height and widths, so the design text looks the same either way, and a
// program whose report box is out of sight at start does not load the report
// font to start. A command that writes a report into the box calls
// UseReportFont first, so that the report is laid out once, in its font.
void UseReportFontFromFirstChange(QPlainTextEdit* box, const QString& cjkFamily = DesignFontStandIn());

}  // namespace walls::gui
