#pragma once
// Brandock's main window, Form1: the inputs of the wall, the road-load list,
// the three result boxes and the diagram, with the menus "文件" (save, print,
// exit) and "工程" (run, instructions). The window keeps, for the life of the
// program, the chosen road-load class, the run state of the last run and the
// name of the report file once chosen.

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

#include "common/calculation_report.h"
#include "retaining_wall/instructions_window.h"
#include "retaining_wall/retaining_wall_check.h"

namespace Ui {
class Form1;
}
class QPrinter;

class RetainingWallWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit RetainingWallWindow(QWidget* parent = nullptr);
    ~RetainingWallWindow() override;

    // Once at start: the five road-load classes into cbohz, no item chosen,
    // an empty text.
    void FillLoadClasses();
    // A pick in cbohz's list (mouse or arrow keys): LoadClass becomes the
    // class of the item whose text cbohz shows. Typing raises no pick.
    void SelectLoadClass();
    // "运行": one run of the stability check over the window's boxes. A run
    // that cannot go on leaves its reason in the status bar.
    void RunCheck();
    // "保存": appends the report of the last complete run to the report file,
    // asking for the file at the first save. Before any complete run, and
    // after a run that stopped, nothing is asked or written. A refused or
    // failed save says why in the status bar, after a stopped run's reason.
    void SaveReport();
    // "打印": the print dialog, then the copies chosen there in one job; as
    // for a save, only the report of a complete run.
    void PrintReport();
    // "说明": shows the instructions window, without blocking this one.
    void ShowInstructions();
    // "退出": ends the program at once, with both windows.
    void ExitProgram();

    int LoadClass() const { return loadClass_; }
    const QString& ReportFileName() const { return reportFileName_; }
    const retaining_wall::StabilityRunState& RunState() const { return runState_; }
    // The instructions window while it exists (shown or hidden), else null.
    InstructionsWindow* Instructions() const { return instructions_; }
    // The printer that the print dialog sets up, made when it is first
    // needed; it keeps the engineer's choices from one print to the next.
    QPrinter& Printer();
    bool HasPrinter() const { return printer_ != nullptr; }
    // The road-load class of the last run that ran to its end, which its
    // report names; empty before any and after a run that stopped.
    const std::optional<int>& ReportLoadClass() const { return reportClass_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The 12 lines of a save or a printout: the last complete run.
    walls::CalculationReport CurrentReport() const;

    std::unique_ptr<Ui::Form1> ui_;
    std::unique_ptr<QPrinter> printer_;
    int loadClass_ = 0;
    std::optional<int> reportClass_;
    retaining_wall::StabilityRunState runState_;
    QString reportFileName_;
    QPointer<InstructionsWindow> instructions_;
};
