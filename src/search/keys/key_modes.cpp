// Moving a key's current settings in and out of its mode records.

#include "orucalc/result_key.h"

namespace oru {
namespace {

/// Visits each field of a mode record, except the loading mode, with its current value in the key.
template <class Visit>
void forEachModeField(CRepeateKeyMode& record, CRepeateKey& key, Visit visit) {
    // ParameterKeeping and ParameterCleaning both run through this list, so a setting added here
    // is saved and restored alike. The loading mode stays out because ParameterCleaning may have
    // to leave or change it.
    visit(record.countermeasure, key.countermeasure);
    visit(record.formula, key.conditions.formula);
    visit(record.porePressure, key.conditions.porePressure);
    visit(record.plannedFs, key.conditions.plannedFs);
    visit(record.plannedFsSeismic, key.conditions.plannedFsSeismic);
    visit(record.kh, key.conditions.kh);
    visit(record.perNode, key.filters.perNode);
    visit(record.prFilter, key.filters.pr.on);
    visit(record.kyFilter, key.filters.ky.on);
    visit(record.tFilter, key.filters.t.on);
    visit(record.ancFsFilter, key.filters.ancFs.on);
    visit(record.excludeOverhang, key.filters.excludeOverhang);
    visit(record.excludeAbnormal, key.filters.excludeAbnormal);
    visit(record.hostFilter, key.filters.hostFilter);
}

// A yield search knows only MinKy or All per node, and only two formulas; anything else falls back
// to All and RoadEarthwork.
void restrictToYieldSearch(CRepeateKeyMode& record) {
    if (record.perNode != ResultsPerNode::MinKy) record.perNode = ResultsPerNode::All;
    record.excludeOverhang = record.prFilter = false;
    if (record.formula != FormulaType::ModifiedFellenius) record.formula = FormulaType::RoadEarthwork;
}

void removeYieldSettings(CRepeateKeyMode& record) {
    // Relies on the order of the enumerators: whatever lies outside All to MinFsAndMaxPr, MinKy
    // included, becomes All.
    if (record.perNode < ResultsPerNode::All || record.perNode > ResultsPerNode::MinFsAndMaxPr) {
        record.perNode = ResultsPerNode::All;
    }
    record.kyFilter = false;
}

void restrictToSinglePlannedFs(CRepeateKeyMode& record) {
    if (record.formula == FormulaType::Chebotarioff) record.formula = FormulaType::Fellenius;
    record.porePressure = true;
    // One planned value serves both loadings, so the seismic one is overwritten.
    record.plannedFsSeismic = record.plannedFs;
}

}  // namespace

// Resets each field first, so nothing of an earlier use survives.
void CRepeateKeyMode::Init(int mode) {
    *this = {};
    if (mode == kYieldMode) formula = FormulaType::RoadEarthwork;
}

// Saves the key's settings, then filters the record, so the record can differ from the key, which
// itself stays unchanged.
void CRepeateKey::ParameterKeeping(int mode) {
    CRepeateKeyMode& record = modes.at(mode);
    forEachModeField(record, *this, [](auto& kept, const auto& current) { kept = current; });
    record.loading = conditions.loading;
    ParameterFiltering(mode);
}

// Restores the settings of a mode. Keep leaves the key's loading alone; TakeSingle turns a stored
// Both into Normal, but lets Normal or Seismic through.
void CRepeateKey::ParameterCleaning(int mode, LoadingRule rule) {
    CRepeateKeyMode& record = modes.at(mode);
    forEachModeField(record, *this, [](const auto& kept, auto& current) { current = kept; });
    if (rule == LoadingRule::Keep) return;
    const bool dropsSeismic = rule == LoadingRule::TakeSingle && record.loading == LoadingMode::Both;
    conditions.loading = dropsSeismic ? LoadingMode::Normal : record.loading;
}

void CRepeateKey::ParameterFiltering(int mode) {
    constexpr int kOrdinaryMode = 0;
    constexpr int kSinglePlannedFsMode = 2;

    CRepeateKeyMode& record = modes.at(mode);
    // Cleared for each mode, so restoring a filtered record also turns this filter off in the key.
    record.ancFsFilter = false;
    // Outside the ordinary mode a seismic search always includes the normal loading.
    if (mode != kOrdinaryMode && record.loading == LoadingMode::Seismic) record.loading = LoadingMode::Both;
    if (mode == CRepeateKeyMode::kYieldMode) {
        restrictToYieldSearch(record);
    } else {
        removeYieldSettings(record);
    }
    if (mode == kSinglePlannedFsMode) restrictToSinglePlannedFs(record);
}

}  // namespace oru
