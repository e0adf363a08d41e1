#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/shapes/slide_surface.h"
#include "model/values/numbers.h"
#include "orucalc/value_code.h"
#include "platform/base/arrays.h"
#include "platform/graphics/colour.h"

namespace oru {

class CArchive;
class CRepeateKey;

/// No safety factor or required force from this magnitude on is taken seriously.
inline constexpr double kImplausibleValue = 100000;

/// The four sums of a countermeasure's forces on one slip surface, per unit length of slope.
struct CountermeasureSums {
    double addedResistance = 0;  ///< added to the resisting sum
    double drivingChange = 0;    ///< taken from the driving sum
    double restraining = 0;      ///< the components along the slip surface
    double tightening = 0;       ///< the components normal to it, times tan φ
};

/// The results of a trial circle under one loading. Forces are per unit length of slope.
struct LoadingResult {
    double fs = 0;     ///< safety factor
    double pr = 0;     ///< restraining force required for the planned safety factor
    double t = 0;      ///< driving sum ΣT
    double s = 0;      ///< resisting sum ΣS
    double ancFs = 0;  ///< safety factor after the countermeasure, Fs(A)
    CountermeasureSums sums;
    double correction = 1;  ///< by which the method multiplied s into fs; not stored

    /// Makes the values undefined, but for the two components of the countermeasure's forces.
    void markNotComputed() {
        fs = pr = t = s = ancFs = sums.addedResistance = sums.drivingChange = kUndefined;
    }
};

/// The results of a trial circle in a back analysis of strength.
struct BackAnalysisResult {
    // From the search: the circle has the assumed safety factor where c / C0 + tan φ / tan φ0 = 1.
    double c0 = kUndefined;
    double phi0 = kUndefined;  ///< degrees
    double tanPhi0 = kUndefined;
    double knownResistance = kUndefined;  ///< R, the resisting sum of the slices of known strength
    double driving = kUndefined;          ///< T
    double unknownLength = kUndefined;    ///< Σl of the slices of unknown strength (m)
    double unknownNormal = kUndefined;    ///< their Σ(N − U)

    // From the back calculation over all circles.
    double c = kUndefined;    ///< the strength found for this circle alone
    double phi = kUndefined;  ///< degrees
    double tanPhi = kUndefined;
    double unknownResistance = kUndefined;  ///< S of the unknown strata at the governing strength
    double fs = kUndefined;                 ///< safety factor at the governing strength

    std::array<double, 2> reserved{kUndefined, kUndefined};  ///< only stored
};

/// The values that a node takes over from its governing trial circle.
struct GoverningValues {
    CDPoint centre;
    double radius = 0;  ///< m
    double depth = 0;   ///< of the slip surface below the ground (m)
    LoadingResult normal;
    LoadingResult seismic{.sums = {.restraining = kUndefined, .tightening = kUndefined}};
    double ky = kUndefined;          ///< yield seismic coefficient at peak strength
    double kyResidual = kUndefined;  ///< the same at residual strength
    double correctionFactor = 1;     ///< Janbu's f0, from a countermeasure calculation
    double bareResistance = 0;       ///< ΣS without the countermeasure's addition
};

/// Every value of a trial circle.
struct TrialValues : GoverningValues {
    bool shown = false;     ///< the host shows this circle
    bool accepted = false;  ///< the host has adopted it
    BackAnalysisResult back;
    double seismicCorrection = kUndefined;  ///< of a seismic search with impounded water; at least 1
};

/// A trial circle with its slip line and results, or a grid node, whose children are the trial circles
/// about its centre and whose own values are those of the one that governs.
class CRepMeshPoint : public TrialValues {
public:
    CRepMeshPoint();
    ~CRepMeshPoint();
    CRepMeshPoint(const CRepMeshPoint&) = delete;
    CRepMeshPoint& operator=(const CRepMeshPoint&) = delete;

    /// Drops the results, the slip line and the children; the centre, the radius and tan φ stay.
    void Init();
    /// A deep copy, which the caller owns. The copy of a node has no slip line until a trial governs it.
    [[nodiscard]] CRepMeshPoint* Copy() const;

    /// The slip line, for a node that of its governing trial; null when there is none.
    CSlideDrawObj* slipLine() const { return governing_ ? governing_->slipLine() : slipLine_.get(); }
    /// Takes a slip line over, in place of its own or its governing trial's.
    void setSlipLine(std::unique_ptr<CSlideDrawObj> line);

    /// The number of trial circles.
    int GetChildSize() const { return countOf(children_); }
    /// A trial circle; null for an index outside the list.
    CRepMeshPoint* GetChild(int i) const { return hasIndex(children_, i) ? children_[i].get() : nullptr; }
    /// Takes a trial circle over and answers its index.
    int AddChild(std::unique_ptr<CRepMeshPoint> trial);
    int AddChild(CRepMeshPoint* trial) { return AddChild(std::unique_ptr<CRepMeshPoint>(trial)); }
    /// The trial circles, in the order of their radii.
    const std::vector<std::unique_ptr<CRepMeshPoint>>& children() const { return children_; }

    /// The centre.
    CDPoint GetPoint() const { return centre; }
    /// The results under normal or seismic loading.
    LoadingResult& under(bool quake) { return quake ? seismic : normal; }
    const LoadingResult& under(bool quake) const { return quake ? seismic : normal; }
    /// The safety factor.
    double GetFs(bool quake) const { return under(quake).fs; }
    /// The required restraining force.
    double GetPr(bool quake) const { return under(quake).pr; }
    /// The driving sum.
    double GetT(bool quake) const { return under(quake).t; }
    /// The resisting sum.
    double GetS(bool quake) const { return under(quake).s; }
    /// The safety factor after the countermeasure.
    double GetAncFs(bool quake) const { return under(quake).ancFs; }
    /// The value that a code names; 0 for an unknown code, undefined for a missing slip line's.
    double GetKeyValue(ValueCode code) const;
    /// The caption of a value; empty for most.
    static CString GetKeyName(ValueCode code);
    /// A number that orders circles by x, y, radius and depth.
    double GetUniqueKey() const { return 1e12 * centre.x + 1e8 * centre.y + 1e4 * radius + depth; }

    /// Whether the key's filters admit this trial circle.
    bool IsValid(const CRepeateKey* key) const;
    /// Whether the slip line rises above the centre of its arc.
    bool IsOverhung() const;
    /// Whether the slip line has a vertical segment.
    bool IsLineZoneExist() const;
    /// The colour of the slip line: whether it reaches the planned safety factor.
    COLORREF GetArcDrawColor(const CRepeateKey* key) const;

    /// Chooses the node's governing trial by the key and takes its values.
    void MovTypicalFromResarray(const CRepeateKey* key);
    /// The first admitted trial with the greatest Pr, or the least of any other value; ±9e32 never wins.
    CRepMeshPoint* worstTrial(const CRepeateKey& key, ValueCode code) const;
    /// The least plausible safety factor among the admitted trials; undefined when there is none.
    double GetFsMin(const CRepeateKey* key) const;
    /// The first trial with the node's own circle, Fs and Pr; null when none or without a slip line.
    CRepMeshPoint* GetSameSuberiInChild() const;

    /// Clears the accepted flag here and in every trial.
    void ClearAcceptFlag();
    /// Converts the forces and cohesions from tf to kN, here and in every trial.
    void ConvertSiUnit();
    /// Stores or loads the point with its trials.
    void Serialize(CArchive& ar);

private:
    friend class CRepMesh;

    CRepMeshPoint* trialWithSameValues() const;
    void serializeOwnFields(CArchive& ar);
    void serializeSlipLine(CArchive& ar);

    std::unique_ptr<CSlideDrawObj> slipLine_;
    const CRepMeshPoint* governing_ = nullptr;  // one of the children; then slipLine_ is null
    std::vector<std::unique_ptr<CRepMeshPoint>> children_;
};

/// One extreme result of a list.
struct sPointValue {
    int index = -1;  ///< in the list; −1 for none
    CRepMeshPoint* point = nullptr;
    double value = kUndefined;

    /// Makes it none.
    void Init() { *this = {}; }
    /// Sets all three members.
    void SetData(CRepMeshPoint* result, double resultValue, int resultIndex) {
        *this = {resultIndex, result, resultValue};
    }
};

/// The extreme results of a list.
struct sMeshDataMinMaxInfo {
    sPointValue minFs;
    sPointValue minFsSeismic;
    sPointValue maxPr;
    sPointValue maxPrSeismic;
    sPointValue minAncFs;
    sPointValue minAncFsSeismic;
    std::array<sPointValue, 2> reserved;

    /// Makes every record none.
    void Init() { *this = {}; }
};

}  // namespace oru
