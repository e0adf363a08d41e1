#pragma once

#include <memory>
#include <vector>

#include "model/anchors/anchor.h"
#include "model/shapes/shape.h"
#include "platform/base/arrays.h"

namespace oru {

/// One step of the older placement model: a row of anchors at a pitch along the ground.
class CAnchorStepInfo {
public:
    CAnchorStepInfo() = default;
    CAnchorStepInfo(const CAnchorStepInfo&) = default;
    CAnchorStepInfo& operator=(const CAnchorStepInfo&) = default;
    virtual ~CAnchorStepInfo() = default;

    /// A new step with the same settings and copies of the anchors.
    std::unique_ptr<CAnchorStepInfo> Copy() const { return std::make_unique<CAnchorStepInfo>(*this); }
    /// Removes the anchors and the range line; the settings stay.
    void DeleteData();
    void Serialize(CArchive& ar);

    /// The number of pitches that the row spans; -1 without a base point or with a negative count.
    int GetSpanTotal() const;
    /// The first and the last valid head; undefined points when there is none.
    void GetAnchorPlaceRange(CDPoint* first, CDPoint* last) const;
    /// The part of a ground line between those two heads; empty without them.
    CShape rangeOn(const CShape& ground) const;

    CDPoint m_basePt;                 ///< Base point, on the ground.
    double m_stepOffset = 0;          ///< From the base point to the middle anchor, along the ground (m).
    int m_countUp = 0;                ///< Number of anchors above the middle one.
    int m_countDown = 0;              ///< Number of anchors below it.
    bool m_bOffsetPlus = true;        ///< Whether the offset goes up the slope.
    double m_pitch = kUndefined;      ///< From head to head, along the ground (m).
    double m_stepAngle = kUndefined;  ///< Inclination of the anchors below the horizontal (degrees).
    std::vector<CAnchor> anchors;     ///< From the top down.
    CShape m_rangeLine;               ///< The part of the ground that the row covers.
};

}  // namespace oru
