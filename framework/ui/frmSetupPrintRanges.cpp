/*
 * Adapts the print setup dialog through a small set of values: a function for the range texts, a
 * frame caption and a count of stacked graphs. The functions at the end prepare such values for a
 * given scale.
 */
#include "frmSetupPrintRanges.h"
#include "DialogDefaults.h"
#include "NumberText.h"
#include <QGroupBox>

namespace qv {

frmSetupPrintRanges::frmSetupPrintRanges(Program& program, SetupPrintRanges ranges)
    : frmSetupPrint(program), ranges_(std::move(ranges)) {
    if (!ranges_.GraphFrameCaption.isEmpty())
        if (auto* frame = findChild<QGroupBox*>("fraGraph")) frame->setTitle(ranges_.GraphFrameCaption);
    // Has to be set before Load, which clips the y length by this count.
    SetStackedGraphs(ranges_.StackedGraphs);
}

// Without a function the list is empty, which is how WithoutScaledRanges hides both boxes.
QStringList frmSetupPrintRanges::ScaledRangeTexts() { return ranges_.Texts ? ranges_.Texts() : QStringList(); }

SetupPrintRanges WithoutScaledRanges(const QString& graphFrameCaption) { return {{}, graphFrameCaption}; }

namespace {
// Start and end told apart, as the scale dialog shows them.
RangeEndTexts Formatted(double start, double end) { return FormatApart(start, end); }
RangeEndTexts Plain(double start, double end) { return {PlainNumberText(start), PlainNumberText(end)}; }
QString Range(double start, double end, RangeEndTexts (*text)(double, double)) {
    const RangeEndTexts t = text(start, end);
    return "Scaled range:  " + t.Start + " - " + t.End;
}
} // namespace

SetupPrintRanges FormattedXPlainYRanges(const GraphScale& scale) {
    // Only the address is captured: the texts show the scale as it is at load, and the scale must
    // outlive the dialog.
    const GraphScale* g = &scale;
    return {[g] { return QStringList{Range(g->XStart, g->XEnd, Formatted), Range(g->YStart, g->YEnd, Plain)}; }, {}};
}

SetupPrintRanges PlainXFormattedYRanges(const GraphScale& scale) {
    const GraphScale* g = &scale;
    return {[g] { return QStringList{Range(g->XStart, g->XEnd, Plain), Range(g->YStart, g->YEnd, Formatted)}; }, {}};
}

} // namespace qv
