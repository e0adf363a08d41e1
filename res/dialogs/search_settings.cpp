/*
 * Builds the dialogs that set up a slip-circle search. Four of the five search settings come from
 * centreGridDialog(), which takes a picture and a block of controls for the radii; the one with
 * two pass points has no centre grid and is laid out by itself. The last two resources take the
 * limiting polygon and the secondary tracking, for which the shared panel has buttons.
 */
#include "res/dialogs/search_settings.h"

#include <limits>

#include "res/point_sheet.h"

namespace oru::res::search_setting {
namespace {

enum : int { kDepthPicture = 9031, kPassPointPicture = 9032, kTwoPointsPicture = 9033, kSegmentPicture = 9034, kRadiusPicture = 9035 };

// kLeastPitch is one unit of the last of these decimals, so the two must change together.
constexpr int kDecimals = 4;
/// The least radius pitch that shows as more than zero; -1 stands for none, and so must not be typed.
constexpr double kLeastPitch = 0.0001;

Item clickable(const CString& what) {
    return label(what + "　（画面上でマウス入力できます）");
}

// Makes one number column for each heading, with the unit added, and one row for each row heading.
// The centre range, with three headings and the rows X and Y, becomes a sheet of two rows by three
// columns.
Item lengths(int id, const std::vector<CString>& columnHeadings, std::vector<CString> rowHeadings) {
    std::vector<SheetColumn> columns;
    columns.reserve(columnHeadings.size());
    for (const CString& heading : columnHeadings) columns.push_back(numberColumn(heading + " (m)", kDecimals));
    return sheet(id, std::move(columns)).rowHeadings(std::move(rowHeadings));
}

// kRange has the same number as kPassPoint and kSegment, so a dialog can hold just one of the
// three.
Item rangeInput(CString caption, CString symbol) {
    return column({label(std::move(caption)), lengths(kRange, {"最小", "最大", "ピッチ"}, {std::move(symbol)})});
}

// The radii block goes between the centre range and the tracking button. The tracking caption
// starts empty, so its width reserves the room for text set later.
DialogTemplate centreGridDialog(CString caption, int pictureId, Item radii) {
    return {std::move(caption), {
        picture(pictureId),
        clickable("中心範囲"),
        lengths(kCentres, {"始点", "終点", "ピッチ"}, {"X", "Y"}),
        row({check(kRestrict, "中心範囲を多角形で規制"), stretch(), button(kPolygon, "多角形入力")}),
        std::move(radii),
        row({button(kTracking, "２次追跡の設定")}),
        label(kTrackingCaption).width(46),
        okCancelRow(),
    }};
}

}  // namespace

const DialogResource kRadiusDialog(kRadiusTemplate,
    centreGridDialog("中心範囲と半径", kRadiusPicture, rangeInput("半径範囲", "R")));

const DialogResource kDepthDialog(kDepthTemplate,
    centreGridDialog("中心範囲と深度", kDepthPicture, rangeInput("深度の範囲", "D")));

const DialogResource kPassPointDialog(kPassPointTemplate, centreGridDialog("中心範囲と通過点", kPassPointPicture, column({
    clickable("円弧の通過点"),
    lengths(kPassPoint, {"通過点"}, {"X", "Y"}),
})));

// The upper bound is the largest double, so in effect the range sets a lower limit alone. A pitch
// of 0.00004 would show as 0.0000 and is below that limit.
const DialogResource kSegmentDialog(kSegmentTemplate, centreGridDialog("中心範囲と通過範囲", kSegmentPicture, column({
    clickable("円弧の通過範囲"),
    lengths(kSegment, {"端点1", "端点2"}, {"X", "Y"}),
    row({label("半径の変化ピッチ"), number(kRadiusPitch).decimals(kDecimals).range(kLeastPitch, std::numeric_limits<double>::max()), label("(m)")}),
})));

// kTwoPoints has the same id as kCentres, which is possible because this dialog has no centre
// range.
const DialogResource kTwoPointsDialog(kTwoPointsTemplate, {"通過点と半径", {
    picture(kTwoPointsPicture),
    clickable("円弧の通過点"),
    lengths(kTwoPoints, {"通過点1", "通過点2"}, {"X", "Y"}),
    rangeInput("半径の範囲", "R"),
    okCancelRow(),
}});

}  // namespace oru::res::search_setting

namespace oru::res::area_polygon {

// Four decimals and ten visible rows; pointSheet() starts the sheet with 100 rows and lets it
// grow.
const DialogResource kResource(kTemplate, {"円弧中心範囲の規制領域", {
    pointSheet(kVertices, 4, 10),
    group("編集", {row({button(kCopy, "コピー"), button(kPaste, "貼付け"), button(kClear, "クリア")})}),
    okCancelRow(),
}});

}  // namespace oru::res::area_polygon

namespace oru::res::tracking {

constexpr int kPicture = 9036;

// The arrows are tied to the count field by its id, so kCount must name the edit beside them.
const DialogResource kResource(kTemplate, {"２次追跡の設定", {
    picture(kPicture),
    check(kHalfPitch, "内側に ピッチ1/2のメッシュを作成"),
    check(kPerimeter, "外周追跡する"),
    indent({group("外周追跡の回数", {
        check(kNoLimit, "回数の制限なし"),
        row({label(kCountLabel, "最大回数"), edit(kCount).width(6), upDown(kCountArrows, kCount)}),
    })}),
    okCancelRow(),
}});

}  // namespace oru::res::tracking
