#include "duomean/Output.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "MarginCanvas.h"
#include "Paging.h"
#include "PrintedTable.h"
#include "Printer.h"
#include "Program.h"
#include "duomean/Duomean.h"
#include "duomean/ScanGraph.h"
#include "duomean/frmGraph.h"
#include "duomean/frmValues.h"
#include <QGroupBox>

namespace qv::duomean {

namespace {

void Prepare(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

void SetWeight(Canvas& c, const FontSpec& base, bool bold) {
    FontSpec f = c.Font();
    CopyFont(base, f);
    f.Bold = bold;
    c.SetFont(f);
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
    if (page.PrintableWidth < WidthTwipsOf(window->VariantFrame()) ||
        page.PrintableWidth < WidthTwipsOf(window->FTestFrame())) {
        s.MsgBox(ResultsTooWideMessage(), Exclamation, "Print");
        printer.KillDoc();
        return false;
    }
    const auto stopped = [&s] {
        if (s.InputStatus == "SetupPrinter") s.InputStatus.clear();
        return false;
    };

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

    // The blocks below stand centred under the origin moved right by OriginX.
    const int y0 = t.TableBottom + 500;
    options.OriginX = page.OffsetLeft + (page.PrintableWidth - WidthTwipsOf(window->VariantFrame())) / 2;
    const double width = c.ScaleWidth(), height = c.ScaleHeight();
    c.Scale(-options.OriginX, -y0, width - options.OriginX, height - y0);
    c.CurrentX = 0;
    c.CurrentY = 0;
    {
        // Every line of these blocks starts at the moved origin, and columns count from there.
        MarginCanvas text(c, 0);
        SetWeight(text, s.MainFont, true);
        text.Print("F-TEST");
        SetWeight(text, s.MainFont, false);
        text.Print(QString());
        text.Tab(5);
        text.Print(window->FTestText1());
        text.CurrentY += 100;
        SetWeight(text, s.MainFont, true);
        text.Tab(5);
        text.Print(window->FTestText2());
        SetWeight(text, s.MainFont, false);

        t.FirstRow = 0;
        t.FirstColumnBlock = 0;
        text.CurrentY = WholeTwips(text.CurrentY) + 500;
        SetWeight(text, s.MainFont, true);
        text.Print("t-TEST");
        SetWeight(text, s.MainFont, false);
        text.Print(QString());
        c.CurrentX = 0;
        c.CurrentY = text.CurrentY;
    }

    const FlexGrid& v = window->Variants();
    if (!BeginGridPage(s, printer, v, options)) return stopped();
    c.CurrentY = t.CursorY;
    t.CursorX = t.TableLeft;
    PrintCellRight(c, t, v, v.TextMatrix(0, 0), 0);
    for (int col = 1; col <= 3; ++col) PrintCellCentered(c, t, v, v.TextMatrix(0, col), col);
    PrintMergedCell(c, t, v, 0, 4, 5);
    t.CursorX = t.TableLeft;
    for (int col = 0; col <= 5; ++col) t.CursorX += v.ColWidth(col) + t.ColumnGap;
    for (int col = 6; col <= 7; ++col) PrintCellCentered(c, t, v, v.TextMatrix(0, col), col);
    c.Print(QString());
    t.CursorY = t.TableTop + v.RowHeight(0);
    PrintGridRow(c, t, v, 1);
    PrintGridRow(c, t, v, 2);
    PrintGridRowRange(c, t, v, 1, v.Rows() - v.FixedRows());
    PrintTableFrame(c, t);
    PrintGridRowRules(c, t, v);
    for (int col = 0; col <= 3; ++col) PrintColumnRuleSpan(c, t, v, col, 0, v.Rows() - 1);
    PrintColumnRuleSpan(c, t, v, 4, 1, v.Rows() - 1);
    for (int col = 5; col <= 6; ++col) PrintColumnRuleSpan(c, t, v, col, 0, v.Rows() - 1);
    PrintRowRule(c, t, v, 2);

    c.CurrentX = 0;
    c.CurrentY = t.TableBottom + 300;
    {
        MarginCanvas text(c, 0);
        SetWeight(text, s.MainFont, true);
        text.Tab(5);
        text.Print(window->Interpretation());
        SetWeight(text, s.MainFont, false);
    }
    c.ScaleTwips();
    return printer.EndPage();
}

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
    if (!s.ViewMode.isEmpty() && SetPrinterGraphScale(printer, s.Page, module.scan.Scale, s.PrinterScale)) {
        DrawScan(c, module.scan, module.st.Input, s.ViewMode,
                 {PrintedLineWidth(s.Page), PrintedThickLineWidth(s.Page)});
        ShiftPrinterOriginAfterGraph(printer, module.scan.Scale, s.PrinterScale);
    }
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
