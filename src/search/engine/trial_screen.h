#pragma once

#include <memory>
#include <optional>

#include "model/shapes/slide_surface.h"
#include "search/engine/search_job.h"

namespace oru {

class CArcSetRadius;

/// The geometry of a search: it turns circles into trial surfaces and decides which of them count.
class TrialScreen {
public:
    /// A part of a trial circle below the ground, with its crack.
    struct Candidate {
        CSlideDrawObj surface;
        double depth = 0;  ///< m
    };

    TrialScreen(const SearchJob& job, const CArcSetRadius& setting);

    /// The distance of a centre from the ground (m), negative inside the strata.
    double distanceToGround(const CDPoint& centre) const;
    /// The radius (m) up to which a circle about the centre certainly stays in the air; never negative.
    double clearance(const CDPoint& centre) const;
    /// The parts of the circle that pass every test that needs no slices.
    std::vector<Candidate> candidates(const Circle& circle, double toGround);
    /// Whether a surface has reached below the bottom level limit, which ends the search.
    bool reachedBottomLimit() const { return reachedBottomLimit_; }

private:
    bool certainlyMisfits(const Circle& circle) const;
    std::optional<double> reachBelow(const Circle& circle, int edge, int side) const;
    bool touchesModelBottom(const CSlideDrawObj& surface, const Circle& circle) const;
    bool fitsModel(const CSlideDrawObj& surface, double lowest) const;
    bool passesLines(const CSlideDrawObj& surface) const;
    bool passesLevelLimits(const CSlideDrawObj& surface, double lowest);
    bool avoidsStrata(const CSlideDrawObj& surface, const Circle& circle) const;
    bool liesInKeyRanges(const CSlideDrawObj& surface, double lowest) const;
    double depthOf(const CSlideDrawObj& surface) const;
    bool addCrack(CSlideDrawObj& surface) const;

    const SearchJob& job_;
    const CArcSetRadius& setting_;
    const std::unique_ptr<CSpTopograph> strataTop_;
    const double left_;  // the extent of the strata
    const double right_;
    const double bottom_;
    const double leastDepth_;
    const bool plainGround_;    // a line from left to right, with no arcs
    const bool groundIsGraph_;  // a line that never turns back in x, with no arcs

    CShape fillCrackBottom_;
    CDPoint crackTop_;  // undefined without a straight crack
    CDPoint crackBottom_;
    bool reachedBottomLimit_ = false;
};

}  // namespace oru
