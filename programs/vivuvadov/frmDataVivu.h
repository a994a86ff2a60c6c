#pragma once
// The data window of the two regressions: the table of file 1 or, once read in two-file mode,
// of file 2, with both file labels, and four confirmed clicks choosing x and y of each line.
#include "frmData.h"

namespace qv::vivuvadov {

class VivuvadovProgram;

class frmDataVivu : public frmData {
    Q_OBJECT
public:
    explicit frmDataVivu(VivuvadovProgram& vivuvadov);
    bool Accepted() const { return accepted_; }

protected:
    void BeforeLabels() override;
    void AfterLoad() override;
    void GridClick() override;

private:
    VivuvadovProgram& vivuvadov_;
    QLabel* lblFile2;
    bool accepted_ = false;
};

} // namespace qv::vivuvadov
