/*
 * Checks the text layer of Duomean: the inputs go through RunDuomeanTests, and the rows, variant
 * lines and sentences built from the result are compared with fixed strings. Typed prepares the
 * state for most cases and sets the flag for typed or file data, which changes how numbers are
 * written. The last test bypasses the calculation and feeds scores straight to the verdict.
 */
#include "duomean/MeanTests.h"
#include "duomean/Results.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::duomean;

namespace {

// The tests are run here as well, so a state from Typed already has Results that belong to its
// Input. A test that changes Input afterwards must run them again.
DuomeanState Typed(double mean1, double mean2, double s1, double s2, int n1, int n2, bool manual) {
    DuomeanState st;
    st.Input.Mean1 = mean1;
    st.Input.Mean2 = mean2;
    st.Input.S1 = s1;
    st.Input.S2 = s2;
    st.Input.N1 = n1;
    st.Input.N2 = n2;
    st.ManualEntry = manual;
    st.Results = RunDuomeanTests(st.Input);
    return st;
}

// Works on its own copy, so the padded cells of the caller stay as they are. Rows compared without
// it have their blanks checked too.
QStringList Trimmed(QStringList cells) {
    for (QString& c : cells) c = c.trimmed();
    return cells;
}

TEST(DuomeanResults, TypedExampleShowsVariantFourAndASignificantDifference) {
    const DuomeanState st = Typed(10, 11, 1, 1, 10, 10, true);
    const std::vector<QStringList> rows = DataSetRows(st);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], (QStringList{"", "data set 1", "data set 2"}));
    EXPECT_EQ(rows[1], (QStringList{"Sample Size N ", "10", "10"}));
    EXPECT_EQ(rows[2], (QStringList{"Mean X ", "10", "11"})); // as typed
    EXPECT_EQ(rows[3], (QStringList{"Standard Dev. S ", "1", "1"}));
    // t(9) = 2.2628 times sqrt(1/10); S times sqrt(9 / 2.7064) and sqrt(9 / 16.922).
    EXPECT_EQ(Trimmed(rows[4]), (QStringList{"Conf. limits X: upper", "10.716", "11.716"}));
    EXPECT_EQ(Trimmed(rows[5]), (QStringList{"lower", "9.2844", "10.284"}));
    EXPECT_EQ(Trimmed(rows[6]), (QStringList{"Conf. limits S: upper", "1.82", "1.82"}));
    EXPECT_EQ(Trimmed(rows[7]), (QStringList{"lower", "0.729", "0.729"}));

    EXPECT_EQ(FTestInterpretation(st.Results.FTest),
              "INTERPRETATION OF F-TEST :    the standard deviations are indistinguishable");
    EXPECT_TRUE(FTestValuesText(st.Results.FTest)
                    .startsWith("calculated F-value :   1.00 ;          critical F-value :   3.1"));

    // Equal counts and indistinguishable standard deviations leave one variant: sqrt(1/10 + 1/10)
    // = 0.447, t = 1 / 0.447 = 2.24 with 10 + 10 - 2 = 18 degrees of freedom.
    const std::vector<VariantLine> lines = VariantLines(st.Results);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Variant, 4);
    EXPECT_FALSE(lines[0].Grey);
    EXPECT_EQ(Trimmed(lines[0].Cells),
              (QStringList{"0.447", "18", "2.24", "2.10", "0.0191", "0.0382", "H1", "[1, 3, 5]"}));
    EXPECT_EQ(TTestInterpretation(st),
              "INTERPRETATION OF t-TEST :    Difference 1 between means is significant on p = 0.05 level");
    EXPECT_EQ(DuomeanFileLabel(DataTable{}, true), "manual data entry");

    // Typed decimals: their difference with their digits, without the subtraction's binary rest.
    EXPECT_EQ(TTestInterpretation(Typed(10.2, 10.9, 0.3, 0.4, 6, 5, true)),
              "INTERPRETATION OF t-TEST :    Difference 0.7 between means is significant on p = 0.05 level");
}

TEST(DuomeanResults, FileDataAreFormattedAndVariantFiveIsGrey) {
    // F = 9 / 1 = 9 is above its critical value, so three variants for unequal variances replace
    // variant 4. The standard error is sqrt(9/10 + 1/10) = 1, hence t = 1, which is not
    // significant.
    DuomeanState st = Typed(10, 11, 3, 1, 10, 10, false);
    EXPECT_EQ(DataSetRows(st)[2], (QStringList{"Mean X ", " 10.000", " 11.000"}));
    EXPECT_EQ(FTestInterpretation(st.Results.FTest),
              "INTERPRETATION OF F-TEST :    the standard deviations are significantly different");
    const std::vector<VariantLine> lines = VariantLines(st.Results);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].Grey);
    EXPECT_FALSE(lines[1].Grey);
    EXPECT_EQ(lines[1].Cells[1], "8");
    EXPECT_EQ(
        TTestInterpretation(st),
        "INTERPRETATION OF t-TEST :    Difference  1.00 between means is not significant, presumably delta x = 0");
    DataTable table;
    table.FilePath = "/data/two.dat";
    EXPECT_EQ(DuomeanFileLabel(table, false), "File /data/two.dat");
    EXPECT_EQ(VariantHeaderRows().size(), 3u);
}

TEST(DuomeanResults, VerdictOfTheScoreRatio) {
    DuomeanResults r;
    EXPECT_EQ(TTestVerdict(r), ""); // no run yet
    // An H1 outcome adds 2 to the score, so score / count runs from 0 (no H1) to 2 (H1
    // throughout). Anything between is uncertain: 4 / 3 = 1.33 and 2 / 3 = 0.67.
    const struct {
        int score, count;
        const char* verdict;
    } cases[] = {{0, 3, "not significant, presumably delta x = 0"},
                 {4, 3, "uncertain, as outcome is model dependent"}, // H1, H0, H1
                 {2, 3, "uncertain, as outcome is model dependent"},
                 {6, 3, "significant on p = 0.05 level"},
                 {2, 1, "significant on p = 0.05 level"}};
    for (const auto& c : cases) {
        r.Score = c.score;
        r.TestCount = c.count;
        EXPECT_EQ(TTestVerdict(r), c.verdict) << c.score << "/" << c.count;
    }
}

} // namespace
