#pragma once

#include <memory>
#include <vector>

#include "model/values/point_arrays.h"
#include "orucalc/newmark.h"
#include "platform/base/text.h"

namespace oru {

/// One earthquake record: ground acceleration at a fixed time step, and the run computed from it.
class CQuakeSurvey {
public:
    CString m_name;                    ///< the record's name
    double m_timeStep = 0.02;          ///< between samples (s)
    int m_nHost1 = 0;                  ///< kept for the host
    int m_nHost2 = 0;                  ///< kept for the host
    double m_factor = 1;               ///< scale factor of the accelerations
    double m_maxAcc = kUndefined;      ///< the largest absolute acceleration, from CalcSurveyMax
    int m_nHost3 = 1;                  ///< kept for the host
    Point2DArray m_samples;            ///< time (s) and acceleration
    DatNewmarkArray m_newmarkResults;  ///< the sliding block's steps, which the host computes

    /// Makes this a new, empty record.
    void Init() { *this = {}; }
    /// Makes this a copy of another record.
    void DataCopy(const CQuakeSurvey* other) { *this = *other; }
    /// Stores or loads the record with its steps.
    void Serialize(CArchive& ar);

    /// Sets m_maxAcc from the samples; undefined when there are none.
    void CalcSurveyMax();
    /// Whether every sample is defined; else the first that is not (−1 for none) and how many are not.
    bool IsValidData(int& firstBad, int& badCount) const;

    /// Writes "name, time step, factor" and then "time, acceleration" for each sample, with three
    /// decimals. A step that three decimals would change fails, and so does writing. A failure is shown in a
    /// message box and answers false.
    bool SaveCSV(const CString& path) const;
    /// Replaces the record by such a file's; the times follow from the time step. A file without that
    /// header, a step not above 0 or so large that a time passes the largest double, and a step or factor
    /// of more than three decimals fail. A failure is shown in a message box, answers false and leaves the
    /// record as it was.
    bool LoadCSV(const CString& path);

    /// Appends a step of the sliding block.
    void AddResult(const DatNewmark& step) { m_newmarkResults.Add(step); }
    /// Step `index` of the sliding block; null when there is none.
    DatNewmark* GetResult(int index) { return m_newmarkResults.GetResult(index); }
};

/// A document's earthquake records. A pointer to a record holds until that record is deleted.
class CQuakeSurveyHead {
public:
    /// The index of no record.
    static constexpr int kNone = -1;

    int m_nCurrent = kNone;  ///< index of the current record

    /// Deletes every record.
    void Init();
    /// The number of records.
    int GetSize() const { return static_cast<int>(records_.size()); }
    /// Record `index`; null when there is none.
    CQuakeSurvey* GetAt(int index) const;

    /// Appends an empty record, makes it current and lends it.
    CQuakeSurvey* AddData();
    /// Deletes record `index`, or the current one for −1. When the current record goes, the next
    /// takes its place, or the one before if it was the last.
    void DeleteData(int index);

    /// Replaces the records by copies of another list's.
    void Copy(const CQuakeSurveyHead* other);
    /// Stores or loads the records and the current index.
    void Serialize(CArchive& ar);

private:
    std::vector<std::unique_ptr<CQuakeSurvey>> records_;
};

}  // namespace oru
