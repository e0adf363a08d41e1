#pragma once

#include "orucalc/arc_not_line.h"
#include "orucalc/repeat_array.h"

namespace oru {

class CCase;
class CConditionList;
class CRepMeshPoint;
class CSliceList;
class CSlideDrawObj;
class CSpStratum;

/// A snapshot of a case's not-pass-stratum switches, with the strata that they refer to.
struct sRepeatListStratumInfo {
    CShapeArray* strata = nullptr;  ///< borrowed
    CUIntArray flags;               ///< one for each stratum
};

/// How many of the switched-on lines a surface has to cross to count as having crossed them.
enum class LineRule { Any = 0, All = 1 };

/// A document's search settings, pass lines and not-pass lines, which it owns. Each case's CArcCase says
/// which of them the case uses; where one is asked for, null stands for the active arc case.
class CRepeatList {
public:
    CRepeatList() = default;
    CRepeatList(const CRepeatList&) = delete;
    CRepeatList& operator=(const CRepeatList&) = delete;
    ~CRepeatList();

    /// A surface is accepted only when it crosses the pass lines by this rule.
    LineRule passRule = LineRule::Any;
    /// A surface is rejected when it crosses the not-pass lines by this rule.
    LineRule notPassRule = LineRule::Any;
    /// Call SetPassLineColor after changing either colour.
    COLORREF passLineColour = RGB(0, 100, 100);
    COLORREF notPassLineColour = RGB(175, 100, 100);

    /// Borrows the strata that the not-pass switches index. Without them a search accepts nothing.
    void SetTopographPtr(CShapeArray* strata) { strata_ = strata; }
    /// Those strata.
    CShapeArray* GetTopographPtr() const { return strata_; }
    /// Borrows the active case.
    void SetActiveCase(CCase* analysisCase) { activeCase_ = analysisCase; }
    /// That case; null for none.
    CCase* activeCase() const { return activeCase_; }
    /// Borrows the active arc case.
    void SetActiveArcCase(CArcCase* arcCase) { activeArcCase_ = arcCase; }
    /// Keeps for the host whether it shows results.
    void SetShowResult(bool show) { showsResult_ = show; }
    /// That flag.
    bool IsShowResult() const { return showsResult_; }

    /// The elements of a type; null for the strata. The list owns whatever is appended.
    CRepeatArray* GetRepeatArray(SettingType type);
    const CRepeatArray* GetRepeatArray(SettingType type) const;
    /// Does nothing.
    void GetRepArrayPtrs(CRepeatArray** /*arrays*/) const {}
    /// One element; null when there is none.
    CArcSet* GetSettingObjectPtr(SettingType type, int index) const;

    // Editing. Adding opens the new element's dialog, but only ShowSetDlg gives it the mouse.

    /// Adds a search setting and answers the kind; a kind of anything else adds nothing.
    SettingKind AddArc(SettingKind kind);
    /// Adds a numbered pass line and answers its index.
    int AddPassLine();
    /// Adds a numbered not-pass line and answers its index.
    int AddNotLine();
    /// Renames an element.
    void RenameRepSet(SettingType type, int index, CString name);
    /// Opens an element's dialog and gives it the mouse; false when there is no such element.
    bool ShowSetDlg(SettingType type, int index);
    /// Closes every element's dialog.
    void CloseSetDlg();
    /// Whether a dialog was opened since the last CloseSetDlg.
    bool isEditing() const { return editing_; }
    /// Gives every line the colour of its type.
    void SetPassLineColor();
    /// Passes a click to the element being edited and has the view redrawn.
    void OnLButtonDown(CDC* dc, ViewInf* view, CDPoint point);
    /// Passes a mouse move to the element being edited.
    void OnMouseMove(CDC* dc, ViewInf* view, CDPoint point);
    /// Whether the area polygon of the setting being edited is being entered.
    bool IsInputPolyNow() const;

    // What a case has switched on. An entry that does not exist is null.

    /// Its search setting.
    CArcSetRadius* GetActiveArcset(const CArcCase* arcCase) const;
    /// The number of its pass lines.
    int GetActivePassLineSize(const CArcCase* arcCase) const;
    /// The number of its not-pass lines.
    int GetActiveNotLineSize(const CArcCase* arcCase) const;
    /// The number of its not-pass strata.
    int GetActiveNotStratumSize(const CArcCase* arcCase) const;
    /// Its n-th pass line, from 0.
    CArcNotLine* GetActivePassLine(int n, const CArcCase* arcCase) const;
    /// Its n-th not-pass line.
    CArcNotLine* GetActiveNotLine(int n, const CArcCase* arcCase) const;
    /// Its n-th not-pass stratum.
    CSpStratum* GetActiveNotStratum(int n, const CArcCase* arcCase) const;
    /// Appends its result list to `out` and answers the length of that list.
    int GetActiveResult(const CArcCase* arcCase, CPtrArray<CRepMeshPoint>* out) const;
    /// Takes a snapshot of its not-pass switches with the strata that they index.
    void GetCurrentRepeatStratumInfo(sRepeatListStratumInfo* snapshot, const CArcCase* arcCase) const;
    /// Binds other strata and carries the snapshot's switches over to them. An old and a new stratum
    /// match when one holds an inner point of the other: of the old one with `byOldPoints`, else of the new.
    void ReplaceStratumInfo(CShapeArray* strata, const sRepeatListStratumInfo* snapshot, CArcCase* arcCase,
                            bool byOldPoints);

    // The tests of a trial surface; true accepts it.

    /// Accepts every surface.
    bool CheckRange(const CSlideDrawObj* /*surface*/, const CArcCase* /*arcCase*/) const { return true; }
    /// Whether it crosses or touches the pass lines, if there are any.
    bool CheckPassLine(const CSlideDrawObj* surface, const CArcCase* arcCase) const;
    /// Whether it keeps clear of the not-pass lines.
    bool CheckNotLine(const CSlideDrawObj* surface, const CArcCase* arcCase) const;
    /// Whether it meets no edge of a not-pass stratum, the closing edge apart.
    bool CheckNotStratum(const CSlideDrawObj* surface, const CArcCase* arcCase) const;
    /// Whether no slice has its base in a not-pass stratum.
    bool CheckNotStratum2(const CSliceList* slices, const CArcCase* arcCase) const;
    /// Whether it crosses no not-pass stratum.
    bool CheckNotStratum3(const CSlideDrawObj* surface, const CArcCase* arcCase) const;

    /// Draws what a search case has switched on, with its crack and impounded level, over its result if
    /// asked.
    void Draw(CDC* dc, ViewInf* view, CArcCase* arcCase, const CCase* analysisCase,
              const CConditionList* conditions, bool withResult);
    /// Stores or loads the elements, the rules and the colours. Loading appends.
    void Serialize(CArchive& ar);

private:
    template <class ArcCase>
    ArcCase* orActive(ArcCase* arcCase) const {
        return arcCase ? arcCase : activeArcCase_;
    }
    /// The indices that the case has switched on.
    std::vector<int> activeIndices(SettingType type, const CArcCase* arcCase) const;
    CArcNotLine* activeLine(SettingType type, int n, const CArcCase* arcCase) const;
    /// The case's lines that can be crossed, and its not-pass strata.
    CPtrArray<const CShape> testedShapes(SettingType type, const CArcCase* arcCase) const;
    int addLine(CRepeatArray& lines, bool isPassLine, COLORREF colour);
    void adoptAndEdit(CRepeatArray& elements, std::unique_ptr<CArcSet> added);

    CRepeatArray settings_;
    CRepeatArray passLines_;
    CRepeatArray notPassLines_;

    CShapeArray* strata_ = nullptr;
    CCase* activeCase_ = nullptr;
    CArcCase* activeArcCase_ = nullptr;

    bool editing_ = false;
    SettingType editedType_ = SettingType::Search;
    int editedIndex_ = -1;
    bool showsResult_ = false;
};

}  // namespace oru
