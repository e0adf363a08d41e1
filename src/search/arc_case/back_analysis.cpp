// The strength of the unknown strata from the results of a search. Each circle has the assumed safety
// factor on its line c / C0 + tan φ / tan φ0 = 1; the circle that asks for the most strength governs.

#include <algorithm>
#include <cmath>

#include "model/values/units.h"
#include "orucalc/arc_case.h"
#include "orucalc/trial_circle.h"

namespace oru {
namespace {

using Results = CPtrArray<CRepMeshPoint>;

/// A circle with no more driving force than this has no safety factor.
constexpr double kLeastDriving = 1e-6;

void assign(BackAnalysisResult& circle, const BackStrength& strength) {
    circle.c = strength.c;
    circle.phi = strength.phi;
    circle.tanPhi = strength.tanPhi;
}

// What is found is rounded up, so that no circle falls below the assumed factor.

BackStrength findFriction(const Results& results, double c) {
    if (!isvalids(c)) return {};
    BackStrength governing{.c = c};
    for (CRepMeshPoint* trial : results) {
        BackAnalysisResult& circle = trial->back;
        if (!(circle.c0 > 0) || !isvalids(circle.tanPhi0)) continue;
        const double exact = toDegrees(std::atan((1 - c / circle.c0) * circle.tanPhi0));
        const double phi = CUnitFilter::RoundUnitUp(exact, Quantity::FrictionAngle);
        const BackStrength own{c, phi, round(std::tan(toRadians(phi)), Quantity::TanFriction)};
        assign(circle, own);
        if (own.tanPhi > governing.tanPhi) governing = own;
    }
    return governing.phi > 0 ? governing : BackStrength{.c = c};
}

BackStrength findCohesion(const Results& results, double phi, double tanPhi) {
    if (!isvalids(tanPhi)) return {};
    double largest = kUndefined;
    for (CRepMeshPoint* trial : results) {
        BackAnalysisResult& circle = trial->back;
        if (!(circle.tanPhi0 > 0) || !isvalids(circle.c0)) continue;
        const double c =
            CUnitFilter::RoundUnitUp((1 - tanPhi / circle.tanPhi0) * circle.c0, Quantity::Cohesion);
        assign(circle, {c, phi, tanPhi});
        largest = std::max(largest, c);
    }
    return {largest > 0 ? largest : kUndefined, phi, tanPhi};
}

/// Gives every circle its factor Fs = (R + Σ(N − U) tan φ + c Σl) / T, and answers the smallest.
double applyStrength(const Results& results, const BackStrength& strength) {
    double smallest = kUndefined;
    if (!isvalids(strength.c) || !isvalids(strength.tanPhi)) return smallest;
    for (CRepMeshPoint* trial : results) {
        BackAnalysisResult& circle = trial->back;
        if (!(circle.driving > kLeastDriving)) continue;
        circle.unknownResistance =
            round(circle.unknownNormal * strength.tanPhi + strength.c * circle.unknownLength,
                  Quantity::ResistingForce);
        circle.fs = round((circle.knownResistance + circle.unknownResistance) / circle.driving,
                          Quantity::SafetyFactor);
        if (!isvalids(smallest) || circle.fs < smallest) smallest = circle.fs;
    }
    return smallest;
}

}  // namespace

int CArcCase::GetGyaku(int stratum) const {
    return hasIndex(backAnalysisFlags_, stratum) ? static_cast<int>(backAnalysisFlags_[stratum]) : 0;
}

void CArcCase::SetGyaku(int stratum, int flag) {
    if (stratum < 0) return;
    if (stratum >= countOf(backAnalysisFlags_)) backAnalysisFlags_.resize(stratum + 1);
    backAnalysisFlags_[stratum] = flag;
}

void CArcCase::CalcCFai() {
    Results results;
    SerialResult(&results);
    for (CRepMeshPoint* trial : results) trial->back.c = trial->back.phi = trial->back.fs = kUndefined;

    BackStrength& given = backAnalysis.given;
    BackStrength& governing = backAnalysis.governing;
    if (backAnalysis.fixMode == FixMode::CohesionGiven) {
        governing = findFriction(results, given.c);
        given.phi = governing.phi;
        given.tanPhi = governing.tanPhi;
    } else if (backAnalysis.fixMode == FixMode::FrictionGiven) {
        governing = findCohesion(results, given.phi, given.tanPhi);
        given.c = governing.c;
    } else {
        governing = given;
        for (CRepMeshPoint* trial : results) assign(trial->back, given);
    }
    backAnalysis.minFs = applyStrength(results, governing);
}

CRepMeshPoint* CArcCase::GetMinFsMeshPoint() const {
    // Without a minimum no circle governs, though the undefined factors of the circles would match it.
    if (!isvalids(backAnalysis.minFs)) return nullptr;
    const auto found = std::ranges::find(resultList, backAnalysis.minFs,
                                         [](const CRepMeshPoint* trial) { return trial->back.fs; });
    return found == resultList.end() ? nullptr : *found;
}

}  // namespace oru
