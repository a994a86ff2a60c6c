// Define Scale and Select probability through the real dialogs, with a stand-in graph window.
#include "FakeGraphWindow.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "SixValueScaleOk.h"
#include "TestTexts.h"
#include "frmDefAbscissaScale.h"
#include "frmDefScale.h"
#include "frmSetProbab.h"
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace qv;
using qv::testing::GraphWindowLog;

namespace {

// Opens the scale and probability dialogs in a running program whose graph window is a fake that
// logs its loads and the scale it drew with, then checks what OK and Exit leave in the shared
// state. Tests type into the boxes through Enter and queue an expected message in the prompter
// before the step that raises it. Closing is checked after pending events have run. A second
// fixture further down swaps the dialog factory from case to case, so that four variants of the
// scale dialog face the same defaults.
struct ScaleDialog : ::testing::Test {
    // Declared before fx, so that it exists when the fixture's lambda registers the window with
    // it, and is destroyed after the program.
    GraphWindowLog graph;
    // Counted by the callback handed to frmSetProbab, which shows whether a way out of that dialog
    // asked for a recomputation and how often.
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

    // Fills the scale by hand with ranges that match the ends (5.2 - 0.8 = 4.4 and 10.5 - 1.7 =
    // 8.8) and data extremes inside them, so every test starts from a scale that can be drawn.
    void SetUp() override {
        fx.Start();
        GraphScale& g = s().Scale;
        g.XMin = 1, g.XMax = 5, g.YMin = 2.1, g.YMax = 10.1;
        g.XStart = 0.8, g.XEnd = 5.2, g.XRange = 4.4, g.XTick = 0.5;
        g.YStart = 1.7, g.YEnd = 10.5, g.YRange = 8.8, g.YTick = 1;
        fx.program->Show("frmGraph");
        // Whatever the Show above counted is dropped, so a test's count covers only what its
        // dialog caused.
        graph.loads = 0;
    }
    // Fails a test whose queued message never came up, so the tests need not check that
    // themselves.
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }

    // Looked up anew at each call, because a pointer kept across OK or Exit may belong to a form
    // already unloaded.
    frmDefScale* Dialog() { return fx.program->Get<frmDefScale>("frmDefScale"); }
    frmDefScale& Open() {
        fx.program->Show("frmDefScale");
        return *Dialog();
    }
    // Types the six entries (start, end, tick of x, then of y) and presses OK.
    bool Enter(frmDefScale& d, const QStringList& entries) {
        // The order must match that of the entries: tests read the x tick back from entries[2] and
        // the y tick from entries[5]. The list needs all six, as the loop indexes it without a
        // check.
        const char* boxes[] = {"txtXStart", "txtXEnd", "txtXInterval", "txtYStart", "txtYEnd", "txtYInterval"};
        for (int i = 0; i < 6; ++i) d.Box(boxes[i])->setText(entries[i]);
        return d.Ok();
    }
    // Pending events run first, so that a close which finishes through the event loop is complete
    // before the program is asked.
    bool Gone(const QString& name) {
        ProgramFixture::ProcessEvents();
        return !fx.program->IsLoaded(name);
    }
};

// The two texts differ in the axis word alone, which is how a case tells that the right axis was
// refused.
const QString kXTickMessage = "Entry for TIC INTERVAL ABSCISSA in right hand graph is to small or to high. Try again";
const QString kYTickMessage = "Entry for TIC INTERVAL ORDINATE in right hand graph is to small or to high. Try again";

} // namespace

TEST_F(ScaleDialog, ShowsTheScaleAndTheDataExtremes) {
    frmDefScale& d = Open();
    EXPECT_EQ(d.windowTitle(), "Define Scale");
    // Numbers are expected with four significant digits after a leading blank: 0.8 reads " 0.8000"
    // and 10.5 reads " 10.50".
    const std::pair<const char*, const char*> shown[] = {
        {"txtXmin", " 1.000"},       {"txtXmax", " 5.000"},      {"txtYmin", " 2.100"},   {"txtYmax", " 10.10"},
        {"txtXStart", " 0.8000"},    {"txtXEnd", " 5.200"},      {"txtYStart", " 1.700"}, {"txtYEnd", " 10.50"},
        {"txtXInterval", " 0.5000"}, {"txtYInterval", " 1.000"},
    };
    for (auto [box, text] : shown) EXPECT_EQ(d.Box(box)->text(), text) << box;
    // The data's extremes are there to be read; the ends of the scale are there to be typed.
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
    // With x from 0 to 10 the limits are 0.5 and 10, so 0.49 and 10.01 lie just outside; with y
    // from 0 to 4 they are 0.2 and 4, which 0.19 and 4.5 miss. In the third case 0.4 - 0.1 gives
    // 0.30000000000000004, whose twentieth is a hair above 0.015, so a comparison without
    // tolerance would refuse a tick the user sees as exact.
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
        // Queued before OK is pressed, as the message comes up inside that call.
        if (!c.message.isEmpty()) fx.prompter.ExpectMessage(c.message);
        const bool taken = Enter(d, c.entries);
        EXPECT_EQ(taken, c.message.isEmpty());
        if (taken) {
            EXPECT_TRUE(Gone("frmDefScale"));
            EXPECT_DOUBLE_EQ(s().Scale.XTick, c.entries[2].toDouble());
            EXPECT_DOUBLE_EQ(s().Scale.YTick, c.entries[5].toDouble());
            // Checked on the fake's record and not on the shared state, to show that the accepted
            // scale also reached the drawing.
            EXPECT_DOUBLE_EQ(graph.drawnWith.XEnd, c.entries[1].toDouble());
        } else {
            EXPECT_EQ(fx.prompter.LastTitle(), "Define Scale");
            EXPECT_EQ(fx.prompter.LastFlags() & Exclamation, Exclamation);
            EXPECT_FALSE(Gone("frmDefScale")) << "the dialog stays for a correction";
            // Closed here, so that the next case does not start on the dialog that still holds the
            // refused entries.
            Dialog()->Exit();
        }
    }
}

// Equal ends (5 to 5) are refused as well as reversed ones (4 to 3). All three OKs go through one
// dialog, which must stay usable after each refusal.
TEST_F(ScaleDialog, AnEndNotAboveItsStartIsRefused) {
    frmDefScale& d = Open();
    fx.prompter.ExpectMessage("Entry for ABSCISSA TO is to small. Try again");
    EXPECT_FALSE(Enter(d, {"5", "5", "1", "0", "4", "1"}));
    fx.prompter.ExpectMessage("Entry for ORDINATE TO is to small. Try again");
    EXPECT_FALSE(Enter(d, {"0", "5", "1", "4", "3", "1"}));
    // Corrected, the same dialog takes the scale and the graph is drawn on it.
    EXPECT_TRUE(Enter(d, {"0", "5", "1", "3", "4", "0.5"}));
    // One load after three OKs: the two refusals drew nothing. The ranges below follow from the
    // typed ends, 4 - 3 = 1 and 5 - 0 = 5.
    EXPECT_EQ(graph.loads, 1);
    EXPECT_DOUBLE_EQ(graph.drawnWith.YStart, 3);
    EXPECT_DOUBLE_EQ(graph.drawnWith.YRange, 1);
    EXPECT_DOUBLE_EQ(graph.drawnWith.XRange, 5);
}

// The x start is read before the x end, so 0 has already replaced the 0.8 from SetUp when "1x"
// stops the OK. Only the box at fault is emptied, which leaves the user to retype that one entry.
TEST_F(ScaleDialog, AnUnreadableOrEmptyEntryEmptiesItsBoxAndEndsTheOk) {
    frmDefScale& d = Open();
    fx.prompter.ExpectMessage("Entry '1x' is not a readable number.*");
    EXPECT_FALSE(Enter(d, {"0", "1x", "1", "0", "4", "1"}));
    EXPECT_EQ(d.Box("txtXEnd")->text(), "");
    EXPECT_EQ(s().InputStatus, "");
    EXPECT_DOUBLE_EQ(s().Scale.XStart, 0) << "the field read before it is stored";
    // No message is queued here: an empty entry ends the OK in silence.
    EXPECT_FALSE(Enter(d, {"0", "6", "1", "", "4", "1"}));
    EXPECT_EQ(d.Box("txtYStart")->text(), "");
    EXPECT_EQ(graph.loads, 0);
}

// A refused value is stored before its test; leaving with Exit must not hand an undrawable scale
// to the next drawing, so the scale in force before the dialog comes back.
TEST_F(ScaleDialog, ExitAfterARefusalLeavesNoUndrawableScale) {
    // A copy, because the dialog writes into the shared scale while its OK is still reading boxes.
    const GraphScale before = s().Scale;
    struct Case {
        QStringList entries;
        QString message;
    };
    // The cases fail at three different tests (x ends, x tick, y tick), so Exit meets a scale that
    // has been overwritten to a different depth each time. In the first, 20 is in line to replace
    // the old start of 0.8.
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
        // Being drawable is not enough on its own; the comparisons after it show that the values
        // are those from before the dialog and not some other usable set.
        EXPECT_TRUE(ScaleCanBeDrawn(s().Scale));
        EXPECT_DOUBLE_EQ(s().Scale.XStart, before.XStart);
        EXPECT_DOUBLE_EQ(s().Scale.XTick, before.XTick);
        EXPECT_DOUBLE_EQ(s().Scale.YTick, before.YTick);
    }
    // Fields that can be drawn keep their new values (with ranges that match them).
    frmDefScale& d = Open();
    // Here 1 and 5 are read before "a" stops the OK. Together with the old tick of 0.5, which lies
    // between a twentieth of the new range (0.2) and the range itself (4), they make an axis that
    // can be drawn, so Exit has no reason to take them back.
    fx.prompter.ExpectMessage("Entry 'a' is not a readable number.*");
    EXPECT_FALSE(Enter(d, {"1", "5", "a", "0", "4", "1"}));
    d.Exit();
    ASSERT_TRUE(Gone("frmDefScale"));
    EXPECT_DOUBLE_EQ(s().Scale.XStart, 1);
    // The range was 4.4 before; it has to follow the kept ends, 5 - 1 = 4.
    EXPECT_DOUBLE_EQ(s().Scale.XRange, 4);
    EXPECT_EQ(graph.loads, 0) << "Exit draws nothing";
}

TEST_F(ScaleDialog, AGraphThatCannotBeDrawnOnTheNewScaleIsUnloaded) {
    // Set only after SetUp has shown the graph, so the window exists and the failure strikes the
    // redraw that OK causes.
    graph.failDrawing = true;
    frmDefScale& d = Open();
    EXPECT_TRUE(Enter(d, {"0", "5", "1", "0", "4", "1"}));
    ProgramFixture::ProcessEvents();
    // The scale itself is good, so OK succeeds and one drawing is tried; it is the graph window
    // that goes, not the entry that is refused.
    EXPECT_EQ(graph.loads, 1);
    EXPECT_EQ(s().InputStatus, "");
    EXPECT_FALSE(fx.program->IsLoaded("frmGraph"));
}

// The same option is picked twice, left once by Exit and once by OK, so the way out is all that
// differs between the two halves.
TEST_F(ScaleDialog, ProbabilityOkStoresTheIndexRecomputesAndRebuildsTheWindow) {
    fx.program->Show("frmSetProbab");
    auto* d = fx.program->Get<frmSetProbab>("frmSetProbab");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Select probability or error");
    // Options count from 1, so 4 is the one captioned "0.05", in line with the shared index
    // checked further down.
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
    // The first dialog is gone by now, so the pointer has to be fetched again before it is used.
    d = fx.program->Get<frmSetProbab>("frmSetProbab");
    d->findChild<QRadioButton*>("optP(6)")->click();
    d->Ok();
    EXPECT_TRUE(Gone("frmSetProbab"));
    EXPECT_EQ(s().ProbabilityIndex, 6);
    EXPECT_EQ(recomputes, 1);
    // The count runs over both halves, so a single load also means that leaving by Exit rebuilt
    // nothing.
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
    // In stacking order the list runs from the bottom window to the topmost, so last() is the one
    // in front.
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), dialog);

    // The user presses the mouse on the graph window's frame.
    const QPoint at(graphWindow->width() / 2, 3);
    // Sent straight to the subwindow, with a point three pixels below its top edge so that the
    // press lands on the frame. On a QMdiSubWindow such a press asks for activation, which would
    // put the graph in front of the dialog.
    QMouseEvent press(QEvent::MouseButtonPress, at, graphWindow->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(graphWindow, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, graphWindow->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(graphWindow, &release);
    // Events run before the check, so that a return to the front which is posted and not immediate
    // has taken place.
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), dialog);
    EXPECT_EQ(area->activeSubWindow(), dialog);

    Dialog()->Exit();
    ProgramFixture::ProcessEvents();
    EXPECT_EQ(area->activeSubWindow(), graphWindow);
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), graphWindow);
}

namespace {

// Each shared scale dialog, with each of its OKs, on a stand-in graph window.
struct DialogKind {
    const char* name;
    std::function<Form*(Program&)> make;
    // False where the dialog shows the abscissa alone; the checks on y boxes and y results are
    // then skipped.
    bool bothAxes;
};

// Registers every variant under the one name frmDefScale, through a factory that calls whatever
// make holds at that moment. A test can therefore switch variants after the program has started,
// but has to set make before showing the form: calling an empty std::function throws.
struct ScaleDefaults : ::testing::Test {
    GraphWindowLog graph;
    std::function<Form*(Program&)> make;
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; },
                      [this](Program& p) {
                          qv::testing::RegisterFakeGraphWindow(p, graph);
                          p.RegisterForm("frmDefScale", [this](Program& prog) { return make(prog); });
                      }};
    void SetUp() override { fx.Start(); }
    void TearDown() override { EXPECT_TRUE(fx.prompter.Done()) << fx.prompter.Pending() << " prompts not shown"; }
    // A missing box yields a marker text instead of a null dereference. If both boxes of a pair
    // are missing, the markers are equal and the EXPECT_NE on them fails.
    QString Text(const char* box) {
        auto* e = fx.program->Find("frmDefScale")->findChild<QLineEdit*>(box);
        return e ? e->text() : QString("(no box)");
    }
};

// The four variants work on the same shared scale and differ in how they are built, so one loop
// can hold them all to the same rule.
std::vector<DialogKind> Kinds() {
    return {
        {"field by field", [](Program& p) { return new frmDefScale(p, p.state().Scale); }, true},
        {"together",
         [](Program& p) {
             DefScaleParams params;
             params.CommitTogether = true;
             return new frmDefScale(p, p.state().Scale, params);
         },
         true},
        {"six values", [](Program& p) { return new frmDefScale(p, p.state().Scale, SixValueScaleParams()); }, true},
        {"abscissa only",
         [](Program& p) {
             AbscissaScaleParams params;
             // Given as a pointer, so that the result lands in the shared scale, where the test
             // reads it.
             params.Scales = {&p.state().Scale};
             return NewAbscissaScaleDialog(p, params);
         },
         false},
    };
}

// An axis: the data's extremes, then start, end and tick of its scale.
struct Axis {
    // In each case min and max lie within start and end, the relation the test checks again on
    // what OK stored.
    double min, max, start, end, tick;
};

// Derives the ranges from the ends, so a case cannot contradict itself. Near 1E9 neighbouring
// doubles are about 1.2E-7 apart, so a range of 1.2E-3 formed there is true to about four digits
// only.
void SetAxes(GraphScale& g, const Axis& x, const Axis& y) {
    g.XMin = x.min, g.XMax = x.max, g.XStart = x.start, g.XEnd = x.end, g.XRange = x.end - x.start, g.XTick = x.tick;
    g.YMin = y.min, g.YMax = y.max, g.YStart = y.start, g.YEnd = y.end, g.YRange = y.end - y.start, g.YTick = y.tick;
}

} // namespace

// Every default the scale dialogs show is taken as shown by their own OK: at four digits a scale
// of 1E9 a thousandth wide reads 1.000E+09 from and to, and OK refused it. Taken, each end moves
// by a hundredth of the range at most, keeps the data inside, and the tick fits the range.
TEST_F(ScaleDefaults, EveryShownDefaultIsTakenByOk) {
    // Doubles of this size still have some eight thousand steps within 1E-3. The ends are
    // therefore distinct as numbers, and what can merge them is the number of digits shown.
    const double o = 1E9;
    const struct Case {
        const char* name;
        Axis x, y;
    } cases[] = {
        {"ordinary", {1, 5, 0.8, 5.2, 0.5}, {2.1, 10.1, 1.7, 10.5, 1}},
        {"offset 1E9, spread 1E-3",
         {o + 1E-4, o + 1.1E-3, o, o + 1.2E-3, 1E-4},
         {-o - 9E-4, -o - 1E-4, -o - 1E-3, -o, 2E-4}},
        // A tick of exactly a twentieth of the range, which the range read back may not hold.
        {"tick a twentieth",
         {o + 1E-4, o + 1.1E-3, o + 0.37E-4, o + 1.237E-3, (1.237E-3 - 0.37E-4) / 20},
         {3.14159, 3.14259, 3.14149, 3.14269, (3.14269 - 3.14149) / 20}},
        {"near 1E-99", {1.2E-99, 1.7E-99, 1E-99, 2E-99, 2E-100}, {0.5, 1.5, 0, 2, 0.5}},
        {"near 1E300", {1.3E300, 1.7E300, 1.25E300, 1.75E300, 0.05E300}, {0.5, 1.5, 0, 2, 0.5}},
    };
    for (const DialogKind& kind : Kinds())
        for (const Case& c : cases) {
            // Twenty combinations pass through the same lines, so a failure has to name its
            // variant and its case.
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            make = kind.make;
            // A reference, so that after OK the same g holds what the dialog stored.
            GraphScale& g = fx.state.Scale;
            SetAxes(g, c.x, c.y);
            fx.program->Show("frmGraph");
            fx.program->Show("frmDefScale");
            ASSERT_TRUE(fx.program->IsLoaded("frmDefScale"));
            // Equal texts would be read back as an end not above its start, which OK refuses.
            EXPECT_NE(Text("txtXStart"), Text("txtXEnd"));
            if (kind.bothAxes) {
                EXPECT_NE(Text("txtXmin"), Text("txtXmax"));
                EXPECT_NE(Text("txtYStart"), Text("txtYEnd"));
                EXPECT_NE(Text("txtYmin"), Text("txtYmax"));
            }
            // Every text whole in its box, the boxes apart and inside the dialog; ordinary texts
            // keep the designed boxes.
            Form* dialog = fx.program->Find("frmDefScale");
            const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
            for (const QLineEdit* box : boxes) {
                // isVisibleTo asks whether the box would show once the dialog does, so boxes that
                // a variant hides are left out of the layout checks.
                if (!box->isVisibleTo(dialog)) continue;
                EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width())
                    << box->objectName().toStdString() << " " << box->text().toStdString();
                // Mapped to the dialog's coordinates, because boxes inside different frames cannot
                // be compared by their own positions.
                const QRect at(box->mapTo(dialog, QPoint(0, 0)), box->size());
                EXPECT_LE(at.right(), dialog->width()) << box->objectName().toStdString();
                for (const QLineEdit* other : boxes) {
                    if (other == box || !other->isVisibleTo(dialog)) continue;
                    EXPECT_FALSE(at.intersects(QRect(other->mapTo(dialog, QPoint(0, 0)), other->size())))
                        << box->objectName().toStdString() << " / " << other->objectName().toStdString();
                }
                if (std::string(c.name) == "ordinary") {
                    // The tolerance of 15 twips is one pixel at 96 dpi (1440 / 96), enough for
                    // widths rounded to whole pixels.
                    EXPECT_NEAR(WidthTwipsOf(box), 1100, 15) << box->objectName().toStdString();
                }
            }
            auto* ok = dialog->findChild<QPushButton*>("cmdOk");
            ASSERT_NE(ok, nullptr);
            ok->click();
            ProgramFixture::ProcessEvents();
            // Stops the test here, since a dialog left open would spoil the combinations that
            // follow.
            ASSERT_FALSE(fx.program->IsLoaded("frmDefScale")) << "OK refused what it showed";
            // Pairs each axis as given with the start, end and tick that OK stored, so that x and
            // y run through one set of checks.
            std::vector<std::pair<Axis, std::array<double, 3>>> taken = {{c.x, {g.XStart, g.XEnd, g.XTick}}};
            if (kind.bothAxes) taken.push_back({c.y, {g.YStart, g.YEnd, g.YTick}});
            for (const auto& [a, t] : taken) {
                // For the ordinary x axis this is 4.4 / 100 = 0.044.
                const double room = (a.end - a.start) / 100;
                EXPECT_LE(t[0], a.min);
                EXPECT_GE(t[1], a.max);
                EXPECT_LE(std::fabs(t[0] - a.start), room);
                EXPECT_LE(std::fabs(t[1] - a.end), room);
                // Measured against the stored range, as rounding may have moved the ends; a tick
                // of exactly a twentieth is the case most easily lost this way.
                EXPECT_TRUE(TickIntervalFits(t[2], t[1] - t[0]));
                // Rounding to four digits shifts a number by at most 0.05 percent, so a thousandth
                // leaves room for it.
                EXPECT_NEAR(t[2], a.tick, a.tick * 1E-3);
            }
        }
}

// Ordinary scales keep their four digits; a scale far from 0 gets the digits that tell it apart.
TEST(ShownAxisDefaults, FourDigitsWhereTheySufficeMoreWhereTheyDoNot) {
    const AxisDefaultTexts plain = ShownAxisDefaults(1, 5, 0.8, 5.2, 0.5);
    EXPECT_EQ(plain.Extremes, (RangeEndTexts{" 1.000", " 5.000"}));
    EXPECT_EQ(plain.Ends, (RangeEndTexts{" 0.8000", " 5.200"}));
    EXPECT_EQ(plain.Tick, " 0.5000");
    // Digits are added per number and not per pair. The start of 1E9 is exact at four digits and
    // stays short, while the end needs fourteen to show its 0.0012. The tick has no neighbour to
    // be told from, so 1E-4 stays at four.
    const AxisDefaultTexts offset = ShownAxisDefaults(1E9 + 1E-4, 1E9 + 1.1E-3, 1E9, 1E9 + 1.2E-3, 1E-4);
    EXPECT_EQ(offset.Extremes.Start, " 1000000000.0001");
    EXPECT_EQ(offset.Extremes.End, " 1000000000.0011");
    EXPECT_EQ(offset.Ends.Start, " 1.000E+9");
    EXPECT_EQ(offset.Ends.End, " 1000000000.0012");
    EXPECT_EQ(offset.Tick, " 1.000E-4");
}
