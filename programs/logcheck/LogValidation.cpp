#include "logcheck/LogValidation.h"
#include "Interpolation.h"
#include "NumberText.h"
#include <algorithm>

namespace qv::logcheck {

namespace {

// A number as the refusal names it: with a leading blank when it is not negative.
QString SignedValueText(double value) { return (value < 0 ? QString() : QString(" ")) + PlainNumberText(value); }

zodez::ValidationOutcome RefuseValue(SharedState& state, double value, bool abscissa) {
    state.MsgBox("Value " + SignedValueText(value) + " is <=0! Select other vector for " +
                     (abscissa ? "abscissa" : "ordinate"),
                 Exclamation);
    // What the data window's handler does with the run's "Error": cleared once reported, the x
    // column asked again.
    state.InputStatus = QString();
    state.DataWindowStep = 1;
    return {false, 1, zodez::AbscissaInstruction()};
}

QString Header(const DataTable& table, int column) {
    return column >= 1 && column <= table.Headers.size() ? table.Headers[column - 1] : QString();
}

} // namespace

zodez::ValidationOutcome RunLogValidation(SharedState& state, zodez::ValidationState& v) {
    const DataTable& table = state.Table;
    std::vector<double> x, y;
    const auto validColumn = [&](int c) { return c >= 1 && c <= table.ColumnCount; };
    if (validColumn(state.XColumn) && validColumn(state.YColumn)) {
        x.reserve(static_cast<size_t>(std::max(table.RowCount, 0)));
        y.reserve(x.capacity());
        for (int row = 1; row <= table.RowCount; ++row) {
            const std::optional<double> xv = FiniteValue(table.At(state.XColumn, row));
            const std::optional<double> yv = FiniteValue(table.At(state.YColumn, row));
            if (!xv || !yv) continue;
            if (!(*xv > 0)) return RefuseValue(state, *xv, true);
            if (!(*yv > 0)) return RefuseValue(state, *yv, false);
            x.push_back(Log10(*xv));
            y.push_back(Log10(*yv));
        }
    }
    const zodez::ValidationOutcome outcome =
        zodez::ValidatePairs(state, v, std::move(x), std::move(y),
                             "Logarithmic data: Sxx=0, end of calculations, select other abscissa vector !");
    // The results are in logarithms: the table in memory says so in its two columns' units (its
    // cells stay the raw values), and so do its windows when they show it again. A refused run
    // changes nothing.
    if (outcome.Success && state.Table.Dimensions.size() >= std::max(state.XColumn, state.YColumn)) {
        state.Table.Dimension(state.XColumn) = LogXDimension;
        state.Table.Dimension(state.YColumn) = LogYDimension;
    }
    return outcome;
}

zodez::TableColumns LogTableColumns(const SharedState& state) {
    zodez::TableColumns c;
    c.XHeader = "Log(" + Header(state.Table, state.XColumn) + ")";
    c.YHeader = "Log(" + Header(state.Table, state.YColumn) + ")";
    c.XDimension = LogXDimension;
    c.YDimension = LogYDimension;
    c.DataValue = [](double value) { return FormatSignificant(value, 5, 10); };
    return c;
}

std::vector<zodez::ResultRow> LogcheckResultRows(const SharedState& state, const zodez::ValidationState& v) {
    std::vector<zodez::ResultRow> rows = zodez::ResultsHeaderRows(state.XColumn, state.YColumn, v.Regression);
    std::vector<zodez::ResultRow> more = zodez::RegressionResultRows(v.Regression, zodez::LogResultRows);
    rows.insert(rows.end(), more.begin(), more.end());
    if (state.ViewMode == "Graph") {
        more = zodez::OptionalResultRows(v, false);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

void LodCalculationCommand(SharedState& state) {
    state.MsgBox("LOD not calculated because abscissa (x-axis) is logarithmically transformed", Exclamation, "LOD");
}

void InterpolateYCommand(SharedState& state) {
    StartInterpolationMode(state.Interpolation, true);
    state.ViewMode = "Graph";
}

void InterpolateXCommand(SharedState& state) {
    LodCalculationCommand(state);
    StartInterpolationMode(state.Interpolation, false);
    state.ViewMode = "Graph";
}

} // namespace qv::logcheck
