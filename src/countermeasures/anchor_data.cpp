/*
 * Holds the state of an anchor calculation: it clears, copies and links it to a case, words the
 * option codes and derives the allowable force. Whatever depends on the case goes through one
 * group of pointers, which SetData replaces together. The ground and its direction are asked from
 * the case on each call, so they follow a change of those pointers at once. Calc_Td fills six
 * force values together, which the two minimum getters then read.
 */
#include "orucalc/anchor_data.h"

#include <array>
#include <initializer_list>

#include "model/cases/case.h"
#include "model/shapes/slide_face.h"
#include "model/values/defined_arithmetic.h"

namespace oru {
namespace {

// The enum's number is the index, so the texts must stand in the order of the enum's values. A
// code beyond the list gives an empty text: 3 is the fourth text for a geotextile but nothing in
// GetTextYokusi.
template <class Code>
CString textOf(Code code, std::initializer_list<const char*> texts) {
    const int index = static_cast<int>(code);
    return hasIndex(texts, index) ? texts.begin()[index] : "";
}

}  // namespace

void CAnchorData::InitData() {
    AnchorSettings::operator=({});
    AnchorContext::operator=({});
    DeleteData();
    // This has to follow DeleteData, whose Init call works on the same array.
    m_areaArray.ResetSize(kAreaCount, m_orderMode != ANC_FLOW_GEOTEXTILE);
}

void CAnchorData::DeleteData() {
    RemoveAllStep();
    m_areaArray.Init();
    RemoveArrayAnchor();
}

void CAnchorData::SetData(CWnd* window, CConditionList* conditions, CCase* analysisCase) {
    m_pWnd = window;
    m_pCondList = conditions;
    m_pCase = analysisCase;
}

void CAnchorData::CasePointerCopy(const CAnchorData* source) {
    if (source) SetData(source->m_pWnd, source->m_pCondList, source->m_pCase);
}

void CAnchorData::Copy(const CAnchorData* source) {
    // Copying onto itself would empty the source in DeleteData before anything was read from it.
    if (!source || source == this) return;
    DeleteData();
    CasePointerCopy(source);
    // A new member of AnchorSettings is carried over by this assignment; a member outside it needs
    // a line of its own here.
    AnchorSettings::operator=(*source);
    for (const auto& step : source->m_stepArray) m_stepArray.push_back(step->Copy());
    for (const CAnchor* anchor : source->m_calcArray) m_calcArray.AddCopy(*anchor);
}

// A result other than null implies both a case and a condition list. The drawing methods rely on
// this when they test only ground() and then use m_pCase.
CSpTopograph* CAnchorData::ground() const {
    return m_pCase && m_pCondList ? m_pCase->ground(m_pCondList) : nullptr;
}

// Without a case the ground counts as rising to the right, the direction in which dipAt keeps the
// sign of the slope.
bool CAnchorData::groundRisesRight() const {
    return !m_pCase || m_pCase->IsRightUpper(m_pCondList);
}

CString CAnchorData::GetTextKakudo() const {
    return textOf(m_kakudoType, {"作図平均", "単純平均", "角度指定", "各段で算出"});
}

CString CAnchorData::GetTextYokusi() const {
    return textOf(m_yokusiType, {"引き止め", "締め付け", "引き止め＋締め付け"});
}

CString CAnchorData::GetTextYokusiGeotext() const {
    return textOf(m_yokusiType, {"引き止め", "拘束", "引き止め＋拘束", "引張強さ"});
}

CString CAnchorData::GetTextAncType() const {
    return textOf(m_ancType, {"ランクＡ(常時)", "ランクＡ(地震時)", "ランクＢ"});
}

void CAnchorData::InitCalcValue() {
    m_tdTendonU = m_tdTendonY = m_tdTendon = m_tdBond = m_tdPull = m_td = kUndefined;
}

void CAnchorData::Calc_Td() {
    const AllowableForce force = allowableForce(m_tendon, {.ultimateCoefficient = m_coefTus,
                                                           .yieldCoefficient = m_coefTys,
                                                           .withoutYield = m_bNoTys,
                                                           .tendonFactor = m_tendonFactor,
                                                           .bondLength = m_bondLength,
                                                           .tendonBond = m_tauTendon,
                                                           .withoutTendonBond = m_bNoTauTendon,
                                                           .skinFriction = m_tauGround,
                                                           .pullOutFactor = m_pullFs});
    m_tdTendonU = force.ultimate;
    m_tdTendonY = force.yield;
    m_tdTendon = force.tendon;
    m_tdBond = force.bond;
    m_tdPull = force.pullOut;
    m_td = force.governing;
}

// This and Get_MinTdForLa read what is stored, so changed inputs show only after another Calc_Td.
double CAnchorData::Get_MinTendon() const {
    return smallerDefined(m_tdTendonU, m_tdTendonY);
}

double CAnchorData::Get_MinTdForLa() const {
    return smallerDefined(m_tdBond, m_tdPull);
}

// Codes 1 and 2 share a shape, so the result does not lead back to the code. Anything outside 0 to
// 3 gives -1.
int CAnchorData::ChangeSuberiKeijou(int code) {
    constexpr std::array kShapes = {StretchParam::Wall, StretchParam::Tangent, StretchParam::Tangent,
                                    StretchParam::Curved};
    return hasIndex(kShapes, code) ? kShapes[code] : -1;
}

// An unknown code falls back to the case's strength: 4 gives the same result as 1.
int CAnchorData::ChangeSuberiKyoudo(int code) {
    constexpr std::array kStrengths = {StrengthType::Stratum, StrengthType::CaseSet, StrengthType::Specified1,
                                       StrengthType::Specified2};
    return static_cast<int>(hasIndex(kStrengths, code) ? kStrengths[code] : StrengthType::CaseSet);
}

}  // namespace oru
