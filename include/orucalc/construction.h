#pragma once

// A cut that is excavated from the top down, with the anchors of each stage placed before it goes deeper.

#include <memory>
#include <vector>

#include "model/cases/case.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
#include "orucalc/anchor_settings.h"

namespace oru {

class CArcCase;
class CCalcDriver;
class CRepMeshPoint;
class CRepeatList;
class CSliceList;
class CWnd;

/// Which case gives a stage its slip surface, its water level or its loads.
enum class StageSource { BaseCase = 0, AnchorCase = 1 };

/// Which part is calculated of a slip surface that the cut has divided.
enum class SlipChoice { SmallestFs = 0, Higher = 1, Lower = 2 };

/// Which of its case's crack positions a stage moves onto its own ground.
enum class CrackTarget { None = 0, CrownCrack = 1, CollapseWall = 2 };

/// The values of a stage, apart from its shapes.
struct StageValues {
    // Given by the host.
    double m_dCutLevel = kUndefined;  ///< Elevation of the cut (m); a build snaps it to the grounds.
    int m_nAnchorCount = -1;          ///< Anchors in place, counted from the top; -1 when not set.
    CUIntArray m_except;              ///< Those left out all the same, by their places from the top.
    int m_nHostId = -1;               ///< Kept and stored for the host.

    // Found by the last build.
    bool m_bValid = false;            ///< Whether the stage could be built.
    bool m_bOwnWater = false;         ///< Whether `m_water` replaces the case's water level.
    bool m_bOwnSlip = false;          ///< Whether the stage has a slip surface of its own.
    double m_dCutArea = kUndefined;   ///< Area below the base ground (m²); undefined for none.
    double m_dFillArea = kUndefined;  ///< Area above it, likewise.
    CrackTarget m_nCrackTarget = CrackTarget::None;  ///< The crack that was moved.
    double m_dCrackX = kUndefined;                   ///< Where that crack meets the stage ground (m).
};

/// One stage of a cut.
class CConstructionHeight : public StageValues {
public:
    CConstructionHeight() = default;
    CConstructionHeight(const CConstructionHeight&) = default;
    CConstructionHeight& operator=(const CConstructionHeight&) = default;
    virtual ~CConstructionHeight() = default;

    /// Returns the values to their initial state and leaves the shapes.
    void Init() { StageValues::operator=({}); }
    /// Becomes a deep copy of another stage.
    void Copy(const CConstructionHeight* other) { *this = *other; }
    /// Forgets the shapes and all else that the last build found, but for `m_bValid`.
    void ClearShape();
    /// Stores or loads the layout of a document version.
    void Serialize(CArchive& ar, int version);

    /// Whether the anchor of this index is left out.
    bool IsAnchorExcept(int index) const;
    /// The first and the last index, counted from the top, of the anchors in place (-1 for none); answers
    /// their number.
    int GetAnchorRangeID(int& first, int& last) const;

    /// Takes a water level, lowered to the stage ground if `fit`, and notes whether the slip surface meets
    /// that ground. Either may be null. With `forceOwn` the stage's water counts even when it is unchanged.
    void CreateSuiiSuberi(const CSpWaterLevel* water, const CSpSlideFace* slip, bool fit, bool forceOwn);
    /// Writes the stage's crack position, if it has one, into a case.
    void moveCrackOf(CCase& analysisCase) const;

    CSpTopograph m_ground;  ///< The ground at this stage, with its strata.
    CSpWaterLevel m_water;  ///< Its water level.
    CSpSlideFace m_slip;    ///< Its fixed slip surface.
};

/// The choices of a construction model.
struct ConstructionSettings {
    StageSource m_nSlipSource = StageSource::BaseCase;   ///< Also the case in which a stage is calculated.
    StageSource m_nWaterSource = StageSource::BaseCase;  ///< Whose water level a stage takes.
    StageSource m_nLoadSource = StageSource::BaseCase;   ///< Whose surcharges it takes.
    SlipChoice m_nSlipChoice = SlipChoice::SmallestFs;   ///< Which part of a divided slip surface.

    bool m_bCutAlongSlope = false;            ///< Whether a cut level is found along the slope.
    double m_dCutDepthVertical = kUndefined;  ///< From an anchor head down to its cut level (m).
    double m_dCutDepthSlope = kUndefined;     ///< The same along the slope (m).
    double m_dCutPitch = 0.1;                 ///< Such levels are rounded down to a multiple of this (m).

    AnchorFlow m_nFlow = ANC_FLOW_NONE;  ///< The flow that is drawn; the host keeps it equal to the driver's.
    int m_nActiveNum = -1;               ///< Index of the current stage; -1 for none.

    bool m_bHostMark = false;          ///< Kept for the host.
    double m_dHostLevel = kUndefined;  ///< Kept and stored for the host.
    int m_nHostOption = 1;             ///< Kept and stored for the host.
};

/// What a construction model is bound to. Every pointer is borrowed.
struct ConstructionContext {
    CCase* m_pCase = nullptr;               ///< The anchor case, whose ground is the planned one.
    CConditionList* m_pCondList = nullptr;  ///< The document's data.
    CArcCase* m_pArcCase = nullptr;         ///< Kept for the host.
    CRepeatList* m_pRepeatList = nullptr;   ///< Kept for the host.
    ViewInf* m_pView = nullptr;             ///< Kept for the host.
    CWnd* m_pWnd = nullptr;                 ///< Kept for the host.
    CDC* m_pDC = nullptr;                   ///< Kept for the host.
};

/// The stages by which the ground of a base case becomes that of the anchor case. The host fills in the base
/// case, the two ends of the cut and the stages; CAnchorDriver builds and calculates them.
class CConstructionData : public ConstructionSettings, public ConstructionContext {
public:
    CConstructionData() = default;
    CConstructionData(const CConstructionData&) = delete;
    CConstructionData& operator=(const CConstructionData&) = delete;
    virtual ~CConstructionData() = default;

    // ---- Life cycle

    /// Returns the choices to their initial state and ends the editing.
    void Init();
    /// Unbinds the model.
    void InitPointer() { ConstructionContext::operator=({}); }
    /// Binds the anchor case and the document's data, which every operation on shapes needs.
    void SetOruData(CCase* anchorCase, CConditionList* conditions, CArcCase* arcCase, CRepeatList* list);
    /// Keeps a view for the host.
    void SetViewInfo(ViewInf* view) { m_pView = view; }
    /// Keeps a window and a device context for the host.
    void SetWndPointer(CWnd* window, CDC* dc);
    /// Becomes an unbound deep copy of another model, without its editing.
    void Copy(const CConstructionData* other);
    /// Deletes every stage.
    void ClearData_Height() { m_heights.clear(); }
    /// Deletes the stages and the base case, then Init and InitPointer.
    void ClearData_All();
    /// Stores or loads the layout of a document version.
    void Serialize(CArchive& ar, int version);

    // ---- The list of stages

    /// Appends a stage with a cut level (m) and a number of anchors in place.
    CConstructionHeight& addStage(double cutLevel, int anchorCount);
    /// The stage at an index; null when there is none.
    CConstructionHeight* stageAt(int index) const {
        return hasIndex(m_heights, index) ? m_heights[index].get() : nullptr;
    }
    /// Makes a stage the current one.
    void SetActiveNum(int index) { m_nActiveNum = index; }
    /// Removes each stage that has the cut level and the anchor count of the one before it.
    void DeleteSameHeight();
    /// Whether every stage has a cut level or an anchor count; if not, `message` names the first without.
    bool IsCheckCalcFlow_CutAnc(int anchorCount, CString& message) const;

    /// The case that a source names; the anchor case when there is no base case.
    CCase* caseOf(StageSource source) const {
        return source == StageSource::BaseCase && m_pBaseCase ? m_pBaseCase.get() : m_pCase;
    }

    // ---- Grounds and levels (m)

    /// The highest point of the base ground between the ends of the cut; undefined without a base case.
    double GetBaseMaximumHeight() const;
    /// The lowest point of the planned ground between them.
    double GetPlanMinimumHeight() const;
    /// The cut level for an anchor head at `head`: below it, or down the slope from `from`, on the side away
    /// from the anchor's point `inSlope`.
    double GetHyoukou(const CDPoint& head, const CDPoint& from, const CDPoint& inSlope) const;
    /// Fills `levels` with the x of each head and its rounded cut level. `inSlope` has a point for each.
    void GetCutPointAll(const CShape* heads, const CShape* inSlope, CShape* levels) const;
    /// Finds a stage's cut and fill areas against a ground line.
    static void GetCutPutW(CConstructionHeight* stage, const CShape* base);

    // ---- Building a stage; its `m_bValid` then tells whether that succeeded

    /// Builds a stage's ground and water level for a search.
    void CreateTikeiRepeat(int index);
    /// Builds a stage with its slip surface and moves its case's crack onto it, as the calculation below
    /// does, without calculating the stage; false when it cannot be built.
    bool CreateTikeiFix(int index);
    /// Builds a stage with its slip surface, moves its case's crack onto it, and writes the results of its
    /// bare slope into the point.
    void CreateTikeiFixAndCalc(int index, double plannedFs, CRepMeshPoint* point);
    /// The parts of the slip surface below the ground of a built stage, among which it chooses its own, in
    /// that order; empty when none lies below it. The base case must stand on its own ground.
    std::vector<CSlideDrawObj> slipPartsOf(int index) const;
    /// The water level to slice a stage with: its own, or the chosen case's, which may be an empty one.
    const CSpWaterLevel* waterOf(const CConstructionHeight& stage) const;

    /// Whether a slip surface (null: the anchor case's) lies on the base case's at its ends and its middle.
    bool IsCurrentSlideFromBaseCase(const CSpSlideFace* slip) const;
    /// A new slip surface: the given one fitted to a case's ground. Null when it does not reach below that.
    std::unique_ptr<CSpSlideFace> GetExpandSlideFace(const CCase* groundCase, const CSpSlideFace* slip) const;
    /// The shape code for extending a slip surface to a stage's ground, from the host's choice; -1 for none.
    static int ChangeSuberiKeijou(int code);
    /// The strength type of that extension, from the host's choice.
    static int ChangeSuberiKyoudo(int code);

    // ---- Drawing

    /// Draws the section at the current stage, and a mark at every cut level.
    void Draw(CDC* dc, ViewInf* view) const;
    /// Draws the section of a search case.
    void DrawRepeatCase(CDC* dc, ViewInf* view) const;
    /// Draws the section of a case with a fixed slip surface.
    void DrawSiteiCase(CDC* dc, ViewInf* view) const;
    /// Marks the cut level of each stage.
    void DrawCutHeightList(CDC* dc, ViewInf* view) const;
    /// Marks the cut level of each row being edited.
    void DrawEditHeightList(CDC* dc, ViewInf* view) const;
    /// Draws the tension crack of the case that gives the slip surface.
    void DrawCrack(CDC* dc, ViewInf* view) const;

    std::unique_ptr<CCase> m_pBaseCase;  ///< The case whose ground is that before the cut; null for none.
    CDPoint m_ptCutStart;                ///< The upper end of the cut.
    CDPoint m_ptCutEnd;                  ///< Its lower end.
    std::vector<std::unique_ptr<CConstructionHeight>> m_heights;  ///< The stages, in the order of the work.

    // The host's editing of the list, which is only drawn.
    bool m_bEditMode = false;       ///< Whether the list is being edited.
    CShape* m_pEditRows = nullptr;  ///< One vertex a row, borrowed: x anchors in place, y the cut level.
    const CDPoint* m_pEditCurrent = nullptr;  ///< The vertex of the row being edited.
    bool m_bEditExcept = false;               ///< Whether `m_editExcept` applies.
    CUIntArray m_editExcept;                  ///< The anchors left out in that row, as in `m_except`.

    // What CreateTikeiFixAndCalc works with, borrowed for one call; it makes its own in place of a null.
    CSliceList* m_pSliceList = nullptr;    ///< Takes the stage's slices.
    CCalcDriver* m_pCalcDriver = nullptr;  ///< Takes the method of the stage's case.

private:
    CSpTopograph* baseGround() const;
    CSpTopograph* plannedGround() const;
    double baseTop() const;
    /// The level, or the top, the end or the bottom of the cut if it lies within half a millimetre of one.
    double snappedToCut(double level) const;
    /// The level, or that of a vertex of the planned ground that lies on it within the cut.
    double snappedToPlan(double level) const;
    /// Clears a stage and marks it invalid; null when there is none, or too little to build it from.
    CConstructionHeight* startBuilding(int index);
    /// Gives a stage the ground of a cut level and the water on it; false when there is no such ground.
    bool excavate(CConstructionHeight& stage, double level, const CSpSlideFace* slip) const;
    const CSpWaterLevel* sourceWater() const;
    /// Whether the slip surface that a stage is fitted to is the base case's, whatever the switch says.
    bool slipIsBase() const;
    /// That slip surface; null when its case has none.
    const CSpSlideFace* slipToFit() const;
    /// Gives a stage the chosen part of the slip surface; false when nothing of it lies below its ground.
    bool fitSlip(CConstructionHeight& stage, const CSpSlideFace& slip, bool isBaseSlip) const;
    double factorOf(CConstructionHeight& stage, const CSlideDrawObj& candidate) const;
};

}  // namespace oru
