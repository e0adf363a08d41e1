/*
 * Pins the bytes in which search keys are stored, version by version, and what loading makes of
 * them. makeDistinct fills the settings that CRepeateKey and CRepeateKeyVer6 share, and
 * distinctKey adds the colouring and the mode records. The tests store such a key, compare it with
 * hand-written bytes or a running size, and load it again. The document version is ambient state
 * that steers both storing and loading, so a ScopedDocumentVersion has to be in place before
 * either.
 */
#include <map>

#include "model/files/document_version.h"
#include "orucalc/result_key.h"
#include "support/archives.h"

namespace oru {
namespace {

using test::bytesOf;

/// Gives each number a value of its own, so that two fields stored in each other's place show.
void makeDistinct(ResultKeyBase& key) {
    key.conditions = {FormulaType::Bishop, LoadingMode::Seismic, 0.15, false, 1.3, 1.05, true, false, 42};
    key.filters = {.fs = {true, 1, 2, false},
                   .ancFs = {false, 3, 4, true},
                   .pr = {false, 5, 6, true},
                   .t = {true, 7, 8, false},
                   .depth = {true, 9, 10, true},
                   .c0 = {false, 11, 12, true},
                   .phi0 = {true, 13, 14, false},
                   .ky = {false, 15, 16, false},
                   .excludeOverhang = true,
                   .hostFilter = 7,
                   .perNode = ResultsPerNode::MinFsAndMaxPr};
    key.xRange = {true, 17, 18};
    key.yRange = {false, 19, 20};
    // Assigning the whole struct also puts both gradations back to their defaults, which the
    // expected bytes rely on.
    key.display = {.item = ResultItem::RequiredForce,
                   .showContours = false,
                   .fsInterval = 0.02,
                   .prInterval = 50,
                   .style = ContourStyle::Lines};
    key.backAnalysis = true;
    key.backAnalysisFs = 0.98;
    key.hostInteger = 9;
}

// The modes come last because ParameterKeeping copies settings already in the key; called earlier
// it would keep the defaults.
CRepeateKey distinctKey() {
    CRepeateKey key;
    makeDistinct(key);
    key.arcColouring = {true, 21, 22};
    for (int mode = 0; mode < CRepeateKeyMode::kCount; ++mode) key.ParameterKeeping(mode);
    return key;
}

// Five pairs of a double and a 4-byte colour for Fs, then five for the required force: 10 × 12 =
// 120 bytes. A COLORREF has red in its low byte, so 0x0000FF is red.
std::string defaultGradationBytes() {
    return bytesOf(1.0, 0x0000FF, 1.05, 0x00FFFF, 1.1, 0x00FF00, 1.15, 0xFFFF00, 1.2, 0xFF0000) +
           bytesOf(1000.0, 0x0000FF, 500.0, 0x00FFFF, 0.0, 0x00FF00, -500.0, 0xFFFF00, -1000.0, 0xFF0000);
}

CRepeateKey reloadedAt(int version, CRepeateKey key) {
    const ScopedDocumentVersion scoped(version);
    CRepeateKey loaded;
    test::loadFrom(test::storedBytes(key), loaded);
    return loaded;
}

TEST(KeyStorage, CurrentLayout) {
    // One mode record of 72 bytes. The parameters are the fields in which the four modes differ;
    // the rest is the same in each.
    const auto mode = [](int formula, int perNode, int overhang, int porePressure, int loading,
                         double seismicFs) {
        return bytesOf(formula, perNode, 0, 0, overhang, porePressure, loading, 1.3, seismicFs, 0.15, 1, 0, 0,
                       0, 7);
    };
    // Fields stand in the order in which versions added them, so fs.upper (2.0) is in the first
    // row and fs.lower (1.0) far behind it. Loading is 2 for seismic and 1 for both.
    const std::string expected =
        bytesOf(1, 0, 1, 0, 1, 2.0, 5.0, 9.0, 0, 4, 2, 0.15, 1.3, 1.05, 1, 0, 42.0) + bytesOf(0x00010003) +
        bytesOf(1, 0.98, 0, 1, 11.0, 13.0) + bytesOf(1, 21, 22) + bytesOf(0, 16.0) + bytesOf(0) +
        defaultGradationBytes() + bytesOf(9, 17, 18, 5, 4) + mode(4, 3, 1, 0, 2, 1.05) +
        mode(8, 0, 0, 0, 1, 1.05) + mode(4, 3, 1, 1, 1, 1.3) + mode(4, 3, 1, 0, 1, 1.05) + bytesOf(0) +
        bytesOf(0.02, 50.0, 0, 0, 1, 1, 0, 7.0, 8.0, 1.0, 6.0, 10.0, 15.0, 1, 0, 17.0, 18.0, 19.0, 20.0) +
        bytesOf(12.0, 14.0, 1, 0) + bytesOf(0, 1, 3.0, 4.0) + bytesOf(0, 1) + bytesOf(1) + bytesOf(7);
    CRepeateKey key = distinctKey();
    EXPECT_EQ(test::storedBytes(key), expected);
    EXPECT_EQ(reloadedAt(kCurrentDocumentVersion, key), key);
    test::expectErrorWhenCutShort(key);
}

TEST(KeyStorage, EarlyLayoutHoldsTheFirstModeInPlaceOfTheCurrentSettings) {
    CRepeateKey key = distinctKey();
    // These four differ from the key's current settings, so the bytes show which were written: the
    // formula is 5 (Janbu), not the 4 (Bishop) of key.conditions.
    key.modes[0].prFilter = true;
    key.modes[0].formula = FormulaType::Janbu;
    key.modes[0].perNode = ResultsPerNode::MinFs;
    key.modes[0].excludeOverhang = false;
    // Two mode records of five fields; "seismic only" is stored as "normal and seismic".
    const std::string expected =
        bytesOf(1, 0, 1, 1, 1, 2.0, 5.0, 9.0, 0, 5, 1, 0.15, 1.3, 1.05, 1, 0, 42.0) + bytesOf(0x00000001) +
        bytesOf(1, 0.98, 0, 1, 11.0, 13.0) + bytesOf(1, 21, 22) + bytesOf(0, 16.0) + bytesOf(0) +
        defaultGradationBytes() + bytesOf(9, 17, 18, 5, 4) + bytesOf(5, 1, 1, 0, 0) + bytesOf(8, 0, 0, 0, 0);
    const ScopedDocumentVersion version(394);
    EXPECT_EQ(test::storedBytes(key), expected);

    CRepeateKey loaded;
    test::loadFrom(expected, loaded);
    EXPECT_TRUE(loaded.filters.pr.on);
    EXPECT_EQ(loaded.conditions.formula, FormulaType::Janbu);
    EXPECT_EQ(loaded.filters.perNode, ResultsPerNode::MinFs);
    EXPECT_FALSE(loaded.filters.excludeOverhang);
    EXPECT_EQ(loaded.GetQuake(), LoadingMode::Both);
    EXPECT_EQ(loaded.modes[0].formula, FormulaType::Janbu);
    EXPECT_EQ(loaded.modes[1].formula, FormulaType::RoadEarthwork);
}

// A version missing from the map must add nothing. A mode record grows by 20 + 4 + 28 + 4 + 12 + 4
// = 72 bytes. A new stored field needs an entry here and its bytes in CurrentLayout.
TEST(KeyStorage, EachGateAddsItsFieldsAndNoOther) {
    // The version, and the bytes that it adds; a mode record starts with 20.
    const std::map<int, int> gates{{101, 4},      {200, 36},           {300, 12},
                                   {390, 12},     {394, 144 + 2 * 20}, {401, 2 * 20 + 4 * 4},
                                   {406, 4 * 28}, {413, 4 + 4 * 4},    {420, 124 + 4 * 12},
                                   {423, 24},     {424, 24},           {426, 8},
                                   {429, 4},      {432, 4 + 4 * 4}};
    CRepeateKey key = distinctKey();
    // The first row of CurrentLayout: ten 4-byte values and seven doubles, 40 + 56.
    std::size_t size = 96;
    for (int version = 100; version <= kCurrentDocumentVersion; ++version) {
        SCOPED_TRACE(version);
        const ScopedDocumentVersion scoped(version);
        if (gates.contains(version)) size += gates.at(version);
        // Stops at the first mismatch, since the size accumulates and later versions would fail
        // with it.
        ASSERT_EQ(test::storedBytes(key).size(), size);
        test::expectStableBytes(key);
    }
    EXPECT_EQ(key, distinctKey()) << "storing changed the key";
}

TEST(KeyStorage, OldDocumentsAreInterpreted) {
    CRepeateKey key = distinctKey();
    EXPECT_EQ(reloadedAt(413, key).GetQuake(), LoadingMode::Seismic);
    EXPECT_EQ(reloadedAt(412, key).GetQuake(), LoadingMode::Both);
    EXPECT_EQ(reloadedAt(412, key).modes[0].loading, LoadingMode::Both);

    // The lower bound is stored from 420 on, so 1 becomes 0, and the old upper bound comes back
    // exclusive although it was inclusive here. The exclusive flag of c0 is stored from 423 on and
    // is lost.
    EXPECT_EQ(reloadedAt(419, key).filters.fs, (BoundFilter{true, 0, 2, true}));
    EXPECT_FALSE(reloadedAt(419, key).filters.c0.exclusive);

    key.modes[0].formula = key.modes[3].formula = FormulaType::Janbu;
    key.modes[0].perNode = ResultsPerNode::MinFs;
    // The last two mode records enter at 401, so at 400 the Janbu of modes[3] is not stored.
    EXPECT_EQ(reloadedAt(401, key).modes[3].formula, FormulaType::Janbu);
    EXPECT_EQ(reloadedAt(400, key).modes[3].formula, FormulaType::Bishop);
    EXPECT_EQ(reloadedAt(395, key).conditions.formula, FormulaType::Bishop);
    EXPECT_EQ(reloadedAt(394, key).conditions.formula, FormulaType::Janbu);
    EXPECT_EQ(reloadedAt(394, key).filters.perNode, ResultsPerNode::MinFs);

    // Mode records begin at 394, so the loader itself must supply the formula of modes[1].
    key.modes[0].formula = FormulaType::ModifiedFellenius;
    EXPECT_EQ(reloadedAt(393, key).modes[1].formula, FormulaType::RoadEarthwork);

    // Both versions store the level; only its reading differs, -1 standing for no level before
    // 200.
    key.conditions.impoundingLevel = -1;
    EXPECT_EQ(reloadedAt(200, key).conditions.impoundingLevel, -1);
    EXPECT_EQ(reloadedAt(199, key).conditions.impoundingLevel, kUndefined);
}

TEST(KeyStorage, FixedLayout) {
    // Switches, exclusive flags and bounds each run fs, ancFs, pr, depth, t, ky, with depth before
    // t.
    const std::string afterSwitch =
        bytesOf(1, 0, 0, 1, 1, 0) + bytesOf(0, 1, 1, 1, 0, 0) +
        bytesOf(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 9.0, 10.0, 7.0, 8.0, 15.0, 16.0) + bytesOf(1, 0, 7, 3) +
        bytesOf(4, 2, 0.15, 0, 1.3, 1.05, 1, 0, 42.0) + bytesOf(1, 0, 17.0, 18.0, 19.0, 20.0) +
        bytesOf(1, 0, 0, 1, 0.02, 50.0, 0) + defaultGradationBytes() +
        bytesOf(1, 0.98, 0, 1, 11.0, 13.0, 12.0, 14.0, 1, 0) + bytesOf(9, 17, 18, 5, 4);
    CRepeateKeyVer6 key;
    makeDistinct(key);
    key.countermeasure = true;
    key.strength.crackX = 12;
    {
        const ScopedDocumentVersion version(447);
        EXPECT_EQ(test::storedBytes(key), bytesOf(1) + afterSwitch + bytesOf(0, 12.0, 90.0, 0.0, 2, 3));
        test::expectStableBytes(key);
    }
    const ScopedDocumentVersion version(446);
    // A first value of 3 must clear the switch still set from above. These bytes end before the
    // strength part, so crackX keeps its 12.
    test::loadFrom(bytesOf(3) + afterSwitch, key);
    EXPECT_FALSE(key.countermeasure);
    EXPECT_EQ(key.strength.crackX, 12);
}

TEST(KeyStorage, CrackSnapshot) {
    // None is stored as 2. The line's bytes come from storing it alone, so only the order is fixed
    // here: type, depth, line.
    CRepWeakCrackKey snapshot{FillCrackType::None, 2.5, {{0, 1}, {5, 2}}};
    EXPECT_EQ(test::storedBytes(snapshot), bytesOf(2, 2.5) + test::storedBytes(snapshot.depthLine));
    test::expectStableBytes(snapshot);
}

}  // namespace
}  // namespace oru
