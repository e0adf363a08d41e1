// A case as a whole: preparing, copying, converting and storing it.

#include "orucalc/arc_case.h"

#include "model/files/document_version.h"
#include "model/shapes/shape_array.h"
#include "orucalc/repeat_list.h"
#include "orucalc/result_grid.h"
#include "platform/base/archive.h"
#include "search/results/si_units.h"

namespace oru {

// Without a list there are no strata and the switch lists become empty. A setting type without an
// element array gets one switch per stratum.
void CArcCase::Init(const CRepeatList* list) {
    const CShapeArray* strata = list ? list->GetTopographPtr() : nullptr;
    const int strataCount = strata ? strata->GetSize() : 0;
    backAnalysisFlags_.assign(strataCount, 0);
    for (const SettingType type : kSettingTypes) {
        const CRepeatArray* elements = list ? list->GetRepeatArray(type) : nullptr;
        resetSwitches(type, elements ? countOf(*elements) : strataCount);
    }
    resultKey.InitRepKey();
    // The main grid is deleted, while a child array that the result already owns survives being
    // passed back to it.
    result_.SetRepMesh(nullptr, GetChildReps(), true);
    forgetListedResults();
}

void CArcCase::CopyAll(const CArcCase* other) {
    // Copying a case onto itself has to stop here, since the next step clears the results that
    // would be copied.
    if (!other || other == this) return;
    ClearOldResult();
    resultKey = other->resultKey;
    strengthKey = other->strengthKey;
    backAnalysis = other->backAnalysis;
    hasFillCrack = other->hasFillCrack;
    fillCrack.Copy(&other->fillCrack);
    hidesResultLines = other->hidesResultLines;
    fourthResultMode = other->fourthResultMode;
    hostInteger = other->hostInteger;
    switches_ = other->switches_;
    backAnalysisFlags_ = other->backAnalysisFlags_;
    weakSoil_ = other->weakSoil_;
    resultSetting_ = other->resultSetting_;

    // The copied grids are tied to this case's key instead of the other's, which is why resultKey
    // is assigned before this.
    result_.Copy(&other->result_, &resultKey);
    for (int slot = 0; slot < kSlotCount; ++slot)
        savedResults[slot].Copy(&other->savedResults[slot], &resultKey);
}

void CArcCase::ConvertSiUnit() {
    const auto convert = [](const CArcCalcResult& result) {
        for (CRepMesh* grid : result.grids()) grid->ConvertSiUnit();
    };
    convert(result_);
    for (const CArcCalcResult& saved : savedResults) convert(saved);

    // The filter limits are compared with the trials' values, so they change units together with
    // the grids.
    ResultFilters& filters = resultKey.filters;
    convertInPlace(Quantity::RestrainingForce, {&filters.pr.lower, &filters.pr.upper});
    convertInPlace(Quantity::DrivingForce, {&filters.t.lower, &filters.t.upper});
    convertInPlace(Quantity::Cohesion, {&filters.c0.lower, &filters.c0.upper});
    convertInPlace(Quantity::Cohesion, {&backAnalysis.given.c, &backAnalysis.governing.c});
}

void BackStrength::Serialize(CArchive& ar) {
    ar(c, phi, tanPhi);
}

// The sequence of statements is the file layout, and it does not follow the version numbers: 394
// is tested after 408. A version 400 document holds minFs and fourthResultMode but not governing.
// Moving a line would misread existing documents.
void CArcCase::Serialize(CArchive& ar) {
    const int version = DazaGetDocVer();
    ar(resultKey, strengthKey);
    for (const SettingType type : kSettingTypes) {
        if (type != SettingType::PassLine || version >= 360) ar.list(*switchesOf(type));
    }
    if (version >= 200) {
        ar.as<std::int32_t>(backAnalysis.on);
        ar.list(backAnalysisFlags_);
        ar(backAnalysis.fixMode, backAnalysis.given);
    }
    if (version >= 300) serializeFillCrack(ar);
    if (version >= 392) {
        if (ar.IsLoading()) ClearOldResult();
        ar(resultSetting_, result_);
    }
    if (version >= 397) ar(backAnalysis.minFs);
    if (version >= 408) ar(backAnalysis.governing);
    if (version >= 394) ar.as<std::int32_t>(fourthResultMode);
    if (version >= 424) ar(hostInteger);
    if (version >= 427) ar(fillCrack.depthLine);
    if (version >= 445) {
        ar(savedResults);
    } else if (ar.IsLoading()) {
        // Older documents hold one result only, which goes to the slot of its mode. slotOfMode
        // needs the crack, back-analysis and fourth-mode flags, so this comes after they are read.
        savedResults[slotOfMode()].Copy(&result_);
    }
}

void CArcCase::serializeFillCrack(CArchive& ar) {
    ar.as<std::int32_t>(hasFillCrack, weakSoil_);
    // Versions up to 452 have no None, so it is written as DepthLine. The case in memory keeps
    // None, because the type is assigned only on loading.
    const bool unknownToVersion = fillCrack.type == FillCrackType::None && DazaGetDocVer() <= 452;
    const FillCrackType type = ar.value(unknownToVersion ? FillCrackType::DepthLine : fillCrack.type);
    if (ar.IsLoading()) fillCrack.type = type;
    ar(fillCrack.uniformDepth);
}

// The order of the tests is the priority: with both a fill crack and back-analysis on, the fill
// crack's slot is used.
CArcCase::SavedSlot CArcCase::slotOfMode() const {
    if (hasFillCrack) return kFillCrackSlot;
    if (backAnalysis.on) return kBackAnalysisSlot;
    return fourthResultMode ? kFourthModeSlot : kOrdinarySlot;
}

}  // namespace oru
