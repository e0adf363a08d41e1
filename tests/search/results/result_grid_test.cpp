/*
 * Checks how a node picks the trial that governs it, which trials a key admits and lists, and how
 * a grid copies, converts, sorts and finds its nodes. Most tests use one node with seven trials,
 * each of which is the extreme in one value, so the trial that comes out shows which value was
 * compared. MovTypicalFromResarray copies the governing trial into the node, while SerialCopy
 * collects the trials themselves. Both follow the same key, so a test changes the key or a trial
 * and then calls them again.
 */
#include <gmock/gmock.h>

#include "made_up_results.h"
#include "model/shapes/shape_array.h"
#include "model/values/units.h"

namespace oru {
namespace {

using test::addTrial;
using testing::ElementsAre;

/// One node with a trial of its own for each extreme.
class ExtremeTrials : public testing::Test {
protected:
    ExtremeTrials() {
        // addTrial gives trial i a radius of 10 + i, which later serves to recognise it.
        for (int i = 0; i < kCount; ++i) {
            CRepMeshPoint& trial = addTrial(node, i == kFs ? 1.0 : 1.5, i == kPr ? 90 : 10);
            trial.normal.ancFs = i == kAncFs ? 1.1 : 1.6;
            // The seismic extremes beat the normal ones (0.8 against 1.0, 95 against 90, 0.9
            // against 1.1), so they win when both loadings count.
            trial.seismic = {.fs = i == kFsSeismic ? 0.8 : 1.2,
                             .pr = i == kPrSeismic ? 95.0 : 20,
                             .t = 120,
                             .ancFs = i == kAncFsSeismic ? 0.9 : 1.3};
            trial.ky = i == kKy ? 0.05 : 0.2;
        }
    }

    /// The trials listed, by their indices.
    std::vector<int> listed() {
        CPtrArray<CRepMeshPoint> list;
        grid->SerialCopy(&list, &key);
        std::vector<int> indices;
        for (const CRepMeshPoint* trial : list) indices.push_back(static_cast<int>(trial->radius) - 10);
        return indices;
    }

    // The order is that of the trials in the node, and so also the order that settles ties.
    enum { kFs, kPr, kAncFs, kFsSeismic, kPrSeismic, kAncFsSeismic, kKy, kCount };
    std::unique_ptr<CRepMesh> grid = test::emptyNodes(1, 1);
    // This refers into the grid, so grid must be declared first, and node must not be used once
    // the grid is gone.
    CRepMeshPoint& node = *grid->GetPoint(0, 0);
    CRepeateKey key;
};

TEST_F(ExtremeTrials, TheKeyChoosesWhichGoverns) {
    using enum ResultsPerNode;
    using enum ResultItem;
    using enum LoadingMode;
    // With All, the displayed item decides, and seismic values count only if they are shown: in
    // the third row the normal 90 beats the hidden 95. Any other choice per node overrides the
    // item. A countermeasure replaces the safety factor by ancFs, as in the fourth row, where 1.1
    // wins although trial kFs has the lower fs.
    const struct {
        ResultsPerNode perNode;
        ResultItem item;
        bool countermeasure;
        LoadingMode loading;
        bool seismicShown;
        int governs;
    } cases[] = {
        {All, SafetyFactor, false, Normal, true, kFs},
        {All, SafetyFactor, false, Both, true, kFsSeismic},
        {All, RequiredForce, true, Both, false, kPr},
        {MinFs, RequiredForce, true, Normal, false, kAncFs},
        {MinFsAndMaxPr, SafetyFactor, true, Seismic, true, kAncFsSeismic},
        {MaxPr, SafetyFactor, false, Both, true, kPrSeismic},
        {MinKy, RequiredForce, false, Both, true, kKy},
    };
    for (const auto& c : cases) {
        key.filters.perNode = c.perNode;
        key.display = {c.item, c.seismicShown};
        key.countermeasure = c.countermeasure;
        key.SetQuake(c.loading);
        node.MovTypicalFromResarray(&key);
        const CRepMeshPoint& expected = *node.GetChild(c.governs);
        EXPECT_EQ(node.radius, expected.radius);
        EXPECT_EQ(node.seismic.ancFs, expected.seismic.ancFs);
        // The node shares the trial's slip line; it does not get an equal one of its own.
        EXPECT_EQ(node.slipLine(), expected.slipLine());
    }
}

TEST_F(ExtremeTrials, TheKeyChoosesWhichAreListed) {
    EXPECT_EQ(listed().size(), kCount);
    key.filters.perNode = ResultsPerNode::MinKy;
    EXPECT_THAT(listed(), ElementsAre(kKy));
    key.filters.perNode = ResultsPerNode::MinFsAndMaxPr;
    EXPECT_THAT(listed(), ElementsAre(kFs, kPr));
    key.SetQuake(LoadingMode::Both);
    // Each loading adds its own extreme, the factors before the forces, so the list is not in the
    // order of the trials.
    EXPECT_THAT(listed(), ElementsAre(kFs, kFsSeismic, kPr, kPrSeismic));
    // This trial now has both the lowest seismic factor and the largest normal force, yet it is
    // listed once.
    node.GetChild(kFsSeismic)->normal.pr = 500;
    EXPECT_THAT(listed(), ElementsAre(kFs, kFsSeismic, kPrSeismic));
    key.filters.perNode = ResultsPerNode::MinFs;
    key.countermeasure = true;
    EXPECT_THAT(listed(), ElementsAre(kAncFs, kAncFsSeismic));
    // The total counts the stored trials, whatever the key lists.
    EXPECT_EQ(grid->GetTotalResSize(), kCount);
}

TEST_F(ExtremeTrials, AnUndefinedValueNeverWinsAndTheFirstWinsATie) {
    node.GetChild(kFs)->normal.fs = kUndefined;
    node.GetChild(kKy)->ky = kUndefined;
    node.GetChild(kPr)->normal.pr = kHuge;
    node.MovTypicalFromResarray(&key);
    // With trial 0 undefined, the others tie at 1.5 and the first of them, trial 1, governs.
    EXPECT_EQ(node.GetSameSuberiInChild(), node.GetChild(1));
    key.filters.perNode = ResultsPerNode::MinFsAndMaxPr;
    // Trial 1 has the lowest factor. Its huge force does not count, so the rest tie at 10 and
    // trial 0 comes first, even though its own factor is undefined.
    EXPECT_THAT(listed(), ElementsAre(1, 0));
    key.filters.perNode = ResultsPerNode::MinKy;
    EXPECT_THAT(listed(), ElementsAre(0));
}

TEST_F(ExtremeTrials, AFilterHidesWhatItRejects) {
    node.MovTypicalFromResarray(&key);
    for (const auto& trial : node.children()) trial->shown = true;
    key.filters.fs.on = true;
    EXPECT_THAT(listed(), ElementsAre(kFs));
    EXPECT_TRUE(node.GetChild(kFs)->shown);
    // Listing has a side effect: it clears the shown flag of the trials that the filter rejects.
    EXPECT_FALSE(node.GetChild(kPr)->shown);

    // The lowest factor is 1.0, so this limit rejects all the trials.
    key.filters.fs.upper = 0.5;
    node.MovTypicalFromResarray(&key);
    EXPECT_EQ(node.slipLine(), nullptr);
    EXPECT_EQ(node.normal.fs, 0);
    // Only part of the node is reset: the force is still that of kFs, which governed before. The
    // missing slip line tells that no trial governs now.
    EXPECT_EQ(node.normal.pr, 10);
    EXPECT_EQ(node.GetFsMin(&key), kUndefined);
    EXPECT_EQ(node.GetKeyValue(ValueCode::SlipLength), kUndefined);
}

TEST_F(ExtremeTrials, GetFsMinIgnoresImplausibleFactors) {
    EXPECT_EQ(node.GetFsMin(&key), 1.0);
    // Both 100000 and 0 are left out of the minimum, which leaves nothing to compare.
    for (const auto& trial : node.children()) trial->normal.fs = 100000;
    node.GetChild(0)->normal.fs = 0;
    EXPECT_EQ(node.GetFsMin(&key), kUndefined);
}

TEST_F(ExtremeTrials, ACopyOutlivesItsSourceAndUsesItsOwnKey) {
    grid->CreateContour(&key);
    CRepeateKey ownKey;
    ownKey.filters.perNode = ResultsPerNode::MaxPr;
    const std::unique_ptr<CRepMesh> same(grid->Copy());
    const auto rekeyed = grid->copyWithKey(&ownKey);
    const auto keyless = grid->copyWithKey(nullptr);
    // The copies must own what they need, since the source is destroyed before they are read.
    grid.reset();

    EXPECT_NE(same->GetContourArray(), nullptr);
    // A grid keeps a pointer to its key, so the key has to outlive the grid.
    EXPECT_EQ(rekeyed->key, &ownKey);
    const auto slipLength = [](const CRepMesh& copy) { return copy.GetMaxVal(ValueCode::SlipLength); };
    EXPECT_NEAR(slipLength(*same), 10 * kPi, 1e-6);
    EXPECT_NEAR(slipLength(*keyless), 10 * kPi, 1e-6);
    // Half a circle is pi times its radius: trial kFs with 10 m governs the other copies, but by
    // the largest force it is kPr with 11 m.
    EXPECT_NEAR(slipLength(*rekeyed), 11 * kPi, 1e-6);
}

TEST_F(ExtremeTrials, ConvertsEachRequiredForceOnce) {
    node.GetChild(kFs)->seismic.pr = kUndefined;
    grid->MovTypicalFromResarray(&key);
    grid->ConvertSiUnit();
    // 10 * 9.80665 = 98.0665. The node holds its own copy of the force, so node and trial must
    // each be converted once; a second pass would give about 962.
    EXPECT_NEAR(node.normal.pr, 98.0665, 0.05);
    EXPECT_NEAR(node.GetChild(kFs)->normal.pr, 98.0665, 0.05);
    EXPECT_NEAR(node.GetChild(kPr)->seismic.pr, 196.133, 0.05);
    // The marker for an undefined value must not be scaled, or it would pass for a force.
    EXPECT_EQ(node.seismic.pr, kUndefined);
}

TEST(TrialCircle, AdmissionByEachRule) {
    using Change = void (*)(CRepeateKey&, CRepMeshPoint&);
    const struct {
        const char* name;
        // A lambda converts to this pointer type only while it captures nothing.
        Change change;
        bool admitted;
    } cases[] = {
        {"depth as displayed", [](auto& k, auto& t) { k.filters.depth.on = true, t.depth = 2.9996; }, true},
        {"too shallow", [](auto& k, auto& t) { k.filters.depth.on = true, t.depth = 2.9994; }, false},
        {"small force", [](auto& k, auto&) { k.filters.pr.on = true; }, false},
        {"small driving sum",
         [](auto& k, auto&) {
             // addTrial sets t to 100, just below this limit.
             k.filters.t = {true, 101};
         },
         false},
        {"factor after anchors",
         [](auto& k, auto&) {
             k.filters.ancFs = {true, 1};
         },
         false},
        {"high yield", [](auto& k, auto& t) { k.filters.ky.on = true, t.ky = 1.1; }, false},
        {"normal values", [](auto& k, auto&) { k.filters.excludeAbnormal = true; }, true},
        {"no driving sum", [](auto& k, auto& t) { k.filters.excludeAbnormal = true, t.normal.fs = kHuge; },
         false},
        {"no seismic values",
         [](auto& k, auto&) { k.filters.excludeAbnormal = true, k.SetQuake(LoadingMode::Both); }, false},
        {"no Fs(A)", [](auto& k, auto&) { k.filters.excludeAbnormal = k.countermeasure = true; }, false},
        {"back analysis ignores Pr",
         [](auto& k, auto& t) {
             // The trial's force is 0, which the same filter rejected above; in a back analysis it
             // is not asked.
             k.backAnalysis = k.filters.pr.on = true, t.back = {5, 20};
         },
         true},
        {"negative intercept",
         [](auto& k, auto& t) {
             // The second value is phi0, here below zero.
             k.backAnalysis = true, t.back = {5, -1};
         },
         false},
    };
    for (const auto& c : cases) {
        // A new key and node for each row keep one change from reaching the next.
        CRepeateKey key;
        CRepMeshPoint node;
        node.centre = CDPoint(0, 0);
        CRepMeshPoint& trial = addTrial(node, 1.1);
        c.change(key, trial);
        EXPECT_EQ(trial.IsValid(&key), c.admitted) << c.name;
    }
}

TEST(TrialCircle, MeasuresItsSlipLine) {
    CRepMeshPoint node;
    node.centre = CDPoint(0, 0);
    CRepMeshPoint& trial = addTrial(node, 1.2);
    CRepeateKey key;
    key.filters.excludeOverhang = true;
    EXPECT_TRUE(trial.IsValid(&key));
    EXPECT_FALSE(trial.IsLineZoneExist());
    EXPECT_EQ(trial.GetArcDrawColor(&key), key.arcColouring.reached);

    CSpSlideFace walled = CSpSlideFace::lowerHalfCircle({0, 0}, 10);
    // A vertical wall of 20 m from the right end (10, 0) counts as an overhang, while the half
    // circle alone does not.
    walled.Add(10, 20);
    trial.setSlipLine(walled.CreateDrawObj());
    trial.normal.fs = 1.199;
    EXPECT_FALSE(trial.IsValid(&key));
    EXPECT_TRUE(trial.IsLineZoneExist());
    // From (-10, 0) to (10, 20) the line rises 20 m over 20 m.
    EXPECT_NEAR(trial.GetKeyValue(ValueCode::MeanGradient), 45, 1e-6);
    EXPECT_EQ(trial.GetArcDrawColor(&key), key.arcColouring.below);
}

TEST(ResultGrid, ListsRowByRowAndSortsTiesByPosition) {
    const auto grid = test::oneCell({1.3, 1.1, 1.2, 1.1});
    const auto trial = [&](int i, int j) { return grid->GetPoint(i, j)->GetChild(0); };
    // The array starts with a size of nine, but SerialCopy must leave just the four trials in it.
    CPtrArray<CRepMeshPoint> list(9);
    grid->SerialCopy(&list, nullptr);
    CRepMesh::SortSerial(&list, ValueCode::None, false);
    EXPECT_THAT(list, ElementsAre(trial(0, 0), trial(1, 0), trial(0, 1), trial(1, 1)));
    CRepMesh::SortSerial(&list, ValueCode::Fs, false);
    // The two factors of 1.1 tie and are ordered by column, then row. Descending order is the
    // exact reverse, ties included.
    EXPECT_THAT(list, ElementsAre(trial(0, 1), trial(1, 0), trial(1, 1), trial(0, 0)));
    CRepMesh::SortSerial(&list, ValueCode::Fs, true);
    EXPECT_THAT(list, ElementsAre(trial(0, 0), trial(1, 1), trial(1, 0), trial(0, 1)));
}

TEST(ResultGrid, FindsNodesAndSkipsEmptyPlaces) {
    const auto grid = test::emptyNodes(3, 2);
    grid->SetPoint(0, 0, nullptr);
    int i = 0;
    int j = 0;
    // A point 0.05 mm beside the node still finds it.
    EXPECT_TRUE(grid->Find({2.00005, 1}, &i, &j, nullptr));
    EXPECT_EQ(std::pair(i, j), std::pair(2, 1));
    EXPECT_FALSE(grid->Find({0, 0}, &i, &j, nullptr));
    EXPECT_EQ(grid->GetPoint(-1, 0), nullptr);
    EXPECT_EQ(grid->GetMaxVal(ValueCode::CentreX), 2);
    // No node has a yield value, so the minimum keeps its starting value.
    EXPECT_EQ(grid->GetMinVal(ValueCode::Ky), kHuge);
    EXPECT_TRUE(grid->Succeed());
    // One empty place does not make a grid fail, but a grid without a single node does.
    EXPECT_FALSE(CRepMesh(2, 2).Succeed());
}

}  // namespace
}  // namespace oru
