// The checks that the host makes before a calculation. A name in brackets is one of its input screens.

#include "countermeasures/force_tally.h"
#include "orucalc/anchor_data.h"
#include "platform/windows/message_box.h"

namespace oru {
namespace {

constexpr const char* kNoAnchors = "アンカーが配置されていません。";
constexpr const char* kNoSheets = "ジオテキスタイルが配置されていません。";
constexpr const char* kNoSlipAngle = "[計算条件] フローですべり面勾配の角度が未入力です。";
constexpr const char* kNoAllowableForce =
    "[テンドン・アンカー体] フローに戻り\n許容アンカー力を設定してください。";
constexpr const char* kNoEnteredForce = "アンカー力を入力してください。";
constexpr const char* kBadSpacing = "水平間隔が正しくありません。";
constexpr const char* kNoHorizontalAngle = "アンカー水平角を入力してください。";
constexpr const char* kNoFriction = "[アンカー配置] フローに戻り\n締付効果用の内部摩擦角を入力してください。";
constexpr const char* kNoPlacingOrder = "打設順番を入力してください。";
constexpr const char* kNoSheetStrength =
    "[ジオテキスタイル材料] フローに戻り\n設計引っ張り強さを設定してください。";
constexpr const char* kNoPullOutData = "[設計条件] フローに戻り\n補正係数・摩擦抵抗などを設定してください。";
constexpr const char* kSheetOutOfStrata =
    "ジオテキスタイルの中点がどの地層にもないため、地層のC,φを引抜き抵抗に使用できません。\n"
    "長さを見直すか、C,φを入力してください。";

// Returns false so that a check can show its message and fail in a single return statement.
bool refuse(const CString& problem) {
    showMessageBox({.text = problem, .icon = MessageBox::Icon::Information});
    return false;
}

// The number is the anchor's position in the full arrangement, counted from 1.
CString numbered(const char* problem, int number) {
    return format("%s(No. %d)", problem, number);
}

// Reports the first problem that `problemOf(anchor, number)` finds; an empty text is none.
template <class Finder>
bool checkEach(const CAnchorArray& anchors, Finder problemOf) {
    // Stops at the first problem, so the user sees one message and not one for each anchor. An
    // empty array passes, which is why the callers test for that first.
    int number = 0;
    for (const CAnchor* anchor : anchors) {
        if (const CString problem = problemOf(*anchor, ++number); !problem.empty()) return refuse(problem);
    }
    return true;
}

}  // namespace

// Tests the arrangement as a whole first, then its anchors one by one. The force and the
// horizontal angle are checked even for anchors that are not in use; spacing and friction are
// checked just for those that are.
bool CAnchorData::IsHaitiDataCheck() {
    const CAnchorArray anchors = m_areaArray.GetFullAreaAnchor();
    if (anchors.empty()) return refuse(kNoAnchors);
    if (m_kakudoType == SlipAngleMode::Specified && !isvalids(m_slopeAngle)) return refuse(kNoSlipAngle);

    // Friction matters unless m_bTanFaiCross is set or the effect is purely restraining.
    const bool needsFriction = !m_bTanFaiCross && m_yokusiType != AnchorEffect::Restraining;
    // The return type is written out because the branches return different types: a plain text, a
    // CString and an empty initialiser.
    return checkEach(anchors, [&](const CAnchor& anchor, int number) -> CString {
        // This text has no number, because the missing calculation concerns the tendon setting and
        // not one anchor.
        if (anchor.m_bTdFromTendon && !m_bCalcTd) return kNoAllowableForce;
        if (!isvalids(anchor.GetTd())) {
            return numbered(anchor.m_bTdFromTendon ? kNoAllowableForce : kNoEnteredForce, number);
        }
        // Written as "not greater than zero" so that a NaN is refused as well; "<= 0" would let it
        // through.
        if (anchor.m_bUse && !(anchor.m_ancSpacing > 0)) return numbered(kBadSpacing, number);
        if (anchor.m_bAlphaH && !isvalids(anchor.m_alphaH)) return numbered(kNoHorizontalAngle, number);
        if (needsFriction && anchor.m_bUse && !isvalids(anchor.m_tanPhi))
            return numbered(kNoFriction, number);
        return {};
    });
}

// A negative order means that none was entered. Zero is accepted, and equal numbers are not looked
// for.
bool CAnchorData::IsHaitiOrderCheck() {
    const CAnchorArray anchors = m_areaArray.GetFullAreaAnchor();
    if (anchors.empty()) return refuse(kNoAnchors);
    return checkEach(anchors, [](const CAnchor& anchor, int number) {
        return anchor.m_placeOrder < 0 ? numbered(kNoPlacingOrder, number) : CString();
    });
}

// Checks each sheet in use for its tensile strength and then its pull-out resistance, for normal
// loading before seismic.
bool CAnchorData::IsHaitiDataCheckGeotextile(LoadingMode loading) {
    const CAnchorArray sheets = m_areaArray.GetFullAreaAnchor();
    if (sheets.empty()) return refuse(kNoSheets);
    // A sheet that runs out of the strata far enough finds no strength at its middle, and has no entered
    // one to fall back on: that, and not the design conditions, is what it lacks.
    const auto outOfStrata = [&](const CAnchor& sheet) {
        // Without both end points there is no middle to look up, so such a sheet is not reported
        // as out of the strata.
        const bool placed = sheet.m_headPt.IsValidPoint() && sheet.m_tipPt.IsValidPoint();
        // Both values are needed: a sheet with C but no φ counts as not entered.
        const bool entered = isvalids(sheet.m_geoC) && isvalids(sheet.m_geoPhi);
        return m_bGeoCFaiStratum && placed && !entered && !geotextileStratum(sheet);
    };
    return checkEach(sheets, [&](const CAnchor& sheet, int number) -> CString {
        for (const bool quake : {false, true}) {
            // Loadings that are not computed are skipped, so a missing seismic value does not
            // block a calculation for normal loading alone.
            if (!sheet.m_bUse || !isComputed(loading, quake)) continue;
            // Comes before the pull-out test, so a sheet lacking both is reported for its
            // strength.
            if (!isvalids(sheet.GetTA(quake))) return numbered(kNoSheetStrength, number);
            if (isvalids(GetTp(&sheet, quake, 1, 1))) continue;
            // The stratum problem belongs to one sheet and gets its number; missing design
            // conditions are reported without one.
            return outOfStrata(sheet) ? numbered(kSheetOutOfStrata, number) : kNoPullOutData;
        }
        return {};
    });
}

}  // namespace oru
