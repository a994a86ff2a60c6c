/*
 * Shows the groups' means as a graph, with the group results and conclusions beside it. Load
 * computes the statistics where the view needs it, places the picture, draws the graph of the
 * current view mode, fills the results grid and prints the conclusions under it. The shared scale
 * and the module's statistics must be ready before anything is drawn.
 */
#include "homoset/frmGraph.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "PlaceGraphPicture.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "Twips.h"
#include "homoset/Groups.h"
#include "homoset/Homoset.h"
#include "homoset/MeansGraph.h"
#include "homoset/RangeTest.h"

namespace qv::homoset {

TableDescription FillGroupResultsGrid(Form& window, FlexGrid& grid, const HomosetProgram& module) {
    PlaceResultsGridBelowFile(window, grid);
    const QList<QStringList> rows = GroupResultsRows(module.st);
    // A row with fewer cells gives empty text, since value(c) does not fail beyond the end.
    TableDescription table =
        TwoColumnResultsTable(static_cast<int>(rows.size()), [&rows](int r, int c) { return rows[r].value(c); });
    FillGrid(grid, table);
    return table;
}

frmGraph::frmGraph(HomosetProgram& module) : Form(module.program(), "frmGraph"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Reze Sets (with Mean and Std. Dev.)");
    setFont(QFont("Arial", 9));
    lblTitle = MakeTitleLabel(this, "Multiple Reze Sets");
    lblFile = MakeFileLabel(this);

    picGraph = MakeGraphPicture(this, "picGraph");

    grdResults = MakeResultsGrid(this, 3);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(1);
}

void frmGraph::Unloading() { program().Unload("frmDefScale"); }

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    HomosetState& st = module_.st;
    // Only this view computes the statistics; the grouped view draws from those already in the
    // module's state.
    if (s.ViewMode == ViewMeansGraph) {
        const GroupOutcome out = ComputeGroupStatistics(s.Table, st);
        if (!out.Success) {
            s.MsgBox(out.Message, Exclamation);
            // frmDataGroups::RunTaken looks for this status after Show and then unloads the graph
            // and reopens the data window. The early return leaves the window without a drawing.
            s.InputStatus = "Error";
            return;
        }
    }

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = PlaceGraphPicture(*this, *picGraph);
    // The width left beside the square picture, less 130 twips, is what the results grid is shown
    // in.
    const int left = WidthTwips() - side - 130;

    SetTitleLabel(*this, lblTitle, lblTitle->text(), 1);
    SetFileLabel(*this, lblFile, 1);

    Canvas& picture = picGraph->canvas();
    picGraph->Cls();
    SetScreenGraphScale(picture, s.Scale);
    if (s.ViewMode == ViewGrouped)
        DrawGroupedMeansGraph(picture, s.Scale, s.Table, st, ScreenWidths());
    else
        DrawMeansGraph(picture, s.Scale, s.Table, st, ScreenWidths());
    picGraph->update();

    results_ = FillGroupResultsGrid(*this, *grdResults, module_);
    ShowResultsGrid(*this, *grdResults, left);

    Canvas& c = DrawingCanvas();
    c.Cls();
    c.ScaleTwips();
    c.SetFont(s.MainFont);
    c.ForeColor = ColorBlack;
    // The conclusions start 100 twips under the grid, so the grid must have its final height by
    // now.
    c.CurrentY = grdResults->Top() + grdResults->Height() + 100;
    PrintConclusionLines(c, st, s.ViewMode);
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::homoset
