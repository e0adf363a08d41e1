/*
 * Builds three dialogs that set which calculation results are shown. Each is a table of filter
 * rows, made by filterRow() from a RowIds, and wrapped by filterDialog() in the same note and OK
 * row. The two search dialogs share searchFilterDialog() and differ in their safety-factor rows;
 * the back analysis puts together its own table.
 */
#include "res/dialogs/result_filters.h"

#include "res/common.h"

namespace oru::res::result_filter {
namespace {

using Cells = std::vector<Item>;

// Five cells, matching the five that filterRow() makes; a column added to one must be added to the
// other.
Cells headings() {
    return {blank(), label("下限値"), blank(), label("上限値"), label("不等号")};
}

// There is one comparison list for the row, not one for each limit: entry 0 is "≦" and entry 1 is
// "＜".
Cells filterRow(const RowIds& ids, Item name, Item between) {
    return {std::move(name), number(ids.lower), std::move(between), number(ids.upper), dropDown(ids.comparison, {"≦", "＜"})};
}

// The middle cell holds sign, symbol and sign as separate labels, so that a row reads "1.0 ≦ Fs ≦
// 1.2" and the signs can change without the symbol.
Cells twoSignRow(const RowIds& ids, CString caption, CString symbol) {
    return filterRow(ids, check(ids.check, std::move(caption)),
                     row({label(ids.lowerSign), stretch(), label(std::move(symbol)), stretch(), label(ids.upperSign)}));
}

// One label, under the lowerSign id, takes the whole middle text. No control is made for
// upperSign, not even for kDepth, which has such an id for the search dialogs.
Cells oneLabelRow(const RowIds& ids, Item name) {
    return filterRow(ids, std::move(name), row({stretch(), label(ids.lowerSign), stretch()}));
}

Item excludeOverhang() {
    return check(kExcludeOverhang, "オーバーハングする円弧を除外");
}

DialogTemplate filterDialog(Item conditions) {
    return {"計算結果表示条件の設定", {
        label(kNote, "下記の条件により、計算結果を表示します。"),
        std::move(conditions),
        okCancelRow(),
    }};
}

/// The filters of a search, under those of its safety factors.
DialogTemplate searchFilterDialog(Cells safetyFactor, Cells afterCountermeasure = {}) {
    // Without a row for after the countermeasure, its entry here is an empty list of cells.
    std::vector<Cells> rows{
        headings(),
        std::move(safetyFactor),
        std::move(afterCountermeasure),
        twoSignRow(kPr, "抑止力 (tf/m)", "Pr"),
        twoSignRow(kT, "すべり力 (tf/m)", "T"),
        twoSignRow(kDepth, "深度 (m)", "深度"),
    };
    // Drops that empty entry, or the table would get a row with no cells. A plain search keeps
    // five rows, and one with countermeasures has six.
    std::erase_if(rows, std::mem_fn(&Cells::empty));
    return filterDialog(column({
        frame({table(std::move(rows)), excludeOverhang(), check(kExcludeAbnormal, "異常値(Fs≦0, T≦0 など)を除外")}),
        group("各メッシュごとの計算結果", {
            radio(kListAll, "全て表示"),
            radio(kListMinFs, "最小安全率のみ表示"),
            radio(kListMaxPr, "最大抑止力のみ表示"),
            radio(kListMinFsAndMaxPr, "最小安全率と最大抑止力を表示"),
        }),
    }));
}

}  // namespace

// The cohesion unit is a label apart from its check box, with its own id, so that it can be
// replaced without touching the caption.
const DialogResource kResources[] = {
    {kSearchTemplate, searchFilterDialog(twoSignRow(kFs, "安全率", "Fs"))},

    {kCountermeasureTemplate,
     searchFilterDialog(twoSignRow(kFs, "打設前安全率", "Fs"), twoSignRow(kAncFs, "打設後安全率", "Fs"))},

    {kBackAnalysisTemplate, filterDialog(group("表示条件", {
        table({
            headings(),
            oneLabelRow(kC0, row({check(kC0.check, "粘着力"), label(kCohesionUnit, "(tf/m{^2})")})),
            oneLabelRow(kPhi0, check(kPhi0.check, "内部摩擦角 (°)")),
            oneLabelRow(kDepth, check(kDepth.check, "深度 (m)")),
        }),
        excludeOverhang(),
    }))},
};

}  // namespace oru::res::result_filter
