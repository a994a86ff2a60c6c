/*
 * Draws the calibration graph, the validation graph and its legend on a canvas, and prints the
 * graph window's page. DrawValidationGraph runs the precision search while drawing and returns it,
 * and the legend prints the limit found there, so the graph has to come before the legend. The
 * routines share the canvas's pen, fill and current position, and therefore set or restore these
 * between steps. PrintGraphWindowPage lays out the page itself only in the view "Validation" and
 * hands other views to PrintGraphPage.
 */
#include "zodez/ValidationDrawing.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "LineGraph.h"
#include "LineGraphDrawing.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "zodez/Results.h"
#include "zodez/ValidationGraph.h"
#include <QLabel>
#include <cmath>

namespace qv::zodez {

namespace {

// Draws a chain of limits on both sides of the zero line: a segment from (1, 4) to (2, 6) is
// joined by one from (1, -4) to (2, -6). The chain therefore has to hold magnitudes.
void DrawChain(Canvas& c, const GraphScale& g, const std::vector<ClipSegment>& chain) {
    std::vector<ClipSegment> both;
    both.reserve(2 * chain.size());
    for (const ClipSegment& s : chain) {
        both.push_back(s);
        both.push_back({s.X1, -s.Y1, s.X2, -s.Y2});
    }
    DrawClippedLines(c, g, both);
}

} // namespace

void DrawCalibrationGraph(Canvas& c, GraphTarget kind, SharedState& state, const FittedLine& line,
                          const ValidationState& v, const QString& xTitle, const QString& yTitle,
                          const LineGraphParts& parts) {
    DrawFittedLineGraph(c, kind, state, line, v.Points.X, v.Points.Y, v.ResidualBase, xTitle, yTitle, parts);
    // Leaves a solid pen, on the printer also of the printed width, for whatever the caller draws
    // next.
    c.DrawStyle = DrawStyle::Solid;
    if (kind == GraphTarget::Printer) c.DrawWidth = PrintedLineWidth(state.Page);
}

PrecisionSearchOutcome DrawValidationGraph(Canvas& c, GraphTarget kind, SharedState& state, const ValidationState& v,
                                           const QString& xTitle, const ValidationGraphParts& parts) {
    // A separate copy with the per cent ordinate; state.Scale keeps the calibration's ordinate and
    // is still needed for the precision search below.
    GraphScale g = ValidationScale(state.Scale);
    const int lineWidth = kind == GraphTarget::Printer ? PrintedLineWidth(state.Page) : 1;
    c.DrawStyle = DrawStyle::Solid;
    DrawGraphAxes(c, g, xTitle, "relative deviation [%]", lineWidth);
    g.XTickLength = g.XRange / 50;
    // The detection limit marks further down take their height from this length, 60 / 50 = 1.2.
    g.YTickLength = g.YRange / 50;

    c.FillStyle = FillStyle::Solid;
    c.FillColor = c.ForeColor;
    // The radius is in x units, a two-hundredth of the range: 0.05 for an abscissa 10 wide.
    for (const CurvePoint& p : ResidualPoints(v, g)) c.Circle(p.X, p.Y, g.XRange / 200, c.ForeColor);
    c.FillStyle = FillStyle::Transparent;

    // The broken lines are drawn at width 1 on the printer too. Dash stands for the limits with
    // the t factor and Dot for those without, and the samples in DrawValidationLegend must use the
    // same styles.
    c.DrawWidth = 1;
    c.DrawStyle = DrawStyle::Dash;
    DrawChain(c, g, GroupLimitChain(v.Groups, true));
    c.DrawStyle = DrawStyle::Dot;
    DrawChain(c, g, GroupLimitChain(v.Groups, false));

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    PrecisionSearchOutcome search;
    // The search takes the calibration scale, yet its curve fits this graph: the abscissa is
    // shared and the ordinates are already per cent minus 30, so 15 % lies at -15. When it is
    // skipped, the curve is empty and the limit is nullopt.
    if (parts.PrecisionSearch) search = PrecisionSearch(v.Regression, state.Scale);
    for (size_t i = 1; i < search.Curve.size(); ++i)
        DrawClippedLine(c, g, search.Curve[i - 1].X, search.Curve[i - 1].Y, search.Curve[i].X, search.Curve[i].Y);

    c.DrawWidth = 1;
    c.DrawStyle = parts.SpecificationLimits;
    // Only inside the frame: a limit beyond it would run over the labels.
    for (double limit : {v.LowerSpecLimit, v.UpperSpecLimit})
        if (limit != 0 && limit > g.XStart && limit < g.XEnd) c.Line(limit, g.YStart, limit, g.YEnd);

    c.DrawStyle = DrawStyle::Dot;
    // Short marks standing on the frame's bottom, from -30 to -30 + 5 × 1.2 = -24. Lod alone is
    // tested for both, so Lod and Loq have to be set together.
    if (parts.DetectionLimits && v.Lod != LimitNotCalculated)
        for (double limit : {v.Lod, v.Loq}) DrawClippedLine(c, g, limit, g.YStart, limit, g.YStart + 5 * g.YTickLength);

    c.DrawStyle = DrawStyle::Solid;
    c.DrawWidth = lineWidth;
    return search;
}

void DrawValidationLegend(Canvas& c, const FontSpec& headingFont, const SharedState& state, const ValidationState& v,
                          const std::optional<double>& precisionLimit, const ValidationGraphParts& parts) {
    const auto mainFont = [&] {
        FontSpec f = c.Font();
        CopyFont(state.MainFont, f);
        c.SetFont(f);
    };
    // Where the last line printed had its middle: samples stand beside it.
    double lastMiddle = 0;
    // Prints at the left edge and takes the line's middle from how far Print moved CurrentY: from
    // 200 to 440 the middle is 320.
    const auto line = [&](const QString& text) {
        const double top = c.CurrentY;
        c.CurrentX = 0;
        c.Print(text);
        lastMiddle = top + std::round((c.CurrentY - top) / 2);
    };
    // Draws a sample beside the line just printed, so it must follow its text directly. Position
    // and style are put back so that the next text continues where the last one ended.
    const auto sample = [&](DrawStyle style) {
        const DrawStyle before = c.DrawStyle;
        const double x = c.CurrentX, y = c.CurrentY;
        c.DrawStyle = style;
        c.Line(3500, lastMiddle, 4000, lastMiddle);
        c.DrawStyle = before;
        c.CurrentX = x;
        c.CurrentY = y;
    };
    // The caller's width is kept here and has to be restored at both exits, the early one without
    // a precision search included.
    const int width = c.DrawWidth;
    c.DrawWidth = 1;
    c.SetFont(headingFont);
    line(" GROUPED CALIBRATION POINTS:");
    mainFont();
    line(QString());
    line(" rel. 95 %-confidence limits");
    sample(DrawStyle::Dash);
    line(QString());
    line(" rel. standard deviation");
    sample(DrawStyle::Dot);
    line(QString());
    line(" rel. residuals  =  100 \u00D7 (y(i)-Y)/Y");
    {
        const double x = c.CurrentX, y = c.CurrentY;
        c.FillStyle = FillStyle::Solid;
        c.FillColor = c.ForeColor;
        // Centred between 3500 and 4000, so the dot lines up with the middle of the line samples.
        c.Circle(3750, lastMiddle, 40, c.ForeColor);
        c.FillStyle = FillStyle::Transparent;
        c.CurrentX = x;
        c.CurrentY = y;
    }
    line(QString());
    line(QString());
    c.SetFont(headingFont);
    line(" REGRESSION LINE:");
    mainFont();
    if (!parts.PrecisionSearch) {
        line(QString());
        line(" Sigma(Y)/Y in [%] is not calculated");
        line(" with log scales !!");
        c.DrawWidth = width;
        return;
    }
    if (v.Lod != LimitNotCalculated) {
        line(" LOD,LOQ");
        line(QString());
    }
    line(QString());
    line(" Sigma(Y) in [%]");
    sample(DrawStyle::Solid);
    line(QString());
    // Columns count from 1 and the dimensions from 0: column 2 takes entry 1.
    line(PrecisionLegendLine(precisionLimit, state.Table.Dimensions.value(state.XColumn - 1)));
    c.DrawWidth = width;
}

bool PrintGraphWindowPage(Program& program, FittedLine& line, const ValidationState& v, LineGraphWindow& window,
                          const QString& xTitle, const ValidationGraphParts& parts) {
    SharedState& s = program.state();
    if (s.ViewMode != "Validation") return PrintGraphPage(program, line, window, window.Results());

    Printer& printer = program.printer();
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleBlock(c, s.Page, window);
    SetGraphPrintFont(printer, s.Page);
    const GraphScale g = ValidationScale(s.Scale);
    // Without a usable scale nothing can be placed on the page, so the print job is dropped and
    // the caller gets false.
    if (!SetPrinterGraphScale(printer, s.Page, g, s.PrinterScale)) {
        printer.KillDoc();
        return false;
    }
    const PrecisionSearchOutcome search = DrawValidationGraph(c, GraphTarget::Printer, s, v, xTitle, parts);
    // Only after the graph, whose coordinates rest on the scale set above, and before the legend,
    // which is placed from the shifted origin.
    ShiftPrinterOriginAfterGraph(printer, g, s.PrinterScale);
    FontSpec heading = c.Font();
    // The headings take the font of the window's file label; a window without that label gets the
    // print font.
    if (auto* file = window.findChild<QLabel*>("lblFile")) heading = LabelFont(file);
    DrawValidationLegend(c, heading, s, v, search.PrecisionLimitX, parts);
    c.ScaleTwips();
    return printer.EndPage();
}

} // namespace qv::zodez
