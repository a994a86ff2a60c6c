/*
 * Shows two tables one under the other, filled from the module's state each time the window loads.
 * ViewMode decides between effects and optimization steps, for the title as well as the lower
 * table. Load works from top to bottom, since each part is placed by the measured position and
 * height of the one above it.
 */
#include "trivar/frmValues.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmBackground.h"
#include "trivar/Trivar.h"
#include "trivar/TrivarTables.h"

namespace qv::trivar {

namespace {
constexpr Color kBack = 0xFFFFC0;

// Grids start hidden and are shown by Load once filled, sized and placed.
FlexGrid* MakeGrid(QWidget* parent, const QString& name) {
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    g->SetScrollBars(0);
    g->hide();
    return g;
}
} // namespace

frmValues::frmValues(TrivarProgram& module) : Form(module.program(), "frmValues"), module_(module) {
    SetBackColor(kBack);
    SetCaption("Table of Values");
    setFont(ToQFont({"Arial", 9, false, false}));
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, kBack, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, kBack, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    grdResults = MakeGrid(this, "grdResults");
    grdValues = MakeGrid(this, "grdValues");
}

// The pointers lead to members that Load overwrites, so they are good only while the window lives;
// an unknown name gives null.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdResults") return &levels_;
    if (grid == "grdValues") return &values_;
    return nullptr;
}

void frmValues::Load() {
    SharedState& s = program().state();
    const TrivarState& st = module_.st;
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    const bool effects = s.ViewMode == EffectsView;
    SetTitleLabel(*this, lblTitle,
                  effects ? "Factor Optimization: Table of Effects" : "Factor Optimization: Optimization Steps");
    PlaceSubtitleLabel(*this, lblFile, module_.FileLabelText(), 0);
    Picture1().SetFont(s.MainFont);

    for (FlexGrid* g : {grdResults, grdValues}) {
        FontSpec f = g->GridFont();
        CopyFont(s.MainFont, f);
        g->SetGridFont(f);
    }
    levels_ = LevelsTable(st);
    FillGrid(*grdResults, levels_);
    grdResults->SetTop(TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridColumnsAll(*this, *grdResults, 2, 4);
    FitGridSize(*grdResults);
    // Centred after sizing, with 100 held back: a window of 12000 and a grid of 8000 give (12000 -
    // 8000 - 100) / 2 = 1950.
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    values_ = effects ? EffectsTable(st) : OptimizationTable(st);
    FillGrid(g, values_);
    // Needs the final height of the upper grid, which must therefore be sized first.
    g.SetTop(grdResults->Top() + grdResults->Height() + 100);
    if (effects) {
        FitGridColumnsAll(*this, g, 0, 0);
        FitGridColumns(*this, g, 1, 8);
        // The headings spanning columns 1 to 4 and 5 to 8 are fitted after the single columns,
        // whose widths they build on.
        FitMergedHeader(*this, g, 0, 1, 4);
        FitMergedHeader(*this, g, 0, 5, 8);
    } else {
        FitGridColumnsAll(*this, g, 0, 4);
    }
    FitGridSize(g);
    // Comes before the centring below, which reads the grid's final width.
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    g.show();
}

} // namespace qv::trivar
