// The series from the table: skipped rows, the stable sort with the rows of the points, equal
// abscissas, the refusals, the kept filter, and the smoothed values back in their rows.
#include "ComputedColumn.h"
#include "ScriptedPrompter.h"
#include "TestTables.h"
#include "zudero/FilterChoice.h"
#include "zudero/Series.h"
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::zudero;

namespace {

struct Session {
    ScriptedPrompter p;
    SharedState s{p};
    ZuderoState z;
    Session(DataTable t, int x, int y) {
        s.Table = std::move(t);
        s.XColumn = x;
        s.YColumn = y;
    }
};

} // namespace

TEST(PrepareSeries, SortsStablyAndSeparatesEqualAbscissas) {
    struct Case {
        std::vector<const char*> x, y;
        std::vector<double> pointX, pointY;
        std::vector<int> rows;
    };
    const double s4 = 4.0 / 100000;
    const std::vector<Case> cases = {
        // equal abscissas keep their row order; the first one moves by span / 100000
        {{"3", "1", "2", "2", "0"},
         {"30", "10", "20", "21", "5"},
         {0, 1, 2 - 3 * 1e-5, 2, 3},
         {5, 10, 20, 21, 30},
         {5, 2, 3, 4, 1}},
        // three equal: the first two stand at a - TieShift, the third at a
        {{"4", "2", "2", "2", "0"},
         {"1", "2", "3", "4", "5"},
         {0, 2 - s4, 2 - s4, 2, 4},
         {5, 2, 3, 4, 1},
         {5, 2, 3, 4, 1}},
        // a row with an empty cell is no point
        {{"2", "1", nullptr, "0", "3", "4", "5"},
         {"20", "10", "99", "0", nullptr, "40", "50"},
         {0, 1, 2, 4, 5},
         {0, 10, 20, 40, 50},
         {4, 2, 1, 6, 7}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Session w(TableOf({c.x, c.y}), 1, 2);
        ASSERT_TRUE(PrepareSeries(w.s, w.z).Success) << i;
        ASSERT_EQ(w.z.PointCount(), static_cast<int>(c.pointX.size())) << i;
        for (size_t k = 0; k < c.pointX.size(); ++k) EXPECT_NEAR(w.z.PointX[k], c.pointX[k], 1e-12) << i << " " << k;
        EXPECT_EQ(w.z.PointY, c.pointY) << i;
        EXPECT_EQ(w.z.PointRow, c.rows) << i;
        EXPECT_TRUE(w.p.Done()) << i;
    }
}

TEST(PrepareSeries, TheDocumentedTiesExample) {
    // x 3, 1, 2, 2 with y 30, 10, 20, 21 plus a fifth point beyond, so that the span stays 2.
    Session w(TableOf({{"3", "1", "2", "2", "3"}, {"30", "10", "20", "21", "31"}}), 1, 2);
    ASSERT_TRUE(PrepareSeries(w.s, w.z).Success);
    EXPECT_DOUBLE_EQ(w.z.TieShift, 2.0 / 100000);
    EXPECT_DOUBLE_EQ(w.z.PointX[0], 1);
    EXPECT_DOUBLE_EQ(w.z.PointX[1], 2 - 2.0 / 100000);
    EXPECT_DOUBLE_EQ(w.z.PointX[2], 2);
    EXPECT_EQ(w.z.PointY, (std::vector<double>{10, 20, 21, 30, 31}));
    // the scale keeps the unshifted extremes
    EXPECT_DOUBLE_EQ(w.s.Scale.XMin, 1);
    EXPECT_DOUBLE_EQ(w.s.Scale.XMax, 3);
}

TEST(PrepareSeries, RowNumberAbscissaSkipsEmptyRows) {
    Session w(TableOf({{"5", nullptr, "7", "8", nullptr, "9", "4"}}), 0, 1);
    ASSERT_TRUE(PrepareSeries(w.s, w.z).Success);
    EXPECT_EQ(w.z.PointX, (std::vector<double>{1, 3, 4, 6, 7}));
    EXPECT_EQ(w.z.PointRow, (std::vector<int>{1, 3, 4, 6, 7}));
}

TEST(PrepareSeries, Refusals) {
    {
        Session w(TableOf({{"1", "2", "3", "4", nullptr}, {"1", "2", "3", "4", "5"}}), 1, 2);
        w.p.ExpectMessage(QString("Less than 5 data points") + "\n" + "Choose other vectors");
        const SeriesOutcome out = PrepareSeries(w.s, w.z);
        EXPECT_FALSE(out.Success);
        EXPECT_TRUE(out.Proceed.isEmpty()); // the window stays at the y step
        EXPECT_TRUE(w.p.Done());
    }
    {
        Session w(TableOf({{"2", "2", "2", "2", "2"}, {"1", "2", "3", "4", "5"}}), 1, 2);
        w.p.ExpectMessage("Abscissa range is 0, end of calculations, select other abscissa vector !");
        const SeriesOutcome out = PrepareSeries(w.s, w.z);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.Step, 1);
        EXPECT_EQ(out.Proceed, ColumnChoicePrompt("Select column for independent variable x"));
        EXPECT_TRUE(out.Proceed.contains("(choose col. 0 if x is index 1 ... N)"));
        EXPECT_TRUE(w.p.Done());
    }
    {
        Session w(TableOf({{"1", "2", "3", "4", "5"}, {"7", "7", "7", "7", "7"}}), 1, 2);
        w.p.ExpectMessage("Ordinate range is 0, end of calculations, select other ordinate vector !");
        EXPECT_FALSE(PrepareSeries(w.s, w.z).Success);
        EXPECT_TRUE(w.p.Done());
    }
}

TEST(PrepareSeries, SmoothsOnlyOnceAFilterTypeWasChosen) {
    const DataTable t = TableOf({{"1", "2", "3", "4", "5", "6"}, {"1", "4", "2", "5", "3", "6"}});
    {
        // The dialog was opened but no type chosen: the raw points only.
        Session w(t, 1, 2);
        w.z.SelectMode = "Type";
        w.s.RoadState = "Open";
        const SeriesOutcome out = PrepareSeries(w.s, w.z);
        EXPECT_TRUE(out.Success);
        EXPECT_FALSE(out.Smoothed);
        EXPECT_EQ(w.s.RoadState, "Open");
        EXPECT_TRUE(w.z.Smoothing.SmoothedY.empty());
    }
    {
        Session w(t, 1, 2);
        w.z.Filter = {FilterMovingAverage, 3, 0, 0};
        const SeriesOutcome out = PrepareSeries(w.s, w.z);
        EXPECT_TRUE(out.Smoothed);
        EXPECT_EQ(w.s.RoadState, "Calc");
        ASSERT_EQ(w.z.Smoothing.SmoothedY.size(), 6u);
        EXPECT_DOUBLE_EQ(*w.z.Smoothing.SmoothedY[1], 7.0 / 3);
    }
    {
        // A width kept from a longer series never reaches the filter: it is asked again.
        Session w(t, 1, 2);
        w.z.Filter = {FilterSavitzkyGolay, 7, 3, 2};
        w.s.RoadState = "Open";
        const SeriesOutcome out = PrepareSeries(w.s, w.z);
        EXPECT_TRUE(out.Success);
        EXPECT_FALSE(out.Smoothed);
        EXPECT_TRUE(out.AskWidth);
        EXPECT_EQ(w.s.RoadState, "Open");
    }
}

// The smoothed values go into the rows their points came from, after skipped rows and the sort.
TEST(PrepareSeries, SmoothedValuesLandInTheirSourceRows) {
    Session w(TableOf({{"5", "3", "4", "9", "1", "2"}, {"50", "30", nullptr, "90", "10", "20"}}), 1, 2);
    w.z.Filter = {FilterNone, 1, 0, 0};
    ASSERT_TRUE(PrepareSeries(w.s, w.z).Smoothed);
    AttachComputedColumn(w.s, SmoothedValuesOf(w.z));
    const DataTable& t = w.s.Table;
    ASSERT_EQ(t.ColumnCount, 3);
    const std::vector<double> expected = {50, 30, 0, 90, 10, 20}; // 0: row 3 has no point
    for (int row = 1; row <= 6; ++row) {
        const Cell& c = t.At(3, row);
        EXPECT_EQ(c.IsMissing(), row == 3) << row;
        if (row != 3) {
            EXPECT_DOUBLE_EQ(c.value, expected[row - 1]) << row;
        }
    }
}

// The filter dialog's two questions: the setting in force preselected, OK taking the option;
// OK without a selection keeps the setting (Exit in the dialog changes nothing either).
TEST(FilterChoice, TypeAndOrderQuestions) {
    ZuderoState z;
    z.SelectMode = "Type";
    SelectChoice c = FilterChoiceFor(z);
    EXPECT_EQ(c.Caption, "Select Smoothing Procedure");
    EXPECT_EQ(c.Frame, "Filter Type");
    EXPECT_EQ(c.Options, (QStringList{"none", "Box-Car", "Moving Average", "Savitski-Golay filter"}));
    EXPECT_EQ(c.Selected, 0);
    EXPECT_EQ(TakeFilterChoice(z, 0), FilterChoiceStep::AskWidth);
    EXPECT_TRUE(z.Filter.FilterType.isEmpty());
    const std::vector<QString> types = {FilterNone, FilterBoxCar, FilterMovingAverage, FilterSavitzkyGolay};
    for (int option = 1; option <= 4; ++option) {
        EXPECT_EQ(TakeFilterChoice(z, option), FilterChoiceStep::AskWidth);
        EXPECT_EQ(z.Filter.FilterType, types[option - 1]);
        EXPECT_EQ(FilterChoiceFor(z).Selected, option);
    }
    z.SelectMode = "Order";
    c = FilterChoiceFor(z);
    EXPECT_EQ(c.Caption, "Select Savitzky-Golay Filter Order");
    EXPECT_EQ(c.Frame, "Savitzky-Golay Filter Order");
    EXPECT_EQ(c.Options, (QStringList{"quadratic", "cubic"}));
    EXPECT_EQ(c.Selected, 0);
    EXPECT_EQ(TakeFilterChoice(z, 2), FilterChoiceStep::Smooth);
    EXPECT_EQ(z.Filter.PolynomialOrder, 3);
    EXPECT_EQ(TakeFilterChoice(z, 0), FilterChoiceStep::Smooth);
    EXPECT_EQ(z.Filter.PolynomialOrder, 3);
    EXPECT_EQ(FilterChoiceFor(z).Selected, 2);
    TakeFilterChoice(z, 1);
    EXPECT_EQ(z.Filter.PolynomialOrder, 2);
    EXPECT_EQ(z.Filter.FilterType, FilterSavitzkyGolay); // the order leaves the type
}
