/*
 * Shows the curve of the selected function with its result grid, and turns typing, option clicks
 * and dragging into changes of the module's TabulonState. The constructor creates the controls and
 * connections once; Load then fills, measures and places them from the state. Typed values and the
 * F options change the state and have the framework reload the window. The t ordinate and dragging
 * skip the reload and refresh just the graph and the results, with dragging also updating the
 * value box and the comment. The state is the one source for what is shown, so it is changed
 * before any control is refreshed.
 */
#include "tabulon/frmGraph.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Layout.h"
#include "PictureBox.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "tabulon/FunctionGraph.h"
#include "tabulon/Tabulon.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace qv::tabulon {

namespace {

// The frame is the button's parent, and Qt makes radio buttons with the same parent exclude each
// other, so each frame holds one independent choice. The object name is what Option() searches
// for.
QRadioButton* MakeOption(QGroupBox* frame, const char* name, const QString& caption, int top) {
    auto* o = new QRadioButton(caption, frame);
    o->setObjectName(name);
    PlaceTwips(o, 120, top, 3600, 300);
    return o;
}

// Position 0, 0 is provisional: the box stays hidden until Load has measured the label beside it.
QLineEdit* MakeValueBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setStyleSheet("background-color: #00ff00;");
    PlaceTwips(box, 0, 0, 900, 315);
    box->hide();
    return box;
}

} // namespace

// Creates every control the functions may need and hides the ones that belong to single functions;
// Load decides which of them appear. The connections refer to the module's state and the program,
// so both must outlive the window.
frmGraph::frmGraph(TabulonProgram& module) : Form(module.program(), "frmGraph"), module_(module) {
    SetBackColor(ColorLightCyan);
    SetCaption("Display Graph and Results");
    setFont(QFont("Arial", 9));
    picGraph = new PictureBox(this);
    picGraph->setObjectName("picGraph");
    picGraph->SetBackColor(ColorWhite);
    picGraph->canvas().SetFont({"Arial", 9, false, false});
    lblTitle = MakeLabel(this, "lblTitle");
    StyleLabel(lblTitle, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblTitle2 = MakeLabel(this, "lblTitle2");
    StyleLabel(lblTitle2, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    lblValue = MakeLabel(this, "lblValue");
    lblValueT = MakeLabel(this, "lblValueT", "Enter individual value for t to determine corresponding p");
    lblComment = MakeLabel(this, "lblComment");
    StyleLabel(lblComment, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    txtValue = MakeValueBox(this, "txtValue");
    txtValueT = MakeValueBox(this, "txtValueT");
    lblValueT->hide();
    grdResults = new FlexGrid(this);
    grdResults->setObjectName("grdResults");
    grdResults->SetCols(2);
    grdResults->SetFixedRows(1);
    grdResults->SetFixedCols(0);

    fraStudT = MakeFrame(this, "fraStudT", "Plot Student's t", ColorLightCyan);
    PlaceTwips(fraStudT, 0, 0, 3900, 900);
    optPop = MakeOption(fraStudT, "optPop", "ordinate is t             (population)", 240);
    optMean = MakeOption(fraStudT, "optMean", "ordinate is t/sqr(N)  (mean)", 540);
    fraProbab = MakeFrame(this, "fraProbab", "Select probab. of error", ColorLightCyan);
    PlaceTwips(fraProbab, 0, 0, 2400, 900);
    optP050 = MakeOption(fraProbab, "optP050", "p = 0.05", 240);
    optP025 = MakeOption(fraProbab, "optP025", "p = 0.025", 540);
    fraAbscissa = MakeFrame(this, "fraAbscissa", "Select abscissa", ColorLightCyan);
    PlaceTwips(fraAbscissa, 0, 0, 1900, 900);
    optF1 = MakeOption(fraAbscissa, "optF1", "f1", 240);
    optF2 = MakeOption(fraAbscissa, "optF2", "f2", 540);
    for (QGroupBox* f : {fraStudT, fraProbab, fraAbscissa}) f->hide();

    TabulonState& st = module_.t;
    Program& p = program();
    // The Choose functions report whether the window has to be reloaded, and a false answer leaves
    // it untouched.
    const auto reloadIf = [&p](bool reload) {
        if (reload) p.ReloadCurrentMainWindow();
    };
    // Connected to clicked, which Qt does not emit for setChecked; Load can therefore preset the
    // options without starting another reload.
    connect(optP050, &QRadioButton::clicked, this, [&st, reloadIf] { reloadIf(ChooseFProbability(st, 0.05)); });
    connect(optP025, &QRadioButton::clicked, this, [&st, reloadIf] { reloadIf(ChooseFProbability(st, 0.025)); });
    connect(optF1, &QRadioButton::clicked, this, [&st, reloadIf] { reloadIf(ChooseAbscissa(st, "f1")); });
    connect(optF2, &QRadioButton::clicked, this, [&st, reloadIf] { reloadIf(ChooseAbscissa(st, "f2")); });
    // Switching between t and t/sqr(N) needs no new layout, so the graph and the results are
    // refreshed in place, after the state has the new ordinate.
    const auto ordinate = [this, &st](const QString& o) {
        ChooseTOrdinate(st, o);
        DrawGraph();
        FillResults(false);
    };
    connect(optPop, &QRadioButton::clicked, this, [ordinate] { ordinate("Pop"); });
    connect(optMean, &QRadioButton::clicked, this, [ordinate] { ordinate("Mean"); });
    connect(txtValue, &QLineEdit::returnPressed, this, [this] { ValueEntered(); });
    connect(txtValueT, &QLineEdit::returnPressed, this, [this] { ValueTEntered(); });
    connect(picGraph, &PictureBox::MouseMove, this, [this](int button, double x, double) { DragMove(button, x); });
}

// The result is dereferenced without a test, so name has to be one of the option names given in
// the constructor.
QRadioButton& frmGraph::Option(const QString& name) { return *findChild<QRadioButton*>(name); }

// Clears and redraws the whole picture from the current state and scale, so it can be repeated for
// each drag step.
void frmGraph::DrawGraph() {
    const GraphScale& g = module_.t.Scale;
    picGraph->Cls();
    Canvas& c = picGraph->canvas();
    c.ForeColor = ColorBlack;
    // Leaves margins around the plot, wider at the left and bottom than at the right and top. With
    // XStart 0 and XRange 10 the canvas runs from -1.5 to 10.5; with YEnd 5 and YRange 10 it runs
    // from 5.75 at the top to -6.25 at the bottom.
    c.Scale(g.XStart - 0.15 * g.XRange, g.YEnd + 0.075 * g.YRange, g.XStart + 1.05 * g.XRange,
            g.YEnd - 1.125 * g.YRange);
    DrawFunctionGraph(c, program().state(), module_.t, 1, 2);
    picGraph->update();
}

// The row count is set before the texts so that the cells exist. Row 0 is the grid's fixed heading
// row, and cells beyond the second column are ignored.
void frmGraph::FillResults(bool afterDrag) {
    const std::vector<QStringList> rows = ResultRows(program().state(), module_.t, afterDrag);
    FlexGrid& g = *grdResults;
    g.SetRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int col = 0; col < 2 && col < rows[r].size(); ++col) g.SetTextMatrix(r, col, rows[r][col]);
}

// A drag shows longer numbers than the load measured (f = 1 after f = 150): the columns grow to
// them and the grid stays centred; they never shrink while the mouse moves.
void frmGraph::WidenResultColumns() {
    // The old widths are saved first because the fitting overwrites them; the larger of old and
    // fitted is then put back. A column of 900 fitted to 700 returns to 900, and one fitted to
    // 1100 stays at 1100 and counts as grown. If neither grew, the grid's size and position need
    // no change.
    FlexGrid& g = *grdResults;
    const int before[2] = {g.ColWidth(0), g.ColWidth(1)};
    FitGridColumnsAll(*this, g, 0, 1);
    bool grown = false;
    for (int col = 0; col < 2; ++col) {
        grown = grown || g.ColWidth(col) > before[col];
        g.SetColWidth(col, std::max(before[col], g.ColWidth(col)));
    }
    if (!grown) return;
    FitGridSize(g);
    FitGridToForm(*this, g);
    g.SetLeft((stripWidth_ - g.Width()) / 2);
}

// Places the controls from top to bottom in the strip left of the picture. The variable below
// carries the next free position, so a block shown for one function pushes down what follows. A
// label is sized before its measures are used for its neighbour.
void frmGraph::Load() {
    Program& p = program();
    SharedState& s = p.state();
    TabulonState& st = module_.t;
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    // The picture is a square filling the height at the right edge. In a window of 15000 by 10000
    // twips the side is 9520 and the strip to its left is 5350 wide.
    const int side = HeightTwips() - 30 - 450;
    picGraph->Move(WidthTwips() - side - 130, 30, side, side);
    const int stripWidth = WidthTwips() - side - 130;
    stripWidth_ = stripWidth;

    const GraphWindowTexts texts = GraphTexts(st);
    const bool subtitle = !texts.Subtitle.isEmpty();
    SetTitleLabel(*this, lblTitle, texts.Title, 1);
    if (subtitle) PlaceSubtitleLabel(*this, lblTitle2, texts.Subtitle, 1);
    lblTitle2->setVisible(subtitle);
    // Starts under whichever title label is the last one visible, so the hidden subtitle leaves no
    // gap.
    int below =
        subtitle ? TopTwipsOf(lblTitle2) + HeightTwipsOf(lblTitle2) : TopTwipsOf(lblTitle) + HeightTwipsOf(lblTitle);
    below += 200;

    const bool isP = st.SelectedFunction == FunctionP, isT = st.SelectedFunction == FunctionT,
               isF = st.SelectedFunction == FunctionF;
    lblValueT->setVisible(isP);
    txtValueT->setVisible(isP);
    // For P a second input row for t goes above the general value row.
    if (isP) {
        lblValueT->adjustSize();
        SetLeftTwips(lblValueT, 120);
        SetTopTwips(lblValueT, below);
        txtValueT->setText(QString::number(st.IndividualT));
        PlaceTwips(txtValueT, 120 + WidthTwipsOf(lblValueT) + 100, below, 900, 315);
        below += HeightTwipsOf(lblValueT) + 200;
    }
    fraProbab->setVisible(isF);
    fraAbscissa->setVisible(isF);
    if (isF) {
        st.GraphLoading = true;
        (st.FProbability == 0.025 ? optP025 : optP050)->setChecked(true);
        (st.AbscissaDf == "f2" ? optF2 : optF1)->setChecked(true);
        SetLeftTwips(fraProbab, 120);
        SetTopTwips(fraProbab, below);
        SetLeftTwips(fraAbscissa, 120 + WidthTwipsOf(fraProbab) + 200);
        SetTopTwips(fraAbscissa, below);
        below += HeightTwipsOf(fraProbab) + 200;
    }

    lblValue->setText(texts.Instruction);
    lblValue->adjustSize();
    SetLeftTwips(lblValue, 120);
    SetTopTwips(lblValue, below);
    txtValue->setText(texts.Value);
    // Lines up the bottoms of box and label, also when the instruction is taller than the box.
    // With below at 1000 and a label 630 high, the box starts at 1315 and both end at 1630.
    PlaceTwips(txtValue, 120 + WidthTwipsOf(lblValue) + 100, below + HeightTwipsOf(lblValue) - 315, 900, 315);
    txtValue->show();

    lblComment->setText(texts.Comment);
    lblComment->adjustSize();
    // The extra 500 twips give the comment room at its sides. They are included before centring,
    // so the widened label is what sits in the middle of the strip.
    const int commentWidth = WidthTwipsOf(lblComment) + 500;
    PlaceTwips(lblComment, (stripWidth - commentWidth) / 2, TopTwipsOf(lblValue) + HeightTwipsOf(lblValue) + 200,
               commentWidth, HeightTwipsOf(lblComment));

    FlexGrid& g = *grdResults;
    // Font and texts have to be set before the columns are fitted, since the fitted widths depend
    // on both. The centring comes last, when the grid's width is final.
    FontSpec font = g.GridFont();
    CopyFont(s.MainFont, font);
    g.SetGridFont(font);
    FillResults(false);
    g.SetColAlignment(0, CellAlign::RightCenter);
    g.SetColAlignment(1, CellAlign::LeftCenter);
    g.SetFixedAlignment(0, CellAlign::CenterCenter);
    g.SetFixedAlignment(1, CellAlign::CenterCenter);
    g.SetTop(TopTwipsOf(lblComment) + HeightTwipsOf(lblComment) + 100);
    FitGridColumnsAll(*this, g, 0, 1);
    FitGridSize(g);
    FitGridToForm(*this, g);
    g.SetLeft((stripWidth - g.Width()) / 2);
    g.show();

    fraStudT->setVisible(isT);
    // This frame stands under the result grid, so it is placed after the grid has its final
    // height.
    if (isT) {
        (st.TOrdinate == "Mean" ? optMean : optPop)->setChecked(true);
        SetLeftTwips(fraStudT, 0);
        SetTopTwips(fraStudT, g.Top() + g.Height() + 300);
    }

    DrawGraph();
    show();
    txtValue->setFocus();
    st.GraphLoading = false;
}

// Reacts while button 1 is held. DragReady closes the method during its own refresh, so a move
// arriving in between is dropped, not queued. DragTo updates the state first, and graph, texts and
// results are then read from it. The grid is filled before its columns are widened, because the
// widths follow the new texts.
void frmGraph::DragMove(int button, double x) {
    TabulonState& st = module_.t;
    if (button != 1 || !st.DragReady) return;
    st.DragReady = false;
    DragTo(st, x);
    DrawGraph();
    const GraphWindowTexts texts = GraphTexts(st, true);
    txtValue->setText(texts.Value);
    lblComment->setText(texts.Comment);
    FillResults(true);
    WidenResultColumns();
    txtValue->setFocus();
    st.DragReady = true;
}

// An accepted value returns right after the reload, which refreshes the controls from the state. A
// cleared one empties the box, and any other result leaves the typed text standing for correction.
void frmGraph::ValueEntered() {
    const TypedValue result = EnterIndividualValue(program().state(), module_.t, txtValue->text());
    if (result == TypedValue::Accepted) {
        program().ReloadCurrentMainWindow();
        return;
    }
    if (result == TypedValue::Cleared) txtValue->clear();
    txtValue->setFocus();
}

// The same three outcomes for the t value, whose box Load shows for function P alone.
void frmGraph::ValueTEntered() {
    const TypedValue result = EnterIndividualT(program().state(), module_.t, txtValueT->text());
    if (result == TypedValue::Accepted) {
        program().ReloadCurrentMainWindow();
        return;
    }
    if (result == TypedValue::Cleared) txtValueT->clear();
    txtValue->setFocus();
}

} // namespace qv::tabulon
