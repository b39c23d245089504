#pragma once
// Morvane's window, Form1: the inputs and results of the basement wall, the
// diagram, the report box and the four commands. The texts of the boxes are
// the program's whole state; each command reads them and writes its results
// back.

#include <QMainWindow>
#include <memory>

namespace Ui {
class Form1;
}

class BasementWallWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit BasementWallWindow(QWidget* parent = nullptr);
    ~BasementWallWindow() override;

    // The four commands; a command that cannot go on leaves its reason in the
    // status bar, and the next command clears it.
    void RunStrengthCalculation();  // Command1 "强度计算"
    void RunCrackWidthCheck();      // Command2 "裂缝计算"
    void BuildCalculationReport();  // Command4 "生成计算书"
    void ExportReportToWord();      // Command3 "计算书保存"

private:
    std::unique_ptr<Ui::Form1> ui_;
};
