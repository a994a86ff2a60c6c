// The design's input: the file's shape, the column choice, levels and results from a file or
// typed, and the typical standard deviation.
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "TrivarFixtures.h"
#include "trivar/Design.h"
#include <gtest/gtest.h>
#include <vector>

using namespace qv;
using namespace qv::trivar;
using namespace qv::trivar::testing;

namespace {

// Drives the design-input functions through a scripted dialog: each test queues the prompts it
// expects with their answers, calls a function, then checks the returned outcome and the shared
// state. File input goes from a table of columns through a column choice to levels and sorted
// results, while typed input goes through text fields with the same sample values as target. The
// refusal tests change one thing in valid input, so that a message can be tied to its cause.
// Prompts have to be queued before the call that shows them.
const QString NotReadable = "Entry '*";

// A table from its columns; nullptr is a missing cell.
DataTable TableOf(const std::vector<std::vector<const char*>>& columns) {
    DataTable t;
    const int rows = static_cast<int>(columns.front().size());
    t.Resize(rows, static_cast<int>(columns.size()));
    for (int c = 1; c <= t.ColumnCount; ++c) {
        t.Header(c) = QString("c%1").arg(c);
        for (int r = 1; r <= rows; ++r)
            if (const char* v = columns[c - 1][r - 1]) t.At(c, r) = Cell::FromText(*ParseNumberQuiet(v));
    }
    return t;
}

// The sample design with its runs in the file's order (1), a, b, ab, c, ac, bc, abc: a comment
// column first, then A, B, C and the yield.
std::vector<std::vector<const char*>> SampleColumns() {
    return {
        {"7", "7", "1", "2", "3", "4", "5", "6", "7", "8"},
        {"60", "80", "0", "1", "0", "1", "0", "1", "0", "1"},
        {"4", "6", "0", "0", "1", "1", "0", "0", "1", "1"},
        {"10", "20", "0", "0", "0", "0", "1", "1", "1", "1"},
        {nullptr, nullptr, "57.83", "62.19", "59.28", "70.49", "57.03", "61.74", "57.45", "70.23"},
    };
}
// Table columns counted from 1, in the order A, B, C, results; column 1 stays unused.
const DesignColumns SampleChoice{2, 3, 4, 5};

struct Design : ::testing::Test {
    ScriptedPrompter prompter;
    // Takes the prompter by reference, so the prompter has to be declared first to be constructed
    // before it and destroyed after it.
    SharedState state{prompter};
    // Fails a test whose queued prompt never appeared, which the checks on return values alone
    // could miss.
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
};

} // namespace

TEST_F(Design, FileShape) {
    struct Case {
        int rows, columns;
        // nullptr marks a shape to be accepted without a box.
        const char* reason;
    };
    // Ten rows are two levels plus eight runs. The 3 x 2 table is wrong in both directions and
    // expects the column message, so that one takes precedence. Extra columns are accepted, extra
    // rows are not.
    const Case cases[] = {
        {10, 3, "Less than 3 columns for parameters and one column for experimental results."},
        {9, 4, "To few rows for 2 levels and 8 experiments."},
        {11, 4, "To many rows for 2 levels and 8 experiments."},
        {3, 2, "Less than 3 columns for parameters and one column for experimental results."},
        {10, 4, nullptr},
        {10, 9, nullptr},
    };
    for (const Case& c : cases) {
        DataTable t;
        t.Resize(c.rows, c.columns);
        // Cleared for each case, so that an "Error" from the case before cannot be taken for this
        // one's result.
        state.InputStatus = QString();
        if (c.reason) prompter.ExpectMessage(QString(c.reason) + "\nChoose other file");
        // The returned reason is the bare sentence; the line "Choose other file" belongs to the
        // box alone.
        EXPECT_EQ(CheckDesignShape(state, t), c.reason ? QString(c.reason) : QString()) << c.rows << "x" << c.columns;
        EXPECT_EQ(state.InputStatus, c.reason ? "Error" : "") << c.rows << "x" << c.columns;
    }
}

TEST_F(Design, ColumnChoiceRefusesAColumnChosenBefore) {
    DesignColumns columns;
    // The step tells which role the next click fills, 1 being the first parameter. It advances on
    // a confirmed choice and stays put when the user declines or the column is refused.
    state.DataWindowStep = 1;
    using Kind = ColumnClickOutcome::Kind;

    prompter.ExpectMessage("Confirm column 2 as 1st parameter", AnswerNo);
    EXPECT_EQ(ChooseDesignColumn(state, columns, 2).Result, Kind::Declined);
    EXPECT_EQ(columns.A, 0);
    EXPECT_EQ(state.DataWindowStep, 1);

    prompter.ExpectMessage("Confirm column 2 as 1st parameter", AnswerYes);
    ColumnClickOutcome out = ChooseDesignColumn(state, columns, 2);
    EXPECT_EQ(out.Result, Kind::Confirmed);
    EXPECT_EQ(out.ProceedText, "Column 2 is 1st parameter.\nSelect column for 2nd parameter");

    // No confirmation is queued here: a column already taken is refused before the user is asked.
    prompter.ExpectMessage("2nd parameter cannot be the same as the 1st one");
    EXPECT_EQ(ChooseDesignColumn(state, columns, 2).Result, Kind::Refused);
    EXPECT_EQ(state.DataWindowStep, 2);
    prompter.ExpectMessage("Confirm column 3 as 2nd parameter", AnswerYes);
    EXPECT_EQ(ChooseDesignColumn(state, columns, 3).ProceedText,
              "Column 3 is 2nd parameter.\nSelect column for 3rd parameter");

    prompter.ExpectMessage("3rd parameter cannot be the same as the 1st or 2nd one")
        .ExpectMessage("3rd parameter cannot be the same as the 1st or 2nd one");
    EXPECT_EQ(ChooseDesignColumn(state, columns, 2).Result, Kind::Refused);
    EXPECT_EQ(ChooseDesignColumn(state, columns, 3).Result, Kind::Refused);
    // Column 1 comes after 2 and 3, showing that the choices need not ascend.
    prompter.ExpectMessage("Confirm column 1 as 3rd parameter", AnswerYes);
    EXPECT_EQ(ChooseDesignColumn(state, columns, 1).ProceedText,
              "Column 1 is 3rd parameter.\nSelect column for observations");

    for (int c : {1, 2, 3}) {
        prompter.ExpectMessage("Observations cannot be the same as the parameters");
        EXPECT_EQ(ChooseDesignColumn(state, columns, c).Result, Kind::Refused) << c;
    }
    // 0 means not chosen yet; three refusals must leave it so.
    EXPECT_EQ(columns.Results, 0);
    prompter.ExpectMessage("Confirm column 5 as observations", AnswerYes);
    // The fourth confirmation reports Complete instead of Confirmed, which ends the selection.
    EXPECT_EQ(ChooseDesignColumn(state, columns, 5).Result, Kind::Complete);
    EXPECT_EQ(columns.A, 2);
    EXPECT_EQ(columns.B, 3);
    EXPECT_EQ(columns.C, 1);
    EXPECT_EQ(columns.Results, 5);
}

TEST_F(Design, FileRunsInAnyOrderAreSortedByTheirCodes) {
    // Run c stands fifth in the file with 57.03 but belongs at index 3, so copying the yields in
    // file order would fail.
    const DesignReadOutcome out = ReadFileDesign(state, TableOf(SampleColumns()), SampleChoice);
    ASSERT_TRUE(out.Accepted);
    EXPECT_EQ(out.Input.Low, SampleLow);
    EXPECT_EQ(out.Input.High, SampleHigh);
    for (int j = 0; j < RunCount; ++j) EXPECT_DOUBLE_EQ(out.Input.Results[j], SampleYields[j]) << j;

    // The factors in other columns: A is the file's third column, B its second.
    const DesignReadOutcome swapped = ReadFileDesign(state, TableOf(SampleColumns()), DesignColumns{3, 2, 4, 5});
    // Index 1 is the run with A alone high. With A read from column 3, that is table row 5 (codes
    // 0, 1, 0 in columns 2 to 4), whose yield is 59.28; row 4 with 62.19 becomes index 2.
    ASSERT_TRUE(swapped.Accepted);
    EXPECT_DOUBLE_EQ(swapped.Input.Results[1], 59.28); // "a": the pH high alone
    EXPECT_DOUBLE_EQ(swapped.Input.Results[2], 62.19);
}

TEST_F(Design, FileRefusalsLeaveNothingComputed) {
    struct Case {
        int column, row; // 1-based in SampleColumns; the cell given instead
        const char* value;
        const char* message;
    };
    // Messages number experiments by file position: row 5 is experiment 3. Setting column 3, row 6
    // to 0 turns experiment 4 from ab into a, which experiment 2 already has, so a is reported
    // twice and ab missing. Equal levels, 60 and 60, count as not higher.
    const Case cases[] = {
        {3, 2, nullptr, "At least one field of levels for 2nd parameter is empty"},
        {4, 1, nullptr, "At least one field of levels for 3rd parameter is empty"},
        {2, 2, "60", "High level of parameter 1 is not higher than low level !"},
        {4, 1, "25", "High level of parameter 3 is not higher than low level !"},
        {5, 5, nullptr, "Datafield for experiment 3 is empty"},
        // Codes other than 0 and 1, an empty code, a repeated combination.
        {2, 4, "2", "Code of 1st parameter in experiment 2 is not 0 or 1"},
        {4, 10, nullptr, "Code of 3rd parameter in experiment 8 is not 0 or 1"},
        {3, 7, "0.5", "Code of 2nd parameter in experiment 5 is not 0 or 1"},
        {3, 6, "0",
         "Experiments 2 and 4 have the same combination of levels a (1, 0, 0); "
         "combination ab (1, 1, 0) is missing"},
        {4, 10, "0",
         "Experiments 4 and 8 have the same combination of levels ab (1, 1, 0); "
         "combination abc (1, 1, 1) is missing"},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps the faults from adding up.
        auto columns = SampleColumns();
        columns[c.column - 1][c.row - 1] = c.value;
        prompter.ExpectMessage(QString(c.message) + "\nChange data");
        const DesignReadOutcome out = ReadFileDesign(state, TableOf(columns), SampleChoice);
        EXPECT_FALSE(out.Accepted) << c.message;
        EXPECT_EQ(out.Message, c.message);
    }
}

TEST_F(Design, TypedLevels) {
    // The fields run name, unit, high, low, so the high level comes before the low one, unlike in
    // the file's rows.
    const std::array<LevelFields, 3> good{{{"T", "°C", "80", "60"}, {"pH", "-", "6", "4"}, {"t", "min", "20", "10"}}};
    const LevelsOutcome ok = ReadTypedLevels(state, good);
    ASSERT_TRUE(ok.Accepted);
    EXPECT_EQ(ok.Low, SampleLow);
    EXPECT_EQ(ok.High, SampleHigh);
    EXPECT_EQ(ok.Dimensions[0], QString::fromUtf8("[°C]"));
    EXPECT_EQ(ok.Headers[2], "t");

    using Focus = LevelsOutcome::Focus;
    struct Case {
        int factor;
        const char *high, *low;
        Focus field;
        const char* message; // shown box; nullptr: none but ParseNumber's
        const char* warning;
    };
    // An empty field is refused without a box and only gets the focus, while an unreadable one is
    // reported by the number parser. Faults between two readable levels name no single field,
    // hence Focus::None. Equal levels have their own message here, unlike in a file.
    const Case cases[] = {
        {0, "", "60", Focus::High, nullptr, nullptr},
        {1, "6", "x4", Focus::Low, nullptr, "Entry '*"},
        {2, "20", "20", Focus::None, "Illegal operation: High and low value of parameter 3 are equal", nullptr},
        {1, "4", "6", Focus::None, "High level of parameter 2 is not higher than low level !\nChange data", nullptr},
    };
    for (const Case& c : cases) {
        auto fields = good;
        fields[c.factor].High = c.high;
        fields[c.factor].Low = c.low;
        if (c.warning) prompter.ExpectMessage(c.warning);
        if (c.message) prompter.ExpectMessage(c.message);
        state.InputStatus = QString();
        const LevelsOutcome out = ReadTypedLevels(state, fields);
        EXPECT_FALSE(out.Accepted) << c.factor;
        EXPECT_EQ(out.Factor, c.factor);
        EXPECT_EQ(out.Field, c.field) << c.factor;
        EXPECT_EQ(state.InputStatus, "") << "a reported refusal leaves no status behind";
    }
}

TEST_F(Design, TypedResults) {
    EXPECT_EQ(ReadResultEntry(state, "12,5", false, 4), 12.5);
    // The last argument counts significant digits, not decimals: 12.345 at 3 gives 12.3. With
    // rounding off, as above, it leaves 12.5 unchanged.
    EXPECT_EQ(ReadResultEntry(state, "12.345", true, 3), 12.3); // rounding on: the shown text's value
    // Empty and unreadable entries both return nothing, but only the unreadable one shows a box.
    EXPECT_EQ(ReadResultEntry(state, "", false, 4), std::nullopt);
    prompter.ExpectMessage(NotReadable);
    EXPECT_EQ(ReadResultEntry(state, "1..2", false, 4), std::nullopt);
    EXPECT_EQ(state.InputStatus, "");

    std::array<std::optional<double>, RunCount> typed;
    for (int j = 0; j < RunCount; ++j) typed[j] = SampleYields[j];
    EXPECT_EQ(CheckTypedResults(state, typed), SampleYields);
    typed[2].reset();
    typed[5].reset();
    // Runs 3 and 6 are both blank; one message names the first gap and the check stops there.
    prompter.ExpectMessage("Datafield for experiment 3 is empty\nChange data");
    EXPECT_EQ(CheckTypedResults(state, typed), std::nullopt);
}

TEST_F(Design, StandardDeviationQuestion) {
    const QString prompt = "What is the typical standard deviation of the results of Yield";
    double s = 0;
    // An empty answer and one of blanks both count as no answer, with no warning.
    prompter.ExpectInput(prompt, "").ExpectInput(prompt, "  ");
    EXPECT_FALSE(AskStandardDeviation(state, s, "Yield")); // Cancel: s stays 0, threshold 0
    EXPECT_FALSE(AskStandardDeviation(state, s, "Yield"));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(SignificanceThreshold(s), 0);

    // An unreadable answer does not end the call: after the box the question is put again, and
    // "0,5" with a decimal comma is taken as 0.5.
    prompter.ExpectInput(prompt, "a0.5").ExpectMessage(NotReadable).ExpectInput(prompt, "0,5");
    EXPECT_TRUE(AskStandardDeviation(state, s, "Yield"));
    EXPECT_EQ(s, 0.5);
    EXPECT_EQ(state.InputStatus, "");
    prompter.ExpectInput(prompt, "");
    EXPECT_FALSE(AskStandardDeviation(state, s, "Yield"));
    // Cancelling keeps the earlier value, so a false return does not mean that s is 0.
    EXPECT_EQ(s, 0.5);
}
