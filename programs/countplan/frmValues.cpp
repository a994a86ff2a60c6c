/*
 * Builds the window that shows, from top to bottom, a title, an explaining comment, the results
 * grid and the table of values. The constructor creates the widgets and leaves both grids hidden;
 * Load then fills, sizes and places them. Each block in Load takes its top from the finished
 * height of the one above, so their order matters. The description behind each grid is kept in the
 * form, and Table hands it out by the grid's object name.
 */
#include "countplan/frmValues.h"
#include "DrawMergedTitleTable.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "Program.h"
#include "TextMeasure.h"
#include "Twips.h"
#include "countplan/Countplan.h"
#include "countplan/frmGraph.h"
#include "frmBackground.h"
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace qv::countplan {

TableDescription DescribeValuesTable(const std::vector<QStringList>& texts) {
    // Two fixed header rows and one fixed column, for N. QStringList::value gives an empty string
    // past the end, so a short row leaves blank cells.
    TableDescription t(static_cast<int>(texts.size()), 4, 2, 1);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Cols; ++c) t.SetText(r, c, texts[static_cast<size_t>(r)].value(c));
    t.AlignAll(CellAlign::CenterCenter);
    // Must follow AlignAll, which would otherwise centre the N column again.
    t.Align[0] = t.FixedAlign[0] = CellAlign::RightCenter;
    RuleAsMergedTitleTable(t);
    return t;
}

frmValues::frmValues(CountplanProgram& module) : Form(module.program(), "frmValues"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Table of Values");
    lblTitle = MakeLabel(this, "lblTitle", "Determine necessary N");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblComment = MakeLabel(this, "lblComment");
    lblComment->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblComment->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblComment->setIndent(6);

    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetCols(2);
    grdResults->SetFixedRows(0);
    grdResults->SetFixedCols(0);
    grdResults->SetScrollBars(0);
    grdResults->hide();

    grdValues = new FlexGrid(this);
    grdValues->setObjectName("grdValues");
    grdValues->SetRows(15);
    grdValues->SetCols(4);
    grdValues->SetFixedRows(2);
    grdValues->SetFixedCols(1);
    grdValues->hide();
    connect(grdValues, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdValues); });
}

FontSpec frmValues::CommentFont() const { return LabelFont(lblComment); }

void frmValues::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    PaintBackgroundText(*this);
    // The size comes before the layout, because every centring below divides up WidthTwips().
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    SetTitleLabel(*this, lblTitle, lblTitle->text(), 0);

    SetLabelFont(lblComment, s.MainFont);
    // Picture1 serves as the measuring surface, so it needs the label's font before TextWidth and
    // TextHeight are asked.
    Picture1().SetFont(s.MainFont);
    const QStringList lines = ValuesCommentLines();
    lblComment->setText(lines.join('\n'));
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, Picture1().TextWidth(line));
    const int width = static_cast<int>(widest) + 200;
    const int height = static_cast<int>(Picture1().TextHeight(lblComment->text())) + 50;
    // The label sets its lines in the screen's font, a few pixels wider than they measure: it
    // is as wide as they need with its indent on both sides.
    const QFontMetrics fm(lblComment->font());
    const int needed = fm.boundingRect(QRect(), Qt::AlignLeft, lblComment->text()).width() +
                       2 * (lblComment->frameWidth() + lblComment->indent());
    // The larger of the two measures wins, so neither font cuts a line off.
    const int shown = std::max(width, static_cast<int>(std::ceil(PixelsToTwipsX(needed))));
    PlaceTwips(lblComment, (WidthTwips() - shown) / 2, TopTwipsOf(lblTitle) + HeightTwipsOf(lblTitle) + 200, shown,
               height);

    FlexGrid& r = *grdResults;
    results_ = FillCountplanResults(*this, lblTitle, r, module_);
    r.SetTop(TopTwipsOf(lblComment) + HeightTwipsOf(lblComment) + 100);
    FitGridColumnsAll(*this, r, 0, 1);
    FitGridSize(r);
    // Centred after FitGridSize, since the width is not final before the columns are fitted.
    r.SetLeft((WidthTwips() - r.Width()) / 2);
    r.show();

    FlexGrid& g = *grdValues;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    g.SetTop(r.Top() + r.Height() + 100);
    values_ = DescribeValuesTable(ValuesTableTexts(module_.t.Limits, s.ProbabilityIndex));
    FillGrid(g, values_);
    g.SetMergeRow(0, true);
    FitGridColumns(*this, g, 0, 3);
    // Runs after the columns are fitted to their own texts, for the title spanning columns 1 to 3.
    FitMergedHeader(*this, g, 0, 1, 3);
    FitGridSize(g);
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    g.show();
}

// Any other name gives a null pointer, which callers must check.
const TableDescription* frmValues::Table(const QString& grid) const {
    if (grid == "grdValues") return &values_;
    if (grid == "grdResults") return &results_;
    return nullptr;
}

} // namespace qv::countplan
