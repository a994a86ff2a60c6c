#pragma once
// "Define scale" of the histogram: the shared six-value dialog on the histogram's scale, its
// extremes replaced by those of the analysed vector, the binned range and the highest count.
#include "frmDefScale.h"

namespace qv::binner {

class BinnerProgram;

class frmDefScaleBinner : public frmDefScale {
    Q_OBJECT
public:
    explicit frmDefScaleBinner(BinnerProgram& binner);
    void Load() override;

private:
    BinnerProgram& binner_;
    QGroupBox* fraBinner;
    QLineEdit* txtXmin;
    QLineEdit* txtXmax;
    QLineEdit* txtRangeStart;
    QLineEdit* txtRangeEnd;
    QLineEdit* txtNumber;
};

} // namespace qv::binner
