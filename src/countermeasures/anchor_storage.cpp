/*
 * Moves the anchor data of a document through a CArchive, with one sequence of calls for both
 * saving and loading. The version from DazaGetDocVer decides which fields are present and in what
 * form, and the transfer helpers replace codes that older layouts lack. Loading starts from
 * InitData, so a field that the layout skips keeps its initial value, and ends in upgrade, which
 * derives some later settings from what was read. The order of the calls is the layout itself:
 * moving one shifts the fields after it.
 */
#include <cmath>
#include <cstdint>

#include "model/files/document_version.h"
#include "orucalc/anchor_data.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// The document versions that changed the layout.
constexpr int kFreeMarginVersion = 302;
constexpr int kIntegerOrderVersion = 380;
constexpr int kNewCodesVersion = 420;
constexpr int kCutSwitchesVersion = 428;
constexpr int kOmittedLimitsVersion = 433;
constexpr int kAreasVersion = 441;
constexpr int kDirectCalcTdVersion = 443;
constexpr int kAngleChoiceVersion = 449;
constexpr int kStratumStrengthVersion = 462;
constexpr int kSheetLoadVersion = 463;
constexpr int kLoadNamesVersion = 464;

void transferSlipAngleMode(CArchive& ar, SlipAngleMode& mode, int version) {
    const bool unknownThen = version < kNewCodesVersion && mode > SlipAngleMode::Specified;
    const SlipAngleMode stored = ar.value(unknownThen ? SlipAngleMode::DrawingAverage : mode);
    // Assigned only in loading, so saving to an older layout writes the substitute code but leaves
    // the mode in memory alone.
    if (ar.IsLoading()) mode = stored;
}

void transferCalcTd(CArchive& ar, bool& calculated, int version) {
    if (version >= kDirectCalcTdVersion) {
        ar.as<std::int32_t>(calculated);
    } else {  // the field then said whether the force was entered
        // The flag is inverted on both ways: a calculated force is written as 0, and 0 != 1 reads
        // back as true.
        calculated = ar.value<std::int32_t>(!calculated) != 1;
    }
}

void transferOrder(CArchive& ar, AnchorOrder& order, int version) {
    if (version < kFreeMarginVersion) return;
    const bool unknownThen = version < kNewCodesVersion && order > AnchorOrder::BottomUp;
    const auto code = static_cast<std::int32_t>(unknownThen ? AnchorOrder::TopDown : order);
    // Versions 302 to 379 hold the order as a double, later ones as an integer; the earlier check
    // leaves the order untouched below 302.
    const double stored = version >= kIntegerOrderVersion ? ar.value(code) : ar.value<double>(code);
    // "As built" lasts only for the flow that sets it, so it is not loaded.
    if (ar.IsLoading()) order = std::trunc(stored) == 1 ? AnchorOrder::BottomUp : AnchorOrder::TopDown;
}

void transferSteps(CArchive& ar, CAnchorData& data, int version) {
    ar.list(data.m_stepArray, [&](std::unique_ptr<CAnchorStepInfo>& step) {
        if (!step) step = std::make_unique<CAnchorStepInfo>();
        ar(*step);
    });
    if (ar.IsLoading() && (version < kFreeMarginVersion || data.GetSizeStep() != CAnchorData::kStepCount)) {
        data.SetStepArrayAdjust(true);
    }
}

// Gives what an older document lacks the value that it then behaved by.
void upgrade(CAnchorData& data, int version) {
    if (version < kOmittedLimitsVersion) {
        data.m_bNoTys = !isvalids(data.m_tendon.yieldForce);
        data.m_bNoTauTendon = !isvalids(data.m_tauTendon);
    }
    if (version < kAreasVersion) {
        data.m_bPassCutToe = false;
        data.m_bLimitCutTop = true;
    }
    if (version < kAngleChoiceVersion) {
        // Overrides the two fields even where versions 428 to 448 stored them. PerAnchor becomes
        // the flag plus DrawingAverage; another mode is kept as the average with the flag off.
        data.m_bKakudoEach = data.m_kakudoType == SlipAngleMode::PerAnchor;
        data.m_kakudoAverage = data.m_bKakudoEach ? SlipAngleMode::DrawingAverage : data.m_kakudoType;
    }
    if (version < kStratumStrengthVersion) data.m_bGeoCFaiStratum = false;
}

}  // namespace

void CAnchorData::Serialize(CArchive& ar) {
    const int version = DazaGetDocVer();
    if (ar.IsLoading()) InitData();

    ar(m_planFs);
    if (version >= kFreeMarginVersion) ar(m_freeMargin);
    ar(m_hostValue1);
    transferSlipAngleMode(ar, m_kakudoType, version);
    ar(m_slopeAngle, m_formulaType, m_yokusiType, m_hostValue2, m_tanPhiSimple);
    transferCalcTd(ar, m_bCalcTd, version);
    ar(m_tendonFactor, m_inputTd, m_ancType);
    ar(m_coefTus, m_coefTys, m_tauGround, m_tauTendon, m_pullFs, m_bondLength);
    if (version >= kCutSwitchesVersion) {
        ar.as<std::int32_t>(m_bKakudoEach, m_kakudoAverage, m_bPassCutToe, m_bLimitCutTop);
    }
    if (version >= kOmittedLimitsVersion) ar.as<std::int32_t>(m_bNoTys, m_bNoTauTendon);
    if (version >= kAreasVersion) {
        ar.as<std::int32_t>(m_bTanFaiCross);
        ar(m_templateAnchor, m_areaArray);
    }
    if (version >= kStratumStrengthVersion) ar.as<std::int32_t>(m_bGeoCFaiStratum);
    if (version >= kSheetLoadVersion) ar.as<std::int32_t>(m_bGeoLoad);
    if (version >= kLoadNamesVersion) ar.list(m_geoLoadNames);
    ar(m_spacing);
    transferOrder(ar, m_orderFlag, version);
    ar(m_planFsQuake);
    transferSteps(ar, *this, version);
    ar(m_slopeDir, m_calcArray);
    ar(m_tdTendonU, m_tdTendonY, m_tdTendon, m_tdBond, m_tdPull, m_td, m_tendon);

    // Must come after the last read, because upgrade looks at the tendon's yield force, and
    // m_tendon closes the layout.
    if (ar.IsLoading()) upgrade(*this, version);
}

}  // namespace oru
