#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/anchors/anchor_array.h"
#include "model/anchors/anchor_step.h"
#include "model/cases/formula_codes.h"
#include "orucalc/anchor_settings.h"

namespace oru {

class CArcAnchorResult;
class CArchive;
class CCalcDriver;
class CCase;
class CConditionList;
class CDC;
class CDxfSave;
class CRepMeshPoint;
class CSliceList;
class CSlideDrawObj;
class CSpSlideFace;
class CSpStratum;
class CSpTopograph;
class CWnd;
class ViewInf;

/// What a countermeasure is pointed at while it is calculated or drawn. Every pointer is borrowed,
/// and nothing here is stored.
struct AnchorContext {
    CWnd* m_pWnd = nullptr;                 ///< The host's window.
    CConditionList* m_pCondList = nullptr;  ///< The document's data.
    CCase* m_pCase = nullptr;               ///< The case; every calculation needs it.
    CUIntArray* m_pExceptAnchor = nullptr;  ///< Anchors left out of the step, as indices in area order.
    /// The step being computed; a search reads its anchors in place.
    CArcAnchorResult* m_pCurResult = nullptr;
    int m_curAnchorIdx = -1;               ///< The last anchor in place, during a Bishop or Janbu iteration.
    CRepMeshPoint* m_pCurPoint = nullptr;  ///< The result that takes the sums of that iteration.
    bool m_bHideAnchor = false;            ///< Whether a step is drawn from the arrangement, without results.
    CAnchor* m_pSelAnchor = nullptr;       ///< The highlighted anchor in the drawing of the older model.
    CPtrArray<CAnchor>* m_pSvSliceArray = nullptr;  ///< The list that `m_svSliceAnchor` indexes.
};

/// The ground anchors or geotextiles of one case, and the safety factor after them. For a slip
/// surface whose bare results are in `point`:
///
///     anchors.SetCalcArrayAnchorHaiti();
///     anchors.Refresh_AllAnchorGeoInfoVer6(slip);
///     anchors.KeisanVer6(anchors.GetSizeAllAnchor() - 1, &point, nullptr, nullptr);
///
/// An argument named `last` is the index of the last anchor in place in the calculation array.
class CAnchorData : public AnchorSettings, public AnchorContext {
public:
    /// The number of arrangement areas, and of steps of the older model.
    static constexpr int kAreaCount = 20;
    static constexpr int kStepCount = 20;

    CAnchorData() { InitData(); }
    CAnchorData(const CAnchorData&) = delete;
    CAnchorData& operator=(const CAnchorData&) = delete;
    virtual ~CAnchorData() = default;

    // ---- Life cycle

    /// Returns everything but the ordering mode to its initial value, which unbinds the case.
    void InitData();
    /// Makes the six results of Calc_Td undefined.
    void InitCalcValue();
    /// Removes the steps, the areas and the calculation array.
    void DeleteData();
    /// Binds the window, the document's data and the case.
    void SetData(CWnd* window, CConditionList* conditions, CCase* analysisCase);
    /// Binds what the source is bound to; nothing for null.
    void CasePointerCopy(const CAnchorData* source);
    /// Takes the source's binding, settings, steps and calculation array, but not its ordering mode.
    void Copy(const CAnchorData* source);
    /// Stores or loads the layout of the document's version. Loading unbinds the case.
    void Serialize(CArchive& ar);

    /// Sets the number of anchors in place that is drawn.
    void SetActiveNum(int count) { m_activeNum = count; }
    /// Sets the anchors left out of the step; null for none.
    void SetExceptAnchor(CUIntArray* indices) { m_pExceptAnchor = indices; }

    /// The bound case's ground; null when there is none.
    CSpTopograph* ground() const;
    /// Whether that ground rises to the right; true without a case.
    bool groundRisesRight() const;

    // ---- Display texts; empty for an unknown code

    /// The slip-angle mode.
    CString GetTextKakudo() const;
    /// The effect of anchors.
    CString GetTextYokusi() const;
    /// The effect of geotextiles.
    CString GetTextYokusiGeotext() const;
    /// The anchor rank.
    CString GetTextAncType() const;

    // ---- Allowable anchor force (kN)

    /// Calculates the limits and the allowable force from the tendon and the bond.
    void Calc_Td();
    /// The smaller defined limit of the tendon's two forces.
    double Get_MinTendon() const;
    /// The smaller defined limit that depends on the bond length.
    double Get_MinTdForLa() const;
    /// The calculated or the entered force, whichever is chosen.
    double Get_Td() const { return m_bCalcTd ? m_td : m_inputTd; }

    // ---- Arrangement and calculation array

    /// Replaces the arrangement and the common conditions by those of an XML file, or tells the user
    /// that it is not such a file. Areas that run along the ground follow `groundLine`.
    void ReadAnchorXML(const CString& path, CShape* groundLine);
    /// Fills the calculation array with copies of the area anchors, in the order of the ordering mode.
    void SetCalcArrayAnchorHaiti();
    /// The indices in area order, as `m_pExceptAnchor` takes them, of the anchors at these places of the
    /// calculation order, as a construction stage counts them. Places beyond the anchors are left out.
    CUIntArray arrangementIndicesOf(const CUIntArray& places);
    /// The size of the calculation array.
    int GetSizeAllAnchor() const { return m_calcArray.GetSize(); }
    /// The calculation anchor at an index; null when there is none.
    CAnchor* GetArrayAnchor(int index) const { return m_calcArray.GetAt(index); }
    /// Whether the index is the last of the calculation array.
    bool IsLastCalcArrayAnchor(int index) const { return index >= 0 && index + 1 == GetSizeAllAnchor(); }
    /// Appends an unplaced anchor to the calculation array, which owns it. The argument is not used.
    CAnchor* AddArrayAnchor(double) { return &m_calcArray.AddCopy({}); }
    /// Empties the calculation array.
    void RemoveArrayAnchor() { m_calcArray.RemoveAll(); }
    /// Replaces the shape's vertices by the valid heads of the area anchors and answers their number.
    int GetAnchorHeadList(CShape* heads);
    /// The number of area anchors with a valid head.
    int GetSizeValidAnchor();
    /// Gives each area anchor the depth (m) of its head below the ground over the topmost anchor's middle.
    void Calc_SoilThickH();

    // ---- Checks: each tells the user of the first problem and then answers false

    /// Whether the anchors have all that a calculation needs.
    bool IsHaitiDataCheck();
    /// Whether every anchor has a placing order.
    bool IsHaitiOrderCheck();
    /// Whether the geotextiles have all that a calculation in this loading mode needs.
    bool IsHaitiDataCheckGeotextile(LoadingMode loading);

    // ---- One slip surface

    /// Finds where, and at what dip, the slip surface crosses each calculation anchor.
    void Refresh_AllAnchorGeoInfoVer6(CSpSlideFace* slip);
    /// Writes the safety factors after the countermeasure and its sums into the point, by one of the three
    /// operations below. With `last` below 0 they are the bare values; beyond the array, all anchors count.
    void KeisanVer6(int last, CRepMeshPoint* point, CCalcDriver* driver, CSliceList* list,
                    std::optional<LoadingMode> loading = {});
    /// Adds the anchor forces to the point's resisting and driving sums.
    void KeisanVer6Fellenius(int last, CRepMeshPoint* point);
    /// Iterates again with the anchors attached. A given driver stays bound to this object; without a
    /// driver or without a list, the case's own slip surface is sliced.
    void KeisanVer6JanbuBishop(int last, CRepMeshPoint* point, CCalcDriver* driver, CSliceList* list);
    /// Adds the geotextile forces to the point's resisting sums, by default in the case's loading mode.
    void KeisanVer8Geotextile(int last, CRepMeshPoint* point, std::optional<LoadingMode> loading = {});
    /// Writes the anchor forces at a trial safety factor of that iteration into the list.
    void KeisanAncPowerParamJanbuBishop(double trialFactor, CSliceList* list);

    /// Sets the angle β of every anchor in place.
    void Calc_BetaAngle(int last);
    /// The dip θ of the slip surface (degrees) that the anchors in place share; undefined when none.
    double Get_AveTheta(int last) const;
    /// The angle β (degrees) of the step that ended with this anchor.
    double Get_BetaAngle(int index) const;
    /// The dip θ (degrees) of that step.
    double Get_ThetaAngle(int index) const;
    /// The tan φ of the slip surface at a point of it.
    double GetTanFaiCross(CSlideDrawObj* slip, const CDPoint& crossing) const;
    /// The sums of the restraining and of the tightening parts (kN/m) of the last calculation.
    void GetPoSum(double& restrain, double& tighten) const;
    /// The pull-out resistance (kN/m) of `length` m of a geotextile under a vertical stress (kN/m²).
    double GetTp(const CAnchor* sheet, bool quake, double length, double sigmaV) const;
    /// The cohesion (kN/m²) and friction angle (degrees) that hold a geotextile.
    void GetGeotextCFai(const CAnchor* sheet, double& c, double& phi) const;
    /// The stratum at the middle of a placed geotextile, whose strength holds it when it takes the strata's;
    /// null when no stratum lies there.
    const CSpStratum* geotextileStratum(const CAnchor& sheet) const;

    // ---- Drawing and export

    /// Draws the arrangement or the current step, with or without the section under it.
    void DrawForVer6(CDC* dc, ViewInf* view, bool withGround);
    /// Draws the ground, the fixed slip surface, the water level and the surcharges.
    void DrawTikei(CDC* dc, ViewInf* view) const;
    /// Draws the case's tension crack.
    void DrawCrack(CDC* dc, ViewInf* view) const;
    /// Draws the anchors of the current step, dotted where they are not yet in place.
    void DrawAnchorDataVer6(CDC* dc, ViewInf* view);
    /// Draws the arrangement areas and their anchors.
    void DrawHaitiArea(CDC* dc, ViewInf* view);
    /// Draws the slices whose weight bears on the chosen geotextile's anchorage.
    void DrawGeotextileSvSlice(CDC* dc, ViewInf* view) const;
    /// Exports the section and the anchors; true when every entity was written.
    bool DXFSave(CDxfSave* writer, ViewInf* view);
    /// Exports the anchors alone.
    bool DXFSaveAnchorLine(CDxfSave* writer, ViewInf* view);

    // ---- The older step model, which only the host uses

    /// Arguments of DataConstruct that stand for every step.
    static constexpr int kEveryStep = -1;
    static constexpr int kEveryBondBody = -2;
    static constexpr int kEveryForce = -3;

    /// The number of steps.
    int GetSizeStep() const { return countOf(m_stepArray); }
    /// The step at an index; null when there is none.
    CAnchorStepInfo* GetAtStep(int index) const;
    /// Takes over a step and puts it at an existing index; the caller then owns the one that stood there.
    void SetAtStep(int index, CAnchorStepInfo* step);
    /// Removes the step at an index; unless it is deleted, the caller owns it.
    void RemoveAtStep(int index, bool deleteIt);
    /// Deletes every step.
    void RemoveAllStep() { m_stepArray.clear(); }
    /// Makes the steps 20, and turns a negative offset into a magnitude and a sign. The argument is not used.
    void SetStepArrayAdjust(bool);

    /// Calculates the allowable force, then places the anchors of a step with their bond bodies and forces.
    void DataConstruct(int step, CSpSlideFace* slip);
    /// Places the anchors of a step by one of the two operations below, as the case asks.
    void DataConstruct_Haiti(int step, CSpSlideFace* slip);
    /// Places them with free lengths that clear the slip surface (null: the case's).
    void DataConstruct_HaitiFix(int step, CSpSlideFace* slip);
    /// Places them for a search, where there is no slip surface to clear.
    void DataConstruct_HaitiRepeat(int step);
    /// Sets the tips of a step's anchors.
    void DataConstruct_Taicyo(int step);
    /// Sets the force per unit width of a step's anchors.
    void DataConstruct_Po(int step);

    /// Fills the calculation array with an entry for the bare slope and then the placed step anchors.
    void SetCalcArrayAnchorFix(SlopeDirection direction);
    /// Fills it with every step anchor.
    void SetCalcArrayAnchorRepeat(SlopeDirection direction);
    /// Lists the placed step anchors from the top down, borrowed.
    void CreateArrayDataFromEditingArea(CPtrArray<CAnchor>* list);
    /// Lists the step anchors that have a valid head, borrowed, and answers their number.
    int GetValidAnchorList(CPtrArray<CAnchor>* list);
    /// Fits the step anchors to a slip surface (null: the case's), keeping entered lengths that reach it.
    void Refresh_AllAnchorGeoInfoVerSimplified(CSpSlideFace* slip);
    /// Writes the safety factor after the anchors in place into the last of them.
    void KeisanVerSimplified(int last);

    /// Whether some step anchor has an entered free length.
    bool IsExistInputFreeLength() const;
    /// The first step with a head off the ground; -1 when there is none.
    int IsHaitiOnTopograph() const;
    /// The first step whose range on the ground meets an earlier one's; -1 when there is none.
    int IsHaitiOverlap() const;
    /// An anchor's number, from the top, among the step anchors or in the calculation array; -1 for none.
    /// Of anchors with the same head, those up to step `limit`, or before index `limit`, come first.
    int GetRankAnchorPosition(const CAnchor* anchor, bool amongSteps, int limit,
                              SlopeDirection direction) const;
    /// The inclination (degrees) of the first step that has one.
    double GetAlphaAngle() const;
    /// The first and the last placed head of a step, the span (m) between them and their number.
    void GetValidAnchorRange(int step, CDPoint& first, CDPoint& last, double& span, int& count) const;
    /// Whether all steps share one horizontal spacing, as they always do.
    static bool IsSameHorizonSpace(int) { return true; }
    /// Whether the anchor could be placed.
    static bool IsSatisfySpecAnchor(const CAnchor* anchor) { return anchor && anchor->m_bPlaced; }
    /// The shape code for extending a slip surface to a cut ground, from the host's choice; -1 for none.
    static int ChangeSuberiKeijou(int code);
    /// The strength type of that extension, from the host's choice.
    static int ChangeSuberiKyoudo(int code);

    /// Draws the section and the steps.
    void Draw(CDC* dc, ViewInf* view) const;
    /// Draws the steps' ranges and anchors.
    void DrawAnchorData(CDC* dc, ViewInf* view) const;

    /// The ordering mode. The host keeps it equal to its driver's flow; it is neither copied nor stored.
    AnchorFlow m_orderMode = ANC_FLOW_NONE;
    /// Copies of the anchors in the order in which they are placed; they take the results.
    CAnchorArray m_calcArray;
    /// The steps of the older model.
    std::vector<std::unique_ptr<CAnchorStepInfo>> m_stepArray;
};

}  // namespace oru
