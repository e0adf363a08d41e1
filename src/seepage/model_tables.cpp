// The tables of the data file, from the analysis case.

#include <algorithm>

#include "model/cases/condition_list.h"
#include "orucalc/perco_driver.h"

namespace oru {
namespace {

// Gives 0-based places in the table, unlike numberOfNodeAt, which counts from 1. Points that are
// invalid or not in the table are dropped, so the result can be shorter than the input.
std::vector<int> nodesOf(const std::vector<CDPoint>& points, const CShape& table) {
    std::vector<int> nodes;
    for (const CDPoint& point : points) {
        const int node = point.IsValidPoint() ? table.FindJustPoint(point) : -1;
        if (node >= 0) nodes.push_back(node);
    }
    return nodes;
}

// From its first vertex on, and without the closing one.
std::vector<CDPoint> clockwiseOutline(const CShape& polygon) {
    std::vector<CDPoint> outline = polygon.points();
    if (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
    // A positive area means counter-clockwise. Reversing all but the first vertex turns A B C D
    // into A D C B, so the outline still starts at A.
    if (polygon.GetArea() > 0) std::reverse(outline.begin() + 1, outline.end());
    return outline;
}

StratumRec recordOf(const CSpStratum& stratum, const CShape& table, int unsaturatedSet) {
    const CStratumProp& soil = stratum.prop();
    // Negative values become 0 in the fields that use this; the three seepage values go through as
    // they are.
    const auto orZero = [](double value) { return std::max(0.0, value); };
    const std::vector<int> nodes = nodesOf(clockwiseOutline(stratum), table);
    // Each unsaturated set owns two neighbouring curves: set 0 has curves 0 and 1, set 1 has 2 and
    // 3.
    const Point2DArray& curve1 = soil.GetNuvTokuseiData(2 * unsaturatedSet);
    const Point2DArray& curve2 = soil.GetNuvTokuseiData(2 * unsaturatedSet + 1);
    return {.name = soil.name,
            .nodeCount = countOf(nodes),
            .color = soil.colour,
            .nodes = nodes,
            .cohesion = orZero(soil.cohesion),
            .friction = orZero(soil.frictionAngle),
            .gammaWet = orZero(soil.wetUnitWeight),
            .gammaSat = orZero(soil.saturatedUnitWeight),
            .propText19 = soil.unsaturatedSet,
            .propText18 = soil.unsaturatedFile,
            .curveSize1 = countOf(curve1),
            .curveSize2 = countOf(curve2),
            .curve1 = curve1,
            .curve2 = curve2,
            .seepValue15 = soil.permeabilityX,
            .seepValue16 = soil.permeabilityY,
            .seepValue17 = soil.specificStorage,
            .meshValue21 = orZero(soil.meshSizeX),
            .meshValue22 = orZero(soil.meshSizeY)};
}

// A missing list gives no records. Shapes that are not strata are skipped, so the place of a
// record can differ from that of its shape in the list.
std::vector<StratumRec> recordsOf(const CShapeArray* strata, const CShape& table, int unsaturatedSet) {
    std::vector<StratumRec> records;
    for (int i = 0; strata && i < strata->GetSize(); ++i) {
        if (const CSpStratum* stratum = asStratum(strata->GetAt(i)))
            records.push_back(recordOf(*stratum, table, unsaturatedSet));
    }
    return records;
}

// The 1-based number of the node at the point, which becomes a node if there is none.
int numberOfNodeAt(const CDPoint& point, std::vector<CDPoint>& nodes) {
    // The place is taken as a distance before the list grows, because push_back can invalidate
    // iterators. With 8 nodes and no match it is 8, the point becomes the ninth node, and the
    // number returned is 9.
    const auto place = std::ranges::find(nodes, point) - nodes.begin();
    if (place == countOf(nodes)) nodes.push_back(point);
    return static_cast<int>(place) + 1;
}

// What the ranges leave of the surface. Each stretch reaches to the end vertices of its neighbouring ranges.
std::vector<CShape> stretchesOutside(const std::vector<RangeRec>& ranges, const CShape& surface) {
    // With eight vertices, 0 to 7, and a range from 2 to 4, the flags are set for 2, 3 and 4. The
    // stretches are then 0 to 2 and 4 to 7: vertices 2 and 4 belong to the range and also end the
    // stretches beside it.
    std::vector<bool> cutOut(surface.points().size());
    for (const RangeRec& range : ranges) {
        const int first = surface.FindJustPoint({range.x1, range.y1});
        const int last = surface.FindJustPoint({range.x2, range.y2});
        // A range cuts nothing if an end is not a vertex of the surface or if it runs backwards
        // along it.
        if (first >= 0 && first <= last) std::fill(cutOut.begin() + first, cutOut.begin() + last + 1, true);
    }

    std::vector<CShape> stretches;
    bool open = false;
    for (int i = 0; i < surface.GetSize(); ++i) {
        const bool goesOn = !cutOut[i] && i + 1 < surface.GetSize();
        // A stretch that opens after a range starts with the vertex before, which is the range's
        // last one.
        if (goesOn && !open) stretches.push_back(i > 0 ? CShape{surface.GetAt(i - 1)} : CShape());
        if (goesOn || open) stretches.back().Add(surface.GetAt(i));
        open = goesOn;
    }
    return stretches;
}

// The nodes on the vertical through `foot`, from there upwards.
HeadGroupRec sideAt(const CDPoint& foot, double head, const CShape& nodes) {
    CShape side;
    for (const CDPoint& node : nodes.points()) {
        // The exact comparison works because the x of the foot is itself taken from one of the
        // nodes.
        if (node.x == foot.x) side.Add(node);
    }
    side.Sort(foot);
    return {.count = side.GetSize(), .head = head, .nodes = nodesOf(side.points(), nodes)};
}

}  // namespace

// Rebuilds the tables from the case, replacing what an earlier call left. The nodes come first,
// since strata and boundaries refer to them by place, and the header counts are taken once the
// lists are complete. The condition list and the case are used without a test and must not be
// null. The case is also given a pointer back to this driver.
void CPercoDriver::SetOrudata(CConditionList* cond, CCase* cs, CArcCase* arc, CRepeatList* rep) {
    cs->seepageDriver = this;
    m_pCase = cs;
    m_pCondList = cond;
    m_pArcCase = arc;
    m_pRepeatList = rep;

    CShape vertexTable;
    cond->MakeVertexTable(cs, &vertexTable);
    m_Nodes = vertexTable.points();
    m_Strata = recordsOf(cs->strata(cond), vertexTable, m_nHeader[kUnsaturatedSet]);
    const CSpWaterLevel* water = cs->waterLevel(cond);
    // A water line needs two points. A shorter one counts as none, and SetWaterLevelFix then makes
    // no head groups.
    m_WaterLine = water && water->GetSize() >= 2 ? water->points() : std::vector<CDPoint>();
    m_InnerNodeNo.clear();
    // Inner points that match no vertex are appended to m_Nodes, behind the vertices, so the
    // places already given to the strata stay valid. The node count must therefore be taken after
    // this loop.
    for (const CDPoint& point : m_InnerPoints) m_InnerNodeNo.push_back(numberOfNodeAt(point, m_Nodes));

    m_nHeader[kNodeCount] = countOf(m_Nodes);
    m_nHeader[kStratumCount] = countOf(m_Strata);
    m_nHeader[kInnerNodeCount] = countOf(m_InnerNodeNo);
    m_nHeader[kWaterLinePointCount] = countOf(m_WaterLine);
    m_nHeader[kPartialRegionCount] = countOf(m_PartialRegions);
    m_nRainWaveCount = countOf(m_RainWave);

    SetSintoData(Boundary::SeepageFace, cond, cs, &vertexTable);
    SetSintoData(Boundary::Rainfall, cond, cs, &vertexTable);
    // Works from m_WaterLine and m_Nodes, so both have to be filled by now.
    SetWaterLevelFix(cond, cs, &vertexTable);
}

// Fills the groups of one kind of boundary with the nodes of the surface stretches that the user's
// ranges leave over; the ranges themselves are what is kept out. Without strata there is no
// surface, and the count becomes 0 along with the list.
void CPercoDriver::SetSintoData(Boundary kind, const CConditionList* cond, const CCase* cs,
                                const CShape* vertexTable) {
    const bool isFace = kind == Boundary::SeepageFace;
    std::vector<NodeGroupRec>& groups = isFace ? m_FaceGroups : m_RainGroups;
    groups.clear();
    if (const CShapeArray* strata = cs->strata(cond)) {
        const auto surface = strata->CreateTopoFromStratum();
        for (const CShape& stretch : stretchesOutside(isFace ? m_FaceRanges : m_RainRanges, *surface)) {
            const std::vector<int> nodes = nodesOf(stretch.points(), *vertexTable);
            groups.push_back({countOf(nodes), nodes});
        }
    }
    m_nHeader[isFace ? kFaceGroupCount : kRainGroupCount] = countOf(groups);
}

void CPercoDriver::SetWaterLevelFix(const CConditionList*, const CCase*, const CShape*) {
    m_HeadGroups.clear();
    if (!m_WaterLine.empty() && !m_Nodes.empty()) {
        const CShape nodes(m_Nodes);
        // The two sides are the verticals through the leftmost and the rightmost node. Both feet
        // lie at the lowest y of the whole model, so no node of a side is below its foot.
        const auto [left, right] = std::ranges::minmax(m_Nodes, {}, &CDPoint::x);
        const double bottom = std::ranges::min(m_Nodes, {}, &CDPoint::y).y;
        // A line that was entered from right to left must not exchange the two heads.
        CShape water(m_WaterLine);
        // Turns only the copy, so m_WaterLine keeps the order in which it was entered. The left
        // head is then the y of the first point and the right head that of the last.
        water.LeftToRight();
        if (m_bFixLeft) m_HeadGroups.push_back(sideAt({left.x, bottom}, water.GetStartPoint()->y, nodes));
        if (m_bFixRight) m_HeadGroups.push_back(sideAt({right.x, bottom}, water.GetEndPoint()->y, nodes));
    }
    // Set in every case, so that a count from an earlier call does not outlive its groups.
    m_nHeader[kHeadGroupCount] = countOf(m_HeadGroups);
}

}  // namespace oru
