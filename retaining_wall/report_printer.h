#pragma once
// Brandock's printout: the print dialog, then every copy of the printed
// report lines one after another in one print document.

#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QPrinter;
class QWidget;

namespace retaining_wall {

// The print font: Chinese characters full width, Latin ones half width, at
// the design's 9 pt, at which a report line of usual inputs fits across an
// A4 page. Every character it draws has a glyph of its own, so the text
// layer of a printed PDF names the characters printed (a font that draws an
// ideograph and its radical with one glyph has the radical read back).
QString PrintFontFamily();
constexpr double kPrintPointSize = 9.0;
QFont PrintFont();

// A printed line that goes on past the page's edge continues on the next
// printed line, indented by this many blanks.
constexpr int kContinuationIndentBlanks = 4;

// Draws `copies` copies of the lines on the printer as one document, one
// printed line per line of text, or more for a line wider than the page,
// which continues, indented, on the next ones and is never cut off. Breaks
// fall between words or Chinese characters where they can. The copies follow
// each other down the page;
// a new page begins only when a page is full, and the document ends once,
// after the last copy. The printer's own copy count is set to 1 first, so
// that the printer does not multiply the copies again. A printer that fails
// ends the print with walls::CalculationStopped and the reason for the
// engineer.
void PrintCopies(QPrinter& printer, const QStringList& lines, int copies);

// Shows the print dialog for the printer over the parent and waits. On
// confirmation takes the number of copies that the dialog set and prints
// them with PrintCopies; the lines are built only then, from what the
// window holds at that moment. A cancelled dialog prints nothing; a printer
// that fails stops as PrintCopies does.
void PrintReport(QWidget* parent, QPrinter& printer, const std::function<QStringList()>& buildLines);

}  // namespace retaining_wall
