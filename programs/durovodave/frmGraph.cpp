#include "durovodave/frmGraph.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "LineResults.h"
#include "MakeGraphPicture.h"
#include "MakeTitleAndFileLabels.h"
#include "PictureBox.h"
#include "PlaceSubtitleBelowFile.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "StackedGraphScale.h"
#include "TextMeasure.h"
#include "durovodave/Durovodave.h"

namespace qv::durovodave {

namespace {} // namespace

frmGraph::frmGraph(DurovodaveProgram& program) : Form(program.program(), "frmGraph"), duro_(program) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    lblSubtitle = MakeLabel(this, "lblSubtitle");
    StyleLabel(lblSubtitle, ColorLightCyan, ColorBlack, {"Arial", 10, true, false}, Qt::AlignCenter, false, true);
    picGraph = MakeGraphPicture(this, "picGraph");
    picGraph2 = MakeGraphPicture(this, "picGraph2");
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(10);
    grdResults->SetCols(2);
    grdResults->SetScrollBars(0);
    grdResults->hide();
}

void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    DurovodaveState& st = duro_.st;

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int height = static_cast<int>((HeightTwips() - 30 - 450) / 2.01);
    const int width = static_cast<int>(2.01 * height);
    const int left = WidthTwips() - width - 130;
    picGraph->Move(left, 30, width, height);
    picGraph2->Move(left, 30 + height + 40, width, height);

    SetTitleLabel(*this, lblTitle, "Test Durovodave", 1);
    SetFileLabel(*this, lblFile, 1);
    PlaceSubtitleBelowFile(*this, lblSubtitle, HypothesisSubtitle(st.Input.Test), 1);

    picGraph->Cls();
    SetStackedGraphScale(picGraph->canvas(), st.DensityScale);
    DrawDensityGraph(picGraph->canvas(), GraphTarget::Screen, s, st);
    picGraph->show();
    picGraph->update();
    picGraph2->Cls();
    SetStackedGraphScale(picGraph2->canvas(), st.CumulativeScale);
    DrawCumulativeGraph(picGraph2->canvas(), GraphTarget::Screen, s, st);
    picGraph2->show();
    picGraph2->update();

    PlaceResultsGrid(*this, *grdResults, lblSubtitle);
    results_ = HypothesisResultsTable(HypothesisResultRows(st));
    FillGrid(*grdResults, results_);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    FitResultsRowHeights(*this, *grdResults);
    grdResults->SetLeft((left - grdResults->Width()) / 2);
    grdResults->show();
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    return grid == "grdResults" ? &results_ : nullptr;
}

} // namespace qv::durovodave
