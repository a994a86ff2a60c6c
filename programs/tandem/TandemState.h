#pragma once
// Tandem's own records beside the shared state.
#include "tandem/PairMatrix.h"

namespace qv::tandem {

struct TandemState {
    // The chosen run of columns; the data window keeps 3 <= GroupCount <= 20.
    int FirstColumn = 0, LastColumn = 0, GroupCount = 0;
    PairMatrix Matrix; // the last one computed (every opening of the overview computes it anew)
};

} // namespace qv::tandem
