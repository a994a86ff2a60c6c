/*
 * Computes model signals with normal noise and passes them on as a graph scale, a table column and
 * result rows. NoisemakerState carries the data from call to call: a new or opened file sets
 * PointCount and sizes SimulatedY, the questions set PeriodCount and NoiseFraction, and
 * SimulateModel refills the vector that scaling and attaching then read. Failures travel through
 * InputStatus, which the entry routines clear after a rejected text but which stays "Error" when a
 * user formula fails.
 */
#include "noisemaker/Simulation.h"
#include "ComputedColumn.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "RandomNumbers.h"
#include "Statistics.h"
#include <cmath>

namespace qv::noisemaker {

QString ModelNameOf(int model) {
    switch (model) {
    case SineWave: return "sine wave";
    case SawTooth: return "saw tooth";
    case StepFunction: return "step function";
    case BaseLine: return "base line";
    case GcPeaks: return "GC-peak";
    case UserFormula: return "user function";
    default: return {};
    }
}

// c1 is the length of one period in points, so 100 points with 4 periods give 25; without a count
// the whole file is one period.
double ModelValue(int model, int i, int n, int peaks, double pi) {
    const double c1 = peaks > 0 ? static_cast<double>(n) / peaks : static_cast<double>(n);
    const double x = i;
    switch (model) {
    // Halved and lifted by 0.5, so the wave runs from 0 to 1.
    case SineWave: return 0.5 + std::sin(x * (2 * pi / c1)) / 2;
    // The x - 1 lets a tooth reach its top on the last point of its period: with c1 = 25, point 25
    // gives 1 - 0 = 1 and point 26 gives 1.04 - 1 = 0.04.
    case SawTooth: return x / c1 - std::floor((x - 1) / c1);
    // The jumps lie in the middle of the periods. With 100 points and 4 steps, points 1 to 12 give
    // 0, point 13 gives 0.25 and points 88 to 100 give 1.
    case StepFunction: return (std::floor((x - c1 / 2) / c1) + 1) / (peaks > 0 ? peaks : 1);
    case GcPeaks: {
        const double nn = n;
        // Each peak as Exp(-(i - c4)^2 / N * c5), on a base line drifting up to Exp(1/8) - 1.
        auto peak = [&](double height, double c4, double c5) {
            return height * std::exp(-(x - c4) * (x - c4) / nn * c5);
        };
        // The exponent is divided by N and not by its square, so peak widths grow with the root of
        // N: the middle peak falls to 1/e about 2.2 points from its centre at N = 100, and about
        // 7.1 points at N = 1000.
        return peak(0.3, nn / 4, 40) + peak(1, 2 * nn / 4, 20) + peak(0.1, 3 * nn / 4, 10) +
               std::exp(x * x / (8 * nn * nn)) - 1;
    }
    // The base line is plain zero, so its simulation consists of noise alone.
    default: return 0;
    }
}

namespace {

// The quantile turns a uniform number into a normal deviate; the open interval matters because the
// quantile is infinite at 0 and 1.
double NormalDeviate(SharedState& state) { return NormalQuantile(UniformOpen01(state.Random)); }

// Works in passes, because normalising needs the extremes of the raw values first. Noise is drawn
// only once the formula has been accepted.
bool SimulateUserFormula(SharedState& state, NoisemakerState& nm) {
    const int n = nm.PointCount;
    for (int i = 1; i <= n; ++i) {
        nm.SimulatedY[i - 1] = EvaluateUserFunction(nm.Function, i, state);
        if (state.InputStatus == "Error") {
            state.MsgBox("Calculation error for x = " + QString::number(i) + ". Function must be changed", Exclamation,
                         "Define Function");
            return false;
        }
    }
    // The extremes start from the value at 0.001, as the program always scaled; where the formula
    // has no value there, the points alone give them.
    double lo = 1E30, hi = -1E30;
    // This value widens the range but is not stored. For the formula x with N = 100, lo is 0.001,
    // so point 1 becomes 0.999 / 99.999, about 0.01, and not 0.
    const double near0 = EvaluateUserFunction(nm.Function, 0.001, state);
    // A failure at this extra position must not count as a failure of the formula, so the status
    // is cleared.
    if (state.InputStatus == "Error")
        state.InputStatus.clear();
    else
        lo = hi = near0;
    for (int i = 0; i < n; ++i) {
        lo = std::min(lo, nm.SimulatedY[i]);
        hi = std::max(hi, nm.SimulatedY[i]);
    }
    // Equal extremes would make the division below 0 / 0.
    if (lo == hi) {
        state.InputStatus = "Error";
        state.MsgBox(QString("Calculation Error: Xmin = Xmax.") + "\n" + "Function must be changed", Exclamation,
                     "Define Function");
        return false;
    }
    // Values spread over more than the largest number (from -1E308 to 1E308) are normalised by
    // their halves, which is exact, so that no difference overflows.
    const double half = std::isfinite(hi - lo) ? 1 : 0.5;
    // Noise is added after the values are brought to 0 ... 1, so a NoiseFraction of 0.05 means 5 %
    // of the formula's whole range.
    for (int i = 0; i < n; ++i)
        nm.SimulatedY[i] =
            (half * nm.SimulatedY[i] - half * lo) / (half * hi - half * lo) + nm.NoiseFraction * NormalDeviate(state);
    return true;
}

} // namespace

// Simulated is dropped before the work starts, so after a failed formula it stays false although
// SimulatedY and ModelName have already changed.
bool SimulateModel(SharedState& state, NoisemakerState& nm) {
    const int n = nm.PointCount;
    nm.SimulatedY.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0);
    nm.Simulated = false;
    nm.ModelName = ModelNameOf(nm.ModelIndex);
    if (nm.ModelIndex == UserFormula) {
        if (!SimulateUserFormula(state, nm)) return false;
    } else {
        for (int i = 1; i <= n; ++i)
            nm.SimulatedY[i - 1] =
                ModelValue(nm.ModelIndex, i, n, nm.PeriodCount, nm.Pi) + nm.NoiseFraction * NormalDeviate(state);
    }
    nm.Simulated = true;
    // frmGraph shows its two buttons only in this state.
    state.RoadState = "Calc";
    return true;
}

void AskPeriodCount(SharedState& state, NoisemakerState& nm) {
    QString word, title;
    switch (nm.ModelIndex) {
    case SineWave: word = "waves", title = "Simulation of Sine Wave"; break;
    case SawTooth: word = "teeth", title = "Simulation of Saw-Tooth"; break;
    case StepFunction: word = "steps", title = "Simulation of Step Function"; break;
    default: return;
    }
    const QString prompt = " N = " + QString::number(nm.PointCount) + " data points. How many " + word +
                           " (1 ... 10) should your simulation include ?";
    // The loop ends only with an accepted count; an unreadable or empty entry brings the question
    // back.
    for (;;) {
        const ParseResult r = ParseNumber(state.Ask().InputBox(prompt, title), state);
        if (state.InputStatus == "InputError") state.InputStatus.clear();
        if (!r || r->isEmpty()) continue;
        // Rounding precedes the range test, so 10.5 becomes 10 and is accepted, while 0.5 becomes
        // 0 and is asked again.
        const double count = std::nearbyint(LeadingNumberValue(*r)); // CInt: halves to even
        if (count < 1 || count > 10) continue;
        nm.PeriodCount = static_cast<int>(count);
        return;
    }
}

void AskNoisePercent(SharedState& state, NoisemakerState& nm) {
    for (;;) {
        const ParseResult r = ParseNumber(state.Ask().InputBox("Define Percentage of Noise"), state);
        if (state.InputStatus == "InputError") state.InputStatus.clear();
        if (!r || r->isEmpty()) continue;
        const double percent = LeadingNumberValue(*r);
        // There is no upper limit: 250 is accepted and gives a fraction of 2.5.
        if (percent < 0) continue;
        nm.NoiseFraction = percent / 100;
        return;
    }
}

void SetNoiseGraphScale(GraphScale& g, const NoisemakerState& nm) {
    const int n = nm.PointCount;
    g.XMin = 1;
    g.XMax = n;
    g.XStart = 0;
    g.XEnd = n + 1;
    g.XRange = n + 1;
    g.XTick = TickInterval(g.XRange);
    double lo = 1E30, hi = -1E30;
    for (double y : nm.SimulatedY) {
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    // Without values the start limits 1E30 and -1E30 would remain; zero leads to the axis -0.5 ...
    // 0.5 below.
    if (nm.SimulatedY.empty()) lo = hi = 0;
    g.YMin = lo;
    g.YMax = hi;
    if (hi > lo) {
        // Values from 0 to 1 give an axis from -0.05 to 1.05, a range of 1.1.
        g.YStart = lo - (hi - lo) / 20;
        g.YEnd = hi + (hi - lo) / 20;
    } else { // all values equal: a range of one around them
        g.YStart = lo - 0.5;
        g.YEnd = hi + 0.5;
    }
    g.YRange = g.YEnd - g.YStart;
    g.YTick = TickInterval(g.YRange);
}

// A scale never set, or one made from infinite values, fails here.
bool HasNoiseGraphScale(const GraphScale& g) {
    return g.XRange > 0 && g.YRange > 0 && g.XTick > 0 && g.YTick > 0 && std::isfinite(g.YRange);
}

NewFileSize CheckNewFileRows(SharedState& state, const QString& text) {
    const ParseResult r = ParseNumber(text, state);
    if (state.InputStatus == "InputError") {
        state.InputStatus.clear();
        return {};
    }
    // Fractions are cut before the limits are tested: 1000.5 passes as 1000, 9.9 is refused as 9,
    // and 0.5 becomes 0 and counts as improper.
    const double value = r && !r->isEmpty() ? std::floor(LeadingNumberValue(*r)) : 0;
    if (value >= MinNoiseRows && value <= MaxNoiseRows) return {static_cast<int>(value), {}};
    if (value > MaxNoiseRows) return {0, "Number of rows to high (>1000)"};
    // Fewer than 10 rows could never get the new column's header in the data window.
    if (value > 0) return {0, "Number of rows to small (<10)"};
    return {0, "Improper number of rows"};
}

void MakeNewNoiseFile(SharedState& state, NoisemakerState& nm, int rows) {
    DataTable& t = state.Table;
    t.Resize(rows, 0);
    t.FilePath.clear();
    t.Modified = false;
    nm.PointCount = rows;
    nm.SimulatedY.assign(static_cast<size_t>(rows), 0.0);
    nm.AttachedColumn = 1;
    nm.Simulated = false;
    state.RoadState = "New";
}

bool ReadNoiseDataFile(SharedState& state, NoisemakerState& nm, const QString& path) {
    // On false the noise state is left as it was.
    if (!ReadEditableDataFile(state, path)) return false;
    // Also after a read stopped at an unreadable entry: the count is that of the rows read.
    nm.PointCount = state.Table.RowCount;
    nm.SimulatedY.assign(static_cast<size_t>(nm.PointCount), 0.0);
    nm.Simulated = false;
    // The column the next attach makes, as 1 is for a new file: not a column of an earlier file.
    nm.AttachedColumn = state.Table.ColumnCount + 1;
    return true;
}

void AttachSimulatedColumn(SharedState& state, NoisemakerState& nm) {
    std::vector<ComputedValue> values;
    // The shorter of table and vector limits the copy, so neither is overrun if their lengths
    // differ.
    const int rows = std::min(state.Table.RowCount, static_cast<int>(nm.SimulatedY.size()));
    values.reserve(static_cast<size_t>(rows));
    for (int i = 1; i <= rows; ++i) values.push_back({i, nm.SimulatedY[i - 1]});
    AttachComputedColumn(state, values, AttachDigits::FixedDigits);
    // Read after the attach, when the column count already includes the new column.
    nm.AttachedColumn = state.Table.ColumnCount;
}

std::vector<std::pair<QString, QString>> NoiseResultRows(const NoisemakerState& nm) {
    return {{"data column", QString::number(nm.AttachedColumn)},
            {"function", nm.ModelName},
            {"number of data points", QString::number(nm.PointCount)},
            {"", ""},
            {"noise", PlainNumberText(nm.NoiseFraction * 100) + " %"}};
}

QString NoiseOrdinateTitle(const DataTable& table, int column) {
    // Columns count from 1. Before an attach AttachedColumn lies one past the last column, which
    // gives the empty title.
    if (column < 1 || column > table.ColumnCount) return {};
    return table.Headers.value(column - 1) + "  " + table.Dimensions.value(column - 1);
}

} // namespace qv::noisemaker
