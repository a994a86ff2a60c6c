/*
 * Lays out the results of an analysis: four graphs on the right, and in the strip to their left
 * the levels table, the model text, the final table and, while interpolating, a small table of the
 * chosen point. Load reckons the strip from the window's size and stacks each part below the one
 * before, so their order matters. Dragging in a factor graph passes the x under the mouse to the
 * interpolation window and, where it applies, to the module's InterpolateModelAtPoint.
 * ShowInterpolation redraws the graphs and the point table without a new layout.
 */
#include "trivar/frmGraph.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "InterpolationWindowToFront.h"
#include "Layout.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "PlaceSubtitleLabel.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmBackground.h"
#include "trivar/Trivar.h"
#include "trivar/TrivarGraph.h"
#include "trivar/TrivarTables.h"
#include "trivar/frmInterpolation.h"
#include <algorithm>
#include <cmath>

namespace qv::trivar {

namespace {
constexpr Color kBack = 0xFFFFC0;
const char* const kTitle = "Factor Optimization: Graph of Effects";
// Indices 0 to 2 are the factors and 3 the target variable; pictures_ and DrawGraphs use the same
// order.
const char* const kPictureNames[] = {"picGraphA", "picGraphB", "picGraphC", "picGraph"};
int Whole(double v) { return static_cast<int>(std::lround(v)); }

// Hidden until Load has filled and placed it, so no empty grid appears.
FlexGrid* MakeGrid(QWidget* parent, const QString& name) {
    auto* g = new FlexGrid(parent);
    g->setObjectName(name);
    g->SetScrollBars(0);
    g->hide();
    return g;
}

// Centred in the strip left of the first factor graph.
void CentreLeftOf(QWidget* w, int widthTwips, int stripTwips) { SetLeftTwips(w, (stripTwips - widthTwips) / 2); }
} // namespace

frmGraph::frmGraph(TrivarProgram& module) : Form(module.program(), "frmGraph"), module_(module) {
    SetBackColor(kBack);
    SetCaption("Display Graph and Results");
    setFont(ToQFont({"Arial", 9, false, false}));
    lblTitle = MakeLabel(this, "lblTitle", kTitle);
    StyleLabel(lblTitle, kBack, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(lblTitle, 120);
    lblFile = MakeLabel(this, "lblFile");
    StyleLabel(lblFile, kBack, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    lblModel = MakeLabel(this, "lblModel");
    StyleLabel(lblModel, kBack, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignTop, false, true);
    grdResults = MakeGrid(this, "grdResults");
    grdResults2 = MakeGrid(this, "grdResults2");
    grdOpt = MakeGrid(this, "grdOpt");
    for (int k = 0; k < 4; ++k) {
        auto* pic = new PictureBox(this);
        pic->setObjectName(kPictureNames[k]);
        pic->SetBackColor(ColorWhite);
        pictures_[static_cast<size_t>(k)] = pic;
        // Only the factor graphs follow the mouse. The index is captured by value, since the loop
        // variable is gone when the signal comes.
        if (k < 3)
            connect(pic, &PictureBox::MouseMove, this,
                    [this, k](int button, double x, double) { PictureMouse(k, button, x); });
    }
    // The lambdas read the state each time they are called, so they give the mode of that moment
    // and not the one at construction. The module must therefore outlive their use.
    TrivarState* st = &module.st;
    InterpolationWindowToFront(module.program(), *this,
                               {[st] { return st->InterpolationMode; }, [st] { return st->InterpolationReady; }});
}

// Gives the descriptions kept by the last Load. The point table has none, as FillOpt writes its
// cells directly, so its name gives null like an unknown one.
const TableDescription* frmGraph::Table(const QString& grid) const {
    if (grid == "grdResults") return &levels_;
    if (grid == "grdResults2") return &final_;
    return nullptr;
}

QString frmGraph::ModelText() const { return lblModel->text(); }

int frmGraph::GraphsLeft() const { return LeftTwipsOf(pictures_[0]); }

int frmGraph::TablesBottom() const {
    // isHidden asks for the grid's own flag, so the answer holds even while the window itself is
    // not on the screen.
    const FlexGrid* last = grdOpt->isHidden() ? grdResults2 : grdOpt;
    return last->Top() + last->Height();
}

void frmGraph::Load() {
    SharedState& s = program().state();
    TrivarState& st = module_.st;
    // Dialogs such as frmDefScale find their way back through this entry.
    s.CurrentMainWindow = this;
    SetGeometryTwips(0, 0, s.ScreenWidth - 60, s.ScreenHeight - 1050);
    PaintBackgroundText(*this);

    // Each graph is a quarter as wide as it is high, so the four together are as wide as one is
    // high. A window 10980 high gives graphs of 10000 by 2500.
    const int height = HeightTwips() - 530 - 450;
    const int width = height / 4;
    const int firstLeft = WidthTwips() - 4 * width - 130;
    for (int k = 0; k < 4; ++k) {
        PictureBox* pic = pictures_[static_cast<size_t>(k)];
        pic->Move(firstLeft + k * width, 530, width, height);
        pic->show();
    }
    SetTitleLabel(*this, lblTitle, kTitle);
    CentreLeftOf(lblTitle, WidthTwipsOf(lblTitle), firstLeft);
    PlaceSubtitleLabel(*this, lblFile, module_.FileLabelText(), 0);
    CentreLeftOf(lblFile, WidthTwipsOf(lblFile), firstLeft);

    // One coordinate outside its limits sends all three to the centre: with limits 60 to 80 for A,
    // a point at 85 also loses its B and C.
    if (st.InterpolationMode > 0) {
        // The point chosen last while it lies within the limits, else the centre.
        for (size_t k = 0; k < 3; ++k)
            if (!(st.Limits.Lower[k] <= st.Point[k] && st.Point[k] <= st.Limits.Upper[k])) st.Point = st.Design.Centre;
        // Reckoned anew on each load, because the model may have changed since the point was
        // chosen.
        st.PointR = InterpolateModel(st.Model, st.Design, st.Point);
        // A point whose value a changed model takes beyond the numbers goes back to the centre.
        if (!std::isfinite(st.PointR)) {
            st.Point = st.Design.Centre;
            st.PointR = InterpolateModel(st.Model, st.Design, st.Point);
        }
    }
    // Comes after the point is settled, since the drawing functions get the state as it stands.
    DrawGraphs();

    const int room = firstLeft - 50;
    // Fills and places one table. The font is set before the columns are fitted, and the width is
    // cut to the strip so that a wide table does not run under the first graph.
    const auto place = [&](FlexGrid& g, const TableDescription& t, int top) {
        FontSpec f = g.GridFont();
        CopyFont(s.MainFont, f);
        g.SetGridFont(f);
        FillGrid(g, t);
        g.SetTop(top);
        FitGridColumnsAll(*this, g, 0, t.Cols - 1);
        FitGridSize(g);
        if (g.Width() > room) g.SetWidth(room);
        CentreLeftOf(&g, g.Width(), firstLeft);
        g.show();
    };
    // The wrapping and the height of the model text are measured with Picture1, so it must have
    // the font that lblModel gets below.
    Picture1().SetFont(s.MainFont);
    // Kept in a member because Table returns a pointer to it.
    levels_ = LevelsTable(st);
    place(*grdResults, levels_, TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200);

    // The model: its terms wrap before the first graph.
    lblModel->setFont(ToQFont(s.MainFont));
    const QString lead = " R = ";
    const double start = Picture1().TextWidth(lead);
    // The first line starts after the lead " R = ", so its width goes in as the start.
    const QStringList lines = WrapModelTerms(
        st.Model.Coefficient, start, firstLeft - 500, [this](const QString& t) { return Picture1().TextWidth(t); },
        firstLeft - 50);
    QStringList text{" Actual Model:"};
    const QString indent(5, QChar(' '));
    for (int i = 0; i < lines.size(); ++i) text << (i == 0 ? lead : indent) + lines[i];
    text << ""
         << " Presumably best changes in parameters"
         << " for improved target variable:";
    lblModel->setText(text.join("\n"));
    const int modelTop = grdResults->Top() + grdResults->Height() + 100;
    // The height is measured from the finished text, as the number of lines depends on the
    // wrapping; the final table is placed below it.
    PlaceTwips(lblModel, 0, modelTop, firstLeft - 50, Whole(Picture1().TextHeight(lblModel->text())) + 60);
    lblModel->show();

    final_ = FinalTable(st);
    place(*grdResults2, final_, modelTop + HeightTwipsOf(lblModel) + 100);

    if (st.InterpolationMode > 0) {
        FillOpt(false);
        grdOpt->SetTop(grdResults2->Top() + grdResults2->Height() + 100);
        CentreLeftOf(grdOpt, grdOpt->Width(), firstLeft);
        grdOpt->show();
    } else {
        grdOpt->hide();
    }
}

// Writes the point and its value into five rows. Load asks for plain number texts,
// ShowInterpolation for rounded ones, so the value column is measured anew each time.
void frmGraph::FillOpt(bool formatted) {
    SharedState& s = program().state();
    const TrivarState& st = module_.st;
    FlexGrid& g = *grdOpt;
    g.SetGridFont(s.MainFont);
    g.SetRows(5);
    g.SetCols(2);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    const QString names[] = {"Interpolation", "parameter A", "parameter B", "parameter C", "calculated value"};
    for (int r = 0; r < 5; ++r) g.SetTextMatrix(r, 0, names[r]);
    // Row r shows values[r - 1]; the order must match the names above.
    const double values[] = {st.Point[0], st.Point[1], st.Point[2], st.PointR};
    for (int r = 1; r < 5; ++r)
        g.SetTextMatrix(r, 1, formatted ? FormatSignificant(values[r - 1], 4, 9) : PlainNumberText(values[r - 1]));
    for (int c = 0; c < 2; ++c) g.SetColAlignment(c, CellAlign::CenterCenter);
    Picture1().SetFont(s.MainFont);
    g.SetColWidth(0, Whole(Picture1().TextWidth("calculated value   ")));
    // At least the template's width, wider when a plain number text needs more.
    int valueWidth = Whole(Picture1().TextWidth("XXXXXXXXXXXXX"));
    for (int r = 1; r < 5; ++r)
        valueWidth = std::max(valueWidth, Whole(Picture1().TextWidth(g.TextMatrix(r, 1) + "XX")));
    g.SetColWidth(1, valueWidth);
    // Comes after the texts and column widths are set, and before the grid's size is fitted to
    // them.
    FitResultsRowHeights(*this, g, 1);
    FitGridSize(g);
}

void frmGraph::DrawGraphs() {
    const TrivarState& st = module_.st;
    const bool interpolating = st.InterpolationMode > 0;
    const AxisWindow windows[] = {st.Windows.Factor[0], st.Windows.Factor[1], st.Windows.Factor[2], st.Windows.Target};
    for (int k : {3, 0, 1, 2}) {
        PictureBox* pic = pictures_[static_cast<size_t>(k)];
        pic->Cls();
        Canvas& c = pic->canvas();
        c.SetFont(program().state().MainFont);
        const AxisWindow& w = windows[k];
        // The x axis runs in the units of the factor or target itself, and y from 19 at the top to
        // -2 at the bottom. PictureMouse relies on this when it takes x as a factor value.
        c.Scale(w.Start, 19, w.End, -2);
        if (k == 3)
            DrawTargetGraph(c, st, interpolating);
        else
            DrawFactorGraph(c, st, k, interpolating);
        pic->update();
    }
}

void frmGraph::ShowInterpolation() {
    DrawGraphs();
    // With interpolation off only the graphs are redrawn, and the point table is left as it is.
    if (module_.st.InterpolationMode > 0) {
        FillOpt(true);
        grdOpt->show();
    }
}

// Takes a mouse move in a factor graph while button 1 is held; other moves are ignored.
void frmGraph::PictureMouse(int factor, int button, double x) {
    TrivarState& st = module_.st;
    if (button != 1 || !st.InterpolationReady) return;
    auto* window = program().Get<frmInterpolation>("frmInterpolation");
    if (!window) return;
    // Lowered while the point is worked out and the window is shown, so further mouse moves during
    // that time end at the test above. It must be raised again at the end, or the graphs would
    // stop answering.
    st.InterpolationReady = false;
    const size_t k = static_cast<size_t>(factor);
    if (st.InterpolationMode > 0 && st.Windows.Factor[k].Contains(x)) {
        // The new value is tried on a copy, so a refused point leaves the one in force untouched.
        // Only the dragged factor changes; the other two keep their values.
        FactorValues point = st.Point;
        point[k] = x;
        // A refused point leaves the value in force in the box.
        if (module_.InterpolateModelAtPoint(point)) window->ShowValue(factor, FormatSignificant(x, 4, 9));
    } else {
        st.Point[k] = x;
        window->ShowValue(factor, FormatSignificant(x, 4, 9));
    }
    program().Show("frmInterpolation");
    st.InterpolationReady = true;
}

} // namespace qv::trivar
