// The seepage driver in the document.

#include <algorithm>
#include <cstdint>

#include "model/files/document_version.h"
#include "orucalc/perco_driver.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// The document versions that changed the layout.
constexpr int kFirstVersion = 396;
constexpr int kOutputTimesVersion = 397;
constexpr int kOneDrainVersion = 399;
constexpr int kSidesAndSolverVersion = 400;
constexpr int kDrainListVersion = 402;
constexpr int kDrainSwitchVersion = 403;
constexpr int kResultsVersion = 404;
constexpr int kOption18Version = 405;
constexpr int kLongFlagVersion = 409;

// On loading, the list is emptied before the version test, so an older document leaves no output
// times from before.
void serializeOutputTimes(CArchive& ar, CPercoDriver& driver, int version) {
    if (ar.IsLoading()) driver.m_OutputTimes.clear();
    if (version < kOutputTimesVersion) return;
    ar.list(driver.m_OutputTimes, [&](OutputTimeRec& output) {
        ar(output.time, output.flag);
        // Loaded times all count as switched on, whatever flag was stored.
        if (ar.IsLoading()) output.flag = 1;
    });
    // The count in the header is not stored itself, so it has to be set from the list.
    if (ar.IsLoading()) driver.m_nHeader[CPercoDriver::kOutputTimeCount] = countOf(driver.m_OutputTimes);
}

void serializeRanges(CArchive& ar, std::vector<RangeRec>& ranges) {
    ar.list(ranges, [&](RangeRec& range) { ar(range.x1, range.y1, range.x2, range.y2, range.name); });
}

void serializeDrains(CArchive& ar, std::vector<DrainRec>& driversDrains, int version) {
    // Storing works on a copy, because the steps below may drop drains that the driver must keep.
    std::vector<DrainRec> drains = ar.IsStoring() ? driversDrains : std::vector<DrainRec>();
    // Stored without its switch, a drain that is off would come back on.
    if (version < kDrainSwitchVersion)
        std::erase_if(drains, [](const DrainRec& drain) { return !drain.enabled; });

    const auto transfer = [&](DrainRec& drain) {
        if (version >= kDrainSwitchVersion) ar.as<std::int32_t>(drain.enabled);
        ar(drain.thickness, drain.end[0].x, drain.end[0].y, drain.end[1].x, drain.end[1].y, drain.prop);
    };
    // From 402 on there is a list, from 399 to 401 exactly one drain, and before that none.
    // Storing the drains on, off, on as version 400 first removes the one that is off and then
    // keeps only the first.
    if (version >= kDrainListVersion) {
        ar.list(drains, transfer);
    } else if (version >= kOneDrainVersion) {
        drains.resize(1);
        transfer(drains.front());
    }
    // Also runs for versions without drains, where it leaves the driver with an empty list.
    if (ar.IsLoading()) driversDrains = std::move(drains);
}

void serializeResults(CArchive& ar, CPercoDriver& driver) {
    ar(driver.m_DrawSet, driver.m_CalcFlag, driver.m_MeshCoords);
    ar.list(driver.m_Elements, [&](FemElementRec& element) { ar(element.node, element.stratum); });
    ar.list(driver.m_Steps, [&](ResultStepRec& step) {
        ar(step.time, step.stepValue);
        for (std::vector<double>& values : step.nodal) ar.list(values);
        for (std::vector<double>& values : step.elemValue) ar.list(values);
    });
    ar.list(driver.m_Results);
}

}  // namespace

void DrawPercoSet::Serialize(CArchive& ar) {
    ar.as<std::int32_t>(bRainBar);
    ar.value(0.0);  // reserved
    // The flags take 32 bits each in the document, whatever the size of a bool.
    ar.as<std::int32_t>(bShowTimeScale, bShowRainScale, bShowFsScale, bFixTime, bFixRain, bFixFs);
    ar(dFsMin, dTimeMax, dRainMax, dFsMax, dTimePitch, dRainPitch, dFsPitch, crRain, crFs);
}

void PercoKeisanFlag::Serialize(CArchive& ar) {
    ar(nItem3, dItem4, nItem6);
    // Loading an older document leaves these two fields at the values they had.
    if (DazaGetDocVer() >= kLongFlagVersion) ar(nItem1, dItem2);
}

// Serves both loading and storing, so the order of the calls is the layout of the document. A new
// field needs a version of its own and a test for it, or older documents would be read out of
// step. Versions before 396 hold nothing of the driver, and loading them leaves it unchanged.
void CPercoDriver::Serialize(CArchive& ar) {
    const int version = DazaGetDocVer();
    if (version < kFirstVersion) return;

    ar(m_nHeader[kSeepageType], m_nHeader[kStoredOption26], m_nHeader[kTimeUnit]);
    ar.list(m_PartialRegions, [&](PartialRegionRec& region) { ar(region.value); });
    ar(m_strNote);
    ar.list(m_RainWave, [&](WavePointRec& point) { ar(point.time, point.intensity); });
    serializeOutputTimes(ar, *this, version);
    ar.list(m_InnerPoints, [&](CDPoint& point) { ar(point.x, point.y); });
    ar(m_nRangeSwitch);
    serializeRanges(ar, m_FaceRanges);
    serializeRanges(ar, m_RainRanges);
    // The fixed sides and the solver's settings came with the same version but lie apart, with the
    // drains and results between them, so the two tests cannot be joined.
    if (version >= kSidesAndSolverVersion) ar.as<std::int32_t>(m_bFixLeft, m_bFixRight);
    if (version >= kOption18Version) ar(m_nHeader[kStoredOption18], m_dAuxTriple[2]);
    serializeDrains(ar, m_Drains, version);
    if (version >= kResultsVersion) serializeResults(ar, *this);
    if (version >= kSidesAndSolverVersion)
        ar(m_dTolerance, m_nHeader[kSolverOption], m_dMinTimeStep, m_dMaxTimeStep);

    // The water lines are not stored as a list of their own. After loading they are made from the
    // results, in the same order, as copies that are separate from them.
    if (ar.IsStoring()) return;
    m_pWaterLines = std::make_unique<CShapeArray>();
    for (const CPercoResultSuii& result : m_Results) m_pWaterLines->Add(result.m_WaterLevel.Copy());
}

}  // namespace oru
