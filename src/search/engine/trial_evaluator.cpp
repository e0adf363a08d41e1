#include "search/engine/trial_evaluator.h"

#include <algorithm>
#include <cmath>

#include "model/shapes/slide_face.h"
#include "model/values/units.h"
#include "orucalc/slice_options.h"
#include "orucalc/trial_circle.h"
#include "platform/base/scoped.h"
#include "search/trial_countermeasure.h"

namespace oru {
namespace {

/// The yield seismic coefficient is that at which the safety factor falls to this.
constexpr double kYieldFactor = 1;

/// Taking the magnitude turns an undefined factor into 9e32, which is never the smallest.
void record(LoadingResult& result, double fs, double pr, double driving, double resisting,
            double correction) {
    result.fs = round(std::abs(fs), Quantity::SafetyFactor);
    result.pr = round(pr, Quantity::RestrainingForce);
    result.t = round(driving, Quantity::DrivingForce);
    result.s = round(resisting, Quantity::ResistingForce);
    result.correction = correction;
}

void recordNoCountermeasure(CRepMeshPoint& trial) {
    trial.normal.ancFs = trial.normal.fs;
    trial.seismic.ancFs = trial.seismic.fs;
    trial.normal.sums = {};
}

}  // namespace

TrialEvaluator::TrialEvaluator(const SearchJob& job) : job_(job) {
    driver_.SetDataPtr(&job.analysisCase, &job.conditions);
    driver_.CreateCalc(&job.analysisCase);
}

std::unique_ptr<CRepMeshPoint> TrialEvaluator::evaluate(CSlideDrawObj surface) {
    CCase& analysisCase = job_.analysisCase;
    const std::unique_ptr<CSpSlideFace> face = surface.TransSpSlide();
    analysisCase.SetRepSlideFace(face.get());
    const ScopeExit forgetFace([&] { analysisCase.SetRepSlideFace(nullptr); });

    slices_.Init();
    slices_.correctsSlipSurface = false;
    if (job_.impoundingRun) slices_.SetTansui(&analysisCase.impounding.levelList);
    cut(slices_);
    if (!accepts(slices_, surface)) return nullptr;

    auto trial = std::make_unique<CRepMeshPoint>();
    // Already now, since a countermeasure reads the strength at its crossings from the slip line.
    trial->setSlipLine(std::make_unique<CSlideDrawObj>(std::move(surface)));
    if (job_.arcCase.backAnalysis.on) {
        backAnalyse(slices_, trial->back);
    } else {
        analyse(slices_, *face, *trial);
    }
    return trial;
}

void TrialEvaluator::cut(CSliceList& slices) const {
    const CSpWaterLevel* water = nullptr;
    if (const COptionForSlice* options = job_.options) {
        slices.SetCantCrossLine(&options->cantCrossLine);
        slices.SetUniqueShape(&options->uniqueShapes);
        if (options->usesWaterLevel) water = &options->waterLevel;
    }
    slices.SetSliceArray(&job_.conditions, &job_.analysisCase, nullptr, water);
}

bool TrialEvaluator::accepts(const CSliceList& slices, const CSlideDrawObj& surface) const {
    if (slices.cantCrossLine() && surface.IsCross(*slices.cantCrossLine())) return false;
    // Air can lie under soil whatever the ground's line does: a line drawn up a wall hides a lip that the
    // strata draw standing out over it, and nothing in the strata fills a cavity.
    if (slices.GetSize() == 0 || slices.hasBaseOutsideStrata()) return false;
    return job_.list.CheckNotStratum2(&slices, &job_.arcCase);
}

void TrialEvaluator::backAnalyse(CSliceList& slices, BackAnalysisResult& result) {
    CCase& analysisCase = job_.analysisCase;
    analysisCase.backCohesion = analysisCase.backFrictionAngle = kUndefined;
    driver_.KeisanReverse(&slices, &result.c0, &result.tanPhi0, job_.key().backAnalysisFs);
    if (isvalids(result.tanPhi0)) result.phi0 = toDegrees(std::atan(result.tanPhi0));

    const bool seismic = analysisCase.GetQuake() == LoadingMode::Seismic;
    result.knownResistance = seismic ? slices.GetTotalSe() : slices.GetTotalS();
    result.driving = seismic ? slices.GetTotalTTe() : slices.GetTotalT();
    result.unknownLength = slices.unknownSums.length;
    result.unknownNormal = slices.unknownSums.effectiveNormal;
}

void TrialEvaluator::analyse(CSliceList& slices, CSpSlideFace& face, CRepMeshPoint& trial) {
    const CRepeateKey& key = job_.key();
    if (job_.impoundingRun && hasSeismic(key.GetQuake())) trial.seismicCorrection = storeSeismicCorrection();

    double fs = kUndefined;
    double fsSeismic = kUndefined;
    double pr = kUndefined;
    double prSeismic = kUndefined;
    driver_.KeisanFsPr(&fs, &fsSeismic, &pr, &prSeismic, key.conditions.plannedFs,
                       key.conditions.plannedFsSeismic, &slices);
    record(trial.normal, fs, pr, slices.GetTotalT(), slices.GetTotalS(), slices.correction.normal);
    record(trial.seismic, fsSeismic, prSeismic, slices.GetTotalTTe(), slices.GetTotalSe(),
           slices.correction.seismic);
    trial.ky = driver_.yieldAfterFsPr(&slices, kYieldFactor, false);
    trial.kyResidual = driver_.yieldAfterFsPr(&slices, kYieldFactor, true);

    if (job_.anchors && !applyCountermeasure(*job_.anchors, face, trial, key.GetQuake()))
        recordNoCountermeasure(trial);
    if (!hasSeismic(key.GetQuake())) trial.seismic.markNotComputed();
}

/// The factor of the current slip surface by the impounding form's base method, at the reference kh.
double TrialEvaluator::factorWithoutImpounding() const {
    CCase& analysisCase = job_.analysisCase;
    const ScopedValue kh(analysisCase.kh, analysisCase.impounding.referenceKh);
    const ScopedValue formula(analysisCase.formula.type, analysisCase.GetTansuiBaseSiki());
    // Where nothing is impounded, no drawdown leaves water behind.
    const ScopedValue residualWater(analysisCase.impounding.residualWaterRatio, 0.0);

    CSliceList slices;
    cut(slices);
    CCalcDriver driver;
    driver.SetDataPtr(&analysisCase, &job_.conditions);
    driver.CreateCalc(&analysisCase);
    return driver.KeisanFs(&slices);
}

/// Gives the case the seismic correction factor R / Fs0, at least 1, and answers it.
double TrialEvaluator::storeSeismicCorrection() const {
    const double reference = factorWithoutImpounding();
    Impounding& impounding = job_.analysisCase.impounding;
    impounding.seismicCorrection = kUndefined;
    if (isvalids(reference) && std::abs(reference) > kDenominatorTolerance) {
        impounding.seismicCorrection =
            std::max(1.0, round(impounding.referenceValue / reference, Quantity::SeismicCorrection));
    }
    return impounding.seismicCorrection;
}

}  // namespace oru
