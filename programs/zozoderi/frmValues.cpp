/*
 * Shows the series as a grid and keeps the description from which the grid was filled. Each Load
 * rebuilds that description from the module's series, fills the grid and then fits the columns.
 * Printing reads the same description through Table(), so screen and paper agree.
 */
#include "zozoderi/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "frmBackground.h"
#include "zozoderi/Views.h"
#include "zozoderi/Zozoderi.h"

namespace qv::zozoderi {

frmValues::frmValues(ZozoderiProgram& module) : Form(module.program(), "frmValues"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeFileLabel(this);
    // The 3 rows are only a starting size; the table that Load fills in has N + 2.
    grdValues = MakeValuesGrid(*this, 3, 10, 2);
}

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Simulation of measurements: Values");
    PlaceSubtitleLabel(*this, lblFile, ProbabilitySubtitle(module_.z), 0);

    FlexGrid& g = *grdValues;
    // Fonts come before the fitting below, because the column widths depend on them.
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    Picture1().SetFont(s.MainFont);
    g.SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 300);
    table_ = VareziviValuesTable(module_.z);
    FillGrid(g, table_);
    FitGridColumnsAll(*this, g, 0, 3);
    // Columns 3-4 and 7-8 are fitted apart from the rest because each pair shares one header in
    // row 0. FitMergedHeader deals with that header last, once the columns under it have their
    // widths.
    FitGridColumns(*this, g, 3, 4);
    FitGridColumnsAll(*this, g, 5, 6);
    FitGridColumns(*this, g, 7, 8);
    FitGridColumnsAll(*this, g, 9, 9);
    FitMergedHeader(*this, g, 0, 3, 4);
    FitMergedHeader(*this, g, 0, 7, 8);
    ShowValuesGrid(*this, g);
}

// The pointer refers to the form's own member: it is valid while the form lives, and its contents
// change with the next Load.
const TableDescription* frmValues::Table(const QString& grid) const { return grid == "grdValues" ? &table_ : nullptr; }

} // namespace qv::zozoderi
