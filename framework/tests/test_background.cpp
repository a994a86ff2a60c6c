#include "PictureBox.h"
#include "ProgramFixture.h"
#include "MainWindow.h"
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
