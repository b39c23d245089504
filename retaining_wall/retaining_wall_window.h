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

#include "calculation_report.h"
#include "instructions_window.h"
#include "retaining_wall_check.h"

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
    // "保存": appends the report to the report file, asking for the file at
    // the first save. A failed save leaves its reason in the status bar.
    void SaveReport();
    // "打印": the print dialog, then the copies chosen there in one job.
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
    // The printer that the print dialog sets up; it keeps the engineer's
    // choices from one print to the next.
    QPrinter& Printer() { return *printer_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The 12 lines of a save or a printout at this moment.
    walls::CalculationReport CurrentReport() const;

    std::unique_ptr<Ui::Form1> ui_;
    std::unique_ptr<QPrinter> printer_;
    int loadClass_ = 0;
    retaining_wall::StabilityRunState runState_;
    QString reportFileName_;
    QPointer<InstructionsWindow> instructions_;
};
