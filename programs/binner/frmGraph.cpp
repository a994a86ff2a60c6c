/*
 * Lays out and draws the graph window for whichever view the shared state asks for. Load first
 * brings both scales up to date from the bin table, then measures the title and the results or
 * comment to decide how large the square graph may be. Only then does it draw the graph and place
 * the grid or the comment in the space left of it. Without a binned table it reports an error
 * through the shared state and draws nothing. The two fill functions also serve the window with
 * the class table.
 */
#include "binner/frmGraph.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "LineResults.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "binner/Binner.h"
#include "binner/ClassTable.h"
#include "binner/Graphs.h"
#include <algorithm>
#include <cmath>

namespace qv::binner {

namespace {

// The lambda holds rows by reference, so it can be used only while the caller's list lives. A
// missing cell gives an empty text, since value() tolerates an index out of range.
TableDescription RowsTable(const std::vector<QStringList>& rows) {
    return TwoColumnResultsTable(static_cast<int>(rows.size()),
                                 [&rows](int r, int c) { return rows[static_cast<size_t>(r)].value(c); });
}

} // namespace

TableDescription FillBinnerResultsHeader(Form& window, FlexGrid& grid, const BinnerState& st) {
    PlaceResultsGridBelowFile(window, grid);
    std::vector<QStringList> rows = BinnerResultRows(st);
    // The minimum keeps resize from padding a shorter list with empty rows.
    rows.resize(std::min<size_t>(rows.size(), 4));
    TableDescription table = RowsTable(rows);
    FillGrid(grid, table);
    return table;
}

TableDescription FillBinnerResults(Form&, FlexGrid& grid, const BinnerState& st) {
    TableDescription table = RowsTable(BinnerResultRows(st));
    FillGrid(grid, table);
    return table;
}

frmGraph::frmGraph(BinnerProgram& binner) : Form(binner.program(), "frmGraph"), binner_(binner) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph", ColorWhite);
    picComment = MakeGraphPicture(this, "picComment", ColorLightCyan);
    picComment->SetBorderStyle(0);
    picComment->hide();

    grdResults = MakeResultsGrid(this, 4);
}

void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    BinnerState& st = binner_.bs;
    // Set before the early return, so that Shown() also tells the truth after a failed load.
    shown_ = st.Table.IsBinned();
    if (!shown_) {
        s.InputStatus = "Error";
        return;
    }
    // Whatever other mode was left in the shared state becomes the histogram; below there are just
    // two cases.
    if (s.ViewMode != ProbabilityView) s.ViewMode = HistogramView;
    const bool histogram = s.ViewMode == HistogramView;

    // The probability view shares the abscissa; Define Scale shows the extremes of the analysed
    // vector and the highest count.
    GraphScale& h = st.HistogramScale;
    GraphScale& z = st.ProbabilityScale;
    const BinTable& t = st.Table;
    h.XMin = t.Minimum[static_cast<size_t>(t.Last())];
    h.XMax = t.Maximum[static_cast<size_t>(t.Last())];
    h.YMin = 0;
    h.YMax = t.HighestCount;
    // Copied on each load, so a changed histogram abscissa reaches the probability view the next
    // time it is shown.
    z.XStart = h.XStart;
    z.XEnd = h.XEnd;
    z.XRange = h.XRange;
    z.XTick = h.XTick;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    int side = HeightTwips() - 30 - 450;
    // The title and the results or the comment stand whole left of the graph: where a large font
    // makes them wider than that part, the square graph gives way (down to half its size).
    SetTitleLabel(*this, lblTitle, GraphTitle(st, s.ViewMode), 1);
    // The title was set early to be measured here, and is set again once the graph has its place.
    int need = WidthTwipsOf(lblTitle);
    if (histogram) {
        FillBinnerResultsHeader(*this, *grdResults, st);
        FillBinnerResults(*this, *grdResults, st);
        FitGridColumnsAll(*this, *grdResults, 0, 1);
        FitGridSize(*grdResults);
        need = std::max(need, grdResults->Width());
    } else {
        Picture1().SetFont(s.MainFont);
        for (const QString& line : ProbabilityCommentLines(st))
            need = std::max(need, static_cast<int>(std::lround(Picture1().TextWidth(line))));
    }
    need += 200;
    // With a width of 15000, side 9000 and need 7000, only 5870 twips are free, so side becomes
    // 15000 - 130 - 7000 = 7870 and left is exactly 7000. With need 12000 the result would be
    // 2870, and the lower limit of 4500 holds instead.
    if (need > WidthTwips() - side - 130) side = std::max(side / 2, WidthTwips() - 130 - need);
    const int left = WidthTwips() - side - 130;
    picGraph->Move(left, 30, side, side);

    SetTitleLabel(*this, lblTitle, GraphTitle(st, s.ViewMode), 1);
    SetFileLabel(*this, lblFile, 1);
    // A long path wraps in the part left of the graph.
    FitFileLabelBesideGraph(*this, lblFile);

    picGraph->Cls();
    Canvas& c = picGraph->canvas();
    if (histogram) {
        // The margins are fractions of the ranges. For XStart 0, XRange 10, YEnd 4 and YRange 4
        // the canvas runs from -1.5 to 10.5 and from 4.3 at the top down to -0.5.
        c.Scale(h.XStart - 0.15 * h.XRange, h.YEnd + 0.075 * h.YRange, h.XStart + 1.05 * h.XRange,
                h.YEnd - 1.125 * h.YRange);
        DrawHistogram(c, st, s.Table, 1);
    } else {
        // The ordinate is fixed here: 2.5 at the top with a range of 5, so the canvas spans 2.875
        // down to -3.125.
        c.Scale(z.XStart - 0.15 * z.XRange, 2.5 + 0.075 * 5, z.XStart + 1.15 * z.XRange, 2.5 - 1.125 * 5);
        DrawProbabilityScale(c, st, s.Table, 1);
    }
    picGraph->show();
    picGraph->update();

    if (histogram) {
        picComment->hide();
        FillBinnerResultsHeader(*this, *grdResults, st);
        results_ = FillBinnerResults(*this, *grdResults, st);
        FitGridColumnsAll(*this, *grdResults, 0, 1);
        FitGridSize(*grdResults);
        FitResultsRowHeights(*this, *grdResults);
        // Centred in the part of the window left of the graph, as the labels are.
        grdResults->SetLeft(std::max(0, (left - grdResults->Width()) / 2));
        grdResults->show();
    } else {
        grdResults->hide();
        const int top = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 300;
        // The limits at zero keep a narrow window or a tall file label from giving a negative
        // size.
        picComment->Move(0, top, std::max(0, left - 60), std::max(0, HeightTwips() - top - 450));
        picComment->Cls();
        Canvas& pc = picComment->canvas();
        pc.ScaleTwips();
        pc.SetFont(s.MainFont);
        pc.CurrentX = 0;
        pc.CurrentY = 0;
        PrintProbabilityComment(pc, st);
        picComment->show();
        picComment->update();
    }
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::binner
