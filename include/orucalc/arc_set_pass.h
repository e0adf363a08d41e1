#pragma once

// The searches whose circles pass through given places.

#include "orucalc/arc_set_radius.h"

namespace oru {

/// One circle for each centre of a grid, through a pass point.
class CArcSetPass1 : public CArcSetRadius {
public:
    /// Set by GetInitialRad, and cleared when GetNextRad has given the one radius.
    static inline bool m_bInitRad = true;

    /// Every circle passes through it (m).
    CDPoint passPoint{0, 0};
    /// The countermeasure flow moves the pass point to the toe of each cut; the point is not drawn.
    bool followsCutToe = false;

    /// Copies the centre grid, the pass point and `followsCutToe`.
    void CopyInput(const CArcSetPass1* source);

    SettingKind WhatKind2() const override { return SettingKind::PassPoint; }
    void Serialize(CArchive& ar) override;
    void InitData() override;
    void Draw(CDC* dc, ViewInf* view) override;
    void CopyExcept(const CArcSetRadius* source) override;
    CArcSetRadius* NewChild() const override;
    bool IsSameMesh(const CArcSetRadius* other) const override;
    SettingCheck IsSettingNormal() const override;
    double GetInitialRad(const CDPoint* centre, double toGround) const override;
    bool GetNextRad(double* radius, const CDPoint* centre, double toGround) const override;

protected:
    std::unique_ptr<SearchSettingDialog> createDialog() override;
    BandShape bandShape() const override { return BandShape::Rectangle; }
};

/// One circle for each radius of `range`, through two pass points. It has no centre grid: its result is
/// one column of centres on the points' perpendicular bisector. It is not tracked: a child grid of it is a
/// radius setting without radii, which tries no circle.
class CArcSetPass2 : public CArcSetRadius {
public:
    /// Set by GetInitialRad, and cleared when GetNextRad has given the one radius.
    static inline bool m_bInitRad = true;

    /// Every circle passes through both (m).
    CDPoint firstPoint{0, 0};
    CDPoint secondPoint{0, 0};

    /// Copies the two pass points.
    void CopyInput(const CArcSetPass2* source);

    SettingKind WhatKind2() const override { return SettingKind::TwoPassPoints; }
    void Serialize(CArchive& ar) override;
    void InitData() override;
    void Draw(CDC* dc, ViewInf* view) override;
    void CopyExcept(const CArcSetRadius* source) override;
    bool IsSameMesh(const CArcSetRadius* other) const override;
    SettingCheck IsSettingNormal() const override;
    /// Also puts the range in order.
    void CreateResultPoint(CRepMesh* grid) override;
    double GetInitialRad(const CDPoint* centre, double toGround) const override;
    bool GetNextRad(double* radius, const CDPoint* centre, double toGround) const override;

protected:
    std::unique_ptr<SearchSettingDialog> createDialog() override;
    BandShape bandShape() const override { return BandShape::Line; }
};

/// For each centre of a grid, the circles that reach a pass segment, from its nearer end to its farther.
class CArcSetPass3 : public CArcSetRadius {
public:
    /// Set by GetInitialRad, and cleared when GetNextRad has given the first radius.
    static inline bool m_bInitRad = true;
    static constexpr double kNoPitch = -1;

    /// The ends of the pass segment (m).
    CDPoint firstEnd{0, 0};
    CDPoint secondEnd{0, 0};
    double radiusPitch = kNoPitch;  ///< m
    /// The mouse target: clicks go to the centre grid rather than to the segment. The dialog sets it.
    bool enteringCentres = false;

    /// Copies the centre grid and the segment's ends.
    void CopyInput(const CArcSetPass3* source);

    SettingKind WhatKind2() const override { return SettingKind::PassSegment; }
    void Serialize(CArchive& ar) override;
    void InitData() override;
    void Draw(CDC* dc, ViewInf* view) override;
    void CopyExcept(const CArcSetRadius* source) override;
    CArcSetRadius* NewChild() const override;
    bool IsSameMesh(const CArcSetRadius* other) const override;
    SettingCheck IsSettingNormal() const override;
    double GetInitialRad(const CDPoint* centre, double toGround) const override;
    bool GetNextRad(double* radius, const CDPoint* centre, double toGround) const override;
    /// Whether the surface crosses the segment or ends on it.
    bool IsValidSlide(const CSlideDrawObj* surface) const override;

protected:
    std::unique_ptr<SearchSettingDialog> createDialog() override;
    BandShape bandShape() const override;
};

}  // namespace oru
