/*
 * Links each set of formula codes to a class and a display name, and looks methods up by those
 * codes. methodIdOf drops the sub-codes that do not count and searches for an equal entry, whose
 * position is the identifier; methodNameOf uses that position to fetch the name. An entry inserted
 * in the middle would therefore renumber all those after it. Some entries name aliases of the same
 * class, so the table entry handed to the constructor is what tells such methods apart.
 */
#include "methods/method_table.h"

#include <algorithm>
#include <array>

#include "methods/fellenius.h"
#include "methods/fellenius_ra.h"
#include "methods/impounded.h"
#include "methods/janbu_free_groundwater.h"
#include "methods/residential.h"
#include "methods/shin_janbu.h"

namespace oru {
namespace {

template <class Method, class Code>
constexpr MethodEntry method(Code code, std::string_view name) {
    // The lambda captures nothing, which lets it become the plain function pointer that
    // MethodEntry holds and keeps the table constexpr. The entry comes in as an argument when the
    // method is created.
    return {FormulaCodes::of(code), name, [](const MethodEntry& entry, bool poreWater) {
                return std::unique_ptr<CCalcBase>(std::make_unique<Method>(entry, poreWater));
            }};
}

using Type = FormulaType;
using Water = ImpoundingSubType;
using Shin = ShinJanbuVariant;

// clang-format off
constexpr std::array kMethods{
    method<CCalcFellenius>(Type::Fellenius, "Fellenius法(湛水なし)"),
    method<CCalcFelleniusStdWater>(Water::ReferenceWater, "Fellenius法(基準水面法)"),
    method<CCalcFelleniusFillDam>(Water::FillDam, "Fellenius法(フィルダム法)"),
    method<CCalcFelleniusRevise>(Type::ModifiedFellenius, "修正Fellenius法(湛水なし)"),
    method<CCalcFelleniusRa>(Type::FelleniusRa, "Fellenius法(R/a補正)"),
    method<CCalcBishop>(Type::Bishop, "簡易Bishop法"),
    method<CCalcJanbu>(JanbuVariant::Simplified, "簡易Janbu法"),
    method<CCalcSHINJanbuBeginning>(Shin::Beginning, "SHIN-Janbu法(初動すべり)"),
    method<CCalcSHINJanbuIrregular>(Shin::Irregular, "SHIN-Janbu法(変則すべり)"),
    method<CCalcSHINJanbuSingle>(Shin::Single, "SHIN-Janbu法(単独すべり)"),
    method<CCalcSHINJanbuTogether>(Shin::Together, "SHIN-Janbu法(一体すべり)"),
    method<CCalcChebotarioff>(Type::Chebotarioff, "チェボタリオフ法"),
    method<CCalcFelleniusReviseUB>(Type::RoadEarthwork, "修正Fellenius法(道路土工式・湛水なし)"),
    method<CCalcFelleniusNorin>(Type::LandImprovement, "Fellenius法(土地改良基準)"),
    method<CCalcFelleniusReviseStdWater>(Water::ModifiedReferenceWater, "修正Fellenius法(基準水面法)"),
    method<CCalcFelleniusReviseFillDam>(Water::ModifiedFillDam, "修正Fellenius法(フィルダム法)"),
    method<CCalcFelleniusReviseUBStdWater>(Water::RoadReferenceWater, "修正Fellenius法(道路土工式・基準水面法)"),
    method<CCalcFelleniusReviseUBFillDam>(Water::RoadFillDam, "修正Fellenius法(道路土工式・フィルダム法)"),
    method<CCalcJanbuFreeGW>(JanbuVariant::FreeGroundwater, "簡易Janbu法(自由地下水対応)"),
    method<CCalcTakuchi>(Type::ResidentialFellenius, "二次元の分割法(フェレニウス式)"),
    method<CCalcTakuchiReviseUB>(Type::ResidentialModified, "二次元の分割法(修正フェレニウス式)"),
};
// clang-format on

/// The codes without the sub-codes that their formula type ignores.
FormulaCodes significant(const FormulaCodes& codes) {
    // The lookup compares whole codes, so a leftover sub-code would spoil the match: a Bishop case
    // that still carries an impounding sub-code must be found as plain Bishop.
    switch (codes.type) {
        case Type::Impounded: return FormulaCodes::of(codes.impounding);
        case Type::Janbu: return FormulaCodes::of(codes.janbu);
        case Type::ShinJanbu: return FormulaCodes::of(codes.shinJanbu);
        default: return FormulaCodes::of(codes.type);
    }
}

}  // namespace

std::span<const MethodEntry> methodTable() {
    // The array has static storage, so the span and the references to its entries stay valid
    // throughout the run.
    return kMethods;
}

int methodIdOf(const FormulaCodes& codes) {
    const auto found = std::ranges::find(kMethods, significant(codes), &MethodEntry::codes);
    // The distance from the start is the identifier, counted from 0: Bishop, the sixth entry, gets
    // 5.
    return found == kMethods.end() ? -1 : static_cast<int>(found - kMethods.begin());
}

std::string_view methodNameOf(const FormulaCodes& codes) {
    // The test for -1 must come before the indexing. Unknown impounding and SHIN-Janbu sub-codes
    // fall through to the family names below.
    if (const int id = methodIdOf(codes); id >= 0) return kMethods[id].name;
    if (codes.type == Type::Impounded) return "湛水計算";
    if (codes.type == Type::ShinJanbu) return "SHIN-Janbu法";
    return {};
}

}  // namespace oru
