#pragma once
// The order SortValues puts values in, as positions: for sorting values that carry others along
// (a point's ordinate and source row with its abscissa). Stable: equal keys keep their order.
#include "Sorting.h"
#include <numeric>
#include <vector>

namespace qv {

// Positions 0 .. keys.size()-1 in the order of ascending keys; NaN keys last, in their order.
inline std::vector<int> SortedOrder(std::span<const double> keys) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double ka = keys[static_cast<size_t>(a)], kb = keys[static_cast<size_t>(b)];
        return ka < kb || (!std::isnan(ka) && std::isnan(kb));
    });
    return order;
}

} // namespace qv
