#pragma once
// The data window of the outlier scan: the editor's display of the table, and one click on a
// column chooses the data vector.
#include "frmData.h"

namespace qv::robustor {

class RobustorProgram;

class frmDataRobust : public frmData {
    Q_OBJECT
public:
    explicit frmDataRobust(RobustorProgram& robustor);
    // What a click on column c does: the question, then the scan.
    void ChooseVector(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    RobustorProgram& robustor_;
};

} // namespace qv::robustor
