/*
 * Builds the check table and the detailed table as descriptions and shows one of them, with the
 * assumptions above it. Load picks the table by view mode, keeps its description in the window and
 * fills the grid from it. Printing shows the window first and then works from its grids and from
 * the descriptions that Table() hands out, so it depends on Load having filled them.
 */
#include "mockline/frmValues.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "mockline/Mockline.h"
#include "mockline/ResultRows.h"
#include "mockline/ValueTables.h"
#include <QLabel>
#include <QPushButton>

namespace qv::mockline {

namespace {

// Stops at the shorter of the two: surplus texts are dropped, and cells without a text are left as
// they are.
void SetRow(TableDescription& t, int row, const QStringList& texts) {
    for (int c = 0; c < t.Cols && c < texts.size(); ++c) t.SetText(row, c, texts[c]);
}

} // namespace

// Rows 0 to 3 are the header, so solution i stands in row i + 3. With 5 solutions the table has 9
// rows and the last solution is in row 8.
TableDescription CheckTable(const MocklineState& ms) {
    const int n = ms.Assumptions.SolutionCount;
    TableDescription t(n + 4, 9, 4, 1);
    const auto header = CheckHeaderRows(ms);
    for (int r = 0; r < 4; ++r) SetRow(t, r, header[size_t(r)]);
    for (int i = 1; i <= n; ++i) SetRow(t, i + 3, CheckRowTexts(ms, i));
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = CellAlign::RightCenter;
    t.Merged = {{0, 1, 3}, {0, 5, 8}};
    t.ThinRowRulesFrom = 3;
    for (int c = 1; c <= 7; ++c) t.ThinColumnRules.push_back({c, 1, t.Rows - 1});
    t.ThickRowRules = {1, 3};
    t.ThickColumnRules = {0, 3, 4};
    return t;
}

// Three header rows, one row per point, two summary rows. With 15 points there are 20 rows: points
// in rows 3 to 17, summaries in 18 and 19. The column count follows the first header row, so it
// can vary with the state.
TableDescription DetailedTable(const MocklineState& ms) {
    const int n = ms.Calibration.TotalPoints;
    const auto header = DetailedHeaderRows(ms);
    const int cols = int(header[0].size());
    TableDescription t(n + 5, cols, 3, 1);
    for (int r = 0; r < 3; ++r) SetRow(t, r, header[size_t(r)]);
    for (int p = 1; p <= n; ++p) SetRow(t, p + 2, DetailedRowTexts(ms, p));
    const auto summary = DetailedSummaryRows(ms);
    SetRow(t, n + 3, summary[0]);
    SetRow(t, n + 4, summary[1]);
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = CellAlign::RightCenter;
    for (int row : {n + 3, n + 4})
        for (int col = 1; col < cols; ++col) t.Colors.push_back({row, col, SummaryRowColor});
    RuleAsValuesTable(t);
    return t;
}

frmValues::frmValues(MocklineProgram& ml) : Form(ml.program(), "frmValues"), ml_(ml) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetScrollBars(0);
    grdResults->hide();
    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });
    cmdNew = MakeButton(this, "cmdNew", "new simulation", ColorGreen);
    connect(cmdNew, &QPushButton::clicked, this, [this] { ml_.NewSimulationCommand(true); });
}

// The order of the layout matters: the results grid takes its top from the title's height and is
// fitted before it is centred by its own width. The values grid and the button are then placed
// with the results grid at hand.
void frmValues::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    const bool check = s.ViewMode == "check";
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle,
                  check ? "Simulate Calibration: Values of Calibration Check" : "Simulate Calibration: Values", 0);
    cmdNew->setText(check ? "New Check" : "New Simulation");

    results_ = FillAssumptionRows(*this, *grdResults, ml_.ms);
    grdResults->SetTop(TopTwipsOf(lblTitle) + HeightTwipsOf(lblTitle) + 200);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    PlaceValuesGrid(*this, g, *grdResults);
    if (check) {
        MocklineState& ms = ml_.ms;
        // The limits are computed only while the LOD still holds the marker, and before the table
        // is built from the same state. A failure sets both back to the marker, so no half result
        // is shown and the next Load tries again.
        if (ms.Lod == LimitNotCalculated && !ComputeDetectionLimits(ms.Regression, ms.Lod, ms.Loq, s))
            ms.Lod = ms.Loq = LimitNotCalculated;
        if (s.InputStatus == "Error") s.InputStatus.clear();
        values_ = CheckTable(ms);
        FillGrid(g, values_);
        FitGridColumnsAll(*this, g, 0, 0);
        FitGridColumns(*this, g, 1, 3);
        FitMergedHeader(*this, g, 0, 1, 3);
        FitGridColumnsAll(*this, g, 4, 4);
        FitGridColumns(*this, g, 5, 8);
        FitMergedHeader(*this, g, 0, 5, 8);
    } else {
        values_ = DetailedTable(ml_.ms);
        FillGrid(g, values_);
        FitGridColumnsAll(*this, g, 0, 3);
        FitGridColumns(*this, g, 4, 5);
        // Column 6 exists only when the header rows supply more than six columns.
        if (g.Cols() > 6) FitGridColumnsAll(*this, g, 6, 6);
        FitMergedHeader(*this, g, 0, 4, 5);
    }
    ShowValuesGrid(*this, g);
    PlaceTwips(cmdNew, grdResults->Left() + grdResults->Width() + 200,
               grdResults->Top() + (grdResults->Height() - 450) / 2, 2400, 450);
    cmdNew->show();
}

// The names are those given to the grids in the constructor. The pointers refer to members, so
// they are valid only as long as the window, and their content changes with the next Load.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

// The grids are found by object name, so a name changed in the constructor must be changed here
// and in Table() too. If the window or a grid is missing, nothing is printed.
void PrintValuesPages(Program& program) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    Form* window = ShowFormForPrint(program, "frmValues");
    if (!window) return;
    auto* results = window->findChild<FlexGrid*>("grdResults");
    auto* values = window->findChild<FlexGrid*>("grdValues");
    if (!results || !values) return;
    SharedState& s = program.state();
    PrintPagedTable(s, program.printer(), *window, *values, *window->Table("grdValues"),
                    {results, window->Table("grdResults")});
    // Clears only this one status; any other value stays for the caller to see.
    if (s.InputStatus == "SetupPrinter") s.InputStatus.clear();
}

} // namespace qv::mockline
