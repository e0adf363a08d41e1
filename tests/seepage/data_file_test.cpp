/*
 * Turns a small slope section into the tables of a seepage calculation and checks them, up to the
 * exact bytes of the data file. SeepageRun holds the section, the driver and a temporary folder;
 * bind rebuilds the driver's nodes, strata and groups from the section and the settings, so it has
 * to follow a change to either. With drains, CopyDataModelForCalc comes before bind, and
 * BackOrgDataModel afterwards gives the section its own ground back. The last tests read
 * unsaturated tables from files under the application folder.
 */
#include "model/files/paths.h"
#include "seepage/seepage_run.h"
#include "support/archives.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

// Nodes 1 to 4 are the ground, 5 and 6 the bottom. The stratum runs anticlockwise.
TestSection smallModel() {
    TestSection section({{0, 5}, {4, 5}, {10, 8}, {12, 8}});
    // The ring ends on its first point, which the file leaves out, and is written the other way
    // round: nodes 1 2 3 4 6 5, down the right side and back along the bottom.
    section.stratum({{0, 5}, {0, 0}, {12, 0}, {12, 8}, {10, 8}, {4, 5}, {0, 5}}, {18, 10.5, -1, 19});
    section.water({{0, 3}, {4, 3.5}, {8, 5}, {12, 6}});
    CStratumProp& soil = section.soil();
    soil.name = "砂";
    // Written as one number: 1 + 2 * 256 + 3 * 65536 = 197121.
    soil.colour = RGB(1, 2, 3);
    soil.unsaturatedSet = "sand";
    soil.unsaturatedFile = "sand.tpw";
    // Has no place in the data file: the expected text holds just the rows of tables 2 and 3,
    // three and one of them.
    soil.unsaturatedTables[0] = {{9, 9}};
    soil.unsaturatedTables[2] = {{0.1, 0}, {0.25, 0.05}, {0.4, 1}};
    soil.unsaturatedTables[3] = {{0.1, -2.5}};
    soil.permeabilityX = 0.036;
    soil.permeabilityY = 0.018;
    soil.specificStorage = 1e-4;
    // meshSizeY stays unset, which the data file shows as 0.000 and IsValidMeshSetting refuses.
    soil.meshSizeX = 1.5;
    return section;
}

// Fills in enough for IsValidHaisuiSetting to accept the drain when its thickness is 0.5, so a
// test can spoil one field at a time.
DrainRec drain(CDPoint from, CDPoint to, double thickness) {
    DrainRec made{.end = {from, to}, .thickness = thickness};
    made.prop.name = "drain";
    made.prop.permeabilityX = made.prop.permeabilityY = made.prop.meshSizeX = made.prop.meshSizeY = 1;
    made.prop.specificStorage = 0;
    made.prop.saturatedUnitWeight = 20;
    return made;
}

TEST(SeepageDataFile, EqualsOneWrittenByHand) {
    SeepageRun run(smallModel());
    CPercoDriver& driver = run.driver;
    // The second point lies within tolerance of the ground vertex at 4,5 and gets no node of its
    // own. That leaves seven nodes: four on the ground, two at the bottom and the one at 6,2.
    driver.m_InnerPoints = {{6, 2}, {4, 5.00005}};
    driver.m_PartialRegions = {{{1, 2, 3, 4, 0.5, 0.25}}};
    driver.m_FaceRanges = {{4, 5, 10, 8, ""}};
    driver.m_RainRanges = {{4, 5, 4, 5, ""}};
    // Each side takes its head from the water line: 3 on the left for nodes 5 and 1, and 6 on the
    // right for nodes 6 and 4.
    driver.m_bFixLeft = driver.m_bFixRight = true;
    driver.m_RainWave = {{1, 10}, {2, 25.5}, {3, 0}, {48, 0}};
    // In the list of output times, the time 6 carries an explicit 0; the others keep their default
    // and are written with a 1.
    driver.m_OutputTimes = {{1}, {2}, {3}, {6, 0}, {48}};
    // The count is kept apart from the list and has to be set along with it.
    driver.m_nHeader[CPercoDriver::kOutputTimeCount] = 5;
    driver.InitExeOruWL();
    driver.m_DistLoads = {{{1, 2, 3}}, {{4, 5, 6}}, {{7, 8, 9}}, {{0, 0, 0}}};
    // Three of the four loads count, so the row of zeros is not written.
    driver.m_nHeader[CPercoDriver::kDistLoadCount] = 3;
    run.bind(driver);
    ASSERT_TRUE(driver.ConvertPwToQsf(run.folder.path("a.QSF")));

    const CString expected =
        "SEEPFLOW-SLOPE-STUDY-X Version 3.0                \n"
        "\x83\x66\x81\x5B\x83\x5E\x95\xCF\x8A\xB7\x83\x65\x83\x58\x83\x67\n"
        "    3    3    1    1    1    1    6    2    2   10\n"
        "    7    1    0    2    4    0    0    0    0    1\n"
        "    1    2    0    2    5    1    1    1    1    2\n"
        "    1    3    0    0    0    0    0    0    0    0\n"
        "     0.000     5.000     4.000     5.000    10.000     8.000\n"
        "    12.000     8.000     0.000     0.000    12.000     0.000\n"
        "     6.000     2.000\n"
        "\x8D\xBB\n"
        "    6    197121\n"
        "    1    2    3    4    6    5\n"
        "    10.500     0.000    18.000    19.000\n"
        "sand\n"
        "sand.tpw\n"
        "    3    1\n"
        "   1.000000e-01   0.000000e+00   2.500000e-01   5.000000e-02\n"
        "   4.000000e-01   1.000000e+00\n"
        "   1.000000e-01  -2.500000e+00\n"
        "   3.600000e-02   1.800000e-02   1.000000e-04\n"
        "     1.500     0.000\n"
        "    7    2\n"
        "     0.000     3.000     4.000     3.500     8.000     5.000\n"
        "    12.000     6.000\n"
        "     9.807\n"
        "     0.000     0.000\n"
        "  -500.000  -500.000     5.000\n"
        "     1.000     2.000     3.000     4.000     5.000     6.000\n"
        "     7.000     8.000     9.000\n"
        "     1.000     0.000     1.000\n"
        "     1.000     2.000     3.000     4.000     0.500     0.250\n"
        "     0.000     0.010     0.100     1.000\n"
        "    2\n"
        "    1    2\n"
        "    2     3.000\n"
        "    5    1\n"
        "    2     6.000\n"
        "    6    4\n"
        "    2\n"
        "    1    2\n"
        "    3\n"
        "    2    3    4\n"
        "    4\n"
        "     1.000    10.000     2.000    25.500     3.000     0.000\n"
        "    48.000     0.000\n"
        "     1.000    1     2.000    1     3.000    1     6.000    0\n"
        "    48.000    1\n"
        "         0       255     65280  16711680\n"
        "         1   6579455   6618980  16737380\n";
    // The text above is written with bare line feeds for legibility, but the file ends its lines
    // with CR LF.
    EXPECT_EQ(readFile(run.folder.path("a.QSF")), replaceAll(expected, "\n", "\r\n"));
}

TEST(SeepageDataFile, IsWrittenWholeOrNotAtAll) {
    // Each spoiler makes the tables impossible to write faithfully. Numbers have ten columns, and
    // -100000.000 needs eleven; a name with a line break would shift all the lines after it.
    const std::function<void(CPercoDriver&)> spoilers[] = {
        [](CPercoDriver& driver) { driver.m_nHeader[CPercoDriver::kOutputTimeCount] = 1; },
        [](CPercoDriver& driver) { driver.m_Nodes[0].x = -100000; },  // eleven columns
        [](CPercoDriver& driver) { driver.m_dTolerance = std::nan(""); },
        [](CPercoDriver& driver) { driver.m_Strata[0].name = "two\nlines"; },
    };
    for (const auto& spoil : spoilers) {
        SeepageRun run(smallModel());
        // Tried before the spoiling, so that the folder alone is the reason for the failure.
        EXPECT_FALSE(run.driver.ConvertPwToQsf(run.folder.path("no such folder/a.QSF")));
        const CString path = run.folder.write("a.QSF", "old");
        spoil(run.driver);
        EXPECT_FALSE(run.driver.ConvertPwToQsf(path));
        EXPECT_EQ(readFile(path), "old");
    }
}

TEST(SeepageTables, RangesThatAreBackwardsOrOffTheVerticesLeaveTheBoundaryWhole) {
    SeepageRun run(smallModel());
    // The first range runs against the ground, the second starts at 2,5, which is no vertex, and
    // the third is empty. Each is passed over, and one group keeps the four ground nodes.
    run.driver.m_FaceRanges = {{10, 8, 4, 5, ""}, {2, 5, 10, 8, ""}, {}};
    run.bind(run.driver);
    ASSERT_EQ(run.driver.m_FaceGroups.size(), 1U);
    EXPECT_THAT(run.driver.m_FaceGroups[0].nodes, ElementsAre(0, 1, 2, 3));
}

TEST(SeepageTables, EachSideTakesTheHeadOfItsOwnEndOfTheWaterLine) {
    // Drawn from right to left, so taking the last point for the right side would give 2 instead
    // of 7.
    SeepageRun run(smallModel().water({{12, 7}, {0, 2}}));
    run.driver.m_bFixRight = true;
    run.bind(run.driver);
    ASSERT_EQ(run.driver.m_HeadGroups.size(), 1U);
    EXPECT_EQ(run.driver.m_HeadGroups[0].head, 7);
    // Indices count from 0 here and from 1 in the data file, where this pair would read 6 4.
    EXPECT_THAT(run.driver.m_HeadGroups[0].nodes, ElementsAre(5, 3));
}

TEST(SeepageTables, AreEmptyWithoutAGround) {
    SeepageRun run(smallModel());
    // The tables were already filled for the active ground, so binding again has to clear them,
    // not just add nothing.
    run.section.theCase.SetInActiveAll(ShapeKind::Topograph);
    run.driver.m_bFixLeft = true;
    run.driver.CopyDataModelForCalc();
    run.bind(run.driver);
    EXPECT_TRUE(run.driver.m_Nodes.empty() && run.driver.m_Strata.empty());
    EXPECT_TRUE(run.driver.m_RainGroups.empty() && run.driver.m_HeadGroups.empty());
    EXPECT_FALSE(run.driver.IsValidMeshSetting());
}

TEST(SeepageSettings, AreValidOnlyWhenComplete) {
    SeepageRun run(smallModel());
    CPercoDriver& driver = run.driver;
    EXPECT_FALSE(driver.IsValidMeshSetting());
    // A mesh size of 0 is a valid entry; what the check refused was the undefined one.
    run.section.soil().meshSizeY = 0;
    EXPECT_TRUE(driver.IsValidMeshSetting());
    driver.m_InnerPoints = {{1, kUndefined}};
    EXPECT_FALSE(driver.IsValidMeshSetting());
    driver.m_InnerPoints.clear();
    driver.m_PartialRegions = {{{1, 2, 3, 4, 5, kUndefined}}};
    EXPECT_FALSE(driver.IsValidMeshSetting());

    // Five equal drains, of which the last four are each spoiled in a different way, so that just
    // index 0 stays valid.
    driver.m_Drains.assign(5, drain({0, 0}, {4, 0}, 0.5));
    driver.m_Drains[1].enabled = false;
    driver.m_Drains[2].thickness = 0;
    driver.m_Drains[3].end[1].x = kUndefined;
    driver.m_Drains[4].prop.permeabilityY = kUndefined;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(driver.IsValidHaisuiSetting(i), i == 0) << i;
}

TEST(SeepageDrains, BecomeStrataAndLeaveTheModelAsItWas) {
    SeepageRun run(smallModel());
    CPercoDriver& driver = run.driver;
    driver.m_Drains = {drain({0, 0}, {4, 0}, 0.5), drain({6, 0}, {8, 0}, 0)};
    const std::string before = storedBytes(run.section.list);
    const CSpTopograph* ground = &run.section.ground();

    driver.BackOrgDataModel();  // nothing to undo
    driver.CopyDataModelForCalc();
    // A second copy must not add the drain twice. The drain of thickness 0 is left out, so the
    // soil and one drain make two strata.
    driver.CopyDataModelForCalc();
    run.bind(driver);
    EXPECT_EQ(run.section.list.stratumProps.size(), 2U);
    ASSERT_EQ(driver.m_Strata.size(), 2U);
    // The soil had six corners; the drain takes away the one at 0,0 and adds 0,0.5, 4,0.5 and 4,0,
    // which makes eight.
    EXPECT_EQ(driver.m_Strata[0].nodeCount, 8);
    EXPECT_EQ(driver.m_Strata[1].name, "drain");
    expectPoints(*run.section.ground().GetPolyArray()->GetAt(1),
                 {{0, 0.5}, {4, 0.5}, {4, 0}, {0, 0}, {0, 0.5}});
    expectPoints(run.section.ground(), ground->points());

    driver.BackOrgDataModel();
    // The very same object has to return, not an equal one, since others may hold pointers to it.
    EXPECT_EQ(&run.section.ground(), ground);
    EXPECT_EQ(storedBytes(run.section.list), before);
    // Added after the model was restored: a further BackOrgDataModel that restored it again would
    // lose this entry.
    run.section.list.stratumProps.emplace_back();
    driver.BackOrgDataModel();
    EXPECT_EQ(run.section.list.stratumProps.size(), 2U);
}

class UnsaturatedFiles : public testing::Test {
protected:
    // The application folder is global state, so the destructor has to reset it for later tests.
    // The run member is complete before this body starts and still exists while the destructor's
    // body runs.
    UnsaturatedFiles() { setAppPathFolder(run.folder.path()); }
    ~UnsaturatedFiles() override { setAppPathFolder(""); }

    // Values stand in columns of 15 characters and may touch, as in the last row, so they cannot
    // be split at spaces. A count may be followed by other text, as in "1 row".
    static constexpr const char* kTables =
        "title\r\n    1\r\n    2\r\n"
        "   1.000000e-01   0.000000e+00\r\n"
        "   4.000000e-01  +1.000000e+00\r\n"
        "    1 row\r\n"
        "-1.00000000e-01-2.50000000e+00\r\n";
    SeepageRun run{smallModel()};
};

TEST_F(UnsaturatedFiles, ReachADrainByItsSetOrByItsOwnFile) {
    run.folder.write("WtpData/sets/gravel.tpw", kTables);
    // Announces two rows but holds one; the missing row is read as zeros, and the second curve is
    // empty.
    run.folder.write("WtpData/short.tpw", "title\n1\n2\n              5              6\n");
    CPercoDriver& driver = run.driver;
    driver.m_SetNames[1] = {"sand", "gravel"};
    // Names and files are matched by position, so "gravel" leads to the second file.
    driver.m_SetFiles[1] = {"sand.tpw", "sets\\gravel.tpw"};
    driver.m_Drains = {drain({0, 0}, {4, 0}, 0.5), drain({6, 0}, {8, 0}, 1)};
    driver.m_Drains[0].prop.unsaturatedSet = "gravel";
    driver.m_Drains[1].prop.unsaturatedFile = "short.tpw";
    driver.CopyDataModelForCalc();
    run.bind(driver);
    // The strata were already taken over by bind, so they can be checked after the section has
    // been restored.
    driver.BackOrgDataModel();

    ASSERT_EQ(driver.m_Strata.size(), 3U);
    EXPECT_EQ(driver.m_Strata[1].curve1, Point2DArray({{0.1, 0}, {0.4, 1}}));
    EXPECT_THAT(driver.m_Strata[1].curve2, ElementsAre(Point2D{-0.1, -2.5}));
    EXPECT_EQ(driver.m_Strata[2].curve1, Point2DArray({{5, 6}, {0, 0}}));
    EXPECT_EQ(driver.m_Strata[2].curveSize2, 0);
}

TEST_F(UnsaturatedFiles, ChangeNothingFromOutsideTheFolderOrOutOfRange) {
    // Holds the same valid tables as the file that loads above, so its place is the one reason to
    // refuse it.
    const CString outside = run.folder.write("outside.tpw", kTables);
    // These three are inside the folder but break the format: a first number of 2 instead of 1, a
    // negative count, and a count beyond the range of a 32-bit int.
    run.folder.write("WtpData/sub/pair.tpw", "title\n2\n0\n0\n");
    run.folder.write("WtpData/negative.tpw", "title\n1\n0\n-1\n");
    run.folder.write("WtpData/endless.tpw", "title\n1\n99999999999\n");
    CSpStratum& stratum = *run.section.ground().GetPolyArray()->at<CSpStratum>(0);
    const CStratumProp before = stratum.prop();
    for (const CString& name : CStringArray{outside, "../outside.tpw", "sub\\..\\..\\outside.tpw", "",
                                            "missing.tpw", "sub/pair.tpw", "negative.tpw", "endless.tpw"}) {
        run.driver.LoadAndSettingHuhowaData(&stratum, name);
        EXPECT_TRUE(stratum.prop() == before) << name;
    }
}

}  // namespace
}  // namespace oru::test
