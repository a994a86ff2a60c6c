#pragma once
// Duomean's data window: the framework's, with the choice of two columns as the two data sets.
#include "frmData.h"

namespace qv::duomean {

class DuomeanProgram;

class frmDataTwoSets : public frmData {
    Q_OBJECT
public:
    explicit frmDataTwoSets(DuomeanProgram& module);
    // The click on column c at the window's step: the first, then the second data set.
    void ChooseSet(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    DuomeanProgram& module_;
};

} // namespace qv::duomean
