#pragma once

// The codes by which a case selects its method and its loading. They are stored as these numbers.

namespace oru {

class CArchive;

enum class FormulaType {
    None = -1,
    Fellenius = 0,
    Impounded = 1,  ///< a Fellenius form with impounded water; see ImpoundingSubType
    ModifiedFellenius = 2,
    FelleniusRa = 3,  ///< with the R/a correction
    Bishop = 4,
    Janbu = 5,
    ShinJanbu = 6,
    Chebotarioff = 7,
    RoadEarthwork = 8,    ///< modified Fellenius, road-earthwork form
    LandImprovement = 9,  ///< Fellenius, land-improvement standard
    ResidentialFellenius = 10,
    ResidentialModified = 11,
};

/// The base method of an impounding case, in its reference-water-surface or its fill-dam form.
enum class ImpoundingSubType {
    None = -1,
    ReferenceWater = 0,
    FillDam = 1,
    ModifiedReferenceWater = 2,
    ModifiedFillDam = 3,
    RoadReferenceWater = 4,
    RoadFillDam = 5,
};

enum class JanbuVariant { Simplified = 0, FreeGroundwater = 1 };

enum class ShinJanbuVariant { Beginning = 0, Irregular = 1, Single = 2, Together = 3 };

/// The four codes that select a method. A sub-code counts only for the formula type that has it.
struct FormulaCodes {
    FormulaType type = FormulaType::Fellenius;
    ImpoundingSubType impounding = ImpoundingSubType::ReferenceWater;
    JanbuVariant janbu = JanbuVariant::Simplified;
    ShinJanbuVariant shinJanbu = ShinJanbuVariant::Beginning;

    static constexpr FormulaCodes of(FormulaType formula) { return {formula}; }
    static constexpr FormulaCodes of(ImpoundingSubType form) { return {FormulaType::Impounded, form}; }
    static constexpr FormulaCodes of(JanbuVariant form) {
        return {.type = FormulaType::Janbu, .janbu = form};
    }
    static constexpr FormulaCodes of(ShinJanbuVariant form) {
        return {.type = FormulaType::ShinJanbu, .shinJanbu = form};
    }

    constexpr bool is(JanbuVariant form) const { return type == FormulaType::Janbu && janbu == form; }
    constexpr bool is(ShinJanbuVariant form) const {
        return type == FormulaType::ShinJanbu && shinJanbu == form;
    }
    /// Simplified Janbu or SHIN-Janbu: the methods that know a crack.
    constexpr bool isJanbuFamily() const {
        return type == FormulaType::Janbu || type == FormulaType::ShinJanbu;
    }
    /// Whether the crack is the wall of a collapse belt rather than a crown crack.
    constexpr bool hasCollapseBelt() const {
        return is(ShinJanbuVariant::Single) || is(ShinJanbuVariant::Together);
    }

    void Serialize(CArchive& ar);
    friend bool operator==(const FormulaCodes&, const FormulaCodes&) = default;
};

enum class LoadingMode { Normal = 0, Both = 1, Seismic = 2 };

constexpr bool hasNormal(LoadingMode mode) {
    return mode != LoadingMode::Seismic;
}
constexpr bool hasSeismic(LoadingMode mode) {
    return mode != LoadingMode::Normal;
}

}  // namespace oru
