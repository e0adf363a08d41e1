/*
 * Keeps earthquake records of accelerations over time, checks their samples and finds their peak,
 * and manages a list of records with one of them current. The list owns its records, while GetAt
 * and AddData only lend pointers to them. Changes to the list also move the current index.
 */
#include "orucalc/quake_survey.h"

#include <algorithm>

#include "platform/base/archive.h"
#include "platform/base/arrays.h"

namespace oru {

void CQuakeSurvey::Serialize(CArchive& ar) {
    ar(m_name, m_timeStep, m_nHost1, m_nHost2, m_factor, m_maxAcc, m_nHost3, m_samples, m_newmarkResults);
}

void CQuakeSurvey::CalcSurveyMax() {
    const auto [lowest, highest] = m_samples.GetRangeY();
    // The larger magnitude counts: a range of -300 to 250 gives 300.
    m_maxAcc = isvalids(lowest) ? std::max(std::abs(lowest), std::abs(highest)) : kUndefined;
}

bool CQuakeSurvey::IsValidData(int& firstBad, int& badCount) const {
    firstBad = -1;
    badCount = 0;
    for (int i = 0; i < countOf(m_samples); ++i) {
        // The count rises at each undefined sample, but only the first sets the index: samples 3
        // and 7 give 3 and a count of 2.
        if (!m_samples[i].IsDefined() && badCount++ == 0) firstBad = i;
    }
    return badCount == 0;
}

void CQuakeSurveyHead::Init() {
    m_nCurrent = kNone;
    records_.clear();
}

CQuakeSurvey* CQuakeSurveyHead::GetAt(int index) const {
    return hasIndex(records_, index) ? records_[index].get() : nullptr;
}

CQuakeSurvey* CQuakeSurveyHead::AddData() {
    m_nCurrent = GetSize();
    return records_.emplace_back(std::make_unique<CQuakeSurvey>()).get();
}

void CQuakeSurveyHead::DeleteData(int index) {
    if (index == kNone) index = m_nCurrent;
    if (!hasIndex(records_, index)) return;
    records_.erase(records_.begin() + index);
    // With record 3 current, deleting record 1 makes it 2, the same record. Deleting the current
    // one selects its successor, or the one before it at the end.
    if (index < m_nCurrent || m_nCurrent == GetSize()) --m_nCurrent;
}

void CQuakeSurveyHead::Copy(const CQuakeSurveyHead* other) {
    // Init would otherwise empty the source as well.
    if (other == this) return;
    Init();
    for (const auto& record : other->records_) AddData()->DataCopy(record.get());
    // Set last, because each AddData makes its new record current.
    m_nCurrent = other->m_nCurrent;
}

void CQuakeSurveyHead::Serialize(CArchive& ar) {
    const int current = ar.value(m_nCurrent);
    if (ar.IsLoading()) Init();
    ar.list(records_, [&](auto& record) {
        if (!record) record = std::make_unique<CQuakeSurvey>();
        ar(*record);
    });
    // An index that fits no record is dropped, which leaves the kNone from Init.
    if (ar.IsLoading() && hasIndex(records_, current)) m_nCurrent = current;
}

}  // namespace oru
