#include "straightfit/frmGraph.h"
#include "straightfit/Straightfit.h"

namespace qv::straightfit {

frmGraph::frmGraph(StraightfitProgram& sf) : LineGraphWindow(sf.program(), sf) {}

QString frmGraph::GraphTitle() const {
    return const_cast<frmGraph*>(this)->program().state().Weighted ? "Weighted Linear Regression"
                                                                   : "Linear Regression";
}

} // namespace qv::straightfit
