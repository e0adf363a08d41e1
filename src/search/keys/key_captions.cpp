// The texts that describe a key's filters on screen and in print.

#include "model/values/unit_captions.h"
#include "model/values/units.h"
#include "orucalc/result_key.h"

namespace oru {
namespace {

// The three overloads end here. The callers have already formatted both bounds, but
// GetHyouji_Common uses a text only if its flag is set, so the text of an absent bound never
// shows.
CString displayCaption(const CString& name, const BoundFilter& filter, const CString& lower,
                       const CString& upper) {
    return ResultKeyBase::GetHyouji_Common(name, filter.hasLower(), filter.hasUpper(), filter.exclusive,
                                           lower, upper);
}

/// With the decimals of a quantity.
CString displayCaption(const CString& name, const BoundFilter& filter, Quantity quantity) {
    return displayCaption(name, filter, CUnitFilter::ValidValStr(filter.lower, quantity),
                          CUnitFilter::ValidValStr(filter.upper, quantity));
}

/// With three decimals.
CString displayCaption(const CString& name, const BoundFilter& filter) {
    return displayCaption(name, filter, format("%.3lf", filter.lower), format("%.3lf", filter.upper));
}

// Takes the decimals from the quantity in two steps: "%%" leaves a literal percent sign, so 2
// digits give the pattern "%.2lf", and that turns 1.2 into "1.20". The name is passed empty
// because GetPrintMoji_Common ignores it.
CString printCaption(const BoundFilter& filter, ValueCode item, Quantity quantity, const CString& unit = {}) {
    const CString pattern = format("%%.%dlf", CUnitFilter::ValidDigit(quantity));
    return ResultKeyBase::GetPrintMoji_Common({}, unit, item, filter.hasLower(), filter.hasUpper(),
                                              filter.exclusive, format(pattern, filter.lower),
                                              format(pattern, filter.upper));
}

/// The words that follow the bounds in a print caption.
struct BoundWords {
    // Used when no upper bound follows; the unit stands just before it.
    const char* lowerAlone;
    // Ends in a comma because the upper bound follows. No unit precedes it, as the unit comes
    // once, after the upper bound.
    const char* lowerOfTwo;
    const char* upper;
};
constexpr BoundWords kInclusiveWords{" 以上", " 以上、", " 以下"};
constexpr BoundWords kExclusiveWords{" より大きい", " より大きく、", " より小さい"};
constexpr BoundWords kExclusiveDepthWords{" より深い", " より深く、", " より浅い"};

// Empty when the range is off or neither limit is defined. With one limit defined the other
// becomes a blank, so a minimum of 5 alone gives the name followed by "5.000～ ".
CString rangeCaption(const CString& name, const CoordinateRange& range) {
    if (!range.on || (!isvalids(range.min) && !isvalids(range.max))) return {};
    const auto text = [](double limit) { return isvalids(limit) ? format("%.3lf", limit) : " "; };
    return name + text(range.min) + "～" + text(range.max);
}

}  // namespace

// Puts the bounds on either side of the name: "1.000" and "1.200" around Fs give "1.000＜Fs＜1.200"
// when exclusive, and an inclusive upper bound alone gives "Fs≦1.200". Without bounds the caption
// is empty, whereas GetPrintMoji_Common then returns a text of its own.
CString ResultKeyBase::GetHyouji_Common(const CString& name, bool hasLower, bool hasUpper, bool exclusive,
                                        const CString& lower, const CString& upper) {
    if (!hasLower && !hasUpper) return {};
    const CString sign = exclusive ? "＜" : "≦";
    return (hasLower ? lower + sign : "") + name + (hasUpper ? sign + upper : "");
}

CString ResultKeyBase::GetHyouji_Fs() const {
    return displayCaption("Fs", filters.fs, Quantity::SafetyFactor);
}
CString ResultKeyBase::GetHyouji_AncFs() const {
    return displayCaption("Fs(A)", filters.ancFs, Quantity::SafetyFactor);
}
CString ResultKeyBase::GetHyouji_Pr() const {
    return displayCaption("Pr", filters.pr, Quantity::RestrainingForce);
}
CString ResultKeyBase::GetHyouji_T() const {
    return displayCaption("T", filters.t, Quantity::DrivingForce);
}
// The overload without a quantity fixes three decimals here, while GetPrintMoji_Depth takes the
// decimals of Quantity::Y, so the two captions may show different digits.
CString ResultKeyBase::GetHyouji_Depth() const {
    return displayCaption("深度", filters.depth);
}
CString ResultKeyBase::GetHyouji_C0() const {
    return displayCaption("C0", filters.c0, Quantity::Cohesion);
}
CString ResultKeyBase::GetHyouji_Fai0() const {
    return displayCaption("φ0", filters.phi0, Quantity::FrictionAngle);
}
CString ResultKeyBase::GetHyouji_Ky() const {
    return displayCaption("降伏震度", filters.ky);
}

CString ResultKeyBase::GetHyoujiRangeXY() const {
    // Built before the X part because the separating blanks depend on whether there is any Y text.
    const CString y = rangeCaption("Y座標：", yRange);
    return rangeCaption("X座標：", xRange) + (xRange.on && !y.empty() ? "  " : "") + y;
}

// Writes the bounds in words, with the unit after the last one only: "1.00" and "2.00" with the
// unit "(m)", both inclusive, give "1.00 以上、2.00(m) 以下". Without bounds the text says that
// everything is printed.
CString ResultKeyBase::GetPrintMoji_Common(const CString&, const CString& unit, ValueCode item, bool hasLower,
                                           bool hasUpper, bool exclusive, const CString& lower,
                                           const CString& upper) {
    // Depth has words of its own only for exclusive bounds; inclusive ones read the same for each
    // item.
    const BoundWords& exclusiveWords = item == ValueCode::Depth ? kExclusiveDepthWords : kExclusiveWords;
    const BoundWords& words = exclusive ? exclusiveWords : kInclusiveWords;
    if (hasUpper) return (hasLower ? lower + words.lowerOfTwo : "") + upper + unit + words.upper;
    return hasLower ? lower + unit + words.lowerAlone : "全て出力";
}

CString ResultKeyBase::GetPrintMoji_Fs() const {
    return printCaption(filters.fs, ValueCode::Fs, Quantity::SafetyFactor);
}
CString ResultKeyBase::GetPrintMoji_AncFs() const {
    return printCaption(filters.ancFs, ValueCode::AncFs, Quantity::SafetyFactor);
}
CString ResultKeyBase::GetPrintMoji_Pr() const {
    return printCaption(filters.pr, ValueCode::Pr, Quantity::RestrainingForce, forceUnitCaption());
}
CString ResultKeyBase::GetPrintMoji_T() const {
    return printCaption(filters.t, ValueCode::T, Quantity::DrivingForce, forceUnitCaption());
}
CString ResultKeyBase::GetPrintMoji_Depth() const {
    return printCaption(filters.depth, ValueCode::Depth, Quantity::Y, "(m)");
}
CString ResultKeyBase::GetPrintMoji_C0() const {
    // Chosen at each call, so the caption follows the unit system in force at that moment.
    const char* unit = CUnitFilter::IsEnableSIUnit() ? "(kN/m^2)" : "(tf/m^2)";
    return printCaption(filters.c0, ValueCode::C0, Quantity::Cohesion, unit);
}
CString ResultKeyBase::GetPrintMoji_Fai0() const {
    return printCaption(filters.phi0, ValueCode::Phi0, Quantity::FrictionAngle, "(°)");
}
CString ResultKeyBase::GetPrintMoji_Ky() const {
    return printCaption(filters.ky, ValueCode::Ky, Quantity::SeismicCorrection);
}

}  // namespace oru
