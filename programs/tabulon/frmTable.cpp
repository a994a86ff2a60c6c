#include "tabulon/frmTable.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include "Twips.h"
#include "frmBackground.h"
#include "tabulon/Output.h"
#include "tabulon/Tabulon.h"
#include <QFrame>
#include <algorithm>
#include <cmath>

namespace qv::tabulon {

namespace {

bool Listed(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Thin rules after every column but the last through rows first .. last; a column with a thick
// rule has only that.
void RuleColumnsThin(TableDescription& d, int first, int last) {
    for (int c = 0; c + 1 < d.Cols; ++c)
        if (!Listed(d.ThickColumnRules, c)) d.ThinColumnRules.push_back({c, first, last});
}

} // namespace

TableDescription DescribeTextTable(const TextTable& table, const QString& function, bool accuracy, RuleTarget target) {
    const int rows = static_cast<int>(table.Rows.size());
    const int cols = rows > 0 ? static_cast<int>(table.Rows.front().size()) : 0;
    TableDescription d(rows, cols, table.FixedRows, cols > 1 ? 1 : 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols && c < table.Rows[r].size(); ++c) d.SetText(r, c, table.Rows[r][c]);
    d.AlignAll(CellAlign::CenterCenter);
    for (const MergedCells& m : table.Merged) d.Merged.push_back({m.Row, m.FirstColumn, m.LastColumn});
    if (rows == 0 || cols < 2) return d;
    const int last = rows - 1;
    const bool paper = target == RuleTarget::Paper;
    d.ThickColumnRules = {0};
    if (accuracy) {
        // Thin rules under the body rows and between all columns, a thick one under the headers;
        // on paper the residual columns' groups are parted by thick rules too.
        d.ThinRowRulesFrom = table.FixedRows;
        d.ThickRowRules = {table.FixedRows - 1};
        if (paper && function != FunctionF) d.ThickColumnRules = {0, 1, 3, 4, 6};
        RuleColumnsThin(d, 0, last);
    } else if (function == FunctionF) {
        // The f2 header, the two blocks' titles and the blank row between the blocks are ruled
        // thick; the columns are ruled through the header and the value rows.
        d.ThinRowRulesFrom = 1;
        d.ThickRowRules = {0, 1, 20, FBlankRow, FBlankRow + 1};
        RuleColumnsThin(d, 0, 0);
        RuleColumnsThin(d, 2, 20);
        RuleColumnsThin(d, FBlankRow + 2, FLastRow);
    } else {
        // Chi, T, P: thin rules under the value rows, the columns ruled through the value rows
        // (the picture: from the row of levels on), thick rules under the levels (the picture of
        // Chi: under its limits' titles too) and, for Chi, between the lower and the upper limits.
        d.ThinRowRulesFrom = 2;
        d.ThickRowRules = !paper && function == FunctionChi ? std::vector<int>{0, 1} : std::vector<int>{1};
        if (function == FunctionChi) d.ThickColumnRules = {0, 6};
        RuleColumnsThin(d, paper ? 2 : 1, last);
    }
    return d;
}

namespace {

// The values tables' columns fit their value cells; the merged headers then widen the columns
// they span where their text needs it. F's f1 column is as wide as its header.
void FitValuesColumns(Form& window, FlexGrid& g, const TextTable& texts, bool fTable) {
    if (!fTable) {
        FitGridColumns(window, g, 0, g.Cols() - 1);
    } else {
        TextMeasure& m = window.Picture1();
        g.SetColWidth(0, static_cast<int>(std::lround(m.TextWidth(" F1\\F2 "))));
        for (int c = 1; c < g.Cols(); ++c) {
            double width = m.TextWidth("88888");
            for (int r = 2; r < g.Rows(); ++r)
                if (r != FBlankRow && r != 22) width = std::max(width, m.TextWidth(g.TextMatrix(r, c)) + 100);
            g.SetColWidth(c, static_cast<int>(std::lround(width)));
        }
    }
    for (const MergedCells& run : texts.Merged) FitMergedHeader(window, g, run.Row, run.FirstColumn, run.LastColumn);
}

} // namespace

frmTable::frmTable(TabulonProgram& module, bool accuracy)
    : Form(module.program(), accuracy ? "frmAccuracy" : "frmValues"), module_(module), accuracy_(accuracy) {
    SetBackColor(ColorLightCyan);
    SetCaption(accuracy ? "Table of Accuracy" : "Table of Values");
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblRef = MakeLabel(this, "lblRef");
    lblRef->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblRef->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Its 100 twips beyond the text shared by both sides (the default indent of a framed label
    // takes more than all of them).
    lblRef->setMargin(0);
    lblRef->setIndent(std::max(0, TwipsToPixelsX(50) - lblRef->frameWidth()));
    lblRef->hide();
    grdTable = new FlexGrid(this);
    grdTable->setObjectName(accuracy ? "grdAccuracy" : "grdValues");
    grdTable->hide();
    connect(grdTable, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdTable); });
}

void frmTable::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);
    texts_ = accuracy_ ? AccuracyTable(module_.t.SelectedFunction) : ValuesTable(module_.t);
    SetTitleLabel(*this, lblTitle, texts_.Title);

    FlexGrid& g = *grdTable;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    Picture1().SetFont(s.MainFont);
    g.SetTop(TopTwipsOf(lblTitle) + HeightTwipsOf(lblTitle) + 200);
    const QString& function = module_.t.SelectedFunction;
    table_ = DescribeTextTable(texts_, function, accuracy_, RuleTarget::Picture);
    printed_ = DescribeTextTable(texts_, function, accuracy_, RuleTarget::Paper);
    FillGrid(g, table_);
    if (table_.Cols > 0) {
        if (accuracy_)
            FitGridColumnsAll(*this, g, 0, table_.Cols - 1);
        else
            FitValuesColumns(*this, g, texts_, function == FunctionF);
    }
    FitGridSize(g);
    // The reference block stands under the grid, so the grid leaves room for it.
    GridRoom room = WindowRoom(*this, g);
    const bool reference = !texts_.Reference.isEmpty();
    if (reference) {
        SetLabelFont(lblRef, s.MainFont);
        lblRef->setText(texts_.Reference.join('\n'));
        SetWidthTwips(lblRef, static_cast<int>(std::lround(Picture1().TextWidth(lblRef->text()))) + 100);
        SetHeightTwips(lblRef, static_cast<int>(std::lround(Picture1().TextHeight(lblRef->text()))) + 100);
        room.HeightLimit -= HeightTwipsOf(lblRef) + 300;
    }
    FitGridToForm(*this, g, room);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    g.show();
    lblRef->setVisible(reference);
    if (reference) {
        SetLeftTwips(lblRef, (WidthTwips() - WidthTwipsOf(lblRef)) / 2);
        SetTopTwips(lblRef, g.Top() + g.Height() + 300);
    }
}

const TableDescription* frmTable::Table(const QString& grid) const {
    return grid == grdTable->objectName() ? &table_ : nullptr;
}

} // namespace qv::tabulon
