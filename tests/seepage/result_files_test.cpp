/*
 * Feeds hand-written solver files to the driver's loaders and checks the mesh, steps, water lines
 * and contours that come out. The mesh and the header are loaded before the steps, which are
 * accepted only if their counts agree with both; water lines are in turn compared with the steps.
 * A refused file must leave the driver as it was. The last tests skip the bytes: they take the
 * head from a formula, whose pressure is the head minus y, and check the water line drawn from it.
 */
#include "seepage/seepage_run.h"
#include "support/archives.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

// One square element whose water stands at y = 4 and then at y = 6, in files written out by hand.
class SquareElement : public testing::Test {
protected:
    // The parameters change only the counts and one node number, never the amount of data, so a
    // wrong one makes the file contradict itself. The list count at the end belongs to the 11 and
    // 12.
    static std::string elementFile(int nodes = 4, int elements = 1, int lastNode = 4, int finalList = 2) {
        return bytesOf(7, nodes, elements, finalList, 8, 9, 1, 2, 3, lastNode, 5) +
               bytesOf(0., 0., 10., 0., 10., 10., 0., 10., 11, 12);
    }
    // The first three numbers after the text are entries 0 to 2 of m_nSfd. The 48 zero bytes hold
    // entries 3 to 14, which makes the number of times entry 15.
    static std::string headerFile(int times = 2, int nodes = 4, int elements = 1) {
        return bytesOf(3) + std::string(50, 'x') + bytesOf(0, nodes, elements) + std::string(48, '\0') +
               bytesOf(times);
    }
    // In order: the time, three arrays of four nodal values, three values of the step, and two
    // values of the one element. The first array is the head h and the second the pressure h − y,
    // with y = 0 for two nodes and 10 for the others. The 28 bytes at the end are filler that must
    // be passed over to reach the next step.
    static std::string step(double time, double h) {
        return bytesOf(time, h, h, h, h, h, h, h - 10, h - 10, 1., 1., .3, .3, 21., 22., 23., .5, -.25) +
               std::string(28, '\xFF');
    }
    /// A step of any size, its values all 1.
    static std::string stepOfMesh(int nodes, int elements) {
        // The sum follows the layout of a step: one time, three values a node, three for the step
        // and two an element. For 4 nodes and 1 element that is 18 numbers and 28 bytes of filler,
        // as in the step above.
        std::string values;
        for (int i = 0; i < 1 + 3 * nodes + 3 + 2 * elements; ++i) values += bytesOf(1.);
        return values + std::string((nodes + 1) * 4 + 8, '\xFF');
    }
    static std::string stepFile() { return step(2.26, 4) + step(12, 6); }
    // The first line has room for three points but uses two, so (99, 99) must not appear in it.
    static std::string waterFile(int used = 2, double first = 2.26, double second = 12) {
        return bytesOf(3, used, first, 0., 4., 10., 4., 99., 99.) + bytesOf(2, 2, second, 0., 6., 10., 6.);
    }

    // The name is the same at each call, so a file has to be loaded before the next one is
    // written.
    CString file(const std::string& bytes) const { return run.folder.write("file", bytes); }

    // The order matters: the steps need the node and element counts of both files before them. The
    // bytes after the last step are ignored.
    void SetUp() override {
        driver.m_nHeader[CPercoDriver::kOutputTimeCount] = 2;
        driver.m_bShowContour = {true, true, false};
        ASSERT_TRUE(driver.Load_nelm(file(elementFile())));
        ASSERT_TRUE(driver.Load_nSFD(file(headerFile())));
        ASSERT_TRUE(driver.Load_nSFR(file(stepFile() + "extra bytes")));
    }

    SeepageRun run{TestSection({{0, 10}, {10, 10}}, {}, 10)};
    CPercoDriver& driver = run.driver;
};

TEST_F(SquareElement, IsReadFieldByField) {
    EXPECT_EQ(driver.m_MeshCoords, Point2DArray({{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_THAT(driver.m_Elements.at(0).node, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(driver.m_Elements.at(0).stratum, 5);
    EXPECT_THAT(driver.m_ExtraNodes, ElementsAre(11, 12));
    const ResultStepRec& last = driver.m_Steps.at(1);
    EXPECT_THAT(last.nodal[2], ElementsAre(1, 1, 0.3, 0.3));
    EXPECT_THAT(last.stepValue, ElementsAre(21, 22, 23));
    EXPECT_THAT(last.elemValue, ElementsAre(ElementsAre(0.5), ElementsAre(-0.25)));

    ASSERT_TRUE(driver.Load_nwl(file(waterFile())));
    expectPoints(*driver.m_pWaterLines->GetAt(0), {{0, 4}, {10, 4}});
    expectPoints(*driver.m_pWaterLines->GetAt(1), {{0, 6}, {10, 6}});
    // The name is the time 2.26 rounded to one decimal.
    EXPECT_EQ(driver.m_pWaterLines->GetAt(0)->GetName(), "2.3");
}

TEST_F(SquareElement, GivesOneStepAndOneWaterLineWhenSteady) {
    // A steady run has one step whatever the output count says, so the second step and the second
    // line in the files are left unread.
    driver.m_nHeader[CPercoDriver::kSeepageType] = CPercoDriver::kSteady;
    driver.m_nHeader[CPercoDriver::kOutputTimeCount] = 0;
    ASSERT_TRUE(driver.Load_nSFR(file(stepFile())) && driver.Load_nwl(file(waterFile())));
    EXPECT_EQ(driver.m_Steps.size(), 1U);
    EXPECT_EQ(driver.m_pWaterLines->GetSize(), 1);
}

TEST_F(SquareElement, HasItsWaterLinesWhereThePressureIsZero) {
    const CShapeArray& lines = *driver.CreateWaterline_AllTime();
    ASSERT_EQ(lines.GetSize(), 2);
    // The square is split along its diagonal from (0, 0) to (10, 10), which the level y = 4
    // crosses at x = 4; hence the middle point.
    expectPoints(*lines.GetAt(0), {{0, 4}, {4, 4}, {10, 4}});
    expectPoints(*lines.GetAt(1), {{0, 6}, {6, 6}, {10, 6}});
    EXPECT_EQ(lines.GetAt(1)->GetName(), "12.0");
    // The steps are 0 and 1. The result would belong to the caller, so it is deleted in case
    // nothing is thrown.
    EXPECT_THROW(delete driver.CreateWaterline(2), std::out_of_range);
    EXPECT_EQ(driver.m_nCurStep, 0);
}

TEST_F(SquareElement, HasTheContourOfEachLevelThatFarUnderTheWaterLine) {
    // A field that is shown but has no levels gives an empty list, whereas one that is not shown
    // gives no list at all.
    EXPECT_TRUE(driver.m_pContours[0]->empty());  // a constant field
    EXPECT_EQ(driver.m_pContours[2], nullptr);
    // A range of 10 is 100 times the base 0.1, so the step is 0.5.
    const std::vector<double> levels{0,    0.5, 1,    1.5, 2,    2.5, 3,    3.5, 4,    -0.5, -1,
                                     -1.5, -2,  -2.5, -3,  -3.5, -4,  -4.5, -5,  -5.5, -6};
    // The pressure is 4 − y, so a level lies at y = 4 − level. The levels go up from 0 to the
    // largest value 4 and then down from −0.5 to −6, and both extremes, which run along the edges
    // of the square, are included.
    ASSERT_EQ(driver.m_pContours[1]->GetSize(), countOf(levels));
    for (int i = 0; i < countOf(levels); ++i) {
        const CShape& line = *driver.m_pContours[1]->GetAt(i);
        EXPECT_EQ(line.GetName(), format("%.5f", levels[i]));
        EXPECT_EQ(*line.GetStartPoint(), CDPoint(0, 4 - levels[i]));
        EXPECT_EQ(*line.GetEndPoint(), CDPoint(10, 4 - levels[i]));
    }
    driver.m_bShowContour[1] = false;
    driver.CreateResultContour();
    EXPECT_EQ(driver.m_pContours[1], nullptr);
}

TEST_F(SquareElement, ChoosesTheLevelStepByTheRange) {
    // The last case has the same range as the second but lies far from zero, so the step must
    // depend on the range and not on the size of the values. The −3.2 to 7.9 spans 11.1 and gets a
    // step of 1, while a range of 10 still gets 0.5.
    const struct {
        double min, max, step;
    } cases[] = {{0, 5, 0.2},    {0, 100, 5},  {0, 0.05, 0.002},
                 {-3.2, 7.9, 1}, {-12, 30, 2}, {1e12, 1e12 + 100, 5}};
    for (const auto& [min, max, levelStep] : cases) {
        // The value changes only from bottom to top, so each level is one line, and its name gives
        // the level back as a number.
        driver.m_Steps[0].nodal[0] = {min, min, max, max};
        driver.CreateResultContour(0);
        const auto level = [&](int i) { return std::stod(driver.m_pContours[0]->GetAt(i)->GetName()); };
        EXPECT_NEAR(level(1) - level(0), levelStep, 1e-9) << max;
    }
}

TEST_F(SquareElement, IsSkippedWhenTheStepsAreOfASmallerMesh) {
    // Three pressures are left for four nodes. The element is skipped instead of reading past the
    // end, and the list exists but is empty.
    driver.m_Steps[0].nodal[1].pop_back();
    driver.CreateResultContour();
    EXPECT_TRUE(driver.m_pContours[1]->empty());
}

TEST_F(SquareElement, RefusesTheStepsOfAnotherMesh) {
    const std::string before = storedBytes(driver);
    // Header and steps agree with each other here, and the file has the right length for them.
    // Only the comparison with the loaded mesh, 4 nodes and 1 element, can refuse it.
    for (const auto& [nodes, elements] : {std::pair{5, 1}, {3, 1}, {4, 2}, {4, 0}}) {
        ASSERT_TRUE(driver.Load_nSFD(file(headerFile(2, nodes, elements))));
        EXPECT_FALSE(driver.Load_nSFR(file(stepOfMesh(nodes, elements) + stepOfMesh(nodes, elements))))
            << nodes << ' ' << elements;
    }
    EXPECT_EQ(storedBytes(driver), before);

    CPercoDriver withoutMesh;
    // A header alone is not enough either, even though these steps fit it.
    ASSERT_TRUE(withoutMesh.Load_nSFD(file(headerFile())));
    EXPECT_FALSE(withoutMesh.Load_nSFR(file(stepFile())));
}

TEST_F(SquareElement, DropsItsStepsUnderAMeshOfOtherCounts) {
    // The same element file again keeps them.
    ASSERT_TRUE(driver.Load_nelm(file(elementFile())));
    EXPECT_EQ(driver.m_Steps.size(), 2U);

    const std::string square = bytesOf(0., 0., 10., 0., 10., 10., 0., 10.);
    // A triangle would take the first three of the square's heads; two triangles, its velocity twice.
    const std::string others[] = {
        bytesOf(7, 3, 1, 0, 8, 9, 1, 2, 3, 0, 5) + bytesOf(0., 0., 10., 0., 0., 10.),
        bytesOf(7, 4, 2, 0, 8, 9, 1, 2, 3, 0, 1, 3, 4, 0, 5, 5) + square};
    for (const std::string& other : others) {
        // The other mesh of the previous round dropped the steps, so both the square and its steps
        // are loaded afresh.
        ASSERT_TRUE(driver.Load_nelm(file(elementFile())) && driver.Load_nSFR(file(stepFile())));
        ASSERT_TRUE(driver.Load_nelm(file(other)));
        EXPECT_TRUE(driver.m_Steps.empty());
        EXPECT_EQ(driver.CreateWaterline_AllTime()->GetSize(), 0);
        EXPECT_TRUE(driver.m_pContours[1]->empty());
    }
}

// The stability pairs each step with a water line, and the host each result with an output time, by place.
TEST_F(SquareElement, RefusesStepsAndWaterLinesOutOfTheirPlaces) {
    // Steps must increase strictly in time and agree in order with the output times, if there are
    // any. 2.2604 rounds to 2.260 and fits 2.26, but 2.261 does not. Fewer steps than output times
    // are accepted, more are refused.
    const struct {
        std::vector<OutputTimeRec> outputs;
        double first, second;
        bool sound;
    } cases[] = {
        {{}, 2.26, 12, true},
        {{}, 12, 2.26, false},
        {{}, 2.26, 2.26, false},
        {{}, 3, 13, true},  // the water lines then follow the steps
        {{{2.26}, {12}}, 2.26, 12, true},
        {{{2.26}, {12}}, 12, 2.26, false},
        {{{2.26}, {12}}, 2.2604, 11.9996, true},  // the data file gives the solver three decimals
        {{{2.26}, {12}}, 2.261, 12, false},
        {{{2.26}, {12}}, 2.26, 13, false},
        {{{2.26}, {12}, {24}}, 2.26, 12, true},
        {{{2.26}}, 2.26, 12, false},
    };
    // Holds the times of the last accepted file, first those from SetUp. A refused file must leave
    // exactly these in the driver.
    std::pair kept{2.26, 12.0};
    for (const auto& [outputs, first, second, sound] : cases) {
        driver.m_OutputTimes = outputs;
        EXPECT_EQ(driver.Load_nSFR(file(step(first, 4) + step(second, 6))), sound) << first << ' ' << second;
        EXPECT_EQ(driver.Load_nwl(file(waterFile(2, first, second))), sound) << first << ' ' << second;
        if (sound) kept = {first, second};
        EXPECT_EQ(std::pair(driver.m_Steps.at(0).time, driver.m_Steps.at(1).time), kept)
            << first << ' ' << second;
    }
}

TEST_F(SquareElement, KeepsNothingOfADamagedFile) {
    using Loader = std::function<bool(CPercoDriver&, const CString&)>;
    // Negative and oversized counts, node numbers outside the mesh, more used points than stored
    // ones, and numbers that are NaN or far too large are each refused.
    const struct {
        Loader load;
        std::string sound;
        std::vector<std::string> unsound;
    } cases[] = {
        {&CPercoDriver::Load_nelm,
         elementFile(),
         {elementFile(-1), elementFile(INT32_MAX), elementFile(4, INT32_MAX), elementFile(4, -1),
          elementFile(4, 1, 5), elementFile(4, 1, -1), elementFile(4, 1, 4, -1),
          replaceAll(elementFile(), bytesOf(10.), bytesOf(1e308))}},
        {&CPercoDriver::Load_nSFD, headerFile(7), {headerFile(-1)}},
        {&CPercoDriver::Load_nSFR,
         step(1, 1) + step(2, 2),
         {step(1, 1) + step(2, std::nan("")), step(1, 1) + step(2, 1e308)}},
        {&CPercoDriver::Load_nwl, waterFile(), {waterFile(4), waterFile(-1)}},
    };
    const std::string before = storedBytes(driver);
    for (auto [load, sound, unsound] : cases) {
        // Every shorter beginning of a sound file is damaged too, starting with the empty one.
        // This is why the sound files end exactly with their last needed byte and the loop works
        // on its own copy of the list.
        for (std::size_t size = 0; size < sound.size(); ++size) unsound.push_back(sound.substr(0, size));
        for (const std::string& bytes : unsound) EXPECT_FALSE(load(driver, file(bytes))) << bytes.size();
        EXPECT_FALSE(load(driver, run.folder.path("missing")));
    }
    EXPECT_EQ(storedBytes(driver), before);
    // These members are looked at directly. Had any beginning of the header file been accepted,
    // its 7 times could have replaced the 2.
    EXPECT_THAT(driver.m_nElemHeader, ElementsAre(7, 4, 1, 2, 8, 9));
    EXPECT_EQ(driver.m_nSfd[15], 2);
    EXPECT_EQ(driver.m_pWaterLines, nullptr);
}

TEST(SeepageContours, CrossATriangleThroughACornerOrAlongAnEdge) {
    const CDPoint corners[] = {{0, 0}, {4, 0}, {0, 4}};
    // With values 0, 4, 2 the level 1 is a quarter of the way along the bottom edge, at (1, 0),
    // and halfway up the left one, at (0, 2). A level that only touches one corner, as with 1, 2,
    // 3, gives no segment, and neither does a triangle that is level 1 throughout.
    const struct {
        std::array<double, 3> values;
        std::vector<CDPoint> segment;  // of level 1
    } cases[] = {{{0, 1, 2}, {{4, 0}, {0, 2}}},
                 {{1, 1, 3}, {{0, 0}, {4, 0}}},
                 {{3, 1, 1}, {{4, 0}, {0, 4}}},
                 {{0, 4, 2}, {{1, 0}, {0, 2}}},
                 {{1, 2, 3}, {}},
                 {{1, 1, 1}, {}},
                 {{2, 3, 4}, {}}};
    for (const auto& [values, segment] : cases) {
        // The caller owns the shape, and there is none if the level does not cross; an empty shape
        // stands in for it in the comparison.
        const std::unique_ptr<CShape> found(
            CPercoDriver::CreateResultContour_atTriangleValue(1, corners, values.data()));
        expectPoints(found ? *found : CShape(), segment);
    }
}

// The slope rises from (20, 0) to (40, 10), over a bottom at −30.
TEST(SeepageWaterLine, FollowsTheGroundWhereTheSlopeIsSaturated) {
    // The mirrored slope is sampled at −x, so that the same numbers check both directions.
    for (const double side : {1, -1}) {
        SeepageRun run(side > 0 ? TestSection::slope() : TestSection::slope().mirrored());
        // Levels between nodes and through them, one of them along the ground.
        const std::vector<double> levels{-15, -7.3, 0, 3, 4.7, 10, 25};
        run.solveStillWater(levels);
        for (int i = 0; i < countOf(levels); ++i) {
            for (double x = 0; x <= 70; x += 0.7) {
                // Level 3 meets the slope at x = 26. To the left of that the ground is lower and
                // is the expected line, to the right the level itself. Level 25 is above all the
                // ground, so the line is the ground everywhere.
                const double expected = std::min(levels[i], run.section.ground().GetY(side * x));
                ASSERT_NEAR(run.driver.m_pWaterLines->GetAt(i)->GetY(side * x), expected, 1e-6)
                    << i << " at " << x;
            }
        }
    }
}

TEST(SeepageWaterLine, IsTheLowestZeroLineUnderAWettingFront) {
    SeepageRun run(TestSection({{0, 8}, {20, 8}}, {}, 8));
    // The pressure head is 0 at y = 2.5 and at y = 6.5, and negative between them.
    run.solve({1}, [](const CDPoint& point, double) { return point.y + std::abs(point.y - 4.5) - 2; });
    const CShape& water = *run.driver.CreateWaterline_AllTime()->GetAt(0);
    // The line must cross the whole section without jumping to the upper zero line.
    EXPECT_EQ(water.GetShapeRange(), std::pair(0.0, 20.0));
    for (const CDPoint& point : water.points()) EXPECT_NEAR(point.y, 2.5, 1e-9);
}

// The zero line turns back under the ground, where the front has reached the water table.
TEST(SeepageWaterLine, IsTheGroundWhereAWettingFrontHasJoinedTheWaterTable) {
    for (const double side : {1, -1}) {
        SeepageRun run(side > 0 ? TestSection::slope() : TestSection::slope().mirrored());
        const CShape& ground = run.section.ground();
        // The pressure is the larger of −6 − y, the water table at −6, and y − ground + 7, a front
        // that reaches 7 under the ground. They meet where the ground is at 1 or lower, which on
        // the slope means up to x = 22.
        run.solve({1}, [&](const CDPoint& point, double) {
            return point.y + std::max(-6 - point.y, point.y - ground.GetY(point.x) + 7);
        });
        const CShape& water = *run.driver.CreateWaterline_AllTime()->GetAt(0);
        // At x = 21 the ground is at 0.5 and the front reaches −6.5, below the table. No dry soil
        // is left, so the line is the ground.
        for (const double x : {0, 10, 21})
            EXPECT_NEAR(water.GetY(side * x), ground.GetY(side * x), 1e-9) << x;
        // Here the ground is at 10 and the front ends at 3. The soil between 3 and −6 is dry, and
        // the line stays at the table.
        for (const double x : {42, 70}) EXPECT_NEAR(water.GetY(side * x), -6, 1e-9) << x;
    }
}

TEST(SeepageWaterLine, LeavesTheSoilDryBesideAWetPatch) {
    SeepageRun run(TestSection({{0, 8}, {20, 8}}, {}, 8));
    // The pressure is 3 minus the distance from (10, 8), a point on the ground. It is zero at the
    // surface at x = 7 and x = 13, and the line must end there instead of running on over the dry
    // soil.
    run.solve({1}, [](const CDPoint& point, double) { return point.y + 3 - Hypot(point, CDPoint(10, 8)); });
    const auto [left, right] = run.driver.CreateWaterline_AllTime()->GetAt(0)->GetShapeRange();
    EXPECT_NEAR(left, 7, 1e-9);
    EXPECT_NEAR(right, 13, 1e-9);
}

}  // namespace
}  // namespace oru::test
