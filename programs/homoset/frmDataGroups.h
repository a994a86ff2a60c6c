#pragma once
// The data window of the groups: the editor's display of the file, the file's checks, and the
// clicks on the first and the last column of the run of groups.
#include "frmColumnRunData.h"

namespace qv::homoset {

class HomosetProgram;

class frmDataGroups : public frmColumnRunData {
    Q_OBJECT
public:
    explicit frmDataGroups(HomosetProgram& module);

protected:
    QString FileRefusal(const DataTable& table) const override;
    RunClick Click(int c, QString& proceed) override;
    void RunTaken() override;

private:
    HomosetProgram& module_;
};

} // namespace qv::homoset
