#pragma once
// "Define Mean": a predefined reference value, or the mean over a range of the sorted points.
#include "Form.h"
#include "driftchart/Drift.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv::driftchart {

class DriftchartProgram;

class frmMean : public Form {
    Q_OBJECT
public:
    explicit frmMean(DriftchartProgram& driftchart);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // The option clicks: each shows its own frame.
    void ChoosePredefined();
    void ChooseEvaluated();
    MeanEntries Entries() const;
    // The entry box an OK found empty or unreadable: emptied and focused.
    void EmptyAndFocus(const QString& entry);
    void SetEntry(const QString& entry, const QString& text);
    void Ok();
    void Exit();

private:
    DriftchartProgram& driftchart_;
    QGroupBox* fraSelections;
    QRadioButton* optPredefined;
    QRadioButton* optEvaluated;
    QGroupBox* fraDefine;
    QLineEdit* txtValue;
    QGroupBox* fraEvaluate;
    QLineEdit* txtNumber;
    QLineEdit* txtFirst;
    QLineEdit* txtLast;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
};

} // namespace qv::driftchart
