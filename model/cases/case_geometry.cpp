// The direction of a case's slope, its slip surface and its cracks.

#include "model/cases/condition_list.h"
#include "model/shapes/crack_line.h"
#include "model/shapes/shapes.h"

namespace oru {
namespace {

// How much higher the ground is at the right end of the slip face than at its left end.
double riseOver(const CShape& ground, const CShape& face) {
    const auto [left, right] = ground.GetShapeRange();
    const auto heightAt = [&, low = left, high = right](double x) {
        return ground.GetY(RangeValue(low, high, x));
    };
    return heightAt(face.Right().x) - heightAt(face.Left().x);
}

// Takes the edge at the upper end: edge 0, or the last edge, reversed so that it too runs inwards
// from the end of the surface. An arc, or a surface of fewer than two edges, gives an empty line.
CrackLine headSection(const CSlideDrawObj& surface) {
    if (surface.edgeCount() < 2) return {};
    const Edge section =
        surface.IsRightUpper() ? surface.edge(surface.edgeCount() - 1).reversed() : surface.edge(0);
    return section.isArc() ? CrackLine{} : CrackLine{section.from, section.to};
}

// OfFormula is resolved first and needs a Janbu-family formula: ShinJanbu with Single becomes
// CollapseWall, with Beginning it becomes Crown. A kind named by the caller skips that test, but
// its crack must still be marked as considered.
CrackLine crackOf(const CCase& analysisCase, const CConditionList* list, CrackKind kind) {
    if (kind == CrackKind::OfFormula) {
        if (!analysisCase.formula.isJanbuFamily()) return {};
        kind = analysisCase.formula.hasCollapseBelt() ? CrackKind::CollapseWall : CrackKind::Crown;
    }
    const bool crown = kind == CrackKind::Crown;
    const Crack& crack =
        crown ? static_cast<const Crack&>(analysisCase.crownCrack) : analysisCase.collapseWall;
    if (!crack.considered) return {};

    const CShape* ground = analysisCase.ground(list);
    const auto surface = analysisCase.slipSurface(list);
    if (!ground || !surface) return {};
    // The head section replaces the traced line, so the crack's x and angle play no part here.
    if (crown && analysisCase.crownCrack.alongLastSection) return headSection(*surface);
    // A crown crack descends towards the toe, and the wall of a collapse belt towards the head.
    return traceCrack(*ground, *surface, crack.x, crack.angle, crown != surface->IsRightUpper());
}

// Both points are written on every path, so no old value survives in them; a crack with one
// invalid end counts as none.
bool giveEnds(const CrackLine& crack, CDPoint* top, CDPoint* bottom) {
    const bool found = crack.top.IsValidPoint() && crack.bottom.IsValidPoint();
    *top = found ? crack.top : CDPoint();
    *bottom = found ? crack.bottom : CDPoint();
    return found;
}

}  // namespace

// Where several parts of the face lie below the ground, the first is used. Without a ground, or
// with nothing below it, the face is returned as entered.
std::optional<CSlideDrawObj> CCase::slipSurface(const CConditionList* list) const {
    const CSpSlideFace* face = slipFace(list);
    if (!face || face->GetSize() < 2) return std::nullopt;
    CSlideDrawObj entered = face->surface();
    if (const CShape* line = ground(list)) {
        auto parts = entered.partsBelow(*line, SlideFit::Given);
        if (!parts.empty()) return std::move(parts.front());
    }
    return entered;
}

bool CCase::IsRightUpper(const CConditionList* list) const {
    const CShape* line = ground(list);
    if (!line) return false;
    // An embankment has two faces, and a fixed slip face tells which of them is meant.
    const CShape* face = searchesCircles || trialFace_ ? nullptr : slipFace(list);
    // The list cannot be null here: ground() finds no line without one, and the method has then
    // returned.
    if (list->GetNorimenProperty() == 0 && face && face->GetSize() >= 2) {
        // Ground heights of 12 at the face's right end and 8 at its left give a rise of 4, so the
        // right is upper. A rise within the tolerance leaves the decision to the whole ground
        // line.
        if (const double rise = riseOver(*line, *face); std::abs(rise) > kPointTolerance) return rise > 0;
    }
    return line->IsRightUpper();
}

bool CCase::GetCrackCoordinates(const CConditionList* list, CDPoint* top, CDPoint* bottom,
                                CrackKind kind) const {
    return giveEnds(crackOf(*this, list, kind), top, bottom);
}

// Unlike GetCrackCoordinates, this depends on neither the formula nor the considered flag.
bool CCase::GetEndSlideSection(const CConditionList* list, CDPoint* top, CDPoint* bottom) const {
    const auto surface = slipSurface(list);
    return giveEnds(surface ? headSection(*surface) : CrackLine{}, top, bottom);
}

bool CCase::IsCaseRelationShip(const CCase* earlier, const CConditionList* list, Earthwork work) const {
    const CShape* after = ground(list);
    const CShape* before = earlier ? earlier->ground(list) : nullptr;
    return after && before && after->IsShapeInclusiveRelation(*before, work);
}

}  // namespace oru
