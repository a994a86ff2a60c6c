#pragma once
// "Setup Print Job" of the programs whose "Scaled range" texts differ from the framework's: none
// at all (the programs whose printed graphs are scaled by the program), or ranges of their own
// scale in their own number format.
#include "SharedState.h"
#include "frmSetupPrint.h"
#include <functional>

namespace qv {

struct SetupPrintRanges {
    // The abscissa's and ordinate's texts; an empty list hides both boxes.
    std::function<QStringList()> Texts;
    // The graph frame's caption ("" keeps the framework's).
    QString GraphFrameCaption;
    // Graphs of length Y stacked on the printed page (the y length's limit shared among them).
    int StackedGraphs = 1;
};

class frmSetupPrintRanges : public frmSetupPrint {
    Q_OBJECT
public:
    frmSetupPrintRanges(Program& program, SetupPrintRanges ranges);

protected:
    QStringList ScaledRangeTexts() override;

private:
    SetupPrintRanges ranges_;
};

// No scaled ranges.
SetupPrintRanges WithoutScaledRanges(const QString& graphFrameCaption = {});
// "Scaled range:  " start " - " end: the abscissa by FormatSignificant(·, 4, 9) (more digits where
// four would not tell start and end apart), the ordinate by the plain number text (or the mirror
// image), of the scale given.
SetupPrintRanges FormattedXPlainYRanges(const GraphScale& scale);
SetupPrintRanges PlainXFormattedYRanges(const GraphScale& scale);

} // namespace qv
