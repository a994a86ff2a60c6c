#pragma once
// Tandem's own records beside the shared state.
#include "tandem/PairMatrix.h"
#include <vector>

namespace qv::tandem {

struct TandemState {
    // The chosen run of columns; the data window keeps 3 <= GroupCount <= 20.
    int FirstColumn = 0, LastColumn = 0, GroupCount = 0;
    PairMatrix Matrix; // the last one computed (every opening of the overview computes it anew)

    // The pair graph: its two columns (the same one twice is allowed) and the rows where both
    // hold a value, with their row numbers (the labels of the view "Index").
    int PairXColumn = 0, PairYColumn = 0;
    std::vector<double> PairX, PairY;
    std::vector<int> PairRows;
};

} // namespace qv::tandem
