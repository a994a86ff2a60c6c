#include "vivuvadov/Ridedizozion.h"
#include "AccurateSums.h"
#include "GraphArithmetic.h"
#include "LineFit.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::vivuvadov {

namespace {

double Square(double v) { return v * v; }

// The standard error of the line's mean y at x: the confidence band without its t.
double MeanSe(const RegressionState& line, double x) { return ConfidenceBandY(line, x) / line.t; }

void Pairs(const DataTable& table, int xColumn, int yColumn, std::vector<double>& x, std::vector<double>& y) {
    x.clear();
    y.clear();
    const auto valid = [&](int c) { return c >= 1 && c <= table.ColumnCount; };
    if (!valid(xColumn) || !valid(yColumn)) return;
    for (int row = 1; row <= table.RowCount; ++row) {
        const std::optional<double> vx = FiniteValue(table.At(xColumn, row));
        const std::optional<double> vy = FiniteValue(table.At(yColumn, row));
        if (!vx || !vy) continue;
        x.push_back(*vx);
        y.push_back(*vy);
    }
}

// The extremes of both sets from their own values: a start of +-1E30 would stand for the
// extreme of values beyond it.
void Extremes(const std::vector<double>& a, const std::vector<double>& b, double& min, double& max) {
    min = HUGE_VAL;
    max = -HUGE_VAL;
    for (const std::vector<double>* v : {&a, &b})
        for (double x : *v) {
            min = std::min(min, x);
            max = std::max(max, x);
        }
}

// A range that cannot be told from the rounding of the values it spans.
bool NoRange(double range, double min, double max) {
    return RangeIsNegligible(range, std::max(std::fabs(min), std::fabs(max)));
}

QString ParallelLines() { return QStringLiteral("The regression lines are parallel, no intersection"); }

// A residual SD that cannot be told from the rounding of the data's own values.
bool NoResidualSpread(const RegressionState& line, double largestY) {
    return !(line.s2 > 0) || RangeIsNegligible(std::sqrt(line.s2), largestY);
}

} // namespace

RegressionState FitRegressionLine(std::span<const double> x, std::span<const double> y, int probabilityIndex) {
    const LineFitOutcome fit = FitWeightedLine(x, y);
    if (fit.Degenerate) {
        RegressionState line;
        line.n = static_cast<int>(x.size());
        line.Syy = fit.Syy;
        return line;
    }
    return LineStatistics(fit, probabilityIndex);
}

double LineAt(const RegressionState& line, double x) { return line.ym + line.b * (x - line.xm); }

double XHalfWidth(const RegressionState& line, double y) {
    const double b2 = Square(line.b);
    return line.t * std::sqrt(line.s2 / b2 * (1.0 / line.n + Square(y - line.ym) / (b2 * line.Sxx)));
}

double OverlapDensity(const RegressionState& line1, const RegressionState& line2, double ys, double x, double refS1,
                      double refS2) {
    const double y1 = LineAt(line1, x), y2 = LineAt(line2, x);
    const double s1 = MeanSe(line1, x), s2 = MeanSe(line2, x);
    const double B = line1.t * s1 + line2.t * s2;
    CompensatedSum sum;
    for (int i = 0; i <= 200; ++i) {
        const double y = ys - B + i * (B / 100);
        sum.Add(std::exp(-0.5 * (Square((y - y1) / s1) + Square((y - y2) / s2))));
    }
    // Divided by s1 s2 as ratios, so that neither the product nor the quotient leaves the reals.
    return sum.Value() * (refS1 / s1) * (refS2 / s2);
}

Ridedizozion RidedizozionLimits(const RegressionState& line1, const RegressionState& line2) {
    Ridedizozion r;
    // (a2 - a1)/(b1 - b2) from line 1's centre: the difference of the lines there over the
    // difference of their slopes.
    const double offset = (LineAt(line2, line1.xm) - line1.ym) / (line1.b - line2.b);
    r.X = line1.xm + offset;
    // Line 1 there, from the offset itself: the crossing's own rounding far from 0 stays out.
    r.Y = line1.ym + line1.b * offset;
    const double w = XHalfWidth(line2, r.Y) + XHalfWidth(line1, r.Y);
    r.HalfWidth = w;
    r.Table.resize(OverlapRows);
    const double refS1 = MeanSe(line1, r.X), refS2 = MeanSe(line2, r.X);
    for (int i = 0; i < OverlapRows; ++i) {
        OverlapRow& row = r.Table[size_t(i)];
        row.X = r.X - w + i * (2 * w / (OverlapRows - 1));
        row.Density = OverlapDensity(line1, line2, r.Y, row.X, refS1, refS2);
    }
    // The sum lags one row: row i holds the densities of the rows before it.
    r.Table[0].Cumulative = 0;
    CompensatedSum running;
    for (int i = 1; i < OverlapRows; ++i) {
        running.Add(r.Table[size_t(i - 1)].Density);
        r.Table[size_t(i)].Cumulative = running.Value();
    }
    const double total = r.Table.back().Cumulative;
    for (int i = 1; i < OverlapRows; ++i) r.Table[size_t(i)].Cumulative = 100 * r.Table[size_t(i)].Cumulative / total;
    const double p = line1.p;
    int lower = OverlapRows - 1;
    for (int i = 0; i < OverlapRows; ++i)
        if (r.Table[size_t(i)].Cumulative > 50 * p) {
            lower = i;
            break;
        }
    int upper = 0;
    for (int i = OverlapRows - 1; i >= 0; --i)
        if (r.Table[size_t(i)].Cumulative < 100 - 50 * p) {
            upper = i;
            break;
        }
    r.LowerLimit = r.Table[size_t(lower)].X;
    r.LowerPercent = r.Table[size_t(lower)].Cumulative;
    r.UpperLimit = r.Table[size_t(upper)].X;
    r.UpperPercent = r.Table[size_t(upper)].Cumulative;
    return r;
}

QString CrossingRefusal(const RegressionState& line1, const RegressionState& line2) {
    const RegressionState* lines[] = {&line1, &line2};
    for (int k = 1; k <= 2; ++k)
        if (lines[k - 1]->b == 0) return "Slope of regression " + QString::number(k) + " is zero";
    for (int k = 1; k <= 2; ++k) {
        const RegressionState& l = *lines[k - 1];
        // The residual SD compared with the size of the line's values over its points.
        const double largest = std::max(std::fabs(l.ym), std::fabs(l.a)) + std::fabs(l.b) * std::fabs(l.xm);
        if (NoResidualSpread(l, largest)) return "Residual std. dev. of regression " + QString::number(k) + " is zero";
    }
    if (line1.b == line2.b) return ParallelLines();
    return {};
}

bool CrossingBeyondTheReals(const Ridedizozion& r) {
    for (double v : {r.X, r.Y, r.HalfWidth, r.LowerLimit, r.UpperLimit, r.LowerPercent, r.UpperPercent})
        if (!std::isfinite(v)) return true;
    return false;
}

RunOutcome RunRidedizozion(SharedState& state, VivuvadovState& vs) {
    RunOutcome out;
    std::vector<double> x1, y1, x2, y2;
    Pairs(vs.FirstTable, vs.X1Column, vs.Y1Column, x1, y1);
    if (x1.size() <= 2) {
        state.MsgBox(QString("Less than 3 data points in regression 1") + "\n" + "Choose other vectors", Exclamation);
        return out;
    }
    Pairs(vs.SecondTable, vs.X2Column, vs.Y2Column, x2, y2);
    if (x2.size() <= 2) {
        state.MsgBox(QString("Less than 3 data points in regression 2") + "\n" + "Choose other vectors", Exclamation);
        return out;
    }
    GraphScale g = state.Scale;
    Extremes(x1, x2, g.XMin, g.XMax);
    Extremes(y1, y2, g.YMin, g.YMax);
    const double dx = (g.XMax - g.XMin) / 20;
    g.XStart = g.XMin - dx;
    g.XEnd = g.XMax + dx;
    g.XRange = g.XEnd - g.XStart;
    if (NoRange(g.XRange, g.XMin, g.XMax)) {
        state.MsgBox("Abscissa range is 0, end of calculations, select other abscissa vector !", Exclamation);
        state.DataWindowStep = 1;
        // Regression 1's columns index the first table, which the data window must show.
        if (vs.SeparateFiles && vs.SecondFileShown) {
            vs.SecondFileShown = false;
            out.Result = RunOutcome::ReloadDataWindow;
            return out;
        }
        vs.ProceedText = "Select column for independent variable x";
        return out;
    }
    g.XTick = TickInterval(g.XRange);
    const double dy = (g.YMax - g.YMin) / 20;
    g.YStart = g.YMin - dy;
    g.YEnd = g.YMax + dy;
    g.YRange = g.YEnd - g.YStart;
    if (NoRange(g.YRange, g.YMin, g.YMax)) {
        state.MsgBox("Ordinate range is 0, end of calculations, select other ordinate vector !", Exclamation);
        // The step stays at regression 2's ordinate, so the label names regression 2's abscissa.
        vs.ProceedText = "Regression 2:\nColumn " + QString::number(vs.X2Column) + " is independent variable x." +
                         "\n" + "Select column for stochastic variable y";
        return out;
    }
    g.YTick = TickInterval(g.YRange);

    const RegressionState line1 = FitRegressionLine(x1, y1, state.ProbabilityIndex);
    const RegressionState line2 = FitRegressionLine(x2, y2, state.ProbabilityIndex);
    QString refusal;
    const RegressionState* lines[] = {&line1, &line2};
    const std::vector<double>* ys[] = {&y1, &y2};
    for (int k = 1; k <= 2 && refusal.isEmpty(); ++k) {
        const QString name = "Regression " + QString::number(k) + ": ";
        // Both against the values' own size: x or y whose spread cannot be told from their
        // rounding, as the fit and the ranges above judge it.
        if (lines[k - 1]->f < 1)
            refusal = name + "Sxx=0, End of calculations";
        else if (AccurateSpread(*ys[k - 1]).NoSpread())
            refusal = name + "Syy=0, End of calculations";
    }
    if (refusal.isEmpty()) refusal = CrossingRefusal(line1, line2);
    Ridedizozion crossing;
    if (refusal.isEmpty()) {
        crossing = RidedizozionLimits(line1, line2);
        // Lines so nearly parallel that they meet beyond the reals have no intersection to show.
        if (CrossingBeyondTheReals(crossing)) refusal = ParallelLines();
    }
    if (!refusal.isEmpty()) {
        state.MsgBox(refusal, Exclamation);
        out.Result = RunOutcome::ShowFileChoice;
        return out;
    }
    vs.X1 = std::move(x1);
    vs.Y1 = std::move(y1);
    vs.X2 = std::move(x2);
    vs.Y2 = std::move(y2);
    vs.Line1 = line1;
    vs.Line2 = line2;
    vs.Crossing = std::move(crossing);
    g.XTickLength = g.XRange / 50;
    g.YTickLength = g.YRange / 50;
    state.Scale = g;
    out.Result = RunOutcome::ShowGraph;
    return out;
}

void SelectProbability(SharedState& state, VivuvadovState& vs, int probabilityIndex) {
    state.ProbabilityIndex = probabilityIndex;
    if (vs.X1.size() < 3 || vs.X2.size() < 3) return; // no run yet
    vs.Line1 = FitRegressionLine(vs.X1, vs.Y1, probabilityIndex);
    vs.Line2 = FitRegressionLine(vs.X2, vs.Y2, probabilityIndex);
    vs.Crossing = RidedizozionLimits(vs.Line1, vs.Line2);
}

} // namespace qv::vivuvadov
