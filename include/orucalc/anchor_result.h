#pragma once

#include <array>
#include <memory>

#include "orucalc/arc_calc_result.h"
#include "orucalc/trial_circle.h"

namespace oru {

/// One step of a countermeasure flow: the anchors in place, and what the search or the fixed slip
/// surface gave with them.
class CArcAnchorResult {
public:
    /// The places in `m_typIndex` and `m_typValue`. All four are values of the bare slope.
    enum Governing { kMinFs, kMaxPr, kMinFsSeismic, kMaxPrSeismic, kGoverningCount };

    CArcAnchorResult() { Init(); }
    virtual ~CArcAnchorResult() = default;

    /// No caption, no counts and no results.
    void Init();
    /// Deletes the grids, empties the list and leaves the fixed-surface point without values.
    void ClearOldResult();
    /// Clears the results, then takes over a grid and its child grids; either may be null.
    void SetRepMesh(CRepMesh* grid, CRepeatArray* children);
    /// Finds the governing values in `m_serial`; of equal ones, the first.
    void SetFsPr();
    /// Becomes a deep copy of another step, but for `m_serial`, which stays empty.
    void Copy(const CArcAnchorResult* other);
    /// Stores or loads the layout of a document version, without `m_serial`.
    void Serialize(CArchive& ar, int version);

    /// Places in `m_serial` of the governing circles; -1 for none.
    std::array<int, kGoverningCount> m_typIndex;
    std::array<double, kGoverningCount> m_typValue;  ///< Their safety factors and required forces (kN/m).
    int m_nAnchorNum;                                ///< Number of anchors in place; -1 when not set.
    int m_nAnchorAll;                                ///< Number of all anchors; -1 when not set.
    int m_nReserved;                                 ///< Only copied and stored.
    CString m_strCaption;                            ///< Caption of the step.
    CArcCalcResult m_repResult;                      ///< The grids of the step's search.
    /// The result on the fixed slip surface; never null.
    std::unique_ptr<CRepMeshPoint> m_pFixPoint = std::make_unique<CRepMeshPoint>();
    CPtrArray<CRepMeshPoint> m_serial;  ///< The trial circles of the grids, borrowed from them.
};

}  // namespace oru
