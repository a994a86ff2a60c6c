#pragma once
// The data window of the design: for a data file the column choice of A, B, C and the results;
// for a typed design, or corrections, the grid of the eight runs whose results column is typed
// into the entry box.
#include "frmData.h"

class QLineEdit;
class QPushButton;

namespace qv::trivar {

class TrivarProgram;

class frmDesignData : public frmData {
    Q_OBJECT
public:
    explicit frmDesignData(TrivarProgram& module);

    // Enter in the entry box with its text (what the key does).
    void EnterText(const QString& text);
    // A click on a grid cell (what the grid's click does).
    void ClickCell(int row, int column);
    // OK and Exit of a typed design or of corrections.
    void Ok();
    void Exit();
    QLineEdit* EntryBox() const { return txtModify; }
    bool Marked(int row) const;

protected:
    void AfterLoad() override;
    void GridClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadFileChoice();
    void LoadTypedGrid();
    void Mark(int row, bool on);
    QString NumberText(double value) const;

    TrivarProgram& module_;
    QLabel* lblComment;
    QLineEdit* txtModify;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
};

} // namespace qv::trivar
