#include "orucalc/centre_grid.h"

#include "model/geometry/view.h"
#include "model/shapes/shape.h"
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

TEST(CentreGrid, AnUnusablePitchKeepsTheOldNodes) {
    for (const double pitch : {0.0, -1.0, 1e-300}) {
        CCenterMesh grid = gridOf({0, 10, 1}, {0, 1, 1});
        grid.x.pitch = pitch;
        grid.reset_flag();
        EXPECT_EQ(grid.IsSettingNormal(), SettingCheck::GridPitch);
        EXPECT_EQ(grid.columns(), 11);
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
