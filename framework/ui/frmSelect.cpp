/*
 * Offers up to four radio buttons in a frame and hands the dialog itself to the program's OK
 * action. The buttons are built once; each Load asks the choice callback for texts and options,
 * hides the buttons not needed and sizes the window around the rest. Options count from 1 for
 * callers and from 0 in the vector.
 */
#include "frmSelect.h"
#include "Controls.h"
#include "Fonts.h"
#include "Layout.h"
#include "Program.h"
#include "Twips.h"
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace qv {

namespace {
constexpr int kLeft = 200, kFrameTop = 200, kFrameWidth = 4200;
constexpr int kOptionTop = 350, kOptionHeight = 300, kOptionGap = 60;
constexpr int kButtonWidth = 1000, kButtonHeight = 450;
} // namespace

frmSelect::frmSelect(Program& program, std::function<SelectChoice()> choice, std::function<void(frmSelect&)> onOk)
    : Form(program, "frmSelect"), choice_(std::move(choice)), onOk_(std::move(onOk)) {
    SetBackColor(ColorLightCyan);
    SetCaption("Select Filter");
    fraP = new QGroupBox(this);
    fraP->setObjectName("fraP");
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < MaxOptions; ++i) {
        auto* o = new QRadioButton(fraP);
        o->setObjectName(QString("optP(%1)").arg(i + 1));
        group->addButton(o, i + 1);
        optP.push_back(o);
    }
    cmdOk = MakeOkButton(this, "cmdOk");
    cmdExit = MakeExitButton(this, "cmdExit");
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmSelect::Load() {
    SharedState& s = program().state();
    const SelectChoice c = choice_ ? choice_() : SelectChoice{};
    SetCaption(c.Caption);
    fraP->setTitle(c.Frame);
    fraP->setFont(ToQFont(s.MainFont));
    // Options beyond the fourth are dropped, as there is no button for them.
    const int shown = std::min<int>(static_cast<int>(c.Options.size()), MaxOptions);
    // Wide enough for the longest option with its button, never narrower than the design.
    int frameWidth = kFrameWidth;
    for (int i = 0; i < shown; ++i) {
        const QRadioButton* o = optP[static_cast<size_t>(i)];
        const int text = static_cast<int>(PixelsToTwipsX(
            QFontMetrics(ToQFont(s.MainFont)).horizontalAdvance(c.Options[i]) + o->iconSize().width() + 24));
        // 400 is the margin left and right of the button, 200 is spare. A button needing 4000
        // twips widens the frame to 4600; up to 3600 the frame keeps its 4200.
        frameWidth = std::max(frameWidth, text + 400 + 200);
    }
    // Without any option this value stands, and the frame is 650 high.
    int lastBottom = kOptionTop;
    for (int i = 0; i < MaxOptions; ++i) {
        QRadioButton* o = optP[static_cast<size_t>(i)];
        o->setFont(ToQFont(s.MainFont));
        o->setVisible(i < shown);
        if (i >= shown) continue;
        o->setText(c.Options[i]);
        // Three options start at 350, 710 and 1070, so the last ends at 1370 and the frame becomes
        // 1670 high.
        const int top = kOptionTop + i * (kOptionHeight + kOptionGap);
        PlaceTwips(o, 200, top, frameWidth - 400, kOptionHeight);
        lastBottom = top + kOptionHeight;
    }
    const int frameHeight = lastBottom + 300;
    PlaceTwips(fraP, kLeft, kFrameTop, frameWidth, frameHeight);
    const int buttonTop = kFrameTop + frameHeight + 200;
    PlaceTwips(cmdOk, kLeft, buttonTop, kButtonWidth, kButtonHeight);
    PlaceTwips(cmdExit, kLeft + frameWidth - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    const int width = kLeft + frameWidth + 200;
    const int height = buttonTop + kButtonHeight + 500;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, (s.ScreenHeight - height) / 2);
    // A reload keeps no selection of another question.
    for (QRadioButton* o : optP) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    SelectOption(c.Selected);
    cmdOk->setFocus();
}

void frmSelect::Deactivated() { program().Show(Name()); }

int frmSelect::SelectedOption() const {
    // A checked button that is hidden does not count. isHidden looks at the button alone, so the
    // answer does not depend on the window being on screen.
    for (size_t i = 0; i < optP.size(); ++i)
        if (!optP[i]->isHidden() && optP[i]->isChecked()) return static_cast<int>(i) + 1;
    return 0;
}

void frmSelect::SelectOption(int index) {
    // An index out of range, such as 0 for no preselection, changes nothing.
    if (index < 1 || index > MaxOptions) return;
    optP[static_cast<size_t>(index - 1)]->setChecked(true);
}

void frmSelect::Ok() {
    // The dialog is not closed here; that is left to the action, which can read SelectedOption
    // from it.
    if (onOk_) onOk_(*this);
}

void frmSelect::Exit() { program().Unload(this); }

} // namespace qv
