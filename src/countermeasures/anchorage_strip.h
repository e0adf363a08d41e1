#pragma once

#include "model/anchors/anchor.h"
#include "model/cases/case.h"
#include "model/shapes/slide_face.h"
#include "orucalc/slice_list.h"

namespace oru {

/// The soil that stands on a geotextile between its crossing with the slip surface and its tip, in slices.
class AnchorageStrip {
public:
    AnchorageStrip(const CAnchor& sheet, const CCase& analysisCase, CConditionList* conditions);

    const CSliceList& slices() const { return slices_; }
    /// The anchorage length (m); 0 when nothing could be sliced.
    double length() const { return slices_.GetTotalD(); }

    /// Lets the case's surcharges of these names bear on the strip.
    void applyLoads(const CStringArray& names);
    /// The mean effective vertical stress on the sheet (kN/m²); undefined without a length or a unit weight.
    double verticalStress(bool quake) const;

private:
    CCase case_;
    CSpSlideFace outline_;
    CSliceList slices_;
    bool loaded_ = false;
};

}  // namespace oru
