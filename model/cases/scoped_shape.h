#pragma once

#include "model/cases/condition_list.h"

namespace oru {

/// Makes a borrowed ground, water level or slip face the one that a case uses, until the end of the scope.
/// It takes the place of the case's own in the list; for a case that has none, it is appended.
class [[nodiscard]] ScopedShape {
public:
    ScopedShape(CCase& analysisCase, CConditionList& list, CShape& shape);
    ScopedShape(const ScopedShape&) = delete;
    ScopedShape& operator=(const ScopedShape&) = delete;
    ~ScopedShape();

private:
    CCase& case_;
    ShapeKind kind_;
    CShapeArray& layer_;
    int index_;          // the case's own
    CShape* displaced_;  // null when the shape was appended
};

}  // namespace oru
