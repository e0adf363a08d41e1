/*
 * Builds the starting documents for fuzzing as byte strings. Four functions set up models, fill in
 * their results and pass them to addSeeds, which stores a model once for each listed version. The
 * parts are written in the order in which openDocument reads them, so a change on one side has to
 * be matched on the other. A model is calculated before the versions are gone through, so the
 * documents of one list differ in layout and not in the model behind them.
 */
#include "countermeasures/driven_design.h"
#include "fuzz/document.h"
#include "fuzz/small_seepage_run.h"
#include "model/cases/case_array.h"
#include "model/files/document_version.h"
#include "orucalc/calc_res_array.h"
#include "orucalc/quake_survey.h"

namespace oru::test {
namespace {

using Seeds = std::vector<std::string>;

/// Adds a document in each of the versions; `appendixBytes` stores its appendix.
void addSeeds(Seeds& seeds, TestSearch& search, std::initializer_list<std::int16_t> versions,
              Appendix appendix = Appendix::None, const std::function<std::string()>& appendixBytes = {}) {
    for (const std::int16_t version : versions) {
        // Has to be in force while the parts are stored. appendixBytes is a function rather than a
        // finished string for the same reason: it runs again for each version, inside this scope.
        const ScopedDocumentVersion layout(version);
        seeds.push_back(bytesOf(version, static_cast<std::uint8_t>(appendix)) +
                        storedBytes(search.section.list) + storedBytes(search.section.theCase) +
                        storedBytes(search.list) + storedBytes(search.arcCase) +
                        (appendixBytes ? appendixBytes() : ""));
    }
}

void addFixedSurface(Seeds& seeds) {
    CSpSlideFace slip{{20, 0}, {26, -2}, {32, 0}, {52, 10}};
    slip.setArc(0);
    TestSearch fixed(TestSection::slope()
                         .slip(slip)
                         .water({{0, 0}, {20, 0}, {40, 8}, {70, 8}})
                         .load(CSpOverLoad::distributed(42, 50, 10))
                         .method(FormulaType::Janbu)
                         .crownCrack(48, 80)
                         .strengthSet(5, 25)
                         .seismic(0.1)
                         .impounded(3, 5));
    CCase& theCase = fixed.section.theCase;
    CConditionList& conditions = fixed.section.list;
    // Without this, showSection returns before any slices are made. theCase and conditions refer
    // into fixed, so addSeeds stores these edits too.
    theCase.searchesCircles = false;
    // The boring is a temporary, so a copy goes into the list, and what addShape returns makes
    // that shape the active one.
    theCase.SetActive(ShapeKind::Boring, conditions.addShape(CSpBoring{{30, 5}, {30, -5}}.Copy()));
    conditions.grid.shown = true;

    CCaseArray cases;
    cases.Add(theCase);
    CCalcResArray calculated;
    calculated.Add(&theCase, &conditions);
    addSeeds(seeds, fixed, {464}, Appendix::Cases,
             [&] { return storedBytes(cases) + storedBytes(calculated); });

    CQuakeSurveyHead earthquakes;
    CQuakeSurvey& record = *earthquakes.AddData();
    record.m_samples = {{0, 10}, {0.02, -20}};
    // Repeats the sample with the largest amplitude, -20 at 0.02.
    record.AddResult({0.02, -20});
    addSeeds(seeds, fixed, {409, 464}, Appendix::Earthquakes, [&] { return storedBytes(earthquakes); });
}

void addSearch(Seeds& seeds) {
    TestSearch search(TestSection::slope());
    search.line(SettingKind::PassLine, {{30, 6}, {30, -20}});
    search.line(SettingKind::NotPassLine, {{0, -20}, {70, -20}});
    search.use<CArcSetDepth>({20, 22, 2}, {18, 20, 2}).range = {2, 4, 1};
    search.use<CArcSetPass2>({}, {}).secondPoint = {44, 10};
    search.use<CArcSetPass3>({20, 22, 2}, {18, 20, 2}).secondEnd = {20, -2};
    auto& setting = search.use<CArcSetRadius>({24, 26, 2}, {18, 20, 2});
    setting.range = {21, 21, 1};
    setting.area.CopyPoints({{20, 15}, {30, 15}, {30, 25}, {20, 25}});
    search.arcCase.resultKey.SetNoFilter();
    // The run comes before addSeeds so that the stored arc case carries results; all twelve
    // versions share this one run.
    search.run();
    addSeeds(seeds, search, {100, 200, 300, 360, 391, 393, 401, 412, 427, 444, 452, 464});

    // setting still refers to the entry in the search, so these changes reach the next run. The
    // area spans x 20 to 30 and y 15 to 25, around the 24 to 26 by 18 to 20 given to this setting.
    setting.tracking.perimeterGrids = 1;
    setting.restrictsToArea = true;
    search.arcCase.resultKey.display.style = ContourStyle::Lines;
    search.run();
    addSeeds(seeds, search, {464});
}

void addCountermeasures(Seeds& seeds) {
    const auto add = [&](DrivenDesign& design, std::initializer_list<std::int16_t> versions) {
        design.calculate();
        // DazaGetDocVer is asked while addSeeds has its version in force, which matches transfer,
        // where the driver is read with the document's version.
        addSeeds(seeds, design, versions, Appendix::Countermeasure,
                 [&] { return storedBytes(design.driver, DazaGetDocVer()); });
    };
    DrivenDesign staged(cohesiveWedge(), ANC_FLOW_CONSTRUCTION);
    staged.cutBack().cut.addStage(6, 1).m_except = {1};
    add(staged, {420, 432, 443, 449, 457, 464});

    DrivenDesign searched(cohesiveWedge(), ANC_FLOW_ALL);
    place(searched.anchors, wedgeAnchor({7, 7}));
    searched.searchThrough({0, 0});
    searched.line(SettingKind::NotPassLine, {{0, -20}, {30, -20}});
    searched.driver.SetLastArcCondition();
    add(searched, {464});

    DrivenDesign reinforced(cohesiveWedge(), ANC_FLOW_GEOTEXTILE);
    place(reinforced.anchors, levelSheet({3, 3}, 12));
    add(reinforced, {464});
}

void addSeepage(Seeds& seeds) {
    SmallSeepageRun run;
    CPercoDriver& driver = run.driver;
    driver.m_PartialRegions = {{{22, -4, 30, 0, 1, 1}}};
    driver.m_InnerPoints = {{30, -2}};
    driver.m_RainWave = {{0, 5}, {2, 20}};
    driver.m_nRangeSwitch = 1;
    driver.m_FaceRanges = driver.m_RainRanges = {{0, 0, 20, 0, "toe"}};
    driver.m_Drains = {{.end = {{{20, -1}, {30, -1}}}, .thickness = 0.5}};
    run.use<CArcSetRadius>({24, 26, 2}, {18, 20, 2}).range = {21, 21, 1};
    run.arcCase.resultKey.SetNoFilter();
    // Regions, drains and the search setting are in place before the results are read, and
    // CalcFsRepeat follows, so the stored driver holds the outcome of both.
    run.readResults();
    driver.CalcFsRepeat(nullptr);
    addSeeds(seeds, run, {396, 399, 402, 404, 464}, Appendix::Seepage, [&] { return storedBytes(driver); });
}

}  // namespace

Seeds documentSeeds() {
    Seeds seeds;
    // The four functions share one signature, which lets the list hold them as plain pointers.
    // Together they add 29 documents: 3, 13, 8 and 5.
    for (const auto add : {addFixedSurface, addSearch, addCountermeasures, addSeepage}) add(seeds);
    return seeds;
}

}  // namespace oru::test
