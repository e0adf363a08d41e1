// Where the slices part: wherever a line above the slip surface bends or meets another, so that every
// layer of every slice is a trapezoid.

#include <algorithm>
#include <cmath>

#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "model/shapes/load.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
#include "orucalc/slice_list.h"
#include "slices/levels.h"

namespace oru {

/// Appends the boundaries of one cut to its list, unsorted and some beyond the slip surface.
class CSliceList::BoundaryCollector {
public:
    // Keeps references only, so the list and the sources must outlive it. xs_ is the list's own
    // boundaries_, which is why the list's methods can work on what was collected here. range_ is
    // made from surface_ and so must stay declared after it.
    BoundaryCollector(CSliceList& list, const Sources& sources)
        : list_(list),
          sources_(sources),
          // NOLINTNEXTLINE(bugprone-unchecked-optional-access): SetXArray has tested it
          surface_(*list.surface_),
          crack_(list.crack_),
          xs_(list.boundaries_),
          range_(surface_.GetShapeRange()) {}

    void collect() {
        for (const CShape* stratum : *sources_.strata) {
            if (stratum) addShape(*stratum);
        }
        if (list_.uniqueShapes_) addUniqueShapes(*list_.uniqueShapes_);
        for (const Point2D& point : list_.extraBoundaries) xs_.push_back(point.x);
        if (sources_.water) addWaterLine(*sources_.water);
        addVertices(*sources_.slipFace);
        addVertices(surface_);
        // Only a collapse wall gives its vertices here; a crown crack gets its boundaries later,
        // in addVerticalCrack.
        if (crack_.isCollapseWall) addVertices(crack_.line);
        list_.GetXBaseWater(&surface_, list_.conditions_, &xs_, nullptr);
        list_.GetXCrackWater(&surface_, list_.conditions_, &xs_, nullptr);
        addLoadEnds();
        // Has to come last: vertices of the slip face, extra boundaries and load ends are added
        // without a test of the range.
        list_.RemoveOuter(range_.first, range_.second);
    }

private:
    // On the slip surface counts as inside. Where the surface has no height at this x, the point
    // is outside.
    bool isInMass(const CDPoint& point) const {
        if (point.x < range_.first || point.x > range_.second) return false;
        const double baseY = surface_.GetY(point.x);
        return isvalids(baseY) && baseY <= point.y;
    }

    /// Behind a collapse wall the water stands level, whatever the water line does.
    bool isUnderCrackWater(const CDPoint& point) const {
        if (!crack_.isCollapseWall || !crack_.hasWater()) return false;
        const CDPoint& water = crack_.waterPoint;
        // The flag tells on which side the water stands, as in GetXCrackWater. With the water
        // point at x = 10 and the flag set, a vertex at 12 is under the crack water and one at 8
        // is not.
        return water.GetFlag() ? reaches(point.x, water.x) : reaches(water.x, point.x);
    }

    void addVertices(const CShape& shape) {
        for (const CDPoint& point : shape.points()) xs_.push_back(point.x);
    }

    /// Where `other` crosses `shape`, on or above `clip`.
    void addCrossings(const CShape& shape, const CShape& other, const CShape* clip) {
        shape.forEachEdgeOver(range_.first, range_.second,
                              [&](const Edge& edge, int) { other.GetCrossX(edge.from, edge.to, xs_, clip); });
    }

    void addShape(const CShape& shape) {
        for (const CDPoint& point : shape.points()) {
            if (isInMass(point)) xs_.push_back(point.x);
        }
        // Needs no clip, since a crossing with the slip surface lies on it.
        addCrossings(shape, surface_, nullptr);
        if (sources_.water) addCrossings(shape, *sources_.water, &surface_);
        if (crack_.isCollapseWall) addCrossings(shape, crack_.line, &surface_);
        list_.GetXBaseWater(&shape, list_.conditions_, &xs_, &surface_);
        list_.GetXCrackWater(&shape, list_.conditions_, &xs_, &surface_);
    }

    void addUniqueShapes(const CShapeArray& shapes) {
        for (int i = 0; i < shapes.GetSize(); ++i) {
            const CShape* shape = shapes.GetAt(i);
            if (!shape) continue;
            addShape(*shape);
            for (const CShape* stratum : *sources_.strata) {
                if (stratum) addCrossings(*shape, *stratum, &surface_);
            }
            // Starting after i crosses each pair of shapes once.
            for (int j = i + 1; j < shapes.GetSize(); ++j) {
                if (const CShape* other = shapes.GetAt(j)) addCrossings(*shape, *other, &surface_);
            }
        }
    }

    void addWaterLine(const CShape& water) {
        for (const CDPoint& point : water.points()) {
            if (isInMass(point) && !isUnderCrackWater(point)) xs_.push_back(point.x);
        }
        addCrossings(water, surface_, nullptr);
        if (crack_.isCollapseWall) addCrossings(water, crack_.line, &surface_);
        list_.GetXBaseWater(&water, list_.conditions_, &xs_, &surface_);
    }

    void addLoadEnds() {
        for (const CSpOverLoad* load : list_.case_->activeLoads(list_.conditions_)) {
            // An end beyond the slip surface goes in too and is dropped by RemoveOuter.
            if (load->IsBunpu()) xs_.insert(xs_.end(), {load->startX, load->endX});
        }
    }

    CSliceList& list_;
    const Sources& sources_;
    const CSlideDrawObj& surface_;
    const TensionCrack& crack_;
    std::vector<double>& xs_;
    std::pair<double, double> range_;
};

// Answers the number of boundaries. A 0 has two causes that boundariesNeeded_ tells apart: it is 0
// when a source or the slip surface is missing, and holds the number asked for when the spacing
// wanted too many.
int CSliceList::SetXArray(CConditionList* conditions, CCase* analysisCase, const CShapeArray* strata,
                          const CSpWaterLevel* water, const CSpSlideFace* slipFace) {
    InitXArray();
    boundariesNeeded_ = 0;
    const std::optional<Sources> sources = sourcesOf(conditions, analysisCase, strata, water, slipFace);
    if (!sources || !surface_) return 0;
    // These fields must be set before collecting, because the collector and GetXBaseWater read the
    // conditions and the case from the list.
    conditions_ = conditions;
    case_ = analysisCase;
    slipFace_ = sources->slipFace;
    ground_ = sources->ground;
    findDirection();

    constexpr int kUsualCount = 128;
    boundaries_.reserve(kUsualCount);
    BoundaryCollector(*this, *sources).collect();
    // The order of these steps matters. RemoveSameX and InsertRegDist need ascending values, and
    // the crack comes last because RemoveSameX would take away the second of its two equal
    // boundaries.
    SortXArray();
    RemoveSameX();
    boundariesNeeded_ = countOf(boundaries_);
    if (m_bEnRegDist == 1) InsertRegDist(m_regDist, &*surface_);
    addVerticalCrack();
    return countOf(boundaries_);
}

void CSliceList::RemoveOuter(double left, double right) {
    // Written as a negation so that a NaN, for which every comparison fails, is removed too.
    std::erase_if(boundaries_, [=](double x) { return !(left <= x && x <= right); });
}

void CSliceList::SortXArray() {
    std::ranges::sort(boundaries_);
}

void CSliceList::RemoveSameX() {
    int kept = 0;
    for (const double x : boundaries_) {
        // Measured from the last boundary kept, not from the last one seen: with a minimum of
        // 0.01, the values 0, 0.006 and 0.012 leave 0 and 0.012.
        if (kept == 0 || std::abs(x - boundaries_[kept - 1]) >= m_regMinimumDist) boundaries_[kept++] = x;
    }
    boundaries_.resize(kept);
}

void CSliceList::InsertRegDist(double spacing, const CSlideDrawObj* surface) {
    // Also turns away a NaN.
    if (!(spacing > 0)) return;
    const int given = countOf(boundaries_);
    const auto spaced = [&](int i) {
        const double left = boundaries_[i - 1];
        const double right = boundaries_[i];
        // Given a surface, only stretches where it curves at their middle are divided; straight
        // ones keep their width. Without a surface, width alone decides.
        return right - left > spacing && (!surface || surface->curvesAt((left + right) / 2));
    };
    // Counted before any is made: a surface miles long at a spacing of centimetres asks for more
    // slices than memory holds, and is refused rather than cut.
    double wanted = given;
    for (int i = 1; i < given; ++i) {
        // Slightly high on purpose of a limit: a stretch of 2.5 at a spacing of 1 counts 3, while
        // the loop below adds 2.
        if (spaced(i)) wanted += std::ceil((boundaries_[i] - boundaries_[i - 1]) / spacing);
    }
    boundariesNeeded_ = wanted;
    if (wanted > kMostBoundaries) {
        // The empty list makes SetXArray answer 0, and addVerticalCrack leaves it empty.
        // boundariesNeeded_ has been set by then.
        boundaries_.clear();
        return;
    }
    // Runs only over the boundaries given at the start; the new ones collect behind them and are
    // not divided again.
    for (int i = 1; i < given; ++i) {
        if (!spaced(i)) continue;
        const double left = boundaries_[i - 1];
        const double right = boundaries_[i];
        // Each place is computed from the left end, so rounding does not add up. Stopping just
        // short of the right end avoids a sliver beside the boundary there: from 0 to 3 at a
        // spacing of 1 gives 1 and 2.
        for (int step = 1; left + step * spacing < right - kLevelTolerance; ++step) {
            boundaries_.push_back(left + step * spacing);
        }
    }
    // Both parts are already ascending, the new one because the stretches were taken from left to
    // right, so a merge is enough.
    std::ranges::inplace_merge(boundaries_, boundaries_.begin() + given);
}

// A boundary stands exactly on a vertical crack. A crown crack gets a second one: the slice of no width
// between the two is its crack block, so that no slice of soil is taken for the crack.
void CSliceList::addVerticalCrack() {
    const double x = crack_.exists() ? crack_.line.IsShapeVertical90() : kUndefined;
    // Skips a crack that is missing or not vertical. An empty list must stop here too, as there
    // would be no nearest boundary to read.
    if (!isvalids(x) || boundaries_.empty()) return;
    const auto distance = [x](double boundary) { return std::abs(boundary - x); };
    const auto nearest = std::ranges::min_element(boundaries_, {}, distance);
    // Moves a boundary instead of adding one beside it: with a minimum of 0.01, a boundary at 5
    // becomes 5.004 for a crack there.
    if (distance(*nearest) <= m_regMinimumDist) *nearest = x;
    // Inserting behind any equal value keeps the list ascending.
    if (!crack_.isCollapseWall) boundaries_.insert(std::ranges::upper_bound(boundaries_, x), x);
}

// The drawing's extent, which need not cover the slip surface, widened until it does.
std::pair<double, double> CSliceList::levelSpan(const CConditionList& conditions) const {
    const Extent& extent = conditions.extent;
    if (!surface_) return {extent.xmin, extent.xmax};
    const auto [left, right] = surface_->GetShapeRange();
    return {std::min(extent.xmin, left), std::max(extent.xmax, right)};
}

void CSliceList::GetXBaseWater(const CShape* shape, const CConditionList* conditions,
                               std::vector<double>* boundaries, const CShape* clip) const {
    if (!impounded_ || !case_) return;
    // A level is crossed as a segment of finite length, so it has to reach across the whole slip
    // surface or crossings near its ends would be missed.
    const std::pair<double, double> span = levelSpan(*conditions);
    const auto addCrossings = [&](double level) {
        // An undefined level adds nothing.
        if (isvalids(level)) shape->GetCrossX({span.first, level}, {span.second, level}, *boundaries, clip);
    };
    if (externalLevels_) std::ranges::for_each(*externalLevels_, addCrossings);
    addCrossings(case_->impounding.level);
    addCrossings(case_->impounding.secondLevel);
}

void CSliceList::GetXCrackWater(const CShape* shape, const CConditionList* conditions,
                                std::vector<double>* boundaries, const CShape* clip) const {
    if (!crack_.hasWater()) return;
    const CDPoint& point = crack_.waterPoint;
    const auto [left, right] = levelSpan(*conditions);
    // The water surface runs level from the water point to the edge of the span, to the right when
    // the flag is set and otherwise to the left, so nothing is crossed on the other side of the
    // crack.
    shape->GetCrossX({point.GetFlag() ? right : left, point.y}, point, *boundaries, clip);
}

}  // namespace oru
