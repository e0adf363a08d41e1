#pragma once

#include <array>
#include <memory>

#include "model/shapes/water_level.h"
#include "orucalc/arc_calc_result.h"
#include "orucalc/result_grid.h"

namespace oru {

/// The stability of the slope at one output time of a seepage run.
class CPercoResultSuii {
public:
    /// The places in `m_nIndex` and `m_dValue`.
    enum Governing { kMinFs, kMaxPr, kMinFsSeismic, kMaxPrSeismic, kGoverningCount };

    CPercoResultSuii() { Init(); }

    /// No governing values, no grids and no circles; the water level stays.
    void Init();
    /// Deletes the grids and empties the list of circles.
    void ClearOldResult();
    /// Clears the old result, then takes over a grid and its child grids; either may be null.
    void SetRepMesh(CRepMesh* mesh, CRepeatArray* children);
    /// Likewise, from the result of a search.
    void takeGrids(CArcCalcResult grids);
    /// Sets the safety factors and required forces (kN/m) of a fixed slip surface.
    void SetFsPr(double fs, double pr, double fsSeismic, double prSeismic);
    /// Finds the governing values in `m_Circles`; of equal ones, the first.
    void SetFsPr();
    /// The centre and radius (m) of the circle that gives governing value k; undefined when none does.
    void GetXYR(int k, double& x, double& y, double& r) const;
    /// The first accepted circle of `m_Circles`; null for none.
    CRepMeshPoint* GetAcceptData() const;
    /// The same, and its place in the list or −1.
    CRepMeshPoint* GetAcceptData(int& index) const;
    /// Clears the accepted flag of every circle of every grid.
    void ClearAcceptFlag();
    /// Becomes a deep copy of another result, but for `m_Circles`, which stays empty.
    void Copy(const CPercoResultSuii* from);
    /// Stores or loads the result, without `m_Circles`.
    void Serialize(CArchive& ar);

    /// The places in `m_Circles` of the governing circles; −1 for none.
    std::array<int, kGoverningCount> m_nIndex;
    /// The smallest safety factors and the largest required forces (kN/m).
    std::array<double, kGoverningCount> m_dValue;
    std::unique_ptr<CRepMesh> m_pMesh;   ///< The grid of the search; null for none.
    ChildGrids m_pChildReps;             ///< The holders of its child grids; null for none.
    CSpWaterLevel m_WaterLevel;          ///< The water level at this time.
    CPtrArray<CRepMeshPoint> m_Circles;  ///< The trial circles of the grids, borrowed from them.
};

}  // namespace oru
