#pragma once

#include "model/shapes/shape.h"

namespace oru {

/// What one load puts on one slice (kN/m). H acts in the sliding direction, and α is the base angle.
struct sKaju {
    double fromX = kUndefined;  ///< the stretch of the slice that is loaded (m)
    double toX = kUndefined;
    double vertical = kUndefined;    ///< V, downwards
    double horizontal = kUndefined;  ///< H
    double q1 = kUndefined;          ///< H, for the Janbu driving force
    double q2 = kUndefined;          ///< V, on the resisting side
    double q3 = kUndefined;          ///< V, on the driving side
    double q4 = kUndefined;          ///< normal to the base: V cos α − H sin α
    double q5 = kUndefined;          ///< along the base: V sin α + H cos α

    void Init() { *this = {}; }
    /// Whether any component is defined.
    bool IsExist() const;
    /// Clears each of q1 to q5 whose magnitude is below 0.0001.
    void ResetDelta0();
};

enum class LoadKind { Distributed = 0, Concentrated = 1, Arbitrary = 2 };

/// A load on the ground. It is placed by x alone, so it stays on the ground when that is cut or filled.
class CSpOverLoad : public CShape {
public:
    LoadKind kind = LoadKind::Distributed;
    double startX = kUndefined;  ///< m; the place of a concentrated load or an arbitrary force
    double endX = kUndefined;    ///< of a distributed load, on either side of `startX`
    /// Downwards: kN/m² of a distributed load, kN/m of a concentrated one.
    double intensity = kUndefined;
    double horizontalIntensity = 0;  ///< the same, towards +x
    bool actsInNormal = true;        ///< the normal-loading switch
    bool actsInSeismic = true;       ///< the seismic-loading switch

    // An arbitrary force goes straight into the sums of a method (kN/m).
    double normalResisting = 0;
    double normalDriving = 0;
    double seismicResisting = 0;
    double seismicDriving = 0;
    bool resists = true;      ///< the switch of the two resisting forces
    bool drives = true;       ///< the switch of the two driving forces
    bool onEndSlice = false;  ///< acts on the uppermost slice, wherever `startX` is

    /// Vertical loads that act in both loadings.
    static CSpOverLoad distributed(double fromX, double toX, double pressure);
    static CSpOverLoad concentrated(double x, double force);

    ShapeKind WhatKind() const override { return ShapeKind::Load; }
    std::unique_ptr<CShape> Copy() const override { return std::make_unique<CSpOverLoad>(*this); }
    void Serialize(CArchive& ar) override;

    bool IsBunpu() const { return kind == LoadKind::Distributed; }
    bool IsSyutyu() const { return kind == LoadKind::Concentrated; }
    bool IsArbit() const { return kind == LoadKind::Arbitrary; }
    /// The stretch that the load covers; a single x unless it is distributed.
    double leftX() const { return IsBunpu() ? std::min(startX, endX) : startX; }
    double rightX() const { return IsBunpu() ? std::max(startX, endX) : startX; }
    /// Whether every magnitude that is in use is defined.
    bool IsValidWeight() const;
    /// Whether the place is defined as well.
    bool IsValidSettings() const;

    /// Resolves what acts on the strip [xl, xr) of a slice of that (rounded) width and base angle
    /// (radians). The mass slides to the left when `rightUpper`. False, with `load` undefined, when
    /// nothing acts there; an arbitrary force never does.
    bool CalcQ(bool rightUpper, double xl, double xr, double width, double alpha, sKaju& load) const;

    /// Stands the load on a ground for drawing, `lift` (m) above it: its vertices become the loaded
    /// stretch of that line. Without a ground it is not drawn.
    void SetDrawingData(const CShape* ground, double lift = 0);
    void Draw(CDC* dc, ViewInf* view, DrawStyle style = DrawStyle::Own) const override;

protected:
    Pen ownPen() const override;
};

}  // namespace oru
