#pragma once
// Two straight lines fitted to two point sets, the point where they cross and confidence limits
// of its abscissa: the overlap of the two lines' normal distributions of y, summed over a grid
// of abscissas around the crossing into a cumulative per cent read off at 50 p and 100 - 50 p.
#include "DataTable.h"
#include "SharedState.h"
#include "Statistics.h"
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace qv::vivuvadov {

// Rows of the overlap table.
inline constexpr int OverlapRows = 500;

struct OverlapRow {
    double X = 0;          // abscissa
    double Density = 0;    // overlap density at X, as OverlapDensity gives it at the crossing's SEs
    double Cumulative = 0; // per cent of the densities of the rows before
};

struct Ridedizozion {
    double X = 0, Y = 0;           // the crossing
    double HalfWidth = 0;          // of the window of abscissas around X
    std::vector<OverlapRow> Table; // OverlapRows rows
    double LowerLimit = 0, UpperLimit = 0;
    double LowerPercent = 0, UpperPercent = 0;
};

// The program's records beside the shared state (whose DataWindowStep is the column choice's
// step and whose Scale is the graph's).
struct VivuvadovState {
    DataTable FirstTable, SecondTable;
    bool SeparateFiles = false;
    bool SecondFileShown = false;
    int X1Column = 0, Y1Column = 0, X2Column = 0, Y2Column = 0;
    QString ValuesRegression = "1";
    QString ProceedText; // the data window's instruction
    std::vector<double> X1, Y1, X2, Y2;
    RegressionState Line1, Line2;
    Ridedizozion Crossing;
};

// The unweighted line through the pairs with the t of probabilityIndex (the suite's line fit).
// A line the fit refuses (x without spread against their own size) has no statistics: f = 0.
RegressionState FitRegressionLine(std::span<const double> x, std::span<const double> y, int probabilityIndex);

// The fitted line at x, taken from its centre: ym + b (x - xm). Far from 0 this keeps the
// digits that a + b x loses to the cancellation of a against b x.
double LineAt(const RegressionState& line, double x);

// Half-width of the confidence interval of the abscissa read off the line at ordinate y:
// t sqrt(s^2/b^2 (1/n + (y - ym)^2/(b^2 Sxx))).
double XHalfWidth(const RegressionState& line, double y);

// The overlap density at x: the two lines' distributions of their mean y at x, multiplied and
// summed over 201 ordinates from ys - B to ys + B (B = t1 s1 + t2 s2), divided by s1 s2. Only
// the shape of the densities counts: this is the density times the product refS1 refS2 (the
// standard errors at the crossing), which keeps it near 1 however large or small the data.
double OverlapDensity(const RegressionState& line1, const RegressionState& line2, double ys, double x, double refS1 = 1,
                      double refS2 = 1);

// The crossing, the overlap table and the limits at the lines' p. The lines must cross and
// have slopes and residual SDs above 0 (RunRidedizozion refuses the others). The crossing
// (a2 - a1)/(b1 - b2) is taken from the lines' centres, so that data far from 0 keep its digits.
Ridedizozion RidedizozionLimits(const RegressionState& line1, const RegressionState& line2);

// Why the two fitted lines give no limits ("" when they do): a slope of 0, a residual SD of 0
// or parallel lines.
QString CrossingRefusal(const RegressionState& line1, const RegressionState& line2);

// True when the crossing, its window or its limits are not all finite numbers: lines so nearly
// parallel that they cross beyond the reals, which the run refuses as parallel.
bool CrossingBeyondTheReals(const Ridedizozion& r);

struct RunOutcome {
    enum Kind {
        ShowGraph,        // everything set; unload the data window, show the graph
        StayInDataWindow, // refused; the step and ProceedText are set again
        ReloadDataWindow, // refused; the data window loads again (file 1 for regression 1)
        ShowFileChoice,   // refused; unload the data window and show the file choice again
    };
    Kind Result = StayInDataWindow;
};

// The fourth confirmed click's computation: both point sets (rows with an empty cell left out
// of that regression only), the graph scale over both, both fits with their checks, the
// limits. Every refusal shows its exclamation box; a refusal changes none of the results.
RunOutcome RunRidedizozion(SharedState& state, VivuvadovState& vs);

// The probability dialog's OK: both fits and the limits again at the new index on the same
// point sets and scale, without the checks of the run.
void SelectProbability(SharedState& state, VivuvadovState& vs, int probabilityIndex);

} // namespace qv::vivuvadov
