/*
 * Collects printed pages as copies of one canvas that is reused from page to page.
 */
#include "RecordingPrinter.h"
#include <algorithm>

namespace qv {

RecordingPrinter::RecordingPrinter(double widthTwips, double heightTwips) : page_(widthTwips, heightTwips) {}

void RecordingPrinter::NextPage() {
    // ScaleTwips also lifts the clip but records a call, so Clear has to come last to leave the
    // new page empty.
    page_.ScaleTwips();
    page_.CurrentX = 0;
    page_.CurrentY = 0;
    page_.Clear();
}

bool RecordingPrinter::EndPage() {
    const bool drawn = std::any_of(page_.calls.begin(), page_.calls.end(), [](const RecordingCanvas::Call& c) {
        using K = RecordingCanvas::Kind;
        // Scale, font, clip and position calls, and blank text, do not make a page worth sending.
        return c.kind == K::Line || c.kind == K::Box || c.kind == K::Circle || c.kind == K::PSet ||
               (c.kind == K::Print && !c.text.trimmed().isEmpty());
    });
    if (drawn) Sent.push_back(page_);
    NextPage();
    return true;
}

void RecordingPrinter::KillDoc() {
    ++Killed;
    NextPage();
}

} // namespace qv
