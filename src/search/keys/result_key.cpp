/*
 * Hands a key's search conditions to a case and copies settings between the two kinds of key. Both
 * kinds share ResultKeyBase, so a copy across kinds assigns only that part; the modes of one and
 * the strength of the other are handled apart from it.
 */
#include "orucalc/result_key.h"

#include "model/cases/case.h"

namespace oru {

ValueCode ResultKeyBase::fsCode(bool seismic) const {
    if (countermeasure) return seismic ? ValueCode::AncFsSeismic : ValueCode::AncFs;
    return seismic ? ValueCode::FsSeismic : ValueCode::Fs;
}

void ResultKeyBase::SetParamToCase(CCase* target) const {
    target->SetSikiSelect(conditions.formula);
    target->impounding.levelSet = conditions.impounded;
    // Without impounding the level is explicitly undefined, so no earlier level stays in the case.
    target->impounding.setLevel(conditions.impounded ? conditions.impoundingLevel : kUndefined);
    target->SetQuake(conditions.loading);
    target->kh = conditions.kh;
    target->SetIsBunbo(conditions.prInDenominator);
    target->SetEnableU(conditions.porePressure);
    target->plannedFs = conditions.plannedFs;
    target->plannedFsSeismic = conditions.plannedFsSeismic;
}

CRepeateKey::CRepeateKey() {
    for (int mode = 0; mode < CRepeateKeyMode::kCount; ++mode) modes[mode].Init(mode);
}

void CRepeateKey::Copy(const CRepeateKey* source) {
    if (source) *this = *source;
}

void CRepeateKey::Copy(const CRepeateKeyVer6* source) {
    // Leaves the mode records as they are.
    if (source) ResultKeyBase::operator=(*source);
}

void CRepeateKeyVer6::Copy(const CRepeateKeyVer6* source) {
    if (source) *this = *source;
}

void CRepeateKeyVer6::Copy(const CRepeateKey* key, const CRepStrengthKey* strengthKey) {
    if (!key) return;
    ResultKeyBase::operator=(*key);
    // A non-null key requires a strength key too, as this one is dereferenced unchecked.
    strength = *strengthKey;
}

// Both pointers must be valid. Fields not assigned here, such as the filters and planned factors,
// keep their values.
void CRepeateKeyVer6::SetCalcSikiToAnchor(const CRepeateKey* key, const CRepStrengthKey* strengthKey) {
    const SearchConditions& source = key->conditions;
    strength = *strengthKey;
    countermeasure = true;
    backAnalysis = false;
    conditions.loading = LoadingMode::Normal;
    // Chebotarioff is replaced by Fellenius, as in the single planned factor mode.
    conditions.formula =
        source.formula == FormulaType::Chebotarioff ? FormulaType::Fellenius : source.formula;
    conditions.prInDenominator = source.prInDenominator;
    conditions.porePressure = source.porePressure;
}

}  // namespace oru
