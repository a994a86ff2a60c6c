/*
 * Lays out the graph window and draws it for the current view. Load first finds a size for the
 * square picture that leaves room for the title and results, then draws the graph into the picture
 * and the legend onto the window itself. FillMeanSdResults is a free function because the table
 * window fills its results grid with it too.
 */
#include "spreadstat/frmGraph.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "spreadstat/Graphs.h"
#include "spreadstat/Spreadstat.h"
#include "spreadstat/Tables.h"
#include <algorithm>

namespace qv::spreadstat {

// The rows depend on the view, so the grid has to be filled again whenever ViewMode has changed;
// the returned description must be kept by the caller to match what is shown.
TableDescription FillMeanSdResults(Form& window, FlexGrid& grid, SpreadstatProgram& module) {
    SharedState& s = module.program().state();
    PlaceResultsGridBelowFile(window, grid);
    const std::vector<ResultRow> rows = MeanSdResultRows(module.st, s.Table, s.ViewMode);
    TableDescription table = TwoColumnResultsTable(static_cast<int>(rows.size()), [&rows](int r, int c) {
        return c == 0 ? rows[static_cast<size_t>(r)].Label : rows[static_cast<size_t>(r)].Value;
    });
    FillGrid(grid, table);
    return table;
}

frmGraph::frmGraph(SpreadstatProgram& module) : Form(module.program(), "frmGraph"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    setFont(QFont("Arial", 9));
    lblTitle = MakeTitleLabel(this, "Mean and Standard Deviation");
    lblFile = MakeFileLabel(this);

    picGraph = MakeGraphPicture(this, "picGraph");

    grdResults = MakeResultsGrid(this, 6);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(1);
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    int side = HeightTwips() - 450;
    // The title and the results stand whole left of the graph: where a large font or long values
    // make them wider than that part, the square graph gives way (down to half its size).
    const auto place = [&] {
        // 130 twips stay free at the right edge, so the part left of the picture is WidthTwips() -
        // side - 130 wide.
        picGraph->Move(WidthTwips() - side - 130, 30, side, side);
        picGraph->show();
        SetTitleLabel(*this, lblTitle, lblTitle->text(), 1);
        SetFileLabel(*this, lblFile, 1);
        FitFileLabelBesideGraph(*this, lblFile);
        results_ = FillMeanSdResults(*this, *grdResults, module_);
        ShowResultsGrid(*this, *grdResults, WidthTwips() - side - 130);
    };
    place();
    const int need = std::max(WidthTwipsOf(lblTitle), grdResults->Width()) + 200;
    if (need > WidthTwips() - side - 130) {
        // Width 12000 and side 8550 leave 3320 twips; with a need of 4000 the side becomes
        // max(4275, 7870) = 7870, which leaves exactly 4000. If half the side is the larger value,
        // the left part stays narrower than needed.
        side = std::max(side / 2, WidthTwips() - 130 - need);
        place();
    }

    const bool mean = s.ViewMode == ViewMean;
    Canvas& picture = picGraph->canvas();
    picGraph->Cls();
    // The scale comes before the drawing, since the graph is drawn in the units of its axes.
    SetScreenGraphScale(picture, mean ? module_.st.MeanGraphScale : module_.st.StdvGraphScale);
    if (mean)
        DrawMeanGraph(picture, module_.st, s.Table, 1);
    else
        DrawSdGraph(picture, module_.st, s.Table, 1);
    picGraph->update();

    Canvas& c = DrawingCanvas();
    c.Cls();
    c.ScaleTwips();
    c.SetFont(LabelFont(lblFile));
    c.ForeColor = ColorBlack;
    // Read after the last place(), because the grid's final position decides where the legend
    // begins. Only CurrentX is set again for each line; Print moves CurrentY down.
    c.CurrentY = grdResults->Top() + grdResults->Height() + 300;
    for (const QString& line : LegendLines(s.ViewMode)) {
        c.CurrentX = 0;
        c.Print(line);
    }
}

// The pointer leads to the member that the next Load overwrites; an unknown grid name gives null.
const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::spreadstat
