/*
 * Checks how the driver is stored and loaded under each document version from 395 to 409. One
 * function fills a driver with distinct values, another writes the expected bytes by hand, and the
 * tests compare the two and load the bytes again. Because the values differ, a field that is
 * swapped, missing or stored in the wrong version changes the bytes. The remaining tests cover
 * what loading derives, what old layouts cannot hold, and copying.
 */
#include <gmock/gmock.h>

#include "model/files/document_version.h"
#include "orucalc/perco_driver.h"
#include "support/archives.h"

namespace oru::test {
namespace {

// Every stored setting differs from its default and from its neighbours.
void fill(CPercoDriver& driver) {
    // Field 7 becomes 107, field 26 becomes 126, so a number in the expected bytes tells which
    // field it came from.
    for (const int field : {7, 8, 9, 18, 26}) driver.m_nHeader[field] = 100 + field;
    driver.m_PartialRegions = {{{1, 2, 3, 4, 5, 6}}};
    driver.m_strNote = "n";
    driver.m_RainWave = {{7, 8}};
    driver.m_OutputTimes = {{9, 1}};
    driver.m_InnerPoints = {{10, 11}};
    driver.m_nRangeSwitch = 1;
    driver.m_FaceRanges = {{12, 13, 14, 15, "f"}};
    driver.m_RainRanges = {{16, 17, 18, 19, "r"}};
    driver.m_bFixRight = true;
    driver.m_dAuxTriple[2] = 20;
    driver.m_Drains = {{.end = {{{21, 22}, {23, 24}}}, .thickness = 25}};
    driver.m_DrawSet.bRainBar = driver.m_DrawSet.bFixRain = true;
    driver.m_CalcFlag = {26, 27, 28, 29, 30, 31};
    driver.m_MeshCoords = {{0, 0}, {32, 33}};
    driver.m_Elements = {{{1, 2, 3, 0}, 34}};
    driver.m_Steps = {{35, {{{36}, {37}, {38}}}, {39, 40, 41}, {{{42}, {43}}}}};
    driver.m_Results.emplace_back().SetFsPr(44, 45, 46, 47);
    driver.m_Results[0].m_WaterLevel.Add(48, 49);
    driver.m_dTolerance = 50;
    driver.m_dMinTimeStep = 51;
    driver.m_dMaxTimeStep = 52;
}

// The layout of that driver in a version, written out by hand.
std::string layoutOf(CPercoDriver& driver, int version) {
    // Gives the bytes from the version that introduced them onwards and nothing before it.
    const auto from = [version](int first, const std::string& bytes) {
        return version >= first ? bytes : "";
    };
    const std::string graph =
        bytesOf(1, 0., 1, 1, 1, 0, 1, 0, .5, 50., 100., 1.5, 10., 10., .1, 0xFF8000, 0xFF);
    const std::string results = bytesOf(2, 0., 0., 32., 33., 1, 1, 2, 3, 0, 34) +
                                bytesOf(1, 35., 39., 40., 41., 1, 36., 1, 37., 1, 38., 1, 42., 1, 43.) +
                                bytesOf(1, -1, 44., -1, 45., -1, 46., -1, 47.) +
                                storedBytes(driver.m_Results[0].m_WaterLevel) + bytesOf(0, 0);
    // The order is that of the stream, not of the versions: groups from 405 or 402 stand between
    // older ones. Of the calculation flags, 28, 29 and 31 are stored from 404 on, 26 and 27 follow
    // them from 409 on, and 30 is in no layout.
    return from(396, bytesOf(107, 126, 108, 1, 1., 2., 3., 4., 5., 6.) + "\1n" + bytesOf(1, 7., 8.)) +
           from(397, bytesOf(1, 9., 1)) +
           from(396, bytesOf(1, 10., 11., 1, 1, 12., 13., 14., 15.) + "\1f" + bytesOf(1, 16., 17., 18., 19.) +
                         "\1r") +
           from(400, bytesOf(0, 1)) + from(405, bytesOf(118, 20.)) + from(402, bytesOf(1)) +
           from(403, bytesOf(1)) +
           from(399, bytesOf(25., 21., 22., 23., 24.) + storedBytes(driver.m_Drains[0].prop)) +
           from(404, graph + bytesOf(28, 29., 31) + from(409, bytesOf(26, 27.)) + results) +
           from(400, bytesOf(50., 109, 51., 52.));
}

TEST(SeepageStorage, HasOneLayoutForEachVersionBothWays) {
    CPercoDriver driver;
    fill(driver);
    // In 395 the expected layout is empty, so the first round checks that nothing is stored. The
    // version is set inside the loop and ends with each round.
    for (int version = 395; version <= 409; ++version) {
        SCOPED_TRACE(version);
        const ScopedDocumentVersion scoped(version);
        EXPECT_EQ(storedBytes(driver), layoutOf(driver, version));
        expectStableBytes(driver);
    }
    expectErrorWhenCutShort(driver);
}

TEST(SeepageStorage, LoadingCountsTheOutputTimesAndListsTheWaterLines) {
    CPercoDriver driver;
    fill(driver);
    // Both times are stored with flag 0, yet after loading the second has flag 1. The count in the
    // header comes from the list as well, since filling never set it.
    driver.m_OutputTimes = {{1, 0}, {2, 0}};
    loadFrom(storedBytes(driver), driver);
    EXPECT_EQ(driver.m_nHeader[CPercoDriver::kOutputTimeCount], 2);
    EXPECT_EQ(driver.m_OutputTimes.at(1).flag, 1);
    ASSERT_EQ(driver.m_pWaterLines->GetSize(), 1);
    EXPECT_EQ(driver.m_pWaterLines->at<CSpWaterLevel>(0)->GetAt(0), CDPoint(48, 49));

    // Times begin with 397 and drains with 399, so loading has to empty both lists. The count from
    // the previous load stays at 2.
    const ScopedDocumentVersion beforeTimesAndDrains(396);
    loadFrom(storedBytes(driver), driver);
    EXPECT_TRUE(driver.m_OutputTimes.empty() && driver.m_Drains.empty());
    EXPECT_EQ(driver.m_nHeader[CPercoDriver::kOutputTimeCount], 2);
}

TEST(SeepageStorage, ADrainThatIsOffDoesNotComeBackOnFromAnOldLayout) {
    for (const int version : {400, 402}) {
        const ScopedDocumentVersion scoped(version);
        CPercoDriver driver;
        // Two drains are stored but only the second returns: the one that is off is left out, as
        // it would otherwise come back enabled.
        driver.m_Drains = {{.thickness = 1, .enabled = false}, {.thickness = 2}};
        loadFrom(storedBytes(driver), driver);
        ASSERT_EQ(driver.m_Drains.size(), 1U);
        EXPECT_EQ(driver.m_Drains[0].thickness, 2);
        EXPECT_TRUE(driver.m_Drains[0].enabled);
    }
}

TEST(SeepageStorage, ACopyStoresWhatItsSourceStores) {
    CPercoDriver driver;
    fill(driver);
    CPercoDriver copy;
    // The leftover results must be replaced, not added to; the copy onto itself after that must
    // not lose anything.
    copy.m_Results.resize(3);
    copy.Copy(&driver);
    copy.Copy(&copy);
    EXPECT_EQ(storedBytes(copy), storedBytes(driver));
}

}  // namespace
}  // namespace oru::test
