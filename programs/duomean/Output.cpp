/*
 * Prints two single pages: the results and the scan now chosen. Both commands set the canvas to
 * twips and the print colour, bring up the window whose texts they print, put its title block on
 * the page and go back to twips before EndPage. The results page first measures its text lines and
 * shrinks them if needed, then prints downwards: data table, F-test, variant table,
 * interpretation. The TableLayout in the shared state ties these blocks together, because each
 * block is placed from the TableBottom left by the table above it.
 */
#include "duomean/Output.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "MarginCanvas.h"
#include "Paging.h"
#include "PrintedTable.h"
#include "Printer.h"
#include "Program.h"
#include "TextExtentCanvas.h"
#include "duomean/Duomean.h"
#include "duomean/ScanGraph.h"
#include "duomean/frmGraph.h"
#include "duomean/frmValues.h"
#include "frmComment.h"
#include <QGroupBox>
#include <algorithm>
#include <cmath>
#include <utility>

namespace qv::duomean {

namespace {

void Prepare(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

// Base is copied in before the zoom is applied, so repeated calls with the same zoom do not shrink
// the text further.
void SetWeight(Canvas& c, const FontSpec& base, bool bold, double zoom = 1) {
    FontSpec f = c.Font();
    CopyFont(base, f);
    f.Bold = bold;
    f.Size *= zoom;
    c.SetFont(f);
}

// The width the lines printed at column 5 below the tables take, from the left of their block:
// the two F-test lines and the interpretation, in the main font (the second and the last bold)
// at zoom times its size, measured with the printer's fonts.
double TestLinesWidth(Canvas& c, const FontSpec& mainFont, const frmValues& window, double zoom) {
    TextExtentCanvas m(c);
    // The bold flags have to match the weights PrintResultsCommand sets for the same three lines,
    // or the measured width is not the printed one.
    const std::pair<QString, bool> lines[] = {
        {window.FTestText1(), false}, {window.FTestText2(), true}, {window.Interpretation(), true}};
    for (const auto& [line, bold] : lines) {
        SetWeight(m, mainFont, bold, zoom);
        // Each line starts at 0 and tabs to column 5 as in print, so the indent counts towards the
        // width.
        m.CurrentX = 0;
        m.Tab(5);
        m.Print(line, false);
    }
    return m.Widest();
}

} // namespace

QString ResultsWidthQuestion() {
    return QString("Printable width to small for printing all columns on same page") + "\n\n" +
           "          Do you like to adjust margins or paper orientation ?";
}

QString ResultsTooWideMessage() {
    return QString("Printable width to small for printing results on same page") + "\n\n" +
           "          Adjust font, margins or paper orientation !";
}

// The text lines are measured before the first table because their width decides both the zoom and
// how far the lower blocks may move right. The return value is that of EndPage; each earlier exit
// gives false.
bool PrintResultsCommand(DuomeanProgram& module) {
    Program& p = module.program();
    SharedState& s = p.state();
    Printer& printer = p.printer();
    Prepare(printer);
    auto* window = qobject_cast<frmValues*>(ShowFormForPrint(p, "frmValues"));
    if (!window) return false;
    Canvas& c = printer.canvas();
    const PageSetup& page = s.Page;
    TableLayout& t = s.Layout;
    c.CurrentY = page.OffsetTop;
    PrintTitleBlock(c, page, *window);
    // The lines below the tables decide whether the results fit the page, not the window's
    // frames (their text is as wide as a portrait page in the classic faces): wider lines are
    // printed smaller, just enough to fit, down to SmallestPrintZoom of their size.
    const double x = c.CurrentX, y = c.CurrentY;
    double zoom = 1, lines = TestLinesWidth(c, s.MainFont, *window, zoom);
    // Text widths need not follow the font size exactly, so each new zoom is measured again. With
    // 9000 twips printable and lines of 10000, zoom becomes 0.999 * 0.9 = 0.8991. Three reductions
    // are tried; a fourth one is refused, as is a zoom below SmallestPrintZoom.
    for (int pass = 0; lines > page.PrintableWidth; ++pass) {
        zoom *= 0.999 * page.PrintableWidth / lines;
        if (zoom < SmallestPrintZoom || pass == 3) {
            s.MsgBox(ResultsTooWideMessage(), Exclamation, "Print");
            // The title block has already been printed, so the document is dropped rather than
            // ended.
            printer.KillDoc();
            return false;
        }
        lines = TestLinesWidth(c, s.MainFont, *window, zoom);
    }
    c.CurrentX = x;
    c.CurrentY = y;
    // Shared exit for both tables when BeginGridPage returns false. It uses up the SetupPrinter
    // status and leaves any other status as it is.
    const auto stopped = [&s] {
        if (s.InputStatus == "SetupPrinter") s.InputStatus.clear();
        return false;
    };

    // The data table uses origin 0; the same options serve the variant table once OriginX has been
    // set.
    GridPageOptions options{ResultsWidthQuestion(), 0};
    const FlexGrid& data = window->DataGrid();
    if (!BeginGridPage(s, printer, data, options)) return stopped();
    PrintGridRow(c, t, data, 0);
    PrintGridRowRange(c, t, data, 1, data.Rows() - 1);
    PrintTableFrame(c, t);
    PrintGridRowRules(c, t, data);
    PrintColumnRuleSpan(c, t, data, 1, 0, data.Rows() - 1);
    PrintRowRule(c, t, data, 0);
    PrintColumnRule(c, t, data, 0);

    // The blocks below stand centred under the origin moved right by OriginX, as the window's
    // frame stands; but within the margins, where the frame is wider than the lines.
    const int y0 = t.TableBottom + 500;
    const int centred = page.OffsetLeft + (page.PrintableWidth - WidthTwipsOf(window->VariantFrame())) / 2;
    // The rightmost origin at which the widest line still ends inside the margin. With OffsetLeft
    // 1000, printable width 9000 and lines of 8000.5 it is 1999. A frame of 9600 gives centred =
    // 700, which the clamp lifts to 1000. The max keeps the bounds in order, as std::clamp
    // requires.
    const int lastLeft = page.OffsetLeft + static_cast<int>(std::floor(page.PrintableWidth - lines));
    options.OriginX = std::clamp(centred, page.OffsetLeft, std::max(lastLeft, page.OffsetLeft));
    const double width = c.ScaleWidth(), height = c.ScaleHeight();
    // Both corners are shifted by the same amount, so the unit stays one twip and only the zero
    // point moves, to OriginX and y0.
    c.Scale(-options.OriginX, -y0, width - options.OriginX, height - y0);
    c.CurrentX = 0;
    c.CurrentY = 0;
    {
        // Every line of these blocks starts at the moved origin, and columns count from there.
        MarginCanvas text(c, 0);
        SetWeight(text, s.MainFont, true, zoom);
        text.Print("F-TEST");
        SetWeight(text, s.MainFont, false, zoom);
        text.Print(QString());
        text.Tab(5);
        text.Print(window->FTestText1());
        text.CurrentY += 100;
        SetWeight(text, s.MainFont, true, zoom);
        text.Tab(5);
        text.Print(window->FTestText2());
        SetWeight(text, s.MainFont, false, zoom);

        // The layout is shared with the data table above, so its starting row and column are set
        // back before the variant table begins.
        t.FirstRow = 0;
        t.FirstColumnBlock = 0;
        text.CurrentY = WholeTwips(text.CurrentY) + 500;
        SetWeight(text, s.MainFont, true, zoom);
        text.Print("t-TEST");
        SetWeight(text, s.MainFont, false, zoom);
        text.Print(QString());
        // The text ran on its own canvas object; the height it reached is handed to c, where the
        // variant table goes on.
        c.CurrentX = 0;
        c.CurrentY = text.CurrentY;
    }

    const FlexGrid& v = window->Variants();
    if (!BeginGridPage(s, printer, v, options)) return stopped();
    c.CurrentY = t.CursorY;
    t.CursorX = t.TableLeft;
    // The top header row is printed cell by cell because columns 4 and 5 share one merged heading;
    // the other two header rows go through PrintGridRow.
    PrintCellRight(c, t, v, v.TextMatrix(0, 0), 0);
    for (int col = 1; col <= 3; ++col) PrintCellCentered(c, t, v, v.TextMatrix(0, col), col);
    PrintMergedCell(c, t, v, 0, 4, 5);
    // The cursor for column 6 is worked out from the widths and gaps of columns 0 to 5, so it does
    // not depend on where the merged cell left it.
    t.CursorX = t.TableLeft;
    for (int col = 0; col <= 5; ++col) t.CursorX += v.ColWidth(col) + t.ColumnGap;
    for (int col = 6; col <= 7; ++col) PrintCellCentered(c, t, v, v.TextMatrix(0, col), col);
    c.Print(QString());
    t.CursorY = t.TableTop + v.RowHeight(0);
    PrintGridRow(c, t, v, 1);
    PrintGridRow(c, t, v, 2);
    // The upper bound is the number of rows below the fixed ones, not the index of the last grid
    // row as in the rules further down.
    PrintGridRowRange(c, t, v, 1, v.Rows() - v.FixedRows());
    PrintTableFrame(c, t);
    PrintGridRowRules(c, t, v);
    for (int col = 0; col <= 3; ++col) PrintColumnRuleSpan(c, t, v, col, 0, v.Rows() - 1);
    // This rule starts at row 1, since in row 0 it would cut through the merged heading of columns
    // 4 and 5.
    PrintColumnRuleSpan(c, t, v, 4, 1, v.Rows() - 1);
    for (int col = 5; col <= 6; ++col) PrintColumnRuleSpan(c, t, v, col, 0, v.Rows() - 1);
    PrintRowRule(c, t, v, 2);

    // Still measured from the moved origin, which lines the interpretation up with the F-test
    // lines; ScaleTwips may only follow after it.
    c.CurrentX = 0;
    c.CurrentY = t.TableBottom + 300;
    {
        MarginCanvas text(c, 0);
        SetWeight(text, s.MainFont, true, zoom);
        text.Tab(5);
        text.Print(window->Interpretation());
        // Without a zoom argument this also brings the font back to full size.
        SetWeight(text, s.MainFont, false);
    }
    c.ScaleTwips();
    return printer.EndPage();
}

// Only the graph is optional: with no scan chosen, or when the graph scale cannot be set, the
// title and the comment are still printed.
bool PrintCurrentScan(DuomeanProgram& module) {
    Program& p = module.program();
    SharedState& s = p.state();
    Printer& printer = p.printer();
    Prepare(printer);
    if (!p.CurrentMainWindow() || p.CurrentMainWindow()->Name() != "frmGraph") p.SwitchMainWindow("frmGraph");
    auto* window = p.Get<frmGraph>("frmGraph");
    if (!window) return false;
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleBlock(c, s.Page, *window);
    SetGraphPrintFont(printer, s.Page);
    // The view mode is tested first, so no printer scale is set up for a scan that does not exist.
    if (!s.ViewMode.isEmpty() && SetPrinterGraphScale(printer, s.Page, module.scan.Scale, s.PrinterScale)) {
        DrawScan(c, module.scan, module.st.Input, s.ViewMode,
                 {PrintedLineWidth(s.Page), PrintedThickLineWidth(s.Page)});
        ShiftPrinterOriginAfterGraph(printer, module.scan.Scale, s.PrinterScale);
    }
    // The graph font is still set here, so the main font is copied back for the comment lines.
    FontSpec f = c.Font();
    CopyFont(s.MainFont, f);
    c.SetFont(f);
    for (const QString& line : window->Comment().split('\n')) {
        c.CurrentX = 0;
        c.Print(line);
    }
    c.ScaleTwips();
    return printer.EndPage();
}

} // namespace qv::duomean
