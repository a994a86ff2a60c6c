#include "zudero/Series.h"
#include "CompletePairs.h"
#include "ScalePairs.h"
#include "SortedOrder.h"
#include <algorithm>

namespace qv::zudero {

QString XPromptText() { return "Select column for independent variable x"; }

SeriesOutcome PrepareSeries(SharedState& state, ZuderoState& z) {
    const CompletePairs pairs = CollectCompletePairs(state.Table, state.XColumn, state.YColumn, true);
    const auto n = static_cast<size_t>(pairs.Count);
    const std::vector<int> order = SortedOrder(std::span<const double>(pairs.X.data(), n));
    // The series of the earlier choice goes, with its smoothing, whether these columns are taken
    // or not: no result of it stays to be shown for columns it was not made from.
    z.PointX.resize(n);
    z.PointY.resize(n);
    z.PointRow.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(order[i]);
        z.PointX[i] = pairs.X[k];
        z.PointY[i] = pairs.Y[k];
        z.PointRow[i] = pairs.Rows[k];
    }
    z.Smoothing = SmoothedSeries{};
    const auto refuse = [&z](SeriesOutcome out) {
        z.PointX.clear();
        z.PointY.clear();
        z.PointRow.clear();
        return out;
    };
    if (pairs.Count <= 4) {
        state.MsgBox(QString("Less than 5 data points") + "\n" + "Choose other vectors", Exclamation);
        return refuse({});
    }
    const ScaleOutcome scale = ScalePairs(state, z.PointX, z.PointY, XPromptText());
    if (!scale.Success) return refuse({false, scale.Proceed, scale.Step});
    // Equal abscissas would give a filter's step trace no width; the extremes keep their values.
    z.TieShift = (state.Scale.XMax - state.Scale.XMin) / 100000;
    for (size_t i = 0; i + 1 < n; ++i)
        if (z.PointX[i] == z.PointX[i + 1]) z.PointX[i] -= z.TieShift;
    SeriesOutcome out{true, {}, 2};
    // A vector choice before any filter type was chosen shows the raw points only.
    if (!z.Filter.FilterType.isEmpty()) {
        if (FilterFitsSeries(z.Filter, z.PointCount()))
            out.Smoothed = SmoothSeries(state, z);
        else
            out.AskWidth = true;
    }
    return out;
}

std::vector<ComputedValue> SmoothedValuesOf(const ZuderoState& z) {
    std::vector<ComputedValue> values;
    const size_t n = std::min(z.PointRow.size(), z.Smoothing.SmoothedY.size());
    for (size_t i = 0; i < n; ++i) values.push_back({z.PointRow[i], z.Smoothing.SmoothedY[i]});
    return values;
}

} // namespace qv::zudero
