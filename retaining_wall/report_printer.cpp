#include "retaining_wall/report_printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRectF>
#include <QTextLayout>
#include <QTextOption>

#include <memory>
#include <vector>

#include "common/calculation_stopped.h"
#include "common/gui/report_font.h"

namespace retaining_wall {

QString PrintFontFamily() { return QStringLiteral("WenQuanYi Zen Hei Mono"); }

QFont PrintFont() {
    QFont font;
    // Should the print font be missing, the report box's stand-in draws the
    // lines, with the text layer it gives.
    font.setFamilies({PrintFontFamily(), walls::gui::DesignFontStandIn()});
    font.setPointSizeF(kPrintPointSize);
    return font;
}

namespace {

// A report line laid out for the page: the first printed line at the left
// edge, every further one indented, each no wider than the page. Breaks fall
// between words, between Chinese characters or, in a run too long for a
// line, anywhere, so that every character is printed.
class WrappedLine {
public:
    WrappedLine(const QString& text, const QFont& font, QPaintDevice* device, qreal pageWidth, qreal indent)
        : layout_(text, font, device) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            const qreal left = lines_.empty() ? 0 : indent;
            line.setLineWidth(pageWidth - left);
            // Every printed line has its baseline at the top given to Draw.
            line.setPosition(QPointF(left, 0));
            lines_.push_back(line);
        }
        layout_.endLayout();
    }

    int Count() const { return static_cast<int>(lines_.size()); }
    // Draws printed line i with its top left corner at topLeft.
    void Draw(QPainter& painter, int i, QPointF topLeft) const {
        lines_[static_cast<std::size_t>(i)].draw(&painter, topLeft);
    }

private:
    QTextLayout layout_;
    std::vector<QTextLine> lines_;
};

}  // namespace

void PrintCopies(QPrinter& printer, const QStringList& lines, int copies) {
    // The copies are drawn here, one after another; the printer must not
    // repeat the document on its own.
    printer.setCopyCount(1);
    if (copies < 1) return;

    QPainter painter;
    if (!painter.begin(&printer)) walls::Stop("无法开始打印，打印机不可用：未打印");
    const QFont font = PrintFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    // The painter's origin is the top left corner of the printable area.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const qreal lineHeight = metrics.lineSpacing();
    const qreal indent = metrics.horizontalAdvance(QString(kContinuationIndentBlanks, QLatin1Char(' ')));

    // Each line is laid out once; every copy draws the same.
    std::vector<std::unique_ptr<WrappedLine>> wrapped;
    wrapped.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines)
        wrapped.push_back(std::make_unique<WrappedLine>(line, font, &printer, page.width(), indent));

    qreal top = page.top();
    int printed = 0;
    for (int copy = 1; copy <= copies; ++copy) {
        for (const auto& line : wrapped) {
            for (int i = 0; i < line->Count(); ++i) {
                // A line that no longer fits on the page begins the next one;
                // the first line of a page always stands on it.
                if (top > page.top() && top + lineHeight > page.bottom()) {
                    if (!printer.newPage()) {
                        painter.end();
                        walls::Stop(
                            QStringLiteral("打印中断：打印机未能开始新的一页，已打印%1行").arg(printed).toStdString());
                    }
                    top = page.top();
                }
                line->Draw(painter, i, QPointF(page.left(), top));
                top += lineHeight;
            }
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
