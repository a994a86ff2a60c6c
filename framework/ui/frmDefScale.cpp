/*
 * Runs the scale dialog for both axes and holds the helpers that decide which scales can be drawn,
 * format the defaults and widen boxes to their texts. Load saves the scale in force and shows its
 * values; OK reads and tests the fields in a fixed order, stopping at the first refusal. Depending
 * on CommitTogether, entries go straight into the caller's scale or into a copy stored at the end.
 * Unloading then keeps or restores the scale, relying on the taken_ flag that Ok sets before it
 * unloads the form.
 */
#include "frmDefScale.h"
#include "Controls.h"
#include "Fonts.h"
#include "NumberText.h"
#include "Program.h"
#include "frmDefFunction.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <map>

namespace qv {

namespace {
constexpr int kBoxWidth = 1100;
constexpr int kBoxHeight = 315;

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height) {
    // The prefix is needed: a plain MakeFrame would find this function itself, which hides the
    // shared one and takes other arguments.
    QGroupBox* g = qv::MakeFrame(parent, name, caption, ColorCyan);
    PlaceTwips(g, left, top, width, height);
    return g;
}

} // namespace

// An axis must hold between 1 and 20 tick intervals. For a range of 100, ticks from 5 to 100 pass.
// NaN, infinite values and a range of zero or less are refused first.
bool TickIntervalFits(double tick, double range) {
    if (!std::isfinite(tick) || !std::isfinite(range) || range <= 0) return false;
    // A little slack, 1e-7 for a range of 100, so that a tick exactly on a bound is not refused
    // because of floating-point rounding.
    const double room = 1e-9 * range;
    return tick >= range / 20 - room && tick <= range + room;
}

// Takes the ranges from the ends and not from XRange and YRange, which can be out of date when an
// entry was refused halfway.
bool ScaleCanBeDrawn(const GraphScale& g) {
    return g.XEnd > g.XStart && g.YEnd > g.YStart && TickIntervalFits(g.XTick, g.XEnd - g.XStart) &&
           TickIntervalFits(g.YTick, g.YEnd - g.YStart);
}

QString ShownTickInterval(double tick, const RangeEndTexts& ends) {
    const std::optional<double> start = ShownValue(ends.Start), end = ShownValue(ends.End);
    // Ends that do not read as numbers, or do not ascend, give no range to fit the tick to, so it
    // is merely formatted. The negated comparison catches NaN as well.
    if (!start || !end || !(*end > *start)) return FormatSignificant(tick, 4, 9);
    // The bounds TickIntervalFits takes, without its room for rounding.
    const double range = *end - *start;
    // For ends shown as "0" and "50" the interval has to lie between 2.5 and 50.
    return FormatTickInterval(tick, range / 20, range);
}

AxisDefaultTexts ShownAxisDefaults(double min, double max, double start, double end, double tick) {
    AxisDefaultTexts t{FormatApart(min, max), FormatRangeEnds(start, end, min, max), QString()};
    // Filled in second, because the interval is fitted to the finished texts of the ends.
    t.Tick = ShownTickInterval(tick, t.Ends);
    return t;
}

namespace {

// What a box needs for its text in its own font, with its frame and a character of air (pixels).
int BoxWidthFor(const QLineEdit* box) {
    const QFontMetrics fm(box->font());
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QSize inner(fm.horizontalAdvance(box->text()) + fm.averageCharWidth() + 4, fm.height());
    // The style adds its own frame and margins to the text size, so the result suits the
    // platform's look.
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, inner, box).width();
}

// True when the two overlap vertically. QRect::bottom is the last pixel inside, so a rectangle
// ending at 19 and one starting at 20 are in different rows.
bool SameRow(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// The children of parent widened by growth: each child moves over by the growth of those left of
// it in its row; children of one column (one left, one width) take the largest growth of them.
// Returns by how much the content grew to the right.
int GrowChildren(QWidget* parent, std::map<QWidget*, int> growth) {
    std::vector<QWidget*> kids;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) kids.push_back(w);
    // Spreads growth down a column. On the form, fraInterval has the same left and width as
    // fraScale and so widens with it, even when its own contents grew less.
    for (QWidget* a : kids)
        for (QWidget* b : kids)
            if (growth.count(a) && a->x() == b->x() && a->width() == b->width())
                growth[b] = std::max(growth[b], growth[a]);
    // The old geometry is kept because the loop below moves the children one by one; comparing
    // with places already changed would give wrong shifts.
    std::map<QWidget*, QRect> was;
    for (QWidget* w : kids) was[w] = w->geometry();
    int grown = 0;
    for (QWidget* w : kids) {
        int shift = 0;
        // Sums the growth of what ended left of this child. In fraScale, if both boxes grow by 10
        // pixels, "to" moves by 10, the end box moves by 10 and widens by 10, and the content has
        // grown by 20.
        for (const auto& [g, by] : growth)
            if (g != w && was.count(g) && was[g].right() < was[w].left() && SameRow(was[g], was[w])) shift += by;
        const int by = growth.count(w) ? growth[w] : 0;
        if (shift == 0 && by == 0) continue;
        w->setGeometry(was[w].x() + shift, was[w].y(), was[w].width() + by, was[w].height());
        grown = std::max(grown, shift + by);
    }
    return grown;
}

} // namespace

int WidenBoxesToTheirTexts(QWidget* form, const std::vector<QLineEdit*>& boxes) {
    // A box in a hidden frame (a program's own extremes stand in its place) shows nothing.
    std::vector<QLineEdit*> shown;
    // isVisibleTo answers as if the form were on screen, so this also works during Load, before
    // the form is shown.
    for (QLineEdit* box : boxes)
        if (box && box->isVisibleTo(form)) shown.push_back(box);
    int delta = 0;
    // One common amount, the largest lack, goes to all shown boxes so that equal boxes stay equal:
    // lacks of 0, 12 and 5 pixels widen them all by 12. Starting from 0, it never narrows a box,
    // and a repeated load with the same texts adds nothing.
    for (const QLineEdit* box : shown) delta = std::max(delta, BoxWidthFor(box) - box->width());
    if (delta <= 0) return 0;
    std::map<QWidget*, std::map<QWidget*, int>> inFrames;
    std::map<QWidget*, int> onForm;
    for (QLineEdit* box : shown) {
        QWidget* parent = box->parentWidget();
        if (parent == form)
            onForm[box] = delta;
        else if (parent && parent->parentWidget() == form)
            inFrames[parent][box] = delta;
    }
    // Frames first, then the form: how far a frame's contents grew is how much the frame itself
    // must widen among its neighbours. Boxes nested deeper than one frame are left as they are.
    for (auto& [frame, growth] : inFrames) onForm[frame] = std::max(onForm[frame], GrowChildren(frame, growth));
    return GrowChildren(form, onForm);
}

frmDefScale::frmDefScale(Program& program, GraphScale& scale, DefScaleParams params)
    : Form(program, "frmDefScale"), scale_(scale), params_(std::move(params)) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Define Scale");
    setFont(ToQFont({"Arial", 9, false, false}));

    fraExtreme = MakeFrame(this, "fraExtreme", "Extreme Values", 120, 120, 2200, 1750);
    const char* names[] = {"txtXmin", "txtXmax", "txtYmin", "txtYmax"};
    const char* captions[] = {"Xmin:", "Xmax:", "Ymin:", "Ymax:"};
    // The addresses of the members let one loop create the four locked boxes. The rows start at
    // 330, 670, 1010 and 1350, the last ending at 1665 inside the frame of 1750.
    QLineEdit** extremes[] = {&txtXmin, &txtXmax, &txtYmin, &txtYmax};
    for (int i = 0; i < 4; ++i) {
        MakePlacedCaption(fraExtreme, captions[i], 150, 350 + 340 * i, 650);
        *extremes[i] = MakeBox(fraExtreme, names[i], 850, 330 + 340 * i, true);
    }

    fraScale = MakeFrame(this, "fraScale", "Scale", 2440, 120, 4000, 1150);
    MakePlacedCaption(fraScale, "Abscissa", 150, 350, 900);
    MakePlacedCaption(fraScale, "from", 1080, 350, 400);
    txtXStart = MakeBox(fraScale, "txtXStart", 1500, 330, false);
    MakePlacedCaption(fraScale, "to", 2680, 350, 150);
    txtXEnd = MakeBox(fraScale, "txtXEnd", 2830, 330, false);
    MakePlacedCaption(fraScale, "Ordinate", 150, 750, 900);
    MakePlacedCaption(fraScale, "from", 1080, 750, 400);
    txtYStart = MakeBox(fraScale, "txtYStart", 1500, 730, false);
    MakePlacedCaption(fraScale, "to", 2680, 750, 150);
    txtYEnd = MakeBox(fraScale, "txtYEnd", 2830, 730, false);

    fraInterval = MakeFrame(this, "fraInterval", "Tic Interval", 2440, 1390, 4000, 1150);
    MakePlacedCaption(fraInterval, "Abscissa", 150, 350, 900);
    txtXInterval = MakeBox(fraInterval, "txtXInterval", 1500, 330, false);
    MakePlacedCaption(fraInterval, "Ordinate", 150, 750, 900);
    txtYInterval = MakeBox(fraInterval, "txtYInterval", 1500, 730, false);

    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 120, 2050, 1000, 450);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 1320, 2050, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

QLineEdit* frmDefScale::MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked) {
    return MakeEntryBox(parent, name, left, top, kBoxWidth, kBoxHeight, locked);
}

QLineEdit* frmDefScale::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmDefScale::Load() {
    // The copy Unloading falls back on. It must be taken before any entry can change the scale,
    // which is the caller's own object.
    before_ = scale_;
    taken_ = false;
    const GraphScale& g = scale_;
    const AxisDefaultTexts x = ShownAxisDefaults(g.XMin, g.XMax, g.XStart, g.XEnd, g.XTick);
    const AxisDefaultTexts y = ShownAxisDefaults(g.YMin, g.YMax, g.YStart, g.YEnd, g.YTick);
    const std::pair<QLineEdit*, QString> shown[] = {
        {txtXmin, x.Extremes.Start}, {txtXmax, x.Extremes.End}, {txtYmin, y.Extremes.Start}, {txtYmax, y.Extremes.End},
        {txtXInterval, x.Tick},      {txtYInterval, y.Tick},    {txtXStart, x.Ends.Start},   {txtXEnd, x.Ends.End},
        {txtYStart, y.Ends.Start},   {txtYEnd, y.Ends.End},
    };
    std::vector<QLineEdit*> boxes;
    for (const auto& [box, text] : shown) {
        box->setText(text);
        box->setCursorPosition(0);
        boxes.push_back(box);
    }
    // Needs the texts in place, and comes before the size is worked out because it can move and
    // widen frames. Unwidened, the window is 2440 + 4000 + 220 = 6660 by 1390 + 1150 + 520 = 3060
    // twips.
    WidenBoxesToTheirTexts(this, boxes);
    const int width = LeftTwipsOf(fraScale) + WidthTwipsOf(fraScale) + 220;
    const int height = TopTwipsOf(fraInterval) + HeightTwipsOf(fraInterval) + 520;
    SetSizeTwips(width, height);
    const SharedState& state = program().state();
    MoveTwips((state.ScreenWidth - width) / 2, (state.ScreenHeight - height) / 2);
    txtXStart->setFocus();
}

void frmDefScale::Deactivated() { program().Show(Name()); }

void frmDefScale::Unloading() {
    if (taken_) return;
    // A refused entry is stored before its test, and the fields read before it stay changed.
    // What cannot be drawn (an end not above its start, a tick interval that does not fit, which
    // would never end the tick loop) must not outlive the dialog: then the scale in force before
    // it comes back. A scale that can be drawn keeps its new fields, its ranges made to match.
    if (ScaleCanBeDrawn(scale_)) {
        scale_.XRange = scale_.XEnd - scale_.XStart;
        scale_.YRange = scale_.YEnd - scale_.YStart;
    } else {
        scale_ = before_;
    }
}

// Reads one box through the program's own parser, if it has one, or the common one. On refusal
// value stays untouched; the box is then emptied and focused unless KeepRefusedEntry asks to leave
// it alone.
bool frmDefScale::Read(QLineEdit* box, double& value) {
    SharedState& s = program().state();
    ParseResult r = params_.Parse ? params_.Parse(box->text(), s) : ParseNumber(box->text(), s);
    if (s.InputStatus == "InputError" || !r || r->isEmpty()) {
        s.InputStatus.clear();
        if (params_.KeepRefusedEntry) return false;
        box->clear();
        box->setFocus();
        return false;
    }
    value = LeadingNumberValue(*r);
    return true;
}

void frmDefScale::Warn(QLineEdit* box, const QString& text) {
    program().state().MsgBox(text, Exclamation, "Define Scale");
    box->setFocus();
}

bool frmDefScale::Ok() {
    // A handler replaces everything below: reading, testing, closing the dialog and showing the
    // graph are then its task.
    if (params_.OkHandler) return params_.OkHandler(*this, scale_);
    GraphScale read = scale_;
    // With CommitTogether the entries go into the copy, and a refusal leaves the scale as it was.
    // Otherwise they change the scale as they are read, and Unloading settles what a refusal left
    // behind.
    GraphScale& g = params_.CommitTogether ? read : scale_;
    if (!Read(txtXStart, g.XStart)) return false;
    if (!Read(txtXEnd, g.XEnd)) return false;
    if (g.XEnd <= g.XStart) {
        Warn(txtXEnd, params_.XEndTooSmall);
        return false;
    }
    // Must be set before the interval is read, since the tick test further down uses this range
    // and not the former one.
    g.XRange = g.XEnd - g.XStart;
    if (!Read(txtYStart, g.YStart)) return false;
    if (!Read(txtYEnd, g.YEnd)) return false;
    if (g.YEnd <= g.YStart) {
        Warn(txtYEnd, params_.YEndTooSmall);
        return false;
    }
    g.YRange = g.YEnd - g.YStart;
    if (!Read(txtXInterval, g.XTick)) return false;
    if (!TickIntervalFits(g.XTick, g.XRange)) {
        Warn(txtXInterval, params_.XTickUnfit);
        return false;
    }
    if (!Read(txtYInterval, g.YTick)) return false;
    if (!TickIntervalFits(g.YTick, g.YRange)) {
        Warn(txtYInterval, params_.YTickUnfit);
        return false;
    }
    if (params_.CommitTogether) scale_ = read;
    // Set before the unload, so that Unloading leaves the accepted scale alone.
    taken_ = true;
    Program& p = program();
    SharedState& s = p.state();
    // A full copy, because the form and its params_ may be gone after the unload while the
    // callback and window name are still needed.
    const DefScaleParams params = params_;
    p.Unload(this);
    if (params.Taken) params.Taken();
    p.SwitchMainWindow(params.GraphWindow);
    // The graph's load reports failure through the shared status. The graph window is then
    // unloaded again, but the scale remains taken and the result is still true.
    if (params.CheckGraphLoad && s.InputStatus == "Error") {
        s.InputStatus.clear();
        p.Unload(params.GraphWindow);
    }
    return true;
}

// Leaves taken_ false, so Unloading decides whether fields changed by a refused OK may stay.
void frmDefScale::Exit() { program().Unload(this); }

} // namespace qv
