#pragma once
// The data window of the tests on two means: the table, then the REFERENCE and the TEST column
// chosen by clicks.
#include "frmData.h"

namespace qv::durovodave {

class DurovodaveProgram;

class frmDataDuro : public frmData {
    Q_OBJECT
public:
    explicit frmDataDuro(DurovodaveProgram& program);
    // What a click on column c does.
    void ChooseVector(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    DurovodaveProgram& duro_;
};

} // namespace qv::durovodave
