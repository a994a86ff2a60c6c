/*
 * Puts the outcome of the chosen test into words: a subtitle, the rows of the results grid and a
 * comment that explains the limits and both risks. Means and deviations pass through ParameterText
 * with the digit counts the dialog uses, and beta is taken as ready text from st.Result, so
 * ComputeTypeTwoRisk must have run on the same input before. The comment is written piece by piece
 * at the canvas's print position, with Symbol characters for the Greek letters, and reports the
 * width it needs through widthTracker.
 */
#include "durovodave/HypothesisResults.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include "Statistics.h"
#include <algorithm>
#include <initializer_list>

namespace qv::durovodave {

namespace {

// In the Symbol font the codes of the letters a, b and s show as alpha, beta and sigma.
constexpr int SymbolAlpha = 97, SymbolBeta = 98, SymbolSigma = 115;

// A piece of a comment line: a text, or a character of the Symbol font.
struct Piece {
    QString text;
    // 0 marks a text piece; Emit chooses the way of printing by this field.
    int symbol = 0;
    // The text constructors are implicit so that a braced list can mix QStrings and literals; the
    // one for codes is explicit so that a number cannot turn into a Symbol character unnoticed.
    // Literals are read as UTF-8, which the µ and • of the comment need.
    Piece(const QString& t) : text(t) {}
    Piece(const char* t) : text(QString::fromUtf8(t)) {}
    explicit Piece(int code) : symbol(code) {}
};
const Piece Alpha{SymbolAlpha}, Beta{SymbolBeta}, Sigma{SymbolSigma};

// Leaves the line open after the last piece, so the caller has to end it. textFont goes along with
// each symbol because the text that follows must be printed in the comment's own font again.
void Emit(Canvas& c, const FontSpec& textFont, std::initializer_list<Piece> pieces) {
    for (const Piece& p : pieces) {
        if (p.symbol)
            PrintSymbolTo(p.symbol, c, textFont);
        else
            c.Print(p.text, false);
    }
}

QString Plain(double v) { return PlainNumberText(v); }

// Four significant digits for the critical limits, in the grid and in the comment alike.
QString FS(double v) { return FormatSignificant(v, 4, 9); }

// Changes a copy of the current font and sets it back, so face and size stay as the caller chose
// them.
void SetBold(Canvas& c, bool bold) {
    FontSpec f = c.Font();
    f.Bold = bold;
    c.SetFont(f);
}

} // namespace

QString HypothesisSubtitle(int test) {
    switch (test) {
    case TestGreater: return QString::fromUtf8("Test1 for H1: {µTest > µRef}");
    case TestLess: return QString::fromUtf8("Test2 for H1: {µTest < µRef}");
    case TestDiffers: return QString::fromUtf8("Test3 for H1: {µTest <> µRef}");
    default: return QString();
    }
}

// Rows are filled by fixed index; those not assigned stay empty and separate reference, test,
// risks and limits. The two-sided test needs one row more for its second limit.
std::vector<ResultRow> HypothesisResultRows(const DurovodaveState& st) {
    const HypothesisInput& in = st.Input;
    const HypothesisResult& r = st.Result;
    std::vector<ResultRow> rows(in.Test == TestDiffers ? 11 : 10);
    rows[0] = {"mean Ref.", ParameterText(st, in.RefMean, 5)};
    rows[1] = {"std. dev. Ref.", ParameterText(st, in.RefStdDev, 3)};
    rows[3] = {"mean Test", ParameterText(st, in.TestMean, 5)};
    rows[4] = {"std. dev. Test", ParameterText(st, in.TestStdDev, 3)};
    rows[6] = {"chosen alpha", Plain(in.Alpha)};
    rows[7] = {"calculated beta", r.BetaText};
    if (in.Test == TestDiffers) {
        // CriticalLimit is the lower limit in the two-sided test and the single limit in the other
        // two.
        rows[9] = {"lower crit. limit", FS(r.CriticalLimit)};
        rows[10] = {"upper crit. limit", FS(r.UpperCriticalLimit)};
    } else {
        rows[9] = {"crit. limit", FS(r.CriticalLimit)};
    }
    return rows;
}

// The position has to be read before the empty Print, which ends the line and with it the
// information how long it was. On paper the tracker stays as it is.
void EndCommentLine(Canvas& target, GraphTarget kind, double& widthTracker) {
    if (kind == GraphTarget::Screen) widthTracker = std::max(widthTracker, target.CurrentX + 300);
    target.Print(QString());
}

// Expects textFont to be in force already, since only the weight is switched here. The text
// follows the test: what is compared, how the limit comes about, what alpha means beyond it and
// what beta means for the given test mean.
void DrawHypothesisComment(Canvas& c, GraphTarget kind, const DurovodaveState& st, const FontSpec& textFont,
                           double& widthTracker) {
    const HypothesisInput& in = st.Input;
    const HypothesisResult& r = st.Result;
    // A value outside the three tests is treated as no test, which leaves the heading and the
    // closing line.
    const int test = in.Test >= TestGreater && in.Test <= TestDiffers ? in.Test : NoTest;
    const auto endLine = [&] { c.Print(QString()); };
    const auto endTracked = [&] { EndCommentLine(c, kind, widthTracker); };

    SetBold(c, true);
    c.Tab(38);
    if (test == NoTest) {
        c.Print("Test for H1: ");
    } else {
        c.Print("Test for H1: ", false);
        c.Print(QString::fromUtf8(test == TestGreater ? "{µTest > µRef}"
                                  : test == TestLess  ? "{µTest < µRef}"
                                                      : "{µTest <> µRef}"));
    }
    SetBold(c, false);
    // Reset after the heading, so the heading does not count towards the width; of the later
    // lines, those ended through endTracked do.
    widthTracker = 0;
    endLine();
    const QString lastLine = "  Reze sets with small N are handled as if N were large.";
    if (test == NoTest) {
        c.Print(lastLine);
        return;
    }

    const QString mT = ParameterText(st, in.TestMean, 5), sT = ParameterText(st, in.TestStdDev, 3);
    const QString mR = ParameterText(st, in.RefMean, 5), sR = ParameterText(st, in.RefStdDev, 3);
    const QString a = Plain(in.Alpha);
    const QString CL = FS(r.CriticalLimit), CU = FS(r.UpperCriticalLimit);
    const QString BP = r.BetaPercentText;
    const QString rel = test == TestGreater ? ">" : test == TestLess ? "<" : "<>";
    // The quantile the limit was taken from, in four significant digits.
    const double z = NormalQuantile(test == TestDiffers ? 1 - in.Alpha / 2 : 1 - in.Alpha);
    // Trimmed because the number is set into running text. With alpha 0.05 it reads 1.645
    // one-sided and 1.960 two-sided. Test 2 takes its limit from the quantile at alpha, which is
    // minus this z, so its formula subtracts the factor.
    const QString factor = FormatSignificant(z, 4, 9).trimmed();

    Emit(c, textFont,
         {"  If test data (µTest = " + mT + ",  ", Sigma,
          "Test = " + sT + ") is compared against reference data (µRef = " + mR + ", ", Sigma, "Ref = " + sR + ")"});
    endTracked();
    Emit(c, textFont,
         {QString::fromUtf8("  under the hypothesis µTest ") + rel + " µRef and the assumed error probability ", Alpha,
          " = " + a + (test == TestDiffers ? " (two-sided), then:" : " (one-sided), then:")});
    endTracked();
    endLine();
    switch (test) {
    case TestGreater:
        Emit(c, textFont,
             {"   -  The critical limit will be given by the upper CL(µRef) = " + mR + " + z(", Alpha, ") • ", Sigma,
              " Ref  =  " + mR + " + " + factor + " • " + sR + "  =  " + CL});
        break;
    case TestLess:
        Emit(c, textFont,
             {"  -  The critical limit will be given by the lower CL(µRef) = " + mR + " - z(", Alpha, ") • ", Sigma,
              "Ref  =  " + mR + " - " + factor + " • " + sR + "  =  " + CL});
        break;
    // NoTest has returned above, so the default branches from here on stand for the two-sided
    // test.
    default:
        Emit(c, textFont,
             {"  -  The critical limits will be given by the CL(µRef) = " + mR + " ± z(", Alpha, "/2) • ", Sigma,
              "Ref  =  " + mR + " ± " + factor + " • " + sR + "  =  " + CL + " resp. " + CU});
        break;
    }
    endTracked();
    endLine();
    switch (test) {
    case TestGreater:
        c.Print(QString::fromUtf8("   -  For means µTest higher than ") + CL +
                QString::fromUtf8(" the test {µTest > ") + mR + "} is fulfilled,");
        break;
    case TestLess:
        c.Print(QString::fromUtf8("  -  For means µTest lower than ") + CL + QString::fromUtf8(" the test {µTest < ") +
                mR + "} is fulfilled,");
        break;
    default:
        c.Print(QString::fromUtf8("  -  For means µTest lower than ") + CL + " or higher than " + CU +
                QString::fromUtf8(" the test {µTest <> ") + mR + "} is fulfilled,");
        break;
    }
    // Matches the bullet above, which is one blank wider in test 1, so that the continuation lines
    // up with the text.
    const QString indent = test == TestGreater ? "      " : "     ";
    c.Print(indent + "the probability that this decision is wrong is " + Plain(100 * in.Alpha) + " %");
    Emit(c, textFont, {indent + "(chosen ", Alpha, ", risk of False Negative which is influenced by ", Sigma, "Ref)."});
    endLine();
    endLine();

    const QString exactly = QString::fromUtf8("  -  If the true mean µTest is exactly ") + mT + ",  " + BP;
    if (test == TestDiffers) {
        // The false keeps the line open: endTracked must find the print position at the end of the
        // text before it ends the line.
        c.Print(exactly + " % of the measured means are between " + CL, false);
        endTracked();
        c.Print("     and " + CU + QString::fromUtf8(". In this situation the assumption {µTest <> ") + mR +
                "} is wrong.");
    } else {
        // Beta counts the means on the side where H1 is not accepted: below the limit for test 1,
        // above it for test 2.
        c.Print(exactly + " % of the measured means are " + (test == TestGreater ? "lower" : "higher") + " than " + CL +
                    ".",
                false);
        endTracked();
        c.Print(QString::fromUtf8("     In this situation the assumption {µTest ") + rel + " " + mR + "} is wrong.");
    }
    c.Print("     The probability of therefore not accepting " + mT + " " + rel + " " + mR +
            " (although it is true) is " + BP + " %");
    Emit(c, textFont, {"     (calculated ", Beta, ", risk of False Positive which is influenced by ", Sigma, "Test)."});
    endLine();
    endLine();
    c.Print(lastLine);
}

} // namespace qv::durovodave
