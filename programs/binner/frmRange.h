#pragma once
// "Define Range and Number of Bins": the range and the number of classes of the analysed
// vector. OK checks them and shows the class boundaries; only Accept bins with them, so an OK
// followed by Exit leaves the binning as it was.
#include "Form.h"
#include "binner/Binning.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv::binner {

class BinnerProgram;

class frmRange : public Form {
    Q_OBJECT
public:
    explicit frmRange(BinnerProgram& binner);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // true when the entries were taken (Accept is visible then).
    bool Ok();
    void Accept();
    void Exit();
    bool AcceptVisible() const;
    QLineEdit* Box(const QString& name) const;
    QString Boundaries() const;

private:
    BinnerProgram& binner_;
    RangeChoice choice_; // what the last OK read, committed only by Accept
    bool chosen_ = false;
    QLineEdit* txtXmin;
    QLineEdit* txtXmax;
    QLineEdit* txtRangeStart;
    QLineEdit* txtRangeEnd;
    QLineEdit* txtProposed;
    QLineEdit* txtSelected;
    QLabel* lblNumber;
    QPlainTextEdit* txtBoundaries;
    QPushButton* cmdOk;
    QPushButton* cmdAccepted;
    QPushButton* cmdExit;
};

} // namespace qv::binner
