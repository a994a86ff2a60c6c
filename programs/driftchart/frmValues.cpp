#include "driftchart/frmValues.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include "driftchart/Driftchart.h"
#include "driftchart/frmGraph.h"
#include "frmBackground.h"

namespace qv::driftchart {

TableDescription DriftValuesTable(const SharedState& state, const DriftchartState& d) {
    const auto rows = DriftValuesTexts(state, d);
    TableDescription t(static_cast<int>(rows.size()), 4, 3, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < 4; ++c) t.SetText(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    t.AlignAll(CellAlign::CenterCenter);
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsValuesTable(t);
    return t;
}

frmValues::frmValues(DriftchartProgram& driftchart) : Form(driftchart.program(), "frmValues"), driftchart_(driftchart) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(6);
    grdResults->SetCols(2);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(0);
    grdResults->SetScrollBars(0);
    grdResults->hide();

    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->SetRows(4);
    grdValues->SetCols(4);
    grdValues->SetFixedRows(3);
    grdValues->SetFixedCols(1);
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Tallyline Chart");
    SetFileLabel(*this, lblFile);

    grdResults->SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200);
    results_ = DriftResultsTable(s, driftchart_.st);
    FillDriftResults(*this, *grdResults, results_);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    grdValues->SetGridFont(grdResults->GridFont());
    grdValues->SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = DriftValuesTable(s, driftchart_.st);
    FillGrid(*grdValues, values_);
    FitGridColumnsAll(*this, *grdValues, 0, 3);
    FitGridSize(*grdValues);
    FitGridToForm(*this, *grdValues);
    grdValues->SetLeft((WidthTwips() - grdValues->Width() - 100) / 2);
    grdValues->show();
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::driftchart
