// A press on a graph window's background brings its interpolation window to the front, only
// while the interpolation is on and waits for a value; a press on one of its controls does not.
#include "Form.h"
#include "InterpolationWindowToFront.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "ProgramFixture.h"
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace qv;

namespace {

struct Flags {
    int mode = 0;
    bool ready = false;
};

struct InterpolationFront : ::testing::Test {
    Flags flags;
    QLabel* label = nullptr;
    ProgramFixture fx{
        ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; },
        [this](Program& p) {
            p.RegisterForm("frmInterpolation", [](Program& prog) { return new Form(prog, "frmInterpolation"); });
            p.RegisterForm("frmGraph", [this](Program& prog) {
                auto* f = new Form(prog, "frmGraph");
                label = MakeLabel(f, "lblTitle", "title");
                InterpolationWindowToFront(prog, *f, {[this] { return flags.mode; }, [this] { return flags.ready; }});
                return f;
            });
        }};
    static void Press(QWidget& w) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }
};

} // namespace

TEST_F(InterpolationFront, OnlyWhileOnAndReady) {
    const struct {
        int mode;
        bool ready, front;
    } cases[] = {{0, true, false}, {1, false, false}, {1, true, true}, {2, true, true}};
    for (const auto& c : cases) {
        flags = {c.mode, c.ready};
        EXPECT_EQ(InterpolationWindowComesToFront({[&] { return flags.mode; }, [&] { return flags.ready; }}), c.front);
    }
    EXPECT_FALSE(InterpolationWindowComesToFront({}));
}

TEST_F(InterpolationFront, APressOnTheWindowsBackgroundShowsIt) {
    fx.program->Main().show(); // the window's controls lie where a press finds them only when shown
    Form* graph = fx.program->Show("frmGraph");
    ASSERT_NE(graph, nullptr);
    graph->resize(400, 300);
    label->setGeometry(0, 0, 200, 40);
    flags = {1, false};
    Press(graph->Surface());
    EXPECT_FALSE(fx.program->IsLoaded("frmInterpolation"));
    flags = {1, true};
    Press(*label);
    EXPECT_FALSE(fx.program->IsLoaded("frmInterpolation"));
    Press(graph->Surface());
    EXPECT_TRUE(fx.program->IsLoaded("frmInterpolation"));
}
