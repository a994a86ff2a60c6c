// The one-axis Define Scale dialog: the layouts the programs give it and the way its OK answers.
#include "FakeGraphWindow.h"
#include "ProgramFixture.h"
#include "frmDefAbscissaScale.h"
#include "frmDefAxisScale.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace qv;
using qv::testing::GraphWindowLog;

namespace {

// An ordinate dialog in the default layout, its OK refusing until `accept` and recording what it
// got; or the abscissa dialog.
struct AxisScaleDialog : ::testing::Test {
    // Counts the loads of the fake graph window, which tell whether an accepted scale led to a
    // redraw.
    GraphWindowLog graph;
    bool abscissaDialog = false; // the abscissa dialog of the programs that set the ordinates
    bool accept = false;
    // The answer Take gives while accept is false; a test sets it before each Ok().
    AxisScaleTaken refusal;
    // The texts of the latest Take call, kept for refused entries too.
    AxisScaleTexts taken;
    GraphScale abscissa;
    // The callbacks capture this and use the members above, so fx stays declared after them: it is
    // then built last and destroyed first, and no form outlives the log or the scale it points to.
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; },
                      [this](Program& p) {
                          qv::testing::RegisterFakeGraphWindow(p, graph);
                          // The flag is read when the dialog is created, not when it is
                          // registered, so one form name serves both layouts.
                          p.RegisterForm("frmDefScale", [this](Program& prog) -> Form* {
                              if (abscissaDialog) {
                                  AbscissaScaleParams params;
                                  params.ScaleFrameCaption = "Scale Upper Graph";
                                  params.Note = "scale of lower graph is set automatically";
                                  params.Scales = {&abscissa};
                                  return NewAbscissaScaleDialog(prog, params);
                              }
                              AxisScaleParams params;
                              params.Axis = "Y";
                              params.AxisCaption = "Ordinate";
                              params.Extremes = {{"Ymin:", "txtYmin"}, {"Ymax:", "txtYmax"}};
                              params.Texts = [] { return AxisScaleTexts{{"1", "9"}, "0", "10", "2"}; };
                              // Records before it answers. The verdict comes from the test alone,
                              // whatever the boxes contain, which keeps the dialog's reaction
                              // apart from the rules for a valid scale.
                              params.Take = [this](SharedState&, const AxisScaleTexts& texts) {
                                  taken = texts;
                                  return accept ? AxisScaleTaken{true, {}, false, {}} : refusal;
                              };
                              return new frmDefAxisScale(prog, std::move(params));
                          });
                      }};

    // The graph is loaded before any dialog opens, so loads is already above 0 when a test body
    // starts.
    void SetUp() override {
        fx.Start();
        fx.program->Show("frmGraph");
    }
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }
    // Sets the flag before Show because the factory reads it there. Both layouts come back as
    // frmDefAxisScale, so the tests treat them alike.
    frmDefAxisScale& Open(bool abscissa = false) {
        abscissaDialog = abscissa;
        fx.program->Show("frmDefScale");
        return *fx.program->Get<frmDefAxisScale>("frmDefScale");
    }
};

// Left and top of a control in twips, within its frame or the dialog.
std::pair<int, int> At(const QWidget* w) { return {LeftTwipsOf(w), TopTwipsOf(w)}; }

TEST_F(AxisScaleDialog, EachLayoutKeepsItsPlaces) {
    struct Case {
        bool abscissa;
        std::vector<std::pair<const char*, std::pair<int, int>>> places;
        int width, height;
    };
    // Places inside a frame count from that frame: the scale frame moves from 2440 to 2940 in the
    // abscissa layout, yet its end box stays at 2830, 330. The dialog widens by the same 500
    // twips, from 6660 to 7160, and OK stays 1200 right of Exit in both.
    const Case cases[] = {
        {false,
         {{"fraExtreme", {120, 120}},
          {"txtYmax", {850, 730}},
          {"fraScale", {2440, 120}},
          {"txtYEnd", {2830, 330}},
          {"fraInterval", {2440, 990}},
          {"cmdExit", {120, 1450}},
          {"cmdOk", {1320, 1450}}},
         6660,
         2260},
        {true,
         {{"fraExtreme", {120, 120}},
          {"txtUpperSD", {1450, 1350}},
          {"fraScale", {2940, 120}},
          {"txtXEnd", {2830, 330}},
          {"fraInterval", {2940, 990}},
          {"cmdExit", {2940, 1900}},
          {"cmdOk", {4140, 1900}},
          {"lblComment", {120, 2480}}},
         7160,
         2880},
    };
    // One pixel at 96 dpi. A left of 850 is no multiple of 15 and can land on 840 or 855, both
    // within this tolerance.
    constexpr int kPixel = 15; // twips are kept in whole pixels
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abscissa ? "abscissa" : "ordinate");
        frmDefAxisScale& d = Open(c.abscissa);
        EXPECT_EQ(d.windowTitle(), "Define Scale");
        for (const auto& [name, place] : c.places) {
            const QWidget* w = d.findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_NEAR(At(w).first, place.first, kPixel) << name;
            EXPECT_NEAR(At(w).second, place.second, kPixel) << name;
        }
        EXPECT_NEAR(d.WidthTwips(), c.width, kPixel);
        EXPECT_NEAR(d.HeightTwips(), c.height, kPixel);
        // The dialog is closed and the events run before the next Open, which needs the other
        // layout; d must not be used after this.
        d.Exit();
        ProgramFixture::ProcessEvents();
    }
    EXPECT_EQ(Open().findChild<QLabel*>("lblComment"), nullptr) << "no note, no label";
    fx.program->Unload("frmDefScale");
}

TEST_F(AxisScaleDialog, ARefusalFocusesItsBoxAndAnAcceptanceShowsTheGraph) {
    frmDefAxisScale& d = Open();
    EXPECT_EQ(d.Box("txtYmin")->text(), "1");
    EXPECT_TRUE(d.Box("txtYmin")->isReadOnly());
    EXPECT_EQ(d.Box("txtYInterval")->text(), "2");
    d.Box("txtYEnd")->setText("-1");

    // The third value asks for the box to be cleared, the last is the message to show, which the
    // prompter must expect before Ok() is called.
    refusal = {false, "txtYEnd", true, "Entry for ORDINATE TO is to small. Try again"};
    fx.prompter.ExpectMessage(refusal.Message);
    EXPECT_FALSE(d.Ok());
    EXPECT_EQ(taken.Extremes, (std::vector<QString>{"1", "9"}));
    EXPECT_EQ(taken.End, "-1");
    EXPECT_TRUE(d.Box("txtYEnd")->text().isEmpty()) << "a box to clear is emptied";

    // With an empty message no prompt is announced, and without the clear flag the typed "x" has
    // to survive.
    refusal = {false, "txtYInterval", false, ""}; // the parser has already spoken
    d.Box("txtYInterval")->setText("x");
    EXPECT_FALSE(d.Ok());
    EXPECT_EQ(d.Box("txtYInterval")->text(), "x");

    accept = true;
    // Drops the load made in SetUp, so the count of 1 below belongs to the acceptance alone.
    graph.loads = 0;
    EXPECT_TRUE(d.Ok());
    // The dialog is checked as unloaded only after the events have run, and d is not touched
    // again.
    ProgramFixture::ProcessEvents();
    EXPECT_FALSE(fx.program->IsLoaded("frmDefScale"));
    EXPECT_EQ(graph.loads, 1);
}

} // namespace
