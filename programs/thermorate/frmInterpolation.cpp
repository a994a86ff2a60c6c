/*
 * Collects the assumed assay times for a shelf-life interpolation. Load lays the window out from
 * measured text, fills the grid with the study's own times and empties the list of assumed ones.
 * Each Enter in txtTime appends a time to InterpolationTimes and writes it into the grid's last
 * column; entered_ starts and grows together with that list and is also the grid row of the latest
 * time. Continue has the list tested, turns the interpolation on and hands over to the graph
 * window.
 */
#include "thermorate/frmInterpolation.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "NumberText.h"
#include "Program.h"
#include "TextMeasure.h"
#include "thermorate/Thermorate.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qv::thermorate {

namespace {
// Rounds to the nearest twip instead of cutting off: 1234.6 becomes 1235.
int Whole(double twips) { return int(std::lround(twips)); }
} // namespace

frmInterpolation::frmInterpolation(ThermorateProgram& thermorate)
    : Form(thermorate.program(), "frmInterpolation"), thermorate_(thermorate) {
    SetBackColor(ColorLightCyan);
    SetCaption("Interpolation of Shelf Life");
    fraComment = MakeFrame(this, "fraComment", "Selection of time points", ColorLightCyan);
    lblComment = MakeLabel(fraComment, "lblComment");
    lblTime = MakeLabel(fraComment, "lblTime");
    txtTime = new QLineEdit(fraComment);
    txtTime->setObjectName("txtTime");
    txtTime->setStyleSheet("background-color: " + ColorCss(ColorGreen) + ";");
    grdData = new FlexGrid(this);
    grdData->setObjectName("grdData");
    grdData->SetFixedRows(1);
    grdData->SetFixedCols(1);
    cmdContinue = MakeOkButton(this, "cmdContinue", "Continue");
    cmdExit = MakeExitButton(this, "cmdExit");
    connect(txtTime, &QLineEdit::returnPressed, this, [this] { TimeEntered(); });
    connect(cmdContinue, &QPushButton::clicked, this, [this] { Continue(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmInterpolation::Load() {
    SharedState& s = program().state();
    ThermorateState& st = thermorate_.st;
    const FontSpec& font = s.MainFont;
    Picture1().SetFont(font);
    const QString comment = QStringList{"Comment and how to proceed:",
                                        "An estimate for the shelf life rests on a number of assumptions",
                                        "such as the time-points at which appropriate stability samples",
                                        "would be assayed.",
                                        "The times used in this study are shown in the table.",
                                        "Type the chosen times for the interpolation into the green cell",
                                        "and press ENTER",
                                        "after the selection of the time points, press CONTINUE"}
                                .join("\n");
    StyleLabel(lblComment, ColorLightCyan, ColorBlack, font, Qt::AlignLeft | Qt::AlignTop);
    StyleLabel(lblTime, ColorLightCyan, ColorBlack, font, Qt::AlignLeft | Qt::AlignVCenter);
    fraComment->setFont(ToQFont(font));
    lblComment->setText(comment);
    lblTime->setText("Time 1 for interpolation");
    const int commentWidth = Whole(Picture1().TextWidth(comment)) + 100;
    const int commentHeight = Whole(Picture1().TextHeight(comment)) + 60;
    const int lineHeight = Whole(Picture1().TextHeight("Xg"));
    PlaceTwips(lblComment, 150, 300, commentWidth, commentHeight);
    const int timeTop = 300 + commentHeight + 100;
    // Measured with a two-digit number, so the box beside the label need not move when the count
    // passes 9.
    const int timeWidth = Whole(Picture1().TextWidth("Time 88 for interpolation")) + 100;
    PlaceTwips(lblTime, 150, timeTop, timeWidth, lineHeight + 80);
    PlaceTwips(txtTime, 150 + timeWidth + 100, timeTop, 1500, lineHeight + 80);
    // Wide enough for the comment or for label, gap and box, whichever needs more: a comment of
    // 5000 and a label of 2500 give max(5000, 4200) + 300 = 5300.
    const int frameWidth = std::max(commentWidth, timeWidth + 1700) + 300;
    const int frameHeight = timeTop + lineHeight + 80 + 200;
    PlaceTwips(fraComment, 200, 200, frameWidth, frameHeight);
    // TimeEntered hides both once the last possible time is in, so they are shown again for a new
    // list.
    lblTime->show();
    txtTime->show();

    // The study's times per temperature, and a column for the assumed ones.
    FlexGrid& g = *grdData;
    FontSpec gridFont = g.GridFont();
    CopyFont(font, gridFont);
    g.SetGridFont(gridFont);
    const int sets = st.SetCount;
    // Starts at 1 for the heading row, which remains even without sets.
    int rows = 1;
    std::vector<PairList> pairs;
    for (int i = 1; i <= sets; ++i) {
        // Each set takes two neighbouring table columns, set 3 for example columns 5 and 6. The
        // longest set decides the rows: sets of 5 and 7 points give 8 with the heading.
        pairs.push_back(ExtractColumnPair(s.Table, 2 * i - 1, 2 * i));
        rows = std::max(rows, pairs.back().PairCount() + 1);
    }
    g.SetRows(rows);
    // One column for the row labels, one per set and the last for the assumed times: three sets
    // make columns 0 to 4, with the assumed times in 4.
    g.SetCols(sets + 2);
    for (int c = 0; c < sets + 2; ++c) {
        g.SetColAlignment(c, c == 0 ? CellAlign::LeftCenter : CellAlign::CenterCenter);
        g.SetFixedAlignment(c, CellAlign::CenterCenter);
    }
    g.SetTextMatrix(0, 0, "Temp.");
    for (int i = 1; i <= sets; ++i) {
        // A set without a stored temperature is headed 0 instead of reading past the end of the
        // list.
        const double t = size_t(i) <= st.StorageTemperatures.size() ? st.StorageTemperatures[size_t(i - 1)] : 0;
        g.SetTextMatrix(0, i, PlainNumberText(t));
        const PairList& p = pairs[size_t(i - 1)];
        for (int r = 1; r <= p.PairCount(); ++r) g.SetTextMatrix(r, i, PlainNumberText(p.Time[size_t(r - 1)]));
    }
    g.SetTextMatrix(0, sets + 1, "for interpol.");
    for (int r = 1; r < rows; ++r) g.SetTextMatrix(r, 0, "Time " + QString::number(r));
    FitGridColumnsAll(*this, g, 0, sets + 1);
    FitGridSize(g);
    const int gridTop = 200 + frameHeight + 200;
    g.SetTop(gridTop);
    // A grid narrower than the frame is centred under it: frame 5300 and grid 3300 give 200 + 1000
    // = 1200. A wider one starts at the frame's left edge.
    g.SetLeft(frameWidth > g.Width() ? 200 + (frameWidth - g.Width()) / 2 : 200);

    const int buttonsTop = 200;
    PlaceTwips(cmdContinue, 200 + frameWidth + 300, buttonsTop, 1300, 450);
    PlaceTwips(cmdExit, 200 + frameWidth + 300, buttonsTop + 650, 1300, 450);
    // SizeForGrid reads the places of the grid and of cmdExit, so both must be set before it is
    // called.
    const QSize size = SizeForGrid();
    SetGeometryTwips(std::max(0, (s.ScreenWidth - size.width()) / 2 - 50), 0, size.width(), size.height());
    // Follows the sizing of the window, which the screen may have capped below what the grid asks
    // for.
    FitGridToForm(*this, g);
    g.show();

    entered_ = 0;
    // Opening the window discards the earlier times at once; leaving by Exit does not bring them
    // back.
    st.InterpolationTimes.clear();
    txtTime->clear();
    txtTime->setFocus();
}

// The width covers the buttons or the grid, whichever reaches further, and both dimensions are
// capped by the screen. Load and TimeEntered share it, so a grown grid follows the same limits as
// a new one.
QSize frmInterpolation::SizeForGrid() const {
    const SharedState& s = thermorate_.program().state();
    const FlexGrid& g = *grdData;
    int width = LeftTwipsOf(cmdExit) + WidthTwipsOf(cmdExit) + 200;
    if (g.Width() + 100 > width) width = g.Width() + 100;
    width = std::min(width, s.ScreenWidth - 60);
    const int height = std::min(g.Top() + g.Height() + 450, s.ScreenHeight - 1050);
    return {width, height};
}

// Brings the window back when it loses its place in front, until Continue or Exit unloads it.
void frmInterpolation::Deactivated() { program().Show(Name()); }

void frmInterpolation::TimeEntered() {
    SharedState& s = program().state();
    ThermorateState& st = thermorate_.st;
    const ParseResult parsed = ParseNumber(txtTime->text(), s);
    // Unreadable text is dropped before anything is counted, so the same time number is asked for
    // again.
    if (s.InputStatus == "InputError") {
        s.InputStatus.clear();
        txtTime->clear();
        txtTime->setFocus();
        return;
    }
    // Enter in an empty box counts as time 0 and uses up a time point.
    const double t = parsed && !parsed->isEmpty() ? parsed->toDouble() : 0.0;
    entered_ += 1;
    st.InterpolationTimes.push_back(t);
    FlexGrid& g = *grdData;
    // More time points than the study's longest set has rows: the grid grows for them.
    if (entered_ >= g.Rows()) {
        // Row 0 is the heading, so time n stands in row n and needs n + 1 rows: the eighth time in
        // a grid of 8 rows makes it 9.
        g.SetRows(entered_ + 1);
        g.SetTextMatrix(entered_, 0, "Time " + QString::number(entered_));
        FitGridColumnsAll(*this, g, 0, g.Cols() - 1);
        FitGridSize(g);
        // The window grows with the grid, up to the screen, so the new row is not hidden.
        const QSize size = SizeForGrid();
        SetSizeTwips(size.width(), size.height());
        FitGridToForm(*this, g);
    }
    g.SetTextMatrix(entered_, g.Cols() - 1, PlainNumberText(t));
    // The table's row count limits the list: with 8 rows the eighth time hides the label and the
    // box, and Continue or Exit is what remains.
    if (entered_ >= s.Table.RowCount) {
        lblTime->hide();
        txtTime->hide();
        return;
    }
    lblTime->setText("Time " + QString::number(entered_ + 1) + " for interpolation");
    txtTime->clear();
    txtTime->setFocus();
}

bool frmInterpolation::Continue() {
    SharedState& s = program().state();
    ThermorateState& st = thermorate_.st;
    if (const auto refusal = InterpolationTimesRefusal(st.InterpolationTimes)) {
        // Reported here; no status is left for a later interpolation to trip over.
        s.MsgBox(*refusal, Exclamation);
        // After the last possible time the box is hidden and must not be given the focus.
        if (txtTime->isVisible()) txtTime->setFocus();
        return false;
    }
    // Set before the switch, because the graph window reads the mode in Load and AfterShow to
    // decide on its grid and the second interpolation window.
    st.InterpolationMode = 1;
    // Taken while the form still exists; the calls after Unload go through this reference and not
    // through the form.
    Program& p = program();
    p.Unload(this);
    p.SwitchMainWindow("frmGraph");
    p.Show("frmInterpolation2");
    return true;
}

// Leaves InterpolationMode as it was, while the times typed so far stay in the state until the
// next Load.
void frmInterpolation::Exit() { program().Unload(this); }

} // namespace qv::thermorate
