/*
 * Works out how many repeat measurements a mean needs before a one-sided t-test places it inside
 * the specification limits. The distance t SD / sqrt(N) is the common base of the results, the
 * staircases and the table of values. UpperN and LowerN are stored in SpecLimits, not derived on
 * demand, so NecessaryN has to run again after a change of limits, standard deviation, mean or
 * probability before the marker, the density or the interpolation rows are read. The input
 * functions check first and store afterwards.
 */
#include "countplan/NecessaryN.h"
#include "NormalDistribution.h"
#include "NumberText.h"
#include "Prompter.h"
#include "Statistics.h"
#include <algorithm>
#include <cmath>

namespace qv::countplan {

QStringList ProbabilityOptions() { return {"0.25", "0.1", "0.05", "0.025", "0.01", "0.005", "0.001"}; }

// Assigning a fresh SpecLimits also resets the standard deviation and the selected mean. The
// ranges are stored beside their ends and have to agree with them: 101 - 94 = 7.
void SetStartValues(CountplanState& st, SharedState& state) {
    st.Limits = SpecLimits{};
    GraphScale& g = st.Scale;
    g.XStart = 94;
    g.XEnd = 101;
    g.XRange = 7;
    g.XTick = 1;
    g.YStart = 0;
    g.YEnd = 20;
    g.YRange = 20;
    g.YTick = 5;
    state.ProbabilityIndex = 3;
    st.DragReady = true;
}

double TOfN(int probabilityIndex, int n) { return StudentTTable(n - 1).T(probabilityIndex); }

// The level depends on the index alone, so the table for 1 degree of freedom serves; a two-sided
// level of 0.1 gives 0.05.
double OneSidedP(int probabilityIndex) { return StudentTTable(1).Level(probabilityIndex) / 2; }

double Distance(int probabilityIndex, double sd, int n) { return TOfN(probabilityIndex, n) * sd / std::sqrt(n); }

// Both searches share one loop, and the comparison with BeyondMaxN keeps a later N from
// overwriting the first hit. With limits 95 and 100 and a mean of 98.5, UpperN is the first N
// whose distance is below 1.5, LowerN the first whose distance is below 3.5.
void NecessaryN(SpecLimits& limits, int probabilityIndex, double mean) {
    limits.UpperN = limits.LowerN = BeyondMaxN;
    for (int n = 2; n <= MaxN; ++n) {
        const double d = Distance(probabilityIndex, limits.ExperimentalSD, n);
        if (limits.UpperN == BeyondMaxN && mean + d < limits.SpecUpper) limits.UpperN = n;
        if (limits.LowerN == BeyondMaxN && mean - d > limits.SpecLower) limits.LowerN = n;
    }
}

QString NText(int n) { return n > MaxN ? QStringLiteral("> 20") : QString::number(n); }

// With limits 95 and 100 the centre is 97.5: a distance of 1 gives 99 and 96, while a distance of
// 3 would cross over to 97 and 98 and is held at 97.5.
double StairX(const SpecLimits& limits, int probabilityIndex, int n, bool upper) {
    const double m = (limits.SpecLower + limits.SpecUpper) / 2;
    const double d = Distance(probabilityIndex, limits.ExperimentalSD, n);
    return upper ? std::max(limits.SpecUpper - d, m) : std::min(limits.SpecLower + d, m);
}

// The exact comparison with the centre works because StairX returns its own midpoint, computed by
// the same expression, when it holds a point there. If no height up to the top leaves the centre,
// the result is empty.
std::vector<Segment> Staircase(const SpecLimits& limits, int probabilityIndex, bool upper, double yEnd) {
    std::vector<Segment> s;
    const int top = static_cast<int>(std::lround(yEnd));
    const double centre = (limits.SpecLower + limits.SpecUpper) / 2;
    // A height that even the centre does not pass has no step: the staircase starts at the
    // first N the centre passes, not with a rise at the centre from 2.
    int first = 2;
    while (first <= top && StairX(limits, probabilityIndex, first, upper) == centre) ++first;
    double x = centre;
    for (int n = first; n <= top; ++n) {
        const double xn = StairX(limits, probabilityIndex, n, upper);
        s.push_back({x, double(n), xn, double(n)});
        if (n < top) s.push_back({xn, double(n), xn, double(n + 1)});
        x = xn;
    }
    return s;
}

int MarkerN(const SpecLimits& limits) {
    const double m = (limits.SpecLower + limits.SpecUpper) / 2;
    const int n = limits.SelectedMean >= m ? limits.UpperN : limits.LowerN;
    return std::min(n, MaxN);
}

// A result beyond MaxN becomes 20 and thus ends as 0, so a curve is drawn for heights 2 to 19.
int DensityN(const SpecLimits& limits) {
    const int n = limits.UpperN > MaxN || limits.LowerN > MaxN ? MaxN : std::max(limits.UpperN, limits.LowerN);
    return n > 19 ? 0 : n;
}

// Eighty chords of 0.1 standard deviations cover z from -4 to 4. For Nd = 4 and a standard
// deviation of 0.3 the mean's own deviation w is 0.15, so the base line reaches 0.6 to either
// side, and the peak stands about 0.8 (0.399 times 2) above height 4.
std::vector<Segment> DensityCurve(const SpecLimits& limits) {
    std::vector<Segment> s;
    const int nd = DensityN(limits);
    if (nd == 0) return s;
    const double root = std::sqrt(double(nd));
    const double w = limits.ExperimentalSD / root;
    const double mean = limits.SelectedMean;
    for (int k = -39; k <= 40; ++k) {
        const double z = k / 10.0, z0 = (k - 1) / 10.0;
        s.push_back({mean + z0 * w, nd + NormalDensity(z0) * root, mean + z * w, nd + NormalDensity(z) * root});
    }
    s.push_back({mean - 4 * w, double(nd), mean + 4 * w, double(nd)});
    return s;
}

QString NumberTextOf(double v) {
    const ParseResult p = ParseNumberQuiet(PlainNumberText(v));
    return p && !p->isEmpty() ? *p : PlainNumberText(v);
}

// Minimum and Maximum stay 0 without a range, so HasRange has to be asked before they are used.
std::vector<ValuesRow> ValuesRows(const SpecLimits& limits, int probabilityIndex) {
    std::vector<ValuesRow> rows;
    for (int n : ValueRowsN) {
        ValuesRow r;
        r.N = n;
        r.D = Distance(probabilityIndex, limits.ExperimentalSD, n);
        r.HasRange = limits.SpecUpper - r.D > limits.SpecLower + r.D;
        if (r.HasRange) {
            r.Minimum = limits.SpecLower + r.D;
            r.Maximum = limits.SpecUpper - r.D;
        }
        rows.push_back(r);
    }
    return rows;
}

std::vector<QStringList> ValuesTableTexts(const SpecLimits& limits, int probabilityIndex) {
    const QString title =
        "p = " + NumberTextOf(OneSidedP(probabilityIndex)) + "       SD = \u00b1" + NumberTextOf(limits.ExperimentalSD);
    std::vector<QStringList> t{{"", title, title, title}, {"N  ", "distance", "minimum value", "maximum value"}};
    for (const ValuesRow& r : ValuesRows(limits, probabilityIndex)) {
        t.push_back({QString::number(r.N), FormatSignificant(r.D, 3, 8),
                     r.HasRange ? FormatSignificant(r.Minimum, 4, 9) : QString(),
                     r.HasRange ? FormatSignificant(r.Maximum, 4, 9) : QString()});
    }
    return t;
}

std::vector<QStringList> ResultsRows(const SpecLimits& limits, int probabilityIndex) {
    return {{"experim. std. dev.", NumberTextOf(limits.ExperimentalSD)},
            {"probab. of error", NumberTextOf(OneSidedP(probabilityIndex))},
            {"lower spec. limit SLL", NumberTextOf(limits.SpecLower)},
            {"upper spec. limit SLU", NumberTextOf(limits.SpecUpper)}};
}

std::vector<QStringList> InterpolationRows(const SpecLimits& limits) {
    return {{"Individual mean", ""},
            {"selected x", FormatSignificant(limits.SelectedMean, 4, 9)},
            {"x > SLL for N =", NText(limits.LowerN)},
            {"x > SLU for N =", NText(limits.UpperN)}};
}

QStringList ExplanationLines() {
    return {" one-sided t-tests are done for N >= 2:",
            " [SLL < \u00b5] resp. [\u00b5 < SLU]",
            "",
            " Interpretation:",
            " the probability that a resulting mean (see PD curve)",
            " calculated from N repeat measurements x()",
            " is outside the specification-interval SI",
            " defined by SLL ... SLU is:",
            " alpha (one-sided test) = p / 2",
            "",
            " minimum for N is 2"};
}

QStringList ValuesCommentLines() {
    return {"The table gives combinations of N and D, where N is the minimal",
            "number of measurements that are necessary in order that a resulting mean",
            "at a distance d from the nearest specification limit SL is within specs for the",
            "chosen (one-sided) probability of error p and the standard deviation SD"};
}

QString SdPrompt(double sd) {
    return "Current value for experimental standard deviation is " + NumberTextOf(sd) + "\nSet new value !";
}

// The loop ends with a finite number above 0 and in no other way. The status is cleared on each
// pass, otherwise an old "InputError" would condemn the next answer too. The necessary N is not
// renewed here.
void AskExperimentalSD(SharedState& state, SpecLimits& limits) {
    for (;;) {
        const QString answer = state.Ask().InputBox(SdPrompt(limits.ExperimentalSD), SdTitle);
        const ParseResult p = ParseNumber(answer, state);
        const bool unreadable = !p || p->isEmpty() || state.InputStatus == "InputError";
        state.InputStatus.clear();
        if (unreadable) continue;
        const double sd = p->toDouble();
        if (!(sd > 0) || !std::isfinite(sd)) {
            state.MsgBox(SdRefusal, Exclamation);
            continue;
        }
        limits.ExperimentalSD = sd;
        return;
    }
}

// In Percent mode the second field is an absolute deviation in units of x, not a percentage: a
// centre of 98 with an upper limit of 100 shows 2.
LimitsFields LimitsFieldsFor(const SpecLimits& limits, const QString& mode) {
    if (mode == LimitPercent)
        return {"value for mean", "limits are mean \u00b1 ?", NumberTextOf(limits.LimitsCentre),
                NumberTextOf(limits.SpecUpper - limits.LimitsCentre)};
    return {"value for upper limit", "value for lower limit", NumberTextOf(limits.SpecUpper),
            NumberTextOf(limits.SpecLower)};
}

// A refusal by message returns field 0, so the dialog keeps its texts; an unreadable text returns
// its position from 1 to 3. UpperN and LowerN still belong to the old limits afterwards.
LimitsOutcome ApplyLimits(SharedState& state, CountplanState& st, const QString& mode, const QString& text1,
                          const QString& text2, const QString& tickText) {
    double v[3] = {0, 0, 0};
    const QString* texts[3] = {&text1, &text2, &tickText};
    for (int i = 0; i < 3; ++i) {
        const ParseResult p = ParseNumber(*texts[i], state);
        if (!p || p->isEmpty() || state.InputStatus == "InputError") {
            state.InputStatus.clear();
            return {false, i + 1};
        }
        v[i] = p->toDouble();
    }
    double lower = 0, upper = 0, centre = 0;
    if (mode == LimitPercent) {
        centre = v[0];
        lower = v[0] - v[1];
        upper = v[0] + v[1];
    } else {
        upper = v[0];
        lower = v[1];
        if (!(upper > lower)) {
            state.MsgBox(LimitsOrderRefusal, Exclamation);
            return {};
        }
        centre = (upper + lower) / 2;
    }
    // The scale gets a margin of 5 % on both sides: limits 95 and 100 give 94.75 to 100.25, a
    // range of 5.5 and ticks from 0.275 to 5.5. A deviation of 0 or below in Percent mode fails
    // here, as the range is not positive.
    const double a = (upper - lower) * 0.05;
    const double xStart = lower - a, xEnd = upper + a, xRange = xEnd - xStart;
    const double tick = v[2];
    // The bounds are those the user sees; a rounding error of the range does not refuse them.
    const double slack = 1E-9 * std::fabs(xRange);
    if (!(xRange > 0) || !std::isfinite(xRange) || tick < xRange / 20 - slack || tick > xRange + slack) {
        state.MsgBox(TickRefusal, Exclamation, TickRefusalTitle);
        return {};
    }
    SpecLimits& l = st.Limits;
    l.LimitMode = mode;
    l.SpecLower = lower;
    l.SpecUpper = upper;
    l.LimitsCentre = centre;
    st.Scale.XStart = xStart;
    st.Scale.XEnd = xEnd;
    st.Scale.XRange = xRange;
    st.Scale.XTick = tick;
    if (l.SelectedMean < lower || l.SelectedMean > upper) l.SelectedMean = centre;
    return {true, 0};
}

QString MeanRefusal(const SpecLimits& limits) {
    return "x-value out of specifications (" + NumberTextOf(limits.SpecLower) + " \u00f7 " +
           NumberTextOf(limits.SpecUpper) + "), input new value";
}

// Both limits themselves are accepted. The necessary N is left as it was, so the caller has to
// have it computed anew.
TypedMean EnterMean(SharedState& state, SpecLimits& limits, const QString& text) {
    const ParseResult p = ParseNumber(text, state);
    if (!p || p->isEmpty() || state.InputStatus == "InputError") {
        state.InputStatus.clear();
        return TypedMean::Cleared;
    }
    const double v = p->toDouble();
    if (!(v >= limits.SpecLower && v <= limits.SpecUpper)) {
        state.MsgBox(MeanRefusal(limits), Exclamation);
        return TypedMean::Refused;
    }
    limits.SelectedMean = v;
    return TypedMean::Accepted;
}

// Unlike a typed mean, a dragged one is never refused, and its N is renewed at once because no
// window reload follows.
void DragMean(SpecLimits& limits, int probabilityIndex, double x) {
    limits.SelectedMean = std::clamp(x, limits.SpecLower, limits.SpecUpper);
    NecessaryN(limits, probabilityIndex, limits.SelectedMean);
}

} // namespace qv::countplan
