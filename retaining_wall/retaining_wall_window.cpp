#include "retaining_wall/retaining_wall_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>

#include <string>

#include "common/calculation_stopped.h"
#include "common/gui/report_font.h"
#include "common/gui/status_line.h"
#include "common/gui/svg_icon.h"
#include "common/gui/twips.h"
#include "common/gui/window_parts.h"
#include "retaining_wall/instructions_window.h"
#include "retaining_wall/report_file.h"
#include "retaining_wall/report_printer.h"
#include "retaining_wall/retaining_wall_report.h"
#include "ui_retaining_wall_window.h"

// The window's resources live in a static library; nothing names their
// registration function, so the linker would drop it. Q_INIT_RESOURCE must be
// used outside any namespace.
static void InitRetainingWallResources() { Q_INIT_RESOURCE(retaining_wall); }

namespace {

const QString kDiagram = QStringLiteral(":/retaining_wall/retaining_wall_diagram.svg");

// The client area of the design, in twips.
constexpr int kClientWidth = 8685;
constexpr int kClientHeight = 4080;

// The save dialog's two choices; the first is the active one.
const QString kReportFileFilters = QStringLiteral("text files(*.txt);;all files(*.*)");

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The boxes a run writes: Kc, Ko and the conclusion.
const walls::gui::ResultBoxes kResultBoxes = {"txtkc", "txtk0", "txtjl"};

}  // namespace

RetainingWallWindow::RetainingWallWindow(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::Form1>()) {
    InitRetainingWallResources();
    walls::gui::SubstituteDesignFonts();
    ui_->setupUi(this);
    setWindowIcon(walls::gui::SvgIcon(QStringLiteral(":/retaining_wall/brandock.svg")));

    // The menus' separators carry the design's names too.
    ui_->wenjian->actions().at(2)->setObjectName(QStringLiteral("mn1"));
    ui_->gongch->actions().at(1)->setObjectName(QStringLiteral("mn2"));

    walls::gui::ShowDiagram(ui_->Picture1, kDiagram);
    // The picture box is the first stop of the tab order and holds the focus at
    // start, so that no key reaches a box unasked.
    ui_->Picture1->setFocus();

    // The window keeps its design size, and scrolls its client area on a
    // screen too small for it.
    walls::gui::FitWindowToClientArea(
        this, QSize(walls::gui::TwipsToPixels(kClientWidth), walls::gui::TwipsToPixels(kClientHeight)),
        walls::gui::WindowSizing::kFixed);
    walls::gui::PressButtonsOnEnter(this);

    // The menu commands' usual keys, shown in the menus.
    ui_->yunxing->setShortcut(QKeySequence(Qt::Key_F5));
    ui_->baoc->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ui_->daying->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ui_->tchu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // A failing conclusion reads red at a glance; a result too long for its
    // box shows whole in its tooltip.
    walls::gui::ShowFailingVerdictInRed(ui_->txtjl, QString::fromUtf8(retaining_wall::ConclusionNo));
    walls::gui::ShowClippedTextsAsToolTips(this, kResultBoxes);

    // The road-load list: a text field with a list. Only a pick in the list
    // chooses a class. The text field completes nothing, and neither Return
    // nor leaving it turns a typed text into a pick.
    QComboBox* const list = ui_->cbohz;
    list->setCompleter(nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    connect(list, &QComboBox::activated, this, &RetainingWallWindow::SelectLoadClass);
    // A picked item longer than the text field shows from its start.
    QLineEdit* const field = list->lineEdit();
    connect(list, &QComboBox::activated, field, [field] { field->setCursorPosition(0); });

    connect(ui_->baoc, &QAction::triggered, this, &RetainingWallWindow::SaveReport);
    connect(ui_->daying, &QAction::triggered, this, &RetainingWallWindow::PrintReport);
    connect(ui_->tchu, &QAction::triggered, this, &RetainingWallWindow::ExitProgram);
    connect(ui_->yunxing, &QAction::triggered, this, &RetainingWallWindow::RunCheck);
    connect(ui_->shuoming, &QAction::triggered, this, &RetainingWallWindow::ShowInstructions);

    FillLoadClasses();
}

RetainingWallWindow::~RetainingWallWindow() { delete instructions_.data(); }

void RetainingWallWindow::FillLoadClasses() {
    QComboBox* const list = ui_->cbohz;
    for (const char* item : retaining_wall::LoadClassItems) list->addItem(QString::fromUtf8(item));
    // No item is chosen and no pick arises; LoadClass stays 0.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

void RetainingWallWindow::SelectLoadClass() {
    loadClass_ = retaining_wall::SelectLoadClass(ui_->cbohz->currentText().toStdString(), loadClass_);
}

void RetainingWallWindow::RunCheck() {
    walls::gui::RunHandler(this, kResultBoxes, [this](walls::Form& form) {
        // The report waits for a run that goes to its end.
        reportClass_.reset();
        retaining_wall::RunCheck(form, loadClass_, runState_);
        reportClass_ = loadClass_;
    });
}

QPrinter& RetainingWallWindow::Printer() {
    // Made at the first print: a printer loads the print system's plugins.
    if (printer_ == nullptr) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

walls::CalculationReport RetainingWallWindow::CurrentReport() const {
    // The last complete run, with the road-load class it was made with.
    return retaining_wall::FormatStabilityReport(runState_, retaining_wall::LoadClassItemText(reportClass_.value()));
}

void RetainingWallWindow::SaveReport() {
    walls::gui::RunReportCommand(this, [this](walls::Form&) {
        if (!reportClass_) walls::Stop("尚无完整的计算结果，计算书未保存");
        if (reportFileName_.isEmpty()) {
            // The system's own title, no initial folder, no default extension;
            // choosing an existing file asks nothing, since the report is
            // appended to it.
            const QString chosen = QFileDialog::getSaveFileName(this, QString(), QString(), kReportFileFilters, nullptr,
                                                                QFileDialog::DontConfirmOverwrite);
            if (chosen.isEmpty()) return;  // cancelled: nothing is written
            reportFileName_ = chosen;
        }
        retaining_wall::AppendReportFile(QFile::encodeName(reportFileName_).toStdString(), CurrentReport());
    });
}

void RetainingWallWindow::PrintReport() {
    walls::gui::RunReportCommand(this, [this](walls::Form&) {
        if (!reportClass_) walls::Stop("尚无完整的计算结果，计算书未打印");
        retaining_wall::PrintReport(this, Printer(), [this] {
            QStringList lines;
            for (const std::string& line : retaining_wall::PrintedReportLines(CurrentReport())) {
                lines.append(FromUtf8(line));
            }
            return lines;
        });
    });
}

void RetainingWallWindow::ShowInstructions() {
    // One instructions window at most: created at the first "说明" and after
    // its close box discarded it; a hidden one shows again as it was left.
    // It has no owner window, so that it blocks nothing and stays no closer to
    // Form1 than any other window.
    if (instructions_ == nullptr) instructions_ = new InstructionsWindow;
    instructions_->show();
    instructions_->raise();
    instructions_->activateWindow();
}

void RetainingWallWindow::ExitProgram() {
    close();
    QCoreApplication::quit();
}

void RetainingWallWindow::closeEvent(QCloseEvent* event) {
    // The instructions window goes with the program, also when it is hidden.
    delete instructions_.data();
    QMainWindow::closeEvent(event);
}
