/*
 * Turns two chosen table columns into points and makes new y values for them by adding normal
 * noise. ReadVectorPair fills the parallel vectors of ZadavarState, and NewDataVector works on
 * these points. ZadavarMode, in the form ModeOf builds, decides whether base values and standard
 * deviation are stored numbers or formula results. Formulas pass through the one shared Working:
 * LoadWorkingFormula fills it for the editor, StoreWorkingFormula takes it back, and an evaluation
 * overwrites it. NewValuesOf finally joins the result to its table rows.
 */
#include "vuvuvor/Zadavar.h"
#include "CompletePairs.h"
#include "NumberText.h"
#include "RandomNumbers.h"
#include "ScalePairs.h"
#include "Statistics.h"
#include <cmath>

namespace qv::vuvuvor {

QString XPromptText() { return "Select column for independent variable x"; }

namespace {
void Empty(UserFunction& fn) { fn = UserFunction{}; }

// Joins the first Count tokens without separators, so "2", "*", "x" give "2*x"; the second bound
// keeps the index inside the token array.
QString FormulaText(const UserFunction& fn) {
    QString text;
    for (int i = 0; i < fn.Count && i < UserFunctionCells; ++i) text += fn.Tokens[static_cast<size_t>(i)];
    return text;
}
} // namespace

PairsOutcome ReadVectorPair(SharedState& state, ZadavarState& z) {
    z.ZadavarMode = "Reze";
    Empty(z.DataFormula);
    Empty(z.SDFormula);
    Empty(z.Working);
    z.NewY.clear();
    // The first Count entries of each list are copied, so PointX, PointY and PointRow stay equally
    // long and one index means the same point in all three.
    const CompletePairs pairs = CollectCompletePairs(state.Table, state.XColumn, state.YColumn);
    const auto n = static_cast<size_t>(pairs.Count);
    z.PointX.assign(pairs.X.begin(), pairs.X.begin() + static_cast<std::ptrdiff_t>(n));
    z.PointY.assign(pairs.Y.begin(), pairs.Y.begin() + static_cast<std::ptrdiff_t>(n));
    z.PointRow.assign(pairs.Rows.begin(), pairs.Rows.begin() + static_cast<std::ptrdiff_t>(n));
    // Refused columns leave no series: nothing of them, nor of the earlier choice, is shown.
    const auto refuse = [&z](PairsOutcome out) {
        z.PointX.clear();
        z.PointY.clear();
        z.PointRow.clear();
        return out;
    };
    // Three points are the least accepted. With two, the default outcome goes back: no success, an
    // empty Proceed and Step 2.
    if (pairs.Count <= 2) {
        state.MsgBox(QString("Less than 3 data points") + "\n" + "Choose other vectors", Exclamation);
        return refuse({});
    }
    const ScaleOutcome scale = ScalePairs(state, z.PointX, z.PointY, XPromptText());
    if (!scale.Success) {
        // This program's x prompt offers no row number.
        return refuse({false, scale.Step == 1 ? XPromptText() : scale.Proceed, scale.Step});
    }
    // Halfway up the y scale leaves room for residual bars in both directions: a scale from 0 to
    // 10 puts their base line at 5. It reads state.Scale, so it comes after ScalePairs.
    z.ResidualPosition = (state.Scale.YStart + state.Scale.YEnd) / 2;
    z.ResidualFactor = 1;
    return {true, {}, 2};
}

// Tests just one value of each choice, so a choice not yet made falls to the other side: two empty
// strings give "Func-Fixed".
QString ModeOf(const ZadavarState& z) {
    return QString(z.DataCalculation == "Original" ? "Orig-" : "Func-") +
           (z.NoiseSDType == "Variable" ? "Var" : "Fixed");
}

// The returned function holds a reference to state, which must therefore outlive it.
UniformSource SharedUniforms(SharedState& state) {
    return [&state] { return static_cast<double>(UniformOpen01(state.Random)); };
}

namespace {
// The formula's values at every point, or the index of the first that has none.
struct Evaluated {
    std::vector<double> Values;
    int Failed = -1;
};
// Copies the formula into Working and evaluates it there, so whatever Working held before is lost.
// It stops at the first failing point, and Values then holds just the points before it.
Evaluated EvaluateAtPoints(SharedState& state, ZadavarState& z, const UserFunction& formula) {
    Evaluated out;
    z.Working = formula;
    for (size_t i = 0; i < z.PointX.size(); ++i) {
        // A formula left empty (by a new choice of vectors) is no formula: never a vector of zeros.
        const double v = z.Working.Count > 0 ? EvaluateUserFunction(z.Working, z.PointX[i], state) : 0;
        if (z.Working.Count == 0 || state.InputStatus == "Error") {
            out.Failed = static_cast<int>(i);
            return out;
        }
        out.Values.push_back(v);
    }
    return out;
}

// Returns the kind it was given, so that NewDataVector can report and leave in one statement.
VectorError Fail(SharedState& state, VectorError kind, double x) {
    const bool data = kind == VectorError::Data;
    state.InputStatus = data ? "ErrorD" : "ErrorS";
    state.MsgBox("Calculation error for x = " + PlainNumberText(x) + ". Function must be changed", Exclamation,
                 data ? "Define Function for New Reze Set" : "Define Function for Standard Deviation");
    return kind;
}
} // namespace

// Builds the vector in the local y and moves it into NewY after the last point has passed, which
// is why an early return leaves the previous vector whole. The data formula is evaluated before
// the one for the standard deviation, so its error is reported first.
VectorError NewDataVector(SharedState& state, ZadavarState& z, const UniformSource& next) {
    const QString mode = z.ZadavarMode;
    const bool fromFormula = mode.startsWith("Func-");
    const bool variable = mode.endsWith("-Var");
    const size_t n = z.PointX.size();
    std::vector<double> y = z.PointY;
    if (fromFormula) {
        const Evaluated f = EvaluateAtPoints(state, z, z.DataFormula);
        if (f.Failed >= 0) return Fail(state, VectorError::Data, z.PointX[static_cast<size_t>(f.Failed)]);
        y = f.Values;
    }
    std::vector<double> sd(n, z.FixedSD);
    if (variable) {
        const Evaluated g = EvaluateAtPoints(state, z, z.SDFormula);
        if (g.Failed >= 0) return Fail(state, VectorError::SD, z.PointX[static_cast<size_t>(g.Failed)]);
        sd = g.Values;
    }
    for (size_t i = 0; i < n; ++i) {
        // One uniform is drawn per point, in point order. With y = 10 and a standard deviation of
        // 2, a uniform of 0.5 has quantile 0 and leaves 10, while 0.975 has about 1.96 and gives
        // 13.92.
        y[i] += sd[i] * NormalQuantile(next());
        // A value beyond the number range would be shown and attached as no number at all.
        if (!std::isfinite(y[i])) {
            state.MsgBox(NewValueRangeMessage(z.PointX[i]), Exclamation);
            return VectorError::Range;
        }
    }
    z.NewY = std::move(y);
    state.InputStatus.clear();
    MoveRoad(state, RoadEvent::Computed);
    return VectorError::None;
}

QString NewValueRangeMessage(double x) {
    return "The new value for x = " + PlainNumberText(x) + " exceeds the number range." + "\n" +
           "Choose a smaller standard deviation or another function";
}

// Computed() guarantees that NewY is as long as the points, so PointRow can be read with the same
// index; otherwise the list is empty.
std::vector<ComputedValue> NewValuesOf(const ZadavarState& z) {
    std::vector<ComputedValue> values;
    if (!z.Computed()) return values;
    for (size_t i = 0; i < z.NewY.size(); ++i) values.push_back({z.PointRow[i], z.NewY[i]});
    return values;
}

SelectChoice ZadavarChoiceFor(const ZadavarState& z) {
    if (z.FormulaKind == 2)
        return {"Select Type of calculation",
                "Select Type of Standard Deviation",
                {"set fixed value", "calculate variable values by user defined function"},
                z.NoiseSDType == "Variable" ? 2 : 1};
    return {"Select Type of calculation",
            "Select Type of Reze Calculation",
            {"use original data", "calculate new data set by user defined function"},
            z.DataCalculation == "Function" ? 2 : 1};
}

// The parser's result has three cases: no value ends the question, an empty text means unreadable
// and asks again, and other text is converted. The status is cleared before the next round so that
// a refused answer leaves no mark. Zero is accepted and adds no noise.
std::optional<double> AskFixedSD(SharedState& state) {
    for (;;) {
        const QString answer = state.Ask().InputBox(
            QString("Input value for standard deviation") + "\n" + "(in units of y-value)", "Standard Deviation");
        const ParseResult number = ParseNumber(answer, state);
        if (number && number->isEmpty()) { // unreadable: warned by the parser
            state.InputStatus.clear();
            continue;
        }
        if (!number) return std::nullopt;
        return number->toDouble();
    }
}

QString EditorCaption(int kind) {
    return kind == 2 ? "Define Function for Standard Deviation" : "Define Function for New Reze Sets";
}

void LoadWorkingFormula(ZadavarState& z) {
    z.Working = z.FormulaKind == 2 ? z.SDFormula : z.DataFormula;
    z.Working.Formula = FormulaText(z.Working);
}

// Copies the count and the used tokens into a fresh UserFunction and rebuilds the text from them;
// other contents of Working are not carried over.
void StoreWorkingFormula(ZadavarState& z) {
    UserFunction& target = z.FormulaKind == 2 ? z.SDFormula : z.DataFormula;
    target = UserFunction{};
    target.Count = z.Working.Count;
    for (int i = 0; i < z.Working.Count && i < UserFunctionCells; ++i)
        target.Tokens[static_cast<size_t>(i)] = z.Working.Tokens[static_cast<size_t>(i)];
    target.Formula = FormulaText(target);
}

} // namespace qv::vuvuvor
