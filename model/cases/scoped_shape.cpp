#include "model/cases/scoped_shape.h"

namespace oru {

ScopedShape::ScopedShape(CCase& analysisCase, CConditionList& list, CShape& shape)
    : case_(analysisCase),
      kind_(shape.WhatKind()),
      layer_(*list.GetShapeArrayPtr(kind_)),
      index_(analysisCase.GetActive(kind_)),
      displaced_(layer_.GetAt(index_)) {
    if (!displaced_) {
        layer_.Add(nullptr);  // empty at first, since a list may take over what is added to it
        case_.SetActive(kind_, layer_.GetSize() - 1);
    }
    layer_.SetAt(case_.GetActive(kind_), &shape);
}

ScopedShape::~ScopedShape() {
    if (displaced_) {
        layer_.SetAt(index_, displaced_);
    } else {
        layer_.RemoveAt(layer_.GetSize() - 1);
        case_.SetActive(kind_, index_);
    }
}

}  // namespace oru
