#pragma once
// The suite's one sort of a value vector: ascending and stable (equal values keep their order),
// as every program's tables and scores expect.
#include <algorithm>
#include <cmath>
#include <span>

namespace qv {

// Sorts values[0 .. n-1] ascending in place; n is limited to 0 .. size. Values that are not a
// number go to the end in their order, so a stray NaN cannot break the ordering of the rest.
inline void SortValues(std::span<double> values, int n) {
    const auto count = static_cast<std::ptrdiff_t>(std::clamp<long long>(n, 0, static_cast<long long>(values.size())));
    std::stable_sort(values.begin(), values.begin() + count,
                     [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
}

} // namespace qv
