#pragma once
// The data window of the groups: the editor's display of the file, the file's checks, and the
// clicks on the first and the last column of the run of groups.
#include "frmData.h"

namespace qv::homoset {

class HomosetProgram;

class frmDataGroups : public frmData {
    Q_OBJECT
public:
    explicit frmDataGroups(HomosetProgram& module);
    // A click on column c at the current step.
    void ChooseColumn(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    HomosetProgram& module_;
};

} // namespace qv::homoset
