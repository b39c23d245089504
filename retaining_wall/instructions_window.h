#pragma once
// Brandock's instructions window, frmshm: the guidance values for the inputs
// in an editable box, and "知道了", which hides the window. It is shown
// without blocking Form1 and belongs to no owner window.

#include <QWidget>
#include <memory>

namespace Ui {
class frmshm;
}

class InstructionsWindow : public QWidget {
    Q_OBJECT

public:
    explicit InstructionsWindow(QWidget* parent = nullptr);
    ~InstructionsWindow() override;

    // The click of Command1: the window hides and goes on existing, so the
    // next "说明" shows it again with its text as the engineer left it.
    void HideInstructions();

private:
    std::unique_ptr<Ui::frmshm> ui_;
};
