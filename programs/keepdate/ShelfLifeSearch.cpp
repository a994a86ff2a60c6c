/*
 * Turns two columns of the data table into the storage lives, the axes and the texts of the graph
 * window. The work passes through KeepdateState: the column and mode choices come first,
 * CollectAndFit then fills the pairs, their extremes and the line, and StorageLifeSearch2 derives
 * the limit times and axes from these. BoundSegments and GraphResultRows only read the state, so
 * they need a finished search. ApplyTimeUnit and ChangeSecondLimit repeat the search without a new
 * fit, because neither the unit nor the limit enters the line. Refusals are shown here, and the
 * return value tells the caller where to continue.
 */
#include "keepdate/ShelfLifeSearch.h"
#include "AccurateSums.h"
#include "Distributions.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace qv::keepdate {

using thermorate::BoundSide;

namespace {

const QString LineBeyondRange =
    QStringLiteral("The line cannot be calculated, its values lie beyond the range of numbers! Select other vectors");

// Used by ChooseColumn and by ApplyTimeUnit, so a return to step 2 shows the same prompt as the
// first arrival there.
QString ContentStepPrompt(int timeColumn) {
    return "Column " + QString::number(timeColumn) + " is independent variable x." + "\n" +
           "Select column for stochastic variable y";
}

// Moves the line by the confidence band towards the side that reaches a limit sooner. With 96 on
// the line and a band of 1.5 a main component gets 94.5, an impurity 97.5.
double Bound(const KeepdateState& st, double t) {
    const double band = ConfidenceBandY(st.Line, t);
    return YFromX(st.Line, t) + (st.EvaluationMode == MainComponent ? -band : band);
}

} // namespace

ColumnChoiceOutcome ChooseColumn(SharedState& state, KeepdateState& st, int column) {
    ColumnChoiceOutcome out;
    const QString c = QString::number(column);
    // A declined question returns the empty outcome with column and step unchanged, so another
    // column can be clicked at once. A step other than 1 or 2 does nothing.
    if (state.DataWindowStep == 1) {
        if (state.MsgBox("Confirm column " + c + " as independent variable x", YesNo | Question) != AnswerYes)
            return out;
        st.TimeColumn = column;
        state.DataWindowStep = 2;
        out.ProceedText = ContentStepPrompt(column);
    } else if (state.DataWindowStep == 2) {
        if (column == st.TimeColumn) {
            state.MsgBox("The stochastic variable can not be the same as the independent variable", Exclamation);
            return out;
        }
        if (state.MsgBox("Confirm column " + c + " as stochastic variable y", YesNo | Question) != AnswerYes)
            return out;
        st.ContentColumn = column;
        out.OpenEvaluation = true;
    }
    return out;
}

bool ChooseEvaluationMode(KeepdateState& st, std::optional<int> mode) {
    if (!mode || (*mode != MainComponent && *mode != Impurity)) return false;
    st.EvaluationMode = *mode;
    // Both limits are set anew at each accepted mode, so a value entered through ChangeSecondLimit
    // does not survive another OK here.
    st.FirstLimit = *mode == MainComponent ? 90 : 0.5;
    st.SecondLimit = *mode == MainComponent ? 95 : 1;
    return true;
}

CollectOutcome CollectAndFit(SharedState& state, KeepdateState& st) {
    st.Pairs = thermorate::ExtractColumnPair(state.Table, st.TimeColumn, st.ContentColumn);
    // Two points fit a line exactly and leave no degrees of freedom (n - 2 = 0) for the residual
    // variance, on which the band rests. On this return Pairs is already replaced, while Scale and
    // Line still hold their earlier values.
    if (st.Pairs.PairCount() <= 2) {
        state.MsgBox(QString("Less than 3 data points") + "\n" + "Choose other vectors", Exclamation);
        return CollectOutcome::TooFewPairs;
    }
    GraphScale& g = st.Scale;
    // The start values are reversed so that the first pair replaces all four, for magnitudes below
    // 1E30. Times 0, 3 and 6 end as XMin 0 and XMax 6.
    g.XMin = 1E30, g.XMax = -1E30, g.YMin = 1E30, g.YMax = -1E30;
    for (int i = 0; i < st.Pairs.PairCount(); ++i) {
        g.XMin = std::min(g.XMin, st.Pairs.Time[size_t(i)]);
        g.XMax = std::max(g.XMax, st.Pairs.Time[size_t(i)]);
        g.YMin = std::min(g.YMin, st.Pairs.Assay[size_t(i)]);
        g.YMax = std::max(g.YMax, st.Pairs.Assay[size_t(i)]);
    }
    switch (thermorate::FitStabilityLine(st.Pairs, st.Line)) {
    case thermorate::StabilityFit::Fitted: break;
    case thermorate::StabilityFit::NoSpread:
        state.MsgBox("Sxx=0, End of calculations", Exclamation);
        return CollectOutcome::SxxZero;
    case thermorate::StabilityFit::BeyondRange:
        state.MsgBox(LineBeyondRange, Exclamation);
        return CollectOutcome::SxxZero;
    }
    return CollectOutcome::Fitted;
}

SearchOutcome StorageLifeSearch2(SharedState& state, KeepdateState& st) {
    // Cleared before the slope checks, so a refused search leaves storage lives of 0 and not those
    // of an earlier series or mode.
    st.ZeroRangeReported = false;
    st.FirstLimitTime = 0;
    st.SecondLimitTime = 0;
    const bool main = st.EvaluationMode == MainComponent;
    // A line that does not fall cannot carry a main component down to its limit; the impurity
    // check below is the mirror image. "Error" stays in InputStatus until the caller clears it, as
    // both callers in this file do.
    if (main && st.Line.b >= 0) {
        state.MsgBox(
            QString("Slope is zero or positive. Calculation of shelflive using main component is not possible.") +
                "\n" + "Select other vectors or use impurity",
            Exclamation);
        state.InputStatus = "Error";
        return SearchOutcome::SlopeRefused;
    }
    if (!main && st.Line.b <= 0) {
        state.MsgBox(QString("Slope is zero or negative. Calculation of shelflive using impurity is not possible.") +
                         "\n" + "Select other vectors or use main component",
                     Exclamation);
        state.InputStatus = "Error";
        return SearchOutcome::SlopeRefused;
    }
    const thermorate::LimitCrossings c = thermorate::SearchLimitCrossings(
        st.Line, 1, st.Unit.TimeLimit, st.FirstLimit, st.SecondLimit, main ? BoundSide::Lower : BoundSide::Upper);
    st.FirstLimitTime = c.FirstLimitTime;
    st.SecondLimitTime = c.SecondLimitTime;

    GraphScale& g = st.Scale;
    // The axis reaches the latest of the data and both storage lives, cut at the time limit
    // because the search may step past it. With data up to 24, lives of 31 and 15 and a limit of
    // 60, m is 31 and the axis runs from -1.55 to 32.55.
    double m = std::max({g.XMax, st.FirstLimitTime, st.SecondLimitTime});
    m = std::min(m, double(st.Unit.TimeLimit));
    g.XStart = -m / 20;
    g.XEnd = m + m / 20;
    g.XRange = g.XEnd - g.XStart;
    // Judged against the larger end, since the rounding of a difference grows with its operands.
    // If m is 0, both ends are 0 and no tick interval could be derived.
    if (RangeIsNegligible(g.XRange, std::max(std::fabs(g.XStart), std::fabs(g.XEnd)))) {
        state.MsgBox("Abscissa range is 0, end of calculations, select other abscissa vector !", Exclamation);
        state.DataWindowStep = 1;
        st.ZeroRangeReported = true;
        return SearchOutcome::ZeroRange;
    }
    g.XTick = TickInterval(g.XRange);

    double low = g.YMin, high = g.YMax;
    // A falling line is highest at XStart, and its lower bound is taken at XEnd; for an impurity
    // the directions swap. Including the limits keeps them on the axis even if the data never come
    // near. With low 89 and high 101.2 the margin is 0.61, giving 88.39 to 101.81.
    if (main) {
        high = std::max(high, YFromX(st.Line, g.XStart));
        low = std::min({low, Bound(st, g.XEnd), st.FirstLimit, st.SecondLimit});
    } else {
        low = std::min(low, YFromX(st.Line, g.XStart));
        high = std::max({high, Bound(st, g.XEnd), st.FirstLimit, st.SecondLimit});
    }
    g.YStart = low - (high - low) / 20;
    g.YEnd = high + (high - low) / 20;
    g.YRange = g.YEnd - g.YStart;
    if (RangeIsNegligible(g.YRange, std::max(std::fabs(g.YStart), std::fabs(g.YEnd)))) {
        state.MsgBox("Ordinate range is 0, end of calculations, select other ordinate vector !", Exclamation);
        st.ZeroRangeReported = true;
        return SearchOutcome::ZeroRange;
    }
    g.YTick = TickInterval(g.YRange);
    return SearchOutcome::Done;
}

TimeDialogOutcome ApplyTimeUnit(SharedState& state, KeepdateState& st, std::optional<int> option) {
    TimeDialogOutcome out;
    if (!ChooseTimeUnit(st.Unit, option, state)) return out;
    const SearchOutcome search = StorageLifeSearch2(state, st);
    if (search == SearchOutcome::SlopeRefused) {
        // The data window sets its opening prompt only while the status is not "Error", so the
        // refusal must not linger.
        state.InputStatus.clear();
        out.Then = TimeDialogOutcome::DataWindow;
    } else if (search == SearchOutcome::ZeroRange) {
        // Overrides the 1 that the search sets for a time range of 0, so both kinds of zero range
        // continue at the content column with TimeColumn kept.
        state.DataWindowStep = 2;
        out.Then = TimeDialogOutcome::ContentStep;
        out.ProceedText = ContentStepPrompt(st.TimeColumn);
    } else {
        out.Then = TimeDialogOutcome::Graph;
    }
    return out;
}

bool ChangeSecondLimit(SharedState& state, KeepdateState& st) {
    for (;;) {
        const ParseResult answer = ParseNumber(state.Ask().InputBox("Input second limit [%]"), state);
        // Tested before the empty answer, so that unreadable input asks again instead of ending
        // the command. The status is cleared first, or the next round would see the old error.
        if (state.InputStatus == "InputError") {
            state.InputStatus.clear();
            continue;
        }
        if (!answer || answer->isEmpty()) return false;
        const double v = answer->toDouble();
        if (v < 0) {
            state.MsgBox("Second limit negative ! Try again", Exclamation, "Input Second Limit");
            continue;
        }
        if (v > 100) {
            state.MsgBox("Second limit > 100 % ! Try again", Exclamation, "Input Second Limit");
            continue;
        }
        st.SecondLimit = v;
        // The search's outcome is not passed on: true means only that the limit was accepted. A
        // refusal keeps the new limit.
        StorageLifeSearch2(state, st);
        state.InputStatus.clear(); // a refusal has been shown; nothing may stop a later command
        return true;
    }
}

std::vector<ClipSegment> BoundSegments(const KeepdateState& st, int pixelColumns) {
    std::vector<ClipSegment> segments;
    const GraphScale& g = st.Scale;
    // Without a finite range of at least one unit there is no segment to build, and the conversion
    // to an integer below needs a finite value.
    if (!std::isfinite(g.XStart) || !std::isfinite(g.XRange) || !(g.XRange >= 1)) return segments;
    const auto units = static_cast<long long>(std::floor(g.XRange)); // segments of one unit up to XEnd
    const long long columns = std::max(pixelColumns, 1);
    // Division rounded up, so the segments never outnumber the columns. 34 units on 500 columns
    // give groups of 1; 1000 units on 300 columns give groups of 4 and thus 250 segments.
    const long long group = (units + columns - 1) / columns;
    segments.reserve(size_t((units + group - 1) / group));
    double x1 = g.XStart, y1 = Bound(st, x1);
    for (long long k = group;; k += group) {
        // The last group is shortened to end on the last whole unit: 10 units in groups of 4 end
        // at 4, 8 and 10. Each x is counted from XStart, so rounding does not add up along the
        // curve.
        const long long end = std::min(k, units);
        const double x2 = g.XStart + double(end), y2 = Bound(st, x2);
        segments.push_back({x1, y1, x2, y2});
        if (end == units) break;
        x1 = x2;
        y1 = y2;
    }
    return segments;
}

namespace {

QString RelativeLimit(double halfWidth, double value) {
    // A value of exactly 0 is replaced by 1E-30 as divisor, which yields a huge percentage instead
    // of a division by zero. A half-width of 0.2 on -0.5 gives 40 %.
    const double q = value == 0 ? std::abs(halfWidth) / 1E-30 : std::abs(halfWidth / value);
    return " ±" + FormatSignificant(q * 100, 3, 8) + " %";
}

void SetRow(ResultRows& rows, size_t row, const QString& label, const QString& value) {
    // Grows the grid as needed and overwrites by fixed row number, so filling the same rows again
    // adds no duplicates.
    if (rows.size() <= row) rows.resize(row + 1);
    rows[row] = {label, value};
}

} // namespace

void FillLimitResults(ResultRows& rows, const KeepdateState& st) {
    SetRow(rows, 0, "abscissa is column", QString::number(st.TimeColumn));
    SetRow(rows, 1, "ordinate is column", QString::number(st.ContentColumn));
    SetRow(rows, 2, "number of data points", QString::number(st.Pairs.PairCount()));
    SetRow(rows, 3, "Student's t", FormatSignificant(st.Line.t, 3, 8));
    SetRow(rows, 4, "shelf-life " + PlainNumberText(st.FirstLimit) + "%",
           thermorate::FormatStorageLife(st.FirstLimitTime, st.Unit));
    SetRow(rows, 5, "shelf-life " + PlainNumberText(st.SecondLimit) + "%",
           thermorate::FormatStorageLife(st.SecondLimitTime, st.Unit));
}

void FillLineResults(ResultRows& rows, const KeepdateState& st) {
    const RegressionState& l = st.Line;
    const double sb = std::sqrt(l.Vb), sa = std::sqrt(l.Va);
    // Half-widths of the confidence limits, with the same t as row 3. For b = -0.5, Vb = 0.0025
    // and t = 2, sb is 0.05 and wb 0.1, so the limits are -0.6 ... -0.4 and the relative one is 20
    // %.
    const double wb = l.t * sb, wa = l.t * sa;
    SetRow(rows, 6, "", "");
    SetRow(rows, 7, "slope", FormatSignificant(l.b, 4, 9));
    SetRow(rows, 8, "std. dev. of slope", FormatSignificant(sb, 3, 8));
    SetRow(rows, 9, "CL(slope)", FormatSignificant(l.b - wb, 4, 8) + " ... " + FormatSignificant(l.b + wb, 4, 8));
    SetRow(rows, 10, "rel. CL(slope)", RelativeLimit(wb, l.b));
    SetRow(rows, 11, "intercept", FormatSignificant(l.a, 5, 10));
    SetRow(rows, 12, "std. dev. of interc.", FormatSignificant(sa, 3, 8));
    SetRow(rows, 13, "CL(intercept)", FormatSignificant(l.a - wa, 4, 9) + " ... " + FormatSignificant(l.a + wa, 4, 9));
    SetRow(rows, 14, "rel. CL(intercept)", RelativeLimit(wa, l.a));
    SetRow(rows, 15, "residual std. dev.", " ±" + FormatSignificant(std::sqrt(l.s2), 3, 8));
    SetRow(rows, 16, "coeff. of det. r²", FormatSignificant(l.r2, 5, 9));
}

ResultRows GraphResultRows(const KeepdateState& st, double residualFactor) {
    ResultRows rows;
    FillLimitResults(rows, st);
    FillLineResults(rows, st);
    if (residualFactor != 0) {
        SetRow(rows, 17, "", "");
        SetRow(rows, 18, "factor for residuals", PlainNumberText(residualFactor));
    }
    return rows;
}

} // namespace qv::keepdate
