#include "homoset/frmDefScale.h"
#include "Controls.h"
#include "Fonts.h"
#include "NumberText.h"
#include "Program.h"
#include "homoset/Homoset.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace qv::homoset {

namespace {
constexpr int kBoxWidth = 1100;
constexpr int kBoxHeight = 315;

QString FS4(double v) { return FormatSignificant(v, 4, 9); }

std::optional<double> Read(SharedState& state, const QString& text) {
    const ParseResult r = ParseNumber(text, state);
    if (state.InputStatus == "InputError" || !r || r->isEmpty()) {
        state.InputStatus.clear();
        return std::nullopt;
    }
    return LeadingNumberValue(*r);
}

} // namespace

OrdinateEntryOutcome ApplyOrdinateEntries(SharedState& state, GraphScale& scale, const QString& from, const QString& to,
                                          const QString& interval) {
    const std::optional<double> start = Read(state, from);
    if (!start) return {false, QString(), OrdinateField::From, true};
    const std::optional<double> end = Read(state, to);
    if (!end) return {false, QString(), OrdinateField::To, true};
    const std::optional<double> tick = Read(state, interval);
    if (!tick) return {false, QString(), OrdinateField::Interval, true};
    if (*end <= *start) return {false, "Entry for ORDINATE TO is to small. Try again", OrdinateField::To, false};
    const double range = *end - *start;
    if (*tick < range / 20 || *tick > range)
        return {false, "Entry for TIC INTERVAL ORDINATE is to small or to high. Try again", OrdinateField::Interval,
                false};
    scale.YStart = *start;
    scale.YEnd = *end;
    scale.YRange = range;
    scale.YTick = *tick;
    return {true, QString(), OrdinateField::None, false};
}

frmDefScale::frmDefScale(HomosetProgram& module) : Form(module.program(), "frmDefScale"), module_(module) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Define Scale");
    setFont(ToQFont({"Arial", 9, false, false}));

    fraExtreme = MakePlacedFrame(this, "fraExtreme", "Extreme Values", 120, 120, 2200, 1150);
    MakePlacedCaption(fraExtreme, "Ymin:", 150, 350, 650);
    txtYmin = MakeBox(fraExtreme, "txtYmin", 850, 330, true);
    MakePlacedCaption(fraExtreme, "Ymax:", 150, 750, 650);
    txtYmax = MakeBox(fraExtreme, "txtYmax", 850, 730, true);

    fraScale = MakePlacedFrame(this, "fraScale", "Scale", 2440, 120, 4000, 750);
    MakePlacedCaption(fraScale, "Ordinate", 150, 350, 900);
    MakePlacedCaption(fraScale, "from", 1080, 350, 400);
    txtYStart = MakeBox(fraScale, "txtYStart", 1500, 330, false);
    MakePlacedCaption(fraScale, "to", 2680, 350, 150);
    txtYEnd = MakeBox(fraScale, "txtYEnd", 2830, 330, false);

    fraInterval = MakePlacedFrame(this, "fraInterval", "Tic Interval", 2440, 990, 4000, 750);
    MakePlacedCaption(fraInterval, "Ordinate", 150, 350, 900);
    txtYInterval = MakeBox(fraInterval, "txtYInterval", 1500, 330, false);

    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 120, 1450, 1000, 450);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 1320, 1450, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

QLineEdit* frmDefScale::MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked) {
    return MakeEntryBox(parent, name, left, top, kBoxWidth, kBoxHeight, locked);
}

QLineEdit* frmDefScale::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmDefScale::Load() {
    const int width = LeftTwipsOf(fraScale) + WidthTwipsOf(fraScale) + 220;
    const int height = TopTwipsOf(fraInterval) + HeightTwipsOf(fraInterval) + 520;
    SetSizeTwips(width, height);
    const SharedState& s = program().state();
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
    txtYmin->setText(FS4(s.Scale.YMin));
    txtYmax->setText(FS4(s.Scale.YMax));
    txtYStart->setText(FS4(s.Scale.YStart));
    txtYEnd->setText(FS4(s.Scale.YEnd));
    txtYInterval->setText(FS4(s.Scale.YTick));
    txtYStart->setFocus();
}

void frmDefScale::Deactivated() { program().Show(Name()); }

bool frmDefScale::Ok() {
    Program& p = program();
    SharedState& s = p.state();
    const OrdinateEntryOutcome out =
        ApplyOrdinateEntries(s, s.Scale, txtYStart->text(), txtYEnd->text(), txtYInterval->text());
    if (!out.Success) {
        QLineEdit* box = out.Focus == OrdinateField::From ? txtYStart
                         : out.Focus == OrdinateField::To ? txtYEnd
                                                          : txtYInterval;
        if (out.ClearField) box->clear();
        if (!out.Message.isEmpty()) s.MsgBox(out.Message, Exclamation, "Define Scale");
        box->setFocus();
        return false;
    }
    const QString graph = module_.GraphWindow();
    p.Unload(this);
    p.SwitchMainWindow(graph);
    return true;
}

void frmDefScale::Exit() { program().Unload(this); }

} // namespace qv::homoset
