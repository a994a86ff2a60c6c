#pragma once
// Small data tables for the tests of programs that take each column as a group of values: one
// vector per column, NaN for an empty cell; headers "G1", "G2", ..., every dimension "[mg]".
#include "DataTable.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::testing {

inline constexpr double Empty = std::nan("");

// factor: every value times it (the same table in other units).
inline DataTable MakeTable(const std::vector<std::vector<double>>& columns, double factor = 1) {
    size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    DataTable t;
    t.Resize(static_cast<int>(rows), static_cast<int>(columns.size()));
    for (size_t j = 0; j < columns.size(); ++j) {
        t.Header(static_cast<int>(j + 1)) = "G" + QString::number(j + 1);
        t.Dimension(static_cast<int>(j + 1)) = "[mg]";
        for (size_t r = 0; r < columns[j].size(); ++r)
            if (!std::isnan(columns[j][r]))
                t.At(static_cast<int>(j + 1), static_cast<int>(r + 1)) = Cell::FromReal(columns[j][r] * factor);
    }
    return t;
}

} // namespace qv::testing
