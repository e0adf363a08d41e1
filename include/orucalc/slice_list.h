#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/cases/arbitrary_forces.h"
#include "model/cases/formula_codes.h"
#include "model/shapes/slide_surface.h"
#include "model/values/point_arrays.h"
#include "orucalc/show_info.h"
#include "orucalc/slice.h"

namespace oru {

class CDC;
class CSpSlideFace;
class CSpTopograph;
class CSpWaterLevel;
class ViewInf;
struct SCF;
enum class CaseCheck;

/// One quantity summed over each part of a composite slip surface.
struct PARTSUM {
    double firstArc = 0;
    double straight = 0;
    double secondArc = 0;
};

/// The two sums over the slices whose strength a back-calculation looks for.
struct UnknownStrengthSums {
    double effectiveNormal = 0;  ///< Σ(N − U), the coefficient of tan φ.
    double length = 0;           ///< Σ l, the coefficient of c (m).
};

/// The sums of the R/a method, before its correction factors.
struct PartSums {
    PARTSUM resisting;         ///< S.
    PARTSUM resistingSeismic;  ///< Se.
    PARTSUM driving;           ///< T.
    PARTSUM drivingSeismic;    ///< T′.
    PARTSUM inertiaDriving;    ///< Te.
    PARTSUM effectiveNormal;   ///< Σ(N − U) of a back-calculation.
    PARTSUM length;            ///< Σ l of a back-calculation.
};

/// The construction of the R/a correction for one arc; the defaults stand for no such arc.
struct ArcCorrection {
    double lever = 0;            ///< a = R − h / 3 (m).
    double radius = 0;           ///< R (m).
    CDPoint crossing;            ///< Where the line from the junction to the centre meets the ground.
    double startX = kUndefined;  ///< The arc's smaller x (m).
    double endX = kUndefined;    ///< The arc's larger x (m).
};

/// Janbu's correction factor and what it was found from.
struct JanbuCorrection {
    double chordLength = 0;  ///< L (m).
    double depth = 0;        ///< d, of the slip surface below its chord (m).
    double f0 = 1;
};

/// The factors by which an evaluation multiplied S and Se into its safety factors.
struct ResistanceCorrection {
    double normal = 1;   ///< f: Janbu's f0; 1 by the other methods.
    double seismic = 1;  ///< fe: f0, or the seismic correction of a reference water surface.
};

/// Sums over the slices of the crack block.
struct CrackBlockSums {
    double weight = 0;
    double q2 = 0;
    double q2Seismic = 0;
    double q3 = 0;
    double q3Seismic = 0;
};

/// The active earth pressure of a collapse belt.
struct EarthPressure {
    double force = 0;         ///< Pa.
    double seismicForce = 0;  ///< Pae.
    double coefficient = 0;   ///< Ka.
};

/// The slices, `first` to `last`, that a tension crack runs through; both -1 when there are none.
struct CrackBlock {
    int first = -1;
    int last = -1;

    bool exists() const { return first >= 0; }
    bool contains(int slice) const { return exists() && first <= slice && slice <= last; }
    /// The index that a slice has when the block counts as one slice.
    int mergedIndex(int slice) const {
        return slice <= first ? slice : slice <= last ? first : slice - (last - first);
    }
};

/// Which height of a sliding mass is meant.
enum class MassHeight { Mean = 0, Largest = 1 };

/// A sliding mass cut into vertical slices, left to right, with the sums of the last evaluation.
/// It borrows the case and the shapes that it was cut from. Forces are per unit length of slope.
class CSliceList {
    static constexpr double kDefaultSpacing = 5.0;
    static constexpr double kDefaultMinimumWidth = 0.001;

public:
    /// The most boundaries that a cut makes: a regular spacing that would need more cuts nothing.
    static constexpr int kMostBoundaries = 20000;

    /// Spacing of the regular boundaries along an arc (m); none are inserted unless it is positive.
    static inline double m_regDist = kDefaultSpacing;
    /// 1 switches the regular boundaries on.
    static inline int m_bEnRegDist = 1;
    /// Two boundaries closer than this are one (m).
    static inline double m_regMinimumDist = kDefaultMinimumWidth;
    /// Restores these three settings, which every list shares.
    static void SetDefault();

    CSliceList() = default;
    CSliceList(const CSliceList&) = delete;
    CSliceList& operator=(const CSliceList&) = delete;

    /// Makes the list as new.
    void Init();

    // What an evaluation leaves behind; the methods write these.

    RESULTSLICE totals;                  ///< Sums over the slices.
    UnknownStrengthSums unknownSums;     ///< Of a back-calculation.
    PartSums partSums;                   ///< Of the R/a method.
    ArcCorrection firstArc;              ///< Of the R/a method.
    ArcCorrection secondArc;             ///< Of the R/a method.
    double plannedResisting = 0;         ///< S at the planned factor (Bishop and Janbu families).
    double plannedResistingSeismic = 0;  ///< Se at the planned seismic factor.
    JanbuCorrection janbuCorrection;     ///< Of the Janbu family.
    ResistanceCorrection correction;     ///< Of the last safety factors.
    double crackWaterForce = 0;          ///< Pw.
    CrackBlockSums crackSums;            ///< Of the Janbu family.
    EarthPressure earthPressure;         ///< Of the SHIN-Janbu single-slip form.
    double addedResisting = 0;           ///< What a countermeasure adds to S and Se.
    double drivingReduction = 0;         ///< What a countermeasure takes off T and T′.
    bool restrainedByAnchors = false;    ///< Those two came from a driver's anchors, and go with them.
    CArbitSTArray arbitraryForces;       ///< The case's arbitrary forces, placed on these slices.

    // Cutting.

    /// The x of each of these points becomes a boundary.
    Point2DArray extraBoundaries;
    /// Whether a cut first fits the slip face to the ground; clear it for a surface that is fitted already.
    bool correctsSlipSurface = true;

    /// Cuts the case and answers the number of slices; 0 when it cannot be cut, and the earlier slices may
    /// then remain. Null strata, water or slip face stand for the case's own. With a crack, the case receives
    /// the crack's x range and water depth.
    int SetSliceArray(CConditionList* conditions, CCase* analysisCase, const CShapeArray* strata = nullptr,
                      const CSpWaterLevel* water = nullptr, const CSpSlideFace* slipFace = nullptr);
    /// Fits a slip surface to the ground, if `correctsSlipSurface`; false when no part of it lies below.
    bool CorrectSlideObj(const CSlideDrawObj* surface, const CSpTopograph* ground, CShapeArray* parts) const;
    /// Borrows shapes whose vertices and crossings also become boundaries.
    void SetUniqueShape(const CShapeArray* shapes) { uniqueShapes_ = shapes; }
    /// Forgets them.
    void EraseUniqueShape() { uniqueShapes_ = nullptr; }
    /// Borrows a line that trial surfaces must not cross; the search tests it.
    void SetCantCrossLine(const CShape* line) { cantCrossLine_ = line; }
    /// Forgets it.
    void EraseCantCrossLine() { cantCrossLine_ = nullptr; }
    /// That line; null for none.
    const CShape* cantCrossLine() const { return cantCrossLine_; }
    /// Deletes the slices.
    void DeleteAll() {
        keepRoom();
        crackBlock_ = {};
    }
    /// Drops the records outside the arc's circle, and the slices that are then left without a layer.
    void DelDevlineOutwordArc(const CArc* arc);
    /// Checks the case's data and cuts it, and answers what, if anything, keeps it from being computed.
    CaseCheck CheckFsCalculatable(CConditionList* conditions, CCase* analysisCase);

    // The boundary list, which is filled only during a cut.

    /// Collects the boundaries over the list's slip surface and answers their number.
    int SetXArray(CConditionList* conditions, CCase* analysisCase, const CShapeArray* strata,
                  const CSpWaterLevel* water, const CSpSlideFace* slipFace);
    /// Boundary i (m); undefined when there is none.
    double GetX(int i) const { return hasIndex(boundaries_, i) ? boundaries_[i] : kUndefined; }
    /// Empties the boundary list.
    void InitXArray() { boundaries_.clear(); }
    /// Drops the boundaries outside a range.
    void RemoveOuter(double left, double right);
    /// Sorts the boundaries.
    void SortXArray();
    /// Keeps the first of boundaries closer than `m_regMinimumDist`.
    void RemoveSameX();
    /// Inserts boundaries at a regular spacing: everywhere, or with a surface only along its arcs.
    /// Where that would make more than `kMostBoundaries`, the list is left without any.
    void InsertRegDist(double spacing, const CSlideDrawObj* surface);
    /// The boundaries that the last collection needed, counted as the regular spacing counts them against
    /// `kMostBoundaries`; also when it needed more and the cut was refused, so that a caller can say why.
    double boundariesNeeded() const { return boundariesNeeded_; }

    // Impounded water, tension crack and borings.

    /// Borrows further impounded levels (m), at whose crossings boundaries stand.
    void SetTansui(const std::vector<double>* levels) { externalLevels_ = levels; }
    /// Takes the impounded-water state from the case.
    void SetTansui2();
    /// Whether the cut uses the case's impounded level.
    bool GetTansuiFlag() const { return impounded_; }
    /// Overwrites that state.
    void SetTansuiFlag(bool impounded) { impounded_ = impounded; }
    /// Appends the x's at which a shape crosses the impounded levels, above `clip` when that is given.
    void GetXBaseWater(const CShape* shape, const CConditionList* conditions, std::vector<double>* boundaries,
                       const CShape* clip) const;
    /// Takes the tension crack from the case and joins it to the slip surface.
    void SetJanbu(const CSpWaterLevel* water);
    /// Appends the x's at which a shape crosses the crack's water level, above `clip` when that is given.
    void GetXCrackWater(const CShape* shape, const CConditionList* conditions,
                        std::vector<double>* boundaries, const CShape* clip) const;
    /// Finds the crack block and gives it the crack face's strength.
    void SetCrackPosition();
    /// The crack's top (x1, y1) and bottom (x2, y2); undefined without a crack.
    void GetCrackCoordinates(double& x1, double& y1, double& x2, double& y2) const;
    /// Whether the last cut had a crack.
    bool hasCrack() const { return crack_.exists(); }
    /// The slices that it runs through.
    const CrackBlock& crackBlock() const { return crackBlock_; }
    /// Links each slice to the boring that stands on its left side.
    void SetBoring();

    // The slices.

    /// Number of slices.
    int GetSize() const { return countOf(slices_); }
    /// Slice i; null when there is none.
    CSlice* GetSlicePtr(int i) { return hasIndex(slices_, i) ? &slices_[i] : nullptr; }
    const CSlice* GetSlicePtr(int i) const { return hasIndex(slices_, i) ? &slices_[i] : nullptr; }
    /// The rightmost slice; null when there is none.
    CSlice* GetSlicePtrLast() { return GetSlicePtr(GetSize() - 1); }
    const CSlice* GetSlicePtrLast() const { return GetSlicePtr(GetSize() - 1); }
    /// All slices, from left to right.
    std::span<CSlice> slices() { return slices_; }
    std::span<const CSlice> slices() const { return slices_; }
    /// Whether the ground rises to the right, so that the mass slides to the left.
    bool IsRightUpper() const { return risesRight_; }
    /// What the last cut was made from; null before the first.
    CConditionList* conditions() const { return conditions_; }
    CCase* analysisCase() const { return case_; }
    const CShape* slipFace() const { return slipFace_; }
    const CShape* ground() const { return ground_; }
    /// The slip surface of the last cut, fitted to the ground and joined to the crack.
    const CSlideDrawObj* slipSurface() const { return surface_ ? &*surface_ : nullptr; }
    /// Number of layers of all slices, the segments of arc bases included.
    int GetSliceDetailCount() const;
    /// Whether the base runs through no stratum somewhere: under an overhang, or across a gap between strata,
    /// over which the cut makes no slice.
    bool hasBaseOutsideStrata() const;
    /// The slice on which a position acts, or -1. A shared boundary belongs to the slice on its right.
    int GetSliceIndexPosX(double x, double tolerance) const;
    /// A hook for debugging, which does nothing.
    void TraceSliceData() const {}

    // Strength. Friction angles are in degrees.

    /// The strength of slice i; false when there is no such slice or a value is undefined.
    bool GetCF(int i, double* c, double* phi) const;
    /// Its residual strength.
    bool GetCF_res(int i, double* c, double* phi) const;
    /// Lists each distinct (c, φ) and answers their number.
    int GetCFaiKindList(Point2DArray& strengths) const;
    /// The strength type that all slices share (else none), and its record where it has one (else null).
    const SCF* GetInfoSameSlideStrength(StrengthType& type) const;

    // Loads.

    /// Resolves the case's active loads on every slice. Always answers false.
    bool CalcKaju(const CConditionList* conditions, const CCase* analysisCase);
    /// The same for those active loads whose names are listed.
    bool CalcKaju2(const CConditionList* conditions, const CCase* analysisCase, const CStringArray* names);
    /// Whether some slice carries a load under one of these loadings.
    bool IsKajuExist(LoadingMode loadings) const;
    /// Places the case's arbitrary forces on the slices, in `arbitraryForces`, and sums them. Answers true.
    bool CalcArbitrary(const CConditionList* conditions, const CCase* analysisCase);
    /// Replaces `forces` with one record for each active arbitrary force of the case; the sums are not
    /// formed.
    void placeArbitraryForces(const CConditionList& conditions, const CCase& analysisCase,
                              CArbitSTArray& forces) const;

    // Totals of the last evaluation.

    /// Zeroes the totals' strength, area, weight, α, l, and the forces and mα but for P.
    void InitResTotal();
    /// Σ l (m).
    double GetTotalL() const { return totals.length; }
    /// Σ A (m²).
    double GetTotalA() const { return totals.area; }
    /// Σ U.
    double GetTotalU() const { return totals.poreForce; }
    /// Σ P.
    double GetTotalP() const { return totals.groundwaterForce; }
    /// Σ N.
    double GetTotalN() const { return totals.normal; }
    /// Σ Ne.
    double GetTotalNe() const { return totals.GetNe(); }
    /// Σ N′ − Σ Ne.
    double GetTotalNNe() const { return totals.GetNNe(); }
    /// Σ S.
    double GetTotalS() const { return totals.resisting; }
    /// Σ Se.
    double GetTotalSe() const { return totals.resistingSeismic; }
    /// Σ T.
    double GetTotalT() const { return totals.driving; }
    /// Σ Te.
    double GetTotalTe() const { return totals.GetTe(); }
    /// Σ T′ + Σ Te.
    double GetTotalTTe() const { return totals.GetTTe(); }
    /// `addedResisting`, 0 when undefined.
    double GetTotalAddS() const { return addedResisting == kUndefined ? 0 : addedResisting; }
    /// `drivingReduction`, 0 when undefined.
    double GetTotalAddT() const { return drivingReduction == kUndefined ? 0 : drivingReduction; }
    /// Sum of the slices' load blocks.
    RESULTKAJU GetTotalKajuQ(bool seismic) const;
    /// Sum of the weights in the slices' results.
    double GetTotalW() const;

    // The size of the mass.

    /// Weight of as much water as there is mass below the water level.
    double GetTotalWwater() const;
    /// Sum of the slices' rounded widths (m).
    double GetTotalD() const;
    /// Distance between the outer sides (m).
    double GetTotalWidth() const;
    /// Highest top less lowest base end (m).
    double GetTotalHight() const;
    /// Elevation of the lowest base end (m); 9e32 without slices.
    double GetTotalBottom() const;
    /// The box around the slices' corners; all 0 without slices.
    void GetRect(double& left, double& top, double& right, double& bottom) const;
    /// Area over width, or the height of the tallest side (m).
    double GetH(MassHeight kind) const;

    // Sections: runs of slices that share a base and a strength.

    /// Whether two slices belong to one section.
    bool IsSameGroup(int a, int b) const;
    /// Whether slice i starts a section.
    bool IsGroupHead(int i) const { return i == 0 || !IsSameGroup(i - 1, i); }
    /// Number of sections.
    int GetKukanSize() const;
    /// Gives the section of each slice and answers the number of sections.
    int GetKukanInfo(CUIntArray& sectionOfSlice) const;
    /// Gives the slices, the ends and the arc of section k; false, with `first` -1, when there is none.
    bool GetKukanInfo(int k, int& first, int& last, CDPoint* start, CDPoint* end, bool& isArc,
                      CArc* arc) const;
    /// The rounded R/a factor of section k; undefined unless it lies on an arc of the R/a method.
    double GetKukanRa(int k) const;
    /// Lists the base's arcs (centre and radius), their chords and its straight lines; answers the number of
    /// lines.
    int GetEnkoLineRange(Point3DArray& arcs, Line2DArray& arcLines, Line2DArray& straightLines) const;

    // Drawing.

    /// Draws the slices with the labels chosen, then the impounded level and the crack.
    void Draw(CDC* dc, ViewInf* view, const SHOWINFO* show);
    /// Draws the impounded level with the selected pen.
    void DrawBaseWater(CDC* dc, ViewInf* view) const;
    /// Draws the crack and its water level.
    void DrawCrack(CDC* dc, ViewInf* view) const;

private:
    /// The crack of a cut. It stays in place from cut to cut, because boundary records point at its line.
    struct TensionCrack {
        CShape line;                  ///< From the top to the bottom; empty without a crack.
        bool isCollapseWall = false;  ///< It parts the mass, where a crown crack ends the slip surface.
        bool endsMass = false;        ///< What lies behind the wall does not slide.
        StrengthType faceStrength = StrengthType::None;
        CDPoint
            waterPoint;  ///< Where the water meets it; its flag is set when the ground rises to the right.

        bool exists() const { return line.GetSize() > 0; }
        bool hasWater() const { return isvalids(waterPoint.y); }
        CDPoint top() const { return exists() ? line.GetAt(0) : CDPoint(); }
        CDPoint bottom() const { return exists() ? line.GetAt(1) : CDPoint(); }
    };

    /// The shapes that a cut is made from.
    struct Sources {
        const CSpTopograph* ground = nullptr;
        const CShapeArray* strata = nullptr;
        const CSpWaterLevel* water = nullptr;  ///< Null for a dry section.
        const CSpSlideFace* slipFace = nullptr;
    };

    class BoundaryCollector;

    CSliceList& operator=(CSliceList&&) = default;

    static std::optional<Sources> sourcesOf(const CConditionList* conditions, const CCase* analysisCase,
                                            const CShapeArray* strata, const CSpWaterLevel* water,
                                            const CSpSlideFace* slipFace);
    void takeSurface(const Sources& sources, bool fit);
    void findDirection();
    void cutStrips(const Sources& sources);
    /// How a strip of the sliding mass was made into a slice.
    enum class StripFill { Filled, NoSoil, NoLayer };
    StripFill fillSlice(CSlice& slice, const SliceBase& base, const Sources& sources,
                        std::vector<DEVY>& records) const;
    void addWater(CSlice& slice, std::span<const DEVY> waterRecords) const;
    void findStrengthsAndLoads();

    void addVerticalCrack();
    std::pair<double, double> levelSpan(const CConditionList& conditions) const;
    void joinCrackToSurface();
    CrackBlock blockAlongInclinedCrack();
    CrackBlock blockAtVerticalCrack(double x);
    void lendFrictionToCrack();
    void dropSlicesBehindCrack();

    void keepRoom();
    std::vector<DEVY> spareRoom();

    std::vector<CSlice> slices_;
    std::vector<std::vector<DEVY>> spareRooms_;  ///< Of the records of deleted slices.
    std::vector<double> boundaries_;
    double boundariesNeeded_ = 0;
    bool hasSoillessGap_ = false;  ///< A strip between two slices of the last cut lies under no stratum.
    bool risesRight_ = false;

    CConditionList* conditions_ = nullptr;
    CCase* case_ = nullptr;
    const CShape* slipFace_ = nullptr;
    const CShape* ground_ = nullptr;
    std::optional<CSlideDrawObj> surface_;
    const CShapeArray* uniqueShapes_ = nullptr;
    const CShape* cantCrossLine_ = nullptr;

    TensionCrack crack_;
    CrackBlock crackBlock_;

    bool impounded_ = false;
    bool fillDam_ = false;
    bool drawdown_ = false;
    const std::vector<double>* externalLevels_ = nullptr;
};

}  // namespace oru
