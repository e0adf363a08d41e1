#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "model/cases/case_conditions.h"
#include "model/shapes/shape.h"

namespace oru {

class CConditionList;
class CPercoDriver;
class CShapeArray;
class CSlideDrawObj;
class CSpOverLoad;
class CSpSlideFace;
class CSpTopograph;
class CSpWaterLevel;

/// The layers of shapes, ShapeKind::Topograph to ShapeKind::Boring.
inline constexpr int kLayerCount = static_cast<int>(ShapeKind::Boring) + 1;

/// Which of a case's two cracks is meant.
enum class CrackKind { OfFormula = -1, Crown = 0, CollapseWall = 1 };

/// The first thing that keeps a case from being calculated. The slice list adds the last two.
enum class CaseCheck {
    Ok = 0,
    NoGround = 1,
    NoStrata = 2,
    NoUnitWeight = 3,  ///< of some stratum in the sliding mass
    NoSlipFace = 4,
    NoStrength = 5,  ///< of some stretch of the slip surface
    NoSeismicCoefficient = 6,
    NoImpoundingLevel = 7,
    CannotSlice = 8,
    InvalidLoad = 9,
};

/// One analysis case: its calculation conditions (the public fields of CaseConditions) and the shapes
/// of the condition list that it uses, by index. It owns no shape, and assignment copies every field.
class CCase : public CaseConditions {
public:
    CString name;
    CPercoDriver* seepageDriver = nullptr;  ///< borrowed; not stored

    // Settings of the whole process. Each setter answers what it replaces.

    /// The unit weight of water γw: 9.80665 kN/m³ or 1 tf/m³ unless it was set.
    static double GetGanmaW();
    /// Sets γw in the units in force; it follows a later change of units. Undefined restores the default.
    static double SetGanmaW(double unitWeight);
    /// Whether U is capped at N, so that N − U is never negative. Off at start.
    static bool GetNU0();
    static bool SetNU0(bool on);
    /// Whether water above the ground gives no pore pressure. Off at start.
    static bool GetNoCalcUoverGeo();
    static bool SetNoCalcUoverGeo(bool on);

    const CString& GetCaseName() const { return name; }
    void SetCaseName(CString text) { name = std::move(text); }
    /// The loading mode.
    LoadingMode GetQuake() const { return loadingMode; }
    void SetQuake(LoadingMode mode) { loadingMode = mode; }
    /// Sets the formula type.
    void SetSikiSelect(FormulaType type) { formula.type = type; }
    /// Whether pore-water forces count.
    bool IsEnableU() const { return poreWaterOn; }
    void SetEnableU(bool on) { poreWaterOn = on; }
    /// Whether the restraining force acts in the denominator of the safety factor.
    bool GetIsBunbo() const { return restraintReducesDriving; }
    void SetIsBunbo(bool on) { restraintReducesDriving = on; }
    /// Whether the case is calculated by the slip-circle search.
    bool IsRepeatCaseSetting() const { return searchesCircles; }
    /// The id of the case's strength set. A case that chose none takes the list's first, or -1.
    int GetCFID(const CConditionList* list) const;
    void SetCFID(int id) { strengthSetId = id; }

    // These five test the impounding sub-type alone: for an impounding case, test the formula type too.

    /// A reference-water-surface form.
    bool IsTansuiStandardWater() const;
    /// A fill-dam form.
    bool IsTansuiFilldam() const;
    /// A form based on plain Fellenius.
    bool IsTansuiBaseFellenius() const;
    /// A form based on modified Fellenius.
    bool IsTansuiBaseFelleniusRevise() const;
    /// A form based on the road-earthwork formula.
    bool IsTansuiBaseFelleniusReviseUB() const;

    /// An impounding case: formula type 1 with a valid sub-type.
    bool IsTansuiKeisanModeNow() const;
    /// Whether the formula has an impounding form, or the sub-type is a reference-water-surface one.
    bool IsCanTansuiCalc() const;
    /// The formula without impounded water on which the impounding sub-type is based.
    FormulaType GetTansuiBaseSiki() const;
    /// One of the two residential-land formulas.
    bool IsTakuchiSiki() const;
    /// Simplified Bishop, simplified Janbu or SHIN-Janbu: the methods that iterate.
    bool IsCalcBishopJanbu() const { return formula.type == FormulaType::Bishop || formula.isJanbuFamily(); }

    // The shapes in use. Any number of loads, borings and stratum lines are active, but at most one
    // ground, water level and slip face.

    /// The index of the layer's (first) active shape; -1 for none.
    int GetActive(ShapeKind layer) const;
    /// Switches a shape on or off. Where only one can be active it replaces that; index -1 leaves none.
    void SetActive(ShapeKind layer, int index, bool on = true);
    /// Leaves no shape of the layer active.
    void SetInActiveAll(ShapeKind layer);
    /// Shows or hides a shape for reference; index -1 hides them all. An active shape is always drawn.
    void SetVisible(bool visible, ShapeKind layer, int index);
    /// The indices of the active loads, ascending.
    std::vector<int> GetActiveKaju() const;
    void SetActiveKaju(const std::vector<int>& indices);
    /// Makes a borrowed slip face the active one, ahead of the list's; null goes back to that.
    void SetRepSlideFace(CSpSlideFace* face) { trialFace_ = face; }

    /// The layer's active shape; null for none.
    CShape* GetActiveShape(ShapeKind layer, const CConditionList* list) const;
    /// The same by their types.
    CSpTopograph* ground(const CConditionList* list) const;
    CSpWaterLevel* waterLevel(const CConditionList* list) const;
    CSpSlideFace* slipFace(const CConditionList* list) const;
    /// The stratum polygons of the active ground; null for none.
    CShapeArray* strata(const CConditionList* list) const;

    /// The active slip face fitted to the ground, or as entered when no part of it lies below that.
    std::optional<CSlideDrawObj> slipSurface(const CConditionList* list) const;

    /// The layer's active shapes, borrowed.
    CPtrArray<CShape> GetShapeActiveList(ShapeKind layer, const CConditionList* list) const;
    /// The layer's shapes, active or not.
    CPtrArray<CShape> GetShapeList(ShapeKind layer, const CConditionList* list) const;
    /// The active loads.
    CPtrArray<CSpOverLoad> activeLoads(const CConditionList* list) const;
    /// Those active loads whose names are listed.
    CPtrArray<CSpOverLoad> GetCustomActiveLoadList(const CConditionList* list,
                                                   const CStringArray& names) const;

    /// Whether the slope rises to the right: see CConditionList::GetNorimenProperty.
    bool IsRightUpper(const CConditionList* list) const;
    /// The crack's ends on the ground and on the slip surface; false, with both undefined, for no crack.
    bool GetCrackCoordinates(const CConditionList* list, CDPoint* top, CDPoint* bottom,
                             CrackKind kind = CrackKind::OfFormula) const;
    /// The ends of the slip surface's section at its head; false when that is an arc or the only section.
    bool GetEndSlideSection(const CConditionList* list, CDPoint* top, CDPoint* bottom) const;

    /// Whether the case has a ground at all.
    bool IsValidSimple() const { return GetActive(ShapeKind::Topograph) >= 0; }
    /// What, if anything, the case lacks for a calculation.
    CaseCheck CheckValidDataSetting(const CConditionList* list) const;
    /// Whether `earlier` may be this case before a cut or a fill, judged by their grounds.
    bool IsCaseRelationShip(const CCase* earlier, const CConditionList* list, Earthwork work) const;

    void Copy(const CCase& other) { *this = other; }
    void Serialize(CArchive& ar);
    /// Exports the shapes that the case draws; false when the writer fails.
    bool DXFSave(CDxfSave* writer, ViewInf* view, const CConditionList* list) const;
    /// What a drawing of the case shows, from back to front. The list must outlive it.
    CShapeArray shownShapes(const CConditionList* list) const;

    friend bool operator==(const CCase&, const CCase&) = default;

private:
    struct Selection {
        std::vector<int> active;  // both ascending
        std::vector<int> visible;

        friend bool operator==(const Selection&, const Selection&) = default;
    };

    Selection* selectionOf(ShapeKind layer);
    const std::vector<int>& activeIndices(ShapeKind layer) const;

    std::array<Selection, kLayerCount> selections_;
    CSpSlideFace* trialFace_ = nullptr;
};

}  // namespace oru
