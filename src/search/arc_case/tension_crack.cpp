// The geometry of a case's tension cracks: the straight one of the strength key, and that in the fill.

#include <algorithm>

#include "model/shapes/topograph.h"
#include "orucalc/arc_case.h"

namespace oru {
namespace {

CShape lowered(const CShape& ground, double depth) {
    CShape line(ground.points());
    line.Offset(0, -depth);
    return line;
}

/// The stratum's lowest point under each of its vertices, from left to right.
CShape bottomOutline(const CShape& stratum) {
    CShape outline;
    for (const CDPoint& vertex : stratum.points()) {
        if (const double y = stratum.GetMinY(vertex.x); isvalids(y)) outline.Add(vertex.x, y);
    }
    // The upper and lower vertices at one x yield the same bottom point. Sorting makes these
    // duplicates neighbours before they are removed.
    outline.SortX();
    outline.DelSamePoint();
    return outline;
}

CShape partBetween(const CShape& line, double x1, double x2) {
    const auto [left, right] = line.GetShapeRange();
    // The ends are limited to the line's own extent, so that GetY is asked only where the line
    // exists.
    x1 = RangeValue(left, right, x1);
    x2 = RangeValue(left, right, x2);
    return line.GetShapePointRange({x1, line.GetY(x1)}, {x2, line.GetY(x2)});
}

/// The higher of the fill's bottom and a line, over the width of the fill.
CShape raisedTo(CShape bottom, const CShape& line) {
    const auto [left, right] = bottom.GetShapeRange();
    const CShape part = partBetween(line, left, right);
    // Without a crossing one line is higher over the whole width, so comparing at the middle is
    // enough: for a fill from 0 to 20, at x = 10.
    if (bottom.GetCrossPointList(part).empty()) {
        const double middle = (left + right) / 2;
        return part.GetY(middle) > bottom.GetY(middle) ? part : bottom;
    }
    // The crossings become vertices first; otherwise the raised line would cut straight across the
    // place where the higher line changes.
    bottom.InsCrossPoint(part);
    CShape raised;
    for (const CDPoint& vertex : bottom.points())
        raised.Add(vertex.x, std::max(vertex.y, part.GetY(vertex.x)));
    return raised;
}

}  // namespace

CDPoint CArcCase::GetCrackTop(const CShape* ground) const {
    return {strengthKey.crackX, ground ? ground->GetY(strengthKey.crackX) : kUndefined};
}

// Both directions point downwards, away from the head. An angle of 60° gives 240° when the head is
// on the right and −60° otherwise.
double CArcCase::GetCrackDirection(bool rightUpper) const {
    const double inclination = toRadians(GetCrackAngle());
    return rightUpper ? inclination + kPi : -inclination;
}

CDPoint CArcCase::GetCrackBottom(const CShape* ground, bool rightUpper) const {
    // With 60°, a length of 4 and the head on the left, the bottom lies 2 to the right of the top
    // and 3.46 below it.
    return GetCrackTop(ground) + unitVector(GetCrackDirection(rightUpper)) * GetCrackLength();
}

void CArcCase::GetWeakEditLine(const CSpTopograph* ground, CShape* out) const {
    if (!out) return;
    if (fillCrack.type == FillCrackType::DepthLine) {
        out->CopyPoints(fillCrack.depthLine);
    } else if (fillCrack.type == FillCrackType::UniformDepth && ground && isvalids(fillCrack.uniformDepth)) {
        out->CopyPoints(lowered(*ground, fillCrack.uniformDepth));
    } else {
        // Without a usable line the output is emptied, so the caller does not keep an earlier one.
        out->RemoveAll();
    }
}

void CArcCase::ConvertWeakEditLine(const CSpTopograph* ground) {
    // The old line goes first, so without ground, or with an undefined uniform depth, it ends up
    // empty.
    fillCrack.depthLine.RemoveAll();
    if (!ground) return;
    const CShapeArray* strata = ground->GetPolyArray();
    const CShape* fill = strata ? strata->GetAt(weakSoil_) : nullptr;

    // A type other than UniformDepth gets the bottom of the fill as its line and keeps its type.
    if (fillCrack.type != FillCrackType::UniformDepth) {
        if (fill) fillCrack.depthLine.CopyPoints(bottomOutline(*fill));
    } else if (isvalids(fillCrack.uniformDepth)) {
        const CShape uniform = lowered(*ground, fillCrack.uniformDepth);
        fillCrack.depthLine.CopyPoints(fill ? raisedTo(bottomOutline(*fill), uniform) : uniform);
        fillCrack.depthLine.DelSamePoint();
        // The type changes only once the line is built, and from then on GetWeakEditLine answers
        // with that line.
        fillCrack.type = FillCrackType::DepthLine;
    }
}

}  // namespace oru
