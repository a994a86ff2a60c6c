/*
 * Shows the storage lives interpolated for one temperature, and prints them block by block on a
 * single report page. The window keeps no results of its own: temperature, lives, time points and
 * mode flags stay in ThermorateState, from which the boxes and the report lines are filled. A
 * typed temperature goes through EnterInterpolationTemperature and, when accepted, to
 * InterpolationDone. InterpolationMode at 2 means that the report page has been begun; it decides
 * whether Send prints the heading first, and which of two buttons in the same place is shown on
 * loading.
 */
#include "thermorate/frmInterpolation2.h"
#include "Controls.h"
#include "Fonts.h"
#include "NumberText.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "TextMeasure.h"
#include "thermorate/Thermorate.h"
#include "thermorate/frmGraph.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qv::thermorate {

namespace {

// Rounds to the nearest twip, halves away from zero; a plain cast would cut 1234.7 to 1234.
int Whole(double twips) { return int(std::lround(twips)); }

// Green marks the box for input; the others are read-only. The parent widget owns the box, so the
// form deletes none of them.
QLineEdit* MakeBox(QWidget* parent, const char* name, bool green) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (green)
        box->setStyleSheet("background-color: " + ColorCss(ColorGreen) + ";");
    else
        box->setReadOnly(true);
    return box;
}

} // namespace

// A tab must be followed by a column of exactly two digits, because Send takes two characters as
// the column and prints from the third on. With "\t9:" it would read "9:", which is no number, and
// lose the colon.
QStringList InterpolationReportLines(const ThermorateProgram& thermorate) {
    const ThermorateState& st = thermorate.st;
    const QString t = PlainNumberText(st.SelectedTemperature);
    QString points;
    const auto& times = st.InterpolationTimes;
    // The unit follows the last time only: 0, 3 and 6 give "0,  3,  6 months". Comparing k + 1
    // with the size avoids size() - 1, which would wrap for an empty list.
    for (size_t k = 0; k < times.size(); ++k)
        points += PlainNumberText(times[k]) + (k + 1 < times.size() ? ",  " : " " + st.Unit.TimeUnitName);
    return {
        "Interpolation at temp. = " + t + " °C",
        "95%-of-nominal shelf life is " + FormatStorageLife(st.StorageLife95, st.Unit),
        "90%-of-nominal shelf life is " + FormatStorageLife(st.StorageLife90, st.Unit),
        "",
        "Assumptions:",
        "-  average intercept a\t27:  " + FormatSignificant(st.MeanIntercept, 4, 9),
        "-  slope b\t27:  " + FormatSignificant(st.InterpolatedSlope, 4, 9),
        "-  resid. std. dev.\t27:  " + FormatSignificant(std::sqrt(st.Line.s2), 3, 8),
        "-  temperature\t27:  " + PlainNumberText(st.SelectedTemperature + KelvinOffset) + " K",
        "-  number of time-points\t27:  " + QString::number(times.size()),
        "-  time-points are\t27:  " + points,
    };
}

// Creates and connects the controls only; Load gives them fonts, sizes and places.
frmInterpolation2::frmInterpolation2(ThermorateProgram& thermorate)
    : Form(thermorate.program(), "frmInterpolation2"), thermorate_(thermorate) {
    SetBackColor(ColorWhite);
    SetCaption("Interpolation of Shelf Life");
    lblComment = MakeLabel(this, "lblComment");
    lblTemp = MakeLabel(this, "lblTemp", "select temperature for interpolation  ");
    txtTemp = MakeBox(this, "txtTemp", true);
    lblKeepdate95 = MakeLabel(this, "lblKeepdate95", "calculated shelf life 95 % ");
    txtKeepdate95 = MakeBox(this, "txtKeepdate95", false);
    lblKeepdate90 = MakeLabel(this, "lblKeepdate90", "calculated shelf life 90 % ");
    txtKeepdate90 = MakeBox(this, "txtKeepdate90", false);
    cmdSend = MakeButton(this, "cmdSend", "Click here for sending results to printer", ColorYellow);
    cmdPrint = MakeButton(this, "cmdPrint", "Click again for form feed", ColorYellow);
    cmdPrint->hide();
    cmdChangeTime = MakeButton(this, "cmdChangeTime", "Click here for change of time-points", ColorYellow);
    cmdExit = MakeExitButton(this, "cmdExit");
    // The filter sees a key press before the box does, which is how TemperatureKey gets to run.
    txtTemp->installEventFilter(this);
    connect(txtTemp, &QLineEdit::returnPressed, this, [this] { TemperatureEntered(); });
    connect(cmdSend, &QPushButton::clicked, this, [this] { Send(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { FormFeed(); });
    connect(cmdChangeTime, &QPushButton::clicked, this, [this] { ChangeTime(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// Sizes are derived from text measured with Picture1, so its font has to be set before the first
// TextWidth or TextHeight.
void frmInterpolation2::Load() {
    SharedState& s = program().state();
    const FontSpec& font = s.MainFont;
    Picture1().SetFont(font);
    const QString comment =
        QStringList{"How to proceed:", "Move the mouse within the scaled range of the left",
                    "hand graph and keep the left button depressed", "or", "type selected value into the green field"}
            .join("\n");
    StyleLabel(lblComment, ColorYellow, ColorBlack, font, Qt::AlignLeft | Qt::AlignVCenter);
    lblComment->setText(comment);
    for (QLabel* l : {lblTemp, lblKeepdate95, lblKeepdate90})
        StyleLabel(l, ColorWhite, ColorBlack, font, Qt::AlignLeft | Qt::AlignVCenter);
    for (QLineEdit* b : {txtTemp, txtKeepdate95, txtKeepdate90}) b->setFont(ToQFont(font));

    const int commentWidth = Whole(Picture1().TextWidth(comment)) + 200;
    const int commentHeight = Whole(Picture1().TextHeight(comment)) + 100;
    const int line = Whole(Picture1().TextHeight("Xg")) + 80;
    PlaceTwips(lblComment, 150, 150, commentWidth, commentHeight);
    // One width serves all three labels, so that their boxes stand in one column.
    const int labelWidth = Whole(Picture1().TextWidth(lblTemp->text())) + 100;
    // The box takes what the label leaves of the comment's width, but at least 1500. For a comment
    // of 5000 and a label of 4000 that is 1500, and the buttons below widen to 5500.
    const int boxWidth = std::max(1500, commentWidth - labelWidth);
    int top = 150 + commentHeight + 200;
    for (auto [label, box] : {std::pair{lblTemp, txtTemp}, std::pair{lblKeepdate95, txtKeepdate95},
                              std::pair{lblKeepdate90, txtKeepdate90}}) {
        PlaceTwips(label, 150, top, labelWidth, line);
        PlaceTwips(box, 150 + labelWidth, top, boxWidth, line);
        top += line + 150;
    }
    const int buttonWidth = std::max(commentWidth, labelWidth + boxWidth);
    // cmdSend and cmdPrint share one place, so whoever shows one must hide the other.
    PlaceTwips(cmdSend, 150, top + 100, buttonWidth, 450);
    PlaceTwips(cmdPrint, 150, top + 100, buttonWidth, 450);
    PlaceTwips(cmdChangeTime, 150, top + 650, buttonWidth, 450);
    PlaceTwips(cmdExit, 150, top + 1200, 1000, 450);

    const int width = 150 + buttonWidth + 100 + 100;
    const int height = TopTwipsOf(cmdExit) + 450 + 500;
    // Puts the window at the right of the screen: with a screen of 15360 and a width of 6000 it
    // starts at 9100 and ends 260 short of the edge. A window too wide for that starts at 0.
    SetGeometryTwips(std::max(0, s.ScreenWidth - 60 - width - 200), 0, width, height);
    // The mode outlives the window, so a window loaded again while the page is open offers the
    // form feed at once.
    const bool pageOpen = thermorate_.st.InterpolationMode == 2;
    cmdSend->setVisible(!pageOpen);
    cmdPrint->setVisible(pageOpen);
    thermorate_.st.InterpolationReady = -1;
    txtTemp->setFocus();
}

// Send comes back even while the page is open, since InterpolationMode is left alone: the next
// block is then added to the same page without a second heading.
void frmInterpolation2::ShowResult() {
    const ThermorateState& st = thermorate_.st;
    txtKeepdate95->setText(FormatStorageLife(st.StorageLife95, st.Unit));
    txtKeepdate90->setText(FormatStorageLife(st.StorageLife90, st.Unit));
    txtTemp->setText(PlainNumberText(st.SelectedTemperature));
    cmdPrint->hide();
    cmdSend->show();
}

bool frmInterpolation2::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtTemp && e->type() == QEvent::KeyPress) TemperatureKey();
    return Form::eventFilter(watched, e);
}

void frmInterpolation2::TemperatureKey() { thermorate_.st.InterpolationReady = 0; }

// Has four ends: a refused text empties the box for another try, no result or no spread in the
// time points leaves the window as it is, and any other outcome is passed to InterpolationDone.
void frmInterpolation2::TemperatureEntered() {
    ThermorateState& st = thermorate_.st;
    st.InterpolationReady = 0;
    const TypedTemperatureOutcome out = EnterInterpolationTemperature(program().state(), st, txtTemp->text());
    if (out.ClearBox) {
        txtTemp->clear();
        txtTemp->setFocus();
        return;
    }
    if (!out.Result) return;
    if (*out.Result == InterpolationOutcome::NoSpread) return;
    thermorate_.InterpolationDone(*out.Result);
}

// The first call prints the heading and moves the origin; later calls go on at the CurrentY the
// last block left.
void frmInterpolation2::Send() {
    Program& p = program();
    SharedState& s = p.state();
    ThermorateState& st = thermorate_.st;
    Canvas& c = p.printer().canvas();
    if (st.InterpolationMode != 2) {
        c.ScaleTwips();
        c.ForeColor = ColorPrintText;
        c.CurrentY = s.Page.OffsetTop;
        // The heading borrows the fonts of the graph window's labels, with fixed ones in case the
        // window or a label is not there.
        auto* graph = p.Get<frmGraph>("frmGraph");
        const QLabel* title = graph ? graph->findChild<QLabel*>("lblTitle") : nullptr;
        const QLabel* file = graph ? graph->findChild<QLabel*>("lblFile") : nullptr;
        const FontSpec titleFont = title ? LabelFont(title) : FontSpec{"Arial", 12, true, false};
        const FontSpec fileFont = file ? LabelFont(file) : FontSpec{"Arial", 10.5, true, false};
        PrintCenteredLine(c, s.Page, titleFont, "Thermorate activation Energy: Interpolations");
        PrintCenteredLine(c, s.Page, fileFont, "data from file " + s.Table.FilePath);
        c.CurrentY += 300;
        // The blocks start at the left margin: the origin moves there.
        const double y = c.CurrentY, width = c.ScaleWidth(), height = c.ScaleHeight();
        // Both extents keep their length, so the units stay twips and only the origin moves. With
        // a left offset of 1000, x runs from -1000 to width - 1000, and 0 is the margin.
        c.Scale(-s.Page.OffsetLeft, -y, width - s.Page.OffsetLeft, height - y);
        c.CurrentX = 0;
        c.CurrentY = 0;
    }
    c.SetFont(s.MainFont);
    for (const QString& text : InterpolationReportLines(thermorate_)) {
        c.CurrentX = 0;
        const int tab = text.indexOf('\t');
        if (tab < 0) {
            c.Print(text);
            continue;
        }
        // The tab column counts from the block's left edge, where the origin now is.
        const double y = c.CurrentY;
        // Tab is measured from the page's edge and the distance then applied from the margin: with
        // ScaleLeft at -1000 and Tab landing at 1700, the column is 2700. CurrentY is put back
        // afterwards, so that the label stays on its line.
        c.CurrentX = c.ScaleLeft();
        c.Tab(text.mid(tab + 1, 2).toInt());
        const double column = c.CurrentX - c.ScaleLeft();
        c.CurrentX = 0;
        c.CurrentY = y;
        c.Print(text.left(tab), false);
        // A label that runs past the column pushes its value to the right instead of being printed
        // over.
        c.CurrentX = std::max(c.CurrentX, column);
        c.Print(text.mid(tab + 3));
    }
    c.CurrentY += 600;
    st.InterpolationMode = 2;
    cmdPrint->show();
    cmdSend->hide();
    txtTemp->setFocus();
}

void frmInterpolation2::FormFeed() {
    thermorate_.EndReportPage();
    PageEnded();
}

void frmInterpolation2::PageEnded() {
    cmdPrint->hide();
    cmdSend->show();
}

// The program reference is fetched first, so that nothing of this window is used after its own
// Unload.
void frmInterpolation2::ChangeTime() {
    Program& p = program();
    p.Unload(this);
    p.Unload("frmInterpolation");
    p.Show("frmInterpolation");
}

// InterpolationMode is not touched, so a page already begun stays open after the window is gone.
void frmInterpolation2::Exit() {
    thermorate_.st.InterpolationReady = 0;
    program().Unload(this);
}

} // namespace qv::thermorate
