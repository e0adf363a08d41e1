/*
 * Lays out three dialogs about strength: one edits the two specified strengths, one chooses the
 * strength of a slip face, and one describes a crack and chooses the strength of its face.
 * strengthGroup() makes the same controls with the same ids in the first and the last, and the
 * three choices of strength_type are shared by the last two.
 */
#include "res/dialogs/strengths.h"

#include "res/common.h"

namespace oru::res {
namespace {

/// The group of one specified strength. Its upper limits follow the decimals in force.
Item strengthGroup(const specified_strength::Ids& ids, CString caption, CString cohesion, CString friction) {
    // The cohesion unit has no text here and must be set by the dialog, while the friction angle
    // is in degrees whatever the units.
    return group(ids.group, std::move(caption), {table({
        {label(ids.cohesionName, std::move(cohesion)).alignRight(), number(ids.cohesion), label(ids.cohesionUnit)},
        {label(ids.frictionName, std::move(friction)).alignRight(), number(ids.friction), label(ids.frictionUnit, "(°)")},
    })});
}

}  // namespace

namespace specified_strength {

const DialogResource kResource(kTemplate, {"指定強度の設定", {
    strengthGroup(kFirst, "指定強度 1", "粘着力　C = ", "内部摩擦角　φ = "),
    strengthGroup(kSecond, "指定強度 2", "粘着力　C = ", "内部摩擦角　φ = "),
    okCancelRow(),
}});

}  // namespace specified_strength

namespace slip_strength {

using namespace strength_type;

// Both labels of specified values start empty, and the note starts hidden and without text.
const DialogResource kResource(kTemplate, {"すべり面強度", {
    group("すべり面強度の選択", {table({
        {radio(kStratum, "地層値")},
        {radio(kSpecified1, "指定値 1"), label(kSpecified1Values).width(32)},
        {radio(kSpecified2, "指定値 2"), label(kSpecified2Values)},
    })}),
    label(kNote).hidden(),
    okCancelRow(),
}});

}  // namespace slip_strength

namespace crack_face {

using namespace strength_type;
using specified_strength::kFirst;
using specified_strength::kSecond;

constexpr int kCrackPicture = 9030;

// The captions in the position group take 9342 to 9353 without a gap, so a loop over that range
// reaches them and not the fields, which start at 9354. A new caption must keep to this. Y is
// read-only, and the inclination is held to 0 to 90 degrees. The kStratum choice means less than
// in the slip dialog: the friction angle comes from the stratum, but the cohesion is zero.
const DialogResource kResource(kTemplate, {"亀裂の設定", {
    check(kUseCrack, "亀裂を考慮する"),
    group(kPositionGroup, "亀裂面位置", {row({
        picture(9205, kCrackPicture),
        column({table({
            {label(9342, "地形側"), label(9343, "X =").alignRight(), number(kX), label(9344, " (m)")},
            {blank(), label(9345, "Y =").alignRight(), edit(kY).width(10).alignRight().readOnly(), label(9346, " (m)")},
            {label(9347, "水平面に対する").span(4)},
            {label(9348, "傾斜角"), label(9349, "θ=").alignRight(), number(kInclination).range(0, 90), label(9350, " (°)")},
            {label(9351, "亀裂長さ"), label(9352, "L =").alignRight(), number(kLength).range(0, 9999.999), label(9353, " (m)")},
        })}),
    })}),
    group(kStrengthGroup, "亀裂面強度", {
        radio(kStratum, "C = 0.0, φ = 地層値"),
        row({
            column({radio(kSpecified1, "指定強度 1"), indent({strengthGroup(kFirst, "指定強度 1", "C = ", "φ = ")})}),
            column({radio(kSpecified2, "指定強度 2"), indent({strengthGroup(kSecond, "指定強度 2", "C = ", "φ = ")})}),
        }),
        label(kNote, "※指定強度 1,2 は、[設定]-[指定強度]の設定と同じになります。"),
    }),
    okCancelRow(),
}});

}  // namespace crack_face
}  // namespace oru::res
