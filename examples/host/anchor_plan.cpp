/*
 * Reads the anchors of a section file into a plan: the optional settings first, where an absent
 * key keeps the default of the plan, then the rows, of which there must be at least one. Input
 * that does not fit is refused under the name of its key.
 */
#include "examples/host/anchor_plan.h"

#include "examples/host/toml_table.h"

namespace oru::host {
namespace {

constexpr Limits kInclination{-89, 89, "an angle between -89 and 89 degrees"};

CAnchor readRow(const Table& row, int order) {
    const std::vector<double> head = row.numbers("head", 2);
    CAnchor anchor;
    anchor.m_placeOrder = order;
    anchor.m_headPt = {head[0], head[1]};
    anchor.m_angle = row.number("inclination", kInclination);
    anchor.m_inputFree = row.number("free_length", kPositive);
    anchor.m_ancBondLength = row.number("bond_length", kPositive);
    anchor.m_ancInputTd = row.number("force", kPositive);
    anchor.m_ancSpacing = row.number("spacing", kPositive);
    return anchor;
}

}  // namespace

AnchorPlan AnchorPlan::read(const Table& file) {
    const Table table = file.table("anchors", {"formula", "slip_angle_mode", "row"});
    AnchorPlan plan;
    if (table.has("formula")) {
        const int code = table.integer("formula", 100, 202);
        // The range alone would let codes such as 150 through; its remainder of 50 is refused
        // here, before the casts below make enumerators of the parts.
        if (code % 100 > 2) table.refuse("formula", "must be 100, 101, 102, 200, 201 or 202");
        // The hundreds choose the formula and the remainder the effect: 201 gives formula 2 - 1 =
        // 1 and effect 1.
        plan.formula = static_cast<AnchorFormula>(code / 100 - 1);
        plan.effect = static_cast<AnchorEffect>(code % 100);
    }
    if (table.has("slip_angle_mode")) {
        plan.slipAngle = static_cast<SlipAngleMode>(table.integer("slip_angle_mode", 0, 3));
        if (plan.slipAngle == SlipAngleMode::Specified) table.refuse("slip_angle_mode", "must be 0, 1 or 3");
    }
    for (const Table& row :
         table.tables("row", {"head", "inclination", "free_length", "bond_length", "force", "spacing"})) {
        // The order counts from 1 and follows the file, as the rows read so far are counted before
        // this one is added.
        plan.rows.push_back(readRow(row, countOf(plan.rows) + 1));
    }
    if (plan.rows.empty()) table.refuse("row", "missing");
    return plan;
}

}  // namespace oru::host
