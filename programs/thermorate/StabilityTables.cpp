/*
 * Turns the fitted results in st and the raw data pairs into table descriptions: first the cell
 * texts, then the alignment, then the rules. Sets count from 1, and set n reads its times from
 * data column 2n - 1 and its assays from column 2n. The results hold variances, so a standard
 * deviation is shown as a square root and a confidence limit as that root times the t value. The
 * rules of the values table are a function of their own, so that a description read back from a
 * grid can be given the same ones.
 */
#include "thermorate/StabilityTables.h"
#include "ClipboardPictures.h"
#include "DrawCentredHeaderTable.h"
#include "FlexGrid.h"
#include "NumberText.h"
#include "thermorate/ShelfLife.h"
#include <cmath>

namespace qv::thermorate {

namespace {

QString Sig(double v, int digits, int length) { return FormatSignificant(v, digits, length); }

// The percentage is taken of the absolute value, so a falling slope still gives a positive one: a
// part of 0.05 on a slope of -0.5 gives 10. A whole of exactly 0 gives words in place of a
// division by zero.
QString Relative(const QString& prefix, double part, double whole) {
    if (whole == 0) return QStringLiteral("not calc.");
    return prefix + Sig(100 * part / std::abs(whole), 3, 8);
}

} // namespace

TableDescription StabilityResultsTable(const ThermorateState& st) {
    const int sets = st.Results.SetCount();
    // Two header rows and one label column are fixed. Without any sets only the label column is
    // left.
    TableDescription t(22, sets + 1, 2, 1);
    const char* labels[22] = {"",
                              "",
                              "number of data points",
                              "",
                              nullptr,
                              "std. dev. of slope",
                              "CL(slope)",
                              "rel. CL(slope)",
                              "",
                              "intercept [%]",
                              "std. dev. of interc.",
                              "CL(intercept)",
                              "rel. CL(intercept)",
                              "",
                              "residual std. dev.",
                              "",
                              "mean k",
                              "upper CL(k)",
                              "lower CL(k)",
                              "",
                              "shelf life 95%",
                              "shelf life 90%"};
    // The null label marks the slope's row, the one label that depends on the chosen time unit.
    // Empty labels are spacer rows, which the loop below leaves empty too.
    for (int r = 0; r < 22; ++r)
        t.SetText(r, 0, labels[r] ? QString(labels[r]) : "slope [% per " + st.Unit.TimeUnitName + "]");
    for (int i = 1; i <= sets; ++i) {
        const auto at = [&](int col) { return st.Results.At(i, col); };
        const double b = at(ColSlope), a = at(ColIntercept), t95 = at(ColT95);
        const double sb = std::sqrt(at(ColVb)), sa = std::sqrt(at(ColVa));
        // Each set's column gets the same words, which the merged header needs.
        t.SetText(0, i, "storage temperature");
        // Temperatures are stored from 0, so set i takes entry i - 1. When fewer temperatures than
        // sets are stored, 0 is shown and nothing is read past the end.
        t.SetText(
            1, i,
            PlainNumberText(st.StorageTemperatures.size() >= size_t(i) ? st.StorageTemperatures[size_t(i - 1)] : 0) +
                " °C");
        t.SetText(2, i, PlainNumberText(at(ColN)));
        t.SetText(4, i, Sig(b, 4, 9));
        t.SetText(5, i, "± " + Sig(sb, 3, 8));
        t.SetText(6, i, "± " + Sig(sb * t95, 3, 8));
        t.SetText(7, i, Relative(" ±", sb * t95, b));
        t.SetText(9, i, Sig(a, 4, 9));
        t.SetText(10, i, "± " + Sig(sa, 3, 8));
        t.SetText(11, i, "± " + Sig(sa * t95, 3, 8));
        t.SetText(12, i, Relative("± ", sa * t95, a));
        t.SetText(14, i, Sig(std::sqrt(at(ColS2)), 3, 8));
        t.SetText(16, i, Sig(at(ColLnRate), 3, 8));
        t.SetText(17, i, Sig(at(ColLnRateMinus), 3, 8));
        t.SetText(18, i, Sig(at(ColLnRatePlus), 3, 8));
        t.SetText(20, i, FormatStorageLife(at(ColLife95), st.Unit));
        t.SetText(21, i, FormatStorageLife(at(ColLife90), st.Unit));
    }
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = CellAlign::RightCenter;
    t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsCentredHeaderTable(t, 1);
    return t;
}

TableDescription SetResultsTable(const ThermorateState& st, int set) {
    TableDescription t(9, 2, 0, 1);
    // A set out of range gives an empty table of the same size, so a caller need not check the
    // number first.
    if (set < 1 || set > st.Results.SetCount()) return t;
    const auto at = [&](int col) { return st.Results.At(set, col); };
    const QString rows[9][2] = {
        {"abscissa is column", QString::number(2 * set - 1)},
        {"ordinate is column", QString::number(2 * set)},
        {"number of data points", PlainNumberText(at(ColN))},
        {"slope", Sig(at(ColSlope), 4, 9)},
        {"std. dev. of slope", Sig(std::sqrt(at(ColVb)), 3, 8)},
        {"intercept", Sig(at(ColIntercept), 4, 9)},
        {"std. dev. of intercept", Sig(std::sqrt(at(ColVa)), 3, 8)},
        {"Student's t", Sig(at(ColT95), 3, 8)},
        {"residual std. dev.", " ±" + Sig(std::sqrt(at(ColS2)), 3, 8)},
    };
    for (int r = 0; r < 9; ++r) {
        t.SetText(r, 0, rows[r][0]);
        t.SetText(r, 1, rows[r][1]);
    }
    t.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(t);
    return t;
}

TableDescription StabilityValuesTable(const DataTable& table, const ThermorateState& st, int set) {
    // Out of range, only the three empty header rows are returned.
    if (set < 1 || set > st.Results.SetCount()) return TableDescription(3, 6, 3, 1);
    return ValuesAndResidualsTable(table, 2 * set - 1, 2 * set, ExtractColumnPair(table, 2 * set - 1, 2 * set),
                                   st.Results.At(set, ColIntercept), st.Results.At(set, ColSlope));
}

TableDescription ValuesAndResidualsTable(const DataTable& table, int timeColumn, int assayColumn, const PairList& pairs,
                                         double a, double b, int extraRows) {
    const int n = pairs.PairCount();
    // With 5 pairs and 2 extra rows there are 10 rows: the pairs fill rows 3 to 7, and rows 8 and
    // 9 stay empty for the caller.
    TableDescription t(n + 3 + extraRows, 6, 3, 1);
    const QString head0[] = {
        "i ", "Abscissa x(i)", "Ordinate y(i)", "Calc. Y(x(i))", "Residuals y(i)-Y(x(i))", "Residuals y(i)-Y(x(i))"};
    for (int c = 0; c < 6; ++c) t.SetText(0, c, head0[c]);
    // Column numbers count from 1, the lists from 0. A column beyond the list gives an empty text
    // through value().
    const QString timeHeader = table.Headers.value(timeColumn - 1), assayHeader = table.Headers.value(assayColumn - 1);
    const QString timeDim = table.Dimensions.value(timeColumn - 1), assayDim = table.Dimensions.value(assayColumn - 1);
    t.SetText(1, 1, timeHeader);
    t.SetText(1, 2, assayHeader);
    t.SetText(1, 3, assayHeader);
    t.SetText(1, 4, "abs.");
    t.SetText(1, 5, "rel.");
    t.SetText(2, 1, timeDim);
    t.SetText(2, 2, assayDim);
    t.SetText(2, 3, assayDim);
    t.SetText(2, 4, assayDim);
    t.SetText(2, 5, "[%]");
    for (int j = 1; j <= n; ++j) {
        const double x = pairs.Time[size_t(j - 1)], y = pairs.Assay[size_t(j - 1)];
        // For a = 100, b = -0.5 and x = 6 the line gives 97; a measured 96.4 then has the residual
        // -0.6, negative below the line.
        const double fitted = a + b * x;
        t.SetText(j + 2, 0, QString::number(j));
        t.SetText(j + 2, 1, DataValueText(table, x));
        t.SetText(j + 2, 2, DataValueText(table, y));
        t.SetText(j + 2, 3, Sig(fitted, 5, 10));
        t.SetText(j + 2, 4, Sig(y - fitted, 3, 8));
        t.SetText(j + 2, 5, RelativeResidualText(y, fitted));
    }
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = CellAlign::RightCenter;
    RuleAsStabilityValuesTable(t);
    return t;
}

// Merges and thin column rules are cleared first, so this can be applied to a description that
// already has some, and more than once. The column counts are checked because the table may come
// from any grid.
void RuleAsStabilityValuesTable(TableDescription& t) {
    t.Merged.clear();
    if (t.Cols >= 6) t.Merged.push_back({0, 4, 5});
    t.ThinRowRulesFrom = 3;
    t.ThinColumnRules.clear();
    const int last = t.Rows - 1;
    // No thin rule is put after the last column: six columns get them after columns 0 to 3 here,
    // three columns only after 0 and 1.
    for (int c = 0; c <= std::min(3, t.Cols - 2); ++c) t.ThinColumnRules.push_back({c, 0, last});
    // Starts at row 1, because in row 0 the residuals header runs across columns 4 and 5 and a
    // rule would cut through it.
    if (t.Cols >= 6) t.ThinColumnRules.push_back({4, 1, last});
    t.ThickRowRules = {0, 2};
    t.ThickColumnRules = {0};
    t.PictureTextOnFrame = false;
}

bool RenderStabilityValuesTable(SharedState& state, const FlexGrid& grid, PictureBox& picture) {
    // The texts come from the grid as it is now, so whatever set it shows is the one drawn.
    TableDescription t = DescribeGrid(grid);
    RuleAsStabilityValuesTable(t);
    return DrawTablePicture(state, grid, t, picture);
}

} // namespace qv::thermorate
