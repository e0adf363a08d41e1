/*
 * Holds the fixed explanation dialogs in one table, each under its own template number, and
 * separately a resizable window around a browser. Entries that show pictures are written out in
 * full, while those that give advice in text go through a shared helper, which keeps their layout
 * alike. Their buttons all carry IDOK, whether they read 閉じる or OK.
 */
#include "res/dialogs/explanations.h"

#include "res/common.h"

namespace oru::res::explanation {
namespace {

// These numbers are visible in this source file alone, as the templates below are what use them.
enum : int {
    kCrackToLinePicture = 9046,
    kCrackToDepthPicture = 9047,
    kAnchorFormulasPicture = 9052,
    kRequiredForcePicture = 9053,
    kHintIcon = 9063,
};

// Three entries share this caption; each call to the helper makes its own CString from it.
constexpr const char* kResidentialCaption = "解説：宅地基準について";

/// An icon beside some lines of advice, over a note that says who they are for.
DialogTemplate advice(CString caption, const std::vector<CString>& lines, CString note) {
    std::vector<Item> labels;
    labels.reserve(lines.size());
    // Each string becomes a label of its own, so the text breaks where the strings are split: four
    // strings give four lines.
    for (const CString& line : lines) labels.push_back(label(line));
    // The button is written out instead of using closeRow(), so that the note can share its row.
    return {std::move(caption), {
        row({column({picture(kHintIcon)}), frame(std::move(labels))}),
        row({label(std::move(note)), stretch(), button(IDOK, "閉じる")}),
    }};
}

}  // namespace

// The table is filled by running code, since advice() builds vectors; the constants it uses need
// no such step and are ready beforehand.
const DialogResource kResources[] = {
    {kRequiredForce, {"解説 ： 必要抑止力について", {picture(kRequiredForcePicture), closeRow()}}},

    {kAnchorFormulas, {"解説 ： アンカー計算式について", {picture(kAnchorFormulasPicture), closeRow()}}},

    {kTensionCrack, {"参考 : テンションクラックの設定について", {
        label("亀裂深さラインを指定する場合").bold(),
        picture(kCrackToLinePicture),
        blank(),
        label("地表からの深さを一律指定する場合").bold(),
        picture(kCrackToDepthPicture),
        label("※テンションクラックの発生しない円弧は計算いたしません。"),
        buttonRow({button(IDOK, "OK")}),
    }}},

    {kCircleSearch, advice("解説：繰返円弧について", {
        "簡便法による複数の単一円弧の探索（繰返円弧）を行う場合は、「計算」メニューの「繰り返し円弧計算」、",
        "または「繰り返し円弧計算（盛土内亀裂）」より行ってください。",
        "この時、ケース登録のすべり面は「（繰返し円弧）」に変更してください。ケース登録の変更は「ケース」",
        "メニュー、または「作図ウィンドウ（断面ビュー）」を右クリックで選択することができます。",
    }, "※宅地マニュアルからレギュラー計算への案内")},

    {kResidentialFixedSlip, advice(kResidentialCaption, {
        "盛土等防災マニュアル（いわゆる宅地基準）の安定解析を行う場合は、「盛土工計算」メニューの",
        "「盛土等防災マニュアル（二次元分割法）」より行ってください。",
        "なお、すべり面が単一円弧（同基準の簡便法）の場合は、指定すべり計算の「Fellenius法」または",
        "「修正Fellenius法(道路土工)」で対応することもできます。",
    }, "※指定すべり向けの説明")},

    {kResidentialSearch, advice(kResidentialCaption, {
        "盛土等防災マニュアル（いわゆる宅地基準）の安定解析を行う場合は、「Fellenius法」または",
        "「修正Fellenius法(道路土工)」を選択してください。",
    }, "※繰返円弧すべり向けの説明")},

    {kResidentialNewmark, advice(kResidentialCaption, {
        "盛土等防災マニュアル（いわゆる宅地基準）の安定解析を行う場合は、",
        "「修正Fellenius法(道路土工)」を選択してください。",
    }, "※繰返円弧すべり(Newmark)向けの説明")},
};

}  // namespace oru::res::explanation

namespace oru::res::remark {

// Designated initialisers must follow the order in which the members are declared; those left out
// keep their defaults.
const DialogResource kResource(kTemplate, {.caption = "備考", .items = {browser(kBrowser), closeRow()}, .resizable = true});

}  // namespace oru::res::remark
