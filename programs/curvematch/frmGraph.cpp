/*
 * Shows the formula's graph beside its results grid, with the attach button and the verdict
 * underneath. The constructor builds the controls once and keeps button and comment hidden; Load
 * then takes everything from the shared state and cm_.st. The order in Load matters: the grid is
 * filled before button and comment are placed, because both are positioned from its edges. Table
 * hands out the description that Load built last.
 */
#include "curvematch/frmGraph.h"
#include "Controls.h"
#include "FillResultsBelowFile.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "LineResults.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "PlaceGraphPicture.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "curvematch/Curvematch.h"
#include "curvematch/FitGraph.h"
#include <QPushButton>
#include <cmath>

namespace qv::curvematch {

TableDescription FitResultsTable(const SharedState& state, const CurvematchState& cm) {
    const auto rows = FitResultRows(state, cm);
    return ResultsTableOfRows(rows);
}

frmGraph::frmGraph(CurvematchProgram& cm) : Form(cm.program(), "frmGraph"), cm_(cm) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    picGraph = MakeGraphPicture(this, "picGraph");
    grdResults = MakeResultsGrid(this, 9);
    cmdAdd = MakeButton(this, "cmdAdd", "Attach data set to file", ColorYellow, {"Arial", 9, true, false});
    PlaceTwips(cmdAdd, 0, 0, 2600, 450);
    cmdAdd->hide();
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cm_.Attach(); });
    lblComment = MakeLabel(this, "lblComment");
    lblComment->hide();
}

void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = PlaceGraphPicture(*this, *picGraph);
    SetTitleLabel(*this, lblTitle, "Test Fit of Function", 1);
    SetFileLabel(*this, lblFile, 1);

    // DrawFitGraph draws in data units, so the canvas needs its scale first; Cls removes what an
    // earlier Load has drawn.
    SetScreenGraphScale(picGraph->canvas(), s.Scale);
    picGraph->Cls();
    DrawFitGraph(picGraph->canvas(), false, s, cm_.st);
    picGraph->update();

    results_ = FitResultsTable(s, cm_.st);
    PlaceResultsGridBelowFile(*this, *grdResults);
    FillGrid(*grdResults, results_);
    // Centred in the part of the window left of the graph, as the labels are.
    ShowResultsGrid(*this, *grdResults, WidthTwips() - side - 130);

    const int buttonTop = grdResults->Top() + grdResults->Height() + 100;
    // Centred under the grid: below a grid 3600 wide the button starts 500 right of the grid's
    // left edge. A grid narrower than 2600 gives a negative offset, an even overhang on both
    // sides.
    PlaceTwips(cmdAdd, grdResults->Left() + (grdResults->Width() - 2600) / 2, buttonTop, 2600, 450);
    cmdAdd->setVisible(AttachOffered(s.RoadState));

    const FitComment comment = CommentFor(cm_.st);
    const FontSpec commentFont{"Arial", 9, true, false};
    StyleLabel(lblComment, comment.Back, ColorBlack, commentFont, Qt::AlignLeft | Qt::AlignVCenter, false, false);
    lblComment->setText(comment.Text);
    // Picture1 only measures here. It must carry the label's font before TextWidth is asked, and
    // gets the main font back at the end.
    Picture1().SetFont(commentFont);
    const int width = static_cast<int>(std::lround(Picture1().TextWidth(comment.Text))) + 100;
    const int height = static_cast<int>(std::lround(Picture1().TextHeight(comment.Text))) + 50;
    // The button's height stays reserved even when it is hidden, so the comment keeps its place.
    PlaceTwips(lblComment, grdResults->Left() + (grdResults->Width() - width) / 2, buttonTop + 450 + 100, width,
               height);
    lblComment->show();
    Picture1().SetFont(s.MainFont);
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::curvematch
