#pragma once
// Spreadstat's data window: the framework's, with the choice of one column (vector) by a click.
#include "frmData.h"

namespace qv::spreadstat {

class SpreadstatProgram;

class frmDataOneColumn : public frmData {
    Q_OBJECT
public:
    explicit frmDataOneColumn(SpreadstatProgram& module);
    // The click on column c: "Confirm column c as data vector"; Yes computes.
    void ChooseVector(int c);

protected:
    // A table of one column is accepted; fewer than two rows are refused.
    void AfterLoad() override;
    void GridClick() override;

private:
    SpreadstatProgram& module_;
};

} // namespace qv::spreadstat
