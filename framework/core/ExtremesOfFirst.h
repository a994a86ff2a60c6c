#pragma once
// The smallest and largest of the first n values, searched from +-1E30 as the programs always
// have (so n = 0 leaves lo = 1E30 and hi = -1E30).
#include <vector>

namespace qv {

void ExtremesOfFirst(const std::vector<double>& v, int n, double& lo, double& hi);

} // namespace qv
