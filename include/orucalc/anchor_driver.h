#pragma once

#include <memory>
#include <vector>

#include "orucalc/anchor_data.h"
#include "orucalc/anchor_print_flag.h"
#include "orucalc/anchor_result.h"
#include "orucalc/construction.h"
#include "orucalc/last_conditions.h"
#include "orucalc/result_key.h"

namespace oru {

/// What a countermeasure driver is bound to. Every pointer is borrowed.
struct AnchorDriverContext {
    CCase* m_pCase = nullptr;               ///< The case.
    CConditionList* m_pCondList = nullptr;  ///< The document's data.
    CArcCase* m_pArcCase = nullptr;         ///< The case's slip-circle data; only a search needs it.
    CRepeatList* m_pRepeatList = nullptr;   ///< The document's search settings, likewise.
    ViewInf* m_pView = nullptr;             ///< Kept for the host.
    CWnd* m_pWnd = nullptr;                 ///< Kept for the host.
    CDC* m_pDC = nullptr;                   ///< Kept for the host.
};

/// Calculates the countermeasure of one case step by step, and keeps the result of each step:
///
///     driver.SetOruData(&analysisCase, &conditions, &arcCase, &list);
///     driver.m_anchorData.SetData(nullptr, &conditions, &analysisCase);
///     driver.m_construction.SetOruData(&analysisCase, &conditions, &arcCase, &list);
///     driver.m_nCalcFlow = driver.m_anchorData.m_orderMode = ANC_FLOW_ORDER;
///     driver.CalcFsFix(nullptr);  // or CalcFsRepeat, for a search case
///     const double fs = driver.GetCurrentResult()->m_pFixPoint->GetAncFs(false);
///
/// A flow leaves the case and the document's data as it found them, however it ends. After a load or a copy,
/// bind all three again, set the ordering mode, and call RemakeNewestResult.
class CAnchorDriver : public AnchorDriverContext {
public:
    /// The switches of the printed report, shared by every document.
    static inline CAnchorPrintFlag printFlag;
    /// Forgets the cross-section pages chosen for a flow's report.
    static void ResetDanmenPage(AnchorFlow flow);

    CAnchorDriver() { Init(); }
    CAnchorDriver(const CAnchorDriver&) = delete;
    CAnchorDriver& operator=(const CAnchorDriver&) = delete;
    virtual ~CAnchorDriver() = default;

    // ---- Life cycle

    /// No flow, no saved conditions, and step 0 current. The design and the results stay.
    void Init();
    /// Unbinds the driver.
    void InitPointer() { AnchorDriverContext::operator=({}); }
    /// Binds the driver, and any results to the arc case's key and the document's soil records. The anchor
    /// data and the construction model are bound apart.
    void SetOruData(CCase* analysisCase, CConditionList* conditions, CArcCase* arcCase, CRepeatList* list);
    /// Keeps a view for the host.
    void SetViewInfo(ViewInf* view) { m_pView = view; }
    /// Keeps a window and a device context for the host.
    void SetWndPointer(CWnd* window, CDC* dc);
    /// Becomes an unbound deep copy of another driver.
    void Copy(const CAnchorDriver* other);
    /// Stores or loads the layout of a document version.
    void Serialize(CArchive& ar, int version);

    // ---- Calculating

    /// Whether the stages can be calculated; if not, `message` says why.
    bool IsCheckCalcFlow_CutAnc(CString& message);
    /// Replaces the steps by those of the flow over the case's search, which shows in the view, if any.
    void CalcFsRepeat(ViewInf* view);
    /// Appends those steps. After a cancelled search the remaining steps are empty.
    void CalcFsRepeatMesh(ViewInf* view);
    /// Appends the steps of the flow on the case's fixed slip surface. Nothing is drawn.
    void CalcFsFix(ViewInf* view);
    /// Builds and calculates one stage on the fixed slip surface; false for an invalid one. Without
    /// `intoResult` it only gives the calculation anchors their forces in a stage already calculated.
    bool CalcFsFixModeManual(int index, CArcAnchorResult* result, bool intoResult);
    /// The toe of a cut: the point of a ground at a level (m) between two x, farthest into the slope. An
    /// undefined x is that end of the ground; without such a point, the answer's x is undefined.
    CDPoint GetKatanPt(const CShape* ground, double level, double x1, double x2) const;

    // ---- The steps

    /// The current step; null when there is none, as for the three below.
    CArcAnchorResult* GetCurrentResult() const;
    /// Its grid.
    CRepMesh* GetCurrentMesh() const;
    /// The holders of its child grids.
    CRepeatArray* GetCurrentChildren() const;
    /// Its list of trial circles.
    CPtrArray<CRepMeshPoint>* GetCurrentSerial() const;
    /// The construction model's current stage; null for none.
    CConstructionHeight* GetCurrentHeightLine() const {
        return m_construction.stageAt(m_construction.m_nActiveNum);
    }
    /// Whether some step has a grid, or a safety factor on the fixed slip surface.
    bool IsResultExistSomewhere() const;
    /// Deletes every step.
    void ClearData_Result() { m_results.clear(); }

    /// Lists every step's trial circles again, unsorted, by the arc case's key.
    void RemakeNewestResult();
    /// Contours every step's grids again, or only those of the steps that have no contours.
    void RemakeContour(bool onlyMissing);
    /// Chooses the governing trial of every node again.
    void RemakeTypicalData();
    /// Finds the extreme results of a list, which may be null; of equal ones, the first.
    static void FindMinMaxResult(const CPtrArray<CRepMeshPoint>* list, sMeshDataMinMaxInfo* info);

    // ---- Whether the results still match the input

    /// Saves the case's method and strength; CalcFsFix does.
    void SetLastFixCondition();
    /// Whether they and the slip surface are unchanged. For the `construction` flow, a base case of another
    /// method or strength set takes the anchor case's, and the answer is false.
    bool IsSameFixCalcCondition(bool construction);
    /// Saves what the case has switched on for its search; the host does.
    void SetLastArcCondition();
    /// Whether that is unchanged.
    bool IsSameArcCondition();

    // ---- Drawing

    /// Draws the section, the current step and the anchors.
    void Draw(CDC* dc, ViewInf* view);
    /// Draws the shown slip lines of the current step, coloured by their values, the first on top.
    void DrawShowEnko(CDC* dc, ViewInf* view) const;
    /// Draws its grids.
    void DrawContour(CDC* dc, ViewInf* view) const;

    AnchorFlow m_nCalcFlow = ANC_FLOW_NONE;  ///< The flow; the host gives the anchor data the same.
    CLastFixCondition m_lastFix;             ///< See SetLastFixCondition.
    CRepeateKeyVer6 m_oldKey;                ///< Kept and stored for the host.
    CRepWeakCrackKey m_crackKey;             ///< Kept and stored for the host.
    CLastArcCondition m_lastArc;             ///< See SetLastArcCondition.
    CAnchorData m_anchorData;                ///< The anchors or geotextiles.
    CConstructionData m_construction;        ///< The stages of the construction flow.
    int m_nCurStep = 0;                      ///< Index of the current step; after a flow, its last.
    std::vector<std::unique_ptr<CArcAnchorResult>> m_results;  ///< The steps.
    /// Whether a flow of several steps is drawn without circles and grids.
    bool m_bHideSearchResult = false;

private:
    /// Builds the calculation array with every anchor, and answers the number of steps of the flow.
    int prepareSteps();
    /// A step with its counts and its caption, which becomes the current one.
    std::unique_ptr<CArcAnchorResult> startStep(int index);
    void countAnchors(CArcAnchorResult& step, int inPlace) const;

    void calculateOnFixedSlip(CArcAnchorResult& step);
    void calculateStage(int index, CArcAnchorResult& step);
    void repeatStageForAnchors(CConstructionHeight& stage, const CArcAnchorResult& step);
    void addStageAnchors(CConstructionHeight& stage, CRepMeshPoint& point, CCalcDriver& calculator,
                         CSliceList& slices);

    /// Runs the search of one step, unless the flow was cancelled.
    void search(CArcSetRadius& setting, CArcAnchorResult& step, CDC* dc, ViewInf* view);
    void searchStage(int index, CArcSetRadius& setting, CArcAnchorResult& step, CDC* dc, ViewInf* view);

    /// Makes the bound case the list's active one; false without the bindings of a search.
    bool activateSearchCase() const;
    void drawSearch(CDC* dc, ViewInf* view);
};

/// The driver for geotextiles.
class CGeotextDriver : public CAnchorDriver {
public:
    /// Presets the flow, straight arrangement areas, the pull-out safety factors, and no tension crack.
    CGeotextDriver();
};

}  // namespace oru
