#pragma once
#include "DataTable.h"
#include "NumberText.h"
#include <vector>

namespace qv::spanmeter::testing {

// A table from its columns (the objects); nullptr is a missing cell.
inline DataTable TableOf(const std::vector<std::vector<const char*>>& columns) {
    DataTable t;
    const int rows = static_cast<int>(columns.front().size());
    t.Resize(rows, static_cast<int>(columns.size()));
    for (int c = 1; c <= t.ColumnCount; ++c) {
        t.Header(c) = QString("obj%1").arg(c);
        for (int r = 1; r <= rows; ++r)
            if (const char* v = columns[c - 1][r - 1]) t.At(c, r) = Cell::FromText(*ParseNumberQuiet(v));
    }
    return t;
}

// Group A = columns 1-2 at (0, 1, 0) and (0, -1, 0), group B = columns 3-4 at (4, 1, 0) and
// (4, -1, 0): means (0, 0, 0) and (4, 0, 0), D = 4.
inline DataTable MirrorGroups() {
    return TableOf({{"0", "1", "0"}, {"0", "-1", "0"}, {"4", "1", "0"}, {"4", "-1", "0"}});
}

} // namespace qv::spanmeter::testing
