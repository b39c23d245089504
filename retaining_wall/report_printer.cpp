#include "report_printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRectF>

#include "calculation_stopped.h"
#include "report_font.h"

namespace retaining_wall {

QString PrintFontFamily() { return walls::gui::DesignFontStandIn(); }

void PrintCopies(QPrinter& printer, const QStringList& lines, int copies) {
    // The copies are drawn here, one after another; the printer must not
    // repeat the document on its own.
    printer.setCopyCount(1);
    if (copies < 1) return;

    QPainter painter;
    if (!painter.begin(&printer)) walls::Stop("无法开始打印，打印机不可用：未打印");
    QFont font(PrintFontFamily());
    font.setPointSizeF(kPrintPointSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    // The painter's origin is the top left corner of the printable area.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const qreal lineHeight = metrics.lineSpacing();

    qreal top = page.top();
    int printed = 0;
    for (int copy = 1; copy <= copies; ++copy) {
        for (const QString& line : lines) {
            // A line that no longer fits on the page begins the next one;
            // the first line of a page always stands on it.
            if (top > page.top() && top + lineHeight > page.bottom()) {
                if (!printer.newPage()) {
                    painter.end();
                    walls::Stop(QStringLiteral("打印中断：打印机未能开始新的一页，已打印%1行").arg(printed).toStdString());
                }
                top = page.top();
            }
            painter.drawText(QPointF(page.left(), top + metrics.ascent()), line);
            top += lineHeight;
            ++printed;
        }
    }
    if (!painter.end()) walls::Stop("打印未完成：打印机未能结束打印文档");
}

void PrintReport(QWidget* parent, QPrinter& printer, const std::function<QStringList()>& buildLines) {
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;  // cancelled: nothing is printed
    // The dialog leaves the number of copies that the engineer chose in the
    // printer's own count.
    const int copies = printer.copyCount();
    PrintCopies(printer, buildLines(), copies);
}

}  // namespace retaining_wall
