#pragma once
// Telquist's window, Form1: the inputs, results and report of the side-wall
// check, the diagram, and the option pair that switches the civil-air-defence
// part on and off.

#include <QMainWindow>
#include <memory>

namespace Ui {
class Form1;
}

class SideWallWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit SideWallWindow(QWidget* parent = nullptr);
    ~SideWallWindow() override;

    // The click of Option1 and of Option2: the civil-air-defence inputs,
    // results and their labels become editable, or greyed. Neither reads or
    // writes a text.
    void EnableCivilDefenceInputs();
    void DisableCivilDefenceInputs();

    // The click of Command1: one press of the side-wall check. A press that
    // cannot go on leaves its reason in the status bar.
    void RunSideWallCheck();

private:
    void SetCivilDefenceInputsEnabled(bool enabled);

    std::unique_ptr<Ui::Form1> ui_;
};
