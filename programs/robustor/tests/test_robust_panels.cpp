#include "GraphArithmetic.h"
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "robustor/RobustPanels.h"
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace qv;
using namespace qv::robustor;

namespace {

using Call = RecordingCanvas::Call;

struct Panels {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    RobustorState rs;
    explicit Panels(const std::vector<double>& values) {
        state.Table.Resize(static_cast<int>(values.size()), 1);
        state.Table.Header(1) = "Assay";
        state.Table.Dimension(1) = "[%]";
        for (int r = 1; r <= state.Table.RowCount; ++r)
            state.Table.At(1, r) = Cell::FromReal(values[static_cast<size_t>(r - 1)]);
        EXPECT_TRUE(StartRobustScan(state, rs, 1).Success);
    }
    RecordingCanvas Draw(bool top, GraphTarget kind = GraphTarget::Screen) {
        RecordingCanvas c;
        const ScaleCorners w = StackedGraphWindow(top ? rs.TopScale : rs.BottomScale);
        c.Scale(w.Left, w.Top, w.Right, w.Bottom);
        c.Clear();
        if (top)
            DrawTopPanel(c, kind, state, rs);
        else
            DrawBottomPanel(c, kind, state, rs);
        return c;
    }
};

std::vector<Call> CirclesAt(const RecordingCanvas& c, double y) {
    std::vector<Call> out;
    for (const Call& k : c.Circles())
        if (k.y1 == y) out.push_back(k);
    return out;
}

// Lines from (x, y1) to (x, y2) exactly.
int MarksAt(const RecordingCanvas& c, double x, double y1, double y2) {
    int n = 0;
    for (const Call& l : c.Lines())
        if (l.x1 == x && l.x2 == x && std::fabs(l.y1 - y1) < 1E-12 && std::fabs(l.y2 - y2) < 1E-12) ++n;
    return n;
}

TEST(DrawTopPanel, BeforeAndAfterWithTheRobustLimits) {
    Panels p({1, 2, 3, 4, 100});
    const RecordingCanvas c = p.Draw(true);
    const RobustScanState& s = p.rs.Scan;
    EXPECT_EQ(CirclesAt(c, 1.9).size(), 5u);
    EXPECT_EQ(CirclesAt(c, 0.7).size(), 4u);
    EXPECT_DOUBLE_EQ(c.Circles().front().x2, p.rs.TopScale.XRange / 300);
    EXPECT_NE(c.FindText("Assay  [%]"), nullptr);
    EXPECT_NE(c.FindText("Reze before (top), after (bottom) elimination of possible outliers"), nullptr);

    EXPECT_EQ(MarksAt(c, 3, 1.85, 1.65), 1); // median
    for (double at : {s.Mean, s.Mean - 2 * s.SD, s.Mean + 2 * s.SD, s.Mean - 3 * s.SD, s.Mean + 3 * s.SD})
        EXPECT_EQ(MarksAt(c, at, 1.6, 1.4), 1) << at;
    EXPECT_EQ(MarksAt(c, 2.5, 0.65, 0.45), 1); // retained median
    EXPECT_EQ(MarksAt(c, s.RetainedMean + 3 * s.RetainedSD, 0.4, 0.2), 1);

    // The robust limits 3 -+ 3.5: ticks and the bold bar at y 1.
    EXPECT_EQ(MarksAt(c, -0.5, 0.95, 1.05), 1);
    EXPECT_EQ(MarksAt(c, 6.5, 0.95, 1.05), 1);
    bool bar = false;
    for (const Call& l : c.Lines())
        if (l.y1 == 1 && l.y2 == 1 && l.x1 == -0.5 && l.x2 == 6.5) bar = l.width == 2;
    EXPECT_TRUE(bar);
    const Call* limits = c.FindText("Robustor limits for k = 3.5");
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->y1, 1.2);
    EXPECT_NEAR(limits->x1 + std::fabs(c.TextWidth(limits->text)) / 2, 3, 1E-12);
    EXPECT_NE(c.FindText(QString::fromUtf8("mean ± 2 or 3 * SD")), nullptr);
    // Four dotted joins of the bars.
    int dotted = 0;
    for (const Call& l : c.Lines())
        if (l.style == DrawStyle::Dot && l.y1 == 1.5 && l.y2 == 0.3) ++dotted;
    EXPECT_EQ(dotted, 4);
}

TEST(DrawTopPanel, NarrowScaleLeavesOutAndClips) {
    Panels p({1, 2, 3, 4, 100});
    GraphScale& g = p.rs.TopScale;
    g.XStart = 0;
    g.XEnd = 10;
    g.XRange = 10;
    g.XTick = 2;
    const RecordingCanvas c = p.Draw(true);
    EXPECT_EQ(CirclesAt(c, 1.9).size(), 4u); // 100 is outside
    EXPECT_EQ(MarksAt(c, p.rs.Scan.Mean, 1.6, 1.4), 0);
    // The -+ 3 SD bar is cut at the frame.
    int bars = 0;
    for (const Call& l : c.Lines())
        if (l.y1 == 1.5 && l.y2 == 1.5 && l.x1 == 0 && l.x2 == 10) ++bars;
    EXPECT_EQ(bars, 1);
    for (const Call& l : c.Lines()) {
        if (l.style != DrawStyle::Dot) continue;
        EXPECT_GE(std::min(l.x1, l.x2), 0);
        EXPECT_LE(std::max(l.x1, l.x2), 10);
    }
}

TEST(DrawTopPanel, PrintedWidths) {
    Panels p({1, 2, 3, 4, 100});
    p.state.Page.LineWidth = 2;
    const RecordingCanvas c = p.Draw(true, GraphTarget::Printer);
    int thick = 0;
    for (const Call& l : c.Lines()) {
        if (l.style != DrawStyle::Solid) {
            EXPECT_EQ(l.width, 1);
            continue;
        }
        // The robust limits' ticks and bar are bold.
        const bool robust = (l.y1 == 1 && l.y2 == 1) || (l.x1 == l.x2 && (l.x1 == -0.5 || l.x1 == 6.5));
        EXPECT_EQ(l.width, robust ? 8 : 5); // 3 w + 2 and 3 w - 1
        thick += robust;
    }
    EXPECT_EQ(thick, 3);
}

TEST(DrawBottomPanel, RetentionCurvesAndMarks) {
    Panels p({1, 2, 3, 4, 100});
    const RecordingCanvas c = p.Draw(false);
    const RobustScanState& s = p.rs.Scan;
    const QStringList texts = c.TextStrings();
    for (const char* label : {"0", "20", "40", "60", "80", "100"}) EXPECT_TRUE(texts.contains(label)) << label;
    // y ticks at 0 .. 116 under YEnd 116.4, every one drawn; their labels thinned so that none
    // overlaps the next (117 of them would, on screen and on paper).
    int yTicks = 0;
    for (const Call& l : c.Lines())
        if (l.x1 == 0 && l.y1 == l.y2 && Near(l.x2, -p.rs.BottomScale.XTickLength) && l.y1 >= 0) ++yTicks;
    EXPECT_EQ(yTicks, 117);
    EXPECT_TRUE(texts.contains("0"));
    EXPECT_TRUE(texts.contains("110"));
    EXPECT_FALSE(texts.contains("116"));
    EXPECT_FALSE(texts.contains("117"));
    EXPECT_NE(c.FindText("% points retained"), nullptr);
    EXPECT_NE(c.FindText("critical Robustor's k (crit. t)"), nullptr);

    // The robust curve: a circle at (i/N, SortedScores(i)).
    const std::vector<Call> circles = c.Circles();
    ASSERT_EQ(circles.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(circles[i].x1, (i + 1) / 5.0);
        EXPECT_DOUBLE_EQ(circles[i].y1, s.SortedScores[i]);
    }
    int kLine = 0, eqAll = 0, eqRetained = 0, dotted = 0;
    for (const Call& l : c.Lines()) {
        if (l.style == DrawStyle::Dot && l.x1 == 0 && l.y1 == 3.5 && l.x2 == 1.1 && l.y2 == 3.5) ++kLine;
        if (l.x1 == 1.05 && l.y1 == s.EqAll && l.y2 == s.EqAll) ++eqAll;
        if (l.x1 == 1.08 && l.y1 == s.EqRetained && l.y2 == s.EqRetained) ++eqRetained;
        if (l.style == DrawStyle::Dot) ++dotted;
    }
    EXPECT_EQ(kLine, 1);
    EXPECT_EQ(eqAll, 1);
    EXPECT_EQ(eqRetained, 1);
    EXPECT_EQ(dotted, 1 + 5 + 4); // the K line and both classical curves, the retained one to 4/5
    EXPECT_EQ(c.DrawStyle, DrawStyle::Solid);
}

TEST(DrawPanels, FewerThanTwoRetained) {
    Panels p({1, 2, 3, 4, 100});
    p.rs.Scan.K = 0.5;
    ASSERT_EQ(RobustScan(p.state, p.rs), ScanOutcome::FewRetained);
    const RecordingCanvas top = p.Draw(true);
    EXPECT_EQ(CirclesAt(top, 0.7).size(), 1u);
    EXPECT_EQ(MarksAt(top, 3, 0.65, 0.45), 0);
    EXPECT_EQ(top.FindText(QString::fromUtf8("mean ± 2 or 3 * SD")), nullptr);
    const RecordingCanvas bottom = p.Draw(false);
    for (const Call& l : bottom.Lines()) {
        EXPECT_NE(l.x1, 1.08);
        EXPECT_TRUE(std::isfinite(l.y1) && std::isfinite(l.y2));
    }
}

TEST(DrawRobustComment, LinesWithKAndTheEquivalentFactors) {
    Panels p({1, 2, 3, 4, 100});
    RecordingCanvas c;
    c.ScaleTwips();
    DrawRobustComment(c, p.rs.Scan);
    const QStringList lines = c.TextStrings();
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines[0], "  top panel :");
    EXPECT_EQ(lines[9], "- Robustor's limit for k = 3.5 is shown as bold line");
    EXPECT_EQ(lines[16], "  bottom panel :");
    EXPECT_EQ(lines[20], "- The dotted horizontal line is the choosen Robustor's k = 3.5");
    EXPECT_EQ(lines[24], "- The equivalent z corresponding to Robustor's k above are  0.0645 + resp.  2.03");
    // Every line under a heading from column 5; headings and empty lines at the left.
    EXPECT_EQ(c.Count(RecordingCanvas::Kind::Tab), 26 - 2 - 4);
    for (const Call& t : c.Of(RecordingCanvas::Kind::Tab)) EXPECT_EQ(t.column, 5);
}

// The labels of an axis stand apart on screen and on paper: y labels one above the other, the
// x labels side by side, each from its position (top-left corner) and the target's metrics.
void ExpectApart(const RecordingCanvas& c, const std::vector<Call>& labels, bool vertical) {
    for (size_t i = 1; i < labels.size(); ++i) {
        const Call& a = labels[i - 1];
        const Call& b = labels[i];
        if (vertical)
            EXPECT_GT(b.y1 - std::fabs(c.TextHeight(b.text)), a.y1) << b.text.toStdString();
        else
            EXPECT_GT(b.x1, a.x1 + std::fabs(c.TextWidth(a.text))) << b.text.toStdString();
    }
}

TEST(DrawBottomPanel, LabelsOfAnOutlierScaleStandApartOnScreenAndPaper) {
    // Scores up to 97 (YEnd 116.4), and scores up to 20 (YEnd 24), from which printed labels ran
    // into each other.
    for (double outlier : {100.0, 23.0}) {
        Panels q({1, 2, 3, 4, outlier});
        for (GraphTarget kind : {GraphTarget::Screen, GraphTarget::Printer}) {
            // The printed panel's frame is 5670 by 1418 twips (half the graph length).
            RecordingCanvas c =
                kind == GraphTarget::Printer ? RecordingCanvas(5670 * 1.2, 1418 * 1.4) : RecordingCanvas();
            const ScaleCorners w = StackedGraphWindow(q.rs.BottomScale);
            c.Scale(w.Left, w.Top, w.Right, w.Bottom);
            DrawBottomPanel(c, kind, q.state, q.rs);
            std::vector<Call> labels;
            for (const Call& t : c.Texts()) {
                bool number = false;
                t.text.toInt(&number);
                // Right-aligned left of the axis: the y labels.
                if (number && Near(t.x1 + std::fabs(c.TextWidth(t.text)), -1.5 * q.rs.BottomScale.XTickLength))
                    labels.push_back(t);
            }
            ASSERT_GE(labels.size(), 3u);
            EXPECT_EQ(labels.front().text, "0");
            ExpectApart(c, labels, true);
        }
    }
}

TEST(DrawTopPanel, TheLimitsLabelStaysInsideTheFrame) {
    // On a scale that starts just left of the median (skewed data, or a scale set so) the label
    // centred on the median would start left of the frame.
    Panels p({1, 2, 3, 4, 100});
    GraphScale& g = p.rs.TopScale;
    g.XStart = 2;
    g.XEnd = 10;
    g.XRange = 8;
    g.XTick = 2;
    const RecordingCanvas c = p.Draw(true);
    const Call* limits = c.FindText("Robustor limits for k = 3.5");
    ASSERT_NE(limits, nullptr);
    EXPECT_GE(limits->x1, g.XStart);
    EXPECT_LE(limits->x1 + std::fabs(c.TextWidth(limits->text)), g.XEnd);
    const Call* rule = c.FindText(QString::fromUtf8("mean ± 2 or 3 * SD"));
    ASSERT_NE(rule, nullptr);
    EXPECT_GE(rule->x1, g.XStart);
    // A scale set to 21 ticks: every tick drawn, the labels apart.
    g.XStart = 96;
    g.XEnd = 104;
    g.XRange = 8;
    g.XTick = 0.4;
    const RecordingCanvas many = p.Draw(true);
    std::vector<Call> labels;
    for (const Call& t : many.Texts())
        if (Near(t.y1, g.YStart - 1.2 * g.YTickLength)) labels.push_back(t);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_LT(labels.size(), 21u);
    ExpectApart(many, labels, false);
    int ticks = 0;
    for (const Call& l : many.Lines())
        if (l.x1 == l.x2 && l.y1 == g.YStart && Near(l.y2, g.YStart - g.YTickLength)) ++ticks;
    EXPECT_EQ(ticks, 21);
}

} // namespace
