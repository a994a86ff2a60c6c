// The option dialog of the filter programs: captions and options given at each load, the kept
// choice preselected, unused options hidden, OK handing over the selection, Exit closing it.
#include "ProgramFixture.h"
#include "frmSelect.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Shows the option dialog with a question supplied by each test and records what its OK hands
// over. The form gets two callbacks: one returns next, which Open sets just before Show, and the
// other notes the selected option and unloads the form. Tests read the outcome from oks and from
// whether the program still finds the form.
struct SelectDialog : ::testing::Test {
    SelectChoice next;
    std::vector<int> oks;
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; },
                      [this](Program& p) {
                          p.RegisterForm("frmSelect", [this](Program& prog) {
                              return new frmSelect(
                                  prog, [this] { return next; },
                                  [this, &prog](frmSelect& d) {
                                      // Read before the unload below, after which the form may no
                                      // longer be used.
                                      oks.push_back(d.SelectedOption());
                                      prog.Unload(&d);
                                  });
                          });
                      }};
    void SetUp() override { fx.Start(); }
    frmSelect& Open(SelectChoice c) {
        // Must come before Show, as the form asks for its question while it loads.
        next = std::move(c);
        fx.program->Show("frmSelect");
        return *fx.program->Get<frmSelect>("frmSelect");
    }
};

} // namespace

TEST_F(SelectDialog, ShowsTheGivenQuestionAndHandsOverTheChoice) {
    struct Case {
        SelectChoice choice;
        int shown;
        int pick; // 0: OK without a click
        int expected;
    };
    // A click beats the preselection (2 becomes 1), no click hands over the preselection (2), and
    // with neither the result is 0, for no option chosen.
    const std::vector<Case> cases = {
        {{"Select Smoothing Procedure",
          "Filter Type",
          {"none", "Box-Car", "Moving Average", "Savitski-Golay filter"},
          0},
         4,
         3,
         3},
        {{"Select Smoothing Procedure",
          "Filter Type",
          {"none", "Box-Car", "Moving Average", "Savitski-Golay filter"},
          2},
         4,
         0,
         2},
        {{"Select Savitzky-Golay Filter Order", "Savitzky-Golay Filter Order", {"quadratic", "cubic"}, 2}, 2, 1, 1},
        {{"Select Savitzky-Golay Filter Order", "Savitzky-Golay Filter Order", {"quadratic", "cubic"}, 0}, 2, 0, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        frmSelect& d = Open(c.choice);
        EXPECT_EQ(d.windowTitle(), c.choice.Caption) << i;
        EXPECT_EQ(d.Frame()->title(), c.choice.Frame) << i;
        // Options count from 1 and the list from 0, hence k - 1. With two texts, options 1 and 2
        // show and those from 3 on stay hidden.
        for (int k = 1; k <= frmSelect::MaxOptions; ++k) {
            EXPECT_EQ(d.Option(k)->isHidden(), k > c.shown) << i << " " << k;
            if (k <= c.shown) {
                EXPECT_EQ(d.Option(k)->text(), c.choice.Options[k - 1]) << i;
            }
        }
        EXPECT_EQ(d.SelectedOption(), c.choice.Selected) << i;
        // the buttons stand below the frame, the frame closing under its last option
        const QRadioButton* last = d.Option(c.shown);
        EXPECT_GT(d.Frame()->height(), last->y() + last->height()) << i;
        EXPECT_GT(d.findChild<QPushButton*>("cmdOk")->y(), d.Frame()->y() + d.Frame()->height()) << i;
        if (c.pick) d.SelectOption(c.pick);
        // Emptied in each round, so that the size check counts this OK alone.
        oks.clear();
        d.Ok();
        ASSERT_EQ(oks.size(), 1u) << i;
        EXPECT_EQ(oks[0], c.expected) << i;
        EXPECT_EQ(fx.program->Find("frmSelect"), nullptr) << i;
    }
}

// Option 1 is preselected, yet nothing may be recorded. The form has to close by itself here,
// since the callback that unloads it does not run.
TEST_F(SelectDialog, ExitClosesWithoutTheOkAction) {
    frmSelect& d = Open({"Select Smoothing Procedure", "Filter Type", {"none", "Box-Car"}, 1});
    d.Exit();
    EXPECT_TRUE(oks.empty());
    EXPECT_EQ(fx.program->Find("frmSelect"), nullptr);
    EXPECT_TRUE(fx.prompter.Done());
}
