// The results column of a typed design: header, dimension, the eight results, corrections, OK.
#include "ScriptedPrompter.h"
#include "TrivarFixtures.h"
#include "trivar/TypedEntry.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::trivar;
using namespace qv::trivar::testing;

namespace {

// Each test scripts the messages it expects on the prompter before the call that shows them.
// TearDown then fails the test if a scripted message never came, so a refusal that stops appearing
// is noticed even when the other checks pass.
struct TypedDesign : ::testing::Test {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    void TearDown() override { EXPECT_TRUE(prompter.Done()) << prompter.Pending() << " prompts not shown"; }
};

const QString ResultPrompt =
    "Enter experimental result for indicated combination of factors and levels, then press ENTER";
const QString CompletePrompt =
    "Input complete: Click OK or in case of mistakes, click on respective cell, enter correct value and press ENTER";
const QString FurtherPrompt = "For further corrections click on respective cell, otherwise click OK";

} // namespace

TEST_F(TypedDesign, EightResultsThenACorrection) {
    TypedEntry e = NewTypedEntry();
    EXPECT_EQ(TypedEntryPrompt(e), "Enter heading of what was measured (experimental results)\nand press ENTER");
    EXPECT_EQ(e.MarkedRow, 1);
    EXPECT_EQ(ClickTypedCell(e, 5, 4), ""); // no corrections while the column is being typed

    // The last two arguments are the rounding switch and the number of digits. With the switch
    // off, as here, the 4 has no effect on the text. Headings and dimensions go through the same
    // call as results, and the marked row decides how the text is taken.
    EntryStep s = EnterTypedText(state, e, "Yield", false, 4);
    EXPECT_EQ(s.CellRow, 1);
    EXPECT_EQ(s.ProceedText, "Enter dimension of experimental results and press ENTER");
    s = EnterTypedText(state, e, "%", false, 4);
    // The bare "%" comes back in brackets, and the bracketed text is also what the entry stores as
    // its dimension.
    EXPECT_EQ(s.CellText, "[%]");
    EXPECT_EQ(s.ProceedText, ResultPrompt);
    EXPECT_EQ(e.Header, "Yield");
    EXPECT_EQ(e.Dimension, "[%]");

    // The second result first unreadable: nothing changes, the row stays marked.
    EXPECT_TRUE(EnterTypedText(state, e, "57.83", false, 4).Accepted);
    prompter.ExpectMessage("Entry '*");
    s = EnterTypedText(state, e, "62..19", false, 4);
    EXPECT_FALSE(s.Accepted);
    // Rows 1 and 2 hold the heading and the dimension, so Results[j] belongs to row j + 3. The
    // second result, index 1, is therefore typed in row 4.
    EXPECT_EQ(e.MarkedRow, 4);
    EXPECT_FALSE(e.Results[1].has_value());
    EXPECT_EQ(state.InputStatus, "");
    // A decimal comma is read like a point: "62,19" is stored as 62.19.
    s = EnterTypedText(state, e, "62,19", false, 4);
    EXPECT_EQ(s.CellRow, 4);
    EXPECT_EQ(e.Results[1], 62.19);
    for (int j = 2; j < RunCount; ++j) {
        s = EnterTypedText(state, e, QString::number(SampleYields[j]), false, 4);
        EXPECT_EQ(s.CellRow, j + 3);
    }
    // Here s is still the step of the last pass, j = 7 in row 10. The eighth result ends the
    // typing: no row stays marked, and from now on a cell must be clicked before a text is taken.
    EXPECT_EQ(s.ProceedText, CompletePrompt);
    EXPECT_EQ(e.EntryState, "not Corr");
    EXPECT_EQ(e.MarkedRow, 0);

    // Enter with no cell clicked goes nowhere.
    EXPECT_FALSE(EnterTypedText(state, e, "99", false, 4).Accepted);
    // Column 3 holds no results and row 2 holds the dimension, so neither can be corrected. Row 5
    // of column 4 is result 5 - 2 = 3.
    EXPECT_EQ(ClickTypedCell(e, 5, 3), "");
    EXPECT_EQ(ClickTypedCell(e, 2, 4), "");
    EXPECT_EQ(ClickTypedCell(e, 5, 4), "correct result number 3\nand press ENTER");
    s = EnterTypedText(state, e, "59.284", true, 4); // rounding on: the rounded text and its value
    EXPECT_EQ(s.CellRow, 5);
    EXPECT_EQ(s.CellText, " 59.28");
    EXPECT_EQ(s.ProceedText, FurtherPrompt);
    EXPECT_EQ(e.EntryState, "Corr");

    const std::optional<RunValues> y = AcceptTypedEntry(state, e);
    ASSERT_TRUE(y.has_value());
    // The comparison is exact. The correction fits because 59.284 is stored as its rounded value
    // 59.28, and the loop's QString::number writes six significant digits, so the sample's results
    // must not need more.
    EXPECT_EQ(*y, SampleYields);
    EXPECT_EQ(e.EntryState, "New");
}

TEST_F(TypedDesign, OkNeedsAllEightResults) {
    TypedEntry e = NewTypedEntry();
    EnterTypedText(state, e, "Yield", false, 4);
    EnterTypedText(state, e, "%", false, 4);
    EnterTypedText(state, e, "57.83", false, 4);
    // One result was typed, so experiment 2 is the first gap and the one named. Its cell is row 2
    // + 2 = 4, which stays marked.
    prompter.ExpectMessage("Datafield for experiment 2 is empty\nChange data");
    EXPECT_FALSE(AcceptTypedEntry(state, e).has_value());
    EXPECT_EQ(e.EntryState, "New");
    EXPECT_EQ(e.MarkedRow, 4); // the entry goes on where it stopped
}

TEST_F(TypedDesign, CorrectionsOfAnAnalysedDesign) {
    // This entry starts with all results filled and no row marked, so a text is refused until a
    // cell is clicked. Its state is "Change" after the correction and stays so after acceptance,
    // whereas a newly typed design goes back to "New".
    TypedEntry e = CorrectionEntry("Yield", "[%]", SampleYields);
    EXPECT_EQ(TypedEntryPrompt(e), "Click on cell in last column you want to change");
    EXPECT_FALSE(EnterTypedText(state, e, "1", false, 4).Accepted);
    EXPECT_EQ(ClickTypedCell(e, 10, 4), "correct result number 8\nand press ENTER");
    EXPECT_EQ(EnterTypedText(state, e, "71", false, 4).ProceedText, FurtherPrompt);
    EXPECT_EQ(e.EntryState, "Change");
    const std::optional<RunValues> y = AcceptTypedEntry(state, e);
    ASSERT_TRUE(y.has_value());
    EXPECT_EQ((*y)[7], 71);
    EXPECT_EQ((*y)[0], SampleYields[0]);
    EXPECT_EQ(e.EntryState, "Change");
}
