#pragma once

#include <optional>
#include <string>

#include "examples/host/anchor_plan.h"
#include "examples/host/cut_plan.h"
#include "examples/host/failure.h"
#include "examples/host/storm.h"
#include "model/cases/condition_list.h"
#include "orucalc/arc_set_radius.h"

namespace oru::host {

inline constexpr int kLastMethod = 20;

/// The circles that a search tries.
struct SearchGrid {
    GridAxis x;
    GridAxis y;
    GridAxis radius;
};

/// What a section file says, as the library's input model.
struct Section {
    CString title;
    int method = 0;  ///< its identifier
    CConditionList conditions;
    CCase analysisCase;
    std::optional<SearchGrid> search;  ///< without one, the case has a slip face
    std::optional<Storm> storm;
    std::optional<AnchorPlan> anchors;
    std::optional<CutPlan> cut;  ///< only with anchors

    CSpTopograph& ground() const { return *analysisCase.ground(&conditions); }
};

/// A table of the section that an analysis needs; a Failure names it when the file has none.
template <class Optional>
auto& required(Optional& part, const char* table) {
    if (!part) throw Failure(std::string("the section has no [") + table + "]");
    return *part;
}

/// Reads a section file, in which `method` replaces the file's own, and gives the library's
/// process-wide settings (slice width, rounding, unit weight of water) the file's values.
/// Raises a Failure over anything that is wrong in it.
Section readSection(const CString& path, std::optional<int> method);

}  // namespace oru::host
