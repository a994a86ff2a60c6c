/*
 * Checks the round trip between the axis scale of a computed graph and the texts a user edits for
 * it. A sample is computed first, because that fills the statistics and both graph scales.
 * ScaleEntryTextsFor then turns the scale of the named view into texts, and ApplyScaleEntries
 * parses such texts and writes them to that view's scale. The tests compare scales before and
 * after: accepted entries change the named view alone, refused ones change nothing. A refusal is
 * reported through the outcome, or through the scripted prompter when the number parser complains.
 */
#include "NumberText.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "spreadstat/Scale.h"
#include <gtest/gtest.h>
#include <vector>

using namespace qv;
using namespace qv::spreadstat;

namespace {

// A computed sample to start from: the squared deviations sum to 36, so the mean is 10 and s =
// sqrt(36 / 9) = 2. prompter stands before state because members are built in the order of
// declaration and state is constructed from it.
struct ScaleSession {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    SpreadstatState st;
    ScaleSession() {
        const double values[] = {7, 8, 8, 9, 10, 10, 11, 12, 12, 13};
        state.Table.Resize(10, 1);
        for (int r = 1; r <= 10; ++r)
            state.Table.At(1, r) = Cell::FromText(*ParseNumberQuiet(PlainNumberText(values[r - 1])));
        st.Stats.Column = 1;
        // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be
        // used in a constructor. A failed computation is reported, but the test goes on.
        EXPECT_TRUE(ComputeSpreadstat(state, st).Success);
    }
};

// Compares exactly, because the fields must be untouched copies and not values computed again. The
// Y fields are left out.
void ExpectSameScale(const GraphScale& a, const GraphScale& b) {
    EXPECT_EQ(a.XStart, b.XStart);
    EXPECT_EQ(a.XEnd, b.XEnd);
    EXPECT_EQ(a.XRange, b.XRange);
    EXPECT_EQ(a.XTick, b.XTick);
}

TEST(SpreadstatScale, FieldsShowTheOutermostLimitsOfTheShownGraph) {
    ScaleSession s;
    const SampleStatistics& st = s.st.Stats;
    EXPECT_EQ(ScaleEntryTextsFor(s.st, "Mean"),
              (ScaleEntryTexts{FormatSignificant(st.PopulationLimitLow, 4, 9),
                               FormatSignificant(st.PopulationLimitHigh, 4, 9),
                               FormatSignificant(s.st.MeanGraphScale.XStart, 4, 9),
                               FormatSignificant(s.st.MeanGraphScale.XEnd, 4, 9), " 2.000"}));
    const ScaleEntryTexts sd = ScaleEntryTextsFor(s.st, "Stdv");
    EXPECT_EQ(sd.XMin, FormatSignificant(st.StdvLimitLow, 4, 9));
    // The standard deviation graph begins at zero, shown as a bare "0", while its other end is
    // formatted by FormatSignificant.
    EXPECT_EQ(sd.XStart, "0");
    EXPECT_EQ(sd.XEnd, FormatSignificant(s.st.StdvGraphScale.XEnd, 4, 9));
}

TEST(SpreadstatScale, TickBoundsOfEachGraph) {
    struct Case {
        const char* view;
        ScaleEntryTexts texts;
        bool accepted;
    };
    // A tick may be as large as the range but not smaller than a fixed fraction of it. For Mean
    // with 0 to 20 the bounds are 20 / 20 = 1 and 20, so 0.95 and 21 fail. For Stdv with 0 to 50
    // the lower bound is 50 / 50 = 1, so 0.9, zero and negative ticks fail.
    const Case cases[] = {
        {"Mean", {"", "", "0", "20", "1"}, true},     // range / 20
        {"Mean", {"", "", "0", "20", "0.95"}, false}, // below range / 20
        {"Mean", {"", "", "0", "20", "20"}, true},    {"Mean", {"", "", "0", "20", "21"}, false},
        {"Stdv", {"", "", "0", "50", "1"}, true}, // range / 50
        {"Stdv", {"", "", "0", "50", "0.9"}, false},  {"Stdv", {"", "", "0", "50", "0"}, false},
        {"Stdv", {"", "", "0", "50", "-5"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << " tick " << c.texts.XInterval.toStdString());
        ScaleSession s;
        const SpreadstatState before = s.st;
        const ScaleEntryOutcome out = ApplyScaleEntries(s.state, s.st, c.view, c.texts);
        EXPECT_EQ(out.Success, c.accepted);
        const GraphScale& shown = QString(c.view) == "Mean" ? s.st.MeanGraphScale : s.st.StdvGraphScale;
        const GraphScale& other = QString(c.view) == "Mean" ? s.st.StdvGraphScale : s.st.MeanGraphScale;
        const GraphScale& otherBefore = QString(c.view) == "Mean" ? before.StdvGraphScale : before.MeanGraphScale;
        ExpectSameScale(other, otherBefore);
        if (c.accepted) {
            EXPECT_TRUE(out.Message.isEmpty());
            EXPECT_EQ(shown.XStart, 0);
            EXPECT_EQ(shown.XRange, shown.XEnd);
            EXPECT_EQ(shown.XTick, LeadingNumberValue(c.texts.XInterval));
        } else {
            EXPECT_EQ(out.Message, "Entry for TIC INTERVAL ABSCISSA is to small or to high. Try again");
            EXPECT_EQ(out.Focus, ScaleField::XInterval);
            // Nothing of the refused entries is in force, for an Exit after the warning.
            ExpectSameScale(shown, QString(c.view) == "Mean" ? before.MeanGraphScale : before.StdvGraphScale);
        }
    }
}

TEST(SpreadstatScale, RefusedEntriesLeaveTheScaleAndACorrectionWorks) {
    ScaleSession s;
    // The refused cases share one session. As none of them may change the scale, this copy stays
    // the reference for each.
    const GraphScale before = s.st.MeanGraphScale;
    struct Case {
        const char* name;
        ScaleEntryTexts texts;
        QString warning; // from the number parser
        QString message;
        ScaleField focus;
        bool clear;
    };
    const Case cases[] = {
        {"end below start",
         {"", "", "12", "8", "1"},
         "",
         "Entry for ABSCISSA TO is to small. Try again",
         ScaleField::XEnd,
         false},
        {"end at start",
         {"", "", "8", "8", "1"},
         "",
         "Entry for ABSCISSA TO is to small. Try again",
         ScaleField::XEnd,
         false},
        {"empty start", {"", "", "", "8", "1"}, "", "", ScaleField::XStart, true},
        {"unreadable tick",
         {"", "", "0", "20", "x1"},
         "Entry 'x1' is not a readable number.*",
         "",
         ScaleField::XInterval,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Of these cases only the unreadable tick reaches the prompter, and its outcome message is
        // then empty. The text is queued before the call, and Done below checks that it was used
        // up.
        if (!c.warning.isEmpty()) s.prompter.ExpectMessage(c.warning);
        const ScaleEntryOutcome out = ApplyScaleEntries(s.state, s.st, "Mean", c.texts);
        EXPECT_FALSE(out.Success);
        EXPECT_EQ(out.Message, c.message);
        EXPECT_EQ(out.Focus, c.focus);
        EXPECT_EQ(out.ClearField, c.clear);
        EXPECT_EQ(s.state.InputStatus, "");
        EXPECT_TRUE(s.prompter.Done());
        ExpectSameScale(s.st.MeanGraphScale, before);
    }
    // The same session takes valid entries after four refusals. The range is 16 - 4 = 12, and the
    // tick of 2 lies between 12 / 20 = 0.6 and 12.
    ASSERT_TRUE(ApplyScaleEntries(s.state, s.st, "Mean", {"", "", "4", "16", "2"}).Success);
    EXPECT_EQ(s.st.MeanGraphScale.XStart, 4);
    EXPECT_EQ(s.st.MeanGraphScale.XEnd, 16);
    EXPECT_EQ(s.st.MeanGraphScale.XRange, 12);
    EXPECT_EQ(s.st.MeanGraphScale.XTick, 2);
}

TEST(SpreadstatScale, TheDefaultsAreTakenAsShown) {
    // Data a thousandth apart near 1E8 showed "1.000E+08" as both ends; OK refused them. Every
    // column's defaults, in both views, are taken as they stand, and the scale stays what it was
    // but for a hundredth of its range.
    const std::vector<std::vector<double>> columns = {
        {7, 8, 8, 9, 10, 10, 11, 12, 12, 13},
        {1E8 + 0.001, 1E8 + 0.002, 1E8 + 0.003, 1E8 + 0.004, 1E8 + 0.005, 1E8 + 0.006},
        {1E9 + 1E-4, 1E9 + 3E-4, 1E9 + 5E-4, 1E9 + 7E-4, 1E9 + 1.1E-3},
        {1.2E-60, 1.3E-60, 1.25E-60, 1.22E-60, 1.31E-60},
        {1.2E60, 1.3E60, 1.25E60, 1.22E60, 1.31E60},
    };
    for (const std::vector<double>& values : columns) {
        SCOPED_TRACE(values.front());
        ScriptedPrompter prompter;
        SharedState state{prompter};
        SpreadstatState st;
        state.Table.Resize(static_cast<int>(values.size()), 1);
        for (int r = 1; r <= state.Table.RowCount; ++r)
            state.Table.At(1, r) = Cell::FromReal(values[static_cast<size_t>(r - 1)]);
        st.Stats.Column = 1;
        ASSERT_TRUE(ComputeSpreadstat(state, st).Success);
        for (const char* view : {"Mean", "Stdv"}) {
            SCOPED_TRACE(view);
            // Copied anew for each view, since the Mean pass has already applied its entries when
            // the Stdv pass begins.
            const SpreadstatState before = st;
            const ScaleEntryTexts shown = ScaleEntryTextsFor(st, view);
            EXPECT_NE(shown.XMin, shown.XMax);
            const ScaleEntryOutcome out = ApplyScaleEntries(state, st, view, shown);
            ASSERT_TRUE(out.Success) << shown.XStart.toStdString() << " " << shown.XEnd.toStdString() << " "
                                     << out.Message.toStdString();
            EXPECT_TRUE(prompter.Done());
            const bool mean = QString(view) == "Mean";
            const GraphScale& now = mean ? st.MeanGraphScale : st.StdvGraphScale;
            const GraphScale& was = mean ? before.MeanGraphScale : before.StdvGraphScale;
            // The texts may carry fewer digits than the scale, so each end may move a little: for
            // the first column the Mean range is about 18.9, which allows 0.19.
            EXPECT_NEAR(now.XStart, was.XStart, was.XRange / 100);
            EXPECT_NEAR(now.XEnd, was.XEnd, was.XRange / 100);
            // The outermost limits the graph shows stay inside it.
            EXPECT_LE(now.XStart, mean ? st.Stats.PopulationLimitLow : st.Stats.StdvLimitLow);
            EXPECT_GE(now.XEnd, mean ? st.Stats.PopulationLimitHigh : st.Stats.StdvLimitHigh);
        }
    }
}

} // namespace
