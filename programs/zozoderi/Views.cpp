/*
 * Turns a SeriesState into output: three graph panels, a table of values, and the legend and
 * explanation texts, along with a table of menu states. Each panel function takes its scale from
 * PanelScale, draws the axes and stops there if the arrays do not fit N; otherwise it clips to the
 * frame, draws the marks and clears the clip. The series is only read. The canvas carries pen
 * width, clip, font and print position from one step to the next, so the order of calls matters.
 */
#include "zozoderi/Views.h"
#include "GraphPrimitives.h"
#include "NumberText.h"
#include <cmath>

namespace qv::zozoderi {

namespace {

QString Fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

// Falls back to the plain text when the quiet parser gives no result or an empty one, so a tick is
// not left without its label.
QString Label(double v) {
    const ParseResult p = ParseNumberQuiet(PlainNumberText(v));
    return p && !p->isEmpty() ? *p : PlainNumberText(v);
}

// Frame, ticks, y labels, title and the reference line common to the three panels.
void DrawPanelAxes(Canvas& c, const GraphScale& g, const QString& yTitle, std::initializer_list<double> yLabels,
                   double reference, bool xLabels, int drawWidth) {
    c.DrawWidth = drawWidth;
    c.DrawStyle = DrawStyle::Solid;
    DrawPlotFrame(c, g);
    PrintYAxisTitle(c, g, yTitle);
    // Guards the division and the cast to int below: a zero, NaN or infinite interval draws no x
    // ticks at all.
    if (g.XTick > 0 && std::isfinite(g.XTick)) {
        // The small addend keeps the last tick when the quotient lands just under a whole number.
        // With XEnd = 21 and a tick interval of 5, n is 4 and the ticks run from 0 to 20.
        const int n = static_cast<int>(std::floor(g.XEnd / g.XTick + 1E-9));
        // MaxTicks bounds the loop however small the interval is.
        for (int k = 0; k <= n && k <= MaxTicks; ++k) {
            const double x = k * g.XTick;
            DrawXTick(c, g, x);
            if (xLabels) PrintXTickLabel(c, g, x, TickLabel(x, g.XTick));
        }
    }
    for (double y : yLabels) {
        DrawYTick(c, g, y);
        PrintYTickLabel(c, g, y, Label(y));
    }
    c.Line(g.XStart, reference, g.XEnd, reference);
}

// The panel's marks stay inside its frame: a value beyond the y window (common after Digitize)
// is cut at the frame, not drawn over the next panel's title.
void ClipToFrame(Canvas& c, const GraphScale& g) { c.SetClip(g.XStart, g.YEnd, g.XEnd, g.YStart); }

// Each segment joins n - 1 to n, and index 2 is the first that holds limits, so the loop starts at
// 3. A series of two values therefore shows no limit lines, and N = 20 gives 18 segments per
// limit.
void DrawLimits(Canvas& c, const GraphScale& g, const SeriesState& z, const std::vector<double>& upper,
                const std::vector<double>& lower) {
    for (int n = 3; n <= z.N; ++n) {
        DrawClippedLine(c, g, n - 1, upper[n - 1], n, upper[n]);
        DrawClippedLine(c, g, n - 1, lower[n - 1], n, lower[n]);
    }
}

void DrawOutMarks(Canvas& c, const SeriesState& z, const std::vector<bool>& out, double reference, int drawWidth) {
    // The marks lie on the reference line that DrawPanelAxes has already drawn, so they need the
    // wider pen to stand out. The normal width is put back afterwards for whatever is drawn next.
    c.DrawWidth = 4 * drawWidth;
    for (int n = 2; n <= z.N; ++n)
        if (out[n]) c.Line(n - 0.2, reference, n + 0.2, reference);
    c.DrawWidth = drawWidth;
}

void DrawRunningCircles(Canvas& c, const SeriesState& z, const GraphScale& g, const std::vector<double>& v) {
    // Long series show the limit lines alone. The test is on the whole N, so it drops all the
    // circles together and not just those past the limit.
    if (z.N >= CircleLimit) return;
    for (int n = 2; n <= z.N; ++n) c.Circle(n, v[n], g.XRange / 200, c.ForeColor);
}

// Tells whether the arrays reach index N, as they are 1-based and need N + 1 elements. A fresh
// state with N = 0 fails, and so does one whose N was raised before the arrays were rebuilt;
// callers then draw axes or headings only.
bool Filled(const SeriesState& z) {
    const size_t size = static_cast<size_t>(z.N) + 1;
    return z.N >= 1 && z.X.size() >= size && z.M.size() >= size && z.MeanUpper.size() >= size &&
           z.SdUpper.size() >= size && z.MeanOut.size() >= size && z.SdOut.size() >= size;
}

} // namespace

// Works on a copy of the shared x scale and adds the y window, which is 6 units high in each
// panel: 0 to 6 for the standard deviation, -3 to 3 for the others. Tick lengths follow the
// ranges, so N = 20 with an x range of 21 gives 0.21 and 0.3.
GraphScale PanelScale(const SeriesState& z, Panel panel) {
    GraphScale g = z.Scale;
    g.YStart = panel == Panel::StdDev ? 0 : -3;
    g.YEnd = g.YStart + 6;
    g.YRange = 6;
    g.XTickLength = g.XRange / 100;
    g.YTickLength = g.YRange / 20;
    return g;
}

void DrawValuesPanel(Canvas& target, const SeriesState& z, int drawWidth) {
    const GraphScale g = PanelScale(z, Panel::Values);
    DrawPanelAxes(target, g, "simulated measurements, in units of std. dev.", {-3, 0, 3}, 0, false, drawWidth);
    if (!Filled(z)) return;
    ClipToFrame(target, g);
    // The radius is in x units and grows with the range, so the circles keep the same share of the
    // panel width for any N: 0.105 when N = 20.
    for (int i = 1; i <= z.N; ++i) target.Circle(i, z.X[i], g.XRange / 200, target.ForeColor);
    target.ClearClip();
}

void DrawMeanPanel(Canvas& target, const SeriesState& z, int drawWidth) {
    const GraphScale g = PanelScale(z, Panel::Mean);
    DrawPanelAxes(target, g, "CL of mean, in units of std. dev.", {-3, 0, 3}, 0, false, drawWidth);
    if (!Filled(z)) return;
    ClipToFrame(target, g);
    // Circles, limits and marks share one clip, which must be cleared at the end or it would still
    // be in force for the next panel's axes and titles.
    DrawRunningCircles(target, z, g, z.M);
    DrawLimits(target, g, z, z.MeanUpper, z.MeanLower);
    DrawOutMarks(target, z, z.MeanOut, 0, drawWidth);
    target.ClearClip();
}

void DrawSdPanel(Canvas& target, const SeriesState& z, int drawWidth) {
    const GraphScale g = PanelScale(z, Panel::StdDev);
    DrawPanelAxes(target, g, "CL of std. dev., in units of std. dev.", {0, 1, 6}, 1, true, drawWidth);
    const QString title = "number of measurements";
    // Places the title so that its right end meets the end of the x axis. fabs makes the shift
    // independent of the sign the canvas reports for a text size. The title lies below the frame,
    // so it is printed before ClipToFrame.
    target.CurrentX = g.XEnd - std::fabs(target.TextWidth(title));
    target.CurrentY = g.YStart - 1.2 * g.YTickLength - std::fabs(target.TextHeight(title));
    target.Print(title);
    if (!Filled(z)) return;
    ClipToFrame(target, g);
    DrawRunningCircles(target, z, g, z.S);
    DrawLimits(target, g, z, z.SdUpper, z.SdLower);
    DrawOutMarks(target, z, z.SdOut, 1, drawWidth);
    target.ClearClip();
}

QString ProbabilitySubtitle(const SeriesState& z) { return "for p = " + PlainNumberText(z.p); }

std::vector<QStringList> ValuesTableRows(const SeriesState& z) {
    // Two heading rows come first, so value i goes to row i + 1 and N = 20 gives 22 rows. The max
    // keeps a negative N from turning into a huge unsigned size.
    std::vector<QStringList> rows(static_cast<size_t>(std::max(z.N, 0)) + 2, QStringList(10, QString()));
    rows[0] = {"i ", "x(i)",        "mean(i)",          "CL(mean(i))",      "CL(mean(i))",
               "0",  "std. dev(i)", "CL(std. dev.(i))", "CL(std. dev.(i))", "1"};
    // The headings "0" and "1" in columns 5 and 9 are the true values; the cells beneath them say
    // whether the limits bracket that value.
    rows[1][3] = rows[1][7] = "lower";
    rows[1][4] = rows[1][8] = "upper";
    if (!Filled(z)) return rows;
    const auto inOut = [](bool out) { return out ? QString("out") : QString("in"); };
    for (int i = 1; i <= z.N; ++i) {
        QStringList& r = rows[static_cast<size_t>(i) + 1];
        r[0] = QString::number(i);
        // One value has no spread, so the first row ends after x and its other cells stay blank.
        if (i == 1) {
            r[1] = FormatSignificant(z.X[1], 4, 9);
            continue;
        }
        // Digitized values skip the three fixed decimals used for raw ones, which could hide a
        // fine grid; the plain text stands in if the parser returns nothing.
        if (z.Digitizing) {
            const ParseResult p = ParseNumberQuiet(PlainNumberText(z.X[i]));
            r[1] = (p && !p->isEmpty() ? *p : PlainNumberText(z.X[i])) + " ";
        } else {
            r[1] = Fixed(z.X[i], 3) + " ";
        }
        r[2] = Fixed(z.M[i], 4) + " ";
        r[3] = Fixed(z.MeanLower[i], 4) + " ";
        r[4] = Fixed(z.MeanUpper[i], 4) + " ";
        r[5] = inOut(z.MeanOut[i]);
        r[6] = Fixed(z.S[i], 3);
        r[7] = Fixed(z.SdLower[i], 3) + " ";
        r[8] = Fixed(z.SdUpper[i], 3) + " ";
        r[9] = inOut(z.SdOut[i]);
    }
    return rows;
}

// DrawVareziviLegend finds the warning heading by comparing the whole string, leading spaces
// included, so a change to that entry has to be made in both places.
QStringList LegendLines() {
    return {"",
            "  top panel :",
            "   - Individual measurements",
            "   - expectation is: 0 ± 1",
            "",
            "  middle panel :",
            "   - mean (circles), if n < 100",
            "   - upper, lower confidence limits of the mean (lines)",
            "   - expectation is: 0",
            "   - a mark on the line y=0 indicates that the",
            "     CL do not bracket the expected mean of 0",
            "",
            "  bottom panel :",
            "   - standard deviation (circles), if n < 100",
            "   - upper, lower confidence limits of std. dev. (lines)",
            "   - expectation is: 1",
            "   - a mark on the line y=1 indicates that the",
            "     CL do not bracket the estimated std. dev. of 1",
            "",
            "  Warning :",
            "  The number of measurements must be laid",
            "  down before the experiment is started. It is",
            "  improper and unscientific behavior to keep",
            "  on aquiring measurements until the 'right'",
            "  result is obtained",
            ""};
}

namespace {
// A copy of a line printed by DrawVareziviExplanation, used only to measure the width; the two
// have to be kept alike.
const QString WidestExplanationLine =
    QStringLiteral("  IT IS UNACCEPTABLE TO PERFORM N MEASUREMENTS AND THEN USE ONLY");
}

void DrawVareziviExplanation(Canvas& target, const FontSpec& textFont) {
    // Passing false for endLine keeps the line open, so that the symbol and the rest of the
    // sentence follow on the same line.
    const auto at5 = [&target](const QString& text, bool endLine = true) {
        target.Tab(5);
        target.Print(text, endLine);
    };
    constexpr int Sigma = 115;
    target.Print("  NOTES CONCERNING THE INTENTIONS BEHIND THIS PROGRAM");
    at5("  It demonstrates why more measurements generally improve the reliability of a result:");
    at5("  -  the confidence limits CL(Xmean) and CL(s) become tighter");
    at5("  -  the estimate Xmean converges closer to the true (unknown) value µ");
    at5("  -  the estimate s           converges closer to the true (unknown) value ", false);
    PrintSymbolTo(Sigma, target, textFont);
    target.Print(".");
    target.Print("");
    target.Print("");
    at5("  It is also shown how, due to the stochastic nature of the measurement process,");
    at5("  a few low or high values can lead to a situation where");
    at5("  -  the CL(Xmean) no longer bracket µ (because of a shift in Xmean)");
    at5("  -  the CL(s)           no longer bracket ", false);
    PrintSymbolTo(Sigma, target, textFont);
    target.Print("  because of  'apparent outlier(s)'.");
    target.Print("");
    for (const char* line :
         {"  IT IS UNACCEPTABLE TO PERFORM N MEASUREMENTS AND THEN USE ONLY",
          "  N' < N OF THEM IN THE CALCULATION OF THE FINAL RESULTS, EVEN IF N'",
          "  VALUES YIELD A 'better' RESULT THAN DO N VALUES.", "",
          "  GMP RULES AND SCIENTIFIC PROPRIETY REQUIRE THAT THE NUMBER OF",
          "  MEASUREMENTS N IS SET DOWN BEFORE EXPERIMENTS ARE BEGUN,",
          "  PREFERABLY ON THE BASIS OF CAREFUL PLANING AND VALIDATION.",
          "  REZE EVALUATION SHOULD BE DONE AFTER THE EXPERIMENTS ARE FINISHED.",
          "  (In other words, do not do running evaluations and then stop when things 'look right')."})
        target.Print(QString::fromUtf8(line));
}

// TextWidth measures in the font the target has at the moment, so the font for the text must be
// set before this is called.
double ExplanationWindowWidth(const Canvas& target) { return std::fabs(target.TextWidth(WidestExplanationLine)) + 700; }

// Only 200 of the 700 units added by ExplanationWindowWidth are taken off again, so 500 remain as
// margin. A text 9000 wide gives a window of 9700 and needs a printable width of at least 9500.
bool ExplanationFitsPage(double windowWidth, int printableWidth) { return windowWidth - 200 <= printableWidth; }

QString ExplanationTooWideMessage() {
    return QString("Printable width to small for printing text on same page") + "\n\n" +
           "          Adjust font, margins or paper orientation !";
}

const std::vector<MenuStates>& MenuStateTable() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<MenuStates> table{
        {"title page", true, false, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt, false},
        {"graph window", false, true, false, true, true, false, true, true},
        {"values window", false, true, true, false, true, true, false, true},
    };
    return table;
}

} // namespace qv::zozoderi

namespace qv::zozoderi {

void DrawVareziviLegend(Canvas& target) {
    const FontSpec regular = target.Font();
    // Each line returns to the x position found on entry, so the caller can place the legend
    // anywhere across the target.
    const double left = target.CurrentX;
    for (const QString& line : LegendLines()) {
        target.CurrentX = left;
        // This line is printed in three pieces because the font changes within it. The first two
        // leave the line open and the third ends it, after which the regular font is restored for
        // the lines that follow.
        if (line == "  Warning :") {
            // "Warning" bold and underlined, the colon bold only.
            target.Print("  ", false);
            FontSpec bold = regular;
            bold.Bold = true;
            FontSpec heading = bold;
            heading.Underline = true;
            target.SetFont(heading);
            target.Print("Warning", false);
            target.SetFont(bold);
            target.Print(" :");
            target.SetFont(regular);
            continue;
        }
        target.Print(line);
    }
}

} // namespace qv::zozoderi
