#pragma once

#include "model/values/numbers.h"

namespace oru {

struct sKaju;

/// The surcharge loads of one loading on one slice, resolved into components (force per unit length of
/// slope).
struct RESULTKAJU {
    double q1 = kUndefined;  ///< Horizontal, in the sliding direction.
    double q2 = kUndefined;  ///< Vertical, taken on the resisting side.
    double q3 = kUndefined;  ///< Vertical, taken on the driving side and in the inertia force.
    double q4 = kUndefined;  ///< Normal to the base.
    double q5 = kUndefined;  ///< Along the base.
    int count = 0;           ///< Number of loads or blocks added.

    /// Makes every component undefined.
    void Init() { *this = {}; }
    /// Makes every component 0.
    void Set0() { *this = {0, 0, 0, 0, 0, 0}; }
    /// Adds another block, which counts as one.
    void Plus(const RESULTKAJU* other);
    /// Adds the components of one load.
    void AddKaju(const sKaju* load);
    /// Whether some component is neither undefined nor 0.
    bool IsExist() const;
};

/// The moment terms of the residential-land method under one loading, about its centre.
struct RESULTMOMENT {
    double driving = kUndefined;               ///< Driving moment Md.
    double resisting = kUndefined;             ///< Resisting moment Mr.
    double normalWeight = kUndefined;          ///< Component of the weight (and inertia) normal to the base.
    double normalForce = kUndefined;           ///< Normal force on the base.
    double normalWeightMoment = kUndefined;    ///< Moment of `normalWeight`.
    double tangentialLoad = kUndefined;        ///< Load along the base.
    double tangentialLoadMoment = kUndefined;  ///< Moment of `tangentialLoad`.

    /// Makes every term undefined.
    void Init() { *this = {}; }
    /// Makes every term 0.
    void Set0() { *this = {0, 0, 0, 0, 0, 0, 0}; }
    /// Adds another record term by term.
    void Add(const RESULTMOMENT* other);
};

/// The groups of fields that `RESULTSLICE::PlusData` adds.
enum class ResultGroup { All = -1, WeightAndWater = 1, ResistingAndDriving = 2, Moments = 3 };

/// What a method found for one slice, or the sums over a list of them. Forces are per unit length of slope.
struct RESULTSLICE {
    double phi = 0;      ///< Friction angle φ (degrees).
    double c = 0;        ///< Cohesion c.
    double area = 0;     ///< A (m²).
    double weight = 0;   ///< W.
    double alpha = 0;    ///< Base angle α (radians), positive where the base dips in the sliding direction.
    double length = 0;   ///< Base length l (m).
    double width = 0;    ///< b (m).
    double driving = 0;  ///< T.
    double drivingSeismic = 0;    ///< T′, without the inertia term Te.
    double normal = 0;            ///< N.
    double normalSeismic = 0;     ///< N′, without the inertia term Ne.
    double poreForce = 0;         ///< U.
    double groundwaterForce = 0;  ///< P, of the free-groundwater Janbu method.
    double waterTableAngle = 0;   ///< θ (radians), of the free-groundwater Janbu method.
    double resisting = 0;         ///< S.
    double resistingSeismic = 0;  ///< Se.
    double mAlpha = 0;            ///< Denominator mα of the Bishop and Janbu families.
    double mAlphaSeismic = 0;     ///< mα′.
    double inertiaNormal = 0;     ///< Ne: the seismic normal force is N′ − Ne.
    double inertiaDriving = 0;    ///< Te: the seismic driving force is T′ + Te.
    RESULTKAJU load;              ///< Surcharge under normal loading.
    RESULTKAJU loadSeismic;       ///< Surcharge under seismic loading.
    double residualPhi = 0;       ///< Residual friction angle (degrees).
    double residualC = 0;         ///< Residual cohesion.

    // The residential-land method alone fills the rest.
    double weightMoment = 0;     ///< MW.
    double inertiaMoment = 0;    ///< MK, the moment of Hk.
    double weightLever = 0;      ///< xW (m).
    double normalLever = 0;      ///< rN (m), of the weight's normal component.
    double inertiaLever = 0;     ///< yK (m), of Hk.
    double shearLever = 0;       ///< rS (m), of the forces along the base.
    double inertiaForce = 0;     ///< Horizontal seismic force Hk.
    RESULTMOMENT moment;         ///< Under normal loading.
    RESULTMOMENT momentSeismic;  ///< Under seismic loading.

    /// Makes every field 0, the inner records included.
    void Set0();
    /// Copies every field.
    void CopyData(const RESULTSLICE* source) { *this = *source; }
    /// Sets the strength; the friction angle is in degrees.
    void SetCFai(double cohesion, double frictionAngle) {
        c = cohesion;
        phi = frictionAngle;
    }
    /// Adds one group of the source's fields. Strengths and angles are never added.
    void PlusData(const RESULTSLICE* source, ResultGroup group);

    /// N′ or N.
    double GetN(bool seismic) const { return seismic ? normalSeismic : normal; }
    /// T′ or T.
    double GetT(bool seismic) const { return seismic ? drivingSeismic : driving; }
    /// Ne.
    double GetNe() const { return inertiaNormal; }
    /// Te.
    double GetTe() const { return inertiaDriving; }
    /// The seismic normal force N′ − Ne.
    double GetNNe() const { return normalSeismic - inertiaNormal; }
    /// The seismic driving force T′ + Te.
    double GetTTe() const { return drivingSeismic + inertiaDriving; }
};

}  // namespace oru
