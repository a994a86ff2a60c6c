// The time unit of the shelf-life programs: the dialog's options, its OK and the scale's limit.
#include "ScriptedPrompter.h"
#include "TimeUnit.h"
#include <gtest/gtest.h>

using namespace qv;

TEST(TimeUnit, OptionsCarryTheFiveYearLimits) {
    // Five years in each unit: 5 * 12 = 60 months, 5 * 52 = 260 weeks, 5 * 365 = 1825 days, then
    // 1825 * 24 = 43800 hours and 43800 * 60 = 2628000 minutes.
    const struct {
        const char* name;
        int limit;
    } expected[] = {{"months", 60}, {"weeks", 260}, {"days", 1825}, {"hours", 43800}, {"minutes", 2628000}};
    ScriptedPrompter prompter;
    SharedState state(prompter);
    for (int k = 0; k < 5; ++k) {
        TimeUnit unit;
        ASSERT_TRUE(ChooseTimeUnit(unit, k, state));
        EXPECT_EQ(unit.TimeUnitName, expected[k].name);
        EXPECT_EQ(unit.TimeLimit, expected[k].limit);
        EXPECT_EQ(TimeUnitOptionIndex(unit.TimeUnitName), k);
    }
    EXPECT_FALSE(TimeUnitOptionIndex(""));
}

TEST(TimeUnit, OkWithoutAnOptionKeepsTheUnit) {
    ScriptedPrompter prompter;
    SharedState state(prompter);
    TimeUnit unit{"", 43800}; // the name emptied by a new computation, the limit kept
    // The message is scripted before the call that shows it; Done then checks that it was used up.
    prompter.ExpectMessage("Select a time unit");
    EXPECT_FALSE(ChooseTimeUnit(unit, std::nullopt, state));
    EXPECT_EQ(unit.TimeLimit, 43800);
    EXPECT_EQ(unit.TimeUnitName, "");
    EXPECT_TRUE(prompter.Done());
}

// The bound itself still passes: 60 * 1.05 = 63 months is accepted and 63.1 refused; 2628000 *
// 1.05 = 2759400 minutes, so 2759401 is one too many.
TEST(TimeUnit, TheTimeAxisMayEndAtMostFivePercentBeyondTheLimit) {
    const TimeUnit months{"months", 60};
    EXPECT_EQ(TimeAxisEndRefusal(63.1, months).value_or(""),
              "Entry for ABSCISSA TO is to high (higher than time limit of 5 years + 5 %). Try again");
    EXPECT_FALSE(TimeAxisEndRefusal(63, months));
    EXPECT_TRUE(TimeAxisEndRefusal(2759401, {"minutes", 2628000}));
}
