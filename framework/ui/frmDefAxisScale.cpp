/*
 * Builds and runs a scale dialog for a single axis, driven by its parameter struct. The
 * constructor places the frames and boxes, Load fills them from the Texts callback and then fits
 * widths and window size to the texts. OK collects the box texts and passes them to the Take
 * callback, which decides: a refusal keeps the dialog open at the named box, an acceptance unloads
 * it and switches to the graph window.
 */
#include "frmDefAxisScale.h"
#include "Controls.h"
#include "Fonts.h"
#include "Program.h"
#include "frmDefScale.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {
constexpr int kBoxWidth = 1100;
constexpr int kBoxHeight = 315;
} // namespace

// The form name is the one frmDefScale uses too, and Deactivated shows the form by that name.
frmDefAxisScale::frmDefAxisScale(Program& program, AxisScaleParams params)
    : Form(program, "frmDefScale"), params_(std::move(params)) {
    SetBackColor(ColorDialogGrey);
    SetCaption("Define Scale");
    setFont(ToQFont({"Arial", 9, false, false}));

    const AxisScaleParams& p = params_;
    fraExtreme =
        MakePlacedFrame(this, "fraExtreme", "Extreme Values", 120, 120, p.ExtremeFrameWidth, p.ExtremeFrameHeight);
    for (std::size_t i = 0; i < p.Extremes.size(); ++i) {
        // Captions sit 20 twips lower than their boxes. With a pitch of 340 the third row (i = 2)
        // has its caption at 1030 and its box at 1010.
        const int row = p.ExtremeRowPitch * static_cast<int>(i);
        MakePlacedCaption(fraExtreme, p.Extremes[i].Caption, 150, 350 + row, p.ExtremeCaptionWidth);
        extremes_.push_back(MakeBox(fraExtreme, p.Extremes[i].Box, p.ExtremeBoxLeft, 330 + row, true));
    }

    // Margin, frame and gap: a frame width of 2700 gives 2940, the value the abscissa dialog
    // passes as ButtonsLeft, so its buttons line up with these frames.
    const int left = 120 + p.ExtremeFrameWidth + 120;
    fraScale = MakePlacedFrame(this, "fraScale", p.ScaleFrameCaption, left, 120, 4000, 750);
    MakePlacedCaption(fraScale, p.AxisCaption, 150, 350, 900);
    MakePlacedCaption(fraScale, "from", 1080, 350, 400);
    start_ = MakeBox(fraScale, "txt" + p.Axis + "Start", 1500, 330, false);
    MakePlacedCaption(fraScale, "to", 2680, 350, 150);
    end_ = MakeBox(fraScale, "txt" + p.Axis + "End", 2830, 330, false);

    fraInterval = MakePlacedFrame(this, "fraInterval", "Tic Interval", left, 990, 4000, 750);
    MakePlacedCaption(fraInterval, p.AxisCaption, 150, 350, 900);
    interval_ = MakeBox(fraInterval, "txt" + p.Axis + "Interval", 1500, 330, false);

    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, p.ButtonsLeft, p.ButtonsTop, 1000, 450);
    cmdOk = MakeOkButton(this, "cmdOk");
    PlaceTwips(cmdOk, p.ButtonsLeft + 1200, p.ButtonsTop, 1000, 450);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });

    if (p.Note) {
        lblComment = MakeLabel(this, "lblComment", *p.Note);
        lblComment->setWordWrap(true);
        PlaceTwips(lblComment, 120, 2480, 6820, 300);
    }
}

QLineEdit* frmDefAxisScale::MakeBox(QWidget* parent, const QString& name, int left, int top, bool locked) {
    return MakeEntryBox(parent, name, left, top, kBoxWidth, kBoxHeight, locked);
}

QLineEdit* frmDefAxisScale::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

AxisScaleTexts frmDefAxisScale::Entries() const {
    AxisScaleTexts texts;
    for (const QLineEdit* box : extremes_) texts.Extremes.push_back(box->text());
    texts.Start = start_->text();
    texts.End = end_->text();
    texts.Interval = interval_->text();
    return texts;
}

void frmDefAxisScale::Load() {
    if (params_.Texts) {
        const AxisScaleTexts texts = params_.Texts();
        // The boxes set the count: surplus texts are ignored, and a box without a text is emptied.
        for (std::size_t i = 0; i < extremes_.size(); ++i)
            extremes_[i]->setText(i < texts.Extremes.size() ? texts.Extremes[i] : QString());
        start_->setText(texts.Start);
        end_->setText(texts.End);
        interval_->setText(texts.Interval);
    }
    // Every text whole, from its first digit.
    std::vector<QLineEdit*> boxes = extremes_;
    boxes.insert(boxes.end(), {start_, end_, interval_});
    for (QLineEdit* box : boxes) box->setCursorPosition(0);
    // Must follow the setting of the texts, whose widths it measures, and precede the size
    // calculation, because it can move and widen the frames read there.
    WidenBoxesToTheirTexts(this, boxes);
    // Before any widening, a frame left of 2940 gives 2940 + 4000 + 220 = 7160 twips.
    const int width = LeftTwipsOf(fraScale) + WidthTwipsOf(fraScale) + 220;
    const int height = lblComment ? TopTwipsOf(lblComment) + HeightTwipsOf(lblComment) + 100
                                  : TopTwipsOf(fraInterval) + HeightTwipsOf(fraInterval) + 520;
    SetSizeTwips(width, height);
    const SharedState& state = program().state();
    MoveTwips((state.ScreenWidth - width) / 2, (state.ScreenHeight - height) / 2);
    start_->setFocus();
}

void frmDefAxisScale::Deactivated() { program().Show(Name()); }

bool frmDefAxisScale::Ok() {
    Program& p = program();
    SharedState& s = p.state();
    // Without a Take callback the default answer stands, which is a refusal, so the dialog stays
    // open.
    const AxisScaleTaken out = params_.Take ? params_.Take(s, Entries()) : AxisScaleTaken{};
    if (!out.Accepted) {
        if (QLineEdit* box = Box(out.FocusField)) {
            if (out.ClearField) box->clear();
            if (!out.Message.isEmpty()) s.MsgBox(out.Message, Exclamation, "Define Scale");
            // The focus comes last, after the message, so that the cursor ends up in the refused
            // box.
            box->setFocus();
        } else if (!out.Message.isEmpty()) {
            s.MsgBox(out.Message, Exclamation, "Define Scale");
        }
        return false;
    }
    // Fetched before the unload, because params_ belongs to the dialog and may be gone afterwards.
    // From here on the code uses locals alone.
    const QString graph = params_.GraphWindow ? params_.GraphWindow() : QString("frmGraph");
    p.Unload(this);
    p.SwitchMainWindow(graph);
    return true;
}

void frmDefAxisScale::Exit() { program().Unload(this); }

} // namespace qv
