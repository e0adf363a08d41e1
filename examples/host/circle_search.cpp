/*
 * Searches a grid of centres and radii for the circle with the smallest safety factor, and
 * reports, contours and draws what it finds. A run checks the method's data, searches, reviews the
 * results and then fits the colours. The review is a step of its own, since the stored circles can
 * be listed anew under a changed result key without another search. The result key carries the
 * conditions of the search and the choices of display, and the highlighted circle links the review
 * to the colours that are fitted afterwards.
 */
#include "examples/host/circle_search.h"

#include <algorithm>
#include <chrono>

#include "examples/host/failure.h"
#include "examples/host/method_data.h"
#include "model/shapes/slide_surface.h"
#include "model/shapes/topograph.h"
#include "platform/base/scoped.h"
#include "platform/graphics/device_context.h"

namespace oru::host {
namespace {

/// The contours run from the smallest safety factor upwards, in so many bands of this width to a colour.
constexpr double kContourInterval = 0.02;
// Four bands of 0.02 make a colour span 0.08 of safety factor.
constexpr int kBandsPerColour = 4;

/// The search itself does not ask, and a method that lacks its data may still give a number.
void requireSearchedMethodData(Section& section, const CRepeateKey& key) {
    // The conditions of the key are written into a copy, so the checks see what the search will
    // use while the section's case stays as it is.
    CCase searched = section.analysisCase;
    key.SetParamToCase(&searched);
    requireOwnCentre(searched, "the search");
    if (key.conditions.formula == FormulaType::FelleniusRa)
        return;  // what it needs is a shape of each surface
    requireMethodData(searched, section.conditions);
}

const char* whyUnusable(const CArcSetRadius& setting) {
    switch (setting.IsSettingNormal()) {
        case SettingCheck::GridPitch: return "the grid of centres needs a positive pitch";
        case SettingCheck::RadiusPitch:
            // Stops the build when the limit changes, as the message below spells the number out.
            static_assert(SteppedRange::kMaxSteps == 4'000'000);
            return "the radii or depths need a positive pitch, of at most 4,000,000 steps from end to end";
        case SettingCheck::SamePoints: return "the two points coincide";
        case SettingCheck::Range: return "the radii or depths need a positive range and pitch";
        default: return "unusable grid";
    }
}

}  // namespace

CircleSearch::CircleSearch(Section& section) : Analysis(section) {
    settings_.SetTopographPtr(section.ground().GetPolyArray());
    settings_.SetActiveCase(&section.analysisCase);
    settings_.SetActiveArcCase(&arcCase_);
    addSetting(required(section.search, "search"));
    takeConditionsFromCase();
}

std::unique_ptr<CArcSetRadius> radiusSettingOf(const SearchGrid& grid) {
    auto setting = std::make_unique<CArcSetRadius>();
    setting->centres.x = grid.x;
    setting->centres.y = grid.y;
    setting->centres.reset_flag();
    setting->range = {grid.radius.start, grid.radius.end, grid.radius.pitch};
    return setting;
}

void CircleSearch::addSetting(const SearchGrid& grid) {
    // The list holds plain pointers, so release() gives the setting up to it; otherwise the
    // setting would be destroyed at the end of this statement.
    settings_.GetRepeatArray(SettingType::Search)->push_back(radiusSettingOf(grid).release());

    arcCase_.Init(&settings_);
    // Position 0 is the setting just added, as the constructor calls this once, on a new list.
    arcCase_.SetActive(SettingType::Search, 0, true);
    arcCase_.SetCurRepsetID();
}

void CircleSearch::takeConditionsFromCase() {
    const CCase& analysisCase = section_.analysisCase;
    CRepeateKey& key = arcCase_.resultKey;
    key.conditions = {.formula = analysisCase.formula.type,
                      .loading = analysisCase.loadingMode,
                      .kh = analysisCase.kh,
                      .plannedFs = analysisCase.plannedFs,
                      .plannedFsSeismic = analysisCase.plannedFsSeismic,
                      .impounded = analysisCase.impounding.levelSet,
                      .impoundingLevel = analysisCase.impounding.level};
    key.display.seismic = hasSeismic(analysisCase.loadingMode);
    key.display.fsInterval = kContourInterval;
}

CRepMesh* CircleSearch::search() {
    CArcSetRadius& setting = *settings_.GetActiveArcset(&arcCase_);
    setting.SetDataPtr(&section_.analysisCase, &section_.conditions, &arcCase_, &settings_);
    return setting.CalcRepeate(nullptr, nullptr, false, nullptr, nullptr);
}

bool CircleSearch::searchedWhole() const {
    // No grid means that no search has run yet, which counts as not finished.
    const CRepMesh* grid = arcCase_.GetResultMesh();
    if (!grid || !grid->IsParfect()) return false;
    // Without child grids this holds at once, and the first grid alone decides.
    return std::ranges::all_of(holdersOf(arcCase_.GetChildReps()), [](const CArcSetRadius* holder) {
        return holder->resultMesh() && holder->resultMesh()->IsParfect();
    });
}

void CircleSearch::run(Report& report) {
    requireSearchedMethodData(section_, arcCase_.resultKey);
    const auto start = std::chrono::steady_clock::now();
    if (!search()) throw Failure(format("search: %s", whyUnusable(*settings_.GetActiveArcset(&arcCase_))));
    // Taken before the review, so the reported seconds cover the search alone.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    review(report);
    report.add("seconds", elapsed.count());
    // Has to follow review(), which sets the highlighted circle that the levels start from.
    fitGradation();
}

// Works on the stored results, so it can be called again after a change of the key. The old mark
// goes first, then the circles are listed, and only from that list are the governing ones chosen.
void CircleSearch::review(Report& report) {
    const CRepeateKey& key = arcCase_.resultKey;
    if (!searchedWhole()) throw Failure("search: cancelled");
    CRepMesh& grid = *arcCase_.GetResultMesh();

    // Unmarks the circle of the previous review before anything below can raise a Failure, so that
    // none stays marked by mistake.
    if (grid.highlighted) std::exchange(grid.highlighted, nullptr)->shown = false;
    grid.CreateContour(&key);
    for (CArcSetRadius* holder : holdersOf(arcCase_.GetChildReps())) {
        holder->resultMesh()->MovTypicalFromResarray(&key);
    }
    // Fills the list that governingCircle() reads, so no circle can be chosen before this.
    const int circles = arcCase_.SerialResult(&arcCase_.resultList);
    // Tells a search that found nothing from one whose circles were all filtered out, since the
    // user has to change different things.
    if (grid.GetTotalResSize() == 0)
        throw Failure("search: no circle cuts a mass that lies within the strata");
    if (circles == 0) throw Failure("search: no circle passes the filters");

    // For seismic loading alone, "fs" is left out and the force, centre and radius are those of
    // the seismic circle. For both loadings the plain keys describe the ordinary circle, and the
    // seismic one, which may be another, gets keys of its own.
    const bool onlySeismic = key.GetQuake() == LoadingMode::Seismic;
    const CRepMeshPoint& circle = governingCircle(onlySeismic);
    if (!onlySeismic) report.add("fs", circle.GetFs(false));
    if (hasSeismic(key.GetQuake())) report.add("fs_seismic", governingCircle(true).GetFs(true));
    report.add("required_force", circle.GetPr(onlySeismic));
    report.add("centre", {circle.centre.x, circle.centre.y});
    report.add("radius", circle.radius);
    if (key.GetQuake() == LoadingMode::Both) {
        const CRepMeshPoint& shaken = governingCircle(true);
        report.add("centre_seismic", {shaken.centre.x, shaken.centre.y});
        report.add("radius_seismic", shaken.radius);
    }
    report.add("circles", circles);

    // The mark follows the loading on display, so with both loadings it may lie on another circle
    // than the one reported as "centre".
    grid.highlighted = &governingCircle(key.showsSeismic());
    grid.highlighted->shown = true;
}

void CircleSearch::discardResult() {
    arcCase_.ClearOldResult();
    arcCase_.SetCurRepsetID();
}

CRepMeshPoint& CircleSearch::governingCircle(bool seismic) const {
    CRepMeshPoint* worst = nullptr;
    for (CRepMeshPoint* circle : arcCase_.resultList) {
        const double fs = circle->GetFs(seismic);
        // Factors of zero or less are no candidates, and the first must lie below the implausible
        // value. As the comparison is strict, the earlier circle wins a tie: of -1, 1.30, 1.25 and
        // 1.25 the third is taken.
        if (fs > 0 && fs < (worst ? worst->GetFs(seismic) : kImplausibleValue)) worst = circle;
    }
    if (worst) return *worst;
    // For this method the likely cause is the shape of the surfaces, so the message names the
    // shape it needs.
    if (arcCase_.resultKey.conditions.formula == FormulaType::FelleniusRa) {
        throw Failure(
            format("case.method: method 4 needs %s, which no circle of the search is", kArcAndStraight));
    }
    throw Failure("case.method: gives no safety factor on any circle of the search");
}

/// Levels that the user has chosen stay.
void CircleSearch::fitGradation() {
    CRepeateKey& key = arcCase_.resultKey;
    auto& levels = key.display.fsGradation.levels;
    // The style dialog gives them back rounded.
    const auto nearlyEqual = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    // Levels that differ from those fitted last were set by the user. The remembered ones start as
    // the defaults, so the first run does fit them.
    if (!std::ranges::equal(levels, fittedLevels_, nearlyEqual)) return;

    CRepMesh& grid = *arcCase_.GetResultMesh();
    // A smallest factor of 1.237 starts the levels at 1.22, and they go on with 1.30 and 1.38.
    double level = cutDownToStep(grid.highlighted->GetFs(key.showsSeismic()), kContourInterval);
    for (double& each : levels) each = std::exchange(level, level + kBandsPerColour * kContourInterval);
    fittedLevels_ = levels;
    // The review drew its contours with the old levels, so they are made again.
    grid.CreateContour(&key);
}

Extent CircleSearch::extent() const {
    Extent shown = Analysis::extent();
    const auto includeGrid = [&shown](const auto& grid) {
        include(shown, {grid.x.start, grid.y.start});
        include(shown, {grid.x.end, grid.y.end});
    };
    includeGrid(required(section_.search, "search"));
    // The active setting may have a grid other than the section's, so both are shown; one without
    // width is passed over.
    const CCenterMesh& centres = settings_.GetActiveArcset(&arcCase_)->centres;
    if (centres.x.start < centres.x.end) includeGrid(centres);
    return shown;
}

void CircleSearch::draw(CDC& dc, ViewInf& view) {
    Analysis::draw(dc, view);
    // A value takes about this many device units; on a closer grid they would run into each other.
    constexpr double kValueWidth = 28;
    // Only the first drawing chooses whether values show; later ones keep what the key then says.
    // At 20 device units to the metre, a pitch of 1 m is too close for values and one of 2 m is
    // wide enough.
    if (!std::exchange(drawn_, true)) {
        arcCase_.resultKey.display.showValues =
            required(section_.search, "search").x.pitch * view.scale() >= kValueWidth;
    }
    // Drawn before the grid, which therefore lies on top of the circles.
    if (arcCase_.resultKey.arcColouring.on) drawListedCircles(dc, view);
    settings_.Draw(&dc, &view, &arcCase_, &section_.analysisCase, &section_.conditions, true);
}

/// Those that miss the planned safety factor lie on top.
void CircleSearch::drawListedCircles(CDC& dc, ViewInf& view) const {
    // The switch is a static one that other drawing shares. The call returns its former state,
    // which is put back on leaving, also by an exception.
    const ScopeExit restoreArms(
        [shown = CSlideDrawObj::SetShowArm(false)] { CSlideDrawObj::SetShowArm(shown); });
    const CRepeateKey& key = arcCase_.resultKey;
    // A copy, so that the sorting below leaves the order of the result list alone.
    CPtrArray<CRepMeshPoint> circles = arcCase_.resultList;
    // Circles in the "below" colour move to the end and are drawn last; within both groups the
    // order is kept.
    std::ranges::stable_partition(circles, [&key](const CRepMeshPoint* circle) {
        return circle->GetArcDrawColor(&key) != key.arcColouring.below;
    });
    for (const CRepMeshPoint* circle : circles) {
        if (!circle->slipLine()) continue;
        const ScopedPen pen(dc, Pen::solid(circle->GetArcDrawColor(&key)));
        circle->slipLine()->Draw(&dc, &view, DrawStyle::SelectedPen);
    }
}

bool CircleSearch::exportTo(CDxfSave& writer, ViewInf& view) {
    // Stops at the first part that the writer fails on, so what follows it is not written.
    return Analysis::exportTo(writer, view) &&
           settings_.GetActiveArcset(&arcCase_)->DXFSave(&writer, &view) && arcCase_.DXFSave(&writer, &view);
}

}  // namespace oru::host
