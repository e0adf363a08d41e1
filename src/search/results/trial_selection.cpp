// Which trial circles a key admits, and which of them governs a node.

#include <algorithm>

#include "model/values/units.h"
#include "orucalc/result_key.h"
#include "orucalc/trial_circle.h"

namespace oru {
namespace {

/// A filter judges a value as it is displayed, whether or not the calculation rounds.
bool admitsAsDisplayed(const BoundFilter& filter, double value, int decimals) {
    // The rounding step is a power of ten: 3 decimals give 0.1^3 = 0.001. A filter that is off
    // admits the value without rounding it.
    return !filter.on || filter.admits(RoundValuePerAny(value, std::pow(0.1, decimals)));
}

bool admitsAsDisplayed(const BoundFilter& filter, double value, Quantity quantity) {
    return admitsAsDisplayed(filter, value, CUnitFilter::ValidDigit(quantity));
}

bool passesStrengthFilters(const BackAnalysisResult& back, const ResultFilters& filters) {
    return admitsAsDisplayed(filters.c0, back.c0, Quantity::Cohesion) &&
           admitsAsDisplayed(filters.phi0, back.phi0, Quantity::FrictionAngle);
}

bool passesStabilityFilters(const LoadingResult& normal, const LoadingResult& seismic,
                            const CRepeateKey& key) {
    return key.IsFilt_Fs(normal.fs, seismic.fs) && key.IsFilt_AncFs(normal.ancFs, seismic.ancFs) &&
           key.IsFilt_Pr(normal.pr, seismic.pr) && key.IsFilt_T(normal.t, seismic.t);
}

// A factor that is tiny, negative or not ordinary, or a driving force of practically nothing,
// marks the trial. The seismic results and ancFs are looked at only when the key calls for them,
// so that values nobody calculated do not condemn a trial.
bool isAbnormal(const TrialValues& trial, const CRepeateKey& key) {
    constexpr double kLeast = 1e-9;
    const auto badFs = [](double fs) { return fs < kLeast || !isOrdinary(fs); };
    const auto bad = [&](const LoadingResult& result) { return badFs(result.fs) || result.t < kLeast; };
    return bad(trial.normal) || (hasSeismic(key.GetQuake()) && bad(trial.seismic)) ||
           (key.countermeasure && badFs(trial.normal.ancFs));
}

/// The value by which a node's governing trial is chosen.
ValueCode governingCode(const CRepeateKey& key) {
    // Any other choice per node falls back on the value being shown.
    switch (key.filters.perNode) {
        case ResultsPerNode::MinFs: return key.fsCode(key.showsSeismic());
        case ResultsPerNode::MaxPr: return CRepeateKey::prCode(key.showsSeismic());
        case ResultsPerNode::MinKy: return ValueCode::Ky;
        default: return key.shownCode();
    }
}

}  // namespace

// Without a key every trial is admitted. A back analysis is judged by its strengths and other
// calculations by their stability results; the depth, shape and ky conditions apply to both.
bool CRepMeshPoint::IsValid(const CRepeateKey* key) const {
    if (!key) return true;
    constexpr int kDepthDecimals = 3;
    const ResultFilters& filters = key->filters;
    return (key->backAnalysis ? passesStrengthFilters(back, filters)
                              : passesStabilityFilters(normal, seismic, *key)) &&
           admitsAsDisplayed(filters.depth, depth, kDepthDecimals) &&
           !(filters.excludeOverhang && IsOverhung()) &&
           !(filters.excludeAbnormal && isAbnormal(*this, *key)) &&
           admitsAsDisplayed(filters.ky, ky, Quantity::YieldCoefficient);
}

// Finds the admitted trial with the least value, or null if there is none. For Pr the greatest is
// the worst, so the sign is turned: 100 and 250 become -100 and -250, and the second wins. Of
// equal values the first trial is kept, and IsValid is asked only about a value that would win.
CRepMeshPoint* CRepMeshPoint::worstTrial(const CRepeateKey& key, ValueCode code) const {
    const double sign = code == ValueCode::Pr || code == ValueCode::PrSeismic ? -1 : 1;
    CRepMeshPoint* worst = nullptr;
    double least = kHuge;
    for (const auto& trial : children_) {
        const double value = sign * trial->GetKeyValue(code);
        if (value < least && isOrdinary(value) && trial->IsValid(&key)) {
            least = value;
            worst = trial.get();
        }
    }
    return worst;
}

// Makes the node stand for its governing trial, which stays owned by children_. It has to run
// again when the key or the children change, since the choice and the copied values are not
// updated by themselves.
void CRepMeshPoint::MovTypicalFromResarray(const CRepeateKey* key) {
    if (!key) return;
    slipLine_.reset();
    governing_ = worstTrial(*key, governingCode(*key));
    if (governing_) {
        // Copies only the GoverningValues part, so the node keeps its own children.
        GoverningValues::operator=(*governing_);
    } else {
        // With no admitted trial the four factors become 0; the node's other values stay as they
        // were.
        normal.fs = seismic.fs = normal.ancFs = seismic.ancFs = 0;
    }
}

double CRepMeshPoint::GetFsMin(const CRepeateKey* key) const {
    if (!key) return kUndefined;
    const ValueCode code = key->fsCode(key->display.seismic);
    double least = kImplausibleValue;
    for (const auto& trial : children_) {
        const double fs = trial->GetKeyValue(code);
        if (fs > 0 && fs < least && trial->IsValid(key)) least = fs;
    }
    return least < kImplausibleValue ? least : kUndefined;
}

CRepMeshPoint* CRepMeshPoint::GetSameSuberiInChild() const {
    return slipLine() ? trialWithSameValues() : nullptr;
}

// The numbers are compared exactly, so a trial matches only while both sides hold identical
// values; rounding or converting one side alone would lose it. The first match wins.
CRepMeshPoint* CRepMeshPoint::trialWithSameValues() const {
    const auto same = std::ranges::find_if(children_, [this](const auto& trial) {
        return trial->radius == radius && trial->depth == depth && trial->normal.fs == normal.fs &&
               trial->normal.pr == normal.pr && trial->centre == centre;
    });
    return same == children_.end() ? nullptr : same->get();
}

}  // namespace oru
