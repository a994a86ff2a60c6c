/*
 * Draws scans on a recording canvas and checks the recorded lines, circles and texts instead of
 * pixels. Drawn runs the whole path once: ScanParameter fills the curves and the scale, the canvas
 * takes that scale, then DrawScan draws. The tests tell bold from thin lines by their width and
 * find single lines by their place in the drawing order, so a changed order in DrawScan shows up
 * here as well.
 */
#include "Distributions.h"
#include "GraphPrimitives.h"
#include "RecordingCanvas.h"
#include "duomean/ScanGraph.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::duomean;

namespace {

DuomeanInput Input(double mean1, double mean2, double s1, double s2, int n1, int n2) {
    DuomeanInput in;
    in.Mean1 = mean1;
    in.Mean2 = mean2;
    in.S1 = s1;
    in.S2 = s2;
    in.N1 = n1;
    in.N2 = n2;
    return in;
}

struct Drawn {
    RecordingCanvas canvas;
    ScanState scan;
    DuomeanInput input;
    // The order matters: the canvas scale and the drawing both use what ScanParameter has put into
    // scan. A constructor can't use the ASSERT macros, so a scan that fails is reported and the
    // drawing still goes on.
    Drawn(const DuomeanInput& in, const QString& mode, ScanLineWidths widths = {}) : input(in) {
        EXPECT_TRUE(ScanParameter(input, mode, scan));
        SetScreenGraphScale(canvas, scan.Scale);
        DrawScan(canvas, scan, input, mode, widths);
    }
    std::vector<RecordingCanvas::Call> LinesOfWidth(int width) const {
        std::vector<RecordingCanvas::Call> out;
        for (const auto& l : canvas.Lines())
            if (l.width == width) out.push_back(l);
        return out;
    }
    // Both ends are tested through min and max, because a line may run in either direction. The
    // billionth of the range allows for rounding at ends that were cut exactly on the frame.
    bool InFrame(const RecordingCanvas::Call& l) const {
        const GraphScale& g = scan.Scale;
        const double ex = 1e-9 * g.XRange, ey = 1e-9 * g.YRange;
        return std::min(l.x1, l.x2) >= g.XStart - ex && std::max(l.x1, l.x2) <= g.XEnd + ex &&
               std::min(l.y1, l.y2) >= g.YStart - ey && std::max(l.y1, l.y2) <= g.YEnd + ey;
    }
};

TEST(ScanGraph, MeanScanShowsTheVAndTheCriticalLines) {
    const Drawn d(Input(10, 11, 1, 1, 10, 10), "Mean1");
    const GraphScale& g = d.scan.Scale;
    EXPECT_DOUBLE_EQ(g.YTickLength, g.YRange / 50);
    EXPECT_TRUE(d.canvas.TextStrings().contains("Variation of Mean 1"));
    EXPECT_TRUE(d.canvas.TextStrings().contains("Resulting t"));
    // Bold: the mark at Mean 1, then two segments per slot meeting at Mean 2 with t = 0.
    const auto bold = d.LinesOfWidth(2);
    // Three points, the left end, the other mean and the right end, give two segments per slot, so
    // 3 * 2 = 6 after the mark.
    ASSERT_EQ(bold.size(), 1u + 6u);
    EXPECT_EQ(bold[0].x1, 10);
    EXPECT_EQ(bold[0].y1, 0);
    EXPECT_DOUBLE_EQ(bold[0].y2, 3 * g.YTickLength);
    for (size_t i = 1; i < bold.size(); ++i) {
        EXPECT_TRUE(d.InFrame(bold[i])) << i;
        // Exact comparison works because the other mean is itself a scan point, not a value
        // reached by adding steps.
        EXPECT_TRUE((bold[i].x2 == 11 && bold[i].y2 == 0) || (bold[i].x1 == 11 && bold[i].y1 == 0)) << i;
    }
    // Thin: the mark at Mean 2 after the bold one, and last the three critical t over the whole
    // abscissa.
    const auto lines = d.canvas.Lines();
    // Counted from the end, since the number of axis lines before it isn't fixed here: three
    // critical lines, six bold segments, then this mark.
    const auto& mark = lines[lines.size() - 3 - 6 - 1];
    EXPECT_EQ(mark.x1, 11);
    EXPECT_EQ(mark.width, 1);
    for (size_t k = 0; k < 3; ++k) {
        const auto& l = lines[lines.size() - 3 + k];
        EXPECT_EQ(l.width, 1);
        EXPECT_EQ(l.x1, g.XStart);
        EXPECT_EQ(l.x2, g.XEnd);
        EXPECT_EQ(l.y1, StudentT95(18));
    }
}

TEST(ScanGraph, SdScanOnPaperIsCutAtTheFrame) {
    PageSetup page;
    const Drawn d(Input(10, 12, 1, 1, 10, 10), "Stdv2", {PrintedLineWidth(page), PrintedThickLineWidth(page)});
    const auto thin = d.LinesOfWidth(2);
    const auto bold = d.LinesOfWidth(5);
    // Points 1 to 500 are joined, which makes 499 segments per slot; point 0 at standard deviation
    // 0 is left out.
    ASSERT_EQ(bold.size(), 1u + 3u * 499u); // the mark at S2, then the calculated t
    EXPECT_EQ(bold[0].x1, 1);
    for (const auto& l : bold) EXPECT_TRUE(d.InFrame(l));
    // The axes, the mark at S1 and the three critical curves.
    EXPECT_GE(thin.size(), 1u + 3u * 499u);
    // The critical curves are drawn last, so the final 3 * 499 = 1497 thin lines are theirs and no
    // axis line gets into the check.
    for (size_t i = thin.size() - 3 * 499; i < thin.size(); ++i) EXPECT_TRUE(d.InFrame(thin[i])) << i;
}

TEST(ScanGraph, NScanDrawsCirclesForEveryCount) {
    const Drawn d(Input(10, 11, 1, 1, 10, 10), "N1");
    const auto circles = d.canvas.Circles();
    // The scan runs from 2 to 20, which is 19 counts per slot. Circles come slot by slot: i = 20
    // is slot 1 at n = 2 + 20 % 19 = 3.
    ASSERT_EQ(circles.size(), 3u * 19u);
    const GraphScale& g = d.scan.Scale;
    for (size_t i = 0; i < circles.size(); ++i) {
        const int n = 2 + static_cast<int>(i % 19);
        EXPECT_EQ(circles[i].x1, n);
        EXPECT_EQ(circles[i].y1, d.scan.ScanY[3 + i / 19][static_cast<size_t>(n)]);
        // For a circle the recorded x2 is compared as its size in abscissa units: 18 / 200 = 0.09.
        EXPECT_DOUBLE_EQ(circles[i].x2, g.XRange / 200);
        EXPECT_EQ(circles[i].width, 2);
    }
    // The largest tables: 32768 counts, every one drawn, none beyond the arrays.
    const Drawn big(Input(10, 10.1, 1, 1, 32767, 40), "N1");
    // The scan ends at N1 + 1 = 32768 and starts at 2, so each slot has 32767 circles.
    EXPECT_EQ(big.canvas.Circles().size(), 3u * 32767u);
}

TEST(ScanGraph, NoScanDrawsNothing) {
    RecordingCanvas canvas;
    ScanState scan;
    // The scan is still in its default state here, so an empty mode has to return before any scale
    // or array is used.
    DrawScan(canvas, scan, Input(10, 11, 1, 1, 10, 10), "", {});
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(ScanComment(""), "");
}

TEST(ScanGraph, CommentsNameTheScannedInput) {
    EXPECT_EQ(ScanComment("Stdv2"),
              "Comment:\nBold lines give the calculated t-factor\nas a function of Std. Dev. 2\n"
              "Thin lines respresent the critical t-factors\nfor the appropriate equations.\n"
              "Both are calculated using all relevant equations.\n\n"
              "If for any Std. Dev. 2  t>tcrit, the difference\nof means is significant on the p = 0.05 level.");
    EXPECT_TRUE(
        ScanComment("N1").startsWith("Comment:\nBold circles give the calculated t-factor\nas a function of N 1.\n"));
    EXPECT_EQ(ScanAxisTitle("Mean2"), "Variation of Mean 2");
}

} // namespace
