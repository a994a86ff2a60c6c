/*
 * Turns collected x and y pairs into a validated calibration: replicate groups, a fitted line and
 * each point read back through it. RunValidation collects the pairs of the chosen columns and
 * passes them to ValidatePairs, which scales, sorts, groups, fits and back-calculates. The order
 * matters: GroupReplicates only joins neighbours, so it needs sorted x, and BackCalculate reads
 * the line that FitLine stored. A refusal goes back to the data window through the shared state
 * and the returned outcome, which name the same step.
 */
#include "zodez/Validation.h"
#include "CompletePairs.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include "LineFit.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace qv::zodez {

namespace {

ValidationOutcome Refuse(SharedState& state, const QString& message, int step, const QString& proceed) {
    state.MsgBox(message, Exclamation);
    // The step is set twice, here for readers of the shared state and below in the outcome for the
    // caller; the two must agree.
    state.DataWindowStep = step;
    state.InputStatus = QString();
    return {false, step, proceed};
}

// The relative back-calculation is kept within these per cent.
constexpr double BackCalcLimit = 1000;

// N, but never more than the vectors hold.
size_t PointCount(const ValidationPoints& p) {
    // A negative N counts as 0, and the shorter of the two vectors sets the upper bound, so loops
    // up to this count stay inside both.
    return std::min({static_cast<size_t>(std::max(p.N, 0)), p.X.size(), p.Y.size()});
}

} // namespace

QString AbscissaInstruction() { return QStringLiteral("Select column for independent variable x"); }

QString OrdinateInstruction(int xColumn) {
    return "Column " + QString::number(xColumn) + " is independent variable x." + "\n" +
           "Select column for stochastic variable y";
}

GraphScale ValidationScale(const GraphScale& calibration) {
    GraphScale s = calibration;
    s.YStart = -30;
    s.YEnd = 30;
    s.YRange = 60;
    s.YTick = 10;
    // The abscissa range still comes from the calibration, while the ordinate range is the 60 set
    // above, which makes YTickLength 60 / 50 = 1.2.
    s.XTickLength = s.XRange / 50;
    s.YTickLength = s.YRange / 50;
    return s;
}

void SortPairsByX(std::span<double> x, std::span<double> y, int n) {
    n = static_cast<int>(std::clamp<long long>(n, 0, static_cast<long long>(std::min(x.size(), y.size()))));
    // The order of the pairs by x, stable so that a group lists its determinations in file
    // order; then both vectors are laid out in that order.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // NaN is ordered behind every number and equal to any other NaN. A plain x[i] < x[j] would
    // give no consistent order with NaN present, which std::stable_sort requires.
    std::stable_sort(order.begin(), order.end(),
                     [&](int i, int j) { return x[i] < x[j] || (!std::isnan(x[i]) && std::isnan(x[j])); });
    std::vector<double> sx(order.size()), sy(order.size());
    // Laid out through copies, because writing in place would overwrite values still to be read.
    // With x = 2, 1, 2 and y = 5, 3, 4 the order is 1, 0, 2, giving x = 1, 2, 2 and y = 3, 5, 4.
    for (size_t k = 0; k < order.size(); ++k) {
        sx[k] = x[order[k]];
        sy[k] = y[order[k]];
    }
    std::copy(sx.begin(), sx.end(), x.begin());
    std::copy(sy.begin(), sy.end(), y.begin());
}

bool GroupReplicates(SharedState& state, ValidationState& v) {
    const ValidationPoints& p = v.Points;
    ReplicateGroups g;
    const int n = static_cast<int>(PointCount(p));
    std::vector<double> list;
    int i = 0;
    // Each pass takes one run of equal x from i up to j - 1. X = 1, 1, 2, 2, 2 gives a group of 2
    // (i = 0, j = 2) and a group of 3 (i = 2, j = 5). The comparison is exact, so values differing
    // in the last bit form separate groups.
    while (i < n) {
        ++g.GroupCount;
        list.assign(1, p.Y[i]);
        int j = i + 1;
        while (j < n && p.X[j] == p.X[i]) list.push_back(p.Y[j++]);
        const int m = static_cast<int>(list.size());
        if (m == 1) {
            state.MsgBox("Only one abscissa value in data group" + QString::number(g.GroupCount) +
                             ". Validation not possible." + "\n" +
                             "X-vector needs at least two entries for each value." + "\n" +
                             "Choose other vectors or other file !",
                         Exclamation);
            state.InputStatus = "Error";
            // GroupCount already includes the refused group here, so it is one more than the
            // entries in the group vectors.
            v.Groups = std::move(g);
            return false;
        }
        const double mean = MeanOfN(list, m);
        g.GroupX.push_back(p.X[i]);
        g.GroupMean.push_back(mean);
        g.GroupSD.push_back(StdDevOfN(list, mean, m));
        // The t factor belongs to the group's own m - 1 degrees of freedom: 2 for three
        // determinations.
        g.GroupT.push_back(StudentT95(m - 1));
        g.GroupN.push_back(m);
        i = j;
    }
    v.Groups = std::move(g);
    return true;
}

bool FitLine(ValidationState& v) {
    ValidationPoints& p = v.Points;
    const size_t n = PointCount(p);
    const LineFitOutcome fit = FitWeightedLine(std::span(p.X).first(n), std::span(p.Y).first(n));
    // Leaves before the first write to v, so the caller's record stays as it was.
    if (fit.Degenerate) return false;
    v.Regression = LineStatistics(fit, ValidationProbabilityIndex);
    p.RelativeResidual.assign(n, std::nullopt);
    for (size_t i = 0; i < n; ++i) {
        const double fitted = YFromX(v.Regression, p.X[i]);
        // Relative to the fitted value, not the measured one: y = 11 over a fitted 10 gives 10 %.
        const double relative = 100 * (p.Y[i] - fitted) / fitted;
        // Not for a fitted value of 0, nor one so near 0 that the quotient leaves the reals.
        if (fitted != 0 && std::isfinite(relative)) p.RelativeResidual[i] = relative;
    }
    return true;
}

void BackCalculate(ValidationState& v) {
    ValidationPoints& p = v.Points;
    const RegressionState& line = v.Regression;
    const size_t n = PointCount(p);
    p.RelativeBackCalc.assign(n, std::nullopt);
    p.BackCalcCov.assign(n, std::nullopt);
    for (size_t i = 0; i < n; ++i) {
        const double x = p.X[i];
        // No quotient can be taken over x = 0, so the upper limit stands in for the recovery and
        // BackCalcCov keeps its nullopt.
        if (x == 0) {
            p.RelativeBackCalc[i] = BackCalcLimit;
            continue;
        }
        if (const std::optional<double> back = XFromY(line, p.Y[i])) {
            double r = 100 * *back / x;
            // For x = 2, a back-calculated 2.1 gives 105, while -0.1 gives -5 and is moved to
            // -105. The clamp comes after the shift, so -950 becomes -1050 and ends at -1000.
            if (r < 0) r -= 100;
            p.RelativeBackCalc[i] = std::clamp(r, -BackCalcLimit, BackCalcLimit);
        }
        // The x interval of one determination without its t factor: the standard deviation.
        const std::optional<double> ci = ConfidenceIntervalX(line, p.Y[i], 1);
        // HUGE_VAL marks a value that cannot be computed; the finite test below drops it together
        // with quotients that overflow.
        const double cov = ci && line.t > 0 ? std::fabs(100 * (*ci / line.t) / x) : HUGE_VAL;
        if (std::isfinite(cov)) p.BackCalcCov[i] = cov;
    }
}

ValidationOutcome ValidatePairs(SharedState& state, ValidationState& v, std::vector<double> x, std::vector<double> y,
                                const QString& sxxMessage) {
    const int n = static_cast<int>(std::min(x.size(), y.size()));
    if (n <= 2)
        return Refuse(state, QString("Less than 3 data points") + "\n" + "Choose other vectors", 2,
                      OrdinateInstruction(state.XColumn));

    // A working copy: state.Scale is assigned only at the end, so a refusal in any later step
    // leaves the graph's scale alone.
    GraphScale g = state.Scale;
    const PairScaleFault fault = ScaleForPairs(g, std::span(x).first(size_t(n)), std::span(y).first(size_t(n)));
    if (fault == PairScaleFault::Abscissa)
        return Refuse(state, "Abscissa range is 0, end of calculations, select other abscissa vector !", 1,
                      AbscissaInstruction());
    if (fault == PairScaleFault::Ordinate)
        return Refuse(state, "Ordinate range is 0, end of calculations, select other ordinate vector !", 2,
                      OrdinateInstruction(state.XColumn));

    // The run is built apart and kept only when it succeeds: a refusal leaves the last
    // validation whole.
    ValidationState next;
    // Cuts off the surplus of a longer vector, so that Points.N and both vector lengths agree.
    x.resize(static_cast<size_t>(n));
    y.resize(static_cast<size_t>(n));
    SortPairsByX(x, y, n);
    next.Points.N = n;
    next.Points.X = std::move(x);
    next.Points.Y = std::move(y);
    // GroupReplicates leaves "Error" in InputStatus, which is cleared here as in the other
    // refusals. Refuse is not used, since it would show a second message.
    if (!GroupReplicates(state, next)) {
        // The grouping has shown its message.
        state.InputStatus = QString();
        state.DataWindowStep = 1;
        return {false, 1, AbscissaInstruction()};
    }
    if (!FitLine(next)) return Refuse(state, sxxMessage, 1, AbscissaInstruction());
    BackCalculate(next);

    // Only these three parts are replaced. The detection limits, specification limits and residual
    // plot settings in v stay, so a caller that wants them reset must do it itself.
    v.Regression = std::move(next.Regression);
    v.Points = std::move(next.Points);
    v.Groups = std::move(next.Groups);
    state.Scale = g;
    state.ViewMode = "Graph";
    state.InputStatus = QString();
    return {true, 0, QString()};
}

ValidationOutcome RunValidation(SharedState& state, ValidationState& v) {
    CompletePairs pairs = CollectCompletePairs(state.Table, state.XColumn, state.YColumn);
    // ValidatePairs takes its number of points from the vector lengths, so both are brought to
    // Count first.
    pairs.X.resize(static_cast<size_t>(pairs.Count));
    pairs.Y.resize(static_cast<size_t>(pairs.Count));
    const ValidationOutcome outcome = ValidatePairs(state, v, std::move(pairs.X), std::move(pairs.Y),
                                                    "Sxx=0, end of calculations, select other abscissa vector !");
    // Detection limits belong to the line they were calculated from. They are cleared only when a
    // new line has replaced it; after a refusal the earlier line and its limits stay together.
    if (outcome.Success) {
        v.Lod = LimitNotCalculated;
        v.Loq = LimitNotCalculated;
    }
    return outcome;
}

} // namespace qv::zodez
