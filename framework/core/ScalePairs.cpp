/*
 * Turns the fault ScaleForPairs reports into a warning box and the data window's next text and
 * step: 1 to choose x again, 2 to choose y again with x kept.
 */
#include "ScalePairs.h"
#include "CompletePairs.h"
#include "ComputedColumn.h"

namespace qv {

ScaleOutcome ScalePairs(SharedState& state, std::span<const double> x, std::span<const double> y,
                        const QString& xPrompt) {
    // With no points the default outcome goes back: Success false, no text, no box, state.Scale
    // untouched.
    if (x.empty() || y.empty()) return {};
    const PairScaleFault fault = ScaleForPairs(state.Scale, x, y);
    if (fault == PairScaleFault::Abscissa) {
        state.MsgBox("Abscissa range is 0, end of calculations, select other abscissa vector !", Exclamation);
        state.DataWindowStep = 1;
        return {false, ColumnChoicePrompt(xPrompt), 1};
    }
    if (fault == PairScaleFault::Ordinate) {
        state.MsgBox("Ordinate range is 0, end of calculations, select other ordinate vector !", Exclamation);
        return {false,
                "Column " + QString::number(state.XColumn) + " is independent variable x." + "\n" +
                    "Select column for stochastic variable y",
                2};
    }
    return {true, {}, 2};
}

} // namespace qv
