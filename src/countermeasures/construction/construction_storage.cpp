// The archive layouts of a construction model and its stages.

#include <cstdint>

#include "orucalc/construction.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// The document versions that changed a layout.
constexpr int kFirstVersion = 420;
constexpr int kCutDepthVersion = 430;
constexpr int kAreasVersion = 432;
constexpr int kHostOptionVersion = 444;
constexpr int kSlipSourceVersion = 446;
// The stage and the model both changed at 446; each layout tests its own constant.
constexpr int kHostIdVersion = 446;
constexpr int kExceptVersion = 448;
constexpr int kLoadSourceVersion = 449;
constexpr int kCrackVersion = 457;

/// Stores or loads a code that runs from 0 to `last`.
template <class Code>
void transferCode(CArchive& ar, Code& code, Code last, const char* what) {
    // The check follows the transfer, so a code just read is tested before it is used. It runs in
    // saving too, where it guards the value in memory.
    ar(code);
    ar.require(code >= Code{} && code <= last, what);
}

void transferSource(CArchive& ar, StageSource& source) {
    transferCode(ar, source, StageSource::AnchorCase, "source of a construction stage");
}

}  // namespace

void CConstructionHeight::Serialize(CArchive& ar, int version) {
    // Older documents hold nothing of a stage, so neither the archive nor the members are touched.
    if (version < kFirstVersion) return;
    ar(m_nAnchorCount, m_dCutLevel);
    ar.as<std::int32_t>(m_bValid, m_bOwnWater, m_bOwnSlip);
    if (version >= kAreasVersion) ar(m_dCutArea, m_dFillArea);
    if (version >= kHostIdVersion) ar(m_nHostId);
    if (version >= kExceptVersion) ar.list(m_except);
    if (version >= kCrackVersion) {
        transferCode(ar, m_nCrackTarget, CrackTarget::CollapseWall, "crack of a construction stage");
        ar(m_dCrackX);
    }
    // The shapes close the layout in every version; newer fields go in before them.
    ar(m_ground, m_water, m_slip);
}

void CConstructionData::Serialize(CArchive& ar, int version) {
    if (version < kFirstVersion) return;
    // The flag precedes the case because loading must know whether one follows, and must create it
    // before reading into it. A zero flag drops the case the model had.
    const bool hasBaseCase = ar.value<std::int32_t>(m_pBaseCase != nullptr) != 0;
    if (ar.IsLoading()) m_pBaseCase = hasBaseCase ? std::make_unique<CCase>() : nullptr;
    if (hasBaseCase) ar(*m_pBaseCase);

    ar(m_ptCutStart.x, m_ptCutStart.y, m_ptCutEnd.x, m_ptCutEnd.y);
    transferSource(ar, m_nWaterSource);
    ar(m_dHostLevel, m_nFlow);
    ar.list(m_heights, [&](std::unique_ptr<CConstructionHeight>& stage) {
        // An empty entry needs an object before its Serialize can be called; existing stages are
        // used as they are.
        if (!stage) stage = std::make_unique<CConstructionHeight>();
        stage->Serialize(ar, version);
    });
    if (version >= kCutDepthVersion) {
        ar(m_dCutDepthVertical, m_dCutDepthSlope);
        ar.as<std::int32_t>(m_bCutAlongSlope);
        ar(m_dCutPitch);
    }
    if (version >= kHostOptionVersion) ar(m_nHostOption);
    if (version >= kSlipSourceVersion) {
        ar(m_nSlipChoice);
        transferSource(ar, m_nSlipSource);
    }
    // Below 449 the load source is not in the archive and keeps the value it had.
    if (version >= kLoadSourceVersion) transferSource(ar, m_nLoadSource);
}

}  // namespace oru
