#pragma once

#include <memory>

#include "model/shapes/polygon.h"
#include "orucalc/arc_set.h"
#include "orucalc/centre_grid.h"
#include "orucalc/repeat_array.h"
#include "orucalc/result_key.h"

namespace oru {

class CAnchorData;
class CCase;
class CConditionList;
class COptionForSlice;
class CRepMeshPoint;
class CRepeatList;
class CSlideDrawObj;
class SearchSettingDialog;

/// Radii or depths from a minimum to a maximum (m). The last step is cut short at the maximum. A range whose
/// minimum lies above its maximum is searched from the smaller end.
struct SteppedRange {
    /// Like the nodes of a centre grid (CCenterMesh::kMaxNodes), more steps from end to end could not be
    /// searched.
    static constexpr int kMaxSteps = 4'000'000;

    double minimum = 0;
    double maximum = 0;
    double pitch = 0;

    void Serialize(CArchive& ar);
    friend bool operator==(const SteppedRange&, const SteppedRange&) = default;
};

/// The further grids that a search lays round its smallest safety factor.
struct SecondaryTracking {
    static constexpr int kUnlimited = -1;

    /// Ends with a 5 × 5 grid at half the pitch.
    bool halfPitch = false;
    /// The most 3 × 3 grids that follow a minimum lying on a grid's edge: 0, a count or kUnlimited.
    int perimeterGrids = 0;

    bool isOn() const { return halfPitch || perimeterGrids != 0; }
    void Serialize(CArchive& ar);
    friend bool operator==(const SecondaryTracking&, const SecondaryTracking&) = default;
};

/// The pitch of a child grid.
enum class ChildPitch {
    ByPosition = 0,  ///< Same for a minimum on the edge, else Half
    Same = 1,
    Half = 2,
};

/// A search over a grid of centres and a range of radii, and the base of the other four kinds:
///
///     CArcSetRadius* setting = list.GetActiveArcset(&arcCase);
///     setting->SetDataPtr(&analysisCase, &conditions, &arcCase, &list);
///     const CRepMesh* grid = setting->CalcRepeate(nullptr, nullptr, false, nullptr, nullptr);
///
/// It also serves as the holder of one child grid of a result.
class CArcSetRadius : public CArcSet {
public:
    /// With anchor data, a surface whose top lies below this level is dropped (m); undefined for no limit.
    static inline double m_levLimitTop = kUndefined;
    /// With anchor data, a surface that reaches below this level stops the search (m); likewise.
    static inline double m_levLimitBtm = kUndefined;
    /// Sets the top limit of every setting (m).
    static void SetLimitTop(double level) { m_levLimitTop = level; }
    /// Sets the bottom limit of every setting (m).
    static void SetLimitBtm(double level) { m_levLimitBtm = level; }

    CArcSetRadius();
    ~CArcSetRadius() override;

    /// The circle centres. Call set_flag_by_poly after changing them or the area.
    CCenterMesh centres;
    /// The radii; of a CArcSetDepth, the depths. The kinds with one pass point or a segment have none.
    SteppedRange range;
    /// The child grids that follow the first.
    SecondaryTracking tracking;
    /// Only the centres inside `area` are searched.
    bool restrictsToArea = false;
    CPolygon area;
    /// The polygon-input flag: the dialog of `area` is open.
    bool enteringArea = false;

    SettingKind WhatKind2() const override { return SettingKind::Radius; }
    void Serialize(CArchive& ar) override;
    void ShowSetDlg() override;
    void CloseSetDlg() override;
    /// Clears the centre grid, the range, the result grid and the bindings.
    void InitData() override;
    void Draw(CDC* dc, ViewInf* view) override;
    bool DXFSave(CDxfSave* writer, ViewInf* view) override;
    void OnLButtonDown(CDC* dc, ViewInf* view, CDPoint point) override;
    void OnMouseMove(CDC* dc, ViewInf* view, CDPoint point) override;

    // Editing and comparing.

    /// Copies the start, end and pitch of the centre grid, and nothing else.
    void CopyInput(const CArcSetRadius* source);
    /// Copies what decides the radii, from a setting of the same kind only.
    virtual void CopyExcept(const CArcSetRadius* source);
    /// Copies the name, the bindings and the secondary tracking.
    virtual void CopyProps(const CArcSetRadius* source);
    /// A new default setting for a child grid, which the caller owns.
    virtual CArcSetRadius* NewChild() const;
    /// Whether every value that shapes the search equals the other's.
    virtual bool IsSameMesh(const CArcSetRadius* other) const;
    /// What, if anything, keeps the setting from being searched. The ends of the range are judged as they
    /// stand, so a maximum of 0 or below is refused whatever the minimum; a range that passes is searched
    /// with its ends in order, as NormalizeMesh leaves them.
    virtual SettingCheck IsSettingNormal() const;
    /// Puts the start before the end on both axes and in the range.
    void NormalizeMesh();
    /// Enables the centres inside the area, or all of them without the restriction.
    void set_flag_by_poly();
    /// Rounds a point to the decimals of a grid coordinate.
    static void RoundMesh(CDPoint* point);
    /// The secondary tracking in words.
    CString GetExtMeshCaption() const;

    // Searching.

    /// Binds what a search works on, all borrowed; the search follows the arc case's result key.
    void SetDataPtr(CCase* analysisCase, CConditionList* conditions, CArcCase* arcCase, CRepeatList* list);

    using CArcSet::CalcRepeate;
    /// Searches the grid, tracks its minimum and leaves the case as it was. An ordinary search takes its
    /// conditions from the key and replaces the arc case's result, which owns the grid. An impounding run
    /// takes them from the case, and the caller owns the grid. A cancelled search answers its unfinished
    /// grid; null means that the setting or its bindings are unusable, or the bottom limit was reached.
    virtual CRepMesh* CalcRepeate(CDC* dc, ViewInf* view, bool impoundingRun, const COptionForSlice* options,
                                  CAnchorData* anchors);
    /// Tries every circle of this one grid, which the caller owns; null likewise.
    virtual CRepMesh* CalcRepeateEngine(CDC* dc, ViewInf* view, bool withContours, bool impoundingRun,
                                        const COptionForSlice* options, CAnchorData* anchors);

    /// Sizes a result grid and gives it a node for each centre.
    virtual void CreateResultPoint(CRepMesh* grid);
    /// The seed of a centre's radii (m). `toGround` is its distance from the ground, negative inside it.
    virtual double GetInitialRad(const CDPoint* centre, double toGround) const;
    /// Moves on to the centre's next radius (m); false when there is none.
    virtual bool GetNextRad(double* radius, const CDPoint* centre, double toGround) const;
    /// The kind's own test of a trial surface.
    virtual bool IsValidSlide(const CSlideDrawObj* /*surface*/) const { return true; }

    /// Finds the node of the smallest safety factor, or −1 and −1, and answers whether it is on the edge.
    bool IsMinmumOnTheEdge(const CRepMesh* grid, int& xIndex, int& yIndex) const;
    /// A new setting, which the caller owns, for a grid round that node; null when there is none.
    /// `onEdge` tells whether the child has the same pitch.
    CArcSetRadius* CreateChildMesh(const CRepMesh* grid, bool& onEdge, ChildPitch pitch) const;

    /// The grid of the last search, or of this holder. The setting never deletes it.
    CRepMesh* resultMesh() const { return resultMesh_; }
    /// Replaces that pointer.
    void SetResultMesh(CRepMesh* grid) { resultMesh_ = grid; }
    /// Keeps a borrowed array of child holders for the host.
    void SetChildReps(CRepeatArray* children) { childReps_ = children; }
    /// That array; null for none.
    CRepeatArray* childReps() const { return childReps_; }
    /// Hands over the child grids of the last impounding run; null when there are none.
    CRepeatArray* GetChildReps() { return impoundingChildren_.release(); }
    /// The item that the bound key shows.
    ResultItem DesideKey() const;

protected:
    enum class BandShape { None, Rectangle, Line };

    /// The kind's dialog; null in a host without windows.
    virtual std::unique_ptr<SearchSettingDialog> createDialog();
    /// What follows the mouse between two clicks.
    virtual BandShape bandShape() const;

    /// A node of a result grid, still without trials.
    static std::unique_ptr<CRepMeshPoint> nodeAt(const CDPoint& centre);
    /// Whether the centres, their area and the tracking equal the other's.
    bool hasSameCentres(const CArcSetRadius& other) const;
    /// Stores or loads the area in documents of at least the given version.
    void serializeArea(CArchive& ar, int firstVersion);

private:
    bool isEditing() const;
    /// Whether the bindings give all that a search needs.
    bool isBound() const;

    std::unique_ptr<SearchSettingDialog> dialog_;
    CRepMesh* resultMesh_ = nullptr;
    CRepeatArray* childReps_ = nullptr;
    ChildGrids impoundingChildren_;

    const CRepeateKey* key_ = nullptr;
    CCase* case_ = nullptr;
    CArcCase* arcCase_ = nullptr;
    CConditionList* conditions_ = nullptr;
    CRepeatList* list_ = nullptr;
};

/// A search over a grid of centres whose radii are d + D for the depths D of the range, d being the centre's
/// distance to the nearest point of the ground, negative inside the strata. D is thus measured from that
/// point into the ground, along the line through it and the centre: across a slope rather than down. A circle
/// that dips below the ground more than once is measured part by part, and a part shallower than the minimum
/// is not kept.
class CArcSetDepth : public CArcSetRadius {
public:
    SettingKind WhatKind2() const override { return SettingKind::Depth; }
    /// Clears the centre grid.
    void InitData() override;
    CArcSetRadius* NewChild() const override;
    double GetInitialRad(const CDPoint* centre, double toGround) const override;
    bool GetNextRad(double* radius, const CDPoint* centre, double toGround) const override;

protected:
    std::unique_ptr<SearchSettingDialog> createDialog() override;
};

}  // namespace oru
