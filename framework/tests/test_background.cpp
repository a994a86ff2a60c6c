#include "PictureBox.h"
#include "Program.h"
#include "ScriptedPrompter.h"
#include "ProgramFixture.h"
#include "MainWindow.h"
#include "Shell.h"
#include <QMenuBar>
#include "frmBackground.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <random>

using namespace qv;

namespace {

int WhitePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) == qRgb(255, 255, 255)) ++n;
    return n;
}

// The shared state of a program on a screen of 1280 x 960 pixels.
struct ScreenState {
    ScriptedPrompter prompter;
    SharedState state{prompter};
    ScreenState() {
        state.ScreenWidth = 19200;
        state.ScreenHeight = 14400;
    }
};

} // namespace

// The decoration's draws are taken when the background loads, in their place in the random
// sequence; its text is painted only after the title page has been painted.
TEST(Background, TextFollowsTheTitlePagesFirstPaint) {
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; }, {}};
    auto expected = fx.state.Random;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 20; ++i) uniform(expected);
    fx.Start();
    EXPECT_TRUE(fx.state.Random == expected);
    Form* background = fx.program->Find("frmBackground");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(fx.program->Find("frmTitlePage"), nullptr);
    EXPECT_EQ(WhitePixels(background->Surface().Image()), 0);
    QElapsedTimer timer;
    timer.start();
    while (WhitePixels(background->Surface().Image()) == 0 && timer.elapsed() < 3000) ProgramFixture::ProcessEvents();
    EXPECT_GT(WhitePixels(background->Surface().Image()), 100);
}

// A click on the empty background (its window activated by the user) leaves the title page in
// front; Open still shows its dialog over the title page.
TEST(Background, AClickOnTheBackgroundLeavesTheTitlePageInFront) {
    ProgramFixture fx{ProgramParams{}, [](Program&) { return std::vector<MenuSpec>{}; }, {}};
    fx.Start();
    fx.program->Main().show();
    Form* background = fx.program->Find("frmBackground");
    Form* title = fx.program->Find("frmTitlePage");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(title, nullptr);
    QMdiArea* area = fx.program->Main().Area();
    area->setActiveSubWindow(background->SubWindow());
    background->SubWindow()->raise();
    for (int i = 0; i < 5; ++i) ProgramFixture::ProcessEvents();
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    ASSERT_FALSE(stack.isEmpty());
    EXPECT_EQ(stack.last(), title->SubWindow());
    EXPECT_EQ(area->activeSubWindow(), title->SubWindow());
}

// A program's start asks the system for its printers only once the title page is on the screen:
// the page defaults (printable width from the printer's paper) follow then, or as soon as the
// printer is needed before.
TEST(Background, ThePrinterIsAskedForAfterTheTitlePagesFirstPaint) {
    ScreenState screen;
    ScriptedPrompter& prompter = screen.prompter;
    SharedState& state = screen.state;
    Program program(state, ProgramParams{});
    AssembleProgram(program, {});
    program.Main().resize(1280, 960);
    program.Main().show();
    program.Show("frmBackground");
    EXPECT_FALSE(program.HasPrinter());
    EXPECT_EQ(state.Page.PrintableWidth, 0);
    Form* background = program.Find("frmBackground");
    ASSERT_NE(background, nullptr);
    QElapsedTimer timer;
    timer.start();
    while (!program.HasPrinter() && timer.elapsed() < 3000) ProgramFixture::ProcessEvents();
    EXPECT_TRUE(program.HasPrinter());
    EXPECT_GT(state.Page.PrintableWidth, 0);

    // Needed before: made then, with the defaults.
    SharedState other(prompter);
    Program early(other, ProgramParams{});
    AssembleProgram(early, {});
    early.Show("frmTitlePage");
    EXPECT_EQ(other.Page.PrintableWidth, 0);
    early.printer();
    EXPECT_GT(other.Page.PrintableWidth, 0);
}

// A module whose menu table notes whether the main window was already on the screen, without
// menus, when the table was asked for.
class WatchingModule : public ProgramModule {
public:
    WatchingModule(Program& program, bool& shownFirst) : ProgramModule(program), shownFirst_(shownFirst) {}
    std::vector<MenuSpec> Menus() override {
        MainWindow& main = program().Main();
        shownFirst_ = main.isVisible() && main.menuBar()->actions().isEmpty();
        return {{"mnuFile", "File", {{"mnuOpen", "Open", [] {}}}}};
    }

private:
    bool& shownFirst_;
};

// The main window is on the screen before its menus are built; before any event is processed
// (so before anything is painted) the menu bar is back, visible, with the area laid out below it.
TEST(Background, TheMainWindowShowsBeforeItsMenusWhichAreInPlaceBeforeAnyPaint) {
    ScreenState screen;
    Program program(screen.state, ProgramParams{});
    bool shownFirst = false;
    StartProgram(program, [&shownFirst](Program& p) { return std::make_unique<WatchingModule>(p, shownFirst); });
    EXPECT_TRUE(shownFirst);
    MainWindow& main = program.Main();
    EXPECT_NE(program.Item("mnuOpen"), nullptr);
    EXPECT_TRUE(main.menuBar()->isVisible());
    EXPECT_GT(main.menuBar()->height(), 0);
    EXPECT_TRUE(main.centralWidget()->isVisible());
    EXPECT_GT(main.centralWidget()->geometry().top(), main.menuBar()->geometry().bottom());
    EXPECT_NE(program.Find("frmBackground"), nullptr);

    // A program without menus (the launcher) gets no menu bar above its area.
    ScreenState other;
    Program launcher(other.state, ProgramParams{});
    StartProgram(launcher, {});
    EXPECT_EQ(launcher.Main().menuWidget(), nullptr);
    EXPECT_EQ(launcher.Main().centralWidget()->geometry().top(), 0);
}
