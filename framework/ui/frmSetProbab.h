#pragma once
// "Select probability or error": the ProbabilityIndex of the nine error probabilities. Brings
// itself back to the front; OK stores the index, runs the program's recompute and rebuilds the
// current main window.
#include "Form.h"
#include <QStringList>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv {

class frmSetProbab;

// A program's own list of probabilities, each acting on its click (no OK): the index chosen
// (1..count) is handed to Clicked; Place puts the dialog where the program wants it on load.
struct ProbabilityChoice {
    QStringList Options;
    std::function<int()> Selected;
    std::function<void(int index)> Clicked;
    std::function<void(frmSetProbab& dialog)> Place;
};

class frmSetProbab : public Form {
    Q_OBJECT
public:
    frmSetProbab(Program& program, std::function<void()> recompute);
    frmSetProbab(Program& program, ProbabilityChoice choice);
    // A program's own list of probabilities with OK (ProbabilityIndex 1..count of that list).
    frmSetProbab(Program& program, const QStringList& options, std::function<void()> recompute);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    void Ok();
    void Exit();

    // 1..count (nine by default); 0 when none is selected.
    int SelectedOption() const;
    void SelectOption(int index);
    // The option's click of a dialog made with a ProbabilityChoice: selects it and acts.
    void OptionClick(int index);
    int OptionCount() const { return static_cast<int>(optP.size()); }

private:
    void Build(const QStringList& captions, bool withOk);

    std::function<void()> recompute_;
    ProbabilityChoice choice_;
    QGroupBox* fraP;
    std::vector<QRadioButton*> optP;
    QPushButton* cmdExit;
    QPushButton* cmdOk;
};

} // namespace qv
