/*
 * Builds a dialog from a list of option texts, lays it out in twips from measured texts, and
 * copies the object chosen. An option click stores its index, counted from 1, in the shared
 * ClipboardChoice. OK runs the function given to the constructor; CopyObjectToClipboard can serve
 * there, looking the index up in a list of objects, showing that object's window and running its
 * Copy. PictureObject and TableObject make such entries. Comments and subtitle must be set before
 * Load, which reads them when it places the labels.
 */
#include "frmClipboard.h"
#include "ClipboardPictures.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "frmComment.h"
#include "frmDefFunction.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace qv {

namespace {
constexpr int kOptionHeight = 300;
// Rounds to the nearest twip instead of cutting off: 1234.6 gives 1235.
int Whole(double twips) { return static_cast<int>(std::lround(twips)); }
} // namespace

frmClipboard::frmClipboard(Program& program, QStringList options, std::function<void(frmClipboard&)> onOk)
    : Form(program, "frmClipboard"), options_(std::move(options)), onOk_(std::move(onOk)) {
    SetBackColor(ColorLightCyan);
    SetCaption("Copy to Clipboard");
    lblComment = MakeLabel(this, "lblComment");
    fraClipboard = new QGroupBox("objects for clipboard", this);
    fraClipboard->setObjectName("fraClipboard");
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < options_.size(); ++i) {
        auto* o = new QRadioButton(options_[i], fraClipboard);
        o->setObjectName(QString("optClipboard(%1)").arg(i + 1));
        // Ids count from 1, as the object names do. SelectedOption goes by position in
        // optClipboard, so the buttons must stay in the order of options_.
        group->addButton(o, i + 1);
        connect(o, &QRadioButton::clicked, this, [this] { OptionClick(); });
        optClipboard.push_back(o);
    }
    cmdExit = MakeExitButton(this, "cmdExit");
    cmdOk = MakeOkButton(this, "cmdOk");
    lblComplete = MakeLabel(this, "lblComplete");
    lblComplete->hide();
    picGraph = new PictureBox(this);
    picGraph->setObjectName("picGraph");
    picGraph->SetBorderStyle(0);
    picGraph->SetBackColor(ColorWhite);
    picGraph->hide();
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmClipboard::Load() {
    SharedState& s = program().state();
    const FontSpec& font = s.MainFont;
    StyleLabel(lblComment, ColorYellow, ColorBlack, font, Qt::AlignLeft | Qt::AlignVCenter);
    StyleLabel(lblComplete, ColorLightCyan, ColorBlack, font, Qt::AlignLeft | Qt::AlignTop);
    fraClipboard->setFont(ToQFont(font));
    for (QRadioButton* o : optClipboard) o->setFont(ToQFont(font));
    Picture1().SetFont(font);

    // lblComment2 has two uses: the lower comment below the frame or the subtitle above it. A
    // subtitle wins: the standard procedure text is then shown and both own comments are left out.
    const bool twoComments = lblComment2 != nullptr && subtitle_.isEmpty();
    const QString comment = twoComments ? commentAbove_
                                        : QString("Procedure:") + "\n" +
                                              "Select one of the possible objects, press OK, change to" + "\n" +
                                              "the chosen application and select menu position PASTE";
    lblComment->setText(comment);
    lblComplete->setText(QString("\n") + "Transfer complete");

    const int left = 200;
    const int commentTop = 200;
    // One width serves the comments, the frame and the button row, so their right edges line up.
    int width = Whole(Picture1().TextWidth(comment)) + 100;
    if (twoComments) {
        StyleLabel(lblComment2, ColorYellow, ColorBlack, font, Qt::AlignLeft | Qt::AlignVCenter);
        lblComment2->setText(commentBelow_);
        width = std::max(width, Whole(Picture1().TextWidth(commentBelow_)) + 100);
    }
    const int commentHeight = Whole(Picture1().TextHeight(comment)) + 60;
    PlaceTwips(lblComment, left, commentTop, width, commentHeight);
    // An option row is one line of the font plus 60, but at least 300: a line of 225 still gives
    // 300, one of 270 gives 330.
    const int optionHeight = std::max(kOptionHeight, Whole(Picture1().TextHeight("Xg") + 60));
    int frameTop = commentTop + commentHeight + 200;
    if (!subtitle_.isEmpty() && lblComment2) {
        StyleLabel(lblComment2, ColorLightCyan, ColorBlack, font, Qt::AlignLeft | Qt::AlignVCenter);
        lblComment2->setText(subtitle_);
        const int line = Whole(Picture1().TextHeight(subtitle_));
        PlaceTwips(lblComment2, left, frameTop, width, line);
        frameTop += line + 200;
    }
    // 350 lies above the first option and 100 below the last: three options of 300 make a frame of
    // 350 + 900 + 100 = 1350.
    const int frameHeight = 350 + optionHeight * static_cast<int>(optClipboard.size()) + 100;
    PlaceTwips(fraClipboard, left, frameTop, width, frameHeight);
    for (size_t i = 0; i < optClipboard.size(); ++i)
        PlaceTwips(optClipboard[i], 200, 350 + optionHeight * static_cast<int>(i), width - 300, optionHeight);
    int buttonTop = frameTop + frameHeight + 200;
    // The lower comment takes the place the buttons would have had and pushes them down by its
    // height plus 200.
    if (twoComments) {
        const int below = Whole(Picture1().TextHeight(commentBelow_)) + 60;
        PlaceTwips(lblComment2, left, buttonTop, width, below);
        buttonTop += below + 200;
    }
    PlaceTwips(cmdExit, left, buttonTop, 1000, 450);
    PlaceTwips(cmdOk, left + width - 1000, buttonTop, 1000, 450);
    // The completion label gets its room in the window although it is hidden, so showing the
    // standard text needs no resizing.
    const int completeTop = buttonTop + 450 + 200;
    const int completeHeight = Whole(Picture1().TextHeight(lblComplete->text())) + 20;
    PlaceTwips(lblComplete, left, completeTop, width, completeHeight);

    const int windowWidth = left + width + 300;
    const int windowHeight = completeTop + completeHeight + 500;
    SetSizeTwips(windowWidth, windowHeight);
    MoveTwips((s.ScreenWidth - windowWidth) / 2, (s.ScreenHeight - windowHeight) / 2);
    // A choice still stored from before is selected again when the window is laid out anew; 0
    // selects nothing. SelectOption ignores an index beyond this dialog's options.
    if (s.ClipboardChoice > 0) SelectOption(s.ClipboardChoice);
}

void frmClipboard::Deactivated() { program().Show(Name()); }

// Only stores the texts and makes the label on first use; Load gives it text, colours and place.
// SetSubtitle shares the same label.
void frmClipboard::SetComments(const QString& above, const QString& below) {
    commentAbove_ = above;
    commentBelow_ = below;
    if (!lblComment2) lblComment2 = MakeLabel(this, "lblComment2");
}

void frmClipboard::SetSubtitle(const QString& text) {
    subtitle_ = text;
    if (!lblComment2) lblComment2 = MakeLabel(this, "lblComment2");
}

int frmClipboard::SelectedOption() const {
    for (size_t i = 0; i < optClipboard.size(); ++i)
        if (optClipboard[i]->isChecked()) return static_cast<int>(i) + 1;
    return 0;
}

void frmClipboard::SelectOption(int index) {
    if (index < 1 || index > static_cast<int>(optClipboard.size())) return;
    optClipboard[index - 1]->setChecked(true);
    // setChecked does not emit clicked, so the work of a click is done here directly.
    OptionClick();
}

void frmClipboard::OptionClick() {
    program().state().ClipboardChoice = SelectedOption();
    lblComplete->hide();
}
void frmClipboard::ShowComplete() { lblComplete->show(); }

void frmClipboard::ShowComplete(const QString& text) {
    lblComplete->setText(text);
    const int width = Whole(Picture1().TextWidth(text)) + 100;
    const int height = Whole(Picture1().TextHeight(text)) + 20;
    // The label keeps its corner and can only grow. A label at 200 with a width of 5000 needs a
    // window of 5500; a window already that wide keeps its size.
    PlaceTwips(lblComplete, LeftTwipsOf(lblComplete), TopTwipsOf(lblComplete),
               std::max(WidthTwipsOf(lblComplete), width), std::max(HeightTwipsOf(lblComplete), height));
    const int right = LeftTwipsOf(lblComplete) + WidthTwipsOf(lblComplete) + 300;
    if (right > WidthTwips()) SetSizeTwips(right, HeightTwips());
    lblComplete->show();
}
// isHidden gives the label's own state; isVisible would also be false while the dialog itself is
// not on the screen.
bool frmClipboard::CompleteShown() const { return !lblComplete->isHidden(); }

void frmClipboard::Ok() {
    if (onOk_) onOk_(*this);
}

void frmClipboard::Exit() { program().Unload(this); }

void CopyObjectToClipboard(Program& program, frmClipboard& dialog, const std::vector<ClipboardObject>& objects) {
    SharedState& s = program.state();
    const int choice = dialog.SelectedOption();
    // Stored before the check, so OK without a selection leaves 0 here and not an earlier choice.
    s.ClipboardChoice = choice;
    if (choice < 1 || choice > static_cast<int>(objects.size())) {
        s.MsgBox("No option selected, try again !", Exclamation);
        s.InputStatus = "Error";
        return;
    }
    program.Unload(program.CurrentMainWindow());
    dialog.Picture().Cls();
    // The objects must be listed in the order of the dialog's options: choice 2 takes objects[1].
    const ClipboardObject& object = objects[choice - 1];
    Form* window = program.Show(object.Window);
    // Stops at the first failure: no window, an empty Copy, or a Copy that returns false. The
    // dialog is shown again in each case, but ShowComplete is then not called.
    const bool copied = window && object.Copy && object.Copy(program, *window, dialog);
    program.Show(dialog.Name());
    if (copied) dialog.ShowComplete();
}

ClipboardObject PictureObject(const QString& window, const QString& picture) {
    // The name is captured by value because the function is run long after this call has returned.
    return {window, [picture](Program& program, Form& w, frmClipboard&) {
                // The picture as drawn on screen, not drawn again for the clipboard.
                auto* pic = w.findChild<PictureBox*>(picture);
                if (!pic) return false;
                CopyPictureToClipboard(program, *pic);
                return true;
            }};
}

ClipboardObject TableObject(const QString& window, const QString& grid, TableDescription (*kind)(const FlexGrid&)) {
    return {window, [grid, kind](Program& program, Form& w, frmClipboard& dialog) {
                auto* g = w.findChild<FlexGrid*>(grid);
                if (!g) return false;
                const TableDescription* own = w.Table(grid);
                // The window's own description comes first; kind is called only when the window
                // has none for this grid.
                const TableDescription table = own ? *own : kind(*g);
                if (!DrawTablePicture(program.state(), *g, table, dialog.Picture())) return false;
                CopyPictureToClipboard(program, dialog.Picture());
                return true;
            }};
}

void ClipboardCommand(Program& program) {
    // Load selects a stored choice above 0, so the choice must be cleared before the dialog is
    // shown.
    program.state().ClipboardChoice = 0;
    program.Show("frmClipboard");
}

} // namespace qv
