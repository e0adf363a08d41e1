#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "orucalc/result_key_parts.h"
#include "orucalc/trial_circle.h"

namespace oru {

class CContour;
class CDC;
class CDxfSave;
class CShapeArray;
class ViewInf;

/// The result of a search over one grid of centres: its nodes with their trial circles, and its contours.
class CRepMesh {
public:
    const CRepeateKey* key = nullptr;      ///< by which the governing trials were last chosen; borrowed
    CRepMeshPoint* highlighted = nullptr;  ///< the result drawn with a thick line; borrowed
    int highlightedIndex = 0;              ///< its place in the owner's result list

    CRepMesh();
    /// A grid of so many columns and rows, without nodes.
    CRepMesh(int columns, int rows);
    ~CRepMesh();
    CRepMesh(const CRepMesh&) = delete;
    CRepMesh& operator=(const CRepMesh&) = delete;

    /// Deletes the nodes and the contours.
    void Init();
    /// A deep copy of the nodes and the contours, which the caller owns.
    [[nodiscard]] CRepMesh* Copy() const { return copyWithKey(key).release(); }
    /// Likewise, for an owner with a key of its own.
    std::unique_ptr<CRepMesh> copyWithKey(const CRepeateKey* ownKey) const;

    /// Sets the number of columns (x) and rows (y); new places have no node.
    void SetSize(int columns, int rows);
    /// The number of columns.
    int GetSizeX() const { return countOf(columns_); }
    /// The number of rows.
    int GetSizeY() const { return columns_.empty() ? 0 : countOf(columns_.front()); }
    /// The node in column i and row j; null when there is none.
    CRepMeshPoint* GetPoint(int i, int j) const { return contains(i, j) ? columns_[i][j].get() : nullptr; }
    /// Takes a node over for column i and row j; outside the grid it is deleted.
    void SetPoint(int i, int j, std::unique_ptr<CRepMeshPoint> node);
    void SetPoint(int i, int j, CRepMeshPoint* node) { SetPoint(i, j, std::unique_ptr<CRepMeshPoint>(node)); }
    /// Finds the first node at a centre, row by row; each output may be null.
    bool Find(CDPoint centre, int* i, int* j, CRepMeshPoint** node) const;
    /// Whether there is a node.
    bool Succeed() const;

    /// Says whether the search ran to its end.
    void SetParfect(bool finished) { finished_ = finished; }
    /// Whether the search of this grid ran to its end. A search cancelled in its tracking leaves its first
    /// grid finished: test the child grids too.
    bool IsParfect() const { return finished_; }

    /// Remembers the key, and chooses every node's governing trial by it.
    void MovTypicalFromResarray(const CRepeateKey* resultKey);
    /// The least of a value over the nodes; 9e32 when none has it.
    double GetMinVal(ValueCode code) const;
    /// The greatest; −9e32 when none has it.
    double GetMaxVal(ValueCode code) const;

    /// Replaces the list by the trial circles that the key selects (all for null), row by row; hides the
    /// others, and answers the length of the list.
    int SerialCopy(CPtrArray<CRepMeshPoint>* out, const CRepeateKey* resultKey);
    /// The number of all trial circles, as the last SerialCopy counted them.
    int GetTotalResSize() const { return trialCount_; }
    /// Clears the shown flag of every trial circle that is not in the list.
    void CheckOffHideRes(const CPtrArray<CRepMeshPoint>* list);
    /// Sorts results by a value, and equal values by GetUniqueKey; nothing for a negative code.
    static void SortSerial(CPtrArray<CRepMeshPoint>* list, ValueCode code, bool descending);

    /// Clears every accepted flag.
    void ClearAcceptFlag();
    /// Converts the forces and cohesions from tf to kN. The contours follow at the next CreateContour.
    void ConvertSiUnit();
    /// Stores or loads the nodes. A loaded grid has no contours until CreateContour.
    void Serialize(CArchive& ar);

    /// Chooses the governing trials by the key and contours them; null without a positive interval. A cell
    /// gets nothing when a corner lacks a node, a governing circle or a value, or has a safety factor outside
    /// (0, 100]; it gets lines at 1,000 levels at most, from the first multiple of the interval above its
    /// lowest corner.
    CShapeArray* CreateContour(const CRepeateKey* resultKey);
    /// The contour lines or painted bands; null when there are none.
    CShapeArray* GetContourArray() const { return contours_.get(); }
    /// Sets CContour::bRightup.
    static void SetContourRightup(bool risesToRight);

    /// Draws the contours, the highlighted result and the value of each node.
    void Draw(CDC* dc, ViewInf* view, bool showContours, bool showValues, ResultItem item) const;
    /// Writes the shown slip lines, the contours and the node values; false when any of it failed.
    bool DXFSave(CDxfSave* writer, ViewInf* view, bool showContours, bool showValues, ResultItem item) const;

private:
    struct Cell;
    using Column = std::vector<std::unique_ptr<CRepMeshPoint>>;

    bool contains(int i, int j) const { return hasIndex(columns_, i) && hasIndex(columns_[i], j); }
    /// The nodes, column by column.
    CPtrArray<CRepMeshPoint> nodes() const;

    // The steps of CreateContour; they need the key.
    std::unique_ptr<CShapeArray> ContourPrimitive(ContourStyle style, double interval) const;
    void ContourGridPrim(ContourStyle style, double interval, const Cell& cell, CShapeArray& out) const;
    void ContourGridPrimPaint(double interval, const Cell& cell, CShapeArray& out) const;
    void ContourGridPrimPaint_smooth(const Cell& cell, CShapeArray& out) const;
    static std::vector<CContour> ContourGridPrimOne(double level, const Cell& cell);
    std::optional<Cell> cellAt(int i, int j) const;

    std::vector<Column> columns_;  // all of one length
    std::unique_ptr<CShapeArray> contours_;
    ValueCode contourValue_ = ValueCode::Fs;
    int trialCount_ = 0;
    bool finished_ = false;
};

}  // namespace oru
