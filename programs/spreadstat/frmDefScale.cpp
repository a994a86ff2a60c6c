#include "spreadstat/frmDefScale.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "spreadstat/Scale.h"
#include "spreadstat/Spreadstat.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv::spreadstat {

namespace {
constexpr int kBoxWidth = 1100;
constexpr int kBoxHeight = 315;
} // namespace

frmDefScale::frmDefScale(SpreadstatProgram& module) : Form(module.program(), "frmDefScale"), module_(module) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Define Scale");
    setFont(ToQFont({"Arial", 9, false, false}));

    fraExtreme = MakePlacedFrame(this, "fraExtreme", "Extreme Values", 120, 120, 2200, 1150);
    MakePlacedCaption(fraExtreme, "Xmin:", 150, 350, 650);
    txtXmin = MakeBox(fraExtreme, "txtXmin", 850, 330, true);
    MakePlacedCaption(fraExtreme, "Xmax:", 150, 750, 650);
    txtXmax = MakeBox(fraExtreme, "txtXmax", 850, 730, true);

    fraScale = MakePlacedFrame(this, "fraScale", "Scale", 2440, 120, 4000, 750);
    MakePlacedCaption(fraScale, "Abscissa", 150, 350, 900);
    MakePlacedCaption(fraScale, "from", 1080, 350, 400);
    txtXStart = MakeBox(fraScale, "txtXStart", 1500, 330, false);
    MakePlacedCaption(fraScale, "to", 2680, 350, 150);
    txtXEnd = MakeBox(fraScale, "txtXEnd", 2830, 330, false);

    fraInterval = MakePlacedFrame(this, "fraInterval", "Tic Interval", 2440, 990, 4000, 750);
    MakePlacedCaption(fraInterval, "Abscissa", 150, 350, 900);
    txtXInterval = MakeBox(fraInterval, "txtXInterval", 1500, 330, false);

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
    const ScaleEntryTexts texts = ScaleEntryTextsFor(module_.st, s.ViewMode);
    txtXmin->setText(texts.XMin);
    txtXmax->setText(texts.XMax);
    txtXStart->setText(texts.XStart);
    txtXEnd->setText(texts.XEnd);
    txtXInterval->setText(texts.XInterval);
    txtXStart->setFocus();
}

void frmDefScale::Deactivated() { program().Show(Name()); }

bool frmDefScale::Ok() {
    Program& p = program();
    SharedState& s = p.state();
    const ScaleEntryOutcome outcome =
        ApplyScaleEntries(s, module_.st, s.ViewMode,
                          {txtXmin->text(), txtXmax->text(), txtXStart->text(), txtXEnd->text(), txtXInterval->text()});
    if (!outcome.Success) {
        QLineEdit* box = outcome.Focus == ScaleField::XStart ? txtXStart
                         : outcome.Focus == ScaleField::XEnd ? txtXEnd
                                                             : txtXInterval;
        if (outcome.ClearField) box->clear();
        if (!outcome.Message.isEmpty()) s.MsgBox(outcome.Message, Exclamation, "Define Scale");
        box->setFocus();
        return false;
    }
    p.Unload(this);
    p.SwitchMainWindow(module_.GraphWindow());
    return true;
}

void frmDefScale::Exit() { program().Unload(this); }

} // namespace qv::spreadstat
