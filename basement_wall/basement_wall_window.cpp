#include "basement_wall/basement_wall_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

#include "basement_wall/basement_wall_check.h"
#include "basement_wall/basement_wall_report.h"
#include "basement_wall/word_hand_over.h"
#include "common/gui/report_box_copy.h"
#include "common/gui/report_font.h"
#include "common/gui/status_line.h"
#include "common/gui/svg_icon.h"
#include "common/gui/twips.h"
#include "common/gui/window_parts.h"
#include "ui_basement_wall_window.h"

// The window's resources live in a static library; nothing names their
// registration function, so the linker would drop it. Q_INIT_RESOURCE must be
// used outside any namespace.
static void InitBasementWallResources() { Q_INIT_RESOURCE(basement_wall); }

namespace {

using walls::gui::TwipsToPixels;

const QString kDiagram = QStringLiteral(":/basement_wall/basement_wall_diagram.svg");

// The whole layout, in twips: the report box and its two buttons lie beyond
// the design's first client area, so the window opens at this size where the
// screen has room for it.
constexpr int kLayoutWidth = 15015;
constexpr int kLayoutHeight = 10935;

constexpr double kSuperscriptPointSize = 5.25;
constexpr double kTitlePointSize = 15.75;
constexpr double kVerdictPointSize = 15.75;

// The boxes each command answers for: those it writes and those that follow
// from them. The strength results feed the crack-width check, both feed the
// report. The hidden boxes are left out: nobody sees them.
const walls::gui::ResultBoxes kReportBoxes = {"Text29"};
const walls::gui::ResultBoxes kCrackBoxes = {"Text14", "Text26", "Text16", "Text15", "Text18", "Text29"};
const walls::gui::ResultBoxes kStrengthBoxes = {"Text19", "Text20", "Text21", "Text22", "Text23", "Text5",
                                                "Text11", "Text7",  "Text6",  "Text12", "Text8",  "Text24",
                                                "Text14", "Text26", "Text16", "Text15", "Text18", "Text29"};

}  // namespace

BasementWallWindow::BasementWallWindow(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::Form1>()) {
    InitBasementWallResources();
    walls::gui::SubstituteDesignFonts();
    ui_->setupUi(this);
    setWindowIcon(walls::gui::SvgIcon(QStringLiteral(":/basement_wall/morvane.svg")));

    // The raised "3"s of the unit weights and "2"s of the square units. The
    // degree sign "o" of the friction angle keeps the window's font, raised
    // to the top of the digits before it.
    for (QLabel* label :
         {ui_->Label2, ui_->Label6, ui_->Label9, ui_->Label12, ui_->Label41, ui_->Label49, ui_->Label57}) {
        walls::gui::SetPointSize(label, kSuperscriptPointSize);
    }
    walls::gui::SetPointSize(ui_->Label47, kTitlePointSize);

    // The verdict in a regular-script face; Linux has none of the design's
    // name, so the CJK serif font stands in for it.
    walls::gui::SetPointSize(ui_->Text18, kVerdictPointSize);

    // Blue boxes whose text takes the system's window-background colour.
    const QColor windowBackground = QApplication::palette().color(QPalette::Active, QPalette::Base);
    for (QWidget* box : std::initializer_list<QWidget*>{ui_->Text3, ui_->Text4, ui_->Text10, ui_->Text13, ui_->Text25,
                                                        ui_->Combo1, ui_->Combo1->lineEdit()}) {
        QPalette palette = box->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Text, windowBackground);
            palette.setColor(group, QPalette::ButtonText, windowBackground);
        }
        box->setPalette(palette);
    }

    // The report's private-use characters come from the report font, which
    // the box, out of sight at start, takes with its first report or edit.
    walls::gui::UseReportFontFromFirstChange(ui_->Text29);
    walls::gui::CopyWithRealCharacters(ui_->Text29);

    // The model sentence wraps to two lines. The stand-in font's lines stand
    // further apart than the design's, so the label grows downward to hold
    // two of them; the frame below leaves the room.
    QLabel* model = ui_->Label16;
    model->resize(model->width(), std::max(model->height(), 2 * model->fontMetrics().lineSpacing()));

    walls::gui::ShowDiagram(ui_->Picture1, kDiagram);
    // The picture box is the first stop of the tab order and holds the focus
    // at start, so that no key reaches a box unasked.
    ui_->Picture1->setFocus();

    // Resizable and maximisable; it opens showing every element where the
    // screen has room, and scrolls its client area where not. The room of a
    // larger window goes to the report box.
    walls::gui::FitWindowToClientArea(this, QSize(TwipsToPixels(kLayoutWidth), TwipsToPixels(kLayoutHeight)),
                                      walls::gui::WindowSizing::kMaximisable);
    walls::gui::GrowWithClientArea(ui_->Text29, Qt::Horizontal | Qt::Vertical);
    walls::gui::PressButtonsOnEnter(this);

    // A failing crack-width verdict reads red on its green box.
    walls::gui::ShowFailingVerdictInRed(ui_->Text18, QString::fromUtf8(basement_wall::VerdictFail));
    // A result too long for its box shows whole in its tooltip; the strength
    // command answers for every result box.
    walls::gui::ShowClippedTextsAsToolTips(this, kStrengthBoxes);

    connect(ui_->Command1, &QPushButton::clicked, this, &BasementWallWindow::RunStrengthCalculation);
    connect(ui_->Command2, &QPushButton::clicked, this, &BasementWallWindow::RunCrackWidthCheck);
    connect(ui_->Command4, &QPushButton::clicked, this, &BasementWallWindow::BuildCalculationReport);
    connect(ui_->Command3, &QPushButton::clicked, this, &BasementWallWindow::ExportReportToWord);
}

BasementWallWindow::~BasementWallWindow() = default;

void BasementWallWindow::RunStrengthCalculation() {
    walls::gui::RunHandler(this, kStrengthBoxes,
                           [](walls::Form& form) { basement_wall::RunStrengthCalculation(form); });
}

void BasementWallWindow::RunCrackWidthCheck() {
    walls::gui::RunHandler(this, kCrackBoxes, [](walls::Form& form) { basement_wall::RunCrackWidthCheck(form); });
}

void BasementWallWindow::BuildCalculationReport() {
    walls::gui::UseReportFont(ui_->Text29);
    walls::gui::RunHandler(this, kReportBoxes, [](walls::Form& form) { basement_wall::BuildCalculationReport(form); });
}

void BasementWallWindow::ExportReportToWord() {
    // Handing the report over changes no box: a stopped press's reason and
    // greyed boxes stay.
    walls::gui::RunReportCommand(this, [](walls::Form& form) { basement_wall::ExportReportToWord(form); });
}
