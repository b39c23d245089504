#pragma once
// Brandock's printout: the print dialog, then every copy of the printed
// report lines one after another in one print document.

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace retaining_wall {

// The print font: Chinese characters full width, Latin ones half width,
// at the design's 9 pt, at which a report line of usual inputs fits
// across an A4 page.
QString PrintFontFamily();
constexpr double kPrintPointSize = 9.0;

// Draws `copies` copies of the lines on the printer as one document, one
// printed line per line of text. The copies follow each other down the page;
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
