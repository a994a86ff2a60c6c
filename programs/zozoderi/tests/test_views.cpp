/*
 * Checks what the drawing and text functions of the views put out for a simulated series, without
 * opening a window. Simulated builds the series from a seeded generator, and Panels draws it on
 * three recording canvases whose calls the tests read back. Several tests overwrite elements of
 * the series before drawing, so that they know which marks to expect. The other tests compare the
 * values table, legend, subtitle, menu table and explanation with fixed texts and states.
 */
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "zozoderi/Series.h"
#include "zozoderi/Views.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::zozoderi;

namespace {

// The generator starts from a fixed seed, so a test meets the same series on each run. Arrays in
// the result are read from index 1; element 0 is no measurement.
SeriesState Simulated(int n, std::uint64_t seed = 5) {
    std::mt19937_64 rng(seed);
    SeriesState z;
    Start(z, rng);
    // Start already leaves a series of z.N values. Another length needs new measurements first,
    // then the tables for the new N, and last the running limits.
    if (n != z.N) {
        z.N = n;
        SimulateSeries(z, rng);
        LimitTables(z);
        RunningLimits(z);
    }
    return z;
}

// The canvases are members, so the recorded calls stay readable after the drawing. Drawing happens
// in the constructor: change z before making a Panels, since later changes are not drawn.
struct Panels {
    RecordingCanvas top, middle, bottom;
    explicit Panels(const SeriesState& z, int width = 1) {
        DrawValuesPanel(top, z, width);
        DrawMeanPanel(middle, z, width);
        DrawSdPanel(bottom, z, width);
    }
};

TEST(Panels, CirclesBelowOneHundredMeasurements) {
    const struct {
        int n;
        size_t middle, bottom;
    } cases[] = {{99, 98, 98}, {100, 0, 0}, {1, 0, 0}};
    // 99 measurements give 99 circles on top but 98 below, because mean and standard deviation are
    // drawn from n = 2 on. From 100 on the lower panels have no circles, and a single measurement
    // gives them none either.
    for (const auto& c : cases) {
        const SeriesState z = Simulated(c.n);
        const Panels p(z);
        EXPECT_EQ(p.top.Circles().size(), static_cast<size_t>(c.n)) << c.n;
        EXPECT_EQ(p.middle.Circles().size(), c.middle) << c.n;
        EXPECT_EQ(p.bottom.Circles().size(), c.bottom) << c.n;
        // The recorded size grows with the series length: 100 / 200 = 0.5 for 99 measurements, 101
        // / 200 = 0.505 for 100 and 0.01 for one.
        EXPECT_NEAR(p.top.Circles()[0].x2, (c.n + 1) / 200.0, 1E-12);
    }
}

// Limits cut at the frame; a mark on the reference line for every n whose limits miss it.
TEST(Panels, LimitsClippedAndOutMarks) {
    SeriesState z = Simulated(20);
    // Overwriting each flag from n = 2 to 20 makes the marks independent of the simulated values:
    // 5 and 9 for the mean, 2 for the standard deviation.
    for (int n = 2; n <= 20; ++n) {
        z.MeanOut[n] = n == 5 || n == 9;
        z.SdOut[n] = n == 2;
    }
    const Panels p(z, 2);
    const GraphScale mean = PanelScale(z, Panel::Mean);
    std::vector<double> meanMarks, sdMarks;
    for (const auto& l : p.middle.Lines()) {
        // The lower bound allows one tick length, as the axis ticks reach below the frame and are
        // among the recorded lines.
        EXPECT_GE(std::min(l.y1, l.y2), mean.YStart - mean.YTickLength - 1E-12);
        EXPECT_LE(std::max(l.y1, l.y2), mean.YEnd + 1E-12);
        // With the panels drawn at width 2, width 8 tells the out marks from the other lines. A
        // mark is 0.4 long and centred on its n, so the one for n = 5 starts at 4.8 and x1 + 0.2
        // gives 5 again.
        if (l.width == 8) {
            EXPECT_EQ(l.y1, 0);
            EXPECT_NEAR(l.x2 - l.x1, 0.4, 1E-12);
            meanMarks.push_back(l.x1 + 0.2);
        }
    }
    for (const auto& l : p.bottom.Lines())
        if (l.width == 8) {
            // The reference line is 1 here and 0 in the mean panel.
            EXPECT_EQ(l.y1, 1);
            sdMarks.push_back(l.x1 + 0.2);
        }
    ASSERT_EQ(meanMarks.size(), 2u);
    EXPECT_NEAR(meanMarks[0], 5, 1E-12);
    EXPECT_NEAR(meanMarks[1], 9, 1E-12);
    ASSERT_EQ(sdMarks.size(), 1u);
    EXPECT_NEAR(sdMarks[0], 2, 1E-12);
    // Only the bottom panel labels the x axis.
    EXPECT_NE(p.bottom.FindText("number of measurements"), nullptr);
    EXPECT_NE(p.bottom.FindText("20"), nullptr);
    EXPECT_EQ(p.middle.FindText("20"), nullptr);
    EXPECT_NE(p.bottom.FindText("6"), nullptr);
}

// Values beyond the y window (common after Digitize) are cut at their own panel's frame, never
// drawn over the next panel's title; the axes, labels and titles around the frame are not cut.
TEST(Panels, MarksAreClippedToTheirOwnFrame) {
    SeriesState z = Simulated(20);
    z.X[3] = 4.5;
    z.X[4] = -5;
    z.M[5] = 3.4;
    z.S[6] = 6.8;
    const Panels p(z);
    const struct {
        const RecordingCanvas& canvas;
        Panel panel;
        const char* title;
    } panels[] = {{p.top, Panel::Values, "simulated measurements, in units of std. dev."},
                  {p.middle, Panel::Mean, "CL of mean, in units of std. dev."},
                  {p.bottom, Panel::StdDev, "CL of std. dev., in units of std. dev."}};
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.title);
        const GraphScale g = PanelScale(z, panel.panel);
        const std::vector<RecordingCanvas::Call> circles = panel.canvas.Circles();
        // Without this an empty list would pass the loop below unchecked.
        ASSERT_FALSE(circles.empty());
        int cut = 0;
        for (const auto& c : circles) {
            ASSERT_TRUE(c.clip.has_value());
            const auto [x1, y1, x2, y2] = *c.clip;
            // The clip's corners may be recorded in either order, hence min and max.
            EXPECT_EQ(std::min(x1, x2), g.XStart);
            EXPECT_EQ(std::max(x1, x2), g.XEnd);
            EXPECT_EQ(std::min(y1, y2), g.YStart);
            EXPECT_EQ(std::max(y1, y2), g.YEnd);
            cut += RecordingCanvas::InsideClip(c) ? 0 : 1;
        }
        // Two altered values belong to the top panel, one to each of the others. The simulation
        // may put further values outside, so these are lower limits.
        EXPECT_GE(cut, panel.panel == Panel::Values ? 2 : 1);
        for (const auto& l : panel.canvas.Lines()) EXPECT_TRUE(RecordingCanvas::InsideClip(l));
        const RecordingCanvas::Call* title = panel.canvas.FindText(panel.title);
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->clip.has_value());
        // What a caller draws after the panel is not cut.
        EXPECT_EQ(panel.canvas.calls.back().kind, RecordingCanvas::Kind::Clip);
        EXPECT_TRUE(panel.canvas.calls.back().cleared);
    }
}

// "Warning" of the legend's warning is bold and underlined, its colon bold, the text after it
// regular.
TEST(Legend, TheWarningHeadIsBoldAndUnderlined) {
    RecordingCanvas c;
    // A regular font is set first, so any bold or underline found below was set by the legend
    // itself.
    c.SetFont({"Arial", 9, false, false});
    DrawVareziviLegend(c);
    const RecordingCanvas::Call* head = c.FindText("Warning");
    const RecordingCanvas::Call* colon = c.FindText(" :");
    const RecordingCanvas::Call* after = c.FindText("  The number of measurements must be laid");
    ASSERT_TRUE(head && colon && after);
    EXPECT_TRUE(head->font.Bold && head->font.Underline);
    EXPECT_TRUE(colon->font.Bold);
    EXPECT_FALSE(colon->font.Underline);
    EXPECT_FALSE(after->font.Bold || after->font.Underline);
    EXPECT_EQ(colon->y1, head->y1); // one line
}

TEST(ValuesTable, RowsAndDigitizedText) {
    SeriesState z = Simulated(20);
    std::vector<QStringList> rows = ValuesTableRows(z);
    // Two header rows and 20 measurements; measurement i stands in row i + 1.
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0][3], "CL(mean(i))");
    EXPECT_EQ(rows[1][8], "upper");
    QStringList first(10, QString());
    first[0] = "1";
    first[1] = FormatSignificant(z.X[1], 4, 9);
    EXPECT_EQ(rows[2], first); // x(1) and nothing else
    EXPECT_EQ(rows[3][1], QString::number(z.X[2], 'f', 3) + " ");
    EXPECT_EQ(rows[3][6], QString::number(z.S[2], 'f', 3));
    EXPECT_TRUE(rows[3][5] == "in" || rows[3][5] == "out");

    std::mt19937_64 rng(3);
    z.Digitizing = true;
    z.RelativeResolution = 0.25;
    // Digitizing changes X, so the statistics and then the limits have to be worked out again
    // before the rows are built.
    DigitizeSeries(z, rng);
    RunningStatistics(z);
    RunningLimits(z);
    rows = ValuesTableRows(z);
    EXPECT_EQ(rows[5][1], PlainNumberText(z.X[4]) + " ");
}

TEST(Views, SubtitleLegendAndMenus) {
    SeriesState z = Simulated(20);
    EXPECT_EQ(ProbabilitySubtitle(z), "for p = 0.05");
    ChooseProbability(z, 6);
    EXPECT_TRUE(ProbabilitySubtitle(z).endsWith("0.002"));
    EXPECT_TRUE(LegendLines().contains("  on aquiring measurements until the 'right'"));

    const std::vector<MenuStates>& menus = MenuStateTable();
    ASSERT_EQ(menus.size(), 3u);
    for (const MenuStates& m : menus) {
        SCOPED_TRACE(m.Window.toStdString());
        if (m.Window == "values window") {
            EXPECT_EQ(m.SelectP, false);
            EXPECT_EQ(m.Font, true);
            EXPECT_EQ(m.DisplayValues, false);
        } else if (m.Window == "graph window") {
            EXPECT_EQ(m.Font, false);
            EXPECT_EQ(m.SelectP, true);
            EXPECT_EQ(m.DisplayGraph, false);
        } else {
            // The remaining window offers Start but none of the other three menus.
            EXPECT_TRUE(m.Start);
            EXPECT_FALSE(m.Options || m.Display || m.Output);
        }
    }
}

TEST(Explanation, TextSigmaAndPageWidth) {
    RecordingCanvas c;
    const FontSpec text{"Arial", 9, false, false};
    c.SetFont(text);
    DrawVareziviExplanation(c, text);
    const QStringList t = c.TextStrings();
    EXPECT_EQ(t.first(), "  NOTES CONCERNING THE INTENTIONS BEHIND THIS PROGRAM");
    EXPECT_EQ(t.count(QString(QChar(115))), 2); // the sigma, twice, in the Symbol font
    EXPECT_EQ(c.Count(RecordingCanvas::Kind::Tab), 8);
    // The Symbol font must not remain set after the sigma.
    EXPECT_EQ(c.Font().Name, "Arial");
    EXPECT_TRUE(t.contains("  because of  'apparent outlier(s)'."));

    const double width = ExplanationWindowWidth(c);
    EXPECT_DOUBLE_EQ(width, c.TextWidth("  IT IS UNACCEPTABLE TO PERFORM N MEASUREMENTS AND THEN USE ONLY") + 700);
    const struct {
        int printable;
        bool fits;
    } cases[] = {{static_cast<int>(width - 200), true}, {static_cast<int>(width - 201), false}, {20000, true}};
    // The page may be up to 200 narrower than the window. With a width of 5000.6, floor gives
    // 5000, so 4800 still fits and 4799 does not.
    for (const auto& k : cases) EXPECT_EQ(ExplanationFitsPage(std::floor(width), k.printable), k.fits) << k.printable;
    EXPECT_TRUE(ExplanationTooWideMessage().startsWith("Printable width to small for printing text on same page\n\n"));
}

} // namespace
