#include "instructions_window.h"

#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "ui_instructions_window.h"

namespace {

constexpr qreal kGuidanceLineHeight = 12;

}  // namespace

InstructionsWindow::InstructionsWindow(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmshm>()) {
    ui_->setupUi(this);

    // The guidance lines are broken to the width of the box in the design's
    // font, 12 px a Chinese character; the box wraps only the last, longest
    // one. A one-pixel margin leaves the box's inside as wide as the widest of
    // the other lines. The design's font sets its lines 12 px apart, so that
    // all of the text stands in the box, which has no scroll bars; the
    // stand-in font would set them further apart, so the lines keep the
    // design's distance.
    QTextDocument* const guidance = ui_->txtshuom->document();
    guidance->setDocumentMargin(1);
    QTextBlockFormat lines;
    lines.setLineHeight(kGuidanceLineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor all(guidance);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
    guidance->setModified(false);
    guidance->clearUndoRedoStacks();

    // No maximise button; the window keeps the design's size. Closing it with
    // its close box discards it, and it does not keep the program running
    // once Form1 has closed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);

    connect(ui_->Command1, &QPushButton::clicked, this, &InstructionsWindow::HideInstructions);
}

InstructionsWindow::~InstructionsWindow() = default;

void InstructionsWindow::HideInstructions() { hide(); }
