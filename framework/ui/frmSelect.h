#pragma once
// "Select Filter": a modal choice among up to four options in one frame, with OK and Exit. The
// program gives the captions and options at each load (one dialog serves several questions) and
// the OK action; Exit closes it and a deactivation brings it back to the front.
#include "Form.h"
#include "SelectChoice.h"
#include <QStringList>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv {

class frmSelect : public Form {
    Q_OBJECT
public:
    static constexpr int MaxOptions = 4;
    frmSelect(Program& program, std::function<SelectChoice()> choice, std::function<void(frmSelect&)> onOk);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    void Ok();
    void Exit();
    // 1 .. the options shown; 0 when none is selected.
    int SelectedOption() const;
    void SelectOption(int index);
    QGroupBox* Frame() const { return fraP; }
    QRadioButton* Option(int index) const { return optP[static_cast<size_t>(index - 1)]; }

private:
    std::function<SelectChoice()> choice_;
    std::function<void(frmSelect&)> onOk_;
    QGroupBox* fraP;
    std::vector<QRadioButton*> optP;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
};

} // namespace qv
