#pragma once
// The launcher's features window: a fixed text about one program, sized to the text, near the
// bottom of the screen. Exit, or any click elsewhere, closes it.
#include "Form.h"
#include <vector>

class QPushButton;

namespace qv::talv {

struct FeatureLine;

class Launcher;

class frmComment : public Form {
    Q_OBJECT
public:
    explicit frmComment(Launcher& launcher);
    void Load() override;
    void AfterShow() override;
    // Another window taking the front closes it.
    bool KeepsInFront() const override { return shown_ && !closing_; }
    void Deactivated() override;

    // Prints the Symbol font's character `code` a little raised, then goes on in MainFont.
    void PrintSymbol(int code);

    // Closes the window; byOtherClick when a press elsewhere took the focus away.
    void Close(bool byOtherClick);

    // What the window printed, piece by piece, for whoever needs to know (tests, a redraw).
    struct PrintedPiece {
        int line;     // 0-based line of the text
        QString text; // as it shows (Symbol characters as the letters)
        FontSpec font;
        double x, y; // print position before the piece, twips from the text origin
    };
    const std::vector<PrintedPiece>& Printed() const { return printed_; }
    // The text of each printed line, its pieces joined.
    QStringList PrintedLines() const;
    // Width of the widest printed line, twips.
    double WidestLine() const { return widest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Launcher& launcher_;
    void PrintPiece(const QString& text, const QString& shown);
    void PrintLine(const FeatureLine& line);
    void TabTo(int column);

    QPushButton* cmdExit;
    std::vector<PrintedPiece> printed_;
    int line_ = 0;
    double widest_ = 0;
    bool shown_ = false;
    bool closing_ = false;
};

// Symbol-font character `code` printed 30 twips higher on the canvas, staying on the line; the
// font name goes back to restoreFontName. The Greek letters are drawn as their Unicode equivalents.
void PrintRaisedSymbol(Canvas& canvas, int code, const QString& restoreFontName);

} // namespace qv::talv
