/*
 * Turns two chosen table columns into a fitted line and keeps the line, its weights and the
 * detection limits in step. SelectVectorsAndCompute starts over: it clears the old results,
 * gathers the pairs, sets the scale and fits unweighted. Later refits work on those stored pairs
 * through ComputeRegression, which gets its weights from ComputeWeights and stores its results
 * only when the fit succeeds. Failures are also signalled by "Error" in the shared InputStatus,
 * which the command functions clear once the user has been told.
 */
#include "straightfit/Regression.h"
#include "AccurateSums.h"
#include "CompletePairs.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::straightfit {

namespace {

QString AbscissaInstruction() { return QStringLiteral("Select column for independent variable x"); }

QString OrdinateInstruction(int xColumn) {
    return "Column " + QString::number(xColumn) + " is independent variable x." + "\n" +
           "Select column for stochastic variable y";
}

// The step goes into the shared state and into the outcome alike, so the two cannot disagree.
// Whatever the caller has already put into st stays there.
ColumnChoiceOutcome Refuse(SharedState& state, const QString& message, int step, const QString& proceed) {
    state.MsgBox(message, Exclamation);
    state.DataWindowStep = step;
    return {false, step, proceed};
}

const QString SxxMessage = QStringLiteral("Sxx=0, end of calculations, select other abscissa vector !");

} // namespace

double WeightedMean(std::span<const double> values, std::span<const double> weights, int n) {
    // The smallest of the three counts wins, so neither span is read past its end, and it is the
    // divisor too: n = 5 with only 4 weights averages 4 products. The comparison is made in long
    // long so that a large size is not cut to int first.
    n = std::min<long long>(
        {static_cast<long long>(n), static_cast<long long>(values.size()), static_cast<long long>(weights.size())});
    if (n < 1) return 0;
    // The values divided by a power of two near the largest (exact), so no product leaves the
    // reals; each product's rounding error taken exactly and summed with it, compensated.
    double largest = 0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, std::fabs(values[i]));
    const double scale = PowerOfTwoScale(largest);
    CompensatedSum sum;
    for (int i = 0; i < n; ++i) {
        const double u = values[i] / scale;
        const double p = u * weights[i];
        sum.Add(p);
        sum.Add(std::fma(u, weights[i], -p));
    }
    // Dividing by n gives the weighted mean only because the weights sum to n. Values 2 and 4 with
    // weights 0.5 and 1.5 give (1 + 6) / 2 = 3.5.
    return sum.Value() / n * scale;
}

std::optional<WeightSet> ComputeWeights(SharedState& state, StraightfitState& st, bool weighted) {
    const int n = std::min<long long>(st.Regression.n, static_cast<long long>(st.X.size()));
    WeightSet set;
    // Entries past the first n keep weight 0, so rows without a complete pair count for nothing.
    set.Weights.assign(st.X.size(), 0);
    if (!weighted) {
        std::fill(set.Weights.begin(), set.Weights.begin() + std::max(n, 0), 1.0);
        set.WeightSum = std::max(n, 0);
        return set;
    }
    std::vector<double> sd(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        double s = EvaluateUserFunction(st.WeightFunction, st.X[i], state);
        if (state.InputStatus != "Error") {
            // Only a value the formula delivered is floored: s = -0.2 with a floor of 0.5 becomes
            // 0.5. The order of the arguments matters: with s first, std::max hands a NaN back
            // unchanged, so the test below still catches it.
            s = std::max(s, st.MinimumWeightSd);
            // A standard deviation of 0 or below (no floor entered yet, or one <= 0) gives no
            // weight, nor does one that is no real.
            if (!(s > 0) || !std::isfinite(s)) state.InputStatus = "Error";
        }
        if (state.InputStatus == "Error") {
            state.MsgBox("Calculation error for x = " + PlainNumberText(st.X[i]) + ". Function must be changed",
                         Exclamation, "Define Function");
            return std::nullopt;
        }
        sd[static_cast<size_t>(i)] = s;
    }
    // Without a point there is no smallest element to read and no sum to divide by; the set goes
    // back with factor 1 and sum 0.
    if (n < 1) return set;
    // The weights 1/s^2 taken as (smallest s / s)^2, between 0 and 1: the scaling to sum to n
    // makes them the same weights, and no square of a tiny or huge s leaves the reals.
    const double smallest = *std::min_element(sd.begin(), sd.end());
    CompensatedSum raw;
    for (int i = 0; i < n; ++i) {
        const double r = smallest / sd[static_cast<size_t>(i)];
        set.Weights[i] = r * r;
        raw.Add(set.Weights[i]);
    }
    // For s = 2 and 4 the relative weights are 1 and 0.25, their sum 1.25 and the factor 2 / 1.25
    // = 1.6, so the final weights are 1.6 and 0.4. WeightFactor becomes 1.6 * 2 * 2 = 6.4, the
    // same as 2 / (1/4 + 1/16).
    const double factor = n / raw.Value();
    CompensatedSum sum;
    for (int i = 0; i < n; ++i) {
        set.Weights[i] *= factor;
        sum.Add(set.Weights[i]);
    }
    // n over the sum of the 1/s^2 themselves.
    set.WeightFactor = factor * smallest * smallest;
    set.WeightSum = sum.Value();
    return set;
}

FitOutcome ComputeRegression(SharedState& state, StraightfitState& st, bool weighted) {
    std::optional<WeightSet> weights = ComputeWeights(state, st, weighted);
    if (!weights) {
        state.InputStatus = "Error";
        return FitOutcome::WeightingFailed;
    }
    const size_t n = std::min({static_cast<size_t>(std::max(st.Regression.n, 0)), st.X.size(), st.Y.size()});
    const LineFitOutcome fit =
        FitWeightedLine(std::span(st.X).first(n), std::span(st.Y).first(n), std::span(weights->Weights).first(n));
    if (fit.Degenerate) {
        state.InputStatus = "Error";
        return FitOutcome::SxxZero;
    }
    // Both refusals lie above this line, so the old line is never left beside new weights. The
    // statistics depend on ProbabilityIndex, which is why a changed probability needs a refit.
    st.Regression = LineStatistics(fit, state.ProbabilityIndex);
    const RegressionState& line = st.Regression;
    st.Weights = std::move(weights->Weights);
    st.WeightFactor = weights->WeightFactor;
    st.WeightSum = weights->WeightSum;
    st.CentredX.assign(st.X.size(), 0);
    st.CentredY.assign(st.Y.size(), 0);
    for (size_t i = 0; i < n; ++i) {
        st.CentredX[i] = st.X[i] - line.xm;
        st.CentredY[i] = st.Y[i] - line.ym;
    }
    state.Weighted = weighted;
    state.InputStatus = QString();
    return FitOutcome::Done;
}

FitOutcome ComputeRegression(SharedState& state, StraightfitState& st) {
    return ComputeRegression(state, st, state.Weighted);
}

ColumnChoiceOutcome SelectVectorsAndCompute(SharedState& state, StraightfitState& st) {
    const DataTable& table = state.Table;
    const size_t rows = static_cast<size_t>(std::max(table.RowCount, 0));
    // The old fit goes before the new pairs are looked at, so a refusal further down cannot leave
    // a line that belongs to other columns.
    st.Regression = RegressionState{};
    st.Lod = LimitNotCalculated;
    st.Loq = LimitNotCalculated;
    st.Weights.assign(rows, 0);
    st.CentredX.assign(rows, 0);
    st.CentredY.assign(rows, 0);
    // The formula belonged to the old columns; weighting without it would weight by nothing.
    st.WeightFunction = UserFunction{};
    state.Weighted = false;

    CompletePairs pairs = CollectCompletePairs(table, state.XColumn, state.YColumn);
    const int n = pairs.Count;
    st.X = std::move(pairs.X);
    st.Y = std::move(pairs.Y);
    std::fill(st.Weights.begin(), st.Weights.begin() + n, 1);
    // ComputeRegression takes its number of points from here, so this must be set before the fit.
    st.Regression.n = n;
    // Two points always lie on their line and leave n - 2 = 0 degrees of freedom for the residual
    // spread.
    if (n <= 2)
        return Refuse(state, QString("Less than 3 data points") + "\n" + "Choose other vectors", 2,
                      OrdinateInstruction(state.XColumn));

    const PairScaleFault fault =
        ScaleForPairs(state.Scale, std::span(st.X).first(size_t(n)), std::span(st.Y).first(size_t(n)));
    if (fault == PairScaleFault::Abscissa)
        return Refuse(state, "Abscissa range is 0, end of calculations, select other abscissa vector !", 1,
                      AbscissaInstruction());
    if (fault == PairScaleFault::Ordinate)
        return Refuse(state, "Ordinate range is 0, end of calculations, select other ordinate vector !", 2,
                      OrdinateInstruction(state.XColumn));

    if (ComputeRegression(state, st, false) != FitOutcome::Done) {
        // Unweighted, only the spread of x can refuse the line.
        state.InputStatus = QString();
        return Refuse(state, SxxMessage, 1, AbscissaInstruction());
    }
    return {true, 0, QString()};
}

bool AskMinimalStdDev(SharedState& state, StraightfitState& st) {
    QString dimension;
    // YColumn counts from 1, the list from 0. A column outside the list leaves the unit blank in
    // the prompt.
    if (state.YColumn >= 1 && state.YColumn <= state.Table.Dimensions.size())
        dimension = state.Table.Dimensions[state.YColumn - 1];
    const QString prompt =
        QString("If a std. dev. being used for calculating the weights is near zero or negative, this results "
                "in a bias for the respective data points.") +
        "\n" + "For this case enter the minimal std. deviation in units of " + dimension;
    for (;;) {
        const QString answer = state.Ask().InputBox(prompt, QString(), PlainNumberText(st.MinimumWeightSd));
        // Cleared before parsing, so the test below sees only what this answer caused.
        state.InputStatus = QString();
        const ParseResult parsed = ParseNumber(answer, state);
        if (state.InputStatus == "InputError") {
            state.InputStatus = QString();
            continue;
        }
        if (!parsed || parsed->isEmpty()) return false; // empty: the value stays
        st.MinimumWeightSd = LeadingNumberValue(*parsed);
        if (st.MinimumWeightSd > 0) return true;
        state.MsgBox("Entry for minimal std. dev. is to small (<= 0) ! Try again", Exclamation);
    }
}

WeightCommandOutcome WeightedRegressionCommand(SharedState& state, StraightfitState& st) {
    const int answer =
        state.MsgBox(QString("Perform weighted Straight Fit") + "\n" + "click YES for calculation, NO for removing",
                     YesNo | Question, "Weighted Straightfit");
    // Nothing has changed yet at this point; the weighted fit waits for
    // WeightedRegressionContinue.
    if (answer == AnswerYes) return WeightCommandOutcome::ShowEditor;
    // Only a fit that succeeds switches the weighting off; unweighted, these pairs always fit.
    ComputeRegression(state, st, false);
    state.InputStatus = QString();
    return WeightCommandOutcome::ShowGraph;
}

bool WeightedRegressionContinue(SharedState& state, StraightfitState& st) {
    AskMinimalStdDev(state, st);
    const FitOutcome outcome = ComputeRegression(state, st, true);
    // A failed weighting has already shown its own message in ComputeWeights, so only the
    // degenerate line is reported here.
    if (outcome == FitOutcome::SxxZero) state.MsgBox(SxxMessage, Exclamation);
    if (outcome == FitOutcome::Done) return true;
    state.InputStatus = QString();
    return false;
}

void LodCalculationCommand(SharedState& state, StraightfitState& st) {
    const int answer = state.MsgBox(QString("Calculate LOD, LOQ") + "\n" + "click YES for calculation, NO for removing",
                                    YesNo | Question, "LOD, LOQ");
    // A No and a refused calculation both fall through to the reset, so the two limits are removed
    // together.
    if (answer == AnswerYes && ComputeDetectionLimits(st.Regression, st.Lod, st.Loq, state)) return;
    st.Lod = LimitNotCalculated;
    st.Loq = LimitNotCalculated;
}

// The fit itself stays until new columns are confirmed. The specification limits must be cleared
// here because SelectVectorsAndCompute does not touch them.
void ResetForChooseVectors(StraightfitState& st) {
    st.Lod = LimitNotCalculated;
    st.Loq = LimitNotCalculated;
    st.LowerSpecLimit = 0;
    st.UpperSpecLimit = 0;
}

} // namespace qv::straightfit
