#include "straightfit/RegressionGraph.h"
#include "GraphPrimitives.h"
#include "LineGraphDrawing.h"
#include <algorithm>
#include <cmath>

namespace qv::straightfit {

namespace {

// The steps of the weighting curve (100) across the x range. The step count is fixed rather
// than accumulated, so the last segment ends on XEnd whatever the rounding of the sums.
int StepsWithin(const GraphScale& g, double h) {
    if (!(h > 0) || !std::isfinite(h)) return 0;
    return static_cast<int>(std::floor((g.XEnd - g.XStart) / h * (1 + 1e-9)));
}

// The weighting formula's standard deviation at x, floored as the weights are.
bool WeightSdAt(StraightfitState& st, SharedState& state, double x, double& sd) {
    sd = EvaluateUserFunction(st.WeightFunction, x, state);
    if (state.InputStatus == "Error") return false;
    sd = std::max(sd, st.MinimumWeightSd);
    return true;
}

GraphDrawOutcome CurveFailed(SharedState& state, double x, bool atStart) {
    QString text =
        QString("Plot of weighting curve:") + "\n" + "Calculation error for x = " + PlainNumberText(x) + "\n";
    text += atStart ? "Change function or abscissa starting point to a value slightly > 0" : "Change function";
    state.MsgBox(text, Exclamation, "Define Function");
    state.InputStatus = "Error";
    return atStart ? GraphDrawOutcome::CurveFailedAtStart : GraphDrawOutcome::CurveFailedLater;
}

GraphDrawOutcome DrawWeightingCurve(Canvas& c, const GraphScale& g, SharedState& state, StraightfitState& st) {
    const double h = g.XRange / 100;
    const int steps = StepsWithin(g, h);
    double s1 = 0, s2 = 0;
    for (int i = 1; i <= steps; ++i) {
        const double x0 = g.XStart + (i - 1) * h, x1 = g.XStart + i * h;
        if (!WeightSdAt(st, state, x0, s1)) return CurveFailed(state, x0, i == 1);
        // The x reported is the one where the formula failed.
        if (!WeightSdAt(st, state, x1, s2)) return CurveFailed(state, x1, false);
        DrawClippedLine(c, g, x0, g.YStart + s1, x1, g.YStart + s2);
    }
    return GraphDrawOutcome::Drawn;
}

// The regression's state as the family's drawing reads a fitted line.
class StateLine : public FittedLine {
public:
    explicit StateLine(const StraightfitState& st) : st_(st) {}
    const RegressionState& Line() const override { return st_.Regression; }
    double Lod() const override { return st_.Lod; }
    double Loq() const override { return st_.Loq; }
    double LowerSpecLimit() const override { return st_.LowerSpecLimit; }
    double UpperSpecLimit() const override { return st_.UpperSpecLimit; }
    double ResidualFactor() const override { return st_.ResidualFactor; }
    bool DrawLineGraph(Canvas&, GraphTarget) override { return false; }

private:
    const StraightfitState& st_;
};

} // namespace

QString AxisTitle(const DataTable& table, int column) {
    return table.Headers.value(column - 1) + "  " + table.Dimensions.value(column - 1);
}

GraphDrawOutcome DrawRegressionGraph(Canvas& c, GraphTarget kind, SharedState& state, StraightfitState& st) {
    const int lineWidth = kind == GraphTarget::Printer ? PrintedLineWidth(state.Page) : 1;
    // The family's graph, then the curve that is Straightfit's own.
    DrawFittedLineGraph(c, kind, state, StateLine(st), st.X, st.Y, st.ResidualBase,
                        AxisTitle(state.Table, state.XColumn), AxisTitle(state.Table, state.YColumn));
    const GraphScale& g = state.Scale;
    c.DrawStyle = DrawStyle::Dot;
    GraphDrawOutcome outcome = GraphDrawOutcome::Drawn;
    if (state.Weighted) outcome = DrawWeightingCurve(c, g, state, st);

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    return outcome;
}

} // namespace qv::straightfit
