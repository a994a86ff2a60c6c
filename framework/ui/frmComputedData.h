#pragma once
// The data window of the programs that add a column of their results to the file: the column
// choice (column 0, the row number, may be x) while RoadState is "Open", and the new column's
// header and dimension typed into txtModify after an attach.
#include "HeaderAndDimensionEntry.h"
#include "frmData.h"

class QLineEdit;

namespace qv {

struct ComputedDataParams {
    QString XPrompt; // the first line of the x prompt
    // Grid clicks act after the header entry too; never while it is typed, where a click would
    // take over its step.
    bool ClicksWhileDescribing = false;
    EntryCellReset Reset = EntryCellReset::DescribedCell; // the cell whose mark an Enter gives back
    int MinRows = 3; // fewer rows: "Less than MinRows data rows." and the file is refused
    // When given, an opened file shows this text and no column choice (the program appends
    // columns of its own without reading any).
    QString OpenProceed = {};
    bool ColonBeforeReminder = false; // "New data vector in column C:" above "Remember to save the file"
    bool OffersRowNumber = true;      // the x prompt offers column 0, the row number
    bool NeedsTwoColumns = false;     // a file of one column is refused
};

class frmComputedData : public frmData {
    Q_OBJECT
public:
    frmComputedData(Program& program, ComputedDataParams params);

    // One step of the column choice on grid column c (0 is the row number).
    void ChooseColumnOrRow(int c);
    // Enter in the entry box with this text.
    void EnterText(const QString& text);
    QLineEdit* EntryBox() const { return txtModify; }
    // After Save as: the new name in the file label and where the file went.
    void ShowFileSaved();

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    void Refit();
    ComputedDataParams params_;
    QLineEdit* txtModify;
};

} // namespace qv
