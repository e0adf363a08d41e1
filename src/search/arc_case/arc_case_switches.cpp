// Which entries of the document's lists a case uses.

#include <algorithm>
#include <utility>

#include "orucalc/arc_case.h"

namespace oru {

const CUIntArray* CArcCase::switchesOf(SettingType type) const {
    const int index = static_cast<int>(type);
    return hasIndex(switches_, index) ? &switches_[index] : nullptr;
}

CUIntArray* CArcCase::switchesOf(SettingType type) {
    // The cast is allowed because this overload runs on a case that is not const.
    return const_cast<CUIntArray*>(std::as_const(*this).switchesOf(type));
}

int CArcCase::switchCount(SettingType type) const {
    const CUIntArray* switches = switchesOf(type);
    return switches ? countOf(*switches) : 0;
}

bool CArcCase::IsActive(SettingType type, int index) const {
    return IsValidIndex(type, index) && (*switchesOf(type))[index] != 0;
}

// Gives the first entry equal to 1, or -1 if there is none. IsActive accepts any value but 0.
int CArcCase::GetActive(SettingType type) const {
    for (int i = 0; i < switchCount(type); ++i) {
        if ((*switchesOf(type))[i] == 1) return i;
    }
    return -1;
}

bool CArcCase::SetActive(SettingType type, int index, bool on) {
    CUIntArray* switches = switchesOf(type);
    // This list grows on demand: index 7 in a list of five makes it eight long.
    if (type == SettingType::NotPassStratum && index >= countOf(*switches)) switches->resize(index + 1);
    if (!IsValidIndex(type, index)) return false;
    // At most one search setting is on, so the others are cleared first. This follows the index
    // check, so an invalid index leaves the selection as it was.
    if (type == SettingType::Search) std::ranges::fill(*switches, 0);
    (*switches)[index] = on ? 1 : 0;
    return true;
}

int CArcCase::Add(SettingType type) {
    if (CUIntArray* switches = switchesOf(type)) switches->push_back(0);
    return switchCount(type) - 1;
}

void CArcCase::Insert(SettingType type, int index) {
    if (switchCount(type) == 0 || index < 0) return;
    CUIntArray& switches = *switchesOf(type);
    // Pads up to the position: index 5 in a list of three gives five entries, then six with the
    // new one.
    if (index > countOf(switches)) switches.resize(index);
    switches.insert(switches.begin() + index, 0);
}

void CArcCase::Remove(SettingType type, int index) {
    if (!IsValidIndex(type, index)) return;
    // Tested before the erase, which moves later entries down and would change what GetActive
    // finds.
    if (type == SettingType::Search && index == GetActive(type)) ClearOldResult();
    CUIntArray& switches = *switchesOf(type);
    switches.erase(switches.begin() + index);
}

void CArcCase::resetSwitches(SettingType type, int count) {
    if (CUIntArray* switches = switchesOf(type)) switches->assign(count, 0);
}

void CArcCase::ResetStatusFlags() {
    for (const SettingType type : kSettingTypes) {
        if (type != SettingType::PassLine) resetSwitches(type, switchCount(type));
    }
}

// This also records the active setting, so a second call in a row answers false.
bool CArcCase::IsChangeActiveRepset() {
    const int active = GetActive(SettingType::Search);
    return std::exchange(resultSetting_, active) != active;
}

void CArcCase::SetCurRepsetID() {
    if (IsChangeActiveRepset()) ClearOldResult();
}

}  // namespace oru
