#pragma once
// The graph window: the regression's line in the line family's graph window, titled by the
// weighting.
#include "LineGraph.h"

namespace qv::straightfit {

class StraightfitProgram;

class frmGraph : public LineGraphWindow {
    Q_OBJECT
public:
    explicit frmGraph(StraightfitProgram& sf);

protected:
    QString GraphTitle() const override;

private:
    StraightfitProgram& sf_;
};

} // namespace qv::straightfit
