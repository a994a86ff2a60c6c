/*
 * Prints the equation sheet onto a canvas from top to bottom, using character columns for the
 * horizontal position and small vertical moves for the fractions. A fraction starts with the line
 * that holds its bar; the numerator and the denominator are then printed above and below it. The
 * order of the calls is therefore the layout, and moving one line shifts all that follow. The
 * right end of the widest text is collected on the way and returned.
 */
#include "noisemaker/ModelEquations.h"
#include "PrintSymbolInColumn.h"
#include <algorithm>

namespace qv::noisemaker {

namespace {

// Symbol-font pieces of the tall square brackets.
enum Piece : int {
    LeftTop = 233,
    LeftMiddle = 234,
    LeftBottom = 235,
    RightTop = 249,
    RightMiddle = 250,
    RightBottom = 251,
};

// Writes in chained calls, where Text and Symbol stay on the current line and End finishes it. The
// canvas and the font are held by reference and must outlive the sheet.
class Sheet {
public:
    Sheet(Canvas& c, bool onPrinter, const FontSpec& font) : c_(c), printer_(onPrinter), font_(font) {}
    // Column 0 means no tab, so the text goes on from the current position. The right edge is read
    // after printing, which makes it cover the text just drawn.
    Sheet& Text(int col, const QString& text) {
        if (col > 0) c_.Tab(col);
        c_.Print(text, false);
        widest_ = std::max(widest_, c_.CurrentX);
        return *this;
    }
    // Symbols do not count toward the widest text, so a line ending in a bracket is measured only
    // up to its last Text.
    Sheet& Symbol(int col, int code) {
        PrintSymbolInColumn(col, code, c_, font_);
        return *this;
    }
    Sheet& End() {
        c_.Print("", true);
        return *this;
    }
    Sheet& Move(double dy) {
        c_.CurrentY += dy;
        return *this;
    }
    // The line above (a numerator) and the line below (a denominator) of the line just ended.
    Sheet& Up() { return Move(printer_ ? -270 : -330); }
    // On screen, with the bar at y and a line height of h, the numerator lands at y + h - 330 and
    // the denominator at y + 2h - 310.
    Sheet& Down() { return Move(printer_ ? 60 : 20); }
    double Widest() const { return widest_; }

private:
    Canvas& c_;
    bool printer_;
    const FontSpec& font_;
    double widest_ = 0;
};

const QString kBar9 = QString(9, QChar(0x2014));

} // namespace

double DrawModelEquations(Canvas& c, bool onPrinter, const FontSpec& textFont) {
    c.FontTransparent = true;
    FontSpec arial{"Arial", 9, false, false};
    c.SetFont(arial);
    Sheet s(c, onPrinter, textFont);
    s.Text(0, "   General symbols:").End();
    const std::pair<const char*, const char*> symbols[] = {{"c1", ":  N / Peaks"},
                                                           {"N", ":  number of values"},
                                                           {"i", ":  index 1 ... N"},
                                                           {"Peaks", ":  number of waves, teeth, steps"},
                                                           {"RN", ":  random noise"}};
    for (auto [symbol, meaning] : symbols) s.Text(24, symbol).Text(32, meaning).End();
    s.End();

    arial.Bold = true;
    arial.Underline = true;
    c.SetFont(arial);
    s.Text(3, "FUNCTION:").Text(31, "EQUATION:").Text(91, "Additional symbols:").End();
    // The equations need the text font from here on, because the columns of bars, brackets and
    // terms are matched to each other in it.
    c.SetFont(textFont);
    s.Move(250);

    // Sine waves.
    s.Text(0, " Sine waves").Text(14, "Y(i) = 0.5 + " + kBar9 + " + RN").End();
    s.Up().Text(27, "Sin(i\u2022c2)").End();
    s.Down().Text(31, "2").End();

    // Saw teeth.
    s.Move(250);
    s.Text(0, " Saw teeth").Text(14, "Y(i) = " + QString(2, QChar(0x2014)) + " - Int");
    s.Symbol(30, LeftMiddle).Text(31, QString(3, QChar(0x2014))).Symbol(34, RightMiddle).Text(36, "+ RN").End();
    s.Up().Text(22, "i").Symbol(30, LeftTop).Text(31, "i-1").Symbol(34, RightTop).End();
    s.Down().Text(21, "c1").Symbol(30, LeftBottom).Text(31, "c1").Symbol(34, RightBottom).End();

    // Steps: the numerator with its brackets, then the long fraction bar.
    s.Move(250);
    // The inner fraction comes first and is the numerator of the outer one. Its own denominator c1
    // is printed only after the long bar, by the Up that follows that bar, and Peaks then goes
    // below.
    s.Text(21, "Int").Symbol(25, LeftMiddle).Text(26, QString(6, QChar(0x2014))).Symbol(32, RightMiddle);
    s.Text(34, "+ 1").End();
    s.Up().Symbol(25, LeftTop).Text(26, "i-c1/2").Symbol(32, RightTop).End();
    s.Move(onPrinter ? 170 : 150);
    s.Text(0, " Steps").Text(14, "Y(i) = " + QString(16, QChar(0x2014)) + " + RN").End();
    s.Up().Symbol(25, LeftBottom).Text(28, "c1").Symbol(32, RightBottom).End();
    s.Down().Text(27, "Peaks").End();

    // Base line.
    s.Move(150);
    s.Text(0, " Base line").Text(14, "Y(i) = RN").End();

    // GC peaks.
    s.Move(250);
    s.Text(0, " GC-peaks").Text(14, "Y(i) = c3 \u2022 Exp").Symbol(30, LeftMiddle).Text(31, "- " + kBar9 + " c5");
    s.Symbol(45, RightMiddle).Text(47, "+ Exp").Symbol(53, LeftMiddle).Text(54, QString(3, QChar(0x2014)));
    s.Symbol(57, RightMiddle).Text(59, "- 1 + RN").End();
    s.Up().Symbol(30, LeftTop).Text(33, "(i - c4)\u00b2").Symbol(45, RightTop).Symbol(53, LeftTop);
    s.Text(55, "i\u00b2").Symbol(57, RightTop).End();
    s.Down().Symbol(30, LeftBottom).Text(38, "N").Symbol(45, RightBottom).Symbol(53, LeftBottom);
    s.Text(54, "8N\u00b2").Symbol(57, RightBottom).End();

    // Goes back up so that the three explanations stand at column 71, to the right of the GC
    // equation, instead of beneath it.
    s.Move(-350);
    s.Text(71, "c3 = coeff. for peak height").End();
    s.Text(71, "c4 = value for peak position").End();
    s.Text(71, "c5 = coeff. for peak width").End();
    s.Move(50);
    s.Text(21, "The first term is repeated three times with different").End();
    s.Text(21, "constants c3 ... c5 giving three different signals;").End();
    s.Text(21, "The second term simulates positive base-line drift").End();
    s.End();

    s.Text(0, " User Defined Function: Comment:").Text(34, "Function is normalized to values between 0 and 1.").End();
    s.Text(34, "Therefore constant terms are supressed.").End();
    c.Tab(101);
    return s.Widest();
}

} // namespace qv::noisemaker
