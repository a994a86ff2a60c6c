#pragma once
// The data window of the histogram program: a click on a column chooses the vector, or in
// stack mode the first and then the last column of the stack.
#include "frmData.h"

namespace qv::binner {

class BinnerProgram;

class frmDataBinner : public frmData {
    Q_OBJECT
public:
    explicit frmDataBinner(BinnerProgram& binner);
    // What a click on column c does.
    void ChooseColumn(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    BinnerProgram& binner_;
};

} // namespace qv::binner
