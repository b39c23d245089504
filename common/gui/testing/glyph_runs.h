#pragma once
// The fonts a line of text is drawn with, for the font tests. Header-only,
// for test programs.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPair>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

namespace walls::gui::testing {

// The family of each glyph run of a one-line layout, with its glyph count.
inline QList<QPair<QString, qsizetype>> RunsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<QPair<QString, qsizetype>> runs;
    for (const QGlyphRun& run : layout.glyphRuns())
        runs.append({run.rawFont().familyName(), run.glyphIndexes().size()});
    return runs;
}

}  // namespace walls::gui::testing
