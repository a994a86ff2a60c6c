#pragma once
// The data window of the vectors: the editor's display of the file, the file's checks, and the
// clicks on the first and the last column of the run to correlate.
#include "frmColumnRunData.h"

namespace qv::tandem {

class TandemProgram;

class frmDataVectors : public frmColumnRunData {
    Q_OBJECT
public:
    explicit frmDataVectors(TandemProgram& module);

protected:
    QString FileRefusal(const DataTable& table) const override;
    RunClick Click(int c, QString& proceed) override;
    void RunTaken() override;

private:
    TandemProgram& module_;
};

} // namespace qv::tandem
