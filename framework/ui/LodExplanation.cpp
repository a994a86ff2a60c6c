/*
 * Writes a fixed page of text and formulas by moving the canvas's print position from item to
 * item. DrawLodExplanation drives a small Writer whose chained calls each leave the position where
 * the next one starts, so the statements work only in the order they stand. A formula is printed
 * middle line first, then its numerator line above and its denominator line below, with large
 * brackets put together from one piece on each line.
 */
#include "LodExplanation.h"
#include "GraphPrimitives.h"
#include "PrintSymbolInColumn.h"

namespace qv {

QString LodTransformWarning() {
    return "    DO NOT calculate LOD when the abscissa (x-axis) is transformed (e.g. logarithmic) !!";
}

QString MocklineLodTransformWarning() {
    return "    DO NOT calculate LOD when the abscissa (x-axis) is transformed (e.g. logarithmitic) !!";
}

QString LodAssumptionLine() {
    return "  Assumption: LOD, LOQ depend on quality of calibration (cf. DIN 32645, ISO 11843-2)";
}

QString LodExplanationTitle() { return "Linear Regression: LOD Explanations"; }

namespace {

// Symbol-font bracket pieces by their codes in that font.
enum Piece : int {
    ParenLeftTop = 230,
    ParenLeftExt = 231,
    ParenLeftBottom = 232,
    BracketLeftTop = 233,
    BracketLeftExt = 234,
    BracketLeftBottom = 235,
    ParenRightTop = 246,
    ParenRightExt = 247,
    ParenRightBottom = 248,
    BracketRightTop = 249,
    BracketRightExt = 250,
    BracketRightBottom = 251,
    BraceRightTop = 252,
    BraceRightMid = 253,
    BraceRightBottom = 254,
    // The straight piece of the brace, set on the rows between its top, middle and bottom pieces.
    BraceExt = 239,
};

// Where the legend's quantities come from.
const QString kRefT = "[DIN 32645]";
const QString kRefLine = "[ISO 8466-1]";

// Keeps references to the canvas and the font, so both must outlive it.
class Writer {
public:
    Writer(Canvas& c, const FontSpec& textFont) : c_(c), font_(textFont) {}
    // A negative step goes back up the page, over lines already printed.
    Writer& Move(double dy) {
        c_.CurrentY += dy;
        return *this;
    }
    Writer& Text(int col, const QString& text) {
        // Column 0 means no tab: the text goes on from the current position.
        if (col > 0) c_.Tab(col);
        c_.Print(text, false);
        return *this;
    }
    // A bracket piece takes one print column, as in the Symbol font, whatever the width of the
    // face that shows it: a wider piece would push the next item onto another line.
    Writer& Symbol(int col, int code) {
        PrintSymbolInColumn(col, code, c_, font_);
        return *this;
    }
    Writer& End() {
        // Ends the line; a second End in a row leaves a blank line.
        c_.Print("", true);
        return *this;
    }

private:
    Canvas& c_;
    const FontSpec& font_;
};

} // namespace

void DrawLodExplanation(Canvas& target, bool onPrinter, const QString& p, const FontSpec& textFont,
                        const QString& transformWarning) {
    // Up to the numerator line and down to the denominator line of a formula.
    const double U = onPrinter ? -300 : -330;
    const double D = onPrinter ? 60 : 20;
    Writer w(target, textFont);

    target.SetFont({"Arial", 9, true, false});
    w.Text(25, "ASSUMPTIONS, CALCULATIONS, INTERPRETATION").End().End();
    w.Text(0, transformWarning).End();
    target.SetFont(textFont);
    // The lines of a formula can overlap in height, so a text must not paint a background over its
    // neighbours.
    target.FontTransparent = true;

    w.Move(100).Text(0, LodAssumptionLine()).End();
    w.Move(100).Text(0, "  Calculation:").End();
    w.Move(100).Text(6, "A is the intercept in Y = A + B \u2022 x").End();

    // DY = TF * sqrt(Vres * (1/N + (x - XMean)^2 / Sxx)), the steps up to XLOD braced at 53.
    w.Move(250).Text(6, "Calculate DY = TF \u2022 SQR").Symbol(30, BracketLeftExt).Text(31, "Vres");
    // The dashes are the fraction rules of 1/N and of the quotient beside it.
    w.Symbol(35, ParenLeftExt).Text(36, "\u2014 + \u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014");
    w.Symbol(50, ParenRightExt).Symbol(51, BracketRightExt).Symbol(53, BraceExt);
    // No End comes before this: going back from column 53 to 30 moves on to the next line by
    // itself, and U is measured from there.
    w.Move(U).Symbol(30, BracketLeftTop).Symbol(35, ParenLeftTop).Text(36, "1   (x-XMean)\u00B2");
    w.Symbol(50, ParenRightTop).Symbol(51, BracketRightTop).Symbol(53, BraceRightTop);
    w.Move(D).Symbol(30, BracketLeftBottom).Symbol(35, ParenLeftBottom).Text(36, "N    Sxx");
    w.Symbol(50, ParenRightBottom).Symbol(51, BracketRightBottom).Symbol(53, BraceExt).End();
    // The negative moves from here on draw the rows together, which brings the brace pieces at
    // column 53 closer.
    w.Move(-20).Text(6, "Calculate YL = A + DY").Symbol(53, BraceRightMid).Text(54, " with x =   0  if A >= 0").End();
    w.Move(-20).Symbol(53, BraceExt).Text(54, "      x = -A/B if  A < 0").End();
    w.Move(-100).Text(6, "Find intersection with regression line").Symbol(53, BraceExt);
    // For example, A = 3, B = 2 and DY = 1 give x = 0, YL = 4 and XLOD = 0.5, where the line reads
    // 3 + 2 * 0.5 = 4.
    w.Move(-20).Text(10, "-> XLOD = x + DY / B").Symbol(53, BraceRightBottom);
    w.Move(100).Text(6, "Find intersection with lower Confidence Limit on regression line").End();

    // XLOQ = XLOD + TF * sqrt(Vres/B^2 * (1/N + (YL - YMean)^2 / (B^2 Sxx))).
    w.Move(250)
        .Text(10, "-> XLOQ = XLOD + TF \u2022 SQR")
        .Symbol(36, BracketLeftExt)
        .Text(37, "\u2014\u2014\u2014\u2014");
    w.Symbol(41, ParenLeftExt)
        .Text(42, "\u2014 + \u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014");
    // Here End makes the line step that the first formula gets from going back a column, so the
    // same U and D serve both.
    w.Symbol(59, ParenRightExt).Symbol(60, BracketRightExt).End();
    w.Move(U).Symbol(36, BracketLeftTop).Text(37, "Vres").Symbol(41, ParenLeftTop).Text(42, "1   (YL - YMean)\u00B2");
    w.Symbol(59, ParenRightTop).Symbol(60, BracketRightTop).End();
    w.Move(D).Symbol(36, BracketLeftBottom).Text(37, "  B\u00B2").Symbol(41, ParenLeftBottom);
    w.Text(42, "N     B\u00B2 \u2022 Sxx").Symbol(59, ParenRightBottom).Symbol(60, BracketRightBottom);

    // Column 6 lies before the bracket at 60, so this starts a new line without an End.
    w.Text(6, "with").End();
    w.Text(10, "TF").Text(16, ": Student's t-factor for p = " + p).Text(52, kRefT).End();
    w.Text(10, "Vres").Text(16, ": residual variance").Text(52, kRefLine).End();
    w.Text(10, "N").Text(16, ": number of calibration points").End();
    w.Text(10, "XMean").Text(16, ": mean x").Text(52, kRefLine).End();
    w.Text(10, "YMean").Text(16, ": mean y").Text(52, kRefLine).End();
    w.Text(10, "Sxx").Text(16, ": sum of squares").Text(52, kRefLine).End();
    w.Text(10, "B").Text(16, ": slope of regression line").Text(52, kRefLine).End();

    w.Move(100).Text(0, "  Interpretation: Any X = f(y) : is reported as").End();
    // The starting columns 6, 10 and 20 set equal limits under each other: counted in characters,
    // LOD begins at 10 in the first two rows and LOQ at 20 in the last two.
    w.Text(6, "X < LOD").Text(32, ": 'below LOD'").End();
    w.Text(10, "LOD < X < LOQ").Text(32, ": 'LOD < X < LOQ'").End();
    w.Text(20, "LOQ < X").Text(32, ": 'X \u00B1 CI(X)/2, p = " + p + ", M rep. meas.'").End();
}

} // namespace qv
