/*
 * Turns the selected function code and the individual values in TabulonState into graph scales,
 * window texts, result rows and stored input. SelectFunction has to run first, because it sets the
 * scale and default values that the other routines read. Typed values and drags then change that
 * same state, while GraphTexts and ResultRows compute their output afresh from it and store
 * nothing in it. The abscissa of Chi, F, T and P is lg f, so a drag must raise 10 to it; CP, PD
 * and Z use their variable directly.
 */
#include "tabulon/Functions.h"
#include "Distributions.h"
#include "NormalDistribution.h"
#include "NumberText.h"
#include "Statistics.h"
#include <algorithm>
#include <cmath>

namespace qv::tabulon {

namespace {

QString Fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

QString Whole(int v) { return QString::number(v); }

// The row values of the F results grid. The 11 entries fill rows 1 to 11 of the 12-row grid in
// ResultRows, so the count, the grid size and the loop there must change together.
constexpr std::array<int, 11> FResultDegrees{1, 2, 3, 4, 5, 10, 20, 30, 50, 100, 200};

// Derives both ranges from the ends, so a scale can't hold a range that disagrees with its limits.
void SetScale(GraphScale& g, double x1, double x2, double y1, double y2) {
    g.XStart = x1;
    g.XEnd = x2;
    g.XRange = x2 - x1;
    g.YStart = y1;
    g.YEnd = y2;
    g.YRange = y2 - y1;
}

// With "Mean" the ordinate is t divided by the root of the number of values, f + 1: for f = 3 a t
// of 3.182 becomes 1.591. Any other setting leaves t as it is.
double TOrdinateValue(const TabulonState& st, double t, int f) {
    return st.TOrdinate == "Mean" ? t / std::sqrt(static_cast<double>(f) + 1) : t;
}

} // namespace

double TwoSidedP(double t, int f) { return 2 * TTailProbability(t, f); }

// The case k picks the formula, but the last two formulas still use the unrounded f2. nearbyint
// rounds halves to even by default, so f2 = 2.5 falls in case 2 and 3.5 in case 4.
double CriticalF025(double f1, double f2) {
    double k = std::nearbyint(f2);
    if (f2 > 5) k = 5;
    // The negated test also catches a NaN, which would otherwise run through to the last formula.
    if (!(k >= 1)) return 0;
    // For k = 1 to 4 only f1 enters the result. With f1 = 1 and f2 = 1 this gives 0.90418 /
    // 0.0013984, about 646.6.
    if (k == 1) return (f1 - 0.09582) / (0.0009831 * f1 + 0.0004153);
    if (k == 2) return (f1 - 0.00904) / (0.025317 * f1 + 0.000416);
    if (k == 3) return (f1 + 0.9232) / (0.07192 * f1 + 0.03836);
    if (k == 4) return (f1 + 1.27) / (0.121 * f1 + 0.0648);
    // Only k = 5 reaches this point, where f1 = 1 has a formula of its own. For f2 = 10 it gives
    // 12.22 - 5.955 / 1.1267, about 6.93.
    if (f1 == 1) return 12.22 - (f2 - 4.045) / (0.1387 * f2 - 0.2603);
    // The general case for f1 other than 1. With f1 = 2 and f2 = 10 the two fractions are about
    // 10.68 and 5.33, and the small corrections bring the result to about 5.42.
    return (f1 + 1.739) / (0.1197 * f1 + 0.1108) - (f2 - 3.986) / (0.1414 * f2 - 0.2864) + 0.145 - 0.0017 * f1 -
           2.706 / (f2 + 30) + 0.0615 * f1 / (f2 + 30);
}

double CriticalF(SharedState& state, double fProbability, double f1, double f2) {
    // The comparisons are exact, so pass the literals 0.05 or 0.025; a computed probability that
    // differs in its last bit ends at the message below.
    if (fProbability == 0.05) return FCritical95(f1, f2);
    if (fProbability == 0.025) return CriticalF025(f1, f2);
    state.MsgBox("probability not correctly defined, must be 0.05 or 0.025", Exclamation);
    return 0;
}

// Exactly 1000 still takes the three-digit form.
QString FormatFValue(double F) { return F > 1000 ? FormatSignificant(F, 4, 9) : FormatSignificant(F, 3, 8); }

// Resets only the values that belong to the chosen function; the others keep what they had. An
// unknown code is stored but leaves the scale unchanged.
void SelectFunction(TabulonState& st, const QString& code) {
    st.SelectedFunction = code;
    GraphScale& g = st.Scale;
    if (code == FunctionChi) {
        // The right end, lg 150 or about 2.176, matches the limit of 150 in EnterIndividualValue.
        // The other functions of f end at lg 200, about 2.301, for their limit of 200. Change
        // scale and limit together.
        SetScale(g, 0, Log10(150), -6, 3);
        st.IndividualF = 2;
    } else if (code == FunctionF) {
        SetScale(g, 0, Log10(200), 0, 3.1);
        st.IndividualF1 = 2;
        st.IndividualF2 = 2;
        // Selecting F again also discards the probability and abscissa chosen earlier.
        st.FProbability = 0.05;
        st.AbscissaDf = "f1";
        st.OtherDf = "f2";
    } else if (code == FunctionT) {
        SetScale(g, 0, Log10(200), 0, 10);
        st.IndividualF = 10;
        st.TOrdinate = "Pop";
    } else if (code == FunctionP) {
        SetScale(g, 0, Log10(200), -4.5, 0);
        st.IndividualF = 2;
        st.IndividualT = 2;
    } else if (code == FunctionCP) {
        SetScale(g, -4, 4, -0.05, 1.05);
        // CP and PD share IndividualZ, so selecting either one sets the z of both back to 0.
        st.IndividualZ = 0;
    } else if (code == FunctionPD) {
        SetScale(g, -4, 4, -0.02, 0.42);
        st.IndividualZ = 0;
    } else if (code == FunctionZ) {
        SetScale(g, 0, 1, -4, 4);
        st.IndividualCP = 0.5;
    }
}

// afterDrag changes nothing but F's comment. An unknown code leaves the title, value and comment
// empty, yet the instruction is still built, with an empty first line.
GraphWindowTexts GraphTexts(const TabulonState& st, bool afterDrag) {
    GraphWindowTexts t;
    const QString& code = st.SelectedFunction;
    QString head;
    if (code == FunctionChi) {
        t.Title = "Approximate Chi²(f)";
        t.Subtitle = "for various probabilities p";
        head = " to select individual f for calculation of Chi² :";
        t.Value = Whole(st.IndividualF);
        t.Comment = "Chi²-values for f = " + Whole(st.IndividualF) + " and various p";
    } else if (code == FunctionF) {
        t.Title = "Approximate critical F(f1,f2)";
        t.Subtitle = "for p = 0.05 resp. 0.025";
        head = " to select individual " + st.AbscissaDf + "  for calculation of F :";
        // The individual value is always the degree of freedom on the abscissa, and the comment
        // names the other one as varying.
        const bool f2 = st.AbscissaDf == "f2";
        t.Value = Whole(f2 ? st.IndividualF2 : st.IndividualF1);
        // The drag writes its own comment, without p.
        if (afterDrag)
            t.Comment = f2 ? "F-values for f2 = " + Whole(st.IndividualF2) + " and various f1"
                           : "F-values for f1 = " + Whole(st.IndividualF1) + " and various f2";
        else
            t.Comment = "F-values for p=" + PlainNumberText(st.FProbability) +
                        (f2 ? ", f2=" + Whole(st.IndividualF2) + " and various f1"
                            : ", f1=" + Whole(st.IndividualF1) + " and various f2");
    } else if (code == FunctionT) {
        t.Title = "Approximate Student's t(f)";
        t.Subtitle = "for various probabilities p";
        head = " to select individual f for calculation of t :";
        t.Value = Whole(st.IndividualF);
        t.Comment = "Student's t-values for f = " + Whole(st.IndividualF) + " and various p";
    } else if (code == FunctionP) {
        t.Title = "Approximate p(f)";
        t.Subtitle = "for various Student's t";
        head = " to select individual f for calculation of p :";
        t.Value = Whole(st.IndividualF);
        t.Comment = "p-values for f = " + Whole(st.IndividualF) + " and various t";
    } else if (code == FunctionCP) {
        t.Title = "Approximate CP(z)";
        head = " to select individual z for calculation of CP :";
        t.Value = Fixed(st.IndividualZ, 3);
        t.Comment = "CP-values for various z";
    } else if (code == FunctionPD) {
        t.Title = "Determine PD(z)";
        head = " to select individual z for calculation of PD :";
        t.Value = Fixed(st.IndividualZ, 2);
        t.Comment = "PD-values for various z";
    } else if (code == FunctionZ) {
        t.Title = "Approximate z(CP)";
        head = " to select individual CP for calculation of z :";
        t.Value = Fixed(st.IndividualCP, 3);
        t.Comment = "z-values for various CP";
    }
    t.Instruction =
        QStringList{head, "  move the mouse slowly within the scaled range", "  and keep the left button depressed",
                    "  or", "  type the selected value into the green field"}
            .join("\n");
    return t;
}

// Every grid starts with blank cells, so a row that no branch fills stays as a spacer. An unknown
// code returns no rows at all.
std::vector<QStringList> ResultRows(SharedState& state, const TabulonState& st, bool afterDrag) {
    const QString& code = st.SelectedFunction;
    const auto grid = [](int rows) { return std::vector<QStringList>(static_cast<size_t>(rows), QStringList{"", ""}); };
    std::vector<QStringList> r;
    if (code == FunctionChi) {
        r = grid(14);
        r[0] = {"p", "Chi²"};
        // One call supplies both halves of the grid; the first loop walks the levels backwards and
        // the second forwards, so p rises from top to bottom.
        const ChiSquareValues q = ChiSquareQuantiles(st.IndividualF);
        for (int row = 1; row <= 6; ++row) {
            const int level = 6 - row; // 0.002 first
            // Each tail holds half of the two-sided level: 0.002 gives p = 0.0010 in row 1, and
            // 0.2 gives 0.1000 in row 6.
            r[row] = {Fixed(q.ProbabilityLevels[level] / 2, 4), FormatSignificant(q.ChiSquareUpper[level], 3, 8)};
        }
        r[7] = {"   :", ""};
        for (int row = 8; row <= 13; ++row) {
            const int level = row - 8; // 0.2 first
            // The lower quantiles carry the complement, so level 0.2 shows as 0.9000 in row 8 and
            // 0.002 as 0.9990 in row 13.
            r[row] = {Fixed(1 - q.ProbabilityLevels[level] / 2, 4), FormatSignificant(q.ChiSquareLower[level], 3, 8)};
        }
    } else if (code == FunctionF) {
        r = grid(12);
        r[0] = {st.OtherDf, "F"};
        const bool f2 = st.AbscissaDf == "f2";
        for (int row = 1; row <= 11; ++row) {
            const int other = FResultDegrees[row - 1];
            // CriticalF takes f1 before f2, so the varying degree moves to the first place when f2
            // is the fixed one.
            const double F = f2 ? CriticalF(state, st.FProbability, other, st.IndividualF2)
                                : CriticalF(state, st.FProbability, st.IndividualF1, other);
            r[row] = {Whole(other), FormatFValue(F)};
        }
    } else if (code == FunctionT) {
        r = grid(10);
        r[0] = {"p", "Student's t"};
        const StudentTValues t = StudentTTable(st.IndividualF);
        for (int row = 1; row <= 9; ++row) {
            const int level = 9 - row; // 0.0001 first
            // The table's t values pass through the ordinate choice, so "Mean" changes this column
            // as well.
            r[row] = {PlainNumberText(t.ProbabilityLevels[level]),
                      FormatSignificant(TOrdinateValue(st, t.StudentT[level], st.IndividualF), 3, 8)};
        }
    } else if (code == FunctionP) {
        r = grid(12);
        r[0] = {"Student's t", "p"};
        // Rows 1 to 8 hold t = 0.5 to 4.0; row 9 stays blank above the individual result.
        for (int row = 1; row <= 8; ++row) {
            const double t = row * 0.5;
            r[row] = {Fixed(t, 1), FormatSignificant(TwoSidedP(t, st.IndividualF), 3, 8)};
        }
        r[10] = {"Student's t", afterDrag ? "p (individ.)" : "p(individ.)"};
        r[11] = {PlainNumberText(st.IndividualT), FormatSignificant(TwoSidedP(st.IndividualT, st.IndividualF), 3, 8)};
    } else if (code == FunctionCP || code == FunctionPD) {
        const bool cp = code == FunctionCP;
        const auto f = [cp](double z) { return cp ? NormalCdf(z) : NormalDensity(z); };
        r = grid(21);
        r[0] = {"z", cp ? "CP" : "PD"};
        // z in halves counted from -4, so that z = 0 is exact.
        for (int h = -8; h <= 8; ++h) {
            const double z = h / 2.0;
            // Two rows per unit of z below the header: z = -4 lands in row 1, 0 in row 9 and 4 in
            // row 17. Halves are exact in binary, so the cast can't drop to the row before.
            r[static_cast<size_t>(2 * (z + 4) + 1)] = {Fixed(z, 1), Fixed(f(z), 4)};
        }
        r[19] = {"z", cp ? "CP(individ.)" : "PD(individ.)"};
        // CP shows three decimals on loading but two after a drag; PD shows two in both cases.
        r[20] = {Fixed(st.IndividualZ, cp && !afterDrag ? 3 : 2), Fixed(f(st.IndividualZ), 4)};
    } else if (code == FunctionZ) {
        r = grid(17);
        r[0] = {"CP", "z"};
        // The ends are fixed text because the normal quantile is infinite at 0 and 1.
        r[1] = {"0", "-inf"};
        r[2] = {"0.05", Fixed(NormalQuantile(0.05), 3)};
        for (int row = 3; row <= 11; ++row) {
            // Row 3 gives 0.10 and row 11 gives 0.90, between the separate rows for 0.05 and 0.95.
            const double cp = (row - 2) / 10.0;
            r[row] = {Fixed(cp, 2), Fixed(NormalQuantile(cp), 3)};
        }
        r[12] = {"0.95", Fixed(NormalQuantile(0.95), 3)};
        r[13] = {"1", "+inf"};
        r[15] = {"CP", "z(individ.)"};
        r[16] = {Fixed(st.IndividualCP, 3), Fixed(NormalQuantile(st.IndividualCP), 3)};
    }
    return r;
}

// Stores a value only when it returns Accepted; after any other result the individual values are
// as before.
TypedValue EnterIndividualValue(SharedState& state, TabulonState& st, const QString& text) {
    const ParseResult p = ParseNumber(text, state);
    // The null test must come first, since the next one dereferences p. Clearing the status keeps
    // this failure from being carried into later input.
    if (!p || p->isEmpty() || state.InputStatus == "InputError") {
        state.InputStatus.clear();
        return TypedValue::Cleared;
    }
    const double v = p->toDouble();
    const QString& code = st.SelectedFunction;
    const auto refuse = [&state](const QString& message) {
        state.MsgBox(message, Exclamation);
        return TypedValue::Refused;
    };
    if (code == FunctionCP || code == FunctionPD) {
        // Written as a negated range so that a NaN is refused too. Both ends are allowed here,
        // unlike CP below, whose ends have no finite z.
        if (!(v >= -4 && v <= 4)) return refuse("z out of range (-4 ÷ +4), input new value");
        st.IndividualZ = v;
        return TypedValue::Accepted;
    }
    if (code == FunctionZ) {
        if (!(v > 0 && v < 1)) return refuse("z out of range (>0 ÷ <1), input new value");
        st.IndividualCP = v;
        return TypedValue::Accepted;
    }
    // Degrees of freedom: rounded half to even; beyond 16 bits counts as out of range.
    const double f = std::nearbyint(v);
    // These defaults are those of T; the branches below replace what differs, and P changes only
    // the message.
    int* target = &st.IndividualF;
    double highest = 200;
    QString message = "f out of range (1 ÷ 200), input new value";
    if (code == FunctionChi) {
        highest = 150;
        message = "f out of range (1 ÷ 150), input new value";
    } else if (code == FunctionF) {
        const bool f2 = st.AbscissaDf == "f2";
        target = f2 ? &st.IndividualF2 : &st.IndividualF1;
        message = f2 ? "f2 out of range (1 ÷ 200), input new value" : "f1 out of range (1 ÷ 200), input new value";
    } else if (code == FunctionP) {
        message = "F out of range (1 ÷ 200), input new value";
    } else if (code != FunctionT) {
        return TypedValue::Cleared;
    }
    // The limits apply to the rounded value: 0.6 is taken as 1, while 0.5 rounds to 0 and is
    // refused. The test must precede the cast, because converting a double beyond the int range is
    // undefined.
    if (!(f >= 1 && f <= highest)) return refuse(message);
    *target = static_cast<int>(f);
    return TypedValue::Accepted;
}

TypedValue EnterIndividualT(SharedState& state, TabulonState& st, const QString& text) {
    const ParseResult p = ParseNumber(text, state);
    if (!p || p->isEmpty() || state.InputStatus == "InputError") {
        state.InputStatus.clear();
        return TypedValue::Cleared;
    }
    const double t = p->toDouble();
    // Both ends are excluded, and the negated form refuses a NaN.
    if (!(t > 0 && t < 4)) {
        state.MsgBox("z out of range (>0 ÷ <4), input new value", Exclamation);
        return TypedValue::Refused;
    }
    st.IndividualT = t;
    return TypedValue::Accepted;
}

void DragTo(TabulonState& st, double x) {
    const GraphScale& g = st.Scale;
    // Clamping before the conversion keeps f within the function's limits, so a drag needs no
    // message.
    x = std::clamp(x, g.XStart, g.XEnd);
    const QString& code = st.SelectedFunction;
    // Rounds to the nearest whole f: x = 1.5 gives 31.62 and so 32. It is computed for every
    // function but used only by those drawn over lg f.
    const int f = static_cast<int>(std::floor(std::pow(10.0, x) + 0.5));
    if (code == FunctionChi || code == FunctionT || code == FunctionP)
        st.IndividualF = f;
    else if (code == FunctionF)
        (st.AbscissaDf == "f2" ? st.IndividualF2 : st.IndividualF1) = f;
    else if (code == FunctionCP || code == FunctionPD)
        st.IndividualZ = x;
    else if (code == FunctionZ)
        // CP = 0 or 1 has no finite z: the drag stays where the curve is drawn.
        st.IndividualCP = std::clamp(x, DragCpMin, DragCpMax);
}

// The choice is stored even while the window loads. The false result then keeps the load from
// starting another one.
bool ChooseFProbability(TabulonState& st, double p) {
    st.FProbability = p;
    return !st.GraphLoading;
}

// Sets both names together so that they stay opposite, as GraphTexts and ResultRows rely on one
// being fixed and the other varying.
bool ChooseAbscissa(TabulonState& st, const QString& df) {
    st.AbscissaDf = df;
    st.OtherDf = df == "f2" ? "f1" : "f2";
    return !st.GraphLoading;
}

void ChooseTOrdinate(TabulonState& st, const QString& ordinate) { st.TOrdinate = ordinate; }

} // namespace qv::tabulon
