/*
 * Lays out three dialogs for the look of a search and its results: the contour and arc drawing of
 * the grid, the colours of pass and no-pass lines, and the settings of those lines. Colours that
 * belong to named things are rows of a colourSheet(), whereas the gradation has five numbered
 * buttons beside a bar.
 */
#include "res/dialogs/result_styles.h"

#include "res/common.h"

namespace oru::res {
namespace {

/// A ColourSheet with a row for each name.
Item colourSheet(int id, std::vector<CString> names) {
    // The sheet has one column, so a colour is found by its row, in the order of the names.
    // Reordering the names at a call changes which colour each row stands for.
    return sheet(id, {displayColumn("色 (ダブルクリックで変更)", 28)}).rowHeadings(std::move(names));
}

}  // namespace

namespace grid_style {
namespace {

// The bar spans the four steps between five markers. A step is a marker plus 6, so the height is 4
// * (26 + 6) = 128; the markers and the bar go out of line if the spacing of the table rows
// differs from that.
constexpr int kMarkerHeight = 26;
/// From the tip of the first marker to that of the last.
constexpr int kBarHeight = 4 * (kMarkerHeight + 6);

// The index runs from 0 to 4, giving ids 9306 to 9310 and captions "1" to "5". An index of 5 would
// collide with kColourBar, 9311.
Item marker(int index) {
    return button(kFirstColour + index, format("%d", index + 1)).size(26, kMarkerHeight);
}

}  // namespace

// Levels are typed for the first, middle and last markers; the second and fourth have a colour
// button and no number field.
const DialogResource kResource(kTemplate, {"作図の設定", {
    row({
        column({
            group("図上に表示する値", {row({
                group("値", {radio(kNormalValues, "常時の値"), radio(kSeismicValues, "地震時の値")}),
                group("項目", {radio(kItemFs, "安全率 Fs"), radio(kItemPr, "抑止力 Pr")}),
            })}),
            group("画面上の表示設定", {
                check(kShowValues, "数値を表示する"),
                check(kShowContours, "等値線を表示する"),
                indent({row({radio(kLines, "線表示"), radio(kBands, "ペイント表示")})}),
            }),
            group(kIntervalGroup, "等値線の間隔", {table({
                {label(kFsIntervalLabel, "安全率線"), number(kFsInterval)},
                {label(kPrIntervalLabel, "抑止力線"), number(kPrInterval), label(kPrIntervalUnit, "(tf/m)")},
            })}),
        }),
        column({
            group(kGradationGroup, "安全率グラデーション", {row({
                button(kColourBar, "").size(40, kBarHeight),
                table({
                    {marker(0), number(kFirstLevel)},
                    {marker(1)},
                    {marker(2), number(kMiddleLevel)},
                    {marker(3)},
                    {marker(4), number(kLastLevel)},
                }),
                column({stretch(), button(kSpreadColours, "均等配色").width(12), button(kResetColours, "色を初期化").width(12)}),
            })}),
            group(kArcGroup, "円弧の描画設定", {
                check(kColourArcs, "安全率の値によって色分けする"),
                colourSheet(kArcColours, {"計画安全率以上", "計画安全率未満"}),
            }),
        }),
    }),
    okCancelRow(),
}});

}  // namespace grid_style

namespace line_colours {

// Both colours share one sheet here: the first row is the pass line, the second the no-pass line.
const DialogResource kResource(kTemplate, {"通過線･不通過線の色設定", {
    group("線の色設定", {colourSheet(kColours, {"通過線", "不通過線"})}),
    okCancelRow(),
}});

}  // namespace line_colours

namespace line_settings {

// Here each colour has its own one-row sheet, so the two are told apart by control id and not by
// row as in line_colours.
const DialogResource kResource(kTemplate, {"通過線･不通過線の設定", {
    group("通過線の設定", {colourSheet(kPassColour, {"線の色"}), check(kPassAll, "全て通過したすべりのみを採用")}),
    group("不通過線の設定", {colourSheet(kNotPassColour, {"線の色"}), label("※全て通過しないすべりのみ採用")}),
    okCancelRow(),
}});

}  // namespace line_settings
}  // namespace oru::res
