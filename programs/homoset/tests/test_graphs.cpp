// Homoset's means graph: every value of every group a circle inside the scale, the boxes and
// mean marks clipped to the frame; on a screen picture each value leaves its mark.
#include "ColumnTables.h"
#include "GraphPrimitives.h"
#include "PictureBox.h"
#include "RecordingCanvas.h"
#include "homoset/Groups.h"
#include "homoset/MeansGraph.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

using namespace qv;
using namespace qv::homoset;
using namespace qv::testing;

namespace {

// Three groups, the second with empty cells between its values.
DataTable GroupsWithGaps() { return MakeTable({{1, 2, 3, 4}, {Empty, 5, Empty, 7, 6}, {9, 8.5, 10, Empty, 9.5}}); }

struct Drawn {
    HomosetState st;
    GraphScale g;
};

Drawn Loaded(const DataTable& t) {
    Drawn d;
    EXPECT_TRUE(LoadGroups(t, {1, 3, 3}, d.st, d.g).Success);
    EXPECT_TRUE(ComputeGroupStatistics(t, d.st).Success);
    return d;
}

TEST(MeansGraph, EveryValueACircleInsideTheScaleOnly) {
    const DataTable t = GroupsWithGaps();
    Drawn d = Loaded(t);
    // The data's own scale shows every value; a narrower ordinate leaves out those outside it
    // and those on its edges.
    for (const auto& [from, to] : std::vector<std::pair<double, double>>{{d.g.YStart, d.g.YEnd}, {2, 9}}) {
        d.g.YStart = from;
        d.g.YEnd = to;
        d.g.YRange = to - from;
        RecordingCanvas c;
        SetScreenGraphScale(c, d.g);
        DrawMeansGraph(c, d.g, t, d.st, ScreenWidths());
        std::vector<std::pair<double, double>> expected, drawn;
        for (int col = 1; col <= 3; ++col)
            for (int r = 1; r <= t.RowCount; ++r)
                if (!t.At(col, r).IsMissing() && t.At(col, r).value > from && t.At(col, r).value < to)
                    expected.emplace_back(col - d.g.XRange / 100, t.At(col, r).value);
        for (const auto& circle : c.Circles()) {
            drawn.emplace_back(circle.x1, circle.y1);
            EXPECT_DOUBLE_EQ(circle.x2, d.g.XRange / 200);
        }
        std::sort(expected.begin(), expected.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, expected) << from << " to " << to;
        // Boxes and mean marks stay within the frame (the column ticks hang below it).
        for (const auto& line : c.Lines()) {
            if (line.x1 == line.x2 && line.x1 == std::round(line.x1)) continue;
            for (const double y : {line.y1, line.y2}) {
                EXPECT_GE(y, d.g.YStart - 1E-12) << from << " to " << to;
                EXPECT_LE(y, d.g.YEnd + 1E-12) << from << " to " << to;
            }
        }
    }
}

TEST(MeansGraph, EachValueLeavesItsMarkOnTheScreenPicture) {
    const DataTable t = GroupsWithGaps();
    Drawn d = Loaded(t);
    PictureBox picture;
    picture.resize(600, 600);
    picture.SetBackColor(ColorWhite);
    PainterCanvas& c = picture.painterCanvas();
    SetScreenGraphScale(c, d.g);
    DrawMeansGraph(c, d.g, t, d.st, ScreenWidths());
    const QImage image = picture.Image();
    const double radius = c.ToDevice(d.g.XRange / 200, 0).x() - c.ToDevice(0, 0).x();
    ASSERT_GT(radius, 1.5);
    const int reach = int(std::ceil(radius)) + 1; // the ring and nothing else of the graph
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= t.RowCount; ++row) {
            if (t.At(col, row).IsMissing()) continue;
            const QPoint p = c.ToDevice(col - d.g.XRange / 100, t.At(col, row).value).toPoint();
            int ink = 0;
            for (int y = p.y() - reach; y <= p.y() + reach; ++y)
                for (int x = p.x() - reach; x <= p.x() + reach; ++x) ink += qGray(image.pixel(x, y)) < 160;
            EXPECT_GE(ink, 4) << "column " << col << " row " << row;
        }
}

} // namespace
