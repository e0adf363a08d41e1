#pragma once

#include <memory>

#include "orucalc/repeat_array.h"

namespace oru {

class CRepMesh;
class CRepMeshPoint;
class CRepeateKey;

/// The result of one search: a grid and the child grids of its secondary tracking, both owned.
class CArcCalcResult {
public:
    CArcCalcResult();
    CArcCalcResult(CArcCalcResult&&) noexcept;
    CArcCalcResult& operator=(CArcCalcResult&&) noexcept;
    virtual ~CArcCalcResult();

    /// The grid; null for none.
    CRepMesh* mesh() const { return mesh_.get(); }
    /// The holders of the child grids; null when no tracking ran.
    CRepeatArray* children() const { return children_.get(); }
    /// The grid and then each child grid.
    CPtrArray<CRepMesh> grids() const;

    /// Deletes the grids.
    void ClearOldResult();
    /// The same.
    void Init() { ClearOldResult(); }
    /// Takes over a grid and its children. Unless `clearFirst`, the caller takes over the previous ones.
    void SetRepMesh(CRepMesh* grid, CRepeatArray* childGrids, bool clearFirst);
    /// Becomes a deep copy of another result. With `ownKey`, the copy points to that key and not the other's.
    void Copy(const CArcCalcResult* other, const CRepeateKey* ownKey = nullptr);
    /// Becomes a deep copy of a grid and its children, either of which may be null.
    void Copy(const CRepMesh* grid, const CRepeatArray* childGrids, const CRepeateKey* ownKey = nullptr);
    /// A copy of the grid, which the caller owns; null for none.
    CRepMesh* GetCopyMesh() const;
    /// A copy of the child grids, which the caller owns; null for none.
    CRepeatArray* GetCopyChildren() const;
    /// Stores or loads the grids. Loaded ones have neither a key nor contours: see CRepMesh::CreateContour.
    void Serialize(CArchive& ar);

private:
    std::unique_ptr<CRepMesh> mesh_;
    ChildGrids children_;
};

/// The trial circles that the key admits, borrowed: the grid's, then those of each child grid at centres
/// that no earlier grid has.
CPtrArray<CRepMeshPoint> admittedResults(CRepMesh* grid, const CRepeatArray* children,
                                         const CRepeateKey& key);

}  // namespace oru
