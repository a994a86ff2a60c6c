// Define Scale and Select probability through the real dialogs, with a stand-in graph window.
#include "FakeGraphWindow.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "frmDefScale.h"
#include "frmSetProbab.h"
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace qv;
using qv::testing::GraphWindowLog;

namespace {

struct ScaleDialog : ::testing::Test {
    GraphWindowLog graph;
    int recomputes = 0;
    ProgramFixture fx{
        ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; },
        [this](Program& p) {
            qv::testing::RegisterFakeGraphWindow(p, graph);
            p.RegisterForm("frmDefScale", [](Program& prog) { return new frmDefScale(prog, prog.state().Scale); });
            p.RegisterForm("frmSetProbab",
                           [this](Program& prog) { return new frmSetProbab(prog, [this] { ++recomputes; }); });
        }};
    SharedState& s() { return fx.state; }

    void SetUp() override {
        fx.Start();
        GraphScale& g = s().Scale;
        g.XMin = 1, g.XMax = 5, g.YMin = 2.1, g.YMax = 10.1;
        g.XStart = 0.8, g.XEnd = 5.2, g.XRange = 4.4, g.XTick = 0.5;
        g.YStart = 1.7, g.YEnd = 10.5, g.YRange = 8.8, g.YTick = 1;
        fx.program->Show("frmGraph");
        graph.loads = 0;
    }
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }

    frmDefScale* Dialog() { return fx.program->Get<frmDefScale>("frmDefScale"); }
    frmDefScale& Open() {
        fx.program->Show("frmDefScale");
        return *Dialog();
    }
    // Types the six entries (start, end, tick of x, then of y) and presses OK.
    bool Enter(frmDefScale& d, const QStringList& entries) {
        const char* boxes[] = {"txtXStart", "txtXEnd", "txtXInterval", "txtYStart", "txtYEnd", "txtYInterval"};
        for (int i = 0; i < 6; ++i) d.Box(boxes[i])->setText(entries[i]);
        return d.Ok();
    }
    bool Gone(const QString& name) {
        ProgramFixture::ProcessEvents();
        return !fx.program->IsLoaded(name);
    }
};

const QString kXTickMessage = "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again";
const QString kYTickMessage = "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again";

} // namespace

TEST_F(ScaleDialog, ShowsTheScaleAndTheDataExtremes) {
    frmDefScale& d = Open();
    EXPECT_EQ(d.windowTitle(), "Define Scale");
    const std::pair<const char*, const char*> shown[] = {
        {"txtXmin", " 1.000"},       {"txtXmax", " 5.000"},      {"txtYmin", " 2.100"},   {"txtYmax", " 10.10"},
        {"txtXStart", " 0.8000"},    {"txtXEnd", " 5.200"},      {"txtYStart", " 1.700"}, {"txtYEnd", " 10.50"},
        {"txtXInterval", " 0.5000"}, {"txtYInterval", " 1.000"},
    };
    for (auto [box, text] : shown) EXPECT_EQ(d.Box(box)->text(), text) << box;
    EXPECT_TRUE(d.Box("txtXmin")->isReadOnly());
    EXPECT_FALSE(d.Box("txtXStart")->isReadOnly());
    EXPECT_TRUE(d.KeepsInFront());
}

// Tick intervals at the edges of what an axis takes: a twentieth of the range and the range are
// accepted, anything beyond refused with the axis's message.
TEST_F(ScaleDialog, TickIntervalsFromATwentiethOfTheRangeToTheRangeAreAccepted) {
    struct Case {
        QStringList entries;
        QString message; // "" accepted
    };
    const Case cases[] = {
        {{"0", "10", "0.5", "0", "4", "0.2"}, ""},       // both exactly range/20
        {{"0", "10", "10", "0", "4", "4"}, ""},          // both exactly the range
        {{"0.1", "0.4", "0.015", "0", "1", "0.05"}, ""}, // 0.4 - 0.1 is not 0.3 in binary
        {{"0", "10", "0.49", "0", "4", "1"}, kXTickMessage},
        {{"0", "10", "10.01", "0", "4", "1"}, kXTickMessage},
        {{"0", "10", "0", "0", "4", "1"}, kXTickMessage},
        {{"0", "10", "-2", "0", "4", "1"}, kXTickMessage},
        {{"0", "10", "1", "0", "4", "0.19"}, kYTickMessage},
        {{"0", "10", "1", "0", "4", "4.5"}, kYTickMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.join(' ').toStdString());
        frmDefScale& d = Open();
        if (!c.message.isEmpty()) fx.prompter.ExpectMessage(c.message);
        const bool taken = Enter(d, c.entries);
        EXPECT_EQ(taken, c.message.isEmpty());
        if (taken) {
            EXPECT_TRUE(Gone("frmDefScale"));
            EXPECT_DOUBLE_EQ(s().Scale.XTick, c.entries[2].toDouble());
            EXPECT_DOUBLE_EQ(s().Scale.YTick, c.entries[5].toDouble());
            EXPECT_DOUBLE_EQ(graph.drawnWith.XEnd, c.entries[1].toDouble());
        } else {
            EXPECT_EQ(fx.prompter.LastTitle(), "Define Scale");
            EXPECT_EQ(fx.prompter.LastFlags() & Exclamation, Exclamation);
            EXPECT_FALSE(Gone("frmDefScale")) << "the dialog stays for a correction";
            Dialog()->Exit();
        }
    }
}

TEST_F(ScaleDialog, AnEndNotAboveItsStartIsRefused) {
    frmDefScale& d = Open();
    fx.prompter.ExpectMessage("Entry for ABSCISSA TO is to small. Try again");
    EXPECT_FALSE(Enter(d, {"5", "5", "1", "0", "4", "1"}));
    fx.prompter.ExpectMessage("Entry for ORDINATE TO is to small. Try again");
    EXPECT_FALSE(Enter(d, {"0", "5", "1", "4", "3", "1"}));
    // Corrected, the same dialog takes the scale and the graph is drawn on it.
    EXPECT_TRUE(Enter(d, {"0", "5", "1", "3", "4", "0.5"}));
    EXPECT_EQ(graph.loads, 1);
    EXPECT_DOUBLE_EQ(graph.drawnWith.YStart, 3);
    EXPECT_DOUBLE_EQ(graph.drawnWith.YRange, 1);
    EXPECT_DOUBLE_EQ(graph.drawnWith.XRange, 5);
}

TEST_F(ScaleDialog, AnUnreadableOrEmptyEntryEmptiesItsBoxAndEndsTheOk) {
    frmDefScale& d = Open();
    fx.prompter.ExpectMessage("Entry '1x' is not a readable number.*");
    EXPECT_FALSE(Enter(d, {"0", "1x", "1", "0", "4", "1"}));
    EXPECT_EQ(d.Box("txtXEnd")->text(), "");
    EXPECT_EQ(s().InputStatus, "");
    EXPECT_DOUBLE_EQ(s().Scale.XStart, 0) << "the field read before it is stored";
    EXPECT_FALSE(Enter(d, {"0", "6", "1", "", "4", "1"}));
    EXPECT_EQ(d.Box("txtYStart")->text(), "");
    EXPECT_EQ(graph.loads, 0);
}

// A refused value is stored before its test; leaving with Exit must not hand an undrawable scale
// to the next drawing, so the scale in force before the dialog comes back.
TEST_F(ScaleDialog, ExitAfterARefusalLeavesNoUndrawableScale) {
    const GraphScale before = s().Scale;
    struct Case {
        QStringList entries;
        QString message;
    };
    const Case cases[] = {
        {{"20", "15", "1", "0", "4", "1"}, "Entry for ABSCISSA TO is to small. Try again"},
        {{"0", "10", "0", "0", "4", "1"}, kXTickMessage},
        {{"0", "10", "1", "0", "4", "-1"}, kYTickMessage},
    };
    for (const Case& c : cases) {
        frmDefScale& d = Open();
        fx.prompter.ExpectMessage(c.message);
        EXPECT_FALSE(Enter(d, c.entries));
        d.Exit();
        ASSERT_TRUE(Gone("frmDefScale"));
        EXPECT_TRUE(ScaleCanBeDrawn(s().Scale));
        EXPECT_DOUBLE_EQ(s().Scale.XStart, before.XStart);
        EXPECT_DOUBLE_EQ(s().Scale.XTick, before.XTick);
        EXPECT_DOUBLE_EQ(s().Scale.YTick, before.YTick);
    }
    // Fields that can be drawn keep their new values (with ranges that match them).
    frmDefScale& d = Open();
    fx.prompter.ExpectMessage("Entry 'a' is not a readable number.*");
    EXPECT_FALSE(Enter(d, {"1", "5", "a", "0", "4", "1"}));
    d.Exit();
    ASSERT_TRUE(Gone("frmDefScale"));
    EXPECT_DOUBLE_EQ(s().Scale.XStart, 1);
    EXPECT_DOUBLE_EQ(s().Scale.XRange, 4);
    EXPECT_EQ(graph.loads, 0) << "Exit draws nothing";
}

TEST_F(ScaleDialog, AGraphThatCannotBeDrawnOnTheNewScaleIsUnloaded) {
    graph.failDrawing = true;
    frmDefScale& d = Open();
    EXPECT_TRUE(Enter(d, {"0", "5", "1", "0", "4", "1"}));
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(graph.loads, 1);
    EXPECT_EQ(s().InputStatus, "");
    EXPECT_FALSE(fx.program->IsLoaded("frmGraph"));
}

TEST_F(ScaleDialog, ProbabilityOkStoresTheIndexRecomputesAndRebuildsTheWindow) {
    fx.program->Show("frmSetProbab");
    auto* d = fx.program->Get<frmSetProbab>("frmSetProbab");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Select probability or error");
    EXPECT_EQ(d->SelectedOption(), 4);
    QStringList captions;
    for (int i = 1; i <= 9; ++i) captions << d->findChild<QRadioButton*>(QString("optP(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"0.5", "0.2", "0.1", "0.05", "0.02", "0.01", "0.002", "0.001", "0.0001"}));

    d->findChild<QRadioButton*>("optP(6)")->click();
    d->Exit();
    EXPECT_TRUE(Gone("frmSetProbab"));
    EXPECT_EQ(s().ProbabilityIndex, 4) << "Exit changes nothing";
    EXPECT_EQ(recomputes, 0);

    fx.program->Show("frmSetProbab");
    d = fx.program->Get<frmSetProbab>("frmSetProbab");
    d->findChild<QRadioButton*>("optP(6)")->click();
    d->Ok();
    EXPECT_TRUE(Gone("frmSetProbab"));
    EXPECT_EQ(s().ProbabilityIndex, 6);
    EXPECT_EQ(recomputes, 1);
    EXPECT_EQ(graph.loads, 1) << "the current main window is rebuilt";
}

// The dialogs on the desktop: closing one leaves the window below it in front (not the first
// window made, the background), and a click on another window leaves the dialog on top.
TEST_F(ScaleDialog, ClosingADialogLeavesTheWindowBelowInFrontAndAClickKeepsItOnTop) {
    QMdiArea* area = fx.program->Main().Area();
    QMdiSubWindow* graphWindow = fx.program->Find("frmGraph")->SubWindow();
    ASSERT_NE(graphWindow, nullptr);
    Open();
    QMdiSubWindow* dialog = Dialog()->SubWindow();
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), dialog);

    // The user presses the mouse on the graph window's frame.
    const QPoint at(graphWindow->width() / 2, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, graphWindow->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(graphWindow, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, graphWindow->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(graphWindow, &release);
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), dialog);
    EXPECT_EQ(area->activeSubWindow(), dialog);

    Dialog()->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(area->activeSubWindow(), graphWindow);
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), graphWindow);
}
