/*
 * Checks the list of search settings: its rules for lines and strata that a slip surface must
 * cross or avoid, its storage at several versions, and its drawing. TestSearch joins a section,
 * the list and a calculation case. The list holds the lines and settings, while the case holds the
 * switches that say which of them count. A check therefore needs a case, either passed in or made
 * active beforehand.
 */
#include <gmock/gmock.h>

#include "model/files/document_version.h"
#include "support/archives.h"
#include "support/recorders.h"
#include "support/test_search.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

// At x = 5 the wedge is 2.5 m deep, so this line cuts it; the other stands 10 m beyond its right
// end.
const CShape kCrossed{{5, 0}, {5, -9}};
const CShape kMissed{{30, 0}, {30, -9}};

CSlideDrawObj wedge() {
    return CSpSlideFace{{0, 0}, {10, -5}, {20, 0}}.surface();
}

TEST(LineRules, CombineTheLinesThatAreSwitchedOn) {
    // This line is 0.4 mm from the wedge's end and counts as touching, while the next, 0.6 mm from
    // its start, does not.
    const CShape touched{{20.0004, -1}, {20.0004, 1}};
    const CShape nearlyTouched{{-0.0006, -1}, {-0.0006, 1}};
    const CShape onePoint{{30, 0}};
    const struct {
        std::vector<CShape> lines;
        // The rule applies to both kinds of line. With Any, one crossed line satisfies the pass
        // lines and breaks the others; with All, each usable line must be crossed for either to
        // happen. A line of one point is ignored, and without usable lines both checks succeed.
        LineRule rule;
        bool passes;
        bool keepsClear;
    } cases[] = {
        {{}, LineRule::Any, true, true},
        {{}, LineRule::All, true, true},
        {{onePoint}, LineRule::Any, true, true},
        {{kMissed, kCrossed}, LineRule::Any, true, false},
        {{kMissed, kMissed}, LineRule::Any, false, true},
        {{kCrossed, kMissed}, LineRule::All, false, true},
        {{kCrossed, onePoint, touched}, LineRule::All, true, false},
        {{nearlyTouched}, LineRule::Any, false, true},
    };
    const CSlideDrawObj surface = wedge();
    for (int row = 0; const auto& [lines, rule, passes, keepsClear] : cases) {
        SCOPED_TRACE(row++);
        TestSearch search(TestSection::slope());
        search.list.passRule = search.list.notPassRule = rule;
        for (const SettingKind kind : {SettingKind::PassLine, SettingKind::NotPassLine}) {
            search.line(kind, kCrossed);
            // The first line is crossed but switched off. If it still counted, the rows without
            // lines would not keep clear.
            search.arcCase.SetActive(typeOf(kind), 0, false);
            for (const CShape& line : lines) search.line(kind, line);
        }
        // The calls below pass no case and so fall back on the active one, which has to be set
        // first.
        search.list.SetActiveArcCase(&search.arcCase);
        EXPECT_EQ(search.list.CheckPassLine(&surface, nullptr), passes);
        EXPECT_EQ(search.list.CheckNotLine(&surface, nullptr), keepsClear);
        // A line of one point is still counted as active, although the rules ignore it.
        EXPECT_EQ(search.list.GetActiveNotLineSize(nullptr), countOf(lines));
        // Active lines are numbered without those switched off, so the first active one is at
        // index 1 of the whole list.
        EXPECT_EQ(search.list.GetActivePassLine(0, nullptr),
                  search.list.GetSettingObjectPtr(SettingType::PassLine, 1));
    }
}

TEST(NotPassStrata, RejectASurfaceThatEntersThem) {
    // The surface meets only the stratum's top, which is its closing edge.
    TestSearch search(TestSection({{-5, 0}, {25, 0}}).stratum({{-5, -4}, {-5, -9}, {25, -9}, {25, -4}}, {}));
    const CSlideDrawObj surface = wedge();
    EXPECT_TRUE(search.list.CheckNotStratum3(&surface, &search.arcCase));
    search.arcCase.SetActive(SettingType::NotPassStratum, 0, true);
    EXPECT_FALSE(search.list.CheckNotStratum3(&surface, &search.arcCase));
    // The wedge is below the top at -4 only from x = 8 to 12. CheckNotStratum3 notices this, while
    // CheckNotStratum does not test the closing edge.
    EXPECT_TRUE(search.list.CheckNotStratum(&surface, &search.arcCase));

    const CSlideDrawObj deep = CSpSlideFace{{0, 0}, {10, -12}, {20, 0}}.surface();
    // This surface goes down to -12 and so also cuts the bottom at -9, one of the listed edges.
    EXPECT_FALSE(search.list.CheckNotStratum(&deep, &search.arcCase));

    search.list.SetTopographPtr(nullptr);
    // Without a ground the surface is rejected, not let through.
    EXPECT_FALSE(search.list.CheckNotStratum(&surface, &search.arcCase));
    EXPECT_EQ(search.list.GetActiveNotStratum(0, &search.arcCase), nullptr);
}

TEST(NotPassStrata, FollowTheirSoilToAnotherGroundAndBack) {
    const std::vector<CDPoint> upper{{0, 0}, {20, 0}, {20, -4}, {0, -4}};
    TestSearch search(TestSection({{0, 0}, {20, 0}})
                          .stratum(upper, {})
                          .stratum({{0, -4}, {20, -4}, {20, -9}, {0, -9}}, {}));
    // The lower stratum is now split at x = 17 and the upper one has moved to index 1, so switches
    // copied by index would land on the wrong soil.
    const TestSection stage = TestSection({{0, 0}, {20, 0}})
                                  .stratum({{0, -4}, {17, -4}, {17, -9}, {0, -9}}, {})
                                  .stratum(upper, {})
                                  .stratum({{17, -4}, {20, -4}, {20, -9}, {17, -9}}, {});
    const auto switches = [&] {
        sRepeatListStratumInfo now;
        search.list.GetCurrentRepeatStratumInfo(&now, &search.arcCase);
        return now;
    };
    search.arcCase.SetActive(SettingType::NotPassStratum, 1, true);
    // Taken before the first replacement, because each call below translates these switches and
    // not the current ones.
    const sRepeatListStratumInfo before = switches();

    search.list.ReplaceStratumInfo(stage.ground().GetPolyArray(), &before, &search.arcCase, true);
    // With true, only the 17 m wide part inherits the switch; with false, the 3 m wide part
    // inherits it too.
    EXPECT_THAT(switches().flags, ElementsAre(1, 0, 0));
    search.list.ReplaceStratumInfo(stage.ground().GetPolyArray(), &before, &search.arcCase, false);
    EXPECT_THAT(switches().flags, ElementsAre(1, 0, 1));
    search.list.ReplaceStratumInfo(before.strata, &before, &search.arcCase, false);
    EXPECT_THAT(switches().flags, ElementsAre(0, 1));
    // The list points to the strata of the first ground again, not to copies of them.
    EXPECT_EQ(search.list.GetActiveNotStratum(0, &search.arcCase), before.strata->GetAt(1));
}

TEST(RepeatListStorage, FollowsTheLayoutOfEachVersion) {
    TestSearch search(TestSection::slope());
    CArcSet& setting = search.use<CArcSetPass2>({}, {});
    setting.SetName("A");
    CArcNotLine& pass = search.line(SettingKind::PassLine, kCrossed);
    CArcNotLine& notPass = search.line(SettingKind::NotPassLine, kMissed);
    search.list.passRule = LineRule::All;
    search.list.notPassLineColour = 0x112233;

    // The versions stand in pairs on either side of each change of layout.
    for (const int version : {349, 350, 423, 424, 460, 461}) {
        SCOPED_TRACE(version);
        const ScopedDocumentVersion scoped(version);
        std::string expected = bytesOf(1, 3) + "\1A" + storedBytes(setting);
        if (version >= 350) expected += bytesOf(1, 0x30000) + '\0' + storedBytes(pass);
        expected += bytesOf(1, 0x10000) + '\0' + storedBytes(notPass);
        // The numbers added at 461 go before the older colours, not at the end.
        if (version >= 461) expected += bytesOf(1, 0);
        if (version >= 424) expected += bytesOf(0x646400, 0x112233);
        EXPECT_EQ(storedBytes(search.list), expected);
        expectStableBytes(search.list);
    }
    expectErrorWhenCutShort(search.list);

    loadFrom(storedBytes(search.list), search.list);
    // Loading adds to what the list already holds, so the stored line arrives behind the original,
    // at index 1.
    auto* appended = static_cast<CArcNotLine*>(search.list.GetSettingObjectPtr(SettingType::NotPassLine, 1));
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(appended->colour(), 0x112233U);
}

TEST(RepeatListStorage, RefusesUnknownAndMisplacedKinds) {
    // The zeros keep the archive from simply ending after the few numbers, so that a wrong kind is
    // met before the data runs out.
    const std::string padding(200, '\0');
    // Two impossible counts and two unknown kinds, then known kinds in the wrong place: a line
    // among the search settings, a search setting among the pass lines, and a pass line among the
    // others.
    for (const std::string& start : {bytesOf(-1), bytesOf(1000000), bytesOf(1, 5), bytesOf(1, 0x20000),
                                     bytesOf(1, 0x10000), bytesOf(0, 1, 0), bytesOf(0, 0, 1, 0x30000)}) {
        CRepeatList list;
        EXPECT_THROW(loadFrom(start + padding, list), CArchiveException);
        for (const SettingType type :
             {SettingType::Search, SettingType::PassLine, SettingType::NotPassLine}) {
            // A refused document must not leave a half-loaded setting behind.
            EXPECT_TRUE(list.GetRepeatArray(type)->empty());
        }
    }
}

TEST(RepeatListDrawing, ShowsWhatTheCaseHasSwitchedOn) {
    TestSearch search(TestSection::slope());
    search.use<CArcSetPass1>({10, 20, 5}, {20, 25, 5}).passPoint = {20, 0};
    search.line(SettingKind::PassLine, kCrossed);
    search.line(SettingKind::NotPassLine, kMissed);
    search.arcCase.SetActive(SettingType::NotPassLine, 0, false);
    // Gives the lines the list's colour, which the pen is compared with below.
    search.list.SetPassLineColor();
    search.arcCase.strengthKey = {.hasCrack = true, .crackX = 45, .crackLength = 3};

    ViewInf view(nullptr, {0, 70, -30, 40}, {700, 700});
    const auto drawn = [&] {
        auto dc = std::make_unique<RecordingDC>();
        // The recorder lives only as long as the returned pointer, so the view needs a new one
        // before each drawing.
        view.dc = dc.get();
        search.list.Draw(view.dc, &view, &search.arcCase, &search.section.theCase, &search.section.list,
                         true);
        return dc;
    };
    const auto dc = drawn();
    EXPECT_EQ(dc->rectangles.size(), 2U);
    EXPECT_EQ(dc->ellipses.size(), 1U);
    // The pass line and the crack; the other line is switched off.
    ASSERT_EQ(dc->lines.size(), 2U);
    EXPECT_EQ(dc->lines[0].pen, Pen::solid(0x646400, 2));
    // The ground is at 10 m where x = 45, and the crack goes 3 m down from there.
    EXPECT_THAT(dc->lines[1].points, ElementsAre(view.LPtoDP(45, 10), view.LPtoDP(45, 7)));

    search.arcCase.strengthKey.crackX = 80;  // beside the ground
    EXPECT_EQ(drawn()->lines.size(), 1U);
    search.section.theCase.searchesCircles = false;
    EXPECT_TRUE(drawn()->rectangles.empty());
}

}  // namespace
}  // namespace oru::test
