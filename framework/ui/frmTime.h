#pragma once
// "Define Time Dimensions": the unit of storage time of the shelf-life programs. The window, its
// load and Exit are shared; OK is each program's own. Brings itself back to the front.
#include "Form.h"
#include <functional>
#include <optional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv {

struct TimeUnit;

struct TimeDialogParams {
    QString Comment; // the program's own wording of the request
    // OK with the selected option (an index into TimeUnitOptions, nullopt for none).
    std::function<void(std::optional<int> option)> Ok;
};

class frmTime : public Form {
    Q_OBJECT
public:
    frmTime(Program& program, const TimeUnit& unit, TimeDialogParams params);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    std::optional<int> SelectedOption() const;
    void SelectOption(std::optional<int> option);
    void Ok();
    void Exit();

private:
    const TimeUnit& unit_;
    TimeDialogParams params_;
    QLabel* lblComment;
    QGroupBox* fraTime;
    std::vector<QRadioButton*> options_;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
};

} // namespace qv
