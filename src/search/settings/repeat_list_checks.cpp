// The tests of a trial surface against the pass lines, the not-pass lines and the not-pass strata.

#include <algorithm>

#include "model/shapes/shape_array.h"
#include "model/shapes/slide_surface.h"
#include "model/shapes/stratum.h"
#include "orucalc/repeat_list.h"
#include "orucalc/slice_list.h"

namespace oru {
namespace {

/// An end of a surface that is closer than this to a line touches it (m).
constexpr double kTouchDistance = 0.0005;
constexpr double kEdgeTolerance = 1e-6;

// A crossing anywhere counts, and so does an end nearer than kTouchDistance: 0.0004 m from the
// line touches, 0.0005 m does not. A missing end does not touch.
bool meets(const CSlideDrawObj& surface, const CShape& line) {
    const auto touches = [&](const CDPoint* end) {
        return end && std::abs(line.GetOnlineNear(*end).distance) < kTouchDistance;
    };
    return surface.GetCrossPoint(line, 0) || touches(surface.GetStartPoint()) ||
           touches(surface.GetEndPoint());
}

bool meetsLines(const CSlideDrawObj& surface, const CPtrArray<const CShape>& lines, LineRule rule) {
    const auto met = [&](const CShape* line) { return meets(surface, *line); };
    return rule == LineRule::All ? std::ranges::all_of(lines, met) : std::ranges::any_of(lines, met);
}

// Tests the edges between neighbouring points and adds none from the last point back to the first.
// A stratum of one point has no edge and is not met.
bool meetsOpenOutline(const CSlideDrawObj& surface, const CShape& stratum) {
    for (int i = 1; i < stratum.GetSize(); ++i) {
        if (surface.GetCrossPoint(stratum.GetAt(i - 1), stratum.GetAt(i), kEdgeTolerance)) return true;
    }
    return false;
}

}  // namespace

// The pointers are borrowed from strata_ and the setting objects, so the result must not outlive
// them. For strata, strata_ must be set, which the three stratum checks test before they call.
CPtrArray<const CShape> CRepeatList::testedShapes(SettingType type, const CArcCase* arcCase) const {
    CPtrArray<const CShape> shapes;
    for (const int index : activeIndices(type, arcCase)) {
        if (type == SettingType::NotPassStratum) {
            if (const CShape* stratum = strata_->GetAt(index)) shapes.push_back(stratum);
        } else if (const auto* line = dynamic_cast<const CArcNotLine*>(GetSettingObjectPtr(type, index))) {
            // A line of fewer than two points is left out, so it cannot decide the outcome under
            // LineRule::All.
            if (line->polyline.GetSize() >= 2) shapes.push_back(&line->polyline);
        }
    }
    return shapes;
}

bool CRepeatList::CheckPassLine(const CSlideDrawObj* surface, const CArcCase* arcCase) const {
    const auto lines = testedShapes(SettingType::PassLine, arcCase);
    // Without pass lines the surface passes. The empty test comes first because any_of over
    // nothing is false and would reject the surface.
    return lines.empty() || meetsLines(*surface, lines, passRule);
}

bool CRepeatList::CheckNotLine(const CSlideDrawObj* surface, const CArcCase* arcCase) const {
    const auto lines = testedShapes(SettingType::NotPassLine, arcCase);
    // Under LineRule::All, meeting two of three lines is still accepted; meeting the third as well
    // rejects. An empty list needs its own test, as all_of over nothing is true.
    return lines.empty() || !meetsLines(*surface, lines, notPassRule);
}

bool CRepeatList::CheckNotStratum(const CSlideDrawObj* surface, const CArcCase* arcCase) const {
    const auto met = [&](const CShape* stratum) { return meetsOpenOutline(*surface, *stratum); };
    // A null strata_ fails the surface, while a set strata_ without active indices passes it.
    return strata_ && std::ranges::none_of(testedShapes(SettingType::NotPassStratum, arcCase), met);
}

bool CRepeatList::CheckNotStratum2(const CSliceList* slices, const CArcCase* arcCase) const {
    const auto bearsASlice = [&](const CShape* stratum) {
        return std::ranges::any_of(slices->slices(), [&](const CSlice& slice) {
            // Strata are compared by address, so the slices must refer to the same objects as
            // strata_ holds. The entry looked up is the slice's last one.
            return slice.SearchDevyStratum(slice.GetDEVYsize() - 1) == stratum;
        });
    };
    return strata_ && std::ranges::none_of(testedShapes(SettingType::NotPassStratum, arcCase), bearsASlice);
}

bool CRepeatList::CheckNotStratum3(const CSlideDrawObj* surface, const CArcCase* arcCase) const {
    const auto crossed = [&](const CShape* stratum) { return surface->IsCross(*stratum); };
    return strata_ && std::ranges::none_of(testedShapes(SettingType::NotPassStratum, arcCase), crossed);
}

}  // namespace oru
