#include "frmComment.h"
#include "Layout.h"
#include "MainWindow.h"
#include "MarginCanvas.h"
#include "PictureBox.h"
#include "Printer.h"
#include "Program.h"
#include "TablePrinting.h"
#include "TextExtentCanvas.h"
#include "TextMeasure.h"
#include "frmDefFunction.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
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
    if (params_.GivesWayTo.isEmpty()) return;
    // Once such a dialog is gone (its window has handed on the focus by then) the explanation
    // is in front again.
    connect(program.Main().Area(), &QMdiArea::subWindowActivated, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!KeepsInFront() || !SubWindow() || !SubWindow()->isVisible()) return;
            if (this->program().Main().Area()->activeSubWindow() != SubWindow()) this->program().Show(Name());
        });
    });
}

void frmComment::Load() {
    SharedState& s = program().state();
    SetTitleLabel(*this, lblTitle, params_.Title, 0);
    s.TextFont = params_.Font;
    Picture1().SetFont(s.TextFont);

    // The window is as wide as the line that measures it; it takes that width and a generous
    // height before the text is drawn, so that nothing of the drawing falls outside the picture.
    int width = Whole(Picture1().TextWidth(params_.WidthLine)) + 300;
    if (params_.DrawnWidth && params_.Draw) {
        // Measured on a window as wide as the screen, then drawn at that width.
        SetSizeTwips(s.ScreenWidth, 8000);
        Canvas& m = DrawingCanvas();
        m.Cls();
        m.ScaleTwips();
        m.CurrentX = 0;
        m.CurrentY = TopTwipsOf(lblTitle) + HeightTwipsOf(lblTitle) + 150;
        params_.Draw(m, false);
        width = std::max(params_.DrawnWidth(), WidthTwipsOf(lblTitle) + 400);
    }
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
        // A larger screen font than the usual one: draw again on a taller window. Its picture
        // follows the window's size only with a resize event, which a window not yet shown gets
        // later: it is sized here, or the redraw would be cut at the old height.
        SetSizeTwips(width, bottom + 500);
        Surface().setGeometry(rect());
        Surface().Cls();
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

bool frmComment::KeepsInFront() const {
    for (const QString& dialog : params_.GivesWayTo)
        if (program().IsLoaded(dialog)) return false;
    return true;
}

void frmComment::Deactivated() {
    Program& p = program();
    const QString name = Name();
    p.Unload(this);
    if (params_.StaysInFront) p.Show(name);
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
    const CommentParams& params = form->Params();
    const auto refuse = [&] {
        s.MsgBox(ExplanationTooWideMessage(), Exclamation, "Print");
        printer.KillDoc();
        return false;
    };
    if (!params.FitPrintToPage && form->WidthTwips() - 200 > page.PrintableWidth) return refuse();
    Canvas& c = printer.canvas();
    c.CurrentY = page.OffsetTop;
    PrintTitleBlock(c, page, *form);
    const double y = c.CurrentY;
    // The origin at the left margin below the title: the whole printable area is mapped, so that
    // one unit stays zoom twips of paper in both directions (mapping it onto the printable width
    // between the margins would stretch the text's moves and put x = 0 right of the margin).
    const double width = c.ScaleWidth(), height = c.ScaleHeight();
    const auto originAtMargin = [&](double zoom) {
        c.Scale(-page.OffsetLeft / zoom, -y / zoom, (width - page.OffsetLeft) / zoom, (height - y) / zoom);
        c.CurrentX = 0;
        c.CurrentY = 0;
    };
    double zoom = 1;
    if (params.FitPrintToPage && params.Draw) {
        // Measured at its size, then at the size that should fit (the widths of a smaller face
        // need not shrink quite in proportion).
        for (int pass = 0;; ++pass) {
            originAtMargin(zoom);
            TextExtentCanvas extent(c);
            MarginCanvas text(extent, 0, zoom);
            params.Draw(text, true);
            const double widest = extent.Widest() * zoom;
            if (widest <= page.PrintableWidth) break;
            zoom *= 0.999 * page.PrintableWidth / widest;
            if (zoom < SmallestPrintZoom || pass == 3) {
                c.ScaleTwips();
                return refuse();
            }
        }
    }
    originAtMargin(zoom);
    // The scale begins at the printable origin; every line of the text begins at the margin.
    MarginCanvas text(c, 0, zoom);
    if (params.Draw) params.Draw(text, true);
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
