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
    EXPECT_THROW(test::loadFrom(test::bytesOf(0.0, NAN, 1.0, 0.0, 1.0, 1.0), grid), CArchiveException);
    EXPECT_THROW(test::loadFrom(test::bytesOf(0.0, 1.0, 1.0, 0.0, 1.0), grid), CArchiveException);
}

TEST(CentreGrid, LoadsAnAxisThatIsNotAllFiniteNumbersWhereItStillHasNodes) {
    // Each x axis has one node: its pitch is not above 0, its ends are equal, or a whole pitch lies beyond
    // its end. Such a grid has always loaded, whatever it gives the search.
    const GridAxis oneNode[] = {{0, 10, NAN},
                                {NAN, 5, 0},
                                {-INFINITY, INFINITY, -INFINITY},
                                {INFINITY, INFINITY, 1},
                                {0, 10, INFINITY}};
    for (const GridAxis& x : oneNode) {
        const std::string bytes = test::bytesOf(x.start, x.end, x.pitch, 0.0, 1.0, 0.5);
        CCenterMesh grid;
        EXPECT_NO_THROW(test::loadFrom(bytes, grid)) << x.start << " " << x.end << " " << x.pitch;
        EXPECT_EQ(test::storedBytes(grid), bytes) << x.start << " " << x.end << " " << x.pitch;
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
