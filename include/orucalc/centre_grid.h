#pragma once

#include <vector>

#include "model/geometry/point.h"
#include "orucalc/setting_codes.h"

namespace oru {

class CArchive;
class CDC;
class CDxfSave;
class CShape;
class ViewInf;

/// A run of values from a start to an end at a pitch (m).
struct GridAxis {
    double start = 0;
    double end = 0;
    double pitch = 0;

    /// The value of node `index`; the last is drawn in to the end.
    double at(int index) const {
        const double value = start + index * pitch;
        return value < end ? value : end;
    }
    friend bool operator==(const GridAxis&, const GridAxis&) = default;
};

/// The rectangular grid of trial-circle centres, each of which can be switched off. After writing to
/// an axis, call reset_flag or set_flag_by_poly.
class CCenterMesh {
public:
    /// The nodes of a larger grid would not fit in memory.
    static constexpr int kMaxNodes = 4'000'000;

    GridAxis x;
    GridAxis y;

    /// Sets both axes to 0; the counts and flags stay.
    void InitData() { x = y = {}; }
    /// GridPitch when an axis has a length but no positive pitch, or an end that is not a finite number, or
    /// when the grid is too fine to search: its pitches give over kMaxNodes.
    SettingCheck IsSettingNormal() const;
    /// Counts the nodes and enables them all; an unusable grid has none.
    void reset_flag();
    /// Counts the nodes and enables those inside the area; nothing for an area of under three points.
    void set_flag_by_poly(const CShape* area);
    /// Moves the start corner, then reset_flag.
    void SetMeshStartPos(const CDPoint* corner);
    /// Moves the end corner, then reset_flag.
    void SetMeshEndPos(const CDPoint* corner);

    /// The numbers of nodes along x and y, as last counted.
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// The position of the node in column i and row j.
    CDPoint IndexToPosition(int i, int j) const { return {x.at(i), y.at(j)}; }
    /// Enables or disables a node; false outside the grid.
    bool SetFlag(int i, int j, bool enabled);
    /// Whether a node is enabled; every place outside the grid is.
    bool GetFlag(int i, int j) const { return !contains(i, j) || enabled_[j * columns_ + i]; }

    /// Stores or loads the axes; loading enables every node, and gives none to a grid that IsSettingNormal
    /// refuses.
    void Serialize(CArchive& ar);
    /// Outlines the cells whose four corners are enabled; the area changes nothing.
    void Draw(CDC* dc, ViewInf* view, const CShape* area = nullptr) const;
    /// Writes the outline and every grid line; false at the first failure.
    bool DXFSave(CDxfSave* writer, ViewInf* view) const;

private:
    bool contains(int i, int j) const { return i >= 0 && i < columns_ && j >= 0 && j < rows_; }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> enabled_;  // row by row
};

}  // namespace oru
