#pragma once
// The analysis programs' explanation window: a method explained in text and formulas drawn
// line by line onto the window, the same drawing routine serving the printed page. When it loses
// the focus it unloads itself and comes back at once, loaded and drawn anew, so it stays in
// front until Exit.
#include "Canvas.h"
#include "Form.h"
#include <functional>

class QPushButton;

namespace qv {

struct CommentParams {
    QString Title;     // caption of lblTitle
    QString WidthLine; // the text line whose width in TextFont sets the window's width
    // Draws the explanation from the target's current position; onPrinter chooses the
    // vertical steps tuned for paper.
    std::function<void(Canvas& target, bool onPrinter)> Draw;
    // The window's text font (TextFont while it is shown).
    FontSpec Font = {"Courier New", 9, false, false};
    // When given, the window is as wide as the drawing measured it (twips, after Draw on the
    // window) instead of WidthLine.
    std::function<int()> DrawnWidth = {};
    // When set, the printed page is judged by its own text, measured with the printer's fonts,
    // not by the window's width: text wider than the printable width is printed smaller, all of
    // it alike, just enough to fit, down to SmallestPrintZoom of its size; only a page narrower
    // than that is refused.
    bool FitPrintToPage = false;
    // When cleared, the window unloads itself when it loses the focus instead of coming to the
    // front again, drawn anew (the explanations that close on a click elsewhere).
    bool StaysInFront = true;
    // The dialogs (by form name) the window gives way to: it stays in front of every other
    // window, but a dialog of these asked for after it is seen whole while it is open, and the
    // explanation is in front again once it closes.
    QStringList GivesWayTo = {};
};

// The smallest fraction of its size an explanation is printed at to fit the page.
inline constexpr double SmallestPrintZoom = 0.75;

class frmComment : public Form {
    Q_OBJECT
public:
    frmComment(Program& program, CommentParams params);
    void Load() override;
    bool KeepsInFront() const override;
    void Deactivated() override;
    void Exit();

    const CommentParams& Params() const { return params_; }

private:
    CommentParams params_;
    QLabel* lblTitle;
    QPushButton* cmdExit;
};

// The message of an explanation wider than the printable width.
QString ExplanationTooWideMessage();

// One printed page with the window's title (no file line) and its explanation, drawn with the
// top left of the printable area below the title as origin. The window is brought to the front
// first. false when it is wider than the printable width (or, with FitPrintToPage, when its
// text does not fit it at SmallestPrintZoom): the message is shown, nothing printed.
bool PrintExplanationPage(Program& program, const QString& window = "frmComment");

// Output menu "Print ... Explanations": the printer in twips with the print colour, then the page.
void PrintExplanationCommand(Program& program, const QString& window = "frmComment");

} // namespace qv
