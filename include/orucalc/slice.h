#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/geometry/arc.h"
#include "model/shapes/devy.h"
#include "model/shapes/strength_type.h"
#include "orucalc/slice_result.h"
#include "platform/base/arrays.h"

namespace oru {

class CCase;
class CConditionList;
class CShape;
class CShapeArray;
class CSpBoring;
class CSpOverLoad;
class CSpStratum;

/// Which unit weight of a layer is meant.
enum class UnitWeightKind { ByWaterLevel = 0, Wet = 1, Saturated = 2 };

/// The layer index that stands for the whole slice.
inline constexpr int kAllLayers = -1;

/// What every method needs of a slice. The sizes and the weight are rounded while rounding is on.
struct SliceStatics {
    double width = 0;   ///< b (m).
    double length = 0;  ///< Base length l (m).
    double area = 0;    ///< A (m²).
    double weight = 0;  ///< W; undefined when the unit weight of a layer is.
    CDPoint centroid;   ///< Of the weight.
    double angle = 0;   ///< Of the base under the centroid (radians), positive when it rises to the right.
    double sinAngle = 0;
    double cosAngle = 1;
};

/// One vertical slice of a sliding mass.
///
/// Its boundary records run from the ground (0) down to the slip surface (the last). Layer i lies between
/// records i and i + 1. Under an arc base the last record is the chord, and the circular segment below it
/// counts as one more layer, with that record's index.
class CSlice {
public:
    CSlice() = default;
    /// A slice that keeps its records in the room of another's, emptied, so that a new cut allocates nothing.
    explicit CSlice(std::vector<DEVY> room) : records_(std::move(room)) { records_.clear(); }
    CSlice(CSlice&&) = default;
    CSlice& operator=(CSlice&&) = default;

    /// Forgets the base arc, the water, the boring and the strengths.
    void Init();
    /// Gives up the room of the records, for a slice of the next cut; the slice is left without records.
    std::vector<DEVY> releaseRoom() {
        statics_.reset();
        return std::move(records_);
    }

    RESULTSLICE result;  ///< Of the last evaluation.

    StrengthType strengthType = StrengthType::CaseSet;  ///< Where c and φ come from.
    double ownC = kUndefined;                           ///< Cohesion as the list found it.
    double ownPhi = kUndefined;                         ///< Friction angle as the list found it (degrees).
    double residualC = kUndefined;                      ///< Residual cohesion.
    double residualPhi = kUndefined;                    ///< Residual friction angle (degrees).
    double loadIntensity = 0;                           ///< Of the strip loads over the centre.

    /// The sizes, weight, centroid and base angle. They are worked out once, and again only when the rounding
    /// switch or the case's water or collapse-soil settings have changed: after editing a stratum, cut again.
    const SliceStatics& statics(const CCase& analysisCase) const;

    // Sides and base.

    /// Sets the sides (m).
    void SetLeftRightX(double left, double right);
    /// x of the left side (m).
    double GetLeftX() const { return left_; }
    /// x of the right side (m).
    double GetRightX() const { return right_; }
    /// x midway between the sides (m).
    double GetCenterX() const { return (left_ + right_) / 2; }
    /// Rounded width (m).
    double GetWidth() const;
    /// Makes the base an arc that hangs from the left side to the right, or straight.
    void setBaseArc(const std::optional<CArc>& arc);
    /// The arc under the slice; null for a straight base.
    const CArc* baseArc() const { return arc_ ? &arc_->arc : nullptr; }
    /// Rounded length of the base (m).
    double GetLength() const;
    /// Inclination of the base at x (radians), positive when it rises to the right.
    double GetBottomAngle(double x) const;
    /// Inclination of the base under the centroid (radians).
    double GetBottomAngle(const CCase* analysisCase) const { return statics(*analysisCase).angle; }
    /// Elevation of the middle of the base (m).
    double GetCenterBottomY() const;
    /// Elevation of the base (m) at the fraction of its length that x is of the width.
    double GetBottomY(double x) const;

    // Boundary records.

    /// Appends a record.
    void AddDEVY(const DEVY& record);
    /// Appends records.
    void AppendDEVYArray(std::span<const DEVY> records);
    /// Removes record i.
    void removeRecord(int i);
    /// The records, from the top down.
    std::span<const DEVY> records() const { return records_; }
    /// Number of records.
    int GetDEVYsize() const { return countOf(records_); }
    /// Number of layers, without the segment of an arc base.
    int GetTisoCount() const { return GetDEVYsize() - 1; }
    /// The lowest record; null when there is none.
    const DEVY* GetLastDEVY() const { return records_.empty() ? nullptr : &records_.back(); }
    /// The highest record that a stratum made; null when there is none.
    const DEVY* GetTopStratumDEVY() const;
    /// The stratum of layer i: that of the nearest stratum record at or above it, or null.
    const CSpStratum* SearchDevyStratum(int i) const;
    /// The first inner record that a crack made, or -1.
    int SearchCrackDevy() const;
    /// Whether record i was made by a shape that is no stratum.
    bool IsCrackDevy(int i) const;
    /// Exchanges the elevations and shapes of two records; their hang flags stay.
    static void SwapDEVY(DEVY* first, DEVY* second);
    /// Orders the records from the top down; of two that coincide, the underside of the upper stratum is
    /// first.
    void SortDEVY();
    /// Drops the upper of two records that coincide.
    void DelSameDEVY();
    /// Finds what lies under each stratum's underside: another of the strata, or a gap.
    void SetHang(const CShapeArray* strata);
    /// Whether layer i is a gap, as under an overhang.
    bool IsHang(int i) const { return i > 0 && i < GetDEVYsize() && records_[i].hang; }

    /// Elevation of record i at the left side (m); undefined when there is no such record.
    double GetLeftY(int i) const { return hasIndex(records_, i) ? records_[i].leftY : kUndefined; }
    /// Elevation of record i at the right side (m); undefined when there is no such record.
    double GetRightY(int i) const { return hasIndex(records_, i) ? records_[i].rightY : kUndefined; }
    /// Elevation of the top left corner (m).
    double GetLeftTopY() const { return GetLeftY(0); }
    /// Elevation of the top right corner (m).
    double GetRightTopY() const { return GetRightY(0); }
    /// Elevation of the base's left end (m).
    double GetLeftBottomY() const { return GetLeftY(GetTisoCount()); }
    /// Elevation of the base's right end (m).
    double GetRightBottomY() const { return GetRightY(GetTisoCount()); }
    /// Left end of record i; (9e32, 9e32) when there is no such record.
    CDPoint GetPointLeft(int i) const;
    /// Right end of record i; (9e32, 9e32) when there is no such record.
    CDPoint GetPointRight(int i) const;
    /// Writes where a shape meets one side, at most `GetDEVYsize()` points, and answers their number.
    int GetPoint(bool left, const CShape* shape, CDPoint* out) const;
    /// `GetPoint` at the left side.
    int GetPointLeft(const CShape* shape, CDPoint* out) const { return GetPoint(true, shape, out); }
    /// `GetPoint` at the right side.
    int GetPointRight(const CShape* shape, CDPoint* out) const { return GetPoint(false, shape, out); }

    // Layers.

    /// Rounded thickness of layer i at the left side (m).
    double GetTisoHtLeft(int i) const;
    /// Rounded thickness of layer i at the right side (m).
    double GetTisoHtRight(int i) const;
    /// Rounded height of the left side (m).
    double GetDepthLeft() const;
    /// Rounded height of the right side (m).
    double GetDepthRight() const;
    /// Name of layer i's stratum.
    CString GetTisoName(int i) const;
    /// Name of layer i's geology.
    CString GetTishituName(int i) const;
    /// Rounded area of layer i, or of `kAllLayers` (m²).
    double GetArea(int i) const;
    /// Rounded area between the chord and the arc of the base (m²).
    double GetKoArea() const;
    /// Unit weight of layer i; buoyant below the reference water surface of a case that has one.
    double GetGanma(const CCase* analysisCase, int i, UnitWeightKind kind) const;
    /// Rounded weight of layer i, or of `kAllLayers`; undefined when a unit weight is.
    double GetWeight(const CCase* analysisCase, int i) const;
    /// Weight of as much water as there is slice below the water level.
    double GetWwater() const;
    /// Centroid of layer i.
    CDPoint Juushin(int i) const;
    /// Centroid of the weight of the layers from `from` down.
    CDPoint TotalJuushin(const CCase* analysisCase, int from = 0) const;
    /// The point of the base under `TotalJuushin`.
    CDPoint TotalJuushinBtm(const CCase* analysisCase, int from = 0) const;

    // Water. Each setter takes the water line's records over this slice and parts the layer that it lies in.

    /// Takes the water line as it is.
    void SetWaterLev(std::span<const DEVY> waterRecords);
    /// Raises the water line to an impounded level; with `insertTop`, water over the ground becomes a layer.
    void SetWaterLevStWL(std::span<const DEVY> waterRecords, double level, bool insertTop);
    /// Levels the water line behind the point where it meets a crack; the point's flag is set when that is
    /// its right.
    void SetWaterLevCrWL(std::span<const DEVY> waterRecords, const CDPoint* crackWaterPoint);
    /// The water level at both sides (m); undefined without water.
    void GetWaterLev(double* left, double* right) const {
        *left = water_.leftY;
        *right = water_.rightY;
    }
    /// Whether the water level is an impounded or crack water level rather than the water line.
    bool IsExtendedWater() const;
    /// Whether the slice lies under such a level.
    bool IsSuibotu() const;
    /// Whether layer i lies above the water level.
    bool IsMoist(int i) const;
    /// Mean depth of water over the base (m); -1 when there is none.
    double GetDepthWtoS() const;
    /// The same with the water level capped at the ground.
    double GetDepthTWtoS() const;
    /// The one of these two depths that a table shows for the case (m).
    double GetShowHwater(const CCase* analysisCase) const;
    /// Rounded pore-water force on the base, by the formula of the case's method.
    double GetU(const CCase* analysisCase) const;
    /// Stores the area in which water is left behind by a drawdown from `high` to `low`.
    void SetRemainArea(double high, double low);
    /// The stored area (m²).
    double GetRemainArea() const { return remainArea_; }
    /// That area with each layer's share multiplied by its stratum's residual-water ratio (m²).
    double GetRemainAreaByStratum(double high, double low) const;
    /// Rounded area of the impounded water over the ground (m²).
    double GetTansuiArea() const;
    /// Rounded area of the soil below the case's impounded level (m²).
    double GetUnderStdWaterArea(const CCase* analysisCase) const;

    // Strength and loads. Friction angles are in degrees.

    /// Where c and φ come from.
    StrengthType GetStrengthType() const { return strengthType; }
    /// The strength on the base; false unless both values are defined.
    bool GetCF(const CConditionList* conditions, const CCase* analysisCase, double* c, double* phi) const;
    /// The peak strength of the base stratum.
    bool GetCF_peak(const CConditionList* conditions, const CCase* analysisCase, double* c,
                    double* phi) const;
    /// The residual strength, by the case's residual-strength mode.
    bool GetCF_res(const CConditionList* conditions, const CCase* analysisCase, double* c, double* phi) const;
    /// Whether the strength is the unknown of a back-calculation.
    bool IsGyaku() const;
    /// Resolves the loads (null: the case's active ones) into the result's load blocks, with the result's α.
    void CalcKajuSeibun(const CConditionList* conditions, const CCase* analysisCase, bool risesRight,
                        bool lastSlice, const CPtrArray<CSpOverLoad>* loads = nullptr);

    /// Links the boring that stands on the left side, or none.
    void SetBoringPtr(const CSpBoring* boring) { boring_ = boring; }
    /// Its name; empty without one.
    CString GetBoringName() const;

protected:
    /// Parts the layer that the water level lies in; false when there is none.
    bool SetWaterLev2();
    /// Centroid of the trapezoid between records i and i + 1.
    CDPoint DaikeiJuushin(int i) const;

private:
    /// An arc base, with the measures that cost trigonometry.
    struct ArcBase {
        CArc arc;
        double length = 0;
        double middleY = 0;
        double segmentArea = 0;
        CDPoint segmentCentroid;
    };

    /// All that a case contributes to the unit weights.
    struct Weighing {
        explicit Weighing(const CCase& analysisCase);
        friend bool operator==(const Weighing&, const Weighing&) = default;

        double water = 0;                   ///< γw.
        double floodLevel = kUndefined;     ///< Gaps below it are full of water.
        double buoyancyLevel = kUndefined;  ///< Soil below it is buoyant.
        bool collapseBelt = false;          ///< Collapsed soil lies above the crack.
        double collapseWet = 0;
        double collapseSaturated = 0;
    };

    struct CachedStatics {
        Weighing weighing;
        bool rounded;
        SliceStatics values;
    };

    double segmentArea() const { return arc_ ? arc_->segmentArea : 0; }
    double layerArea(int i) const;
    double unitWeight(const Weighing& weighing, int i, UnitWeightKind kind) const;
    double layerWeight(const Weighing& weighing, int i, double area) const;
    CDPoint centroid(const Weighing& weighing, int from) const;
    void placeOnBase(SliceStatics& values) const;
    void measure(const Weighing& weighing, SliceStatics& values, bool withCentroid) const;

    bool hasWater() const { return isvalids(water_.leftY) && isvalids(water_.rightY); }
    void takeWater(std::span<const DEVY> waterRecords);
    void partLayer(int i, const DEVY& line);
    void partLayerAt(double level);
    double waterDepth(bool cappedAtGround) const;
    double poreHead(const CCase& analysisCase) const;
    double residualHead(const CCase& analysisCase) const;
    double remainAreaOf(int top, int bottom, double high, double low) const;

    bool opensLayer(int i) const;
    const CSpStratum* baseStratum() const { return SearchDevyStratum(GetDEVYsize() - 2); }
    double stratumCohesion(const CSpStratum& stratum, const CCase& analysisCase) const;
    bool strengthOf(StrengthType type, const CConditionList& conditions, const CCase& analysisCase, double& c,
                    double& phi) const;

    double left_ = 0;
    double right_ = 0;
    std::vector<DEVY> records_;
    std::optional<ArcBase> arc_;
    DEVY water_{kUndefined, kUndefined};  ///< Without a shape when it is not the water line.
    double remainArea_ = 0;
    const CSpBoring* boring_ = nullptr;
    mutable std::optional<CachedStatics> statics_;
};

}  // namespace oru
