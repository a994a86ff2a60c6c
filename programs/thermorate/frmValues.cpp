/*
 * Fills the grids with the tables of the stability fit and centres them below the title. Load does
 * all of it: ViewMode chooses between the main results and the details of one temperature, and
 * ValuesSetIndex in ThermorateState says which temperature. Continue only raises that index and
 * has the program switch to this window again. The table descriptions behind the grids are kept as
 * members, so that Table can hand them out by grid name.
 */
#include "thermorate/frmValues.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "NumberText.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmBackground.h"
#include "thermorate/StabilityTables.h"
#include "thermorate/Thermorate.h"
#include <QPushButton>

namespace qv::thermorate {

frmValues::frmValues(ThermorateProgram& thermorate) : Form(thermorate.program(), "frmValues"), thermorate_(thermorate) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeValuesFileLabel(this);

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetRows(9);
    grdResults->SetCols(2);
    grdResults->SetScrollBars(0);
    grdResults->hide();

    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->SetRows(8);
    grdValues->SetCols(6);
    grdValues->SetFixedRows(3);
    grdValues->SetFixedCols(1);
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });

    cmdContinue = MakeButton(this, "cmdContinue", "Continue for next temperature", ColorGreen);
    cmdContinue->hide();
    connect(cmdContinue, &QPushButton::clicked, this, [this] { Continue(); });
}

// Works from top to bottom, as each part is placed by the bottom of the one above; a grid must
// have its final size before its Left is computed.
void frmValues::Load() {
    Program& p = program();
    SharedState& s = p.state();
    ThermorateState& st = thermorate_.st;
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);

    const bool valuesView = s.ViewMode == "Values";
    const int sets = st.Results.SetCount();
    // The index counts from 1. The upper bound is never below 1, as std::clamp needs its bounds in
    // order: no sets give 1, and index 4 of 3 sets gives 3.
    if (valuesView) st.ValuesSetIndex = std::clamp(st.ValuesSetIndex, 1, std::max(1, sets));
    const int set = st.ValuesSetIndex;
    QString title = "Thermorate Activation Energy: Main Results";
    // Set 2 reads element 1; without a temperature for the set, the general title stays.
    if (valuesView && set >= 1 && size_t(set) <= st.StorageTemperatures.size())
        title = "Thermorate Activation Energy: Detailed Results for " +
                PlainNumberText(st.StorageTemperatures[size_t(set - 1)]) + " °C";
    SetTitleLabel(*this, lblTitle, title, 0);
    SetFileLabel(*this, lblFile, 0);

    FontSpec font = grdValues->GridFont();
    CopyFont(s.MainFont, font);
    FlexGrid& g = *grdValues;
    g.SetGridFont(font);
    Picture1().SetFont(s.MainFont);
    const int fileBottom = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile);

    if (!valuesView) {
        grdResults->hide();
        cmdContinue->hide();
        values_ = StabilityResultsTable(st);
        FillGrid(g, values_);
        g.SetTop(fileBottom + 300);
        FitGridColumnsAll(*this, g, 0, 0);
        if (sets >= 1) {
            FitGridColumns(*this, g, 1, sets);
            FitMergedHeader(*this, g, 0, 1, sets);
        }
    } else {
        grdResults->SetGridFont(font);
        results_ = SetResultsTable(st, set);
        FillGrid(*grdResults, results_);
        grdResults->SetTop(fileBottom + 200);
        FitGridColumnsAll(*this, *grdResults, 0, 1);
        FitGridSize(*grdResults);
        grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
        grdResults->show();

        values_ = StabilityValuesTable(s.Table, st, set);
        FillGrid(g, values_);
        g.SetTop(grdResults->Top() + grdResults->Height() + 100);
        FitGridColumnsAll(*this, g, 0, 3);
        FitGridColumns(*this, g, 4, 5);
        FitMergedHeader(*this, g, 0, 4, 5);
        // Each set has a time column followed by its assay column, counted from 1, so the times of
        // set 3 are in column 5.
        st.ValuesTimeColumn = 2 * set - 1;
    }
    FitGridSize(g);
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    g.show();

    // The last set gets no button, as there is nothing to step to.
    if (valuesView && set < sets) {
        // The button's text is measured in a font of its own, and the main font is put back for
        // later measurements.
        Picture1().SetFont({"Arial", 10.5, true, false});
        const int width = int(Picture1().TextWidth(cmdContinue->text())) + 400;
        PlaceTwips(cmdContinue, grdResults->Left() + grdResults->Width() + 200,
                   grdResults->Top() + (grdResults->Height() - 450) / 2, width, 450);
        Picture1().SetFont(s.MainFont);
        cmdContinue->show();
        cmdContinue->setFocus();
    } else {
        cmdContinue->hide();
    }
}

void frmValues::Continue() {
    thermorate_.st.ValuesSetIndex += 1;
    program().SwitchMainWindow("frmValues");
}

// Gives nullptr for other names. The pointer refers to a member whose content the next Load may
// replace.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::thermorate
