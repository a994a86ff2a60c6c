#pragma once
// Duomean's explanation window in its two modes: the equations of the seven t-test variants
// (conditions, variance of the difference, degrees of freedom, reference tags) and the list of
// references. One drawing each for the window and the printed page.
#include "Canvas.h"
#include "SharedState.h"
#include "frmComment.h"

namespace qv::duomean {

// The vertical moves of the equations, in twips, on screen and on paper. The dotted separator
// under a block stands drop below where the moves put it, and the block after it begins room
// lower, so that the dots keep clear of the lines above and below them.
struct EquationSteps {
    int d0, d1, d2, d3, d4, d5;
    int drop, room;
};
EquationSteps EquationStepsFor(bool onPrinter);

// The equations from the target's position: the symbol legend in "Arial" 9, then in textFont the
// header and eight fraction blocks at character columns; the position ends at column 95.
void DrawEquations(Canvas& target, bool onPrinter, const FontSpec& textFont);
// The seven references and those of the two approximations, in the target's current font.
void DrawReferences(Canvas& target);
// The line whose width sets the references window.
QString FApproximationLine();

// The explanation window's title, width and drawing for the mode ("Equ" or "Ref").
CommentParams ExplanationParams(const QString& mode, SharedState& state);

// The explanation window of the mode. Its Exit button stands at the right: beside the title
// over the equations, under the last reference below the references. It keeps itself in front
// of the program's windows, but not of a dialog asked for after it (the clipboard, the print
// job, the entry of data sets), which is to be seen whole while it is open.
class ExplanationWindow : public frmComment {
public:
    ExplanationWindow(Program& program, const QString& mode);
    void Load() override;

private:
    QString mode_;
};

} // namespace qv::duomean
