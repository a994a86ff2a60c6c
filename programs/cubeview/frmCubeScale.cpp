/*
 * Builds the scale dialog, fills it from the program's three axis windows when it loads and writes
 * them back when OK accepts the entries. Entries are parsed one box at a time; a failed parse or a
 * value that breaks a rule puts the focus on its box and ends the attempt with the dialog still
 * open. An accepted scale closes the dialog and switches to the graph window.
 */
#include "cubeview/frmCubeScale.h"
#include "Controls.h"
#include "Fonts.h"
#include "NumberText.h"
#include "Program.h"
#include "cubeview/Cubeview.h"
#include "frmDefScale.h" // TickIntervalFits
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv::cubeview {

namespace {
constexpr int kBoxWidth = 1100;
constexpr int kBoxHeight = 315;
// With boxes 315 high, a step of 400 leaves a gap of 85 between rows.
constexpr int kRowStep = 400;

QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked) {
    return MakeEntryBox(parent, name, left, top, kBoxWidth, kBoxHeight, locked);
}
} // namespace

// The name handed to Form is frmDefScale, not the class name.
frmCubeScale::frmCubeScale(CubeviewProgram& cv) : Form(cv.program(), "frmDefScale"), cv_(cv) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Define Scale");
    setFont(ToQFont({"Arial", 9, false, false}));

    fraExtreme = MakePlacedFrame(this, "fraExtreme", "Extreme Values", 120, 120, 2200, 2650);
    const char* names[] = {"txtXmin", "txtXmax", "txtYmin", "txtYmax", "txtZmin", "txtZmax"};
    const char* captions[] = {"Xmin:", "Xmax:", "Ymin:", "Ymax:", "Zmin:", "Zmax:"};
    // Holding the addresses of the member pointers lets the loop assign them. Names, captions and
    // members are paired by index, so the three arrays must keep the same order.
    QLineEdit** extremes[] = {&txtXmin, &txtXmax, &txtYmin, &txtYmax, &txtZmin, &txtZmax};
    for (int i = 0; i < 6; ++i) {
        MakePlacedCaption(fraExtreme, captions[i], 150, 350 + kRowStep * i, 650);
        *extremes[i] = MakeBox(fraExtreme, names[i], 850, 330 + kRowStep * i, true);
    }

    fraScale = MakePlacedFrame(this, "fraScale", "Scale", 2440, 120, 4000, 1550);
    const char* axes[] = {"Abscissa", "Ordinate", "Height"};
    QLineEdit** starts[] = {&txtXStart, &txtYStart, &txtZStart};
    QLineEdit** ends[] = {&txtXEnd, &txtYEnd, &txtZEnd};
    const char* startNames[] = {"txtXStart", "txtYStart", "txtZStart"};
    const char* endNames[] = {"txtXEnd", "txtYEnd", "txtZEnd"};
    for (int i = 0; i < 3; ++i) {
        // Tops are 350, 750 and 1150; the boxes sit 20 higher than their captions.
        const int top = 350 + kRowStep * i;
        MakePlacedCaption(fraScale, axes[i], 150, top, 900);
        MakePlacedCaption(fraScale, "from", 1080, top, 400);
        *starts[i] = MakeBox(fraScale, startNames[i], 1500, top - 20, false);
        MakePlacedCaption(fraScale, "to", 2680, top, 150);
        *ends[i] = MakeBox(fraScale, endNames[i], 2830, top - 20, false);
    }

    fraInterval = MakePlacedFrame(this, "fraInterval", "Tic Interval", 2440, 1790, 4000, 1550);
    QLineEdit** intervals[] = {&txtXInterval, &txtYInterval, &txtZInterval};
    const char* intervalNames[] = {"txtXInterval", "txtYInterval", "txtZInterval"};
    for (int i = 0; i < 3; ++i) {
        const int top = 350 + kRowStep * i;
        MakePlacedCaption(fraInterval, axes[i], 150, top, 900);
        *intervals[i] = MakeBox(fraInterval, intervalNames[i], 1500, top - 20, false);
    }

    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 120, 2890, 1000, 450);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 1320, 2890, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

// Searches the child widgets by object name and gives null when none has it.
QLineEdit* frmCubeScale::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmCubeScale::Load() {
    // The size follows from the frames at the right, so moving them resizes the dialog: 2440 +
    // 4000 + 220 gives a width of 6660, and 1790 + 1550 + 520 a height of 3860.
    const int width = LeftTwipsOf(fraScale) + WidthTwipsOf(fraScale) + 220;
    const int height = TopTwipsOf(fraInterval) + HeightTwipsOf(fraInterval) + 520;
    SetSizeTwips(width, height);
    const SharedState& s = program().state();
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
    const CubeviewState& c = cv_.cube;
    const std::pair<QLineEdit*, double> shown[] = {
        {txtXmin, c.Abscissa.MinData},   {txtXmax, c.Abscissa.MaxData},   {txtYmin, c.Ordinate.MinData},
        {txtYmax, c.Ordinate.MaxData},   {txtZmin, c.Height.MinData},     {txtZmax, c.Height.MaxData},
        {txtXInterval, c.Abscissa.Tick}, {txtYInterval, c.Ordinate.Tick}, {txtZInterval, c.Height.Tick},
        {txtXStart, c.Abscissa.Start},   {txtXEnd, c.Abscissa.End},       {txtYStart, c.Ordinate.Start},
        {txtYEnd, c.Ordinate.End},       {txtZStart, c.Height.Start},     {txtZEnd, c.Height.End},
    };
    // Ok reads these texts and not the stored doubles, so an untouched box gives back its value as
    // formatted here.
    for (auto [box, value] : shown) box->setText(FormatSignificant(value, 4, 9));
    txtXStart->setFocus();
}

void frmCubeScale::Deactivated() { program().Show(Name()); }

// Writes value only on success; an entry that cannot be parsed or is empty is cleared and its box
// focused.
bool frmCubeScale::Read(QLineEdit* box, double& value) {
    SharedState& s = program().state();
    const ParseResult r = ParseNumber(box->text(), s);
    if (s.InputStatus == "InputError" || !r || r->isEmpty()) {
        // The status belongs to the shared state and is tested again by the next Read, so it must
        // not stay at InputError.
        s.InputStatus.clear();
        box->clear();
        box->setFocus();
        return false;
    }
    value = LeadingNumberValue(*r);
    return true;
}

// Returns false in every case, so Ok can report and stop in one statement. Unlike Read, it leaves
// the text in the box for correction.
bool frmCubeScale::Refuse(QLineEdit* box, const QString& text) {
    program().state().MsgBox(text, Exclamation, "Define Scale");
    box->setFocus();
    return false;
}

bool frmCubeScale::Ok() {
    // Read into copies: a refusal anywhere leaves all three windows as they were.
    AxisWindow x = cv_.cube.Abscissa, y = cv_.cube.Ordinate, z = cv_.cube.Height;
    // The end is not read when the start fails, so only one box is cleared at a time.
    if (!Read(txtXStart, x.Start) || !Read(txtXEnd, x.End)) return false;
    // Equal limits are refused too: from 2 to 2 would give a range of 0. Every range computed
    // below is therefore positive.
    if (x.End <= x.Start) return Refuse(txtXEnd, "Entry for ABSCISSA TO is to small. Try again");
    if (!Read(txtYStart, y.Start) || !Read(txtYEnd, y.End)) return false;
    if (y.End <= y.Start) return Refuse(txtYEnd, "Entry for ORDINATE TO is to small. Try again");
    if (!Read(txtZStart, z.Start) || !Read(txtZEnd, z.End)) return false;
    if (z.End <= z.Start) return Refuse(txtZEnd, "Entry for HEIGHT is to small. Try again");
    // Must come before the interval tests: until here the copies still carry the ranges of the old
    // windows. From 0 to 10 the interval is judged against 10.
    x.Range = x.End - x.Start;
    y.Range = y.End - y.Start;
    z.Range = z.End - z.Start;
    if (!Read(txtXInterval, x.Tick)) return false;
    if (!TickIntervalFits(x.Tick, x.Range))
        return Refuse(txtXInterval,
                      "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again");
    if (!Read(txtYInterval, y.Tick)) return false;
    if (!TickIntervalFits(y.Tick, y.Range))
        return Refuse(txtYInterval,
                      "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again");
    if (!Read(txtZInterval, z.Tick)) return false;
    if (!TickIntervalFits(z.Tick, z.Range))
        return Refuse(txtZInterval, "Entry for TIC INTERVAL HEIGHT is to small or to high. Try again");
    cv_.cube.Abscissa = x;
    cv_.cube.Ordinate = y;
    cv_.cube.Height = z;
    // The program reference is fetched before Unload so that the switch does not go through a
    // dialog that is already gone. The graph takes the windows from the cube state when it loads,
    // hence they are stored first.
    Program& p = program();
    p.Unload(this);
    p.SwitchMainWindow("frmGraph");
    return true;
}

void frmCubeScale::Exit() { program().Unload(this); }

} // namespace qv::cubeview
