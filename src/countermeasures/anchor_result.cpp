/*
 * Keeps the outcome of an anchor calculation: clears it, copies it and stores it in the document.
 * ClearOldResult is the common first step, so no earlier circles or fixed point remain beside new
 * data.
 */
#include "orucalc/anchor_result.h"

#include <cstdint>

#include "platform/base/archive.h"
#include "search/results/governing_circles.h"

namespace oru {
namespace {

// The document versions that changed the layout.
constexpr int kFirstVersion = 420;
constexpr int kFixPointVersion = 441;
constexpr int kCaptionVersion = 442;
constexpr int kReservedVersion = 446;

}  // namespace

void CArcAnchorResult::Init() {
    m_nAnchorNum = m_nAnchorAll = -1;
    m_nReserved = 0;
    m_strCaption.clear();
    ClearOldResult();
    // The governing circles are searched again after clearing, so that they match the emptied
    // list.
    SetFsPr();
}

void CArcAnchorResult::ClearOldResult() {
    m_serial.clear();
    m_repResult.ClearOldResult();
    m_pFixPoint->Init();
    m_pFixPoint->normal.markNotComputed();
    m_pFixPoint->seismic.markNotComputed();
}

void CArcAnchorResult::SetRepMesh(CRepMesh* grid, CRepeatArray* children) {
    ClearOldResult();
    m_repResult.SetRepMesh(grid, children, true);
}

void CArcAnchorResult::SetFsPr() {
    findGoverningCircles(m_serial, m_typIndex, m_typValue);
}

void CArcAnchorResult::Copy(const CArcAnchorResult* other) {
    // Copying onto itself would clear the source before it is read.
    if (other == this) return;
    ClearOldResult();
    m_typIndex = other->m_typIndex;
    m_typValue = other->m_typValue;
    m_nAnchorNum = other->m_nAnchorNum;
    m_nAnchorAll = other->m_nAnchorAll;
    m_nReserved = other->m_nReserved;
    m_strCaption = other->m_strCaption;
    m_repResult.Copy(&other->m_repResult);
    m_pFixPoint.reset(other->m_pFixPoint->Copy());
}

void CArcAnchorResult::Serialize(CArchive& ar, int version) {
    if (version < kFirstVersion) return;
    if (ar.IsLoading()) ClearOldResult();
    ar(m_typIndex, m_typValue, m_nAnchorNum, m_nAnchorAll, m_repResult);
    // A flag of 0 means that no fixed point follows, and the cleared one stays.
    if (version >= kFixPointVersion && ar.value<std::int32_t>(1) != 0) ar(*m_pFixPoint);
    // The order of these fields is the stored layout: version 441 ends before the caption, 442
    // before the reserved number.
    if (version >= kCaptionVersion) ar(m_strCaption);
    if (version >= kReservedVersion) ar(m_nReserved);
}

}  // namespace oru
