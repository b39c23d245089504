#pragma once
// The report font: our own font that draws the private-use characters of the
// reports and of a few labels. It is compiled into the programs as a resource.

#include <QFont>
#include <QString>

class QWidget;

namespace walls::gui {

// Registers the report font from the resources (once); returns its family
// name. Call after the QApplication exists.
QString LoadReportFont();

// A font that asks for the report font first and the given CJK family after
// it (then the installed Noto CJK fonts), at the size of `base`.
QFont ReportFont(const QFont& base, const QString& cjkFamily = QStringLiteral("宋体"));

// Puts the report font first in the widget's font families, keeping its size
// and the CJK family after it.
void UseReportFont(QWidget* widget, const QString& cjkFamily = QStringLiteral("宋体"));

}  // namespace walls::gui
