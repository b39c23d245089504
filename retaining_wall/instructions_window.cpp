#include "retaining_wall/instructions_window.h"

#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "common/gui/svg_icon.h"
#include "common/gui/window_parts.h"
#include "ui_instructions_window.h"

namespace {

constexpr qreal kGuidanceLineHeight = 12.5;
constexpr double kGuidancePointSize = 7.5;

}  // namespace

InstructionsWindow::InstructionsWindow(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmshm>()) {
    ui_->setupUi(this);
    setWindowIcon(walls::gui::SvgIcon(QStringLiteral(":/retaining_wall/brandock.svg")));

    // The guidance lines are broken to the width of the box in the design's
    // font, 12 px a Chinese character; the box wraps only the last, longest
    // one. The box has no scroll bars, so all nineteen lines stand in its
    // 247 px. The stand-in font's glyphs, brackets included, reach 14 px
    // from top to bottom at 12 px: 12 px apart they would run into the
    // lines above and below. At 10 px (7.5 pt) they reach 12 px; 12.5 px
    // apart, each line's glyphs stand whole between those of its
    // neighbours, and the last ends inside the box.
    walls::gui::SetPointSize(ui_->txtshuom, kGuidancePointSize);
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

    // Guidance to read, not to edit; the engineer selects and copies with the
    // mouse or the keys.
    ui_->txtshuom->setReadOnly(true);
    ui_->txtshuom->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    walls::gui::PressButtonsOnEnter(this);

    connect(ui_->Command1, &QPushButton::clicked, this, &InstructionsWindow::HideInstructions);
}

InstructionsWindow::~InstructionsWindow() = default;

void InstructionsWindow::HideInstructions() { hide(); }
