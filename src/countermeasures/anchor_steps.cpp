// The older step model: its list of steps, the order of its anchors, and the host's queries on them.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "model/shapes/topograph.h"
#include "model/values/defined_arithmetic.h"
#include "orucalc/anchor_data.h"

namespace oru {
namespace {

constexpr double kSamePlace = 0.0005;  // m

// Whether one head comes before another from the top down: farther into the slope, else higher.
bool isFartherUp(const CDPoint& a, const CDPoint& b, SlopeDirection direction) {
    // Heads within half a millimetre in x count as one column and are compared by height. This is
    // not transitive: of x = 0, 0.0004 and 0.0008, each neighbouring pair is level but the outer
    // two are not.
    if (std::abs(a.x - b.x) <= kSamePlace) return a.y - b.y > kSamePlace;
    // With a direction that is neither of the two, heads in different columns have no order and
    // the result is false both ways.
    return (direction == SlopeDirection::RisesRight && a.x > b.x) ||
           (direction == SlopeDirection::RisesLeft && a.x < b.x);
}

// An insertion sort, because a comparison with a tolerance is not the strict order that std::sort needs.
void sortTopDown(CPtrArray<CAnchor>& anchors, SlopeDirection direction) {
    // An anchor moves only past those it clearly precedes, so tied heads keep the order of their
    // steps.
    for (int i = 1; i < countOf(anchors); ++i) {
        for (int j = i; j > 0 && isFartherUp(anchors[j]->m_headPt, anchors[j - 1]->m_headPt, direction);
             --j) {
            std::swap(anchors[j], anchors[j - 1]);
        }
    }
}

template <class Filter>
CPtrArray<CAnchor> stepAnchors(const CAnchorData& data, Filter wanted) {
    // The list points into the steps themselves, so it must not be used after a step or its list
    // of anchors has changed.
    CPtrArray<CAnchor> anchors;
    for (const auto& step : data.m_stepArray) {
        for (CAnchor& anchor : step->anchors) {
            if (wanted(anchor)) anchors.push_back(&anchor);
        }
    }
    return anchors;
}

bool isPlaced(const CAnchor& anchor) {
    return anchor.m_bPlaced;
}

// The anchors are sorted from the top down first and then turned round if the order asks for it.
// The calculation array receives copies, so later changes to the steps do not reach it.
void appendInOrder(CAnchorData& data, CPtrArray<CAnchor> anchors, SlopeDirection direction) {
    data.m_slopeDir = direction;
    if (direction == SlopeDirection::RisesRight || direction == SlopeDirection::RisesLeft) {
        sortTopDown(anchors, direction);
    }
    if (data.m_orderFlag == AnchorOrder::BottomUp) std::ranges::reverse(anchors);
    for (const CAnchor* anchor : anchors) data.m_calcArray.AddCopy(*anchor);
}

}  // namespace

CAnchorStepInfo* CAnchorData::GetAtStep(int index) const {
    return hasIndex(m_stepArray, index) ? m_stepArray[index].get() : nullptr;
}

void CAnchorData::SetAtStep(int index, CAnchorStepInfo* step) {
    if (!step || !hasIndex(m_stepArray, index)) return;
    // The caller owns the step that stood there.
    static_cast<void>(m_stepArray[index].release());  // NOLINT(bugprone-unused-return-value)
    m_stepArray[index].reset(step);
}

void CAnchorData::RemoveAtStep(int index, bool deleteIt) {
    if (!hasIndex(m_stepArray, index)) return;
    // Unless it is deleted, the caller owns the step.
    if (!deleteIt) static_cast<void>(m_stepArray[index].release());  // NOLINT(bugprone-unused-return-value)
    // The steps behind it move up by one, so indices held by a caller shift.
    m_stepArray.erase(m_stepArray.begin() + index);
}

void CAnchorData::SetStepArrayAdjust(bool) {
    // A longer list loses the surplus steps, and new places start out null and are filled below.
    m_stepArray.resize(kStepCount);
    for (auto& step : m_stepArray) {
        if (!step) step = std::make_unique<CAnchorStepInfo>();
        // An offset of -1.5 becomes 1.5 with the plus flag off, the form that setOutStep expects.
        // Running this again changes nothing, as the offset is no longer negative.
        if (isvalids(step->m_stepOffset) && step->m_stepOffset < 0) {
            step->m_bOffsetPlus = false;
            step->m_stepOffset = -step->m_stepOffset;
        }
    }
}

void CAnchorData::SetCalcArrayAnchorFix(SlopeDirection direction) {
    RemoveArrayAnchor();
    // A blank anchor named as the initial state takes index 0, so the real ones begin at 1. It is
    // added before the others and therefore stays first even in bottom-up order.
    m_calcArray.AddCopy({}).m_ancName = "当初状態";
    appendInOrder(*this, stepAnchors(*this, isPlaced), direction);
}

void CAnchorData::SetCalcArrayAnchorRepeat(SlopeDirection direction) {
    RemoveArrayAnchor();
    // Here anchors count whether they are placed or not, and there is no entry for the initial
    // state.
    appendInOrder(*this, stepAnchors(*this, [](const CAnchor&) { return true; }), direction);
}

void CAnchorData::CreateArrayDataFromEditingArea(CPtrArray<CAnchor>* list) {
    for (int i = 0; i < GetSizeStep(); ++i) {
        // Step numbers are one above the index, as in setOutStep.
        for (CAnchor& anchor : m_stepArray[i]->anchors) anchor.m_stepNo = i + 1;
    }
    *list = stepAnchors(*this, isPlaced);
    // This list runs from the top down whatever m_orderFlag says.
    sortTopDown(*list, groundRisesRight() ? SlopeDirection::RisesRight : SlopeDirection::RisesLeft);
}

int CAnchorData::GetValidAnchorList(CPtrArray<CAnchor>* list) {
    *list = stepAnchors(*this, [](const CAnchor& anchor) { return anchor.m_headPt.IsValidPoint(); });
    return countOf(*list);
}

bool CAnchorData::IsExistInputFreeLength() const {
    return !stepAnchors(*this, [](const CAnchor& anchor) { return anchor.m_bInputFree; }).empty();
}

// Returns the index of the first step with a head off the ground. -1 means that none was found,
// but also that there is no ground to compare with.
int CAnchorData::IsHaitiOnTopograph() const {
    constexpr double kOnGround = 0.001 * std::numbers::sqrt2;  // a millimetre in x and in y
    if (!ground()) return -1;
    for (int i = 0; i < GetSizeStep(); ++i) {
        for (const CAnchor& anchor : m_stepArray[i]->anchors) {
            const CDPoint& head = anchor.m_headPt;
            if (head.IsValidPoint() && ground()->GetOnlineNear(head).distance > kOnGround) return i;
        }
    }
    return -1;
}

int CAnchorData::IsHaitiOverlap() const {
    if (!ground()) return -1;
    std::vector<CShape> ranges;
    ranges.reserve(m_stepArray.size());
    for (const auto& step : m_stepArray) ranges.push_back(step->rangeOn(*ground()));
    // There is one range for each step, so an index here is a step index. The later step of the
    // first crossing pair is returned: if steps 1 and 3 overlap, the answer is 3.
    for (int i = 0; i < countOf(ranges); ++i) {
        for (int j = i + 1; j < countOf(ranges); ++j) {
            if (ranges[i].CrossShape(ranges[j])) return j;
        }
    }
    return -1;
}

int CAnchorData::GetRankAnchorPosition(const CAnchor* anchor, bool amongSteps, int limit,
                                       SlopeDirection direction) const {
    if (!anchor || !anchor->m_bPlaced || !anchor->m_headPt.IsValidPoint()) return -1;

    const CDPoint& head = anchor->m_headPt;
    int rank = 0;
    int total = 0;
    // Counts the heads that come before this one, with ties counting up to the limit. The anchor
    // meets itself as a tie, which makes the rank start at 1: one head above it gives 2.
    const auto compareWith = [&](const CDPoint& other, bool firstOnTie) {
        if (!other.IsValidPoint()) return;
        const bool tied =
            std::abs(other.x - head.x) <= kSamePlace && std::abs(other.y - head.y) <= kSamePlace;
        if (tied ? firstOnTie : isFartherUp(other, head, direction)) ++rank;
        ++total;
    };
    // The limit is included when it is a step, but left out when it is a position in the
    // calculation array.
    if (amongSteps) {
        for (int i = 0; i < GetSizeStep(); ++i) {
            for (const CAnchor& other : m_stepArray[i]->anchors) {
                if (other.m_bPlaced) compareWith(other.m_headPt, i <= limit);
            }
        }
    } else {
        for (int i = 0; i < GetSizeAllAnchor(); ++i) compareWith(GetArrayAnchor(i)->m_headPt, i < limit);
    }

    // This has to come before the reversal, which would turn 0 into one more than the total.
    // Bottom up, rank 2 of 5 becomes 5 - 2 + 1 = 4.
    if (rank == 0) return -1;
    return m_orderFlag == AnchorOrder::BottomUp ? total - rank + 1 : rank;
}

double CAnchorData::GetAlphaAngle() const {
    for (const auto& step : m_stepArray) {
        // The first step with a defined angle speaks for all of them.
        if (isvalids(step->m_stepAngle)) return step->m_stepAngle;
    }
    return kUndefined;
}

void CAnchorData::GetValidAnchorRange(int step, CDPoint& first, CDPoint& last, double& span,
                                      int& count) const {
    // The results are reset first, so an unknown step or one without placed anchors gives
    // undefined ends, an undefined span and a count of 0.
    first = last = CDPoint();
    span = kUndefined;
    count = 0;
    const CAnchorStepInfo* row = GetAtStep(step);
    if (!row) return;
    for (const CAnchor& anchor : row->anchors) {
        if (!anchor.m_bPlaced) continue;
        if (count == 0) first = anchor.m_headPt;
        last = anchor.m_headPt;
        // The first placed anchor starts the span at 0, so one alone needs no pitch; three at a
        // pitch of 2 give 4.
        span = count == 0 ? 0 : definedSum(span, row->m_pitch);
        ++count;
    }
}

}  // namespace oru
