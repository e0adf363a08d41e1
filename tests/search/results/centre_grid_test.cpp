#include "orucalc/centre_grid.h"

#include <cmath>

#include "model/geometry/view.h"
#include "model/shapes/polygon.h"
#include "support/archives.h"
#include "support/recorders.h"

namespace oru {
namespace {

CCenterMesh gridOf(GridAxis x, GridAxis y) {
    CCenterMesh grid;
    grid.x = x;
    grid.y = y;
    grid.reset_flag();
    return grid;
}

TEST(CentreGrid, CountsItsNodes) {
    const struct {
        GridAxis axis;
        int columns;
        double last;
    } cases[] = {{{0, 10, 1}, 11, 10},
                 {{0, 10.5, 1}, 12, 10.5},
                 {{0, 10.0005, 1}, 11, 10},
                 {{5, 5, 0}, 1, 5},
                 {{0, 0.3, 0.1}, 4, 0.3}};
    for (const auto& c : cases) {
        const CCenterMesh grid = gridOf(c.axis, {});
        EXPECT_EQ(grid.columns(), c.columns) << c.axis.end;
        EXPECT_EQ(grid.IndexToPosition(c.columns - 1, 0).x, c.last);
    }
}

TEST(CentreGrid, AnUnusablePitchLeavesNoNodes) {
    for (const double pitch : {0.0, -1.0, 1e-300}) {
        CCenterMesh grid = gridOf({0, 10, 1}, {0, 1, 1});
        grid.x.pitch = pitch;
        grid.reset_flag();
        EXPECT_EQ(grid.IsSettingNormal(), SettingCheck::GridPitch);
        EXPECT_EQ(grid.columns() + grid.rows(), 0);
    }
}

TEST(CentreGrid, AnAreaRestrictsTheNodesAndTheDrawnCells) {
    CCenterMesh grid = gridOf({0, 3, 1}, {0, 2, 1});
    const CShape area{{0.5, -1}, {9, -1}, {9, 1.5}, {0.5, 1.5}};
    grid.set_flag_by_poly(&area);
    const CShape line{{0, 0}, {1, 1}};
    grid.set_flag_by_poly(&line);
    EXPECT_TRUE(grid.GetFlag(3, 1));
    EXPECT_FALSE(grid.GetFlag(0, 1) || grid.GetFlag(1, 2));
    EXPECT_FALSE(grid.SetFlag(4, 0, false));
    EXPECT_TRUE(grid.GetFlag(4, 0));

    test::RecordingDC dc;
    ViewInf view(&dc, {0, 4, 0, 4}, {400, 400});
    grid.Draw(&dc, &view);
    EXPECT_EQ(dc.rectangles.size(), 2U);

    test::loadFrom(test::storedBytes(grid), grid);
    EXPECT_TRUE(grid.GetFlag(0, 1));
}

/// Closed outlines, a few of whose nodes lie exactly on an edge or a vertex, or a hair from one.
std::vector<CPolygon> awkwardAreas() {
    std::vector<CPolygon> areas = {
        {{2, 2}, {8, 2}, {8, 8}, {2, 8}},                                     // edges along rows and columns
        {{2, 8}, {8, 8}, {8, 2}, {2, 2}, {2, 8}},                             // clockwise, the first repeated
        {{5, 0}, {10, 5}, {5, 10}, {0, 5}},                                   // edges through nodes
        {{1, 1}, {9, 1}, {9, 9}, {7, 9}, {7, 3}, {3, 3}, {3, 9}, {1, 9}},     // a U with its arms on rows
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}},                                 // a bow tie
        {{4.2, 4.2}, {4.8, 4.2}, {4.5, 4.8}},                                 // between the nodes
        {{2 + 1e-10, 2}, {8, 2 - 1e-10}, {8 - 1e-10, 8}, {2, 8 + 1e-10}},     // within the tolerance
        {{2 + 1e-8, 2 + 1e-8}, {8 - 1e-8, 2 + 1e-8}, {8 - 1e-8, 8}, {2, 8}},  // just beyond it
        {{3 + 5e-10, -1}, {6, -1}, {6, 11}, {3 - 5e-10, 11}},                 // near-upright along a column
        {{2, 1}, {5, 1}, {5, 8}, {5, 1}, {8, 1}, {8, 0}, {2, 0}},             // a spike up a column
        {{1, 1}, {9, 1}, {kUndefined, 5}, {9, 9}, {1, 9}},                    // an undefined vertex
        {{-20, 4}, {30, 4}, {30, 6}, {-20, 6}},                               // beyond the grid
    };
    CPolygon steps;  // a staircase of 41 vertices, its treads on rows
    for (int k = 0; k <= 10; ++k) steps.Add({static_cast<double>(k), static_cast<double>(k)});
    for (int k = 10; k > 0; --k) steps.Add({static_cast<double>(k), static_cast<double>(k - 1)});
    areas.push_back(steps);
    CPolygon round;  // 200 vertices, some on nodes
    for (int k = 0; k < 200; ++k)
        round.Add({5 + 4 * std::cos(k * M_PI / 100), 5 + 4 * std::sin(k * M_PI / 100)});
    areas.push_back(round);
    return areas;
}

TEST(CentreGrid, AnAreaEnablesTheNodesThatLieInsideItOrOnItsOutline) {
    // Hand counts: the square from 2 to 8 holds 7 × 7 nodes; the diamond 1 + 3 + … + 11 + … + 1.
    const std::pair<CPolygon, int> counted[] = {{awkwardAreas()[0], 49}, {awkwardAreas()[2], 61}};
    for (const auto& [area, enabled] : counted) {
        CCenterMesh grid = gridOf({0, 10, 1}, {0, 10, 1});
        grid.set_flag_by_poly(&area);
        int found = 0;
        for (int i = 0; i < 11; ++i) {
            for (int j = 0; j < 11; ++j) found += grid.GetFlag(i, j);
        }
        EXPECT_EQ(found, enabled);
    }

    // Each node as the point-in-outline test finds it, on grids whose nodes meet the vertices, or whose last
    // node is drawn in to the end, and for an open line that the test closes; also all of it moved so far
    // from the origin that a nanometre is lost in rounding a coordinate.
    const auto moved = [](const std::vector<CDPoint>& points, double by) {
        std::vector<CDPoint> far;
        for (const CDPoint& p : points) far.push_back(p.IsValidPoint() ? CDPoint{p.x + by, p.y + by} : p);
        return far;
    };
    for (const double by : {0.0, 1e8}) {
        for (auto [x, y] : {std::pair{GridAxis{0, 10, 1}, GridAxis{0, 10, 1}},
                            {GridAxis{-0.5, 10.3, 0.5}, GridAxis{0, 10.25, 0.25}},
                            {GridAxis{4, 4, 0}, GridAxis{-2, 12, 1}}}) {
            x = {x.start + by, x.end + by, x.pitch};
            y = {y.start + by, y.end + by, y.pitch};
            for (const CPolygon& near : awkwardAreas()) {
                const CPolygon closed(moved(near.points(), by));
                const CShape open(closed.points());
                for (const CShape* area : {static_cast<const CShape*>(&closed), &open}) {
                    CCenterMesh grid = gridOf(x, y);
                    grid.set_flag_by_poly(area);
                    for (int i = 0; i < grid.columns(); ++i) {
                        for (int j = 0; j < grid.rows(); ++j) {
                            const CDPoint node = grid.IndexToPosition(i, j);
                            ASSERT_EQ(grid.GetFlag(i, j), area->PolyRgn(node))
                                << "node " << node.x - by << ", " << node.y - by << " moved by " << by
                                << " of the area from " << near.GetAt(0).x << ", " << near.GetAt(0).y
                                << " with " << area->GetSize() << " vertices";
                        }
                    }
                }
            }
        }
    }
}

TEST(CentreGrid, StoresItsAxesAndLoadsAGridTooFineToSearch) {
    CCenterMesh grid = gridOf({1, 2, 0.5}, {3, 4, 0.25});
    EXPECT_EQ(test::storedBytes(grid), test::bytesOf(1.0, 2.0, 0.5, 3.0, 4.0, 0.25));
    // 10,001², 50,001² (more than an int counts) and 10^18 nodes: the axes load, and no node.
    for (const auto& [end, pitch] : {std::pair{1e4, 1.0}, {500.0, 0.01}, {1e9, 1.0}}) {
        const std::string bytes = test::bytesOf(0.0, end, pitch, 0.0, end, pitch);
        test::loadFrom(bytes, grid);
        EXPECT_EQ(test::storedBytes(grid), bytes) << end;
        EXPECT_EQ(grid.columns() + grid.rows(), 0) << end;
        EXPECT_EQ(grid.IsSettingNormal(), SettingCheck::GridPitch) << end;
    }
    EXPECT_THROW(test::loadFrom(test::bytesOf(0.0, 1.0, 1.0, 0.0, 1.0), grid), CArchiveException);
}

TEST(CentreGrid, LoadsEveryAxisThatIsNotAllFiniteNumbersAndSearchesNoneWithSuchAnEnd) {
    // An end that is not a finite number leaves the grid nowhere to search. Where it has a pitch above 0 its
    // nodes cannot even be counted; where its ends are equal they stood at infinity. A pitch that is not a
    // finite number, between finite ends, is what it was: not above 0, or a single node.
    const struct {
        GridAxis axis;
        int columns;  // 0: no node, refused
    } cases[] = {{{0, NAN, 1}, 0},
                 {{NAN, 5, 1}, 0},
                 {{NAN, NAN, 1}, 0},
                 {{0, INFINITY, 1}, 0},
                 {{-INFINITY, 0, 1}, 0},
                 {{0, INFINITY, INFINITY}, 0},
                 {{INFINITY, INFINITY, 1}, 0},
                 {{-INFINITY, -INFINITY, 0}, 0},
                 {{NAN, 5, 0}, 0},
                 {{-INFINITY, INFINITY, -INFINITY}, 0},
                 {{0, 10, NAN}, 0},
                 {{0, 10, INFINITY}, 1}};
    const GridAxis finite{0, 1, 0.5};
    for (const auto& [axis, columns] : cases) {
        for (const bool alongX : {true, false}) {
            const GridAxis& x = alongX ? axis : finite;
            const GridAxis& y = alongX ? finite : axis;
            const std::string bytes = test::bytesOf(x.start, x.end, x.pitch, y.start, y.end, y.pitch);
            CCenterMesh grid = gridOf({0, 10, 1}, {0, 1, 1});
            ASSERT_NO_THROW(test::loadFrom(bytes, grid))
                << axis.start << " " << axis.end << " " << axis.pitch;
            EXPECT_EQ(test::storedBytes(grid), bytes) << axis.start << " " << axis.end << " " << axis.pitch;
            EXPECT_EQ(grid.IsSettingNormal(), columns ? SettingCheck::Ok : SettingCheck::GridPitch)
                << axis.start << " " << axis.end << " " << axis.pitch;
            EXPECT_EQ(alongX ? grid.columns() : grid.rows(), columns)
                << axis.start << " " << axis.end << " " << axis.pitch;
        }
    }
}

TEST(CentreGrid, ExportsItsOutlineAndLinesUntilAFailure) {
    const CCenterMesh grid = gridOf({0, 2.5, 1}, {0, 1, 1});
    test::RecordingDxf dxf;
    EXPECT_TRUE(grid.DXFSave(&dxf, nullptr));
    ASSERT_EQ(dxf.entities.size(), 4U + 2 + 1);
    EXPECT_EQ(dxf.entities[5].points, (std::vector<std::pair<double, double>>{{2, 0}, {2, 1}}));
    EXPECT_EQ(dxf.entities[5].layer, ExportLayer::CentreGrid);

    dxf.fails = true;
    EXPECT_FALSE(grid.DXFSave(&dxf, nullptr));
    EXPECT_EQ(dxf.entities.size(), 8U);
}

}  // namespace
}  // namespace oru
