#pragma once
// The data window of the group choice: the table with its objects as columns, and four clicks
// that choose the first and last columns of group A and group B.
#include "frmData.h"

namespace qv::spanmeter {

class SpanmeterProgram;

class frmDataSpan : public frmData {
    Q_OBJECT
public:
    explicit frmDataSpan(SpanmeterProgram& spanmeter);
    // What a click on column c does at the present step.
    void ChooseColumn(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    SpanmeterProgram& spanmeter_;
};

} // namespace qv::spanmeter
