/*
 * Supplies the line graph window with the module as its line and a title that follows Weighted.
 */
#include "straightfit/frmGraph.h"
#include "straightfit/Straightfit.h"

namespace qv::straightfit {

frmGraph::frmGraph(StraightfitProgram& sf) : LineGraphWindow(sf.program(), sf), sf_(sf) {}

QString frmGraph::GraphTitle() const {
    return sf_.state().Weighted ? "Weighted Linear Regression" : "Linear Regression";
}

} // namespace qv::straightfit
