#pragma once
// The data window of the three-dimensional display: at least 3 columns and 3 rows, and the
// choice of abscissa, ordinate and height by clicking their columns.
#include "frmData.h"
#include <functional>

namespace qv::cubeview {

// Also the cell display's data window: the click's action is the program's.
class frmCubeData : public qv::frmData {
    Q_OBJECT
public:
    frmCubeData(Program& program, std::function<void(int column)> click);
    // What a click on column c of the grid does at the current step.
    void ClickColumn(int c);

protected:
    void AfterLoad() override;
    void GridClick() override;

private:
    std::function<void(int)> click_;
};

} // namespace qv::cubeview
