// The driver's defaults, its checks and its copy.

#include "orucalc/perco_driver.h"

#include <algorithm>

#include "model/cases/condition_list.h"
#include "model/values/units.h"

namespace oru {

// Puts the header, the tables and the solver's limits back to their defaults. The header is
// replaced as a whole, so settings kept in it, such as the time unit, are lost too. Ranges,
// drains, steps and results are left alone.
void CPercoDriver::InitPerco() {
    m_nHeader = {2, 3, 1, 2, 0, 1, 6, 2, 2, 10,  //
                 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,   //
                 0, 0, 0, 0, 0, 0, 1, 1, 1, 2,   //
                 0, 0, 0, 0, 0, 0};
    // The lists have different element types, so a generic lambda clears them one after another.
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(m_Nodes, m_Strata, m_InnerNodeNo, m_WaterLine, m_FaceGroups, m_RainGroups, m_HeadGroups);
    clear(m_ConcLoads, m_DistLoads, m_PartialRegions, m_RainWave, m_OutputTimes, m_InnerPoints);
    m_nRainWaveCount = 0;
    m_Trailer = {{{0, 255, 65280, 16711680}}, {{1, 6579455, 6618980, 16737380}}};
    m_dGammaW = kKilonewtonsPerTonne;
    m_dAuxPair = {0, 0};
    m_dAuxTriple = {1, 0, 1};
    m_dNegPressureLimit = 0;
    m_dTolerance = 0.01;
    m_dMinTimeStep = 0.1;
    m_dMaxTimeStep = 1;
}

// Changes a few header places and sets a single concentrated load; all else keeps its value. The
// load count in the header has to agree with the list.
bool CPercoDriver::InitExeOruWL() {
    m_nHeader[0] = 3;
    m_nHeader[3] = m_nHeader[4] = 1;
    m_nHeader[kConcLoadCount] = 1;
    m_ConcLoads = {{{-500, -500, 5}}};
    return true;
}

// Takes over the user's settings, the mesh, the steps and the results. The node and stratum tables
// and the links to the case are not copied; SetOrudata makes them for the case at hand.
void CPercoDriver::Copy(const CPercoDriver* from) {
    // Copying a driver onto itself would clear m_Results before they are read.
    if (!from || from == this) return;
    for (const HeaderField field : {kSeepageType, kTimeUnit, kSolverOption, kStoredOption18, kStoredOption26})
        m_nHeader[field] = from->m_nHeader[field];
    m_PartialRegions = from->m_PartialRegions;
    m_strNote = from->m_strNote;
    m_RainWave = from->m_RainWave;
    m_OutputTimes = from->m_OutputTimes;
    m_InnerPoints = from->m_InnerPoints;
    m_nRangeSwitch = from->m_nRangeSwitch;
    m_FaceRanges = from->m_FaceRanges;
    m_RainRanges = from->m_RainRanges;
    m_bFixLeft = from->m_bFixLeft;
    m_bFixRight = from->m_bFixRight;
    m_dAuxTriple[2] = from->m_dAuxTriple[2];
    m_Drains = from->m_Drains;
    m_DrawSet = from->m_DrawSet;
    m_CalcFlag = from->m_CalcFlag;
    m_dTolerance = from->m_dTolerance;
    m_dMinTimeStep = from->m_dMinTimeStep;
    m_dMaxTimeStep = from->m_dMaxTimeStep;

    m_MeshCoords = from->m_MeshCoords;
    m_Elements = from->m_Elements;
    m_Steps = from->m_Steps;
    m_Results.clear();
    // A result owns its grids, so each is duplicated through its own Copy.
    for (const CPercoResultSuii& result : from->m_Results) m_Results.emplace_back().Copy(&result);
}

// A drain that is switched off counts as not valid. Soil values may be 0, but the thickness must
// be above 0. An index outside the list throws.
bool CPercoDriver::IsValidHaisuiSetting(int i) const {
    const DrainRec& drain = m_Drains.at(i);
    const CStratumProp& soil = drain.prop;
    const std::array values{soil.permeabilityX, soil.permeabilityY, soil.specificStorage,
                            soil.meshSizeX,     soil.meshSizeY,     soil.saturatedUnitWeight};
    return drain.enabled && std::ranges::all_of(values, [](double value) { return value >= 0; }) &&
           std::ranges::all_of(drain.end, &CDPoint::IsValidPoint) && drain.thickness > 0;
}

// Empty lists of regions and inner points pass, but a case without strata does not. Shapes that
// are not strata need no mesh size.
bool CPercoDriver::IsValidMeshSetting() const {
    const auto isComplete = [](const PartialRegionRec& region) {
        return std::ranges::count(region.value, kUndefined) == 0;
    };
    const auto hasMeshSize = [](const CShape* shape) {
        const CSpStratum* stratum = asStratum(shape);
        return !stratum || (isvalids(stratum->prop().meshSizeX) && isvalids(stratum->prop().meshSizeY));
    };
    const CShapeArray* strata = m_pCase ? m_pCase->strata(m_pCondList) : nullptr;
    return std::ranges::all_of(m_PartialRegions, isComplete) &&
           std::ranges::all_of(m_InnerPoints, &CDPoint::IsValidPoint) && strata &&
           std::ranges::all_of(*strata, hasMeshSize);
}

// Without withSteps the solver's steps stay, so the stability results can be worked out again from
// them.
void CPercoDriver::ClearData_Result(bool withSteps) {
    m_Results.clear();
    if (withSteps) m_Steps.clear();
}

void CPercoDriver::SetShowMesh(bool mesh, bool elemNo, bool nodeNo) {
    m_bShowMesh = mesh;
    m_bShowElemNo = elemNo;
    m_bShowNodeNo = nodeNo;
}

void CPercoDriver::GetShowMesh(bool& mesh, bool& elemNo, bool& nodeNo) const {
    mesh = m_bShowMesh;
    elemNo = m_bShowElemNo;
    nodeNo = m_bShowNodeNo;
}

// The pointer leads into m_Steps, so it is good only until that list is changed. Null when the
// header counts no strata or the current step is out of range.
const ResultStepRec* CPercoDriver::currentStep() const {
    return m_nHeader[kStratumCount] > 0 && hasIndex(m_Steps, m_nCurStep) ? &m_Steps[m_nCurStep] : nullptr;
}

}  // namespace oru
