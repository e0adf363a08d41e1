// Whether the results of a search still match what the case has switched on.

#include <algorithm>
#include <cstdint>

#include "model/shapes/stratum.h"
#include "orucalc/anchor_driver.h"
#include "orucalc/arc_case.h"
#include "orucalc/repeat_list.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

using Lines = CLastArcCondition::Lines;

// Null for a kind that is no search setting.
std::unique_ptr<CArcSetRadius> newSetting(SettingKind kind) {
    if (typeOf(kind) != SettingType::Search) return nullptr;
    // The cast relies on every kind of the Search type being created as a CArcSetRadius or a class
    // derived from it.
    return std::unique_ptr<CArcSetRadius>(static_cast<CArcSetRadius*>(createSetting(kind).release()));
}

// A copy of all that shapes the search; null for null.
std::unique_ptr<CArcSetRadius> copyOf(const CArcSetRadius* setting) {
    if (!setting) return nullptr;
    // The setting must be of a Search kind, as the new object is used without a test for null.
    auto copy = newSetting(setting->WhatKind2());
    copy->CopyInput(setting);
    copy->CopyExcept(setting);
    copy->tracking = setting->tracking;
    copy->restrictsToArea = setting->restrictsToArea;
    copy->area.CopyPoints(setting->area);
    return copy;
}

void addCopy(Lines& lines, const CArcNotLine* line) {
    // A null line is passed over, so the list may be shorter than the count of active lines.
    if (line) lines.emplace_back(std::make_unique<CArcNotLine>())->CopyInput(line);
}

// Takes copies, not pointers, so that later edits to the lines or settings cannot alter the noted
// condition. The list must already be switched to this case, which activateSearchCase does.
CLastArcCondition conditionOf(const CRepeatList& list, const CArcCase* arcCase) {
    CLastArcCondition now;
    now.settingIndex = arcCase->GetActive(SettingType::Search);
    now.setting = copyOf(list.GetActiveArcset(arcCase));
    for (int i = 0; i < list.GetActivePassLineSize(arcCase); ++i) {
        addCopy(now.passLines, list.GetActivePassLine(i, arcCase));
    }
    for (int i = 0; i < list.GetActiveNotLineSize(arcCase); ++i) {
        addCopy(now.notPassLines, list.GetActiveNotLine(i, arcCase));
    }
    for (int i = 0; i < list.GetActiveNotStratumSize(arcCase); ++i) {
        if (const CSpStratum* stratum = list.GetActiveNotStratum(i, arcCase)) {
            now.notPassStrata.push_back({stratum->id, stratum->prop().name});
        }
    }
    return now;
}

bool areSameLines(const Lines& a, const Lines& b) {
    // The order of the lines does not matter but their number does: A, B matches B, A, while A, A,
    // B does not match A, B, B.
    return std::ranges::is_permutation(
        a, b, [](const auto& one, const auto& other) { return one->polyline.IsSameShape(other->polyline); });
}

void transferLines(CArchive& ar, Lines& lines) {
    ar.list(lines, [&](std::unique_ptr<CArcNotLine>& line) {
        // On loading, an entry may come without an object, and one is made before its content is
        // read.
        if (!line) line = std::make_unique<CArcNotLine>();
        ar(*line);
    });
}

}  // namespace

void CLastArcCondition::Copy(const CLastArcCondition* other) {
    // Init below would wipe the source if an object were copied from itself.
    if (!other || other == this) return;
    Init();
    settingIndex = other->settingIndex;
    setting = copyOf(other->setting.get());
    for (const auto& line : other->passLines) addCopy(passLines, line.get());
    for (const auto& line : other->notPassLines) addCopy(notPassLines, line.get());
    notPassStrata = other->notPassStrata;
}

void CLastArcCondition::Stratum::Serialize(CArchive& ar) {
    ar(id, name);
}

void CLastArcCondition::Serialize(CArchive& ar) {
    if (ar.IsLoading()) Init();
    ar(settingIndex);
    // A flag for the presence of a setting comes first, then its kind, then its content. The kind
    // has to precede the content, because the reader must create the right class before it can
    // fill it.
    if (ar.value<std::int32_t>(setting != nullptr) != 0) {
        const SettingKind kind = ar.value(setting ? setting->WhatKind2() : SettingKind::None);
        if (ar.IsLoading()) setting = newSetting(kind);
        // A kind in the stream that is no search setting ends in a failure here, before the null
        // pointer is used.
        if (!setting) ar.fail("kind of a search setting");
        ar(*setting);
    }
    transferLines(ar, passLines);
    transferLines(ar, notPassLines);
    ar.list(notPassStrata);
}

void CAnchorDriver::SetLastArcCondition() {
    // The former condition is dropped even when there is no arc case or list to take a new one
    // from.
    m_lastArc.Init();
    if (activateSearchCase()) m_lastArc = conditionOf(*m_pRepeatList, m_pArcCase);
}

bool CAnchorDriver::IsSameArcCondition() {
    if (!activateSearchCase()) return false;
    // The present condition is gathered in the same way as the noted one, so both sides went
    // through the same copying and the same skipping of null entries.
    const CLastArcCondition now = conditionOf(*m_pRepeatList, m_pArcCase);
    const CLastArcCondition& then = m_lastArc;
    return now.settingIndex == then.settingIndex &&
           (!now.setting || !then.setting || now.setting->IsSameMesh(then.setting.get())) &&
           areSameLines(now.passLines, then.passLines) && areSameLines(now.notPassLines, then.notPassLines) &&
           std::ranges::is_permutation(now.notPassStrata, then.notPassStrata);
}

bool CAnchorDriver::activateSearchCase() const {
    if (!m_pArcCase || !m_pRepeatList) return false;
    // The switch of the shared list is not undone afterwards, so even a mere comparison leaves
    // this case active in it.
    m_pRepeatList->SetActiveArcCase(m_pArcCase);
    m_pRepeatList->SetActiveCase(m_pCase);
    return true;
}

}  // namespace oru
