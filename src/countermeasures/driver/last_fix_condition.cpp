// Whether the results on a fixed slip surface still match the input.

#include <algorithm>
#include <set>

#include "model/cases/condition_list.h"
#include "model/files/document_version.h"
#include "orucalc/anchor_driver.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// Decides whether results on a fixed slip surface still fit the present input. After a calculation
// the method, strength set, cohesion and friction angle are noted, and later compared with the
// case within small tolerances. If they match, the first stored result is compared with the
// entered slip surface by strength types and by shape. For the construction flow the check also
// changes data: it gives the base case the anchor case's method and strength set.
constexpr int kFirstVersion = 456;

// The greatest differences that count as no change.
constexpr double kCohesionTolerance = 0.1;  // kN/m²
constexpr double kAngleTolerance = 0.001;   // degrees
constexpr double kFactorTolerance = 0.01;
constexpr double kHeightTolerance = 0.001;  // m

bool within(double tolerance, double a, double b) {
    // The added noise lets a difference equal to the tolerance pass: 30.1 and 30.0 differ by
    // slightly more than 0.1 in binary.
    return std::abs(a - b) <= tolerance + kNoise;
}

CLastFixCondition conditionOf(const CCase& analysisCase, const CConditionList& conditions) {
    const int id = analysisCase.GetCFID(&conditions);
    return {analysisCase.formula.type, id, conditions.GetC(id), conditions.GetF(id)};
}

bool matches(const CLastFixCondition& a, const CLastFixCondition& b) {
    // The strength set must be the same one, even if another set has equal cohesion and friction
    // angle.
    return a.formula == b.formula && a.strengthSetId == b.strengthSetId &&
           within(kCohesionTolerance, a.cohesion, b.cohesion) &&
           within(kAngleTolerance, a.frictionAngle, b.frictionAngle);
}

// Gives the base case the anchor case's method and strength set, and answers whether it had others.
bool bringIntoLine(const CConstructionData& cut) {
    if (!cut.m_pBaseCase || !cut.m_pCase) return false;
    CCase& base = *cut.m_pBaseCase;
    const FormulaCodes& formula = cut.m_pCase->formula;
    const int id = cut.m_pCase->GetCFID(cut.m_pCondList);
    const int baseId = base.GetCFID(cut.m_pCondList);
    // An id of -1 on either side does not count as a difference, so in that case the method alone
    // decides.
    if (base.formula.type == formula.type && (id == -1 || baseId == -1 || id == baseId)) return false;

    // Once changed, the two cases agree and a further call answers false, so the caller has to act
    // on the first true.
    base.SetCFID(id);
    base.formula.type = formula.type;
    base.formula.impounding = formula.impounding;
    return true;
}

template <class Surface>
std::set<StrengthType> strengthTypesOf(const Surface& surface) {
    std::set<StrengthType> types;
    for (int i = 0; i < surface.edgeCount(); ++i) {
        const StrengthType type = surface.GetStrengthType(i);
        // Each type counts once and others are ignored, so the number and order of the edges play
        // no part in the comparison.
        if (type >= StrengthType::CaseSet && type <= StrengthType::Residual) types.insert(type);
    }
    return types;
}

// Whether two lines agree at every vertex of either over the stretch that both cover.
bool coincide(const CShape& a, const CShape& b) {
    const double left = std::max(a.Left().x, b.Left().x);
    const double right = std::min(a.Right().x, b.Right().x);
    const auto agreeAt = [&](const CDPoint& vertex) {
        // The vertex is clamped to the common stretch, and one that moves by more than the point
        // tolerance lies outside and is passed over. With lines over 0 to 10 and 2 to 12, a vertex
        // at 0 moves to 2 and is skipped, while one at 5 is compared.
        const double x = RangeValue(left, right, vertex.x);
        return std::abs(x - vertex.x) > kPointTolerance || within(kHeightTolerance, a.GetY(x), b.GetY(x));
    };
    return std::ranges::all_of(a.points(), agreeAt) && std::ranges::all_of(b.points(), agreeAt);
}

}  // namespace

void CLastFixCondition::Serialize(CArchive& ar) {
    if (DazaGetDocVer() >= kFirstVersion) ar(formula, strengthSetId, cohesion, frictionAngle);
}

void CAnchorDriver::SetLastFixCondition() {
    // Without a case or condition list the earlier note stays in place.
    if (m_pCase && m_pCondList) m_lastFix = conditionOf(*m_pCase, *m_pCondList);
}

bool CAnchorDriver::IsSameFixCalcCondition(bool construction) {
    if (!m_pCase || !m_pCondList) return false;
    // This runs before the other checks, so the base case is brought into line even when one of
    // them would have given false anyway.
    if (construction && bringIntoLine(m_construction)) return false;
    if (!matches(m_lastFix, conditionOf(*m_pCase, *m_pCondList))) return false;
    if (m_results.empty()) return true;

    const CRepMeshPoint& first = *m_results.front()->m_pFixPoint;
    // The stored factor is compared in the flows on the case as entered; construction stages have
    // grounds of their own and skip it.
    if (!construction && !within(kFactorTolerance, m_pCase->storedFs, first.GetFs(false))) return false;
    const CSlideDrawObj* calculated = first.slipLine();
    if (!calculated) return true;

    // The surface to compare comes from the case that the stages took their slip from.
    const CCase* slipCase = construction ? m_construction.caseOf(m_construction.m_nSlipSource) : m_pCase;
    const CSpSlideFace* entered = slipCase ? slipCase->slipFace(m_pCondList) : nullptr;
    return entered && strengthTypesOf(*calculated) == strengthTypesOf(*entered) &&
           coincide(*calculated, *entered);
}

}  // namespace oru
