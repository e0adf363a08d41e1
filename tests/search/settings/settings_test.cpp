/*
 * Checks which trial circles a search setting yields and how the setting is judged, copied,
 * compared and stored. Radii are drawn one at a time from a setting, or observed through a whole
 * BishopSearch run; centres are read from the grid that CreateResultPoint fills. A radius range is
 * searched in ascending order whichever way round its ends stand, while IsSettingNormal judges the
 * ends as they were entered. The storage tests compare bytes under a scoped document version, so
 * the layout of each version is fixed here.
 */
#include <gmock/gmock.h>

#include "model/files/document_version.h"
#include "model/shapes/slide_face.h"
#include "orucalc/arc_not_line.h"
#include "orucalc/arc_set_pass.h"
#include "orucalc/result_grid.h"
#include "search/engine/bishop_search.h"
#include "search/settings/radius_steps.h"
#include "support/archives.h"

namespace oru::test {
namespace {

using testing::ElementsAre;
using Values = std::vector<double>;

constexpr CDPoint kOrigin{0, 0};

// Walks a setting's sequence as a search would: GetInitialRad gives a seed that is not itself a
// radius, and each GetNextRad moves it on until it returns false. The limit of 100 turns a
// sequence that never ends into a failed comparison instead of a hang.
Values radiiOf(const CArcSetRadius& setting, double toGround = 0) {
    Values radii;
    double radius = setting.GetInitialRad(&kOrigin, toGround);
    while (radii.size() < 100 && setting.GetNextRad(&radius, &kOrigin, toGround)) radii.push_back(radius);
    return radii;
}

TEST(RadiusSequence, StepsThroughARangeOfRadiiOrDepths) {
    // The maximum closes the sequence even off the pitch: 5 to 8 by 2 gives 5, 7 and then 8. A
    // minimum of 0 is skipped, as a circle needs a radius. An end within a small tolerance of the
    // last step adds no further value, so 2.00005 does not follow 2. A pitch of 0 gives nothing
    // even for equal ends, and neither does a pitch so fine that the range would take 1e18 steps.
    const struct {
        SteppedRange range;
        Values radii;
    } cases[] = {
        {{5, 8, 2}, {5, 7, 8}},
        {{0, 3, 1}, {1, 2, 3}},
        {{2, 2, 1}, {2}},
        {{1, 2.00005, 1}, {1, 2}},
        {{2, 2, 0}, {}},
        {{1, 5, 0}, {}},
        {{1, 5, -1}, {}},
        {{1e18, 2e18, 1}, {}},
        // In the order of the dialog's OK.
        {{19, 8, 3}, {8, 11, 14, 17, 19}},
        {{3, 0, 1}, {1, 2, 3}},
    };
    for (const auto& [range, radii] : cases) {
        CArcSetRadius setting;
        setting.range = range;
        // The distance to the ground, 100 here, must not matter to a setting of plain radii.
        EXPECT_EQ(radiiOf(setting, 100), radii) << range.minimum << " to " << range.maximum;
    }

    CArcSetDepth depth;
    depth.range = {0, 2, 1};
    // A radius is the depth plus the distance to the ground: depths 1 and 2 at a distance of 5
    // give 6 and 7. The 0 that is skipped is the depth, not the radius; at a distance of -3 the
    // negative radii -2 and -1 still come out.
    EXPECT_THAT(radiiOf(depth, 5), ElementsAre(6, 7));
    EXPECT_THAT(radiiOf(depth, -3), ElementsAre(-2, -1));
    depth.range = {1.5, 3, 1};
    EXPECT_THAT(radiiOf(depth, 5), ElementsAre(6.5, 7.5, 8));
}

TEST(RadiusSequence, BeginsAtTheMinimumItselfWhateverThePitch) {
    // The seed lies a pitch below; a pitch much larger than the minimum would round the way back.
    for (const SteppedRange& range :
         {SteppedRange{10.05, 1e12, 1e11}, {10.05, 1e20, 1e19}, {0.3, 1e9, 1e8}}) {
        CArcSetRadius radius;
        radius.range = range;
        // Compared exactly on purpose. Doubles near 1e11 lie about 1.5e-5 apart, so taking 1e11
        // from 10.05 and adding it again would miss 10.05; near 1e19 they lie 2048 apart and the
        // 10.05 would vanish altogether.
        EXPECT_EQ(radiiOf(radius).front(), range.minimum) << range.pitch;
        CArcSetDepth depth;
        depth.range = range;
        EXPECT_EQ(radiiOf(depth, 7).front(), range.minimum + 7) << range.pitch;
    }
}

TEST(RadiusSequence, IsSearchedInOrderFromItsFirstRadius) {
    // Every circle of 15 to 19 about this centre lies within the model; one of 10^11 does not.
    BishopSearch search;
    // A reference to the setting inside the search, so that a range assigned to it takes effect at
    // the next run.
    CArcSetRadius& setting = search.useDeepeningCircles();
    setting.range = {19, 15, 1};
    EXPECT_THAT(search.acceptedRadii(), ElementsAre(15, 16, 17, 18, 19));
    setting.range = {15, 1e12, 1e11};
    EXPECT_THAT(search.acceptedRadii(), ElementsAre(15));

    // A circle 2 deep at the face that dips 0.2 into the level ground before the toe: the least depth is the
    // smaller end, in either order.
    BishopSearch level(TestSection({{0, 25}, kToe, {50, 35}, {70, 35}}, kSoil, 5));
    // With h the height of the centre above the level ground at 25, this solves h + 0.2 = 2 + (h +
    // 3) * 2 / sqrt(5). Both sides are the radius, taken from the level ground and from the face,
    // which rises 1 in 2 and when extended to x = 24 lies 3 below that ground. It gives h of about
    // 42.47 and a radius of about 42.67.
    const double centreY = 25 + (2 + 6 / std::sqrt(5) - 0.2) / (1 - 2 / std::sqrt(5));
    // Equal ends give one value on each axis even with a pitch of 0, so there is a single centre.
    CArcSetDepth& depth = level.use<CArcSetDepth>({24, 24, 0}, {centreY, centreY, 0});
    const auto depths = [&](SteppedRange range) {
        depth.range = range;
        level.run();
        Values found;
        for (const CRepMeshPoint* trial : level.results()) found.push_back(trial->depth);
        return found;
    };
    // The pitch of 1.9 leaves just the two ends as trial depths. The circle set at 2 is found with
    // its depth of 0.2, which passes a least depth of 0.1; were 2 taken as the least depth in the
    // reversed range, that circle would be refused.
    const Values ordered = depths({0.1, 2, 1.9});
    EXPECT_THAT(ordered, testing::Contains(testing::DoubleNear(0.2, 1e-6)));
    EXPECT_EQ(depths({2, 0.1, 1.9}), ordered);
}

TEST(RadiusSequence, HoldsEveryValueOfTheFinestRangeThatPassesItsCheck) {
    // A row of CCenterMesh::kMaxNodes centres, and the radii of a two-pass-point range of
    // SteppedRange::kMaxSteps steps, which takes both its ends.
    const std::vector<double> row = steppedValues(0, CCenterMesh::kMaxNodes - 1, 1);
    // Both ends count: 0 to N - 1 by 1 makes N values, and a range of N steps makes N + 1. The
    // last value has to equal the end exactly, so neither the step limit nor rounding may cut the
    // row short.
    ASSERT_EQ(countOf(row), CCenterMesh::kMaxNodes);
    EXPECT_EQ(row.back(), CCenterMesh::kMaxNodes - 1);
    const SteppedRange finest{1, 1 + SteppedRange::kMaxSteps, 1};
    CArcSetPass2 pass;
    pass.range = finest;
    // The two points must differ, or the check would report them instead of accepting the range.
    pass.firstPoint = {0, 0};
    pass.secondPoint = {1, 0};
    ASSERT_EQ(pass.IsSettingNormal(), SettingCheck::Ok);
    const std::vector<double> radii = steppedValues(finest.minimum, finest.maximum, finest.pitch);
    ASSERT_EQ(countOf(radii), SteppedRange::kMaxSteps + 1);
    EXPECT_EQ(radii.back(), finest.maximum);
}

TEST(RadiusSequence, ReachesThePassPointOrBothEndsOfTheSegment) {
    CArcSetPass1 point;
    // A 3-4-5 triangle from the origin, so the one radius is 5. The second walk gives it again, as
    // the first leaves nothing behind in the setting.
    point.passPoint = {3, -4};
    EXPECT_THAT(radiiOf(point), ElementsAre(5));
    EXPECT_THAT(radiiOf(point), ElementsAre(5));

    CArcSetPass3 segment;
    // The ends lie 7 and 4 from the origin, and the radii run from the nearer to the farther: 4, 6
    // and then 7 itself. Without a pitch just the nearer distance comes out.
    segment.firstEnd = {0, -7};
    segment.secondEnd = {4, 0};
    EXPECT_THAT(radiiOf(segment), ElementsAre(4));  // without a pitch
    segment.radiusPitch = 2;
    EXPECT_THAT(radiiOf(segment), ElementsAre(4, 6, 7));
    // Both ends are now 4 away, so the sequence closes on its first radius.
    segment.firstEnd = {0, -4};
    EXPECT_THAT(radiiOf(segment), ElementsAre(4));
}

TEST(ResultNodes, FollowTheAxesAndEndOnTheirEnds) {
    // Grid axes close on their end like radius ranges, 9 being followed by 10, but two rules
    // differ: ends in reverse order, as 5 to 4.5, are not swapped and give no nodes, and equal
    // ends give one node even with a pitch of 0. The last case would need 1e12 steps and is
    // refused.
    const struct {
        GridAxis axis;
        Values xs;
    } cases[] = {
        {{0, 10, 3}, {0, 3, 6, 9, 10}},
        {{0, 2.00005, 1}, {0, 1, 2}},
        {{5, 5, 0}, {5}},
        {{5, 4.5, 1}, {}},
        {{0, 10, 0}, {}},
        {{0, 10, -1}, {}},
        {{0, 1e9, 1e-3}, {}},
    };
    for (const auto& [axis, xs] : cases) {
        CArcSetRadius setting;
        setting.centres.x = axis;
        // Gives the rows y = 7 and y = 8; the loop below reads row 1, hence the 8 expected there.
        setting.centres.y = {7, 8, 1};
        CRepMesh grid;
        setting.CreateResultPoint(&grid);
        Values found;
        for (int i = 0; i < grid.GetSizeX(); ++i) {
            found.push_back(grid.GetPoint(i, 1)->centre.x);
            EXPECT_EQ(grid.GetPoint(i, 1)->centre.y, 8);
        }
        EXPECT_EQ(found, xs) << axis.end << " by " << axis.pitch;
    }
}

TEST(ResultNodes, AreNoneForAGridTooFineToSearch) {
    // 50,001 values on each axis, few enough each, but 2.5 billion nodes together.
    CArcSetRadius setting;
    // The limit has to hold for the product of the sizes, and the product has to be formed in a
    // type wide enough: 50,001 squared is more than a 32-bit int can hold.
    setting.centres.x = setting.centres.y = {0, 500, 0.01};
    CRepMesh grid;
    setting.CreateResultPoint(&grid);
    EXPECT_EQ(grid.GetSizeX() * grid.GetSizeY(), 0);
}

TEST(ResultNodes, AreNoneForAGridWithAnEndAtInfinity) {
    // Equal ends give one value, which here would be a centre at infinity.
    CArcSetRadius setting;
    setting.centres.x = {INFINITY, INFINITY, 1};
    setting.centres.y = {0, 1, 0.5};
    CRepMesh grid;
    setting.CreateResultPoint(&grid);
    EXPECT_EQ(grid.GetSizeX() * grid.GetSizeY(), 0);
}

TEST(ResultNodes, OfTwoPassPointsLieOnTheirBisector) {
    CArcSetPass2 setting;
    setting.firstPoint = {-12, 0};
    setting.secondPoint = {12, 0};
    // The points are 24 apart, so a circle through both needs a radius of at least 12. Its centre
    // lies sqrt(r * r - 144) above their middle: 5 for a radius of 13 and 9 for 15.
    setting.range = {15, 9, 4};  // 9 is too short to span the points; then 13 and 15
    CRepMesh grid;
    setting.CreateResultPoint(&grid);
    // Creating the nodes also writes the ordered range back into the setting.
    EXPECT_EQ(setting.range, (SteppedRange{9, 15, 4}));
    ASSERT_EQ(grid.GetSizeY(), 2);
    EXPECT_EQ(grid.GetPoint(0, 0)->centre, CDPoint(0, 5));
    EXPECT_EQ(grid.GetPoint(0, 1)->centre, CDPoint(0, 9));

    for (const double pitch : {0., -4.}) {  // a range without steps has no radius, and no end
        setting.range.pitch = pitch;
        CRepMesh unstepped;
        setting.CreateResultPoint(&unstepped);
        EXPECT_EQ(unstepped.GetSizeY(), 0) << pitch;
    }
}

TEST(SettingCheck, NamesWhatIsWrong) {
    // The ends are judged before the pitch, so 2 to 2 by 0 and an infinite end with an infinite
    // pitch both report Range. A minimum of 0 is accepted although no circle of that radius is
    // searched. The step limit falls between 4,000,000 and 4,000,001, and it counts steps rather
    // than size: 10.05 to 1e20 by 1e19 takes about ten.
    const std::pair<SteppedRange, SettingCheck> cases[] = {
        {{0, 3, 1}, SettingCheck::Ok},
        {{1, 3, 0}, SettingCheck::RadiusPitch},
        {{2, 2, 0}, SettingCheck::Range},
        {{-1, 3, 1}, SettingCheck::Range},
        {{0, 0, 1}, SettingCheck::Range},
        // Searched in order, but judged as they stand: a maximum of 0 is refused whatever the minimum.
        {{19, 8, 3}, SettingCheck::Ok},
        {{8, 0, 2}, SettingCheck::Range},
        {{8, 1e-9, 2}, SettingCheck::Ok},
        {{8, -1, 2}, SettingCheck::Range},
        // An end that is not a finite number, then a pitch that is not, or that is too fine to step through.
        {{10.05, INFINITY, 1}, SettingCheck::Range},
        {{10.05, NAN, 1}, SettingCheck::Range},
        {{NAN, 41.05, 1}, SettingCheck::Range},
        {{10.05, INFINITY, INFINITY}, SettingCheck::Range},
        {{10.05, 41.05, INFINITY}, SettingCheck::RadiusPitch},
        {{10.05, 41.05, NAN}, SettingCheck::RadiusPitch},
        {{10.05, 1e300, 0.5}, SettingCheck::RadiusPitch},
        {{0, 4'000'001, 1}, SettingCheck::RadiusPitch},
        {{0, 4'000'000, 1}, SettingCheck::Ok},
        {{10.05, 1e12, 1e11}, SettingCheck::Ok},
        {{10.05, 1e20, 1e19}, SettingCheck::Ok},
    };
    for (const auto& [range, expected] : cases) {
        CArcSetRadius radius;
        radius.range = range;
        EXPECT_EQ(radius.IsSettingNormal(), expected)
            << range.minimum << " to " << range.maximum << " by " << range.pitch;
        CArcSetDepth depth;
        depth.range = range;
        EXPECT_EQ(depth.IsSettingNormal(), expected) << range.minimum << " to " << range.maximum;
    }

    CArcSetPass2 points;
    points.secondPoint = {1, 0};
    for (const auto& [range, expected] : {std::pair{SteppedRange{10.05, INFINITY, 1}, SettingCheck::Range},
                                          {{10.05, 1e300, 0.5}, SettingCheck::RadiusPitch},
                                          {{10.05, 41.05, INFINITY}, SettingCheck::RadiusPitch},
                                          {{10.05, 41.05, 0}, SettingCheck::RadiusPitch},
                                          {{10.05, 41.05, 1}, SettingCheck::Ok}}) {
        points.range = range;
        EXPECT_EQ(points.IsSettingNormal(), expected) << range.maximum << " by " << range.pitch;
    }

    // Each correction uncovers the next complaint, which fixes the order of the checks: the grid's
    // pitch, the radius pitch, then the ends of the segment.
    CArcSetPass3 segment;
    segment.centres.x = {0, 5, 0};
    EXPECT_EQ(segment.IsSettingNormal(), SettingCheck::GridPitch);
    segment.centres.x.pitch = 1;
    EXPECT_EQ(segment.IsSettingNormal(), SettingCheck::RadiusPitch);
    segment.radiusPitch = 1;
    EXPECT_EQ(segment.IsSettingNormal(), SettingCheck::SamePoints);
    segment.secondEnd = {1, 0};
    EXPECT_EQ(segment.IsSettingNormal(), SettingCheck::Ok);
}

TEST(PassSegment, IsReachedByACrossingOrAnEnd) {
    // A valley of slopes 1 in 2 whose ends, at x = 0 and x = 20, are its highest points. The
    // segment at x = 5 crosses it at -2.5. Those at 0.0008 pass just above an end and still count,
    // while 0.002 is too far; the last starts 1 beyond the end.
    const CSlideDrawObj surface = CSpSlideFace{{0, 0}, {10, -5}, {20, 0}}.surface();
    const auto reaches = [&](CDPoint first, CDPoint second) {
        CArcSetPass3 setting;
        setting.firstEnd = first;
        setting.secondEnd = second;
        return setting.IsValidSlide(&surface);
    };
    EXPECT_TRUE(reaches({5, 0}, {5, -9}));
    EXPECT_TRUE(reaches({18, 0.0008}, {22, 0.0008}));
    EXPECT_TRUE(reaches({-2, 0.0008}, {2, 0.0008}));
    EXPECT_FALSE(reaches({18, 0.002}, {22, 0.002}));
    EXPECT_FALSE(reaches({21, 0}, {25, 0}));
}

TEST(Settings, DescribeTheirTracking) {
    // The flag adds the half-pitch mesh and a number other than 0 adds the outer tracing, whether
    // it is 3 or -1; with both, the two parts are joined by a plus sign.
    const std::pair<SecondaryTracking, const char*> cases[] = {
        {{false, 0}, "２次追跡：なし"},
        {{false, 3}, "２次追跡：外周追跡"},
        {{true, 0}, "２次追跡：内側にピッチ1/2のメッシュ"},
        {{true, -1}, "２次追跡：内側にピッチ1/2のメッシュ+外周追跡"},
    };
    for (const auto& [tracking, caption] : cases) {
        CArcSetRadius setting;
        setting.tracking = tracking;
        EXPECT_EQ(setting.GetExtMeshCaption(), caption);
    }
}

/// A setting in which no two values are alike.
std::unique_ptr<CArcSetRadius> filled(SettingKind kind) {
    // The cast relies on each kind asked for being derived from CArcSetRadius; release hands the
    // object over to the new pointer.
    std::unique_ptr<CArcSetRadius> setting(static_cast<CArcSetRadius*>(createSetting(kind).release()));
    setting->centres.x = {1, 5, 2};
    setting->centres.y = {3, 11, 4};
    setting->range = {6, 9, 0.5};
    setting->tracking = {true, -1};
    setting->restrictsToArea = true;
    // The centres stand at x = 1, 3 and 5, so this area, which ends at x = 4, leaves out the last
    // column.
    setting->area = {{0, 0}, {4, 0}, {4, 20}, {0, 20}};
    if (auto* point = dynamic_cast<CArcSetPass1*>(setting.get())) {
        point->passPoint = {12, 13};
        point->followsCutToe = true;
    } else if (auto* points = dynamic_cast<CArcSetPass2*>(setting.get())) {
        points->firstPoint = {12, 13};
        points->secondPoint = {14, 15};
    } else if (auto* segment = dynamic_cast<CArcSetPass3*>(setting.get())) {
        segment->firstEnd = {12, 13};
        segment->secondEnd = {14, 15};
        segment->radiusPitch = 0.25;
    }
    return setting;
}

TEST(Settings, CopyAndCompareWithinTheirKind) {
    for (const SettingKind kind : {SettingKind::Radius, SettingKind::Depth, SettingKind::PassPoint,
                                   SettingKind::TwoPassPoints, SettingKind::PassSegment}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto source = filled(kind);
        const auto stranger = filled(kind == SettingKind::Radius ? SettingKind::Depth : SettingKind::Radius);
        const auto made = createSetting(kind);
        auto& copy = static_cast<CArcSetRadius&>(*made);
        copy.CopyInput(source.get());
        copy.CopyProps(source.get());
        copy.restrictsToArea = true;
        copy.area = source->area;

        // A source of another kind must not make the copy equal; CopyExcept from the real source
        // then supplies what the copies above left out.
        copy.CopyExcept(stranger.get());
        EXPECT_FALSE(copy.IsSameMesh(source.get()));
        copy.CopyExcept(source.get());
        EXPECT_TRUE(copy.IsSameMesh(source.get()));
        if (kind >= SettingKind::PassPoint) {
            EXPECT_FALSE(copy.IsSameMesh(stranger.get()));
        }
        // A further vertex changes the area and so the mesh, except for two pass points, whose
        // comparison ignores the area just as their stored form leaves it out.
        copy.area.Add(2, 30);
        EXPECT_EQ(copy.IsSameMesh(source.get()), kind == SettingKind::TwoPassPoints);
    }
}

TEST(SettingStorage, FollowsTheLayoutOfEachVersion) {
    const std::string centres = bytesOf(1., 5., 2., 3., 11., 4.);
    const std::string tracking = bytesOf(1, -1);
    const std::string area = bytesOf(1) + storedBytes(filled(SettingKind::Radius)->area);
    const std::string radius = centres + bytesOf(6., 9., .5) + tracking;
    // The document version decides which parts follow: the area from 395 for radii but from 401
    // for a pass point or segment, the tracking of a segment from 104, and the toe flag of a pass
    // point from 432.
    const std::string point = centres + bytesOf(12., 13.) + tracking;
    const std::string segment = centres + bytesOf(12., 13., 14., 15., .25);
    const struct {
        SettingKind kind;
        int version;
        std::string bytes;
    } cases[] = {
        {SettingKind::Radius, 394, radius},
        {SettingKind::Radius, 395, radius + area},
        {SettingKind::Depth, 464, radius + area},
        {SettingKind::PassPoint, 400, point},
        {SettingKind::PassPoint, 401, point + area},
        {SettingKind::PassPoint, 431, point + area},
        {SettingKind::PassPoint, 432, point + area + bytesOf(1)},
        {SettingKind::TwoPassPoints, 464, bytesOf(12., 13., 14., 15., 6., 9., .5)},
        {SettingKind::PassSegment, 103, segment},
        {SettingKind::PassSegment, 104, segment + tracking},
        {SettingKind::PassSegment, 400, segment + tracking},
        {SettingKind::PassSegment, 401, segment + tracking + area},
    };
    for (const auto& [kind, version, bytes] : cases) {
        SCOPED_TRACE(format("kind %d, version %d", kind, version));
        const ScopedDocumentVersion scoped(version);
        EXPECT_EQ(storedBytes(*filled(kind)), bytes);

        const auto loaded = createSetting(kind);
        loadFrom(bytes, *loaded);
        // Stored again under the same scoped version, so a field read from the wrong place or left
        // unread shows up as different bytes.
        EXPECT_EQ(storedBytes(*loaded), bytes);
        // The last column, at x = 5, lies outside the area.
        EXPECT_EQ(static_cast<CArcSetRadius&>(*loaded).centres.GetFlag(2, 0),
                  bytes.find(area) == std::string::npos);
    }
}

TEST(SettingStorage, KeepsTwoVerticesOfALineInOldDocuments) {
    CArcNotLine line;
    line.polyline = {{0, 10}, {50, 12}, {60, 20}};
    CArcNotLine loaded;
    {
        // Scoped by the block, so that version 461 is no longer in force when 460 is set below.
        const ScopedDocumentVersion version(461);
        loadFrom(storedBytes(line), loaded);
        EXPECT_TRUE(loaded.polyline.IsSamePoints(line.polyline));
    }
    const ScopedDocumentVersion version(460);
    // Up to 460 a line is four doubles, so the third vertex is dropped; a line of one vertex is
    // padded with kUndefined, and loading must not turn that padding into a vertex.
    EXPECT_EQ(storedBytes(line), bytesOf(0., 10., 50., 12.));
    loadFrom(storedBytes(line), loaded);
    EXPECT_THAT(loaded.polyline.points(), ElementsAre(CDPoint(0, 10), CDPoint(50, 12)));
    line.polyline = {{1, 2}};
    EXPECT_EQ(storedBytes(line), bytesOf(1., 2., kUndefined, kUndefined));
    loadFrom(storedBytes(line), loaded);
    EXPECT_EQ(loaded.polyline.GetSize(), 1) << "with two vertices it would begin to reject circles";
}

}  // namespace
}  // namespace oru::test
