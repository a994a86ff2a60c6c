// The table window of detailed results through the real forms.
#include "ClipboardPictures.h"
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "RegressionSession.h"
#include "TextMeasure.h"
#include "frmDefFunction.h"
#include <QLabel>

using namespace qv;
using namespace qv::straightfit;

namespace {

// Builds on the regression session: a test calls Choose to set up the fit, then Show to open the
// table through its menu command, just as a user would.
struct ValuesWindow : RegressionSession {
    frmValues& Show() {
        Trigger("mnuDispValuesItem");
        EXPECT_NE(values(), nullptr);
        return *values();
    }
    // Reads every column, including those under a merged header, so a text that spans two columns
    // appears twice in the list.
    static QStringList Row(const FlexGrid& g, int r) {
        QStringList out;
        for (int c = 0; c < g.Cols(); ++c) out << g.TextMatrix(r, c);
        return out;
    }
};

} // namespace

TEST_F(ValuesWindow, TheExamplePointByPoint) {
    Choose();
    frmValues& w = Show();
    EXPECT_EQ(program().CurrentMainWindow(), &w);
    EXPECT_EQ(w.windowTitle(), "Table of Values");
    EXPECT_EQ(w.findChild<QLabel*>("lblTitle")->text(), "Linear Regression: Values");

    // The header rows of the main results, centred.
    const FlexGrid& r = w.Results();
    // GridRows joins the cells of a row with a bar. Five points leave 5 - 2 = 3 degrees of freedom
    // for a line, and the two-sided Student's t for 0.05 is then 3.18.
    EXPECT_EQ(GridRows(r), QStringList({"abscissa is column|1", "ordinate is column|2", "number of data points|5",
                                        "Probability of error|0.05", "Student's t| 3.18"}));
    EXPECT_NEAR(r.Left(), (w.WidthTwips() - r.Width() - 100) / 2.0, 1);

    const FlexGrid& g = w.Values();
    // Ten rows are 3 header rows, 5 points and 2 summary rows, so point i stands in row i + 2.
    EXPECT_EQ(g.Rows(), 10);
    EXPECT_EQ(g.Cols(), 6);
    EXPECT_EQ(g.FixedRows(), 3);
    EXPECT_GE(g.Top(), r.Top() + r.Height() + 100);
    const QString residuals = "Residuals y(i)-Y(x(i))";
    EXPECT_EQ(Row(g, 0), QStringList({"i ", "Abscissa x(i)", "Ordinate y(i)", "Calc. Y(x(i))", residuals, residuals}));
    EXPECT_EQ(Row(g, 1), QStringList({"", "conc", "signal", "signal", "abs.", "rel."}));
    EXPECT_EQ(Row(g, 2), QStringList({"", "[mg/l]", "[mAU]", "[mAU]", "[mAU]", "[%]"}));
    // b = 1.99, a = 0.05: Y(1) = 2.04, residual 0.06, 2.94 % of Y.
    EXPECT_EQ(Row(g, 3), QStringList({"1", "1", "2.1", " 2.0400", " 0.0600", " 2.94"}));
    // For x = 5 the line gives 1.99 * 5 + 0.05 = 10.0, which leaves a residual of 0.1, or 1 % of
    // Y.
    EXPECT_EQ(Row(g, 7), QStringList({"5", "5", "10.1", " 10.000", " 0.1000", " 1.000"}));
    // The fitted line runs through the means: 1.99 * 3 + 0.05 = 6.02. The residuals of such a fit
    // average to zero.
    EXPECT_EQ(Row(g, 8), QStringList({"", " 3.0000", " 6.0200", "", "0", "Means"}));
    EXPECT_EQ(Row(g, 9), QStringList({"", "", "", "", " 0.189", "resid. SD"}));

    // The residuals header spans columns 4 and 5 and fits over them.
    EXPECT_TRUE(g.MergeRow(0));
    // The header needs its text width plus 200 twips of padding from both columns together. The 2
    // twips taken off allow for rounding.
    EXPECT_GE(g.ColWidth(4) + g.ColWidth(5), w.Picture1().TextWidth(residuals) + 200 - 2);
    for (int row : {8, 9})
        for (int col = 1; col < 6; ++col) EXPECT_EQ(g.CellBackColor(row, col), SummaryRowColor) << row << "," << col;
    // Row 7 is the last point, so the summary colour must begin right after it and not earlier.
    EXPECT_NE(g.CellBackColor(7, 1), SummaryRowColor);
    EXPECT_NEAR(g.Left(), (w.WidthTwips() - g.Width() - 100) / 2.0, 1);

    struct Item {
        const char* name;
        bool on;
    };
    // The command that opened this window is off while the table shows, and the one for the graph
    // is on.
    const Item items[] = {
        {"mnuOpenItem", false},        {"mnuCloseFileItem", true},   {"mnuRoundItem", false},
        {"mnuSetPItem", true},         {"mnuDispCommentItem", true}, {"mnuInterpolateYItem", true},
        {"mnuInterpolateXItem", true}, {"mnuWeightItem", true},      {"mnuScaleItem", false},
        {"mnuSpecLimitsItem", false},  {"mnuLODItem", false},        {"mnuResidualsItem", false},
        {"mnuClearItem", false},       {"mnuDispGraphItem", true},   {"mnuDispValuesItem", false},
        {"mnuPrintDataItem", false},   {"mnuPrintGraphItem", true},  {"mnuPrintValuesItem", true},
        {"mnuPrintCommentItem", true}, {"mnuClipboardItem", true},
    };
    for (const Item& item : items) EXPECT_EQ(program().IsEnabled(item.name), item.on) << item.name;
}

TEST_F(ValuesWindow, TheTableIsDescribedOnceForTheGridThePictureAndThePage) {
    Choose();
    frmValues& w = Show();
    const TableDescription* table = w.Table("grdValues");
    ASSERT_NE(table, nullptr);
    const FlexGrid& g = w.Values();
    ASSERT_EQ(table->Rows, g.Rows());
    ASSERT_EQ(table->Cols, g.Cols());
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(g.TextMatrix(r, c), table->Text(r, c)) << r << "," << c;
    // Only the residuals header is merged, so columns 4 and 5 of row 0 must lead to the same run.
    ASSERT_EQ(table->Merged.size(), 1u);
    EXPECT_EQ(table->RunAt(0, 5), table->RunAt(0, 4));
    // Row 2 is the last header row and Rows - 3 = 7 the last point, so these rules set off the
    // points from the header and the summary.
    EXPECT_EQ(table->ThickRowRules, (std::vector<int>{0, 2, g.Rows() - 3}));

    // The picture writes the description's texts row by row, the merged header once.
    RecordingCanvas canvas(20000, 20000);
    TablePicture picture{canvas, {}};
    ASSERT_TRUE(DrawTablePicture(state(), g, *table, picture));
    QStringList expected;
    // A cell inside a merged run counts only at the run's first column. Cell (0, 5) is therefore
    // left out, and the 60 cells give 59 texts, empty ones included.
    for (int r = 0; r < table->Rows; ++r)
        for (int c = 0; c < table->Cols; ++c)
            if (!table->RunAt(r, c) || table->RunAt(r, c)->FirstCol == c) expected << table->Text(r, c);
    EXPECT_EQ(canvas.TextStrings(), expected);
    // The results above it are described by the window too.
    ASSERT_NE(w.Table("grdResults"), nullptr);
    EXPECT_EQ(w.Table("grdResults")->Text(2, 1), "5");
}

TEST_F(ValuesWindow, RoundingChangesOnlyThePairs) {
    Choose();
    // Rounding is set before the window is opened, so the table is filled with it in force.
    state().Table.RoundingOn = true;
    state().Table.RoundingDigits = 3;
    const FlexGrid& g = Show().Values();
    // With three digits the pair 1 and 2.1 becomes 1.00 and 2.10, while the calculated value and
    // the residuals read as they do without rounding.
    EXPECT_EQ(Row(g, 3), QStringList({"1", " 1.00", " 2.10", " 2.0400", " 0.0600", " 2.94"}));
}

TEST_F(ValuesWindow, APointWhereTheLineIsZeroHasNoRelativeResidual) {
    // Symmetric about the origin: a = 0, so Y(0) = 0.
    Choose(TwoColumnFile({-2, -1, 0, 1, 2}, {-2, -1.25, 0, 1.25, 2}));
    const FlexGrid& g = Show().Values();
    // Row 5 is the third point, x = 0, after three header rows. Its relative residual would divide
    // by Y = 0, so a text stands in place of a number.
    EXPECT_EQ(g.TextMatrix(5, 1), "0");
    EXPECT_EQ(g.TextMatrix(5, 5), "not calc.");
}

TEST_F(ValuesWindow, AWeightedFitShowsTheRelativeWeights) {
    Choose();
    // The question comes up while the weighted regression starts, so its answer must be queued
    // first.
    fx.prompter.ExpectMessage("Perform weighted Straight Fit*", AnswerYes);
    sf().WeightedRegression();
    auto* e = program().Get<frmDefFunction>("frmDefFunction");
    ASSERT_NE(e, nullptr);
    e->TypeIntoCell(1, "x"); // the standard deviation grows with x
    e->Ok();
    // This prompt belongs to the second half of the command, which goes on only after the function
    // editor has been confirmed.
    fx.prompter.ExpectInput("If a std. dev.*", "0.1");
    sf().FunctionEditorContinue();
    // Pending events are worked off before the state is examined.
    ProgramFixture::ProcessEvents();
    ASSERT_TRUE(state().Weighted);

    frmValues& w = Show();
    EXPECT_EQ(w.findChild<QLabel*>("lblTitle")->text(), "Weighted Linear Regression: Values");
    const FlexGrid& g = w.Values();
    ASSERT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.TextMatrix(0, 6), "Rel. Weight i");
    // Weights 1/x^2 scaled to sum to 5: 5/1.463611 = 3.416 for x = 1, a sixteenth of that at 4.
    EXPECT_EQ(g.TextMatrix(3, 6), " 3.42");
    // 3.416 / 16 = 0.2135, shown with three digits.
    EXPECT_EQ(g.TextMatrix(6, 6), " 0.214");
    double sum = 0;
    for (int row = 3; row < 8; ++row) sum += LeadingNumberValue(g.TextMatrix(row, 6));
    // The sum is taken from the displayed texts, which are rounded to three digits, so it can miss
    // 5 by a little.
    EXPECT_NEAR(sum, 5, 0.01);
    for (int row : {8, 9}) EXPECT_EQ(g.CellBackColor(row, 6), SummaryRowColor);
}

TEST_F(ValuesWindow, ALongTableScrollsInsideTheWindow) {
    std::vector<double> x, y;
    for (int i = 1; i <= 300; ++i) {
        x.push_back(i);
        // The added 0, 0.5 or 1 repeats every three points and keeps the residuals from all being
        // zero.
        y.push_back(2 * i + (i % 3) * 0.5);
    }
    Choose(TwoColumnFile(x, y));
    frmValues& w = Show();
    FlexGrid& g = w.Values();
    // 300 points plus 3 header and 2 summary rows make 305, and point 300 is in row 302.
    EXPECT_EQ(g.Rows(), 305);
    // Only this bit is tested, so it does not matter whether others are set as well.
    EXPECT_EQ(g.ScrollBars() & 2, 2);
    EXPECT_LE(g.Height(), w.HeightTwips() - g.Top() - 380);
    EXPECT_EQ(g.TextMatrix(302, 0), "300");
    // Scrolling refits the grid to the rows in view and keeps the first one.
    g.SetTopRow(200);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(g.TopRow(), 200);
    EXPECT_TRUE(g.RowIsVisible(200));
    // Once the events have been handled, the guard must be down again.
    EXPECT_FALSE(state().GridScroll.ScrollGuard);
}
