#pragma once
// The data window of one stability series: the time column, then the content column, chosen by
// clicking.
#include "frmData.h"

namespace qv::keepdate {

class KeepdateProgram;

class frmDataKeep : public frmData {
    Q_OBJECT
public:
    explicit frmDataKeep(KeepdateProgram& keepdate);
    // What a click on column c does.
    void ChooseVector(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    KeepdateProgram& keepdate_;
};

} // namespace qv::keepdate
