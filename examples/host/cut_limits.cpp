// The library cuts nothing that needs more than its most boundaries, and a search drops such a circle
// silently; the host refuses the section instead, naming what to change.

#include "examples/host/cut_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "examples/host/circle_search.h"
#include "examples/host/cut_plan.h"
#include "model/cases/scoped_shape.h"
#include "model/shapes/load.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/slide_surface.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
#include "orucalc/arc_set_radius.h"
#include "orucalc/construction.h"
#include "orucalc/slice_list.h"
#include "platform/base/scoped.h"

namespace oru::host {
namespace {

constexpr int kMost = CSliceList::kMostBoundaries;

/// The impounded level and the second one, each a line that may part a cut.
constexpr int kLevels = 2;

/// The search cuts no part that comes closer than this to the bottom or the sides of the strata (m).
constexpr double kModelMargin = 0.01;

/// A case on its slip surface, counted by the library itself: the count stops the cut before any slice is
/// made. `where` tells which of the calculations it is, as a stage or an hour.
void requireCuttableCase(CCase& analysisCase, CConditionList& conditions, const CShapeArray* strata,
                         const CSpWaterLevel* water, const CString& where) {
    CSliceList probe;
    probe.SetSliceArray(&conditions, &analysisCase, strata, water);
    const double needed = probe.boundariesNeeded();
    if (needed <= kMost) return;
    // Only arcs are parted at the slice width; a polyline is parted at its points.
    const bool curved = analysisCase.slipFace(&conditions)->surface().GetFirstArc().has_value();
    throw Failure(format("%s: the slip surface%s would be cut at %.0f boundaries, and a cut makes at most %d",
                         curved ? "case.slice_width" : "slip.points", where, needed, kMost));
}

/// Each stage of the cut, built as the calculation builds it, and counted on its own ground and part of
/// the slip surface, as it is cut there. A stage that takes the part of least factor calculates every
/// part, so each is counted: one that could not be cut would be passed over.
void requireCuttableStages(Section& section) {
    CConstructionData model;
    planStages(model, section);
    for (int index = 0; index < countOf(model.m_heights); ++index) {
        if (!model.CreateTikeiFix(index)) continue;  // the calculation refuses such a stage itself
        CConstructionHeight& stage = *model.stageAt(index);
        const std::vector<CSlideDrawObj> parts = model.slipPartsOf(index);  // before the ground is swapped
        CCase& staged = *model.caseOf(model.m_nSlipSource);
        const ScopedShape ground(staged, section.conditions, stage.m_ground);
        const auto count = [&](CSpSlideFace& part, const CString& where) {
            const ScopedShape slip(staged, section.conditions, part);
            requireCuttableCase(staged, section.conditions, stage.m_ground.GetPolyArray(),
                                model.waterOf(stage), format(" of stage %d of the cut%s", index + 1, where));
        };
        if (model.m_nSlipChoice != SlipChoice::SmallestFs || parts.size() < 2) {
            count(stage.m_slip, "");
            continue;
        }
        for (const CSlideDrawObj& part : parts) {
            const auto [left, right] = part.GetShapeRange();
            count(*part.TransSpSlide(), format(", in its part from x = %.3f to %.3f,", left, right));
        }
    }
}

/// Where the water line crosses the edges of the strata: the same for every circle, so found once rather
/// than bounded, since a bound of each stratum edge against each water edge grows with the product of the
/// two and refuses a search over a surveyed ground at any slice width.
std::vector<double> waterCrossings(const CShapeArray& strata, const CShape& water) {
    std::vector<double> xs;
    for (const CShape* stratum : strata) {
        stratum->forEachEdge([&](const Edge& edge, int) { water.GetCrossX(edge.from, edge.to, xs); });
    }
    std::ranges::sort(xs);
    return xs;
}

/// How many of a line's points, and of its edges, lie over an x range, from lists sorted once.
class SpanCount {
public:
    void add(const CShape& line) {
        for (const CDPoint& point : line.points()) points_.push_back(point.x);
        line.forEachEdge([&](const Edge& edge, int) {
            lefts_.push_back(std::min(edge.from.x, edge.to.x));
            rights_.push_back(std::max(edge.from.x, edge.to.x));
        });
    }
    void sort() {
        for (std::vector<double>* xs : {&points_, &lefts_, &rights_}) std::ranges::sort(*xs);
    }
    double points(double left, double right) const { return within(points_, left, right); }
    /// An edge that ends before the range starts also starts before its end, so it is among the first.
    double edges(double left, double right) const {
        return upTo(lefts_, right) -
               static_cast<double>(std::ranges::lower_bound(rights_, left) - rights_.begin());
    }
    static double within(const std::vector<double>& xs, double left, double right) {
        return upTo(xs, right) - static_cast<double>(std::ranges::lower_bound(xs, left) - xs.begin());
    }

private:
    static double upTo(const std::vector<double>& xs, double x) {
        return static_cast<double>(std::ranges::upper_bound(xs, x) - xs.begin());
    }

    std::vector<double> points_;
    std::vector<double> lefts_;
    std::vector<double> rights_;
};

/// The most boundaries that a cut of a trial circle counts over an x range, from every source that the cut
/// takes them from: the points of the strata and of the water line there; a circle crosses a straight edge
/// at most twice and a level crosses it once; the water line crosses the strata where it does whatever the
/// circle; the at most five points of the part below the ground and of its face; the loads' ends.
/// Each of these n boundaries parts the arc, and a gap g wider than the spacing s is counted as ceil(g / s)
/// more, so that a part W wide is counted at fewer than n + W / s + min(n, W / s).
class SearchBound {
public:
    explicit SearchBound(const Section& section) {
        const CShapeArray& strata = *section.ground().GetPolyArray();
        for (const CShape* stratum : strata) strata_.add(*stratum);
        if (const CShape* water = section.analysisCase.waterLevel(&section.conditions)) {
            water_.add(*water);
            waterCrossings_ = waterCrossings(strata, *water);
        }
        strata_.sort();
        water_.sort();
        fixed_ = 2 * kTrialPoints + 2 * kLevels +
                 2.0 * countOf(section.analysisCase.activeLoads(&section.conditions));
    }

    double most(double left, double right) const {
        if (!(left < right)) return 0;
        const double crossed = 2 + kLevels;
        const double given = fixed_ + strata_.points(left, right) + crossed * strata_.edges(left, right) +
                             water_.points(left, right) + crossed * water_.edges(left, right) +
                             SpanCount::within(waterCrossings_, left, right);
        const double regular = (right - left) / CSliceList::m_regDist;
        return given + regular + std::min(given, regular);
    }

private:
    static constexpr int kTrialPoints = 5;

    SpanCount strata_;
    SpanCount water_;
    std::vector<double> waterCrossings_;
    double fixed_ = 0;
};

/// A part of a circle of the search that the bound cannot tell fits a cut.
struct DoubtfulPart {
    CDPoint centre;
    double radius = 0;  ///< m
    CSlideDrawObj surface;
};

/// The boundaries that the library counts for a part, cut as the search cuts it.
double boundariesOf(Section& section, const CSlideDrawObj& surface) {
    CCase& analysisCase = section.analysisCase;
    const std::unique_ptr<CSpSlideFace> face = surface.TransSpSlide();
    analysisCase.SetRepSlideFace(face.get());
    const ScopeExit forgetFace([&] { analysisCase.SetRepSlideFace(nullptr); });
    CSliceList probe;
    probe.correctsSlipSurface = false;
    probe.SetSliceArray(&section.conditions, &analysisCase);
    return probe.boundariesNeeded();
}

/// The parts of the circle below the ground that the search goes on to cut: those that keep clear of the
/// bottom and the sides of the strata. A section file gives no lines, cracks or ranges to pass.
std::vector<CSlideDrawObj> cutParts(const Section& section, const CDPoint& centre, double radius) {
    const CShapeArray& strata = *section.ground().GetPolyArray();
    std::vector<CSlideDrawObj> parts =
        CSpSlideFace::lowerHalfCircle(centre, radius).surface().partsBelow(section.ground(), SlideFit::Trial);
    std::erase_if(parts, [&](const CSlideDrawObj& part) {
        return part.Bottom().y < strata.Bottom().y + kModelMargin ||
               part.Left().x < strata.Left().x + kModelMargin ||
               part.Right().x > strata.Right().x - kModelMargin;
    });
    return parts;
}

/// Names what the user can change: the slice width, unless the circle's own crossings are too many.
[[noreturn]] void refuseCircle(Section& section, const DoubtfulPart& part, double needed) {
    const CString circle =
        format("the circle about (%.3f, %.3f) of radius %.3f", part.centre.x, part.centre.y, part.radius);
    const ScopedValue unspaced(CSliceList::m_regDist, std::numeric_limits<double>::infinity());
    const double given = boundariesOf(section, part.surface);
    if (given > kMost) {
        throw Failure(
            format("search.radius: %s would be cut at %.0f boundaries at any slice width, at the "
                   "points and crossings of the strata and the water, and a cut makes at most %d",
                   circle, given, kMost));
    }
    throw Failure(format("case.slice_width: %s would be cut at %.0f boundaries, and a cut makes at most %d",
                         circle, needed, kMost));
}

/// Every circle of the search whose parts the bound cannot pass is counted by the library itself, widest
/// first, so that a search that is too fine is refused at once. A circle counts only up to the radius at
/// which its whole arc over the strata lies below their bottom, where no part of it is cut.
void requireCuttableSearch(Section& section, const SearchGrid& grid) {
    const std::unique_ptr<CArcSetRadius> searched = radiusSettingOf(grid);
    const CArcSetRadius& setting = *searched;
    if (setting.IsSettingNormal() != SettingCheck::Ok) return;  // the search refuses it itself

    const CShapeArray& strata = *section.ground().GetPolyArray();
    const double left = strata.Left().x;
    const double right = strata.Right().x;
    const double bottom = strata.Bottom().y;
    const SearchBound bound(section);
    const auto mostOfCircle = [&](const CDPoint& centre, double radius) {
        return bound.most(std::max(centre.x - radius, left), std::min(centre.x + radius, right));
    };

    std::vector<DoubtfulPart> doubtful;
    for (int j = 0; j < setting.centres.rows(); ++j) {
        for (int i = 0; i < setting.centres.columns(); ++i) {
            const CDPoint centre = setting.centres.IndexToPosition(i, j);
            const double reach = std::hypot(std::max(0.0, centre.y - bottom),
                                            std::max(std::abs(centre.x - left), std::abs(centre.x - right)));
            if (mostOfCircle(centre, std::min(setting.range.maximum, reach)) <= kMost) continue;
            double radius = setting.GetInitialRad(&centre, 0);
            while (setting.GetNextRad(&radius, &centre, 0) && radius <= reach) {
                if (radius <= 0 || mostOfCircle(centre, radius) <= kMost) continue;
                for (CSlideDrawObj& part : cutParts(section, centre, radius)) {
                    if (bound.most(part.Left().x, part.Right().x) <= kMost) continue;
                    doubtful.push_back({centre, radius, std::move(part)});
                }
            }
        }
    }
    const auto width = [](const DoubtfulPart& part) {
        return part.surface.Right().x - part.surface.Left().x;
    };
    std::ranges::stable_sort(doubtful, std::greater{}, width);
    for (const DoubtfulPart& part : doubtful) {
        if (const double needed = boundariesOf(section, part.surface); needed > kMost)
            refuseCircle(section, part, needed);
    }
}

}  // namespace

void requireCuttable(Section& section) {
    if (CSliceList::m_bEnRegDist != 1) return;  // the library then cuts at any count
    if (section.search) return requireCuttableSearch(section, *section.search);
    requireCuttableCase(section.analysisCase, section.conditions, nullptr, nullptr, "");
    if (section.cut) requireCuttableStages(section);
}

void requireCuttableHours(Section& section, const CShapeArray& waterLines) {
    if (CSliceList::m_bEnRegDist != 1 || section.search) return;
    for (int hour = 0; hour < waterLines.GetSize(); ++hour) {
        const auto* line = waterLines.at<CSpWaterLevel>(hour);
        if (!line) continue;
        CSpWaterLevel water = *line;
        const ScopedShape inPlace(section.analysisCase, section.conditions, water);
        requireCuttableCase(section.analysisCase, section.conditions, nullptr, nullptr,
                            format(" at hour %d of the rainfall", hour + 1));
    }
}

}  // namespace oru::host
