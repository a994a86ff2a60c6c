/*
 * Builds the class table as a description and shows it in a grid below the head of the results.
 * Load sizes and places the results grid first, because the values grid hangs from its lower edge.
 * The same descriptions that fill the grids are kept for Table(), so a caller gets what the window
 * shows.
 */
#include "binner/frmValues.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "MakeTitleAndFileLabels.h"
#include "Program.h"
#include "ResultsGrid.h"
#include "TextMeasure.h"
#include "ValuesGrid.h"
#include "binner/Binner.h"
#include "binner/ClassTable.h"
#include "binner/frmGraph.h"
#include "frmBackground.h"

namespace qv::binner {

namespace {
constexpr int kCols = 11;
}

TableDescription ClassTableDescription(const BinTable& t) {
    const std::vector<QStringList> rows = ClassTableTexts(t);
    TableDescription d(static_cast<int>(rows.size()), kCols, 2, 1);
    for (int r = 0; r < d.Rows; ++r)
        for (int c = 0; c < kCols; ++c) d.SetText(r, c, rows[static_cast<size_t>(r)].value(c));
    d.AlignAll(CellAlign::CenterCenter);
    const int bins = t.Bins;
    // The rules below use row numbers up to Bins + 7; a shorter table is returned with texts and
    // alignment alone.
    if (d.Rows < bins + 8) return d;
    // With 4 bins the classes are rows 2 to 5, the sums rows 6 and 11, the empty row 7, the
    // contributions line row 8 and the tails rows 9 and 10.
    d.Merged = {{0, 1, 2}, {0, 6, 7}, {bins + 4, 1, 10}};
    for (int row : {bins + 2, bins + 7})
        for (int c = 1; c < kCols; ++c) d.Colors.push_back({row, c, SumRowColor});
    d.ThinRowRulesFrom = 2;
    // In the top header row there is no rule after columns 1 and 6, as it would cut through the
    // merged pairs.
    for (int c : {2, 3, 4, 5, 7, 8, 9}) d.ThinColumnRules.push_back({c, 0, 0});
    // The rules stop above the contributions line and resume below it, so none crosses the merged
    // text; with 4 bins they cover rows 1 to 7 and 9 to 11.
    for (int c = 1; c < kCols - 1; ++c) {
        d.ThinColumnRules.push_back({c, 1, bins + 3});
        d.ThinColumnRules.push_back({c, bins + 5, bins + 7});
    }
    // Under the second header, the last class, the first sum, the empty row, the contributions
    // line and the right tail.
    d.ThickRowRules = {1, bins + 1, bins + 2, bins + 3, bins + 4, bins + 6};
    d.ThickColumnRules = {0};
    return d;
}

frmValues::frmValues(BinnerProgram& binner) : Form(binner.program(), "frmValues"), binner_(binner) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeTitleLabel(this);
    lblFile = MakeValuesFileLabel(this);

    grdResults = MakeResultsGrid(this, 4);

    grdValues = MakeValuesGrid(*this, 10, kCols, 2);
}

void frmValues::Load() {
    Program& p = program();
    SharedState& s = p.state();
    s.CurrentMainWindow = this;
    BinnerState& st = binner_.bs;
    if (!st.Table.IsBinned()) {
        s.InputStatus = "Error";
        return;
    }

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    SetTitleLabel(*this, lblTitle, "Histogram: Values");
    SetFileLabel(*this, lblFile);

    results_ = FillBinnerResultsHeader(*this, *grdResults, st);
    FitGridColumnsAll(*this, *grdResults, 0, 1);
    FitGridSize(*grdResults);
    grdResults->SetLeft((WidthTwips() - grdResults->Width() - 100) / 2);
    grdResults->show();

    FlexGrid& g = *grdValues;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    g.SetTop(grdResults->Top() + grdResults->Height() + 100);
    values_ = ClassTableDescription(st.Table);
    // The columns are fitted without the contributions line, which spans the table.
    const int contributions = st.Table.Bins + 4;
    TableDescription fitted = values_;
    for (int c = 0; c < kCols; ++c) fitted.SetText(contributions, c, {});
    FillGrid(g, fitted);
    FitGridColumnsAll(*this, g, 0, 0);
    // A merged heading belongs to two columns, so each pair is fitted to its own cells first and
    // then to the heading over both.
    for (int first : {1, 6}) {
        FitGridColumns(*this, g, first, first + 1);
        FitMergedHeader(*this, g, 0, first, first + 1);
    }
    FitGridColumnsAll(*this, g, 3, 5);
    FitGridColumnsAll(*this, g, 8, 10);
    // The complete texts return once the widths are settled.
    FillGrid(g, values_);
    for (int row : {0, contributions}) g.SetMergeRow(row, true);
    ShowValuesGrid(*this, g);
}

const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::binner
