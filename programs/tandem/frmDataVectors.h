#pragma once
// The data window of the vectors: the editor's display of the file, the file's checks, and the
// clicks on the first and the last column of the run to correlate.
#include "frmData.h"

namespace qv::tandem {

class TandemProgram;

class frmDataVectors : public frmData {
    Q_OBJECT
public:
    explicit frmDataVectors(TandemProgram& module);
    // A click on column c at the current step.
    void ChooseColumn(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    TandemProgram& module_;
};

} // namespace qv::tandem
