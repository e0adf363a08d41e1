#pragma once

#include <array>

#include "orucalc/arc_calc_result.h"
#include "orucalc/result_key.h"
#include "orucalc/strength_key.h"

namespace oru {

class CDxfSave;
class CRepeatList;
class CSpTopograph;

/// Which part of the unknown strength a back analysis is given.
enum class FixMode { CohesionGiven = 0, FrictionGiven = 1, BothGiven = 2 };

/// A strength of the back analysis.
struct BackStrength {
    double c = kUndefined;    ///< kN/m²
    double phi = kUndefined;  ///< degrees
    double tanPhi = kUndefined;

    void Serialize(CArchive& ar);
    friend bool operator==(const BackStrength&, const BackStrength&) = default;
};

/// The back analysis of a case: the strength at which its worst circle has the key's assumed factor.
struct BackAnalysis {
    bool on = false;  ///< the search gives each circle C0 and tan φ0 instead of safety factors
    FixMode fixMode = FixMode::FrictionGiven;
    BackStrength given;         ///< CalcCFai fills in the part that it finds
    BackStrength governing;     ///< found by CalcCFai
    double minFs = kUndefined;  ///< the smallest safety factor at the governing strength
};

/// The slip-circle data of one analysis case: which of the document's settings it uses, its keys, its
/// tension crack, its back analysis and its results. Grids point to its key, so it cannot be moved.
class CArcCase {
public:
    /// The places in `savedResults`.
    enum SavedSlot { kOrdinarySlot, kBackAnalysisSlot, kFillCrackSlot, kFourthModeSlot, kSlotCount };

    CArcCase() = default;
    CArcCase(const CArcCase&) = delete;
    CArcCase& operator=(const CArcCase&) = delete;

    /// The conditions of a search, and how its results are filtered and shown.
    CRepeateKey resultKey;
    /// The strength of the trial surfaces, and their straight crack.
    CRepStrengthKey strengthKey;
    /// The switch, the given strength and the outcome of a back analysis.
    BackAnalysis backAnalysis;
    /// The crack-in-fill switch: `fillCrack` takes the place of the strength key's crack.
    bool hasFillCrack = false;
    CRepWeakCrackKey fillCrack;

    /// The trial circles that the host lists, borrowed from the current result and emptied with it.
    CPtrArray<CRepMeshPoint> resultList;
    /// The host's selection in `resultList`; none when outside it.
    int selectedResult = -1;
    /// Draw leaves out the slip lines of `resultList`. Not stored.
    bool hidesResultLines = false;
    /// The results that the host has put aside, one for each of its modes.
    std::array<CArcCalcResult, kSlotCount> savedResults;
    /// The host is in its fourth mode.
    bool fourthResultMode = false;
    /// Stored for the host.
    int hostInteger = 0;

    /// Switches off every entry of the list, resets the result key and deletes the result grid.
    void Init(const CRepeatList* list);
    /// Becomes a deep copy of another case, but for its result list and its selection.
    void CopyAll(const CArcCase* other);
    /// Converts every force and cohesion, and the bounds of their filters, from tf to kN.
    void ConvertSiUnit();
    /// Stores or loads the case. The host then rebuilds the result list and the contours.
    void Serialize(CArchive& ar);

    // One switch for each entry of the document's four lists, which the host keeps in step.

    /// The number of switches of a type.
    int switchCount(SettingType type) const;
    /// Whether there is such a switch.
    bool IsValidIndex(SettingType type, int index) const { return index >= 0 && index < switchCount(type); }
    /// Whether it is on.
    bool IsActive(SettingType type, int index) const;
    /// The first index that is switched on; −1 for none.
    int GetActive(SettingType type) const;
    /// Sets a switch; false when there is none. Only one search setting is on, and any stratum has a switch.
    bool SetActive(SettingType type, int index, bool on);
    /// Appends a switch that is off and answers its index.
    int Add(SettingType type);
    /// Inserts one, unless there are none.
    void Insert(SettingType type, int index);
    /// Removes one; with that of the active search setting goes the current result.
    void Remove(SettingType type, int index);
    /// Leaves `count` switches of a type, all off.
    void resetSwitches(SettingType type, int count);
    /// Switches everything off but the pass lines.
    void ResetStatusFlags();
    /// Notes the active search setting, and deletes the current result if it was made for another.
    void SetCurRepsetID();
    /// Notes the active search setting, and answers whether it has changed.
    bool IsChangeActiveRepset();

    // The current result.

    /// Its grid; null for none.
    CRepMesh* GetResultMesh() const { return result_.mesh(); }
    /// The holders of its child grids; null for none.
    CRepeatArray* GetChildReps() const { return result_.children(); }
    /// Takes a grid over; the caller takes over the previous one.
    void SetResultMesh(CRepMesh* grid) { result_.SetRepMesh(grid, GetChildReps(), false); }
    /// Takes child grids over likewise.
    void SetChildReps(CRepeatArray* children) { result_.SetRepMesh(GetResultMesh(), children, false); }
    /// Hands both over and leaves the case without a current result.
    CArcCalcResult takeResult();
    /// Whether there is a grid or there are child grids.
    bool IsArcCalcExist() const { return GetResultMesh() || GetChildReps(); }
    /// Deletes the current result.
    void ClearOldResult() { takeResult(); }
    /// Deletes the saved results.
    void ClearOtherResult();
    /// Clears the accepted flag of every trial circle.
    void ClearAcceptFlag();

    /// Replaces `out` by the trial circles that the key admits (see admittedResults) and counts them.
    int SerialResult(CPtrArray<CRepMeshPoint>* out);
    /// The number of results of any grids with the key's filters off.
    int FullSizeResult(CRepMesh* grid, const CRepeatArray* children);
    /// The smallest safety factor, after the countermeasure if the key says so; 9e32 when there is none.
    double GetMinFs(bool seismic);
    /// The smallest before and after the countermeasure, likewise.
    void GetMinFs2(double& minFs, double& minFsAfter, bool seismic);
    /// The largest required restraining force (kN/m); undefined when there is none.
    double GetMaxPr(bool seismic);

    /// Makes entry n of `resultList` the grid's highlighted result and the current select point.
    void SelectResultMesh(CRepMesh* grid, int n);
    /// Highlights in the grid the n-th result that the key admits of it and its children.
    void SelectResultMesh(CRepMesh* grid, const CRepeatArray* children, int n);
    /// Borrows the trial circle that the host works on.
    void SetCurrentSelectPoint(CRepMeshPoint* trial) { currentPoint_ = trial; }
    /// That circle; null for none.
    CRepMeshPoint* GetCurrentSelectPoint() const { return currentPoint_; }
    /// The entry of `resultList` at `selectedResult`; null for none.
    CRepMeshPoint* GetSelMeshPoint() const;

    /// Draws the current result, if it belongs to the active search setting, and the crack's depth line.
    void Draw(CDC* dc, ViewInf* view);
    /// Draws the shown slip lines of `resultList`, coloured by their values, the first on top.
    void Draw_from_serial(CDC* dc, ViewInf* view);
    /// Exports the current result; false when any of it failed.
    bool DXFSave(CDxfSave* writer, ViewInf* view);

    // The back analysis.

    /// Whether the strength of a stratum is to be found (not 0).
    int GetGyaku(int stratum) const;
    /// Sets that flag.
    void SetGyaku(int stratum, int flag);
    /// Finds the strength at which no admitted circle is below the assumed factor, and each one's factor.
    void CalcCFai();
    /// The first entry of `resultList` with the smallest of those factors; null for none.
    CRepMeshPoint* GetMinFsMeshPoint() const;

    // The straight crack of the strength key.

    /// Its end on the ground; y is undefined when it lies off the ground.
    CDPoint GetCrackTop(const CShape* ground) const;
    /// Its lower end, on a slope that rises to the right or to the left.
    CDPoint GetCrackBottom(const CShape* ground, bool rightUpper) const;
    /// Its direction from the top (radians).
    double GetCrackDirection(bool rightUpper) const;
    /// Its length (m).
    double GetCrackLength() const { return strengthKey.crackLength; }
    /// Its inclination (degrees).
    double GetCrackAngle() const { return strengthKey.crackInclination; }
    /// Whether it is exactly vertical.
    bool IsCrackRightAngle() const { return GetCrackAngle() == 90; }

    // The crack in the fill.

    /// Chooses the fill by its index among the strata; −1 for none.
    void SetWeakSoil(int stratum) { weakSoil_ = stratum; }
    /// That index.
    int GetWeakSoil() const { return weakSoil_; }
    /// Gives the line down to which the crack reaches; empty when there is none.
    void GetWeakEditLine(const CSpTopograph* ground, CShape* out) const;
    /// Rebuilds the depth line for editing: the fill's bottom, raised to the uniform depth if one is given.
    void ConvertWeakEditLine(const CSpTopograph* ground);

private:
    CUIntArray* switchesOf(SettingType type);
    const CUIntArray* switchesOf(SettingType type) const;
    /// The admitted results; none when seismic values are asked for that the key does not compute.
    CPtrArray<CRepMeshPoint> resultsUnder(bool seismic);
    void forgetListedResults();
    void serializeFillCrack(CArchive& ar);
    SavedSlot slotOfMode() const;

    std::array<CUIntArray, kSettingTypes.size()> switches_;
    CUIntArray backAnalysisFlags_;
    int weakSoil_ = -1;

    CArcCalcResult result_;
    int resultSetting_ = -1;  // the search setting for which result_ was made
    CRepMeshPoint* currentPoint_ = nullptr;
};

}  // namespace oru
