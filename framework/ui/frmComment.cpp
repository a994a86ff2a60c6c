#include "frmComment.h"
#include "Layout.h"
#include "MarginCanvas.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "TextMeasure.h"
#include "frmDefFunction.h"
#include <QPushButton>
#include <cmath>

namespace qv {

namespace {
constexpr Color kBack = 0xC0FFFF;
int Whole(double twips) { return static_cast<int>(std::lround(twips)); }
} // namespace

frmComment::frmComment(Program& program, CommentParams params)
    : Form(program, "frmComment"), params_(std::move(params)) {
    SetBackColor(kBack);
    // The title bar names the explanation as its title label does.
    SetCaption(params_.Title);
    lblTitle = MakeLabel(this, "lblTitle", params_.Title);
    lblTitle->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblTitle, 0, 100, 4000, 400);
    cmdExit = MakeExitButton(this, "cmdExit");
    PlaceTwips(cmdExit, 0, 0, 1000, 450);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

void frmComment::Load() {
    SharedState& s = program().state();
    SetTitleLabel(*this, lblTitle, params_.Title, 0);
    s.TextFont = params_.TextFont;
    Picture1().SetFont(s.TextFont);

    // The window is as wide as the line that measures it; it takes that width and a generous
    // height before the text is drawn, so that nothing of the drawing falls outside the picture.
    const int width = Whole(Picture1().TextWidth(params_.WidthLine)) + 300;
    SetSizeTwips(width, 8000);
    MoveTwips(LeftTwips(), 0);
    Canvas& c = DrawingCanvas();
    c.Cls();
    c.ScaleTwips();
    c.ForeColor = ColorBlack;
    c.CurrentX = 0;
    c.CurrentY = TopTwipsOf(lblTitle) + HeightTwipsOf(lblTitle) + 150;
    const double top = c.CurrentY;
    if (params_.Draw) params_.Draw(c, false);
    int bottom = Whole(c.CurrentY);
    if (bottom > 8000) {
        // A larger screen font than the usual one: draw again on a taller window.
        SetSizeTwips(width, bottom + 500);
        c.Cls();
        c.ScaleTwips();
        c.CurrentX = 0;
        c.CurrentY = top;
        if (params_.Draw) params_.Draw(c, false);
        bottom = Whole(c.CurrentY);
    }
    const int buttonTop = bottom + 200;
    const int buttonWidth = WidthTwipsOf(cmdExit);
    PlaceTwips(cmdExit, (width - buttonWidth) / 2, buttonTop, buttonWidth, HeightTwipsOf(cmdExit));
    const int height = buttonTop + HeightTwipsOf(cmdExit) + 200;
    SetSizeTwips(width, height);
    MoveTwips((s.ScreenWidth - width) / 2, 0);
    SetLeftTwips(lblTitle, (width - WidthTwipsOf(lblTitle)) / 2);
}

void frmComment::Deactivated() {
    Program& p = program();
    const QString name = Name();
    p.Unload(this);
    p.Show(name);
}

void frmComment::Exit() { program().Unload(this); }

QString ExplanationTooWideMessage() {
    return QString("Printable width to small for printing text on same page") + "\n\n" +
           "          Adjust font, margins or paper orientation !";
}

bool PrintExplanationPage(Program& program, const QString& window) {
    auto* form = qobject_cast<frmComment*>(program.Show(window));
    if (!form) return false;
    SharedState& s = program.state();
    Printer& printer = program.printer();
    const PageSetup& page = s.Page;
    if (form->WidthTwips() - 200 > page.PrintableWidth) {
        s.MsgBox(ExplanationTooWideMessage(), Exclamation, "Print");
        printer.KillDoc();
        return false;
    }
    Canvas& c = printer.canvas();
    c.CurrentY = page.OffsetTop;
    PrintTitleBlock(c, page, *form);
    const double y = c.CurrentY;
    // The origin at the left margin below the title, in twips: the whole printable area is
    // mapped, so that one unit stays one twip of paper (mapping it onto the printable width
    // between the margins would stretch the text's moves and put x = 0 right of the margin).
    const double width = c.ScaleWidth(), height = c.ScaleHeight();
    c.Scale(-page.OffsetLeft, -y, width - page.OffsetLeft, height - y);
    c.CurrentX = 0;
    c.CurrentY = 0;
    // The scale begins at the printable origin; every line of the text begins at the margin.
    MarginCanvas text(c, 0);
    if (form->Params().Draw) form->Params().Draw(text, true);
    c.ScaleTwips();
    printer.EndPage();
    return true;
}

void PrintExplanationCommand(Program& program, const QString& window) {
    Canvas& c = program.printer().canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
    PrintExplanationPage(program, window);
}

} // namespace qv
