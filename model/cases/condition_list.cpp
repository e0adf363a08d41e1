/*
 * Holds the shapes by layer, and the strength and soil records, from which cases choose. Strata
 * name their soil records by index, so copying and loading both end by binding the strata to the
 * records of this list. Drawing and the vertex table ask the case which shapes it uses, passing
 * this list back to it.
 */
#include "model/cases/condition_list.h"

#include <utility>

#include "model/shapes/topograph.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

bool fitsWaterToGround = false;

}  // namespace

CConditionList::CConditionList(const CConditionList& other)
    : extent(other.extent),
      grid(other.grid),
      strengthSets(other.strengthSets),
      specifiedStrengths(other.specifiedStrengths),
      stratumProps(other.stratumProps),
      layers_(other.layers_),
      slopeFace_(other.slopeFace_),
      editor_(other.editor_) {
    // Copying the array copied shared pointers, so each record is replaced by one of its own. No
    // entry may be null here.
    for (auto& record : stratumProps) record = std::make_shared<CStratumProp>(*record);
    // This must follow the loop, since strata are bound to the records that stand in stratumProps
    // at that moment.
    bindStrata();
}

bool CConditionList::GetFitWtoG() {
    return fitsWaterToGround;
}

bool CConditionList::SetFitWtoG(bool fit) {
    return std::exchange(fitsWaterToGround, fit);
}

CShapeArray* CConditionList::GetShapeArrayPtr(ShapeKind layer) {
    // The const overload does the lookup; casting const away is allowed because this list is not
    // const.
    return const_cast<CShapeArray*>(std::as_const(*this).GetShapeArrayPtr(layer));
}

const CShapeArray* CConditionList::GetShapeArrayPtr(ShapeKind layer) const {
    const int index = static_cast<int>(layer);
    return hasIndex(layers_, index) ? &layers_[index] : nullptr;
}

int CConditionList::addShape(std::unique_ptr<CShape> shape) {
    // A kind that is no layer makes at() throw, before the list changes.
    CShapeArray& layer = layers_.at(static_cast<std::size_t>(shape->WhatKind()));
    layer.Add(std::move(shape));
    return layer.GetSize() - 1;
}

void CConditionList::MakeVertexTable(const CCase* analysisCase, CShape* table) const {
    const auto addVerticesOf = [&](const CShape* shape) {
        if (!shape) return;
        for (const CDPoint& vertex : shape->points()) {
            // Neighbouring polygons share corners, and each position is entered once: a ground of
            // 4 vertices and a stratum that repeats 2 of them and adds 1 give 5.
            if (vertex.IsValidPoint() && table->FindJustPoint(vertex) < 0) table->Add(vertex);
        }
    };
    table->RemoveAll();
    addVerticesOf(analysisCase->ground(this));
    if (const CShapeArray* strata = analysisCase->strata(this)) std::ranges::for_each(*strata, addVerticesOf);
}

void CConditionList::SetStratumPropOfTopograph(CShapeArray* strata) const {
    for (int i = 0; strata && i < strata->GetSize(); ++i) {
        if (auto* stratum = strata->at<CSpStratum>(i)) stratum->bindProp(stratumProps);
    }
}

void CConditionList::bindStrata() {
    for (CShape* shape : *GetShapeArrayPtr(ShapeKind::Topograph)) {
        if (auto* ground = dynamic_cast<CSpTopograph*>(shape))
            SetStratumPropOfTopograph(ground->GetPolyArray());
    }
}

const SCF* CConditionList::specifiedStrength(StrengthType type) const {
    if (type < StrengthType::Specified1 || type > StrengthType::Specified3) return nullptr;
    // Specified1 maps to index 0 and Specified3 to 2, which relies on the three enumerators being
    // consecutive.
    return &specifiedStrengths[static_cast<int>(type) - static_cast<int>(StrengthType::Specified1)];
}

void CConditionList::Draw(CDC* dc, ViewInf* view, const CCase* analysisCase) const {
    if (analysisCase) analysisCase->shownShapes(this).Draw(dc, view);
}

void CConditionList::Serialize(CArchive& ar) {
    ar(extent, grid, slopeFace_, specifiedStrengths);
    ar.list(strengthSets);
    ar.list(stratumProps, [&](std::shared_ptr<CStratumProp>& record) {
        // A list being loaded may hold entries without a record, which must exist before it can be
        // read into.
        if (!record) record = std::make_shared<CStratumProp>();
        record->Serialize(ar);
    });
    for (int i = 0; i < kLayerCount; ++i) {
        layers_[i].Serialize(ar);
        for (const CShape* shape : layers_[i]) {
            ar.require(!shape || shape->WhatKind() == static_cast<ShapeKind>(i),
                       "kind of a shape in its layer");
        }
    }
    // Binding has to wait until both the records and the shapes have been read.
    if (ar.IsLoading()) bindStrata();
}

}  // namespace oru
