#pragma once
// The hand-over of the report to the word processor, "计算书保存" (Command3).
//
// On Linux the word processor is LibreOffice Writer. The report box's text is
// written as a flat ODF text document into a private temporary file, and
// Writer opens that file as a template, so the engineer gets a new, untitled
// document holding the text, one paragraph per line with every blank kept.
// Writer stays open for the engineer; the program never returns to a document
// it has handed over.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "common/form.h"

namespace basement_wall {

// The text as a flat ODF text document: one paragraph per line (LF, CR LF or
// CR ends one), each run of blanks as <text:s text:c="N"/>, each tab as
// <text:tab/>, the XML markup characters escaped, the private-use characters
// as their real characters (a raised span where Unicode has no raised form),
// characters that XML cannot hold as U+FFFD. Every paragraph is set in
// `fontFamily`, for Latin, Asian and complex scripts alike.
QByteArray FlatTextDocument(QStringView text, const QString& fontFamily);

// The click of Command3 "计算书保存": finds Writer on PATH ("soffice", then
// "libreoffice"), writes the text of Text29 as it stands (the built report,
// the engineer's edits of it, or the design text) into a new file in the
// temporary folder, and starts Writer detached on it, in the report box's
// monospace CJK font. Files of earlier hand-overs that are older than a few
// minutes are removed first. When Writer has been started the form's notice
// says so. Throws walls::CalculationStopped with the reason when there is no
// Writer, no temporary folder, the file cannot be written or Writer cannot be
// started; the file does not stay behind then.
void ExportReportToWord(walls::Form& form);

}  // namespace basement_wall
