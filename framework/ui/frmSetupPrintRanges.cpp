#include "frmSetupPrintRanges.h"
#include "NumberText.h"
#include <QGroupBox>

namespace qv {

frmSetupPrintRanges::frmSetupPrintRanges(Program& program, SetupPrintRanges ranges)
    : frmSetupPrint(program), ranges_(std::move(ranges)) {
    if (!ranges_.GraphFrameCaption.isEmpty())
        if (auto* frame = findChild<QGroupBox*>("fraGraph")) frame->setTitle(ranges_.GraphFrameCaption);
    SetStackedGraphs(ranges_.StackedGraphs);
}

QStringList frmSetupPrintRanges::ScaledRangeTexts() { return ranges_.Texts ? ranges_.Texts() : QStringList(); }

SetupPrintRanges WithoutScaledRanges(const QString& graphFrameCaption) { return {{}, graphFrameCaption}; }

namespace {
QString Formatted(double v) { return FormatSignificant(v, 4, 9); }
QString Plain(double v) { return PlainNumberText(v); }
QString Range(double start, double end, QString (*text)(double)) {
    return "Scaled range:  " + text(start) + " - " + text(end);
}
} // namespace

SetupPrintRanges FormattedXPlainYRanges(const GraphScale& scale) {
    const GraphScale* g = &scale;
    return {[g] { return QStringList{Range(g->XStart, g->XEnd, Formatted), Range(g->YStart, g->YEnd, Plain)}; }, {}};
}

SetupPrintRanges PlainXFormattedYRanges(const GraphScale& scale) {
    const GraphScale* g = &scale;
    return {[g] { return QStringList{Range(g->XStart, g->XEnd, Plain), Range(g->YStart, g->YEnd, Formatted)}; }, {}};
}

} // namespace qv
