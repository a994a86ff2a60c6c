#pragma once
// The data window of the three-dimensional display: at least 3 columns and 3 rows, and the
// choice of abscissa, ordinate and height by clicking their columns.
#include "frmData.h"

namespace qv::cubeview {

class CubeviewProgram;

class frmCubeData : public qv::frmData {
    Q_OBJECT
public:
    explicit frmCubeData(CubeviewProgram& cv);
    // What a click on column c of the grid does at the current step.
    void ClickColumn(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    CubeviewProgram& cv_;
};

} // namespace qv::cubeview
