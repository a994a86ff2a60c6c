/*
 * Shows two columns as a scatter graph beside a grid for choosing them. The constructor creates
 * the controls once, and Load() places and fills them from the shared state and the module's pair
 * data. Clicks change nothing in the window itself: they go to the module, which updates the state
 * and has the window shown anew.
 */
#include "tandem/frmGraph.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "MakeGraphPicture.h"
#include "PictureBox.h"
#include "PlaceGraphPicture.h"
#include "Program.h"
#include "TextMeasure.h"
#include "tandem/PairGraph.h"
#include "tandem/Tandem.h"
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

namespace qv::tandem {

frmGraph::frmGraph(TandemProgram& module) : Form(module.program(), "frmGraph"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Correlations Pairwise");
    setFont(QFont("Arial", 9));
    lblTitle = MakeLabel(this, "lblTitle", "Correlations");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    lblHint = MakeLabel(this, "lblHint", "Select column for abscissa and ordinate by clicking on respective cell");
    StyleLabel(lblHint, ColorLightCyan, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignVCenter, false,
               true);

    picGraph = MakeGraphPicture(this, "picGraph");

    grdColumn = new FlexGrid(this);
    grdColumn->setObjectName("grdColumn");
    // Stays hidden until Load() has filled and sized it.
    grdColumn->hide();
    connect(grdColumn, &FlexGrid::Click, this, [this] { ColumnClick(); });
    connect(grdColumn, &FlexGrid::Scroll, this, [this] { GridScrolled(*this, *grdColumn); });

    fraDisplay = MakeFrame(this, "fraDisplay", "Display", ColorLightCyan);
    optCircles = new QRadioButton("Circles", fraDisplay);
    optCircles->setObjectName("optCircles");
    PlaceTwips(optCircles, 150, 300, 1100, 300);
    optIndex = new QRadioButton("Index", fraDisplay);
    optIndex->setObjectName("optIndex");
    PlaceTwips(optIndex, 150, 650, 1100, 300);
    SetWidthTwips(fraDisplay, 1400);
    SetHeightTwips(fraDisplay, 1050);
    // clicked is sent for user actions but not for setChecked(), so marking the current option at
    // the end of Load() does not call back into SetGraphView().
    connect(optCircles, &QRadioButton::clicked, this, [this] { module_.SetGraphView(ViewCircles); });
    connect(optIndex, &QRadioButton::clicked, this, [this] { module_.SetGraphView(ViewIndex); });
}

void frmGraph::Unloading() { program().Unload("frmDefScale"); }

// The square picture is placed first, because its side determines how much width remains for the
// hint, the grid and the option frame.
void frmGraph::Load() {
    SharedState& s = program().state();
    s.CurrentMainWindow = this;
    const TandemState& st = module_.st;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int side = PlaceGraphPicture(*this, *picGraph);
    const int left = WidthTwips() - side - 130;

    SetTitleLabel(*this, lblTitle, lblTitle->text(), 1);
    SetFileLabel(*this, lblFile, 1);

    PainterCanvas& picture = picGraph->painterCanvas();
    picGraph->Cls();
    // The scale has to be on the canvas before the drawing, which works in the units of the axes.
    SetScreenGraphScale(picture, s.Scale);
    picture.ForeColor = ColorBlack;
    DrawPairGraphOnScreen(picture, s.Scale, s.Table, st, s.ViewMode);
    picGraph->update();

    FlexGrid& g = *grdColumn;
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    Picture1().SetFont(s.MainFont);
    // One row per column of the run below a header row: for columns 3 to 6, k is 4, the grid has 5
    // rows, and row r stands for column 3 + r - 1. ColumnClick() reverses this mapping, so both
    // must change together.
    const int k = st.LastColumn - st.FirstColumn + 1;
    g.SetRows(k + 1);
    g.SetCols(3);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetColAlignment(0, CellAlign::RightCenter);
    g.SetFixedAlignment(0, CellAlign::RightCenter);
    for (int c = 1; c <= 2; ++c) {
        g.SetColAlignment(c, CellAlign::CenterCenter);
        g.SetFixedAlignment(c, CellAlign::CenterCenter);
    }
    g.SetTextMatrix(0, 0, "Col. ");
    g.SetTextMatrix(0, 1, "Abscissa");
    g.SetTextMatrix(0, 2, "Ordinate");
    for (int r = 1; r <= k; ++r) {
        const int column = st.FirstColumn + r - 1;
        // Column numbers count from 1, the header list from 0; value() gives an empty text where a
        // header is absent.
        const QString header = s.Table.Headers.value(column - 1);
        g.SetTextMatrix(r, 0, QString::number(column));
        g.SetTextMatrix(r, 1, header);
        g.SetTextMatrix(r, 2, header);
        // The two cells are coloured independently, as one column may serve for both axes.
        g.SetCellBackColor(r, 1, column == st.PairXColumn ? AbscissaCellColor : ColorWhite);
        g.SetCellBackColor(r, 2, column == st.PairYColumn ? OrdinateCellColor : ColorWhite);
    }
    const int hintTop = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 300;
    PlaceTwips(lblHint, 200, hintTop, std::max(1000, left - 300), 300);
    lblHint->show();
    g.SetTop(hintTop + 400);
    g.SetLeft(200);
    FitGridColumnsAll(*this, g, 0, 2);
    FitGridSize(g);
    // The 1500 taken off leaves room for the option frame, 1400 wide and 20 from the grid. With
    // left = 4870 the grid gets at most 3170, so the frame ends at 200 + 3170 + 20 + 1400 = 4790,
    // short of the picture.
    FitGridToForm(*this, g, {left - 200 - 1500, HeightTwips() - g.Top() - 380});
    g.show();

    // Placed last, as the grid's final width is known only after the fitting above.
    SetLeftTwips(fraDisplay, g.Left() + g.Width() + 20);
    SetTopTwips(fraDisplay, g.Top());
    fraDisplay->show();
    (s.ViewMode == ViewCircles ? optCircles : optIndex)->setChecked(true);
}

// Clicks on the header row or the number column are ignored. A click replaces one axis and passes
// the other on unchanged. ChoosePair() comes last because it may have this window closed and shown
// anew, so no member should be used after it.
void frmGraph::ColumnClick() {
    const TandemState& st = module_.st;
    const int row = grdColumn->Row(), col = grdColumn->Col();
    if (row < 1 || col < 1 || col > 2) return;
    const int column = st.FirstColumn + row - 1;
    if (col == 1)
        module_.ChoosePair(column, st.PairYColumn);
    else
        module_.ChoosePair(st.PairXColumn, column);
}

} // namespace qv::tandem
