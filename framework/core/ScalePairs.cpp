#include "ScalePairs.h"
#include "ComputedColumn.h"
#include "GraphArithmetic.h"
#include <algorithm>

namespace qv {

ScaleOutcome ScalePairs(SharedState& state, std::span<const double> x, std::span<const double> y,
                        const QString& xPrompt) {
    if (x.empty() || y.empty()) return {};
    GraphScale& g = state.Scale;
    const auto [xMin, xMax] = std::minmax_element(x.begin(), x.end());
    const auto [yMin, yMax] = std::minmax_element(y.begin(), y.end());
    g.XMin = *xMin;
    g.XMax = *xMax;
    g.YMin = *yMin;
    g.YMax = *yMax;
    const AxisSpan xs = WidenedByTwentieth(g.XMin, g.XMax);
    g.XStart = xs.Start;
    g.XEnd = xs.End;
    g.XRange = g.XEnd - g.XStart;
    if (g.XRange < 1e-14) {
        state.MsgBox("Abscissa range is 0, end of calculations, select other abscissa vector !", Exclamation);
        state.DataWindowStep = 1;
        return {false, ColumnChoicePrompt(xPrompt), 1};
    }
    g.XTick = TickInterval(g.XRange);
    const AxisSpan ys = WidenedByTwentieth(g.YMin, g.YMax);
    g.YStart = ys.Start;
    g.YEnd = ys.End;
    g.YRange = g.YEnd - g.YStart;
    if (g.YRange < 1e-14) {
        state.MsgBox("Ordinate range is 0, end of calculations, select other ordinate vector !", Exclamation);
        return {false,
                "Column " + QString::number(state.XColumn) + " is independent variable x." + "\n" +
                    "Select column for stochastic variable y",
                2};
    }
    g.YTick = TickInterval(g.YRange);
    return {true, {}, 2};
}

} // namespace qv
