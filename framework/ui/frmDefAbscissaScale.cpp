#include "frmDefAbscissaScale.h"
#include "Controls.h"
#include "Fonts.h"
#include "NumberText.h"
#include "Program.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {
constexpr int kBoxWidth = 1100;
constexpr int kBoxHeight = 315;
} // namespace

frmDefAbscissaScale::frmDefAbscissaScale(Program& program, AbscissaScaleParams params)
    : Form(program, "frmDefScale"), params_(std::move(params)) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Define Scale");
    setFont(ToQFont({"Arial", 9, false, false}));

    fraExtreme = MakePlacedFrame(this, "fraExtreme", "Extreme Values", 120, 120, 2700, 1750);
    const char* names[] = {"txtXMin", "txtXMax", "txtLowerSD", "txtUpperSD"};
    const char* captions[] = {"Xmin:", "Xmax:", "Mean - 3*SD:", "Mean + 3*SD:"};
    for (int i = 0; i < 4; ++i) {
        MakePlacedCaption(fraExtreme, captions[i], 150, 350 + 340 * i, 1250);
        extremes_[i] = MakeBox(fraExtreme, names[i], 1450, 330 + 340 * i, true);
    }

    fraScale = MakePlacedFrame(this, "fraScale", params_.ScaleFrameCaption, 2940, 120, 4000, 750);
    MakePlacedCaption(fraScale, "Abscissa", 150, 350, 900);
    MakePlacedCaption(fraScale, "from", 1080, 350, 400);
    txtXStart = MakeBox(fraScale, "txtXStart", 1500, 330, false);
    MakePlacedCaption(fraScale, "to", 2680, 350, 150);
    txtXEnd = MakeBox(fraScale, "txtXEnd", 2830, 330, false);

    fraInterval = MakePlacedFrame(this, "fraInterval", "Tic Interval", 2940, 990, 4000, 750);
    MakePlacedCaption(fraInterval, "Abscissa", 150, 350, 900);
    txtXInterval = MakeBox(fraInterval, "txtXInterval", 1500, 330, false);

    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 2940, 1900, 1000, 450);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, 4140, 1900, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });

    lblComment = MakeLabel(this, "lblComment", params_.Note);
    lblComment->setWordWrap(true);
    PlaceTwips(lblComment, 120, 2480, 6820, 300);
}

QLineEdit* frmDefAbscissaScale::MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked) {
    return MakeEntryBox(parent, name, left, top, kBoxWidth, kBoxHeight, locked);
}

QLineEdit* frmDefAbscissaScale::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

void frmDefAbscissaScale::Load() {
    const int width = LeftTwipsOf(fraScale) + WidthTwipsOf(fraScale) + 220;
    const int height = TopTwipsOf(lblComment) + HeightTwipsOf(lblComment) + 100;
    SetSizeTwips(width, height);
    const SharedState& state = program().state();
    MoveTwips((state.ScreenWidth - width) / 2, (state.ScreenHeight - height) / 2);
    const std::array<QString, 4> extremes = params_.Extremes ? params_.Extremes() : std::array<QString, 4>{};
    for (int i = 0; i < 4; ++i) extremes_[i]->setText(extremes[i]);
    if (!params_.Scales.empty() && params_.Scales.front()) {
        const GraphScale& g = *params_.Scales.front();
        txtXStart->setText(FormatSignificant(g.XStart, 4, 9));
        txtXEnd->setText(FormatSignificant(g.XEnd, 4, 9));
        txtXInterval->setText(FormatSignificant(g.XTick, 4, 9));
    }
    txtXStart->setFocus();
}

void frmDefAbscissaScale::Deactivated() { program().Show(Name()); }

bool frmDefAbscissaScale::Ok() {
    Program& p = program();
    const AbscissaScaleOutcome out =
        TakeAbscissaScale(p.state(), {txtXStart->text(), txtXEnd->text(), txtXInterval->text()}, params_.Scales);
    if (!out.Accepted) {
        if (QLineEdit* box = Box(out.FocusField)) {
            if (out.ClearField) box->clear();
            box->setFocus();
        }
        return false;
    }
    const QString graph = params_.GraphWindow;
    p.Unload(this);
    p.SwitchMainWindow(graph);
    return true;
}

void frmDefAbscissaScale::Exit() { program().Unload(this); }

} // namespace qv
