#include "talv/frmComment.h"
#include "Fonts.h"
#include "Layout.h"
#include "PictureBox.h"
#include "Program.h"
#include "TextMeasure.h"
#include "talv/FeatureTexts.h"
#include "talv/Talv.h"
#include <QEvent>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace qv::talv {

namespace {
constexpr Color kCommentBack = 0xC0FFFF;
constexpr int kExitWidth = 1095;
constexpr int kExitHeight = 400;
// The text's origin: 100 twips right of the left edge, 200 below the top.
constexpr int kOriginLeft = 100;
constexpr int kOriginTop = 200;
} // namespace

void PrintRaisedSymbol(Canvas& canvas, int code, const QString& restoreFontName) {
    FontSpec font = canvas.Font();
    font.Name = "Symbol";
    canvas.SetFont(font);
    canvas.CurrentY -= 30;
    // The canvas shows the Symbol font's codes as the Unicode letters they stand for.
    canvas.Print(QString(QChar(code)), false);
    canvas.CurrentY += 30;
    font.Name = restoreFontName;
    canvas.SetFont(font);
}

frmComment::frmComment(Launcher& launcher) : Form(launcher.program(), "frmComment"), launcher_(launcher) {
    SetBackColor(kCommentBack);
    SetCaption("Feature of Program");
    cmdExit = new QPushButton("Exit", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setFont(ToQFont({"Arial", 10.5, true, false}));
    QPalette pal = cmdExit->palette();
    pal.setColor(QPalette::ButtonText, QColor(0xFF, 0, 0));
    cmdExit->setPalette(pal);
    cmdExit->hide();
    cmdExit->installEventFilter(this);
    connect(cmdExit, &QPushButton::clicked, this, [this] { Close(false); });
}

void frmComment::PrintPiece(const QString& text, const QString& shown) {
    Canvas& c = DrawingCanvas();
    printed_.push_back({line_, shown, c.Font(), c.CurrentX, c.CurrentY});
    c.Print(text, false);
    widest_ = std::max(widest_, c.CurrentX);
}

void frmComment::PrintSymbol(int code) {
    Canvas& c = DrawingCanvas();
    FontSpec symbol = c.Font();
    symbol.Name = "Symbol";
    printed_.push_back({line_, SymbolToUnicode(QString(QChar(code))), symbol, c.CurrentX, c.CurrentY - 30});
    PrintRaisedSymbol(c, code, program().state().MainFont.Name);
    widest_ = std::max(widest_, c.CurrentX);
}

void frmComment::TabTo(int column) {
    // Columns count from the text's left margin (x = 0), not from the window's edge.
    Canvas& c = DrawingCanvas();
    const double target = (std::max(1, column) - 1) * Surface().painterCanvas().ColumnWidth();
    if (c.CurrentX > target + 1e-6) c.CurrentY += c.TextHeight(" ");
    c.CurrentX = target;
}

void frmComment::PrintLine(const FeatureLine& line) {
    Canvas& c = DrawingCanvas();
    FontSpec font = c.Font();
    font.Bold = line.bold;
    c.SetFont(font);
    c.CurrentX = 0;
    for (const FeaturePiece& piece : line.pieces) {
        switch (piece.kind) {
        case FeaturePiece::Kind::Text: PrintPiece(piece.text, piece.text); break;
        case FeaturePiece::Kind::Column: TabTo(piece.number); break;
        case FeaturePiece::Kind::Symbol: PrintSymbol(piece.number); break;
        }
    }
    c.Print("", true);
    c.CurrentX = 0;
    font.Bold = false;
    c.SetFont(font);
    ++line_;
}

void frmComment::Load() {
    SharedState& s = program().state();
    const Launcher& l = launcher_;

    // The user's font, measured in the hidden picture.
    FontSpec font{"Arial", 9, false, false};
    CopyFont(s.MainFont, font);
    Picture1().SetFont(font);

    // Origin 100 twips in and 200 down. The window is as large as the screen while it
    // prints, so that no line is cut before it is sized to the text.
    SetSizeTwips(std::max(1000, s.ScreenWidth - 50), std::max(1000, s.ScreenHeight - 800));
    Canvas& c = DrawingCanvas();
    c.Cls();
    c.SetFont(font);
    c.ForeColor = ColorBlack;
    c.FontTransparent = true;
    c.Scale(-kOriginLeft, -kOriginTop, WidthTwips() - kOriginLeft, HeightTwips() - kOriginTop);
    c.CurrentX = 0;
    c.CurrentY = 0;

    SetCaption("Features of Program " + l.SelectedProgram);

    // A program without a text prints nothing.
    printed_.clear();
    line_ = 0;
    widest_ = 0;
    if (const FeatureText* text = FeatureTextOf(l.SelectedProgram))
        for (const FeatureLine& line : text->lines) PrintLine(line);
    double textBottom = c.CurrentY;

    // Sized to the text, centred, its bottom 800 twips above the screen's.
    int width = static_cast<int>(std::lround(widest_)) + 400;
    int exitTop = static_cast<int>(std::lround(textBottom)) + kOriginTop + 400;
    int height = exitTop + kExitHeight + 400;
    SetSizeTwips(width, height);
    PlaceTwips(cmdExit, (width - kExitWidth) / 2, exitTop, kExitWidth, kExitHeight);
    cmdExit->show();
    int outerWidth = SubWindow() ? WidthTwipsOf(SubWindow()) : width;
    int outerHeight = SubWindow() ? HeightTwipsOf(SubWindow()) : height;
    MoveTwips((s.ScreenWidth - outerWidth - 50) / 2, s.ScreenHeight - outerHeight - 800);
}

void frmComment::AfterShow() {
    // Exit holds the focus; losing it closes the window.
    shown_ = true;
    cmdExit->setFocus(Qt::OtherFocusReason);
}

QStringList frmComment::PrintedLines() const {
    QStringList lines;
    for (int i = 0; i < line_; ++i) lines.append(QString());
    for (const PrintedPiece& p : printed_) lines[p.line] += p.text;
    return lines;
}

void frmComment::Deactivated() { Close(true); }

void frmComment::Close(bool byOtherClick) {
    if (closing_) return;
    closing_ = true;
    Launcher& l = launcher_;
    l.CommentMode.clear();
    if (byOtherClick) l.IgnoreClosingPress();
    Program& p = program();
    p.Unload(this);
    p.Show("frmTitlePage");
}

bool frmComment::eventFilter(QObject* watched, QEvent* e) {
    if (watched == cmdExit && e->type() == QEvent::FocusOut && shown_ && !closing_) {
        // Switching to another application or opening a menu is not a click elsewhere.
        Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Close(true);
    }
    return Form::eventFilter(watched, e);
}

} // namespace qv::talv
