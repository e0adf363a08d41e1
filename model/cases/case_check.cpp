// The methods take undefined values as they come, so this check stands between a gap in the input and a
// meaningless safety factor. It asks only for the values that the calculation will read.

#include <algorithm>

#include "model/cases/condition_list.h"
#include "model/cases/strength_records.h"
#include "model/shapes/shapes.h"

namespace oru {
namespace {

// A stretch of the slip surface with one strength type and in one stratum.
struct Stretch {
    StrengthType strength;
    const CSpStratum* stratum;  // null where the surface runs below the strata or through a gap in them
};

// Strata drawn by hand may fall short of the ground by this much without leaving a gap (m).
constexpr double kSkin = 0.01;

// Cuts the surface at its own vertices and at its crossings with the strata, then samples each
// piece once at its middle. Vertices at x = 0 and 10 with a crossing at 4 give samples at 2 and 7.
// Sampling between the cuts keeps the lookup off the boundaries, where the stratum would be
// ambiguous.
std::vector<Stretch> stretchesOf(const CSlideDrawObj& surface, const CShape& ground,
                                 const CShapeArray& strata) {
    std::vector<double> xs;
    for (const CDPoint& vertex : surface.points()) xs.push_back(vertex.x);
    for (const CShape* stratum : strata) {
        if (!stratum) continue;
        for (const CDPoint& crossing : surface.GetCrossPointList(*stratum)) xs.push_back(crossing.x);
    }
    // Crossings are appended stratum by stratum, so the cuts must be sorted before neighbours can
    // be paired.
    std::ranges::sort(xs);

    std::vector<Stretch> stretches;
    for (int i = 1; i < countOf(xs); ++i) {
        // A crossing at a vertex, or one shared by two strata, yields the same x twice.
        if (xs[i] - xs[i - 1] < kPointTolerance) continue;
        const double x = (xs[i - 1] + xs[i]) / 2;
        const double y = surface.GetY(x);
        const CSpStratum* stratum = strata.findStratum({x, y});
        // A piece in no stratum is kept only if it runs clearly below the ground. With the ground
        // at 5.00 m, a surface at 4.995 m is dropped as a drawing gap, while one at 4.90 m stays
        // with a null stratum.
        if (stratum || y < ground.GetY(x) - kSkin)
            stretches.push_back({surface.GetStrengthOfPosition(x), stratum});
    }
    return stretches;
}

// Looks at the stratum's vertices only. A vertex at an x where the surface has no height does not
// count.
bool reachesAbove(const CShape& stratum, const CSlideDrawObj& surface) {
    return std::ranges::any_of(stratum.points(), [&](const CDPoint& vertex) {
        const double base = surface.GetY(vertex.x);
        return isvalids(base) && vertex.y > base + kPointTolerance;
    });
}

bool areDefined(double first, double second) {
    return isvalids(first) && isvalids(second);
}

bool hasResidualStrength(const CStratumProp& soil, const CCase& analysisCase, const CConditionList& list) {
    const auto isSetIn = [](const auto* record) {
        return record && areDefined(record->residualCohesion, record->residualFrictionAngle);
    };
    // The mode picks the record to read: the soil of the stretch itself, or one looked up through
    // the list and the case. A record that is not found counts as no strength.
    const StrengthType source = residualSource(analysisCase.residualStrengthMode);
    return source == StrengthType::Stratum ? isSetIn(&soil)
                                           : isSetIn(strengthRecord(source, list, analysisCase));
}

// Asks for exactly the values that the stretch's strength type uses, so a friction-only type
// passes without a cohesion.
bool hasStrength(const Stretch& stretch, const CCase& analysisCase, const CConditionList& list) {
    using enum StrengthType;
    // Stands in for the soil of a stretch without a stratum, so the cases below need no null test.
    static const CStratumProp kNoSoil;
    const CStratumProp& soil = stretch.stratum ? stretch.stratum->prop() : kNoSoil;
    const int id = analysisCase.GetCFID(&list);
    switch (stretch.strength) {
        case CaseSet: return areDefined(list.GetC(id), list.GetF(id));
        case CaseFriction: return isvalids(list.GetF(id));
        case Stratum:
        case StratumFriction:
            // A soil marked this way is judged by the case's back-calculated pair, whatever its
            // own values are. The test comes before the friction-only one, so it applies to both
            // stratum types.
            if (soil.usesBackCalculatedStrength)
                return areDefined(analysisCase.backCohesion, analysisCase.backFrictionAngle);
            if (stretch.strength == StratumFriction) return isvalids(soil.frictionAngle);
            // Where cohesion grows with depth, the reference cohesion is the value that has to be
            // entered.
            return areDefined(soil.cohesionGrowsWithDepth ? soil.referenceCohesion : soil.cohesion,
                              soil.frictionAngle);
        case Specified1:
        case Specified2:
        case Specified3: return list.specifiedStrength(stretch.strength)->isDefined();
        case Peak: return areDefined(soil.peakCohesion, soil.peakFrictionAngle);
        case Residual: return hasResidualStrength(soil, analysisCase, list);
        case Own: return true;
        default: return false;
    }
}

bool needsImpoundingLevel(const CCase& analysisCase) {
    return analysisCase.formula.type == FormulaType::Impounded ||
           analysisCase.formula.type == FormulaType::Chebotarioff;
}

// Needs a ground and strata, which it dereferences unchecked; CheckValidDataSetting tests for both
// first. Unit weights are checked before strengths, so a case that lacks both reports
// NoUnitWeight.
CaseCheck checkSoils(const CCase& analysisCase, const CConditionList& list, const CSlideDrawObj& surface) {
    const CShapeArray& strata = *analysisCase.strata(&list);
    const std::vector<Stretch> stretches = stretchesOf(surface, *analysisCase.ground(&list), strata);
    // Saturated weight matters only with water present, either as an active water level or through
    // a formula that works with an impounded one.
    const bool wet = analysisCase.waterLevel(&list) || needsImpoundingLevel(analysisCase);

    for (const CShape* shape : strata) {
        const CSpStratum* stratum = asStratum(shape);
        if (!stratum) continue;
        // Two tests are needed. A stratum lying wholly above the surface has no stretch in it,
        // while a wide layer may have all its vertices beyond the ends of the surface and still be
        // cut by it.
        const bool slides =
            reachesAbove(*stratum, surface) || std::ranges::count(stretches, stratum, &Stretch::stratum) > 0;
        const CStratumProp& soil = stratum->prop();
        if (slides && (!isvalids(soil.wetUnitWeight) || (wet && !isvalids(soil.saturatedUnitWeight))))
            return CaseCheck::NoUnitWeight;
    }
    const auto isKnown = [&](const Stretch& stretch) { return hasStrength(stretch, analysisCase, list); };
    return std::ranges::all_of(stretches, isKnown) ? CaseCheck::Ok : CaseCheck::NoStrength;
}

}  // namespace

// The order of the checks decides which gap is reported, and the later ones rely on the earlier.
CaseCheck CCase::CheckValidDataSetting(const CConditionList* list) const {
    const CShape* line = ground(list);
    if (!line || line->GetSize() < 2) return CaseCheck::NoGround;
    if (!strata(list) || strata(list)->empty()) return CaseCheck::NoStrata;

    // A circle search may go without a slip face, and then soils are not checked here. If a face
    // is active, its soils are checked even for a search.
    if (const auto surface = slipSurface(list)) {
        if (const CaseCheck soils = checkSoils(*this, *list, *surface); soils != CaseCheck::Ok) return soils;
    } else if (!searchesCircles) {
        return CaseCheck::NoSlipFace;
    }

    if (hasSeismic(loadingMode) && !isvalids(kh)) return CaseCheck::NoSeismicCoefficient;
    // A level that was entered but is switched off counts as missing.
    if (needsImpoundingLevel(*this) && !(impounding.levelSet && isvalids(impounding.level)))
        return CaseCheck::NoImpoundingLevel;
    return CaseCheck::Ok;
}

}  // namespace oru
