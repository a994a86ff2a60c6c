#pragma once
// What the graph window shows beside the graphs and what the comment window says: the results
// rows, the subtitle and the comment text for the chosen test, on the comment window or on the
// printed page.
#include "Canvas.h"
#include "durovodave/HypothesisGraphs.h"
#include "durovodave/HypothesisTest.h"
#include <QString>
#include <vector>

namespace qv::durovodave {

// The subtitle below the file label for the chosen test ("" for none).
QString HypothesisSubtitle(int test);

struct ResultRow {
    QString Label, Value;
    bool operator==(const ResultRow&) const = default;
};
// The results grid: 10 rows, 11 for test 3; rows 2, 5 and 8 empty.
std::vector<ResultRow> HypothesisResultRows(const DurovodaveState& st);

// Ends the current comment line; on a window it first raises widthTracker (twips) to the print
// position + 300 when that is larger, so the window can be made as wide as its longest line.
void EndCommentLine(Canvas& target, GraphTarget kind, double& widthTracker);

// The comment on the chosen test with the numbers filled in, from the current print position
// (the text's top left). textFont is the comment's font, to which the Symbol characters return.
// widthTracker starts at 0 with the first line.
void DrawHypothesisComment(Canvas& target, GraphTarget kind, const DurovodaveState& st, const FontSpec& textFont,
                           double& widthTracker);

} // namespace qv::durovodave
