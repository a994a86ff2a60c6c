#pragma once
// Homoset's group statistics, the Bartlett test of the group variances and the one-way analysis
// of variance, with the Tests menu's decisions and the texts of the tests window. No window is
// touched: the windows show what these functions return.
#include "DataTable.h"
#include "SharedState.h"
#include "homoset/HomosetState.h"
#include <QString>
#include <QStringList>

namespace qv::homoset {

// The refusal of values whose spread or sums of squares leave the range of numbers.
inline constexpr const char* TooLargeMessage = "Values too large for the calculations, select other vectors !";

// The ViewMode values of this part of the program.
inline const QString ViewBartlett = QStringLiteral("Bartlett");
inline const QString ViewAnova = QStringLiteral("Anova");
inline const QString ViewMeansGraph = QStringLiteral("MeansG");

// Message: the exclamation box to show when Success is false.
struct GroupOutcome {
    bool Success = false;
    QString Message;
};

// Counts the non-empty cells of range's columns and sets the graph scale (abscissa the group
// numbers, ordinate the values widened by 1/20 of their span each side, the suite's tick rule).
// Refused: a column of fewer than 2 values ("Column c contains less than 2 values. Select other
// columns", later columns not examined), then values without a spread that can be told from their
// rounding, at any scale ("Ordinate range is 0, end of calculations, select other vectors !"),
// which would leave the tick rule a logarithm of 0, then a span beyond the range of numbers
// (TooLargeMessage). Only a range that passes is stored, with its counts and scale; a refusal
// changes nothing.
GroupOutcome LoadGroups(const DataTable& table, const GroupRange& range, HomosetState& st, GraphScale& scale);

// The mean of column's non-empty cells (the count LoadGroups stored).
double GroupMean(const DataTable& table, const HomosetState& st, int column);

// Means, standard deviations and every Bartlett and variance-analysis figure of the stored
// range, by the accurate sums: each group's mean as its offset from the grand mean, so the sum of
// squares between the groups keeps its digits however far the values lie from 0, and the
// Bartlett terms and F from the variances' ratios, so they do not depend on the data's scale.
// A group without a spread that can be told from its rounding is refused ("Standard deviation of
// group c is equal to zero! Select other vectors", c the column number); a figure that leaves the
// range of numbers by TooLargeMessage. The statistics are stored only when every group passes.
GroupOutcome ComputeGroupStatistics(const DataTable& table, HomosetState& st);

// Variances homogeneous (equality counts as homogeneous), and means different (equality counts
// as one population).
bool VariancesHomogeneous(const GroupStatistics& s);
bool MeansDiffer(const GroupStatistics& s);

// The Tests menu. Bartlett: BartlettDone, ViewMode "Bartlett", the tests window opens in front.
void BartlettCommand(SharedState& state, HomosetState& st);
// ANOVA: refused with "ANOVA not possible because standard deviations are inhomogeneous" when
// the variances differ; else AnovaDone, ViewMode "Anova". true: open the tests window.
bool AnovaCommand(SharedState& state, HomosetState& st);
// Multiple range test: refused with "MULTIPLE RANGE TEST not possible because all means belong
// to the same population" unless the means differ; else RangeTestDone, ViewMode "Homoset1" and
// the range test is built at once (order, reaches and groups), so the grouped-means view, its
// print and its clipboard object show this choice's grouping from the start. true: close the
// current window and open the values window.
bool RangeTestCommand(SharedState& state, HomosetState& st);

// The tests window, in the Bartlett layout (ViewMode "Bartlett") or the variance-analysis one.
struct TestsWindowTexts {
    QString Title;
    QList<QStringList> Rows; // 8 or 12 rows of two cells; row 3 empty
    QString Interpretation;  // the bold line
    QString SecondLine;      // the variance-analysis layout's plain line; "" in the Bartlett one
};
// Also sets the layout's conclusion text (BartlettConclusion or AnovaConclusion). Row 4 of the
// variance-analysis layout shows the over-all standard deviation its label names, sqrt(MSTotal).
TestsWindowTexts BuildTestsWindow(HomosetState& st, bool bartlettLayout);

// The three rows the graph and values windows show above their contents.
QList<QStringList> GroupResultsRows(const HomosetState& st);

} // namespace qv::homoset
