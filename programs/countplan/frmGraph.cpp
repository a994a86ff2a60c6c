/*
 * Lays out the graph window and keeps it in step with the selected mean. Load computes the
 * necessary N, draws the graph and then stacks the left column from top to bottom, where each part
 * takes its place from the bottom edge of the one before. A drag updates graph, grid and field in
 * place, while a mean typed and accepted goes through a full reload. Limits, scale and mean live
 * in the program module, not in the window.
 */
#include "countplan/frmGraph.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "GraphPrimitives.h"
#include "Layout.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "countplan/Countplan.h"
#include "countplan/NecessaryNGraph.h"
#include <QLineEdit>

namespace qv::countplan {

namespace {

TableDescription DescribeRows(const std::vector<QStringList>& rows, int fixedRows) {
    TableDescription d(static_cast<int>(rows.size()), 2, fixedRows, 0);
    for (int r = 0; r < d.Rows; ++r)
        for (int c = 0; c < 2; ++c) d.SetText(r, c, rows[static_cast<size_t>(r)].value(c));
    d.AlignAll(CellAlign::CenterCenter);
    RuleAsResultsTable(d);
    return d;
}

void SetGridFont(FlexGrid& g, const FontSpec& mainFont) {
    FontSpec font = g.GridFont();
    CopyFont(mainFont, font);
    g.SetGridFont(font);
}

// The grid stays hidden until Load has filled, sized and placed it.
FlexGrid* MakeGrid(QWidget* parent, const char* name) {
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    g->SetCols(2);
    g->SetFixedRows(0);
    g->SetFixedCols(0);
    g->SetScrollBars(0);
    g->hide();
    return g;
}

} // namespace

// The title has to be placed before the call, as the grid's top is measured from it. Fitting the
// columns and showing the grid are left to the caller.
TableDescription FillCountplanResults(Form& window, QLabel* title, FlexGrid& grid, const CountplanProgram& module) {
    SharedState& s = window.program().state();
    SetGridFont(grid, s.MainFont);
    const TableDescription d = DescribeRows(ResultsRows(module.t.Limits, s.ProbabilityIndex), 0);
    FillGrid(grid, d);
    grid.SetTop(TopTwipsOf(title) + HeightTwipsOf(title) + 200);
    return d;
}

// CurrentX is set again for each line to keep the left edge; CurrentY ends below the last line,
// where Load reads it to place the instruction.
void PrintCountplanExplanation(Canvas& target) {
    const double left = target.CurrentX;
    for (const QString& line : ExplanationLines()) {
        target.CurrentX = left;
        target.Print(line);
    }
}

frmGraph::frmGraph(CountplanProgram& module) : Form(module.program(), "frmGraph"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    setFont(QFont("Arial", 9));
    picGraph = new PictureBox(this);
    picGraph->setObjectName("picGraph");
    picGraph->SetBackColor(ColorWhite);
    picGraph->canvas().SetFont({"Arial", 9, false, false});
    lblTitle = MakeLabel(this, "lblTitle", "Determine necessary N");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblValue = MakeLabel(this, "lblValue");
    lblValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtInput = new QLineEdit(this);
    txtInput->setObjectName("txtInput");
    txtInput->setStyleSheet("background-color: #00ff00;");
    grdResults = MakeGrid(this, "grdResults");
    grdInterpol = MakeGrid(this, "grdInterpol");
    connect(txtInput, &QLineEdit::returnPressed, this, [this] { InputEntered(); });
    connect(picGraph, &PictureBox::MouseMove, this, [this](int button, double x, double) { DragMove(button, x); });
}

const TableDescription* frmGraph::Table(const QString& grid) const {
    if (grid == "grdResults") return &results_;
    if (grid == "grdInterpol") return &interpolation_;
    return nullptr;
}

// The scale has to be set before the drawing, which works in user coordinates throughout.
void frmGraph::DrawGraph() {
    picGraph->Cls();
    Canvas& c = picGraph->canvas();
    c.ForeColor = ColorBlack;
    SetScreenGraphScale(c, module_.t.Scale);
    DrawNecessaryNGraph(c, module_.t, program().state().ProbabilityIndex, 1);
    picGraph->update();
}

// Shows the stored UpperN and LowerN, so NecessaryN has to have run for the present mean.
void frmGraph::FillInterpolation() {
    interpolation_ = DescribeRows(InterpolationRows(module_.t.Limits), 1);
    FillGrid(*grdInterpol, interpolation_);
    txtInput->setText(FormatSignificant(module_.t.Limits.SelectedMean, 4, 9).trimmed());
}

void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    CountplanState& st = module_.t;
    s.CurrentMainWindow = this;
    for (QWidget* w : {static_cast<QWidget*>(lblValue), static_cast<QWidget*>(txtInput)})
        w->setFont(ToQFont(s.MainFont));
    Picture1().SetFont(s.MainFont);
    // Typed means and new limits arrive here with the N of the old values, so it is computed
    // before anything is drawn or filled.
    NecessaryN(st.Limits, s.ProbabilityIndex, st.Limits.SelectedMean);

    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    const int top = 30;
    // The picture is normally a square of this side. For a 5:4 screen of 19200 by 15360 twips, a
    // window 14310 high gives a side of 13830, while the width becomes 14400 - 1530 = 12870.
    const int side = HeightTwips() - top - 450;
    // Kept as the suite has it: on a 5:4 screen the picture is narrower than high.
    const int width = s.ScreenWidth * 4 == s.ScreenHeight * 5 ? s.ScreenHeight * 15 / 16 - 1050 - top - 450 : side;
    picGraph->Move(WidthTwips() - width - 130, top, width, side);
    const int pictureLeft = WidthTwips() - width - 130;
    SetTitleLabel(*this, lblTitle, lblTitle->text(), 1);
    DrawGraph();

    FlexGrid& r = *grdResults;
    results_ = FillCountplanResults(*this, lblTitle, r, module_);
    FitGridColumnsAll(*this, r, 0, 1);
    FitGridSize(r);
    FitGridRowHeights(*this, r);
    // Centred in the space left of the picture; a grid wider than that starts at 0.
    r.SetLeft(std::max(0, (pictureLeft - r.Width()) / 2));
    r.show();

    Canvas& c = DrawingCanvas();
    // The explanation is drawn on the window itself, so a reload has to wipe the old text first.
    c.Cls();
    c.ScaleTwips();
    c.SetFont(s.MainFont);
    c.ForeColor = ColorBlack;
    c.CurrentX = 0;
    c.CurrentY = r.Top() + r.Height() + 100;
    PrintCountplanExplanation(c);
    const int explanationBottom = static_cast<int>(c.CurrentY);

    lblValue->setText(" to select an individual mean :\n  move the mouse slowly within the scaled range\n"
                      "  and keep the left button depressed\n  or\n  type selected value into the green field");
    const int textHeight = static_cast<int>(Picture1().TextHeight(lblValue->text()));
    PlaceTwips(lblValue, 0, explanationBottom + 100, pictureLeft, textHeight + 50);
    const int boxWidth = 1100, boxHeight = 315;
    // The field lies over the lower right corner of the instruction label, ending 10 twips above
    // its bottom, and therefore has to be raised in front of it.
    PlaceTwips(txtInput, pictureLeft - 15 - boxWidth, TopTwipsOf(lblValue) + HeightTwipsOf(lblValue) - 10 - boxHeight,
               boxWidth, boxHeight);
    txtInput->raise();

    FlexGrid& g = *grdInterpol;
    SetGridFont(g, s.MainFont);
    FillInterpolation();
    g.SetTop(TopTwipsOf(lblValue) + HeightTwipsOf(lblValue) + 50);
    FitGridColumnsAll(*this, g, 0, 1);
    FitGridSize(g);
    FitGridRowHeights(*this, g);
    g.SetLeft(std::max(0, (pictureLeft - g.Width()) / 2));
    g.show();

    show();
    txtInput->setFocus();
}

// DragReady turns away a move that arrives while an earlier one is still being worked on; it has
// to be set back on the way out, or dragging would stay dead. The heading in row 0 does not
// change, so rows 1 to 3 are rewritten, in the grid and in interpolation_ alike, to keep Table in
// agreement with the screen.
void frmGraph::DragMove(int button, double x) {
    CountplanState& st = module_.t;
    if (button != 1 || !st.DragReady) return;
    st.DragReady = false;
    DragMean(st.Limits, program().state().ProbabilityIndex, x);
    DrawGraph();
    const std::vector<QStringList> rows = InterpolationRows(st.Limits);
    for (int row = 1; row <= 3; ++row) {
        grdInterpol->SetTextMatrix(row, 1, rows[static_cast<size_t>(row)][1]);
        interpolation_.SetText(row, 1, rows[static_cast<size_t>(row)][1]);
    }
    txtInput->setText(FormatSignificant(st.Limits.SelectedMean, 4, 9).trimmed());
    txtInput->setFocus();
    st.DragReady = true;
}

void frmGraph::InputEntered() {
    // Accepted leaves at once, because Load fills the field and sets the focus itself. A refused
    // text stays in the field for correction.
    switch (EnterMean(program().state(), module_.t.Limits, txtInput->text())) {
    case TypedMean::Accepted: program().ReloadCurrentMainWindow(); return;
    case TypedMean::Cleared: txtInput->clear(); break;
    case TypedMean::Refused: break;
    }
    txtInput->setFocus();
}

} // namespace qv::countplan
