// Joining segments into contour lines, and contour lines into a water line.

#include "model/shapes/shape_array.h"

namespace oru {
namespace {

// A mesh is made from coordinates in whole millimetres, so its surface misses the ground by up to this (m).
constexpr double kSurfaceTolerance = 2e-3;

std::vector<CShape> distinctLinesOf(const CShapeArray& shapes) {
    std::vector<CShape> lines;
    for (const CShape* shape : shapes) {
        if (!shape || shape->GetSize() < 2) continue;
        const auto isSame = [shape](const CShape& line) { return line.IsSameShape(*shape); };
        if (std::ranges::none_of(lines, isSame)) lines.emplace_back(shape->points());
    }
    return lines;
}

// Moves unused lines onto the end of the chain for as long as one meets it.
void extend(CShape& chain, std::vector<CShape>& unused) {
    const auto meetsEnd = [&](const CShape& line) {
        return *line.GetStartPoint() == *chain.GetEndPoint() || *line.GetEndPoint() == *chain.GetEndPoint();
    };
    for (auto next = std::ranges::find_if(unused, meetsEnd); next != unused.end();
         next = std::ranges::find_if(unused, meetsEnd)) {
        if (*next->GetStartPoint() != *chain.GetEndPoint()) next->Reverse();
        for (int i = 1; i < next->GetSize(); ++i) chain.Add(next->GetAt(i));
        unused.erase(next);
    }
}

// The point itself when it lies on the ground, as it may on a wall; otherwise the ground over it.
CDPoint groundAt(const CDPoint& point, const CShape& ground) {
    const double y = ground.GetY(point.x);
    return ground.IsPointOnline(point, kSurfaceTolerance) || !isvalids(y) ? point : CDPoint(point.x, y);
}

}  // namespace

std::unique_ptr<CShapeArray> CShapeArray::JointEasy2() const {
    auto joined = std::make_unique<CShapeArray>();
    std::vector<CShape> unused = distinctLinesOf(*this);
    while (!unused.empty()) {
        CShape& chain = *joined->Add(unused.front().Copy());
        unused.erase(unused.begin());
        for (int end = 0; end < 2; ++end) {
            extend(chain, unused);
            chain.Reverse();
        }
    }
    return joined;
}

CShape CShapeArray::SimpleConnect(const CShape& ground,
                                  const std::function<bool(double, double)>& isSaturated) const {
    std::vector<CShape> pieces = distinctLinesOf(*this);
    for (CShape& piece : pieces) piece.LeftToRight();
    std::ranges::stable_sort(pieces, {}, [](const CShape& piece) { return piece.GetStartPoint()->x; });
    CShape surface(ground.points());
    surface.LeftToRight();

    CShape line;
    const auto follow = [&](const CShape& stretch) {
        for (const CDPoint& point : stretch.points()) {
            if (line.GetSize() == 0 || point.x > line.GetEndPoint()->x - kNoise) line.Add(point);
        }
    };
    const auto crossGapTo = [&](const CDPoint& to) {
        const CDPoint from = *(line.GetSize() == 0 ? surface.GetStartPoint() : line.GetEndPoint());
        if (to.x - from.x > kSurfaceTolerance && isSaturated(from.x, to.x))
            follow(surface.GetShapePointRange(groundAt(from, surface), groundAt(to, surface)));
    };
    const bool hasGround = surface.GetSize() >= 2;
    for (const CShape& piece : pieces) {
        if (hasGround) crossGapTo(*piece.GetStartPoint());
        follow(piece);
    }
    if (hasGround) crossGapTo(*surface.GetEndPoint());
    line.DelSamePoint();
    return line;
}

}  // namespace oru
