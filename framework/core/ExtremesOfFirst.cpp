/*
 * Finds the range of a vector's leading values in one pass; n must not exceed v.size(), as
 * indexing is unchecked.
 */
#include "ExtremesOfFirst.h"
#include <cstddef>

namespace qv {

void ExtremesOfFirst(const std::vector<double>& v, int n, double& lo, double& hi) {
    lo = 1E30;
    hi = -1E30;
    for (int i = 0; i < n; ++i) {
        if (v[static_cast<std::size_t>(i)] < lo) lo = v[static_cast<std::size_t>(i)];
        if (v[static_cast<std::size_t>(i)] > hi) hi = v[static_cast<std::size_t>(i)];
    }
}

} // namespace qv
