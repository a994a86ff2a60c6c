/*
 * Turns plain columns of numbers into a DataTable of alternating time and assay columns, and holds
 * one example study in that form.
 */
#pragma once
// Small stability tables for the tests: columns of values, a missing cell as nullopt.
#include "DataTable.h"
#include "NumberText.h"
#include <algorithm>
#include <optional>
#include <vector>

namespace qv::thermorate::testing {

using Column = std::vector<std::optional<double>>;

// The longest column sets the row count; missing values and the ends of shorter columns stay unset
// cells. The table counts from 1, so index 0 becomes column 1, a time column.
inline DataTable TableOf(const std::vector<Column>& columns) {
    DataTable t;
    size_t rows = 0;
    for (const Column& c : columns) rows = std::max(rows, c.size());
    t.Resize(int(rows), int(columns.size()));
    for (size_t j = 0; j < columns.size(); ++j) {
        t.Header(int(j) + 1) = j % 2 == 0 ? "TIME" : "ASSAY";
        t.Dimension(int(j) + 1) = j % 2 == 0 ? "[months]" : "[%]";
        for (size_t i = 0; i < columns[j].size(); ++i)
            if (columns[j][i]) t.At(int(j) + 1, int(i) + 1) = Cell::FromText(PlainNumberText(*columns[j][i]));
    }
    return t;
}

inline const Column StudyTimes{0, 3, 6, 9, 12};
// The example study: 25, 40 and 60 °C.
inline const std::vector<Column> ExampleStudy{
    StudyTimes, {100.0, 99.7, 99.5, 99.1, 98.9}, StudyTimes, {100.1, 98.9, 97.8, 96.5, 95.4},
    StudyTimes, {99.9, 96.2, 92.4, 88.9, 85.0},
};
// One temperature for each pair of columns above, in the same order.
inline const std::vector<double> ExampleTemperatures{25, 40, 60};

} // namespace qv::thermorate::testing
