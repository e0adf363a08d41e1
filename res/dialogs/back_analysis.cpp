/*
 * Describes two dialogs for the back analysis: a sheet on which strata are marked, and a graph
 * beside the strength entries. Each resource ties a template number and control numbers from the
 * header to captions and nested items.
 */
#include "res/dialogs/back_analysis.h"

#include "res/common.h"

namespace oru::res::unknown_strata {

// A column's number is its place in this list, counted from 1, so the order must match the
// header's Column enum: 逆算する層 is kUnknown = 1 and 不通過層 is kNotPass = 6.
const DialogResource kResource(kTemplate, {"不明層の設定", {
    sheet(kSheet, {
        checkColumn("逆算する層"),
        displayColumn("色", 4),
        displayColumn("地層名", 20),
        displayNumberColumn("C", 12),
        displayNumberColumn("φ (°)"),
        checkColumn("不通過層"),
    }).visibleRows(8),
    label("※逆算する層 を 複数選択した場合は、同じC、φとして逆算します。"),
    label("※逆算しない層で、Cφが不明な層は不通過層として設定してください。"),
    okCancelRow(),
}});

}  // namespace oru::res::unknown_strata

namespace oru::res::strength_choice {

constexpr double kLargestPhi = 89;  // at 90° the tangent leaps to −∞
// This is tan 89°, rounded, so the tanφ entry ends at the same angle as the φ entry; change the
// two limits together.
constexpr double kLargestTanPhi = 57.28996;

// The labels kCohesionUnit and kMinFs are given a number but no text here, unlike the fixed "(°)".
const DialogResource kResource(kTemplate, {"C,φの設定", {
    row({
        canvas(kGraph, 420, 360),
        column({
            group("固定する値", {
                radio(kFixCohesion, "粘着力 C を固定"),
                radio(kFixFriction, "内部摩擦角 φ を固定"),
                radio(kFixBoth, "C,φ 両方を固定"),
            }),
            group("逆算する層の強度", {
                table({
                    {label(kCohesionLabel, "C =").alignRight(), number(kCohesion).range(0, 9999), label(kCohesionUnit)},
                    {label(kPhiLabel, "φ =").alignRight(), number(kPhi).range(0, kLargestPhi), label(kPhiUnit, "(°)")},
                    {label(kTanPhiLabel, "tanφ =").alignRight(), number(kTanPhi).range(0, kLargestTanPhi)},
                }),
                row({label("最小安全率 Fs ="), label(kMinFs).bold().width(8)}),
            }),
            buttonRow({button(kRegister, "C、φ登録")}),
            stretch(),
        }),
    }),
    okCancelRow(),
}});

}  // namespace oru::res::strength_choice
