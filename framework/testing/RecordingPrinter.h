#pragma once
// A print target for tests: the page being prepared is a RecordingCanvas; EndPage keeps it as a
// sent page, KillDoc drops it. Like the printer, a page with nothing on it sends nothing, and the
// next page starts in twips at the origin with the properties of the last.
#include "PrintTarget.h"
#include "RecordingCanvas.h"
#include <vector>

namespace qv {

class RecordingPrinter : public PrintTarget {
public:
    // The printable area in twips (A4 by default).
    explicit RecordingPrinter(double widthTwips = 11906, double heightTwips = 16838);

    Canvas& canvas() override { return page_; }
    bool EndPage() override;
    void KillDoc() override;

    RecordingCanvas& Page() { return page_; }
    std::vector<RecordingCanvas> Sent; // in order
    int Killed = 0;                    // KillDoc calls

private:
    void NextPage();
    RecordingCanvas page_;
};

} // namespace qv
