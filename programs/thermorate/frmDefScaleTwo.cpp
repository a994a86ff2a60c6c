/*
 * Edits the scales of both graphs in one dialog. Load copies the extremes and windows of the two
 * scales into text boxes; Ok reads the boxes into one array, has it tested and then writes both
 * scales and switches to the graph window. Array, box names and boxes share one order, six entries
 * for the right graph and then six for the left, so the index a test reports leads straight to its
 * box. An unreadable or refused entry leaves both scales as they were.
 */
#include "thermorate/frmDefScaleTwo.h"
#include "Controls.h"
#include "GraphArithmetic.h"
#include "NumberText.h"
#include "Program.h"
#include "frmDefScale.h"
#include "thermorate/Thermorate.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv::thermorate {

namespace {

// Must keep the order of TwoScaleEntries; the left graph's names end in 2. Index 7, for example,
// is txtXEnd2, the left graph's X end.
const char* const kEntryNames[] = {"txtXStart",    "txtXEnd",      "txtYStart",     "txtYEnd",
                                   "txtXInterval", "txtYInterval", "txtXStart2",    "txtXEnd2",
                                   "txtYStart2",   "txtYEnd2",     "txtXInterval2", "txtYInterval2"};
// Four per graph here against six above, so the left graph starts at index 4.
const char* const kExtremeNames[] = {"txtXmin",  "txtXmax",  "txtYmin",  "txtYmax",
                                     "txtXmin2", "txtXmax2", "txtYmin2", "txtYmax2"};

QString Shown(double v) { return FormatSignificant(v, 4, 9); }

} // namespace

// The time limit comes before the loop and concerns just the right graph, whose abscissa is time.
// After it each graph is tested in turn, ends before ticks.
std::optional<TwoScaleRefusal> TwoScaleEntriesRefusal(const TwoScaleEntries& e, const TimeUnit& unit) {
    if (const auto high = TimeAxisEndRefusal(e[1], unit)) return TwoScaleRefusal{1, *high};
    const char* sides[] = {"right", "left"};
    for (int g = 0; g < 2; ++g) {
        const int o = 6 * g;
        const QString side = QString(" in ") + sides[g] + " hand graph ";
        // The negated comparison refuses equal ends as well as reversed ones, and NaN too. The
        // offset o is 0 or 6: a left Y end that is not above its start gives field 6 + 3 = 9,
        // txtYEnd2.
        if (!(e[size_t(o + 1)] > e[size_t(o)]))
            return TwoScaleRefusal{o + 1, "Entry for ABSCISSA TO" + side + "is to small. Try again"};
        if (!(e[size_t(o + 3)] > e[size_t(o + 2)]))
            return TwoScaleRefusal{o + 3, "Entry for ORDINATE TO" + side + "is to small. Try again"};
        // The range passed here is positive, because the tests of the ends have returned
        // otherwise.
        if (!TickIntervalFits(e[size_t(o + 4)], e[size_t(o + 1)] - e[size_t(o)]))
            return TwoScaleRefusal{o + 4,
                                   "Entry for TIC INTERVAL ABSCISSA" + side + "is to small or to high. Try again"};
        if (!TickIntervalFits(e[size_t(o + 5)], e[size_t(o + 3)] - e[size_t(o + 2)]))
            return TwoScaleRefusal{o + 5,
                                   "Entry for TIC INTERVAL ORDINATE" + side + "is to small or to high. Try again"};
    }
    return std::nullopt;
}

// The ranges are derived here so they agree with the ends: from 10 to 60 gives 50. The data
// extremes in the scales are not touched.
void CommitTwoScales(const TwoScaleEntries& e, GraphScale& right, GraphScale& left) {
    GraphScale* scales[] = {&right, &left};
    for (int g = 0; g < 2; ++g) {
        GraphScale& s = *scales[g];
        const size_t o = size_t(6 * g);
        s.XStart = e[o];
        s.XEnd = e[o + 1];
        s.XRange = s.XEnd - s.XStart;
        s.YStart = e[o + 2];
        s.YEnd = e[o + 3];
        s.YRange = s.YEnd - s.YStart;
        s.XTick = e[o + 4];
        s.YTick = e[o + 5];
    }
}

frmDefScaleTwo::frmDefScaleTwo(ThermorateProgram& thermorate)
    : Form(thermorate.program(), "frmDefScale"), thermorate_(thermorate) {
    SetBackColor(ColorLightCyan);
    SetCaption("Define Scale");
    MakeGraphFrame(fraRight, "fraRight", "right hand graph", 200, "");
    // The left graph's frame stands at the right of the dialog: the first ends at 200 + 5400 =
    // 5600, the second starts at 5800.
    MakeGraphFrame(fraLeft, "fraLeft", "left hand graph", 200 + 5600, "2");
    // The left graph's boxes are the second half of the arrays.
    cmdExit = MakeExitButton(this, "cmdExit");
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdExit, 200, 4100, 1000, 450);
    // 10200 plus the width of 1000 gives 11200, flush with the right edge of the second frame.
    PlaceTwips(cmdOk, 200 + 5600 + 5400 - 1000, 4100, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// The suffix names the boxes and also picks their half of the arrays: empty gives base 0, the
// right graph, anything else base 1.
void frmDefScaleTwo::MakeGraphFrame(QGroupBox*& frame, const QString& name, const QString& caption, int left,
                                    const QString& suffix) {
    frame = MakePlacedFrame(this, name, caption, left, 200, 5400, 3700);
    const int base = suffix.isEmpty() ? 0 : 1;
    QGroupBox* extreme = MakePlacedFrame(frame, "fraExtreme" + suffix, "Reze range", 150, 300, 5100, 1050);
    QGroupBox* window = MakePlacedFrame(frame, "fraScale" + suffix, "Scale", 150, 1400, 5100, 1050);
    QGroupBox* ticks = MakePlacedFrame(frame, "fraInterval" + suffix, "Tic Interval", 150, 2500, 5100, 1050);
    MakePlacedCaption(extreme, "X min", 100, 250, 1100);
    MakePlacedCaption(extreme, "X max", 1300, 250, 1100);
    MakePlacedCaption(extreme, "Y min", 2500, 250, 1100);
    MakePlacedCaption(extreme, "Y max", 3700, 250, 1100);
    for (int k = 0; k < 4; ++k)
        extremes_[size_t(4 * base + k)] =
            MakeEntryBox(extreme, QString(kExtremeNames[4 * base + k]), 100 + 1200 * k, 580, 1100, 320, true);
    MakePlacedCaption(window, "X from", 100, 250, 1100);
    MakePlacedCaption(window, "X to", 1300, 250, 1100);
    MakePlacedCaption(window, "Y from", 2500, 250, 1100);
    MakePlacedCaption(window, "Y to", 3700, 250, 1100);
    for (int k = 0; k < 4; ++k)
        entries_[size_t(6 * base + k)] =
            MakeEntryBox(window, QString(kEntryNames[6 * base + k]), 100 + 1200 * k, 580, 1100, 320, false);
    MakePlacedCaption(ticks, "X", 100, 250, 1100);
    MakePlacedCaption(ticks, "Y", 1300, 250, 1100);
    // The ticks follow the four window entries: for the left graph and k = 1 the index is 6 + 4 +
    // 1 = 11, txtYInterval2.
    for (int k = 0; k < 2; ++k)
        entries_[size_t(6 * base + 4 + k)] =
            MakeEntryBox(ticks, QString(kEntryNames[6 * base + 4 + k]), 100 + 1200 * k, 580, 1100, 320, false);
}

void frmDefScaleTwo::Load() {
    SharedState& s = program().state();
    const ThermorateState& st = thermorate_.st;
    const GraphScale* scales[] = {&st.AssayTimeScale, &st.RateTemperatureScale};
    for (int g = 0; g < 2; ++g) {
        const GraphScale& sc = *scales[g];
        const double ext[] = {sc.XMin, sc.XMax, sc.YMin, sc.YMax};
        for (int k = 0; k < 4; ++k) extremes_[size_t(4 * g + k)]->setText(Shown(ext[k]));
        const double win[] = {sc.XStart, sc.XEnd, sc.YStart, sc.YEnd, sc.XTick, sc.YTick};
        // Ok parses this text again, so a box left untouched yields the number as shown, which may
        // lack digits of the stored one.
        for (int k = 0; k < 6; ++k) entries_[size_t(6 * g + k)]->setText(Shown(win[k]));
    }
    const int width = LeftTwipsOf(fraLeft) + WidthTwipsOf(fraLeft) + 220;
    const int height = TopTwipsOf(cmdOk) + HeightTwipsOf(cmdOk) + 520;
    // The lower bound of 0 keeps the left edge on a screen narrower than the dialog.
    SetGeometryTwips(std::max(0, (s.ScreenWidth - width) / 2), 0, width, height);
    entries_[0]->setFocus();
}

// Shows the dialog again under its form name, so it keeps coming back until Ok or Exit unloads it.
void frmDefScaleTwo::Deactivated() { program().Show(Name()); }

QLineEdit* frmDefScaleTwo::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

bool frmDefScaleTwo::Ok() {
    SharedState& s = program().state();
    TwoScaleEntries e{};
    for (size_t k = 0; k < entries_.size(); ++k) {
        QLineEdit* box = entries_[k];
        const ParseResult parsed = ParseNumber(box->text(), s);
        // An empty box counts as unreadable. The status is cleared so that it does not outlast
        // this attempt, and the loop stops at the first such box, leaving the text of the others.
        if (s.InputStatus == "InputError" || !parsed || parsed->isEmpty()) {
            s.InputStatus.clear();
            box->clear();
            box->setFocus();
            return false;
        }
        e[k] = parsed->toDouble();
    }
    if (const auto refusal = TwoScaleEntriesRefusal(e, thermorate_.st.Unit)) {
        s.MsgBox(refusal->Text, Exclamation, "Define Scale");
        entries_[size_t(refusal->Field)]->setFocus();
        return false;
    }
    CommitTwoScales(e, thermorate_.st.AssayTimeScale, thermorate_.st.RateTemperatureScale);
    // Fetched before Unload, because the dialog may be gone when the main window is switched.
    Program& p = program();
    p.Unload(this);
    p.SwitchMainWindow("frmGraph");
    return true;
}

void frmDefScaleTwo::Exit() { program().Unload(this); }

} // namespace qv::thermorate
