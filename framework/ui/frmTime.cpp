/*
 * Offers the time units of a fixed table as radio buttons and reports the chosen one by its index.
 * The buttons are created in table order, so a position in options_ is also the index in
 * TimeUnitOptions. Load lays the window out by the measured text and selects the current unit; OK
 * only passes the index to the program's function, which decides what follows.
 */
#include "frmTime.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "TextMeasure.h"
#include "TimeUnit.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace qv {

// The unit is held by reference and read in Load, so it must outlive the dialog.
frmTime::frmTime(Program& program, const TimeUnit& unit, TimeDialogParams params)
    : Form(program, "frmTime"), unit_(unit), params_(std::move(params)) {
    SetBackColor(ColorLightCyan);
    SetCaption("Define Time Dimensions");
    lblComment = MakeLabel(this, "lblComment");
    fraTime = new QGroupBox("Frame1", this);
    fraTime->setObjectName("fraTime");
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const TimeUnitOption& o : TimeUnitOptions) {
        auto* b = new QRadioButton(QLatin1String(o.Caption), fraTime);
        b->setObjectName(QLatin1String(o.ObjectName));
        group->addButton(b);
        options_.push_back(b);
    }
    cmdOk = MakeOkButton(this, "cmdOk");
    cmdExit = MakeExitButton(this, "cmdExit");
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmTime::Load() {
    SharedState& s = program().state();
    StyleLabel(lblComment, ColorYellow, ColorBlack, s.MainFont, Qt::AlignLeft | Qt::AlignVCenter, true);
    lblComment->setText(params_.Comment);
    fraTime->setFont(ToQFont(s.MainFont));
    for (QRadioButton* b : options_) b->setFont(ToQFont(s.MainFont));
    // Must precede the measuring below, which uses this font.
    Picture1().SetFont(s.MainFont);

    // The request is long: it wraps at half of its length.
    const int textWidth = int(std::lround(Picture1().TextWidth(params_.Comment)));
    // A text 8000 wide gives 4300; up to 5400 the minimum of 3000 holds.
    const int labelWidth = std::max(3000, textWidth / 2 + 300);
    const int lineHeight = int(std::lround(Picture1().TextHeight("Xg")));
    // Room for three lines, one more than the halved text needs, as word breaks leave lines partly
    // filled.
    const int labelHeight = 3 * lineHeight + 120;
    PlaceTwips(lblComment, 150, 150, labelWidth, labelHeight);
    const int optionHeight = std::max(300, lineHeight + 60);
    const int frameTop = 150 + labelHeight + 200;
    // Three options of 300 would give 350 + 900 + 100 = 1350.
    const int frameHeight = 350 + optionHeight * int(options_.size()) + 100;
    PlaceTwips(fraTime, 150, frameTop, 2400, frameHeight);
    for (size_t i = 0; i < options_.size(); ++i)
        PlaceTwips(options_[i], 200, 350 + optionHeight * int(i), 2000, optionHeight);
    // OK lines up with the frame's top and Exit with its bottom, both ending at the label's right
    // edge.
    PlaceTwips(cmdOk, 150 + labelWidth - 1000, frameTop, 1000, 450);
    PlaceTwips(cmdExit, 150 + labelWidth - 1000, frameTop + frameHeight - 450, 1000, 450);

    const int width = labelWidth + 300;
    const int height = frameTop + frameHeight + 550;
    SetGeometryTwips((s.ScreenWidth - width) / 2, 0, width, height);
    SelectOption(TimeUnitOptionIndex(unit_.TimeUnitName));
}

void frmTime::Deactivated() { program().Show(Name()); }

std::optional<int> frmTime::SelectedOption() const {
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) return int(i);
    return std::nullopt;
}

void frmTime::SelectOption(std::optional<int> option) {
    // An exclusive group keeps one checked; none is selected only with the group set aside.
    auto* group = options_.front()->group();
    group->setExclusive(false);
    for (size_t i = 0; i < options_.size(); ++i) options_[i]->setChecked(option && *option == int(i));
    group->setExclusive(true);
}

void frmTime::Ok() {
    // Without a function OK does nothing; with no option selected the function receives nullopt.
    if (params_.Ok) params_.Ok(SelectedOption());
}

void frmTime::Exit() { program().Unload(this); }

} // namespace qv
