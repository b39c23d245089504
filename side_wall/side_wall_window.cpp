#include "side_wall/side_wall_window.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <initializer_list>

#include "common/gui/report_box_copy.h"
#include "common/gui/report_font.h"
#include "common/gui/status_line.h"
#include "common/gui/svg_icon.h"
#include "common/gui/twips.h"
#include "common/gui/window_parts.h"
#include "side_wall/side_wall_check.h"
#include "ui_side_wall_window.h"

// The window's resources live in a static library; nothing names their
// registration function, so the linker would drop it. Q_INIT_RESOURCE must be
// used outside any namespace.
static void InitSideWallResources() { Q_INIT_RESOURCE(side_wall); }

namespace {

const QString kDiagram = QStringLiteral(":/side_wall/side_wall_diagram.svg");

constexpr double kSuperscriptPointSize = 6.75;
constexpr double kCommandPointSize = 21.75;

// The boxes a press writes: H2, the provided steel and crack rows of the
// three storeys, the civil-air-defence results, the grade's note and the
// report.
const walls::gui::ResultBoxes kResultBoxes = {"Text12", "Text18", "Text19", "Text22",  "Text23", "Text26", "Text27",
                                              "Text28", "Text29", "Text34", "Text30",  "Text31", "Text32", "Text37",
                                              "Text38", "Text39", "Text40", "Label26", "Text33"};

// The client area of the design, in twips.
constexpr int kClientWidth = 11055;
constexpr int kClientHeight = 10575;

}  // namespace

SideWallWindow::SideWallWindow(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::Form1>()) {
    InitSideWallResources();
    walls::gui::SubstituteDesignFonts();
    ui_->setupUi(this);
    setWindowIcon(walls::gui::SvgIcon(QStringLiteral(":/side_wall/telquist.svg")));
    // Disabled labels and boxes read grey, those of the civil-air-defence
    // part while it is switched off among them.
    walls::gui::ShowDisabledTextsIn(ui_->centralwidget, walls::gui::kGreyedText);

    // The one-character superscript labels, placed over the units they complete.
    for (QLabel* label :
         {ui_->Label4, ui_->Label5, ui_->Label10, ui_->Label12, ui_->Label21, ui_->Label23, ui_->Label25}) {
        walls::gui::SetPointSize(label, kSuperscriptPointSize);
    }
    walls::gui::SetPointSize(ui_->Command1, kCommandPointSize);

    // The bar-grade symbol of the steel rows and the report's glyphs come from
    // the report font; everything else from the CJK font after it.
    for (QWidget* widget : std::initializer_list<QWidget*>{ui_->Label13, ui_->Label14, ui_->Label15, ui_->Text33}) {
        walls::gui::UseReportFont(widget);
    }
    walls::gui::CopyWithRealCharacters(ui_->Text33);

    // The grade's note wraps to two lines, as the design's label shows it in
    // "宋体", whose lines are 12 px apart. The stand-in font's lines stand
    // further apart, so the label grows downward to hold two of them; the
    // frame has room below it and nothing else stands there.
    QLabel* note = ui_->Label26;
    note->resize(note->width(), std::max(note->height(), 2 * note->fontMetrics().lineSpacing()));

    walls::gui::ShowDiagram(ui_->Picture1, kDiagram);
    // The picture box is the first stop of the tab order and holds the focus at
    // start, so that no key reaches a box or an option button unasked.
    ui_->Picture1->setFocus();

    // The window opens at its design size where the screen has room for it,
    // and scrolls its client area where not. An engineer who enlarges it
    // gives the room to the report box, downward: the button to its right
    // keeps its place.
    walls::gui::FitWindowToClientArea(
        this, QSize(walls::gui::TwipsToPixels(kClientWidth), walls::gui::TwipsToPixels(kClientHeight)),
        walls::gui::WindowSizing::kEnlargeable);
    walls::gui::GrowWithClientArea(ui_->Text33, Qt::Vertical);
    walls::gui::PressButtonsOnEnter(this);

    // A failing crack-width verdict reads red at a glance.
    for (QLineEdit* verdict : {ui_->Text29, ui_->Text30, ui_->Text32}) {
        walls::gui::ShowFailingVerdictInRed(verdict, QString::fromUtf8(side_wall::VerdictFail));
    }
    // A result too long for its box shows whole in its tooltip.
    walls::gui::ShowClippedTextsAsToolTips(this, kResultBoxes);

    connect(ui_->Option1, &QRadioButton::clicked, this, &SideWallWindow::EnableCivilDefenceInputs);
    connect(ui_->Option2, &QRadioButton::clicked, this, &SideWallWindow::DisableCivilDefenceInputs);
    connect(ui_->Command1, &QPushButton::clicked, this, &SideWallWindow::RunSideWallCheck);
}

SideWallWindow::~SideWallWindow() = default;

void SideWallWindow::EnableCivilDefenceInputs() { SetCivilDefenceInputsEnabled(true); }

void SideWallWindow::DisableCivilDefenceInputs() { SetCivilDefenceInputsEnabled(false); }

void SideWallWindow::SetCivilDefenceInputsEnabled(bool enabled) {
    // In this order: the storey and load boxes, the four results, the labels.
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui_->Text35, ui_->Text36, ui_->Text37, ui_->Text38, ui_->Text39, ui_->Text40, ui_->Label19, ui_->Label20,
             ui_->Label21, ui_->Label22, ui_->Label23, ui_->Label24, ui_->Label25, ui_->Label26}) {
        control->setEnabled(enabled);
    }
}

void SideWallWindow::RunSideWallCheck() {
    walls::gui::RunHandler(this, kResultBoxes, [](walls::Form& form) { side_wall::RunSideWallCheck(form); });
}
