/*
 * Simulates a series of measurements and, for each prefix of two or more values, works out the
 * mean, the standard deviation and their confidence limits. Data flows one way through
 * SeriesState: Raw to X, X to M and S, and these together with the T and chi-square tables to the
 * limits and out flags. The arrays follow N, so N must be set first, and a change at one stage
 * calls for rerunning the stages that depend on it. The command functions choose which stages to
 * run.
 */
#include "zozoderi/Series.h"
#include "AccurateSums.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "RandomNumbers.h"
#include "Statistics.h"
#include <algorithm>
#include <cmath>

namespace qv::zozoderi {

namespace {

size_t Size(const SeriesState& z) { return static_cast<size_t>(z.N) + 1; }

// The level's probability, 1..6 brought into range.
double LevelProbability(int index) { return SixProbabilityLevels[static_cast<size_t>(std::clamp(index, 1, 6) - 1)]; }

} // namespace

// Starts again from Raw on each call, so repeated digitizing does not pile up rounding. With a
// resolution of 0.5 and a draw of 0.7 the offset is 0.1, and a raw 1.3 becomes floor(2.6) * 0.5 +
// 0.1 = 1.1. floor takes negatives downwards, so -0.2 becomes -0.4.
void DigitizeSeries(SeriesState& z, std::mt19937_64& rng) {
    z.X.assign(z.Raw.begin(), z.Raw.end());
    // The negated comparison makes a NaN resolution count as off; no random number is drawn on
    // this path.
    if (!z.Digitizing || !(z.RelativeResolution > 0)) {
        z.Offset = 0;
        return;
    }
    const double res = z.RelativeResolution;
    z.Offset = res * (UniformOpen01(rng) - 0.5);
    for (int i = 1; i <= z.N; ++i) z.X[i] = std::floor(z.Raw[i] / res) * res + z.Offset;
}

void RunningStatistics(SeriesState& z) {
    z.M.assign(Size(z), 0);
    z.S.assign(Size(z), 0);
    // One pass: each prefix's mean and spread from the running compensated sums.
    RunningSpread prefix;
    for (int n = 1; n <= z.N; ++n) {
        prefix.Add(z.X[static_cast<size_t>(n)]);
        // The first value must still enter the sums, so the skip comes after Add; M[1] and S[1]
        // stay 0.
        if (n < 2) continue;
        z.M[n] = prefix.Mean();
        z.S[n] = prefix.StdDev();
    }
}

void SimulateSeries(SeriesState& z, std::mt19937_64& rng) {
    z.Raw.assign(Size(z), 0);
    for (int i = 1; i <= z.N; ++i) z.Raw[i] = NormalQuantile(UniformOpen01(rng));
    DigitizeSeries(z, rng);
    RunningStatistics(z);
    GraphScale& g = z.Scale;
    g.XStart = 0;
    g.XEnd = z.N + 1;
    g.XRange = g.XEnd - g.XStart;
    g.XTick = TickInterval(g.XRange);
}

void LimitTables(SeriesState& z) {
    z.T.assign(Size(z), 0);
    z.ChiLoN.assign(Size(z), 0);
    z.ChiHiN.assign(Size(z), 0);
    // ProbabilityIndex counts from 1 and the level arrays from 0, so index 3 reads element 2.
    const size_t level = static_cast<size_t>(std::clamp(z.ProbabilityIndex, 1, 6) - 1);
    for (int n = 2; n <= z.N; ++n) {
        const int f = n - 1;
        z.T[n] = StudentTSixLevels(f).StudentT[level];
        const ChiSquareValues q = ChiSquareQuantiles(f);
        z.ChiLoN[n] = q.ChiSquareLower[level];
        z.ChiHiN[n] = q.ChiSquareUpper[level];
    }
}

// Both comparisons are false for NaN, so an undefined limit is not flagged.
bool MeanIsOut(double lower, double upper) { return upper < 0 || lower > 0; }
bool SdIsOut(double lower, double upper) { return upper < 1 || lower > 1; }

void RunningLimits(SeriesState& z) {
    z.MeanUpper.assign(Size(z), 0);
    z.MeanLower.assign(Size(z), 0);
    z.SdUpper.assign(Size(z), 0);
    z.SdLower.assign(Size(z), 0);
    z.MeanOut.assign(Size(z), false);
    z.SdOut.assign(Size(z), false);
    for (int n = 2; n <= z.N; ++n) {
        // With n = 4, S = 1.2 and T = 3.182 the half width is 1.2 * 3.182 / 2 = 1.91. A mean of 2
        // then has limits 0.09 and 3.91, and is flagged because the lower one is above 0.
        const double half = z.S[n] * z.T[n] / std::sqrt(static_cast<double>(n));
        z.MeanUpper[n] = z.M[n] + half;
        z.MeanLower[n] = z.M[n] - half;
        z.MeanOut[n] = MeanIsOut(z.MeanLower[n], z.MeanUpper[n]);
        // The small quantile gives the upper limit because it is the divisor. For n = 4 and S =
        // 1.2, a ChiLoN of 0.216 gives 1.2 * sqrt(3 / 0.216) = 4.47.
        z.SdUpper[n] = z.S[n] * std::sqrt((n - 1) / z.ChiLoN[n]);
        z.SdLower[n] = z.S[n] * std::sqrt((n - 1) / z.ChiHiN[n]);
        z.SdOut[n] = SdIsOut(z.SdLower[n], z.SdUpper[n]);
    }
}

void Start(SeriesState& z, std::mt19937_64& rng) {
    z.N = StartMeasurements;
    z.ProbabilityIndex = StartProbabilityIndex;
    z.p = LevelProbability(z.ProbabilityIndex);
    SimulateSeries(z, rng);
    LimitTables(z);
    RunningLimits(z);
}

// Relies on tables already built for the current N, since RunningLimits reads T, ChiLoN and ChiHiN
// up to that index.
void NewSeries(SeriesState& z, std::mt19937_64& rng) {
    SimulateSeries(z, rng);
    RunningLimits(z);
}

// Keeps the drawn series with its M and S, so the levels can be compared on the same data.
void ChooseProbability(SeriesState& z, int index) {
    z.ProbabilityIndex = std::clamp(index, 1, 6);
    z.p = LevelProbability(z.ProbabilityIndex);
    LimitTables(z);
    RunningLimits(z);
}

CommandResult ChooseNumberOfMeasurements(SharedState& state, SeriesState& z) {
    double value = 0;
    for (;;) {
        const ParseResult p = ParseNumber(state.Ask().InputBox(NumberPrompt), state);
        state.InputStatus.clear();
        if (p && !p->isEmpty()) {
            value = p->toDouble();
            break;
        }
    }
    // In the default rounding mode 200.5 becomes 200 and is accepted, while 0.5 becomes 0 and is
    // refused.
    const double n = std::nearbyint(value);
    if (n > MaxMeasurements) {
        state.MsgBox(QString("Value for n out of limit: > 200") + "\n" + "Try again !", Exclamation);
        return CommandResult::Refused;
    }
    // No series can be drawn without a value.
    if (!(n >= 1)) {
        state.MsgBox(QString("Value for n out of limit: < 1") + "\n" + "Try again !", Exclamation);
        return CommandResult::Refused;
    }
    // Both bounds are checked before this point, so the cast fits and a refused entry leaves z
    // untouched.
    z.N = static_cast<int>(n);
    SimulateSeries(z, state.Random);
    LimitTables(z);
    RunningLimits(z);
    return CommandResult::Done;
}

QString DigitizePrompt() {
    return QStringList{"Set relative resolution to DIGITIZIER RESOL./SD,",
                       "(example: If your digitizer has a resolution of 0.1 and your SD is 0.73, set the rel. resol. "
                       "to 0.1/0.73 = 0.137",
                       "", "pos. value = ON,    neg. value or zero = OFF"}
        .join("\n");
}

CommandResult Digitize(SharedState& state, SeriesState& z) {
    double value = 0;
    for (;;) {
        const ParseResult p = ParseNumber(state.Ask().InputBox(DigitizePrompt()), state);
        // The status has to be read before the clear below wipes it.
        const bool refused = state.InputStatus == "InputError" || (p && p->isEmpty());
        state.InputStatus.clear();
        if (!p) return CommandResult::Unchanged; // empty or cancelled
        if (refused) continue;
        value = p->toDouble();
        break;
    }
    z.RelativeResolution = value;
    // A zero or negative entry is stored as well, but switches digitizing off, so X becomes a
    // plain copy of Raw again.
    z.Digitizing = value > 0;
    DigitizeSeries(z, state.Random);
    RunningStatistics(z);
    LimitTables(z);
    RunningLimits(z);
    return CommandResult::Done;
}

} // namespace qv::zozoderi
