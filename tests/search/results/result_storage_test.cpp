/*
 * Checks the bytes that trials and grids store at different document versions, and what loading
 * makes of them. Expected bytes are put together by hand with bytesOf and compared with
 * storedBytes while a ScopedDocumentVersion sets the layout. Loading is then tried with whole,
 * shortened and impossible data.
 */
#include <map>

#include "made_up_results.h"
#include "model/files/document_version.h"
#include "support/archives.h"

namespace oru {
namespace {

using test::bytesOf;
using test::loadFrom;
using test::storedBytes;

TEST(ResultStorage, TrialLayoutAtEveryVersion) {
    CRepMeshPoint trial;
    trial.shown = true;
    trial.centre = CDPoint(1, 2);
    trial.radius = 3;
    trial.depth = 8;
    trial.normal = {.fs = 4, .pr = 5, .t = 28, .s = 30, .ancFs = 32, .sums = {34, 35, 36, 37}};
    trial.seismic = {.fs = 6, .pr = 7, .t = 29, .s = 31, .ancFs = 33, .sums = {38, 39, 40, 41}};
    trial.back = {.c0 = 10,
                  .phi0 = 11,
                  .tanPhi0 = 12,
                  .knownResistance = 18,
                  .driving = 19,
                  .unknownLength = 20,
                  .unknownNormal = 21,
                  .c = 13,
                  .phi = 14,
                  .tanPhi = 15,
                  .unknownResistance = 22,
                  .fs = 16,
                  .reserved = {17, 23}};
    trial.seismicCorrection = 24;
    trial.ky = 25;
    trial.kyResidual = 26;
    trial.correctionFactor = 42;
    trial.bareResistance = 43;

    // The values are numbered mostly in the order in which they are stored, so a swapped pair of
    // fields shows up as a wrong byte string.
    std::string fields = bytesOf(1, 0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 0);
    for (int value = 10; value <= 26; ++value) fields += bytesOf(static_cast<double>(value));
    // Fields go in the order of the versions that added them, which is why 42 and 43 come before
    // 38 to 41.
    const std::map<int, std::string> added{{420, bytesOf(28.0, 29.0)},
                                           {423, bytesOf(30.0, 31.0)},
                                           {424, bytesOf(32.0, 33.0, 34.0, 35.0, 36.0, 37.0)},
                                           {456, bytesOf(42.0, 43.0)},
                                           {460, bytesOf(38.0, 39.0, 40.0, 41.0)}};
    // The versions must rise one by one, because fields grows by what each of them added.
    for (int version = 419; version <= kCurrentDocumentVersion; ++version) {
        SCOPED_TRACE(version);
        const ScopedDocumentVersion scoped(version);
        if (added.contains(version)) fields += added.at(version);
        // The closing 0 is the number of the trial's own trials and stays behind any added field.
        ASSERT_EQ(storedBytes(trial), fields + bytesOf(0));
        test::expectStableBytes(trial);
    }

    const ScopedDocumentVersion old(419);
    // The trial still holds 28 to 33 from above, so this also shows that loading resets the fields
    // an old document lacks.
    loadFrom(storedBytes(trial), trial);
    EXPECT_EQ(trial.normal.t, kUndefined);
    EXPECT_EQ(trial.seismic.s, kUndefined);
    EXPECT_EQ(trial.normal.ancFs, 0);
}

TEST(ResultStorage, ALoadedNodeSharesTheSlipLineOfItsGoverningTrial) {
    const auto grid = test::oneCell({1.3, 1.1, 1.2, 1.1});
    test::addTrial(*grid->GetPoint(0, 0), 0.9);
    const CRepeateKey key;
    grid->MovTypicalFromResarray(&key);

    // The other size shows that loading replaces the dimensions.
    CRepMesh loaded(5, 5);
    loadFrom(storedBytes(*grid), loaded);
    const CRepMeshPoint& node = *loaded.GetPoint(0, 0);
    ASSERT_NE(node.slipLine(), nullptr);
    // The second trial, with 0.9, governs. After loading, node and trial must again point to one
    // slip line, not to two equal ones.
    EXPECT_EQ(node.slipLine(), node.GetChild(1)->slipLine());
    EXPECT_EQ(storedBytes(loaded), storedBytes(*grid));
    test::expectErrorWhenCutShort(*grid);
}

TEST(ResultStorage, AnEmptyPlaceBecomesABlankNodeInAnOldDocument) {
    const auto grid = test::emptyNodes(1, 2);
    grid->SetPoint(0, 0, nullptr);
    CRepMeshPoint& node = *grid->GetPoint(0, 1);
    CRepMeshPoint blank;
    {
        const ScopedDocumentVersion version(393);
        // One column, its two rows, then a 0 for the empty place and a 1 before the node. Version
        // 392 has no such marks and stores a blank node instead.
        EXPECT_EQ(storedBytes(*grid), bytesOf(1, 2, 0, 1) + storedBytes(node));
        test::expectStableBytes(*grid);
    }
    const ScopedDocumentVersion version(392);
    EXPECT_EQ(storedBytes(*grid), bytesOf(1, 2) + storedBytes(blank) + storedBytes(node));
    test::expectStableBytes(*grid);
}

TEST(ResultStorage, RefusesAnImpossibleGrid) {
    CRepMeshPoint blank;
    const std::string leaf = storedBytes(blank);
    // The last four bytes of a trial count its own trials; changing them to 1 announces one more
    // to follow. A node may have trials, but those may have none.
    const std::string parent = leaf.substr(0, leaf.size() - 4) + bytesOf(1);
    const std::map<std::string, std::string> cases{
        {"negative count", bytesOf(-1)},
        {"huge count", bytesOf(1, 2'000'000'000, 0)},
        {"ragged columns", bytesOf(2, 1, 0, 2, 0, 0)},
        {"trial with trials", bytesOf(1, 1, 1) + parent + parent + leaf},
    };
    for (const auto& [name, bytes] : cases) {
        CRepMesh grid;
        // Another type of exception, such as one from a failed allocation, would fail the test.
        EXPECT_THROW(loadFrom(bytes, grid), CArchiveException) << name;
    }
}

}  // namespace
}  // namespace oru
