#pragma once
// Sound data for the walks' drivers.
#include "SuiteWalk.h"
#include <cmath>

namespace qv::suite {

// cols columns of rows values: column 1 runs 1, 2, 3, ...; every other column rises with it,
// with a scatter of its own, all values positive.
inline TableSpec RisingColumns(int rows, int cols) {
    std::vector<std::vector<double>> c(static_cast<size_t>(cols));
    for (int i = 1; i <= rows; ++i) {
        c[0].push_back(i);
        for (int j = 2; j <= cols; ++j)
            c[size_t(j - 1)].push_back(10.0 * j + 0.5 * i + 2 * std::sin(1.7 * i + j) + 0.3 * std::cos(0.37 * i * j));
    }
    return Numbers(c);
}

} // namespace qv::suite
