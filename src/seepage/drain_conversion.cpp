// Drains are no part of the input model. For the data file, a ground that has them as strata stands in.

#include <algorithm>
#include <utility>

#include "model/cases/condition_list.h"
#include "model/files/paths.h"
#include "orucalc/perco_driver.h"

namespace oru {
namespace {

// A drain reaches this far under its base line (m), so that one laid on a boundary surely touches it.
constexpr double kOverlap = 1e-6;

void loadUnsaturatedTables(CStratumProp& soil, const CString& file) {
    // When pathWithin yields no path, the soil keeps the tables it has.
    if (const auto path = pathWithin(GetAppPathFolder() + "/WtpData", file)) soil.LoadNuvTpwFile(*path);
}

void loadNamedSet(CStratumProp& soil, const CPercoDriver& driver) {
    const int selector = driver.m_nHeader[CPercoDriver::kUnsaturatedSet];
    if (!hasIndex(driver.m_SetNames, selector)) return;
    const CStringArray& names = driver.m_SetNames[selector];
    const CStringArray& files = driver.m_SetFiles[selector];
    // Names and files run in parallel, so the place of a name picks its file. A name not found
    // gives the size of the list, such as 3 for three names, which hasIndex then refuses.
    const auto set = static_cast<int>(std::ranges::find(names, soil.unsaturatedSet) - names.begin());
    if (hasIndex(names, set) && hasIndex(files, set)) loadUnsaturatedTables(soil, files[set]);
}

// The thickness is measured vertically, also on a sloping drain. With a base at height 5 and a
// thickness of 0.3, the polygon runs from 4.999999 to 5.3. The first corner is repeated to close
// it.
CSpStratum polygonOf(const DrainRec& drain) {
    const auto& [a, b] = drain.end;
    const CDPoint up(0, drain.thickness);
    const CDPoint down(0, -kOverlap);
    return {a + up, b + up, b + down, a + down, a + up};
}

std::unique_ptr<CSpTopograph> groundOver(std::unique_ptr<CShapeArray> strata) {
    // The topography has to be derived before the strata are moved into the ground.
    auto ground = strata->CreateTopoFromStratum();
    ground->SetPolyArray(std::move(strata));
    return ground;
}

}  // namespace

void CPercoDriver::CopyDataModelForCalc() {
    // Undoes an earlier conversion first. Otherwise the substitute ground and the soils with
    // drains added would be saved below as the originals, and the old substitute would be freed
    // while the list still points to it.
    BackOrgDataModel();
    m_pCalcGround.reset();
    m_TempProps.clear();
    CSpTopograph* ground = m_pCase ? m_pCase->ground(m_pCondList) : nullptr;
    m_pOrgGround = ground;
    m_nGroundIndex = ground ? m_pCase->GetActive(ShapeKind::Topograph) : -1;
    if (!ground) return;

    StratumPropArray& soils = m_pCondList->stratumProps;
    // Saved before the drain soils are appended, for BackOrgDataModel to put back.
    m_OrgPropArray = soils;
    auto strata = ground->GetPolyArray() ? ground->GetPolyArray()->Copy() : std::make_unique<CShapeArray>();
    for (int i = 0; i < countOf(m_Drains); ++i) {
        if (!IsValidHaisuiSetting(i)) continue;
        // Comes before the copy on the next line, so that the copied soil includes the tables
        // loaded here.
        loadNamedSet(m_Drains[i].prop, *this);
        const auto& soil = m_TempProps.emplace_back(std::make_shared<CStratumProp>(m_Drains[i].prop));
        CSpStratum drain = polygonOf(m_Drains[i]);
        // The size before the append is the index the new soil will get: with four soils present,
        // the drain refers to index 4.
        drain.setProp(soil, countOf(soils));
        soils.push_back(soil);
        LoadAndSettingHuhowaData(&drain, soil->unsaturatedFile);
        strata = strata->InsertPolygon(drain);
    }

    m_pCalcGround =
        m_TempProps.empty() ? std::make_unique<CSpTopograph>(*ground) : groundOver(std::move(strata));
    // The list receives a plain pointer while m_pCalcGround remains the owner, so the entry must
    // be put back before that object is released.
    m_pCondList->GetShapeArrayPtr(ShapeKind::Topograph)->SetAt(m_nGroundIndex, m_pCalcGround.get());
    convertedList_ = m_pCondList;
}

void CPercoDriver::BackOrgDataModel() {
    // Clearing the marker makes a second call do nothing.
    CConditionList* list = std::exchange(convertedList_, nullptr);
    if (!list) return;
    CShapeArray& grounds = *list->GetShapeArrayPtr(ShapeKind::Topograph);
    // The substitute is looked up by address and not by m_nGroundIndex, so it is found even if the
    // list has been reordered; if it is gone, no entry is overwritten.
    if (const int entry = grounds.indexOf(m_pCalcGround.get()); entry >= 0)
        grounds.SetAt(entry, m_pOrgGround);
    list->stratumProps = m_OrgPropArray;
}

void CPercoDriver::LoadAndSettingHuhowaData(CSpStratum* stratum, const CString& file) const {
    if (stratum) loadUnsaturatedTables(stratum->prop(), file);
}

}  // namespace oru
