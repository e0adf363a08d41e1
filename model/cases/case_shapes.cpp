// Which shapes of the condition list a case uses and shows.

#include <algorithm>

#include "model/cases/condition_list.h"
#include "model/shapes/shapes.h"
#include "platform/graphics/export_writer.h"

namespace oru {
namespace {

// In these layers a newly activated shape replaces the previous one; in the others, such as loads,
// several can be active together.
bool allowsOneActive(ShapeKind layer) {
    return layer == ShapeKind::Topograph || layer == ShapeKind::WaterLevel || layer == ShapeKind::SlideFace;
}

// Erasing before inserting keeps the list ascending and free of duplicates: adding 3 to {1, 4}
// gives {1, 3, 4}, and adding it again changes nothing. A negative index is not inserted.
void setMember(std::vector<int>& ascending, int index, bool member) {
    std::erase(ascending, index);
    if (member && index >= 0) ascending.insert(std::ranges::lower_bound(ascending, index), index);
}

CShape* shapeAt(const CConditionList* list, ShapeKind layer, int index) {
    const CShapeArray* shapes = list ? list->GetShapeArrayPtr(layer) : nullptr;
    return shapes ? shapes->GetAt(index) : nullptr;
}

// Indices without a shape are skipped, so positions in the result need not match those in the
// index list.
CPtrArray<CShape> shapesAt(const CConditionList* list, ShapeKind layer, const std::vector<int>& indices) {
    CPtrArray<CShape> shapes;
    for (const int index : indices) {
        if (CShape* shape = shapeAt(list, layer, index)) shapes.push_back(shape);
    }
    return shapes;
}

}  // namespace

CCase::Selection* CCase::selectionOf(ShapeKind layer) {
    const int index = static_cast<int>(layer);
    return hasIndex(selections_, index) ? &selections_[index] : nullptr;
}

// The empty list is static because a reference to it is returned and must outlive the call.
const std::vector<int>& CCase::activeIndices(ShapeKind layer) const {
    static const std::vector<int> kNone;
    const int index = static_cast<int>(layer);
    return hasIndex(selections_, index) ? selections_[index].active : kNone;
}

// The indices are ascending, so the front is the lowest: active loads {2, 5} answer 2.
int CCase::GetActive(ShapeKind layer) const {
    const std::vector<int>& indices = activeIndices(layer);
    return indices.empty() ? -1 : indices.front();
}

// A negative index clears the layer, whatever the flag says. Otherwise, with 2 active, switching
// on 5 leaves {5} for the ground but {2, 5} for loads, and switching off removes just the given
// index.
void CCase::SetActive(ShapeKind layer, int index, bool on) {
    if (index < 0 || (on && allowsOneActive(layer))) SetInActiveAll(layer);
    if (Selection* selection = selectionOf(layer)) setMember(selection->active, index, on);
}

void CCase::SetInActiveAll(ShapeKind layer) {
    if (Selection* selection = selectionOf(layer)) selection->active.clear();
}

// Any number of shapes can be visible in a layer, so showing one does not hide the others; a
// negative index hides them all.
void CCase::SetVisible(bool visible, ShapeKind layer, int index) {
    Selection* selection = selectionOf(layer);
    if (!selection) return;
    if (index < 0) selection->visible.clear();
    setMember(selection->visible, index, visible);
}

std::vector<int> CCase::GetActiveKaju() const {
    return activeIndices(ShapeKind::Load);
}

// Replaces the whole choice of loads. Going through setMember sorts the indices and drops
// duplicates and negative ones.
void CCase::SetActiveKaju(const std::vector<int>& indices) {
    SetInActiveAll(ShapeKind::Load);
    for (const int index : indices) setMember(selectionOf(ShapeKind::Load)->active, index, true);
}

// A trial face takes precedence over the slip face chosen in the list, and is found even without a
// list.
CShape* CCase::GetActiveShape(ShapeKind layer, const CConditionList* list) const {
    if (layer == ShapeKind::SlideFace && trialFace_) return trialFace_;
    return shapeAt(list, layer, GetActive(layer));
}

// The cast turns a shape of another class into null, so callers have one test for both a missing
// and an unsuitable shape. The next two getters work alike.
CSpTopograph* CCase::ground(const CConditionList* list) const {
    return dynamic_cast<CSpTopograph*>(GetActiveShape(ShapeKind::Topograph, list));
}

CSpWaterLevel* CCase::waterLevel(const CConditionList* list) const {
    return dynamic_cast<CSpWaterLevel*>(GetActiveShape(ShapeKind::WaterLevel, list));
}

CSpSlideFace* CCase::slipFace(const CConditionList* list) const {
    return dynamic_cast<CSpSlideFace*>(GetActiveShape(ShapeKind::SlideFace, list));
}

CShapeArray* CCase::strata(const CConditionList* list) const {
    CSpTopograph* line = ground(list);
    return line ? line->GetPolyArray() : nullptr;
}

CPtrArray<CShape> CCase::GetShapeActiveList(ShapeKind layer, const CConditionList* list) const {
    if (layer == ShapeKind::SlideFace && trialFace_) return {trialFace_};
    return shapesAt(list, layer, activeIndices(layer));
}

// Lists the layer whatever the case has chosen. Empty slots are removed, so a position in the
// result is not a layer index.
CPtrArray<CShape> CCase::GetShapeList(ShapeKind layer, const CConditionList* list) const {
    const CShapeArray* all = list ? list->GetShapeArrayPtr(layer) : nullptr;
    if (!all) return {};
    CPtrArray<CShape> shapes(all->begin(), all->end());
    std::erase(shapes, nullptr);
    return shapes;
}

CPtrArray<CSpOverLoad> CCase::activeLoads(const CConditionList* list) const {
    CPtrArray<CSpOverLoad> loads;
    for (const int index : activeIndices(ShapeKind::Load)) {
        if (auto* load = dynamic_cast<CSpOverLoad*>(shapeAt(list, ShapeKind::Load, index)))
            loads.push_back(load);
    }
    return loads;
}

CPtrArray<CSpOverLoad> CCase::GetCustomActiveLoadList(const CConditionList* list,
                                                      const CStringArray& names) const {
    CPtrArray<CSpOverLoad> loads = activeLoads(list);
    // Loads are matched by name alone: several with a listed name all stay, and an empty list of
    // names leaves none.
    std::erase_if(loads, [&](const CSpOverLoad* load) {
        return std::ranges::find(names, load->GetName()) == names.end();
    });
    return loads;
}

CShapeArray CCase::shownShapes(const CConditionList* list) const {
    CShapeArray shown;
    for (int i = 0; i < kLayerCount; ++i) {
        const auto layer = static_cast<ShapeKind>(i);
        std::vector<int> indices = selections_[i].visible;
        // Active shapes are shown even if not marked visible. An active slip face is left out here
        // because the part of it that slides is added at the end.
        if (layer != ShapeKind::SlideFace) {
            for (const int index : selections_[i].active) setMember(indices, index, true);
        }
        for (CShape* shape : shapesAt(list, layer, indices)) {
            if (const auto* load = dynamic_cast<const CSpOverLoad*>(shape)) {
                // A load is drawn against this case's ground, so a copy receives that ground and
                // the load in the shared list stays unchanged.
                shown.Add(std::make_unique<CSpOverLoad>(*load))->SetDrawingData(ground(list));
            } else {
                shown.Add(shape);
            }
        }
    }
    // A circle search has no fixed surface to show. The surface is local to this statement, so a
    // copy of it goes into the result.
    if (const auto surface = searchesCircles ? std::nullopt : slipSurface(list)) shown.Add(surface->Copy());
    return shown;
}

bool CCase::DXFSave(CDxfSave* writer, ViewInf* view, const CConditionList* list) const {
    if (!writer) return false;
    writer->SetLayer(ExportLayer::Section);
    writer->SetLineStyle(ExportLineStyle::Solid);
    writer->SetLineColor(kBlack);
    return shownShapes(list).DXFSave(writer, view);
}

}  // namespace oru
