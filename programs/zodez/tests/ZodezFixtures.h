#pragma once
// The tables and the session the validation tests share.
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "zodez/Validation.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace qv::zodez::testing {

// A table from its columns, headers "c1", "c2", ... and dimensions "[u1]", "[u2]", ...;
// nullptr is a missing cell.
inline DataTable TableOf(std::initializer_list<std::vector<const char*>> columns) {
    DataTable t;
    const int rows = static_cast<int>(columns.begin()->size());
    t.Resize(rows, static_cast<int>(columns.size()));
    int c = 1;
    for (const auto& column : columns) {
        t.Header(c) = QString("c%1").arg(c);
        t.Dimension(c) = QString("[u%1]").arg(c);
        for (int r = 1; r <= rows; ++r)
            if (column[r - 1]) t.At(c, r) = Cell::FromText(*ParseNumberQuiet(column[r - 1]));
        ++c;
    }
    return t;
}

// The worked example: three levels of two determinations.
inline DataTable WorkedSet() {
    return TableOf({{"1", "1", "2", "2", "3", "3"}, {"1.0", "1.2", "2.1", "1.9", "3.2", "2.8"}});
}

// One program's state with a prompter that fails on any message not expected.
struct Session : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    ValidationState v;

    void Load(DataTable table, int xColumn = 1, int yColumn = 2) {
        state.Table = std::move(table);
        state.XColumn = xColumn;
        state.YColumn = yColumn;
    }
    // Runs the validation, which must succeed.
    void Run() {
        const ValidationOutcome out = RunValidation(state, v);
        ASSERT_TRUE(out.Success) << prompter.Transcript().join(" | ").toStdString();
    }
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
};

} // namespace qv::zodez::testing
