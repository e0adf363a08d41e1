#pragma once

#include <array>
#include <vector>

#include "model/cases/case.h"
#include "model/cases/strength_set.h"
#include "model/geometry/view.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"

namespace oru {

/// The analysis data of a document, from which each case chooses.
class CConditionList {
public:
    Extent extent;  ///< of the drawing: xmin, xmax, ymin, ymax
    GridSettings grid;
    std::vector<SCF> strengthSets;          ///< a set's id is its index
    std::array<SCF, 3> specifiedStrengths;  ///< of StrengthType::Specified1 to Specified3
    StratumPropArray stratumProps;          ///< the soil records that the strata share

    CConditionList() = default;
    /// A copy has shapes and soil records of its own.
    CConditionList(const CConditionList& other);
    CConditionList(CConditionList&&) = default;
    CConditionList& operator=(const CConditionList& other) { return *this = CConditionList(other); }
    CConditionList& operator=(CConditionList&&) = default;
    ~CConditionList() = default;

    /// Whether water levels are to be fitted to the ground: one switch for the process, off at start.
    static bool GetFitWtoG();
    /// Sets that switch and answers its previous state.
    static bool SetFitWtoG(bool fit);

    /// The width and the height of the extent (m).
    double GetWidth() const { return extent.width(); }
    double GetHight() const { return extent.height(); }

    /// The slope-face property. At 0 a mass slides the way its own slip surface falls, and a case with a
    /// fixed slip face judges its slope by the ground over that; otherwise the whole ground decides.
    int GetNorimenProperty() const { return slopeFace_; }
    void SetNorimenProperty(int property) { slopeFace_ = property; }

    /// The shapes of a layer; null for a kind that is no layer.
    CShapeArray* GetShapeArrayPtr(ShapeKind layer);
    const CShapeArray* GetShapeArrayPtr(ShapeKind layer) const;
    /// Appends a shape to the layer of its kind, which must be one, and answers its index there.
    int addShape(std::unique_ptr<CShape> shape);
    /// Fills `table` with every distinct vertex of the case's ground and then of its strata.
    void MakeVertexTable(const CCase* analysisCase, CShape* table) const;
    /// Lets each stratum share the soil record that it names by index.
    void SetStratumPropOfTopograph(CShapeArray* strata) const;

    /// The strength set of an id; null for an unknown one, whose values below are undefined.
    SCF* GetCF(int id) { return hasIndex(strengthSets, id) ? &strengthSets[id] : nullptr; }
    const SCF* GetCF(int id) const { return hasIndex(strengthSets, id) ? &strengthSets[id] : nullptr; }
    /// Cohesion (kN/m²) and friction angle (degrees), then their residual values.
    double GetC(int id) const { return strengthValue(id, &SCF::cohesion); }
    double GetF(int id) const { return strengthValue(id, &SCF::frictionAngle); }
    double GetCres(int id) const { return strengthValue(id, &SCF::residualCohesion); }
    double GetFres(int id) const { return strengthValue(id, &SCF::residualFrictionAngle); }
    /// The specified-strength record that a strength type names; null for any other type.
    const SCF* specifiedStrength(StrengthType type) const;

    // The state of the host's editor, which is not stored.

    /// Whether the last change to the stratum polygons can be undone.
    bool CanUndoTisoPoly() const { return editor_.canUndo; }
    void setCanUndo(bool canUndo) { editor_.canUndo = canUndo; }
    int GetEditablePointId() const { return editor_.point; }
    void SetEditablePointId(int id) { editor_.point = id; }
    int GetEditablePointId2() const { return editor_.secondPoint; }
    void SetEditablePointId2(int id) { editor_.secondPoint = id; }
    int GetHilight() const { return editor_.highlight; }
    void SetHilight(int id) { editor_.highlight = id; }

    /// Draws the shapes that a case shows.
    void Draw(CDC* dc, ViewInf* view, const CCase* analysisCase) const;
    void Serialize(CArchive& ar);

private:
    struct EditorState {
        bool canUndo = false;
        int point = -1;
        int secondPoint = -1;
        int highlight = -1;
    };

    double strengthValue(int id, double SCF::*value) const {
        return hasIndex(strengthSets, id) ? strengthSets[id].*value : kUndefined;
    }
    void bindStrata();

    std::array<CShapeArray, kLayerCount> layers_;
    int slopeFace_ = 0;
    EditorState editor_;
};

}  // namespace oru
