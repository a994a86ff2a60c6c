#include "ZodezFixtures.h"
#include "zodez/ValidationGraph.h"

using namespace qv;
using namespace qv::zodez;
using namespace qv::zodez::testing;

namespace {

using ValidationGraph = Session;

TEST_F(ValidationGraph, TheWorkedSetsResidualsAndChains) {
    Load(WorkedSet());
    Run();
    const std::vector<CurvePoint> points = ResidualPoints(v, ValidationScale(state.Scale));
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[1].X, 1);
    EXPECT_NEAR(points[1].Y, 10.7692, 5e-5);

    const std::vector<ClipSegment> cl = GroupLimitChain(v.Groups, true);
    ASSERT_EQ(cl.size(), 2u);
    EXPECT_EQ(cl[0].X1, 1);
    EXPECT_EQ(cl[0].X2, 2);
    EXPECT_EQ(cl[1].X1, 2);
    EXPECT_EQ(cl[1].X2, 3);
    EXPECT_NEAR(cl[0].Y1, 100 * 1.79687 / 1.1, 5e-4);
    EXPECT_EQ(cl[0].Y2, cl[1].Y1);
    const std::vector<ClipSegment> sd = GroupLimitChain(v.Groups, false);
    ASSERT_EQ(sd.size(), 2u);
    EXPECT_NEAR(sd[0].Y1, 12.856, 5e-4);
    EXPECT_NEAR(sd[0].Y2, 7.0711, 5e-5);
    EXPECT_NEAR(sd[1].Y2, 9.4281, 5e-5);
}

TEST_F(ValidationGraph, WhatStaysOutOfTheGraph) {
    // Relative residuals 25, -25 at x = 0, none at x = 1 (the line is 0 there), 0 at x = 2;
    // the middle group's mean is 0.
    Load(TableOf({{"0", "0", "1", "1", "2", "2"}, {"-1.25", "-0.75", "0.25", "-0.25", "1", "1"}}));
    Run();
    const GraphScale scale = ValidationScale(state.Scale);
    EXPECT_EQ(ResidualPoints(v, scale).size(), 4u);
    v.Points.RelativeResidual[0] = 30; // on the frame's edge
    v.Points.RelativeResidual[5] = -31;
    EXPECT_EQ(ResidualPoints(v, scale).size(), 2u);
    // Both segments touch the group of mean 0.
    EXPECT_TRUE(GroupLimitChain(v.Groups, true).empty());
    EXPECT_TRUE(GroupLimitChain(v.Groups, false).empty());

    // Two groups: each chain is a single segment; a negative mean is drawn by its magnitude.
    Load(TableOf({{"1", "1", "2", "2"}, {"-1.0", "-1.2", "-2.1", "-1.9"}}));
    Run();
    const std::vector<ClipSegment> chain = GroupLimitChain(v.Groups, false);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_GT(chain[0].Y1, 0);
}

} // namespace
