// The forces of the geotextiles on a slip surface, and the safety factors after them. A sheet holds
// with its tensile strength, or with the pull-out resistance of its anchorage where that is less.

#include <algorithm>
#include <cmath>

#include "countermeasures/anchorage_strip.h"
#include "countermeasures/force_tally.h"
#include "model/shapes/topograph.h"
#include "model/values/defined_arithmetic.h"
#include "model/values/units.h"
#include "orucalc/anchor_data.h"

namespace oru {
namespace {

sRESULTANCHOR& recordOf(CAnchor& sheet, bool quake) {
    return quake ? sheet.m_resultQuake : sheet.m_result;
}

// An iteration that has failed leaves sums that mean nothing, although they look like any others.
bool iterationFailed(const LoadingResult& bare, const CCase& analysisCase) {
    // Without a driving force, a factor that is not ordinary is no failure of the iteration, and
    // factorAfter is left to judge it.
    return analysisCase.IsCalcBishopJanbu() && !isOrdinary(bare.fs) && bare.t > 0;
}

// Drops a sheet that lies on the surface, or that the sliding mass would push rather than pull.
void dropIfUnusable(CAnchor& sheet, const CShape* ground) {
    constexpr double kOnLine = 1e-6;
    // Both ends must be on the ground line; a sheet that touches it with one end is kept.
    const bool onSurface = ground && ground->IsPointOnline(sheet.m_headPt, kOnLine) &&
                           ground->IsPointOnline(sheet.m_tipPt, kOnLine);
    // The caller has already checked that the angle is valid. An undefined one would count as
    // negative here and mark the sheet as unusable.
    if (!onSurface && sheet.m_beta >= 0) return;
    if (!onSurface) sheet.m_crossState = CrossState::UnusableSheet;
    // Clearing the angle and the crossing makes actsOnSlip false, which is how the caller learns
    // that the sheet was dropped.
    sheet.m_beta = kUndefined;
    sheet.m_crossPt.ResetPoint();
}

// Takes the lesser of the tensile strength and the pull-out resistance: with 40 and 55 the design
// force is 40.
void setDesignForce(CAnchor& sheet, bool quake, const AnchorageStrip& strip, const CAnchorData& data) {
    sRESULTANCHOR& record = recordOf(sheet, quake);
    record.m_geoLength = strip.length();
    record.m_sigmaV = strip.verticalStress(quake);
    if (record.m_geoLength <= 0) {
        // No anchorage means a known force of zero, not an undefined one, so the sheet is still
        // counted and the sums stay defined.
        record.m_tp = record.m_designT = 0;
        return;
    }
    record.m_tp = data.GetTp(&sheet, quake, record.m_geoLength, record.m_sigmaV);
    // The undefined value is the least of all, so an unknown limit leaves the force unknown.
    record.m_designT = round(std::min(sheet.GetTA(quake), record.m_tp), Quantity::GeotextileValue);
}

// For TensileStrength the force counts in full. Otherwise it is scaled by sin β tan φ + cos β:
// with β = 30°, tan φ = 0.5 and a force of 50, the share is 0.25 + 0.866 and the result about
// 55.8.
CountermeasureSums forcesOnSlip(const CAnchor& sheet, double designForce, AnchorEffect effect) {
    double share = 1;
    // Skipping the share for a zero force keeps the result at zero even where tan φ is undefined.
    if (effect != AnchorEffect::TensileStrength && designForce != 0) {
        const double beta = toRadians(round(sheet.m_beta, Quantity::AnchorForce));
        share = definedSum(definedProduct(std::sin(beta), sheet.m_tanPhiUsed), std::cos(beta));
    }
    const double added = round(definedProduct(share, designForce), Quantity::AnchorForce);
    // The whole force goes into the resistance, whichever formula is set. The restraining part
    // only repeats it for the record and is not added twice, because factorAfter reads just the
    // added resistance and the driving change.
    return {.addedResistance = added, .restraining = effect == AnchorEffect::Tightening ? 0 : added};
}

}  // namespace

// The stratum at the midpoint stands for the whole sheet, even one that passes through several.
// Null when an end is undefined, there is no ground, or no stratum is found there.
const CSpStratum* CAnchorData::geotextileStratum(const CAnchor& sheet) const {
    if (!sheet.m_headPt.IsValidPoint() || !sheet.m_tipPt.IsValidPoint()) return nullptr;
    const CShapeArray* strata = ground() ? ground()->GetPolyArray() : nullptr;
    return strata ? strata->findStratum((sheet.m_headPt + sheet.m_tipPt) / 2, false) : nullptr;
}

// The sheet's own c and φ serve as the fallback; a stratum that is found replaces both, never one
// alone.
void CAnchorData::GetGeotextCFai(const CAnchor* sheet, double& c, double& phi) const {
    c = sheet->m_geoC;
    phi = sheet->m_geoPhi;
    if (!m_bGeoCFaiStratum) return;
    if (const CSpStratum* stratum = geotextileStratum(*sheet)) {
        c = stratum->GetPropValue(StratumProperty::Cohesion);
        phi = stratum->GetPropValue(StratumProperty::FrictionAngle);
    }
}

// With c = 5, φ = 30°, σv = 60, no coefficients, L = 2 and Fs = 2, the shear is 5 + 34.6 and Tp
// about 79.3.
double CAnchorData::GetTp(const CAnchor* sheet, bool quake, double length, double sigmaV) const {
    double c = kUndefined;
    double phi = kUndefined;
    GetGeotextCFai(sheet, c, phi);
    // Must precede the tangent, which would turn the undefined value into a number that looks
    // real.
    if (!isvalids(phi)) return kUndefined;

    // Tp = 2 (cc c + cp σv tan φ) L / Fs, since the soil grips both faces of the sheet.
    const bool corrected = sheet->m_bGeoCoef;
    const double shear =
        definedSum(definedProduct(corrected ? sheet->m_coefC : 1.0, c),
                   definedProduct(corrected ? sheet->m_coefPhi : 1.0, sigmaV, std::tan(toRadians(phi))));
    return definedQuotient(definedProduct(2.0, shear, length),
                           quake ? sheet->m_geoPullFsQuake : sheet->m_geoPullFs);
}

// Computes the sheets up to `last` against one slip surface for each loading asked for, then
// writes the factors and sums into the point and the totals onto a sheet.
void CAnchorData::KeisanVer8Geotextile(int last, CRepMeshPoint* point, std::optional<LoadingMode> loading) {
    const LoadingMode mode = loading.value_or(m_pCase->GetQuake());
    // Comes before the loop because actsOnSlip goes by the angle and the crossing of each sheet.
    Calc_BetaAngle(last);

    ForceTally normal;
    ForceTally seismic;
    for (CAnchor* sheet : m_calcArray.upTo(last)) {
        for (const bool quake : {false, true}) {
            // Both records are reset before the sheet is tested, so a sheet that does not act
            // shows no forces from a circle computed before.
            if (isComputed(mode, quake))
                startRecord(recordOf(*sheet, quake), point->under(quake));
            else
                recordForces(recordOf(*sheet, quake), kUndefinedForces);
        }
        if (actsOnSlip(*sheet)) dropIfUnusable(*sheet, ground());
        // Tested again because dropIfUnusable may just have taken the sheet out.
        if (!actsOnSlip(*sheet)) continue;

        AnchorageStrip strip(*sheet, *m_pCase, m_pCondList);
        // The loads must be on the strip before setDesignForce reads its vertical stress.
        if (m_bGeoLoad) strip.applyLoads(m_geoLoadNames);
        // Set once for both loadings, before forcesOnSlip reads it.
        sheet->m_tanPhiUsed = GetTanFaiCross(point->slipLine(), sheet->m_crossPt);
        for (const bool quake : {false, true}) {
            if (!isComputed(mode, quake)) continue;
            setDesignForce(*sheet, quake, strip, *this);
            sRESULTANCHOR& record = recordOf(*sheet, quake);
            const CountermeasureSums forces = forcesOnSlip(*sheet, record.m_designT, m_yokusiType);
            recordForces(record, forces);
            (quake ? seismic : normal).add(forces, record.m_designT);
        }
    }

    for (const bool quake : {false, true}) {
        const ForceTally& tally = quake ? seismic : normal;
        LoadingResult& result = point->under(quake);
        // A failed iteration costs the point its factor but not its sums, which are written for
        // every computed loading.
        const bool hasFactor = isComputed(mode, quake) && !iterationFailed(result, *m_pCase);
        result.ancFs = hasFactor ? tally.factorAfter(result) : kUndefined;
        result.sums = isComputed(mode, quake) ? tally.sums() : kUndefinedForces;
    }
    // The totals go onto the sheet at `last` and cover all sheets up to it; without such a sheet
    // they are not stored.
    if (CAnchor* sheet = GetArrayAnchor(last)) {
        sheet->m_ancFs = point->normal.ancFs;
        sheet->m_ancFsQuake = point->seismic.ancFs;
        sheet->m_sumTd = normal.designForce();
        sheet->m_sumTdQuake = seismic.designForce();
        // A loading that is not computed counts zero sheets, so the greater count is the one that
        // applies.
        sheet->m_countInPlace = std::max(normal.count(), seismic.count());
    }
}

}  // namespace oru
