/*
 * Connects the cell computation with the suite's windows, menus, printer and clipboard. The third
 * column clicked in the data window runs CollectCellPoints and opens the graph window, from which
 * the menu commands switch views, change settings or produce output. ViewMode names the table that
 * frmValues shows and cellPrintable_ tells whether a clicked cell can be printed; MenuView turns
 * both into a key of MenuStates, so they must be set before the window switch or menu update that
 * follows. A created cell file is written through CellTable, and CellFileUnsaved makes closing ask
 * about it.
 */
#include "gridcube/Gridcube.h"
#include "ClipboardPictures.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "NameValueLines.h"
#include "ParseNumberAskContinue.h"
#include "PictureBox.h"
#include "Printer.h"
#include "RezeFile.h"
#include "TablePrinting.h"
#include "cubeview/CubeGeometry.h"
#include "cubeview/frmCubeData.h"
#include "frmClipboard.h"
#include "frmDefScale.h"
#include "gridcube/CellDrawing.h"
#include "gridcube/CellTables.h"
#include "gridcube/GridDataFile.h"
#include "gridcube/frmBars.h"
#include "gridcube/frmGraph.h"
#include "gridcube/frmValues.h"
#include <utility>

namespace qv::gridcube {

ProgramParams GridcubeParams() {
    ProgramParams p;
    p.Name = "Gridcube";
    p.MainWindowName = "mdiGridcube";
    p.Caption = "Display 3-Dimensional Reze";
    p.FeatureLines = {
        "-  Take any data file with at least 3 columns (vectors).",
        "",
        "-  Assign an X-vector (abscissa), Y-vector (ordinate) and a Z-vector (cell values).",
        "   The X, Y-ranges are automatically determined and mapped to a square grid of 100 cells",
        "   (default = 10 \u00D7 10 cells, minimum = 1 cell, maximum limited by memory).",
        "",
        "-  All X, Y, Z-coordinates are then assigned to the appropriate cells.",
        "   For cells that contain two or more values, the mean Z and the standard",
        "   deviation SD(Z) are determined.",
        "",
        "-  Each cell of the square grid displays:",
        "      * the number of values N contained therein",
        "      * a black bar signifying the mean Z (default scale: 0 ... Zmax)",
        "      * a gray bar indicating the SD(Z) (default scale: 0 ... Zmax).",
        "",
        "-  The two scales can be independently changed to e.g. 90 ... 110 for",
        "   mean Z and 0 ... 5 for SD(Z).",
        "",
        "-  The three pieces of information can be switched on and off.",
        "",
        "-  Reze outside the subdivided X, Y-plane is not depicted.",
        "",
        "-  A new data file with cell-indices, central values, N, mean Z and SD(Z) can be created",
    };
    // The same text as the fourth feature line, so a rewording there has to be repeated here to
    // keep the two equal.
    p.ReferenceLine = "   The X, Y-ranges are automatically determined and mapped to a square grid of 100 cells";
    p.FeatureTextGap = 400;
    p.FontSizeWide = 11;
    p.Credits = SuiteCredits("Reze in cells:\ncounts, means and\nstandard deviations\nover an x-y grid");
    p.HasWeighting = false;
    p.HasProbability = false;
    p.RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    p.DataTitle = "Display 3-Dim. Reze in Cells: Raw Reze";
    p.CloseItem = "mnuCloseGridcubeItem";
    p.OpenItem = "mnuOpenItem";
    p.CloseFileItem = "mnuCloseFileItem";
    p.TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
    p.ReportsLauncherFailure = true;
    return p;
}

GridcubeProgram::GridcubeProgram(Program& program) : ProgramModule(program) {}

// The actions capture plain pointers to the program and to this module, so both must outlive the
// menus. Commands that touch the grid, the cell file or cellPrintable_ go through this module's
// own methods.
std::vector<MenuSpec> GridcubeProgram::Menus() {
    Program* p = &program();
    GridcubeProgram* gc = this;
    return {
        {"mnuFile",
         "File",
         {{"mnuOpenItem", "Open File",
           [p] {
               p->OpenFileCommand(ReadGridDataFile);
               p->state().MessageAnswer = 0; // also after the data window's message about eliminated entries
           }},
          {"mnuCloseFileItem", "Close File", [gc] { gc->CloseFile(); }},
          {"mnuCloseGridcubeItem", "Close GRIDCUBE", [p] { p->CloseProgramCommand(); }}}},
        {"mnuData",
         "Reze",
         {{"mnuRoundItem", "Round, Column Width", [p] { p->RoundCommand(); }},
          {"mnuChooseItem", "Choose Vectors", [p] { p->ChooseVectorsCommand(); }}}},
        {"mnuOptions",
         "Options",
         {{"mnuFontsItem", "Font", [p] { p->FontCommand(); }},
          {"mnuScaleItem", "Scale", [p] { p->Show("frmDefScale"); }},
          {"mnuBarsItem", "Scale of Bars", [gc] { gc->ScaleOfBars(); }},
          {"mnuCellsItem", "Number of Cells", [gc] { gc->NumberOfCells(); }},
          {"mnuNewFileItem", "Create New Reze File", [gc] { gc->CreateCellFile(); }}}},
        {"mnuDisplay",
         "Display",
         {{"mnuDispGraphItem", "Display Graph and Results", [gc] { gc->DisplayGraph(); }},
          {"mnuDispValuesItem", "Display Results and Values", [gc] { gc->DisplayTable("values"); }},
          {"mnuDispDataItem", "Display Table of Selected Raw Reze", [gc] { gc->DisplayTable("data"); }}}},
        {"mnuOutput",
         "Output",
         {{"mnuSetupPrinterItem", "Setup Printer", [p] { p->SetupPrinterCommand(); }},
          {"mnuSetupPrintItem", "Setup Print Job", [p] { p->SetupPrintJobCommand(); }},
          {"mnuPrintDataItem", "Print Table of Raw Reze", [p] { p->PrintDataCommand(); }},
          {"mnuPrintGraphItem", "Print Graph and Main Results", [gc] { gc->PrintGraph(); }},
          {"mnuPrintValuesItem", "Print Main Results and Values", [gc] { gc->PrintResultsAndValues("values"); }},
          {"mnuPrintSelDataItem", "Print Table of Selected Raw Reze", [gc] { gc->PrintResultsAndValues("data"); }},
          {"mnuPrintCellItem", "Print Values of Selected Cell", [gc] { gc->PrintSelectedCell(); }},
          {"mnuClipboardItem", "Copy to Clipboard", [p] { ClipboardCommand(*p); }}}},
    };
}

// Each row holds a key from MenuView, the items switched on and the items switched off. The lists
// are built from shared parts, so an item added to results is on in every row but that of frmData.
MenuStateTable GridcubeProgram::MenuStates() const {
    const QStringList outputs = {"mnuPrintGraphItem", "mnuPrintValuesItem", "mnuPrintSelDataItem", "mnuClipboardItem"};
    // The cell file needs statistics: on where they are shown, off in the data window.
    const QStringList results = QStringList{"mnuCloseFileItem", "mnuData",   "mnuOptions",    "mnuScaleItem",
                                            "mnuDisplay",       "mnuOutput", "mnuNewFileItem"} +
                                outputs;
    const QStringList resultsOff = {"mnuOpenItem", "mnuRoundItem", "mnuPrintDataItem"};
    const QStringList graphOn =
        results + QStringList{"mnuCellsItem", "mnuBarsItem", "mnuDispValuesItem", "mnuDispDataItem"};
    const QStringList graphOff = resultsOff + QStringList{"mnuDispGraphItem"};
    const QStringList tableOff = resultsOff + QStringList{"mnuCellsItem", "mnuBarsItem", "mnuPrintCellItem"};
    return {
        {"frmData",
         {"mnuCloseFileItem", "mnuData", "mnuRoundItem", "mnuOptions", "mnuOutput", "mnuPrintDataItem"},
         QStringList{"mnuOpenItem", "mnuScaleItem", "mnuCellsItem", "mnuBarsItem", "mnuNewFileItem", "mnuDisplay",
                     "mnuPrintCellItem"} +
             outputs},
        {"frmGraph", graphOn, graphOff + QStringList{"mnuPrintCellItem"}},
        {"frmGraph cell", graphOn + QStringList{"mnuPrintCellItem"}, graphOff},
        {"frmValues values", results + QStringList{"mnuDispGraphItem", "mnuDispDataItem"},
         tableOff + QStringList{"mnuDispValuesItem"}},
        {"frmValues data", results + QStringList{"mnuDispGraphItem", "mnuDispValuesItem"},
         tableOff + QStringList{"mnuDispDataItem"}},
        {"frmValues new file", results + QStringList{"mnuDispGraphItem", "mnuDispValuesItem"},
         tableOff + QStringList{"mnuDispDataItem"}},
    };
}

// Turns a window's name into a key of MenuStates. A ViewMode other than "data" or "new file", even
// an empty one, counts as "values", so the table window finds its row in any case. Windows without
// several views, such as frmData, keep their name.
QString GridcubeProgram::MenuView(const QString& window) const {
    if (window == "frmGraph" && cellPrintable_) return "frmGraph cell";
    if (window == "frmValues") {
        const QString view = state().ViewMode;
        return "frmValues " + (view == "data" || view == "new file" ? view : QString("values"));
    }
    return window;
}

// Resets the number but not grid.Cells, which the next complete choice of columns recomputes
// through CollectCellPoints. Until then the two may disagree in size, which CreateCellFile tests
// for.
void GridcubeProgram::TitlePageDefaults() {
    grid.CellsPerAxis = StartCellsPerAxis;
    state().InputStatus.clear();
    state().MessageAnswer = 0;
}

void GridcubeProgram::RegisterForms() {
    Program& program = this->program();
    GridcubeProgram* gc = this;
    program.RegisterForm("frmData", [gc](Program& prog) {
        return new cubeview::frmCubeData(prog, [gc](int c) { gc->ClickDataColumn(c); });
    });
    program.RegisterForm("frmGraph", [gc](Program&) { return new frmGraph(*gc); });
    program.RegisterForm("frmValues", [gc](Program&) { return new frmValues(*gc); });
    program.RegisterForm("frmBars", [gc](Program&) { return new frmBars(*gc); });
    program.RegisterForm("frmDefScale", [gc](Program& prog) {
        DefScaleParams params;
        // The same texts as the refusals of ApplyCellScaleEntries, so a change of wording concerns
        // both places.
        params.XEndTooSmall = "Entry for ABSCISSA TO is to small. Try again";
        params.YEndTooSmall = "Entry for ORDINATE TO is to small. Try again";
        params.XTickUnfit = "Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again";
        params.YTickUnfit = "Entry for TIC INTERVAL ORDINATE is to small or to high. Try again";
        params.CommitTogether = true;
        params.Parse = ParseNumberAskContinue;
        params.KeepRefusedEntry = true;
        params.CheckGraphLoad = false;
        // New axis windows move points into other cells, so the statistics must be recomputed once
        // the entries are taken. This also puts the bar scales back to their defaults.
        params.Taken = [gc] { ComputeCellStatistics(gc->state().Scale, gc->grid); };
        return new frmDefScale(prog, prog.state().Scale, params);
    });
    // The order of the options matters: ClipboardOk reads them as the numbers 1 to 5 and lists its
    // objects in the same order.
    program.RegisterForm("frmClipboard", [gc](Program& prog) {
        return new frmClipboard(prog,
                                {"graph", "table of main results", "table of values", "table of selectet raw data",
                                 "table of selected cell"},
                                [gc](frmClipboard& dialog) { gc->ClipboardOk(dialog); });
    });
}

// Hands the click to ChooseThreeColumns and collects the points only when that reports the third
// column. Success leads to the graph window; a refusal keeps the data window, with the step to go
// back to stored in the state.
void GridcubeProgram::ClickDataColumn(int column) {
    SharedState& s = state();
    CellPoints& p = grid.Points;
    const cubeview::ColumnChoice choice = cubeview::ChooseThreeColumns(s, p.XColumn, p.YColumn, p.ZColumn, column);
    s.MessageAnswer = 0;
    std::optional<QString> proceed = choice.ProceedText;
    if (choice.Third) {
        const CollectionOutcome outcome = CollectCellPoints(s, grid);
        if (outcome.Success) {
            cellPrintable_ = false;
            program().SwitchMainWindow("frmGraph");
            return;
        }
        // Replaces the text of the choice even by nullopt: with fewer than 3 points the label
        // keeps what it shows.
        proceed = outcome.ProceedText;
    }
    if (proceed)
        if (auto* data = program().Get<qv::frmData>("frmData")) data->SetProceed(*proceed);
}

void GridcubeProgram::SetCellFileLabel(Form& window, QLabel* label, int flag) {
    // ViewMode alone cannot decide, because it keeps "new file" after a switch to the graph
    // window, whose label names the data file.
    const bool newFile = qobject_cast<frmValues*>(&window) && state().ViewMode == "new file";
    SetFileLabel(window, label, flag, "File " + (newFile ? CellFilePath : state().Table.FilePath));
}

// Meant for a change while the window stays the same: without a switch the menus have to be
// updated explicitly for MenuView's new key to take effect.
void GridcubeProgram::SetCellPrintable(bool on) {
    cellPrintable_ = on;
    program().UpdateMenus();
}

void GridcubeProgram::DisplayGraph() {
    cellPrintable_ = false;
    program().SwitchMainWindow("frmGraph");
}

void GridcubeProgram::DisplayTable(const QString& view) {
    // Set before the switch, since MenuView and the file label read the view from here.
    state().ViewMode = view;
    cellPrintable_ = false;
    program().SwitchMainWindow("frmValues");
}

void GridcubeProgram::NumberOfCells() {
    if (NumberOfCellsCommand(state(), grid)) DisplayGraph();
}

void GridcubeProgram::ScaleOfBars() { program().Show("frmBars"); }

void GridcubeProgram::CreateCellFile() {
    SharedState& s = state();
    const int n = grid.CellsPerAxis;
    if (grid.Cells.size() != static_cast<size_t>(n) * static_cast<size_t>(n)) return; // no statistics yet
    const QString text = "A new data file is created with 7 vectors and " + (" " + QString::number(n * n)) + " rows." +
                         "\n" + "For each cell the following values are calculated:" + "\n" +
                         "       1)  cell-index x" + "\n" + "       2)  cell-index y" + "\n" +
                         "       3)  central x-value" + "\n" + "       4)  central y-value" + "\n" + "       5)  N" +
                         "\n" + "       6)  mean Z" + "\n" + "       7)  SD(Z)";
    if (s.MsgBox(text, OkCancel | Information) != AnswerOk) return;
    // Marked before the save dialog opens, so a creation that ends without a written file is still
    // asked about by AskSaveCellFile on closing.
    CellFileUnsaved = true;
    SaveCellFile();
    s.MessageAnswer = 0;
}

// Asks for a name until one is given or the user agrees to leave without saving; No is the default
// button and opens the file dialog again. The result is false after leaving and also when the
// write itself failed.
bool GridcubeProgram::SaveCellFile() {
    SharedState& s = state();
    for (;;) {
        const QString name = s.Ask().SaveFileName("data-files (*.dat)|*.dat", "dat");
        if (!name.isEmpty() && name != "unnamed file") {
            CellFilePath = name;
            return WriteCellFile();
        }
        if (s.MsgBox("Do really want to exit without saving the new file", YesNo | Question | DefaultButton2) ==
            AnswerYes)
            return false;
    }
}

bool GridcubeProgram::WriteCellFile() {
    SharedState& s = state();
    if (CellFilePath.isEmpty() || CellFilePath == "unnamed file") {
        s.MsgBox("No File name defined. Select menu option SAVE AS", Exclamation);
        return false;
    }
    CellTable = MakeCellFile(s, grid);
    CellTable.FilePath = CellFilePath;
    // Written by the suite's writer, which says why a write failed; the data file stays as it is.
    std::swap(s.Table, CellTable);
    // WriteDataFile works on state.Table, which holds the cell table for this one call. The swap
    // back comes before the result is tested, so the data table is in place again after a failure
    // too.
    const bool written = WriteDataFile(s);
    std::swap(s.Table, CellTable);
    if (!written) return false;
    CellFileUnsaved = false;
    s.ExitStatus = "Saved";
    DisplayTable("new file");
    return true;
}

// True means that closing goes on. Despite its name, the status "Exit" stands for Cancel here,
// that is for staying. With nothing unsaved no question is asked and the status set earlier
// decides.
bool GridcubeProgram::AskSaveCellFile() {
    SharedState& s = state();
    if (!CellFileUnsaved) return s.ExitStatus != "Exit";
    const int answer = s.MsgBox("The new Reze File has not been saved. Should it be saved?", YesNoCancel | Question);
    if (answer == AnswerYes)
        SaveCellFile();
    else if (answer == AnswerNo)
        s.ExitStatus = "NotSaved";
    else
        s.ExitStatus = "Exit";
    s.MessageAnswer = 0;
    return s.ExitStatus != "Exit";
}

bool GridcubeProgram::CanClose() { return AskSaveCellFile(); }

void GridcubeProgram::CloseFile() {
    if (!AskSaveCellFile()) return;
    cellPrintable_ = false;
    program().CloseFileCommand();
}

namespace {

// Gives the three print commands the same start; PrintGraph, for one, changes the canvas scale
// during its work.
void PreparePrinter(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

} // namespace

void GridcubeProgram::PrintGraph() {
    Program& p = program();
    SharedState& s = p.state();
    Printer& printer = p.printer();
    PreparePrinter(printer);
    // The title, file label and results rows are taken from the graph window, so it is opened
    // first if another window is up. DisplayGraph then clears cellPrintable_, whereas a cell
    // chosen in an already open graph stays printable.
    if (p.CurrentMainWindow() == nullptr || p.CurrentMainWindow()->Name() != "frmGraph") DisplayGraph();
    auto* graph = p.Get<frmGraph>("frmGraph");
    if (!graph) return;
    Canvas& c = printer.canvas();
    c.CurrentY = s.Page.OffsetTop;
    PrintTitleAndFileLabels(c, s.Page, *graph);
    SetGraphPrintFont(printer, s.Page);
    // The title is already on the page here, so when the graph scale cannot be set the whole job
    // is discarded rather than printed without its graph.
    if (!SetPrinterGraphScale(printer, s.Page, s.Scale, s.PrinterScale)) {
        printer.KillDoc();
        return;
    }
    DrawCellGrid(c, s, grid, BarWidth, s.Paper.PaperWidth, PrintedLineWidth(s.Page));
    // The origin can be moved only after the grid is drawn, because the grid needs the graph's own
    // origin and the results rows start from the shifted one. They are then printed in the main
    // font instead of the graph font.
    ShiftPrinterOriginAfterGraph(printer, s.Scale, s.PrinterScale);
    FontSpec font = c.Font();
    CopyFont(s.MainFont, font);
    c.SetFont(font);
    PrintNameValueRows(c, s.Layout, graph->Results());
    c.ScaleTwips();
    printer.EndPage();
}

void GridcubeProgram::PrintResultsAndValues(const QString& view) {
    // The view comes first: PrintDetailedResultsTable is given just the window's name, so ViewMode
    // has to tell which table is meant.
    state().ViewMode = view;
    cellPrintable_ = false;
    PreparePrinter(program().printer());
    // A table window of another view is built anew for this one.
    if (Form* current = program().CurrentMainWindow(); current && current->Name() == "frmValues")
        program().Unload(current);
    PrintDetailedResultsTable(program(), "frmValues");
    state().InputStatus.clear();
}

// Prints the clicked cell's values as a paged table with the main results as its head. A cell must
// be shown and the printer prepared, which PrintSelectedCell sees to before the call. Taking a
// PrintTarget keeps the function independent of the program's own printer.
void PrintSelectedCellPages(SharedState& state, PrintTarget& printer, frmGraph& graph) {
    PagedTableHead head{&graph.Results(), graph.Table("grdResults")};
    head.CentreColumn0 = true;
    head.ThinRulesUnderFixedRows = true;
    PrintPagedTable(state, printer, graph, graph.CellGrid(), *graph.Table("grdCell"), head);
}

void GridcubeProgram::PrintSelectedCell() {
    Program& p = program();
    auto* graph = p.Get<frmGraph>("frmGraph");
    // Without a shown cell nothing is printed and no message appears, unlike in ClipboardOk.
    if (!graph || !graph->CellShown()) return;
    PreparePrinter(p.printer());
    PrintSelectedCellPages(state(), p.printer(), *graph);
    state().InputStatus.clear();
}

void GridcubeProgram::ClipboardOk(frmClipboard& dialog) {
    Program& p = program();
    SharedState& s = p.state();
    const int choice = dialog.SelectedOption();
    // Handled on its own, since the path of options 1 to 4 clears cellPrintable_, while here the
    // chosen cell must remain.
    if (choice == 5) {
        s.ClipboardChoice = 5;
        auto* graph = p.Get<frmGraph>("frmGraph");
        if (!graph || !graph->CellShown()) {
            s.MsgBox("No cell selected, firstly select cell, then try again !", Exclamation);
            p.Unload(&dialog);
            return;
        }
        // The graph window and its chosen cell stay as they are.
        dialog.Picture().Cls();
        // When the picture cannot be drawn, nothing is copied and the dialog is not marked
        // complete.
        if (DrawTablePicture(s, graph->CellGrid(), *graph->Table("grdCell"), dialog.Picture())) {
            CopyPictureToClipboard(p, dialog.Picture());
            p.Show(dialog.Name());
            dialog.ShowComplete();
        }
        return;
    }
    // Options 3 and 4 copy the same grid of frmValues, so ViewMode alone tells them apart and must
    // be set before CopyObjectToClipboard runs.
    if (choice == 3) s.ViewMode = "values";
    if (choice == 4) s.ViewMode = "data";
    cellPrintable_ = false;
    CopyObjectToClipboard(p, dialog,
                          {PictureObject("frmGraph", "picGraph"), TableObject("frmGraph", "grdResults", ResultsTableOf),
                           TableObject("frmValues", "grdValues", ValuesTableOf),
                           TableObject("frmValues", "grdValues", ValuesTableOf)});
    if (s.InputStatus == "Error") s.InputStatus.clear();
}

} // namespace qv::gridcube
