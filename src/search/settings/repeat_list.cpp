/*
 * Owns the search settings, pass lines and not-pass lines of a document, and tells which of them a
 * case has switched on. The switches live in the case; activeIndices turns them into positions in
 * these lists, and the other queries about lines and strata build on it. During editing,
 * editedType_ and editedIndex_ name the element that receives the mouse messages. Strata are
 * merely pointed to, and their switches can be carried over when the strata are replaced.
 */
#include "orucalc/repeat_list.h"

#include <utility>

#include "model/files/document_version.h"
#include "model/geometry/view.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"
#include "orucalc/arc_case.h"
#include "orucalc/arc_set_radius.h"
#include "platform/base/archive.h"
#include "platform/windows/window.h"

namespace oru {

// Frees the elements of the three arrays; strata_ belongs to someone else.
CRepeatList::~CRepeatList() {
    for (const CRepeatArray* elements : {&settings_, &passLines_, &notPassLines_}) {
        for (const CArcSet* element : *elements) delete element;
    }
}

// Strata have no array here, so NotPassStratum gives null and callers must test for it.
const CRepeatArray* CRepeatList::GetRepeatArray(SettingType type) const {
    switch (type) {
        case SettingType::Search: return &settings_;
        case SettingType::NotPassLine: return &notPassLines_;
        case SettingType::PassLine: return &passLines_;
        default: return nullptr;
    }
}

CRepeatArray* CRepeatList::GetRepeatArray(SettingType type) {
    return const_cast<CRepeatArray*>(std::as_const(*this).GetRepeatArray(type));
}

// An index out of range, -1 included, gives null, so callers can pass an index without checking
// it.
CArcSet* CRepeatList::GetSettingObjectPtr(SettingType type, int index) const {
    const CRepeatArray* elements = GetRepeatArray(type);
    return elements && hasIndex(*elements, index) ? (*elements)[index] : nullptr;
}

// The order and the version limits are the document format. Fields an older document lacks keep
// the values they had.
void CRepeatList::Serialize(CArchive& ar) {
    const int version = DazaGetDocVer();
    settings_.serializeAs(ar, SettingType::Search);
    if (version >= 350) passLines_.serializeAs(ar, SettingType::PassLine);
    notPassLines_.serializeAs(ar, SettingType::NotPassLine);
    if (version >= 461) ar(passRule, notPassRule);
    if (version >= 424) ar(passLineColour, notPassLineColour);
    // Loaded lines are created black, so this has to follow both the lines and the colours.
    if (ar.IsLoading()) SetPassLineColor();
}

// Editing.

void CRepeatList::adoptAndEdit(CRepeatArray& elements, std::unique_ptr<CArcSet> added) {
    // The element is still owned by the unique_ptr while its dialog opens, so an exception there
    // would not leak it.
    added->ShowSetDlg();
    elements.push_back(added.release());
    editing_ = true;
}

// Adds search settings only; a line or an unknown kind adds nothing. The kind is returned in
// either case, so it does not tell whether a setting was added.
SettingKind CRepeatList::AddArc(SettingKind kind) {
    std::unique_ptr<CArcSet> setting = createSetting(kind);
    if (setting && typeOf(kind) == SettingType::Search) adoptAndEdit(settings_, std::move(setting));
    return kind;
}

int CRepeatList::addLine(CRepeatArray& lines, bool isPassLine, COLORREF colour) {
    // Taken before the line is added, so it is the line's position; the name counts from 1, making
    // the third not-pass line 不通過線3.
    const int index = countOf(lines);
    auto line = std::make_unique<CArcNotLine>(isPassLine, colour);
    line->SetName(format("%s%d", line->GetTypeName(), index + 1));
    adoptAndEdit(lines, std::move(line));
    return index;
}

int CRepeatList::AddPassLine() {
    return addLine(passLines_, true, passLineColour);
}

int CRepeatList::AddNotLine() {
    return addLine(notPassLines_, false, notPassLineColour);
}

void CRepeatList::RenameRepSet(SettingType type, int index, CString name) {
    if (CArcSet* element = GetSettingObjectPtr(type, index)) element->SetName(std::move(name));
}

// An element that does not exist returns false and leaves the present editing state as it was.
bool CRepeatList::ShowSetDlg(SettingType type, int index) {
    CArcSet* element = GetSettingObjectPtr(type, index);
    if (!element) return false;
    element->interrupted = true;
    element->ShowSetDlg();
    editedType_ = type;
    editedIndex_ = index;
    editing_ = true;
    return true;
}

void CRepeatList::CloseSetDlg() {
    for (const CRepeatArray* elements : {&settings_, &passLines_, &notPassLines_}) {
        // Every element is closed, not just the one noted as edited, because adoptAndEdit opens a
        // dialog without noting its index.
        for (CArcSet* element : *elements) element->CloseSetDlg();
    }
    editedType_ = SettingType::Search;
    // With -1 no element is found, so later mouse messages are dropped.
    editedIndex_ = -1;
    editing_ = false;
}

// Each line keeps its own copy of the colour, so this must be called after either colour changes.
void CRepeatList::SetPassLineColor() {
    const auto recolour = [](const CRepeatArray& lines, COLORREF colour) {
        for (CArcSet* element : lines) {
            if (auto* line = dynamic_cast<CArcNotLine*>(element)) line->SetColor(colour);
        }
    };
    recolour(passLines_, passLineColour);
    recolour(notPassLines_, notPassLineColour);
}

void CRepeatList::OnLButtonDown(CDC* dc, ViewInf* view, CDPoint point) {
    CArcSet* edited = GetSettingObjectPtr(editedType_, editedIndex_);
    if (!edited) return;
    edited->OnLButtonDown(dc, view, point);
    // Redraws after a click; for a mouse move that is left to the element.
    if (view && view->window) view->window->invalidate();
}

void CRepeatList::OnMouseMove(CDC* dc, ViewInf* view, CDPoint point) {
    if (CArcSet* edited = GetSettingObjectPtr(editedType_, editedIndex_))
        edited->OnMouseMove(dc, view, point);
}

bool CRepeatList::IsInputPolyNow() const {
    // The cast gives null for a line or for no edited element, and the answer is then false.
    const auto* edited = dynamic_cast<const CArcSetRadius*>(GetSettingObjectPtr(editedType_, editedIndex_));
    return edited && edited->enteringArea;
}

// What a case has switched on.

std::vector<int> CRepeatList::activeIndices(SettingType type, const CArcCase* arcCase) const {
    // Positions in the full list, in ascending order: switches on, off, on give 0 and 2. If there
    // is no case to ask, the result is empty.
    std::vector<int> indices;
    arcCase = orActive(arcCase);
    for (int i = 0; arcCase && i < arcCase->switchCount(type); ++i) {
        if (arcCase->IsActive(type, i)) indices.push_back(i);
    }
    return indices;
}

CArcSetRadius* CRepeatList::GetActiveArcset(const CArcCase* arcCase) const {
    arcCase = orActive(arcCase);
    // With no case the index is -1, which leads to null below.
    const int index = arcCase ? arcCase->GetActive(SettingType::Search) : -1;
    return dynamic_cast<CArcSetRadius*>(GetSettingObjectPtr(SettingType::Search, index));
}

int CRepeatList::GetActivePassLineSize(const CArcCase* arcCase) const {
    return countOf(activeIndices(SettingType::PassLine, arcCase));
}

int CRepeatList::GetActiveNotLineSize(const CArcCase* arcCase) const {
    return countOf(activeIndices(SettingType::NotPassLine, arcCase));
}

int CRepeatList::GetActiveNotStratumSize(const CArcCase* arcCase) const {
    return countOf(activeIndices(SettingType::NotPassStratum, arcCase));
}

CArcNotLine* CRepeatList::activeLine(SettingType type, int n, const CArcCase* arcCase) const {
    const std::vector<int> indices = activeIndices(type, arcCase);
    return hasIndex(indices, n) ? dynamic_cast<CArcNotLine*>(GetSettingObjectPtr(type, indices[n])) : nullptr;
}

CArcNotLine* CRepeatList::GetActivePassLine(int n, const CArcCase* arcCase) const {
    return activeLine(SettingType::PassLine, n, arcCase);
}

CArcNotLine* CRepeatList::GetActiveNotLine(int n, const CArcCase* arcCase) const {
    return activeLine(SettingType::NotPassLine, n, arcCase);
}

CSpStratum* CRepeatList::GetActiveNotStratum(int n, const CArcCase* arcCase) const {
    // As for lines, n counts the strata switched on and is translated into a position in strata_.
    const std::vector<int> indices = activeIndices(SettingType::NotPassStratum, arcCase);
    return strata_ && hasIndex(indices, n) ? strata_->at<CSpStratum>(indices[n]) : nullptr;
}

// Appends to the list without clearing it, and copies pointers, not results. Pass null to get just
// the count.
int CRepeatList::GetActiveResult(const CArcCase* arcCase, CPtrArray<CRepMeshPoint>* out) const {
    arcCase = orActive(arcCase);
    if (!arcCase) return 0;
    if (out) out->insert(out->end(), arcCase->resultList.begin(), arcCase->resultList.end());
    return countOf(arcCase->resultList);
}

// Records one flag per stratum before the strata are exchanged. The snapshot keeps the pointer to
// the old strata, which must therefore stay alive until ReplaceStratumInfo has used it.
void CRepeatList::GetCurrentRepeatStratumInfo(sRepeatListStratumInfo* snapshot,
                                              const CArcCase* arcCase) const {
    *snapshot = {strata_, CUIntArray(strata_ ? strata_->GetSize() : 0)};
    for (const int stratum : activeIndices(SettingType::NotPassStratum, arcCase)) {
        // The case may hold more switches than there are strata, so the index is checked first.
        if (hasIndex(snapshot->flags, stratum)) snapshot->flags[stratum] = 1;
    }
}

// Carries the switches over by position in space, since a stratum's index may change when the
// strata are rebuilt. A new stratum is switched on if it matches an old one that was on.
void CRepeatList::ReplaceStratumInfo(CShapeArray* strata, const sRepeatListStratumInfo* snapshot,
                                     CArcCase* arcCase, bool byOldPoints) {
    strata_ = strata;
    arcCase = orActive(arcCase);
    if (!arcCase) return;
    const int count = strata ? strata->GetSize() : 0;
    // Comes before the snapshot is tested, so without one all the new switches are left off.
    arcCase->resetSwitches(SettingType::NotPassStratum, count);
    if (!snapshot || !snapshot->strata) return;

    const auto holdsPointOf = [](const CShape* outer, const CShape* inner) {
        return outer && inner && outer->PolyRgn(inner->CalcInnerPoint());
    };
    for (int old = 0; old < countOf(snapshot->flags); ++old) {
        if (snapshot->flags[old] == 0) continue;
        const CShape* before = snapshot->strata->GetAt(old);
        for (int i = 0; i < count; ++i) {
            const CShape* after = strata->GetAt(i);
            // The flag decides whose inner point is tested. If an old stratum was split in two,
            // testing the new points finds both halves inside it and switches both on, while
            // testing the old point finds just the half that holds it. The loop runs on after a
            // match so that several can be switched on.
            if (byOldPoints ? holdsPointOf(after, before) : holdsPointOf(before, after)) {
                arcCase->SetActive(SettingType::NotPassStratum, i, true);
            }
        }
    }
}

}  // namespace oru
