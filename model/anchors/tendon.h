#pragma once

// The tendon of a ground anchor and the force that the anchor may be given. Lengths are in m,
// diameters and perimeters in mm and stresses in N/mm², so that their product is in kN.

#include "model/values/numbers.h"
#include "platform/base/text.h"

namespace oru {

class CArchive;

/// The tendon of an anchor, as a catalogue lists it.
struct CAnchorElement {
    CString name;
    CString kind;
    CString designation;
    double perimeter = kUndefined;      ///< U (mm)
    double drillDiameter = kUndefined;  ///< D (mm)
    double ultimateForce = kUndefined;  ///< Tus (kN)
    double yieldForce = kUndefined;     ///< Tys (kN)

    void Serialize(CArchive& ar);
};

/// What the allowable force depends on besides the tendon.
struct AllowableForceTerms {
    double ultimateCoefficient;
    double yieldCoefficient;
    bool withoutYield;
    double tendonFactor;
    double bondLength;  ///< La (m)
    double tendonBond;  ///< τb between tendon and grout (N/mm²)
    bool withoutTendonBond;
    double skinFriction;  ///< τ between grout and ground (N/mm²)
    double pullOutFactor;
};

/// The limits on an anchor's force (kN), each rounded down; one that lacks a term is undefined.
struct AllowableForce {
    double ultimate;   ///< coefficient × Tus
    double yield;      ///< coefficient × Tys
    double tendon;     ///< the smaller of those two × the tendon factor
    double bond;       ///< La U τb
    double pullOut;    ///< La π D τ / Fs
    double governing;  ///< Td, the smallest of all; undefined without the tendon's limit
};

AllowableForce allowableForce(const CAnchorElement& tendon, const AllowableForceTerms& terms);

}  // namespace oru
