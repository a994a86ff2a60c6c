#pragma once
// The scan graph, one routine per kind of scan for the screen picture and the printed page: the
// calculated t of the applicable variants (bold) against their critical t (thin) over the
// scanned input, with marks at the two data sets' values of that input.
#include "Canvas.h"
#include "duomean/Scan.h"
#include <QString>

namespace qv::duomean {

// Widths of the thin and the bold lines: 1 and 2 on screen, PrintedLineWidth and
// PrintedThickLineWidth of the page setup on paper.
struct ScanLineWidths {
    int Thin = 1;
    int Bold = 2;
};

// The abscissa title of a scan ("Variation of Mean 1" ...); "" for no scan.
QString ScanAxisTitle(const QString& viewMode);
// The comment beside the graph; "" for no scan.
QString ScanComment(const QString& viewMode);

// Each draws the frame, both axes and the marks, then its curves, in scan.Scale (whose tick
// lengths become a fiftieth of its ranges); the target already has the graph's user scale.
// Means: two segments per variant, cut at the frame, and the critical t as horizontal lines.
void DrawMeanScan(Canvas& target, ScanState& scan, const DuomeanInput& input, const QString& viewMode,
                  ScanLineWidths widths);
// Standard deviations: both kinds of curves as segments between consecutive points, cut at the frame.
void DrawSdScan(Canvas& target, ScanState& scan, const DuomeanInput& input, const QString& viewMode,
                ScanLineWidths widths);
// Counts: a circle per variant and count for the calculated t, cut segments for the critical t.
void DrawNScan(Canvas& target, ScanState& scan, const DuomeanInput& input, const QString& viewMode,
               ScanLineWidths widths);
// The routine for viewMode; nothing for no scan.
void DrawScan(Canvas& target, ScanState& scan, const DuomeanInput& input, const QString& viewMode,
              ScanLineWidths widths);

} // namespace qv::duomean
