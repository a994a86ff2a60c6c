// Page arithmetic of the print-job setup: units, margins turned with the paper, the set-up's
// OK and Exit.
#include "PageSetup.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

// A4 with a 5 mm unprintable border all round, as a laser printer reports it.
PaperInfo A4(int orientation) {
    PaperInfo p;
    p.PaperWidth = 11906;
    p.PaperHeight = 16838;
    p.ScaleWidth = 11339;
    p.ScaleHeight = 16271;
    // Landscape swaps the paper and the printable size together, so the difference stays 567 twips
    // both ways: a border of 283.5 on each side, the half that the offsets below round to 284.
    if (orientation == 2) {
        std::swap(p.PaperWidth, p.PaperHeight);
        std::swap(p.ScaleWidth, p.ScaleHeight);
    }
    p.Orientation = orientation;
    return p;
}

// Goes through the tested rounding, so expected areas are sums of the same whole twips the page
// holds: 10, 20, 30 and 40 mm give 567, 1134, 1701 and 2268.
int Mm(double mm) { return MarginTwips(mm, 56.7); }

} // namespace

TEST(PrintUnit, TableOfTheDialogsOptions) {
    struct Case {
        const char* name;
        double twips;
        const char* option;
    };
    const Case cases[] = {{"Inch", 1440, "optInch"}, {"cm", 567, "optcm"}, {"mm", 56.7, "optmm"}};
    for (const Case& c : cases) {
        const PrintUnitEntry* u = PrintUnit(c.name);
        ASSERT_NE(u, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(u->TwipsPerUnit, c.twips) << c.name;
        EXPECT_STREQ(u->Option, c.option) << c.name;
    }
    // An unknown name gives a null pointer, so a caller has to check before reading the entry.
    EXPECT_EQ(PrintUnit("Points"), nullptr);

    PageSetup page;
    EXPECT_TRUE(SelectPrintUnit(page, "Inch"));
    EXPECT_EQ(page.UnitName, "Inch");
    EXPECT_DOUBLE_EQ(page.TwipsPerUnit, 1440);
    // Names match by exact case, and a refused name leaves the unit chosen before in place.
    EXPECT_FALSE(SelectPrintUnit(page, "inch"));
    EXPECT_EQ(page.UnitName, "Inch");
}

TEST(PageSetupArithmetic, TypedMarginsBecomeWholeTwips) {
    EXPECT_EQ(MarginTwips(20, 56.7), 1134);
    EXPECT_EQ(MarginTwips(1, 1440), 1440);
    EXPECT_EQ(MarginTwips(2.5, 567), 1418); // 1417.5: halves go to even
    EXPECT_EQ(MarginTwips(-1, 567), -567);  // taken as typed
    // A margin beyond the 16-bit field stays within it instead of wrapping round.
    EXPECT_EQ(MarginTwips(1e6, 1440), 32767);
    // The lower limit lies one further from 0 than the upper, as in a signed 16-bit field.
    EXPECT_EQ(MarginTwips(-1e6, 1440), -32768);
}

TEST(PageSetupArithmetic, MarginsTurnWithThePaperAndBack) {
    PageSetup page;
    // Four different margins, so that a turn in the wrong direction or a plain swap of two sides
    // shows up.
    page.MarginTop = Mm(10);
    page.MarginBottom = Mm(20);
    page.MarginLeft = Mm(30);
    page.MarginRight = Mm(40);
    page.MarginsOrientation = 1;
    const PageSetup portrait = page;

    // Turning to landscape moves each margin one side on: left to top, bottom to left, right to
    // bottom, top to right. MarginsOrientation records which way the margins now lie, which keeps
    // a second call from turning them again.
    ApplyPrinterOrientation(page, A4(2));
    EXPECT_EQ(page.MarginTop, Mm(30));
    EXPECT_EQ(page.MarginLeft, Mm(20));
    EXPECT_EQ(page.MarginBottom, Mm(40));
    EXPECT_EQ(page.MarginRight, Mm(10));
    EXPECT_EQ(page.MarginsOrientation, 2);
    EXPECT_EQ(page.PrintableWidth, 16838 - Mm(20) - Mm(10));
    EXPECT_EQ(page.PrintableHeight, 11906 - Mm(30) - Mm(40));

    // The same orientation again changes nothing but the printable area.
    const PageSetup landscape = page;
    ApplyPrinterOrientation(page, A4(2));
    EXPECT_EQ(page, landscape);

    // Back to portrait needs the opposite turn; the same turn twice would leave top and bottom,
    // and left and right, exchanged.
    ApplyPrinterOrientation(page, A4(1));
    EXPECT_EQ(page.MarginTop, portrait.MarginTop);
    EXPECT_EQ(page.MarginBottom, portrait.MarginBottom);
    EXPECT_EQ(page.MarginLeft, portrait.MarginLeft);
    EXPECT_EQ(page.MarginRight, portrait.MarginRight);
    EXPECT_EQ(page.MarginsOrientation, 1);
    EXPECT_EQ(page.PrintableWidth, 11906 - Mm(30) - Mm(40));
}

TEST(PageSetupArithmetic, DefaultsComeFromThePaper) {
    PageSetup page;
    // Starting lengths of 1 show that the defaults overwrite both: X becomes 5670, Y the length
    // passed in.
    page.GraphLengthX = page.GraphLengthY = 1;
    SetPageDefaults(page, A4(2), true, 2835);
    EXPECT_EQ(page.MarginsOrientation, 2);
    EXPECT_EQ(page.OffsetLeft, 1134 - 284); // (16838 - 16271) / 2 = 283.5 -> 284
    EXPECT_EQ(page.OffsetTop, 1134 - 284);  // (11906 - 11339) / 2 = 283.5 -> 284
    EXPECT_EQ(page.PrintableWidth, 16838 - 2268);
    EXPECT_DOUBLE_EQ(page.GraphLengthX, 5670);
    EXPECT_DOUBLE_EQ(page.GraphLengthY, 2835);

    PageSetup noGraph;
    // Without a graph the length passed in is ignored and the page keeps its own.
    noGraph.GraphLengthX = 7;
    SetPageDefaults(noGraph, A4(1), false, 5670);
    EXPECT_DOUBLE_EQ(noGraph.GraphLengthX, 7);
}

TEST(PageSetupArithmetic, GraphLengthsAreCutToTheirLimits) {
    PageSetup page;
    page.PrintableWidth = 9000;
    page.PrintableHeight = 13000;
    page.GraphLengthX = 8000;
    page.GraphLengthY = 5670;
    // The limit is the printable size over 1.3. X is cut from 8000 to about 6923; Y may reach
    // 10000, so 5670 stays.
    ClipGraphLengths(page);
    EXPECT_DOUBLE_EQ(page.GraphLengthX, 9000 / 1.3);
    EXPECT_DOUBLE_EQ(page.GraphLengthY, 5670);
    EXPECT_DOUBLE_EQ(GraphLengthLimitY(page), 13000 / 1.3);
}

// Three panels and a legend stacked on one page share its height: 4 x length Y <= height / 1.3.
TEST(PageSetupArithmetic, StackedGraphsShareTheHeight) {
    PageSetup page;
    page.PrintableWidth = 9000;
    page.PrintableHeight = 13000;
    page.GraphLengthX = 5670;
    page.GraphLengthY = 5670;
    EXPECT_DOUBLE_EQ(GraphLengthLimitY(page, 4), 13000 / 1.3 / 4);
    // Only the height is shared: Y is cut to 10000 / 4 = 2500, while X keeps its limit of about
    // 6923 and so its 5670.
    ClipGraphLengths(page, 4);
    EXPECT_DOUBLE_EQ(page.GraphLengthY, 2500);
    EXPECT_DOUBLE_EQ(page.GraphLengthX, 5670);
    // A count of 0 is taken as one graph, which avoids a division by zero.
    EXPECT_DOUBLE_EQ(GraphLengthLimitY(page, 0), GraphLengthLimitY(page));
}

TEST(PageSetupArithmetic, ExitPutsBackWhatTheDialogFound) {
    const PaperInfo paper = A4(1);
    PageSetup page;
    SetPageDefaults(page, paper, true, 5670);
    page.LineWidth = 3;
    SavePageSetup(page);
    // Copied after the save, so that anything the save writes into the page is on both sides of
    // the final comparison.
    const PageSetup before = page;

    page.MarginTop = 10;
    page.MarginRight = -400;
    SelectPrintUnit(page, "Inch");
    page.GraphLengthX = 100;
    page.GraphLengthY = 99999;
    // The area is recomputed from the changed margins first, so the restore has to bring back the
    // printable size too, not just the typed fields.
    ComputePrintableArea(page, paper);
    RestorePageSetup(page, paper);
    EXPECT_EQ(page, before);
}

TEST(PageSetupArithmetic, OkSetsOffsetsCutsTheAreaAndTakesTheLineWidth) {
    const PaperInfo paper = A4(1);
    PageSetup page;
    SetPageDefaults(page, paper, true, 5670);
    page.MarginLeft = -500; // wider than the printer can print
    page.MarginRight = 0;
    page.MarginTop = 2000;
    // An offset is the margin less the 284 twip border, so it turns negative for a margin inside
    // the border. The width would be 11906 + 500 - 0 = 12406 and is cut to the printable 11339;
    // the height, 13704, is below its limit of 16271 and stays.
    AcceptPageSetup(page, paper, 2.5);
    EXPECT_EQ(page.OffsetLeft, -500 - 284);
    EXPECT_EQ(page.OffsetTop, 2000 - 284);
    EXPECT_EQ(page.OffsetRight, -284);
    EXPECT_EQ(page.OffsetBottom, 1134 - 284);
    EXPECT_EQ(page.PrintableWidth, paper.ScaleWidth);
    EXPECT_EQ(page.PrintableHeight, 16838 - 2000 - 1134);
    EXPECT_EQ(page.LineWidth, 2); // 2.5 -> 2, halves to even

    const struct {
        std::optional<double> typed;
        int kept;
    } widths[] = {{3.5, 4}, {0.4, 4}, {std::nullopt, 4}, {1, 1}, {0.6, 1}};
    page.LineWidth = 2;
    // The page is not reset between rows, so their order matters: 3.5 rounds to 4, then 0.4, which
    // would round to 0, and a missing entry both leave that 4 standing.
    for (const auto& w : widths) {
        AcceptPageSetup(page, paper, w.typed);
        EXPECT_EQ(page.LineWidth, w.kept) << (w.typed ? *w.typed : -1);
    }
}
