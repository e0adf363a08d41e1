// The archive layouts of the result keys.

#include "model/files/document_version.h"
#include "orucalc/result_key.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// Each flag takes a whole 32-bit integer in the archive, not a byte.
template <class... Flags>
void switches(CArchive& ar, Flags&... flags) {
    ar.as<std::int32_t>(flags...);
}

/// Stores `stored` in place of the field, or loads the field.
template <class T>
void substituted(CArchive& ar, T& field, T stored) {
    // `stored` is a copy: storing writes it and leaves the field untouched, while loading
    // overwrites it with the value read, which then goes into the field.
    ar(stored);
    if (ar.IsLoading()) field = stored;
}

/// Only a stored 1 is on.
void countermeasureSwitch(CArchive& ar, bool& on) {
    on = ar.value<std::int32_t>(on) == 1;
}

/// Documents up to version 412 do not know "seismic only".
void loadingMode(CArchive& ar, LoadingMode& loading) {
    // Matters only when storing. On loading, the substitute is replaced by the value read.
    const bool unknown = DazaGetDocVer() <= 412 && loading == LoadingMode::Seismic;
    substituted(ar, loading, unknown ? LoadingMode::Both : loading);
}

void ranges(CArchive& ar, ResultKeyBase& key) {
    switches(ar, key.xRange.on, key.yRange.on);
    ar(key.xRange.min, key.xRange.max, key.yRange.min, key.yRange.max);
}

// Holds only the lower bounds of c0 and phi0. Their upper bounds came with a later version and
// have a function of their own, which CRepeateKey::Serialize calls much further on and
// CRepeateKeyVer6::Serialize calls right after this one.
void backAnalysisSettings(CArchive& ar, ResultKeyBase& key) {
    switches(ar, key.backAnalysis);
    ar(key.backAnalysisFs);
    switches(ar, key.filters.c0.on, key.filters.phi0.on);
    ar(key.filters.c0.lower, key.filters.phi0.lower);
}

void backAnalysisUpperBounds(CArchive& ar, ResultFilters& filters) {
    ar(filters.c0.upper, filters.phi0.upper);
    switches(ar, filters.c0.exclusive, filters.phi0.exclusive);
}

/// Documents before version 395 hold some settings of the first mode in place of the current ones.
bool storesFirstMode() {
    return DazaGetDocVer() < 395;
}

/// The fields that every version has.
void earliestFields(CArchive& ar, CRepeateKey& key) {
    ResultFilters& filters = key.filters;
    SearchConditions& conditions = key.conditions;

    // The order of these calls is the file layout. Moving one would misread every existing
    // document, so new fields go into a later, versioned block.
    ar(key.display.item);
    switches(ar, key.display.seismic, filters.fs.on);
    // Goes through a local value, so that storing an early version writes the first mode's switch
    // without changing the current filter.
    const bool prFilter = ar.value<std::int32_t>(storesFirstMode() ? key.modes[0].prFilter : filters.pr.on);
    if (ar.IsLoading()) filters.pr.on = prFilter;
    switches(ar, filters.depth.on);
    ar(filters.fs.upper, filters.pr.lower, filters.depth.lower);
    switches(ar, conditions.porePressure);
    substituted(ar, conditions.formula, storesFirstMode() ? key.modes[0].formula : conditions.formula);
    loadingMode(ar, conditions.loading);
    ar(conditions.kh, conditions.plannedFs, conditions.plannedFsSeismic);
    switches(ar, conditions.prInDenominator, conditions.impounded);
    ar(conditions.impoundingLevel);
}

/// One 32-bit word: the results per node in its low half, the overhang exclusion in its high half.
void packedChoices(CArchive& ar, CRepeateKey& key) {
    ResultFilters& filters = key.filters;
    ResultsPerNode perNode = storesFirstMode() ? key.modes[0].perNode : filters.perNode;
    bool excludeOverhang = storesFirstMode() ? key.modes[0].excludeOverhang : filters.excludeOverhang;
    // Two 16-bit values fill the space of one 32-bit word. The locals keep the key unchanged when
    // the values come from the first mode.
    ar.as<std::uint16_t>(perNode, excludeOverhang);
    if (ar.IsStoring()) return;
    filters.perNode = perNode;
    filters.excludeOverhang = excludeOverhang;
}

void gradationAndModes(CArchive& ar, CRepeateKey& key) {
    const int version = DazaGetDocVer();
    // A mode that the document lacks starts from the settings loaded so far.
    if (ar.IsLoading()) {
        // ParameterKeeping copies the current settings into each record, so this must come after
        // the earlier fields are loaded and before the stored records replace their part.
        for (int mode = 0; mode < CRepeateKeyMode::kCount; ++mode) key.ParameterKeeping(mode);
    }
    if (version >= 394) {
        ar(key.display.style, key.display.fsGradation, key.display.prGradation);
        ar(key.hostInteger, key.hostValueCodes, key.modes[0], key.modes[1]);
    }
    // Between versions 394 and 400 only the first two modes are stored; the others keep what was
    // derived above.
    if (version >= 401) ar(key.modes[2], key.modes[3]);
    if (ar.IsLoading()) {
        // Stored records may hold choices that their mode does not allow, so each one is filtered
        // again after loading.
        for (int mode = 0; mode < CRepeateKeyMode::kCount; ++mode) key.ParameterFiltering(mode);
        // The filter accepts ModifiedFellenius for a yield search, so a record derived from the
        // general settings could keep it; documents this old get RoadEarthwork regardless.
        if (version < 394) key.modes[CRepeateKeyMode::kYieldMode].formula = FormulaType::RoadEarthwork;
    }
}

void intervalsAndSecondBounds(CArchive& ar, CRepeateKey& key) {
    ResultFilters& f = key.filters;
    ar(key.display.fsInterval, key.display.prInterval);
    switches(ar, f.t.exclusive, f.fs.exclusive, f.pr.exclusive, f.depth.exclusive, f.ky.exclusive);
    // These complete the bounds read earlier: earliestFields holds fs.upper, pr.lower and
    // depth.lower, and ky.upper comes with version 390.
    ar(f.t.lower, f.t.upper, f.fs.lower, f.pr.upper, f.depth.upper, f.ky.lower);
    ranges(ar, key);
}

/// What was fixed before version 420 stored it.
void assumeEarlyFilters(CRepeateKey& key) {
    // A fresh object supplies the default intervals, so they are defined in one place.
    const GridDisplay defaults;
    key.display.fsInterval = defaults.fsInterval;
    key.display.prInterval = defaults.prInterval;
    ResultFilters& f = key.filters;
    f.t.lower = f.fs.lower = 0;
    f.fs.exclusive = f.pr.exclusive = f.depth.exclusive = f.t.exclusive = f.ky.exclusive = true;
    f.c0.exclusive = f.phi0.exclusive = false;
}

}  // namespace

void CRepeateKeyMode::Serialize(CArchive& ar) {
    const int version = DazaGetDocVer();
    // Gives defaults to the fields that an older record lacks. Mode 0 will do for any record,
    // since the formula, the only field that Init sets by mode, is read next.
    if (ar.IsLoading()) Init(0);
    ar(formula, perNode);
    switches(ar, prFilter, kyFilter, excludeOverhang);
    if (version >= 401) switches(ar, porePressure);
    if (version >= 406) {
        loadingMode(ar, loading);
        ar(plannedFs, plannedFsSeismic, kh);
    }
    if (version >= 413) switches(ar, tFilter);
    if (version >= 420) {
        switches(ar, ancFsFilter);
        countermeasureSwitch(ar, countermeasure);
        switches(ar, excludeAbnormal);
    }
    if (version >= 432) ar(hostFilter);
}

// Each block is tied to the version that introduced it, and the same tests govern storing, so a
// document written for an older version gets that version's layout. Blocks must stay in this
// order, which is not strictly that of their purpose.
void CRepeateKey::Serialize(CArchive& ar) {
    const int version = DazaGetDocVer();
    earliestFields(ar, *this);
    if (version >= 101) packedChoices(ar, *this);
    if (version >= 200) {
        backAnalysisSettings(ar, *this);
    } else if (ar.IsLoading() && conditions.impoundingLevel == -1) {
        conditions.impoundingLevel = kUndefined;  // −1 stood for "none"
    }
    if (version >= 300) {
        switches(ar, arcColouring.on);
        ar(arcColouring.reached, arcColouring.below);
    }
    if (version >= 390) {
        switches(ar, filters.ky.on);
        ar(filters.ky.upper);
    }
    // Has to follow the yield filter's switch above, because on loading it copies the settings
    // read so far into the modes.
    gradationAndModes(ar, *this);
    if (version >= 413) switches(ar, filters.excludeAbnormal);
    if (version >= 420) {
        intervalsAndSecondBounds(ar, *this);
    } else if (ar.IsLoading()) {
        assumeEarlyFilters(*this);
    }
    if (version >= 423) backAnalysisUpperBounds(ar, filters);
    if (version >= 424) {
        switches(ar, filters.ancFs.on, filters.ancFs.exclusive);
        ar(filters.ancFs.lower, filters.ancFs.upper);
    }
    if (version >= 426) switches(ar, display.showContours, display.showValues);
    if (version >= 429) switches(ar, filters.t.on);
    if (version >= 432) ar(filters.hostFilter);
}

void CRepeateKeyVer6::Serialize(CArchive& ar) {
    countermeasureSwitch(ar, countermeasure);

    // The order of the pointers is part of the file layout: three passes write the six switches,
    // then the six exclusive flags, then six pairs of bounds. The c0 and phi0 filters are absent
    // because the back analysis settings below carry them.
    const std::array bounded{&filters.fs,    &filters.ancFs, &filters.pr,
                             &filters.depth, &filters.t,     &filters.ky};
    for (BoundFilter* filter : bounded) switches(ar, filter->on);
    for (BoundFilter* filter : bounded) switches(ar, filter->exclusive);
    for (BoundFilter* filter : bounded) ar(filter->lower, filter->upper);
    switches(ar, filters.excludeOverhang, filters.excludeAbnormal);
    ar(filters.hostFilter, filters.perNode);

    ar(conditions.formula, conditions.loading, conditions.kh);
    switches(ar, conditions.porePressure);
    ar(conditions.plannedFs, conditions.plannedFsSeismic);
    switches(ar, conditions.prInDenominator, conditions.impounded);
    ar(conditions.impoundingLevel);
    ranges(ar, *this);

    ar(display.item);
    switches(ar, display.seismic, display.showContours, display.showValues);
    ar(display.fsInterval, display.prInterval, display.style, display.fsGradation, display.prGradation);

    backAnalysisSettings(ar, *this);
    backAnalysisUpperBounds(ar, filters);
    ar(hostInteger, hostValueCodes);
    // Loading an older document leaves the strength as it was before the call.
    if (DazaGetDocVer() >= 447) ar(strength);
}

}  // namespace oru
