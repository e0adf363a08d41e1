#pragma once

#include <vector>

#include "model/anchors/anchor.h"
#include "model/anchors/anchor_array.h"
#include "model/shapes/shape.h"

namespace oru {

/// How the line of an arrangement area runs between its ends.
enum class AreaLineType { Straight = 0, AlongGround = 1 };

/// An arrangement area: a line on the slope, and the anchors or geotextiles whose heads lie on it.
struct CAnchorHaitiArea {
    CShape m_line;                                        ///< The line, from its upper end down.
    CDPoint m_startPt;                                    ///< Its upper end.
    CDPoint m_endPt;                                      ///< Its lower end.
    double m_lineLength = 0;                              ///< Its length (m).
    AreaLineType m_lineType = AreaLineType::AlongGround;  ///< How it runs.
    int m_ancCount = 0;                                   ///< Number of anchors asked for.
    bool m_bBottomFirst = false;                          ///< Whether they are set out from the lower end.
    double m_offset = kUndefined;     ///< From that end to the first head, along the line (m).
    double m_areaPitch = kUndefined;  ///< From head to head, along the line (m).
    std::vector<CAnchor> anchors;     ///< From the top down.

    /// Takes the vertices of a line, turned to run downwards, and notes its ends and its length.
    void setLine(const CShape& line);
    void Serialize(CArchive& ar);
};

/// The arrangement areas of a countermeasure.
class CAnchorHaitiAreaArray {
public:
    /// Removes every area.
    void Init() { *this = {}; }
    /// Starts afresh with so many empty areas: along the ground for anchors, straight for geotextiles.
    void ResetSize(int count, bool forAnchors);
    void Serialize(CArchive& ar);

    int GetSize() const { return countOf(areas_); }
    /// The area at an index; null when there is none.
    CAnchorHaitiArea* GetAt(int index) { return hasIndex(areas_, index) ? &areas_[index] : nullptr; }
    auto begin() { return areas_.begin(); }
    auto end() { return areas_.end(); }
    /// The areas by the elevation of their upper ends; those without one come last.
    CPtrArray<CAnchorHaitiArea> GetArrayYorder(bool highestFirst);

    /// The stored anchors of every area, in area order. The list borrows them until the
    /// anchors of an area are created again or added to.
    CAnchorArray GetFullAreaAnchor();

    /// Replaces the anchors of every area by copies of `pattern`, with new ids, at the heads that the
    /// area's line, count, offset and pitch give. A head beyond the end of the line is not placed.
    void CreateAnchorData(const CAnchor& pattern = {});
    /// Appends an anchor that has its own head to an area, which must exist, under a new id, and builds it.
    CAnchor& addAnchor(int area, CAnchor anchor, bool groundRisesRight);

    /// The anchor being edited; null when there is none.
    CAnchor* currentAnchor() { return findAnchor(currentAnchorId); }

    int currentArea = -1;      ///< Index of the area being edited; -1 for none. Not stored.
    int currentAnchorId = -1;  ///< Id of the anchor being edited; -1 for none. Not stored.

private:
    CAnchor* findAnchor(int id);

    std::vector<CAnchorHaitiArea> areas_;
};

}  // namespace oru
