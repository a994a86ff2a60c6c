/*
 * Checks how typed start, end and tick texts become the abscissa of several graph scales at once.
 * Each test passes pointers to two scales and reads them back afterwards: an accepted entry must
 * reach both, a refused one neither. The prompter is scripted, so an expected message is announced
 * before the call and Done() is asked after it.
 */
#include "AbscissaScale.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

// The ordinate is fixed at -1 to 7 so that a test can tell whether it was touched.
GraphScale Abscissa(double start, double end, double tick) {
    GraphScale g;
    g.XStart = start;
    g.XEnd = end;
    g.XRange = end - start;
    g.XTick = tick;
    g.YStart = -1;
    g.YEnd = 7;
    g.YRange = 8;
    g.YTick = 2;
    return g;
}

TEST(TakeAbscissaScale, WritesEveryScaleThatSharesTheAbscissa) {
    ScriptedPrompter prompter;
    SharedState state(prompter);
    GraphScale density = Abscissa(6.8, 15.2, 1), cumulative = Abscissa(6.8, 15.2, 1);
    cumulative.YEnd = 1;
    GraphScale* scales[] = {&density, &cumulative};
    // The comma in "20,5" is read as a decimal point; the tick 0.775 is 15.5 / 20.
    const AbscissaScaleOutcome out = TakeAbscissaScale(state, {"5", "20,5", "0.775"}, scales);
    EXPECT_TRUE(out.Accepted);
    for (const GraphScale* g : scales) {
        EXPECT_EQ(g->XStart, 5);
        EXPECT_EQ(g->XEnd, 20.5);
        EXPECT_EQ(g->XRange, 15.5);
        EXPECT_EQ(g->XTick, 0.775); // exactly a twentieth of the range
    }
    // The ordinates are the program's.
    EXPECT_EQ(density.YEnd, 7);
    EXPECT_EQ(cumulative.YEnd, 1);
    EXPECT_TRUE(prompter.Done());
}

// No refused entry stays in force: a start typed before a refused end would otherwise be drawn
// with the old end, and a tick interval of 0 would never end the tick loop.
TEST(TakeAbscissaScale, RefusalsLeaveTheScalesAsTheyWere) {
    // An empty message stands for a silent refusal. The clear flag separates entries that are
    // empty or unreadable, whose box is to be emptied, from readable ones outside the limits.
    struct Case {
        AbscissaScaleEntry entry;
        QString message;
        QString field;
        bool clear;
    };
    const QString endSmall = "Entry for ABSCISSA TO is to small. Try again";
    const QString tickWrong = "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again";
    // The end must lie above the start, so 4 to 4 is refused like 4 to -3. For the range 10, a
    // tick of 0.49 is under a twentieth (0.5) and 10.5 is more than the whole range. "1O" ends in
    // a letter.
    const Case cases[] = {
        {{"", "10", "1"}, "", "txtXStart", true},
        {{"0", "1O", "1"}, "Entry '1O' is not a readable number.*", "txtXEnd", true},
        {{"4", "4", "1"}, endSmall, "txtXEnd", false},
        {{"4", "-3", "1"}, endSmall, "txtXEnd", false},
        {{"0", "10", ""}, "", "txtXInterval", true},
        {{"0", "10", "0"}, tickWrong, "txtXInterval", false},
        {{"0", "10", "0.49"}, tickWrong, "txtXInterval", false},
        {{"0", "10", "10.5"}, tickWrong, "txtXInterval", false},
        {{"0", "10", "-1"}, tickWrong, "txtXInterval", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString() + " " + c.message.toStdString());
        ScriptedPrompter prompter;
        SharedState state(prompter);
        GraphScale top = Abscissa(1, 3, 0.5), other = Abscissa(1, 3, 0.5);
        GraphScale* scales[] = {&top, &other};
        if (!c.message.isEmpty()) prompter.ExpectMessage(c.message);
        const AbscissaScaleOutcome out = TakeAbscissaScale(state, c.entry, scales);
        EXPECT_FALSE(out.Accepted);
        EXPECT_EQ(out.FocusField, c.field);
        EXPECT_EQ(out.ClearField, c.clear);
        EXPECT_TRUE(prompter.Done());
        EXPECT_EQ(state.InputStatus, "");
        if (!c.message.isEmpty() && !c.clear) {
            EXPECT_EQ(prompter.LastTitle(), "Define Scale");
        }
        // No entry above repeats 1, 3 or 0.5 in its own place, so even a partly written scale
        // would show here.
        for (const GraphScale* g : scales) {
            EXPECT_EQ(g->XStart, 1);
            EXPECT_EQ(g->XEnd, 3);
            EXPECT_EQ(g->XRange, 2);
            EXPECT_EQ(g->XTick, 0.5);
        }
    }
}

} // namespace
