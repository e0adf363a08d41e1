/*
 * Checks the explanatory lines that five CPercoDriver methods append for a numeric return code. A
 * pointer to member chooses the method, so both tests run as tables over one helper. The first
 * pins the exact lines of chosen codes; the second sweeps whole ranges of codes, counts those with
 * a text of their own and checks that the text survives code page 932.
 */
#include <gmock/gmock.h>

#include "orucalc/perco_driver.h"
#include "platform/base/cp932.h"

namespace oru::test {
namespace {

using Explain = void (CPercoDriver::*)(int, CStringArray&) const;
constexpr const char* kGeneric = "エラーが発生しました。";

// The array is taken by value, so the method appends to a copy and a caller can pass lines that
// must stay in front.
CStringArray linesOf(Explain explain, int code, CStringArray lines = {}) {
    (CPercoDriver().*explain)(code, lines);
    return lines;
}

// Some methods read the last two digits and others the hundreds: -1258 is reported as -58, but
// -502 as -5. A code whose own part is zero, such as -100 for the first kind or -99 for the
// second, adds no line.
TEST(ReturnCodes, AFailureGivesItsLinesAndItsCodeAndACancelOnlyItsLine) {
    const struct {
        Explain explain;
        int code;
        CStringArray lines;
    } cases[] = {
        {&CPercoDriver::GetQmeshError, 105, {}},
        {&CPercoDriver::GetQmeshError, -100, {}},
        {&CPercoDriver::GetQmeshError,
         -105,
         {"[中止]ボタンを押したことにより、FEM要素データの作成を中断しました。"}},
        {&CPercoDriver::GetQmeshError, -7, {kGeneric, "( QmeshError: -7 )"}},
        {&CPercoDriver::GetQmeshError,
         -1258,
         {"収束しません。", "地層データに、誤りが無いか確認して下さい。", "( QmeshError: -58 )"}},
        {&CPercoDriver::GetQmeshError2, -99, {}},
        {&CPercoDriver::GetQmeshError2,
         -502,
         {"データファイルの節点数に誤りがあります。", "( QmeshError_2: -5 )"}},
        {&CPercoDriver::GetKdataError, -199, {"実行状況の出力先が無効です。", "( KdataError: -99 )"}},
        {&CPercoDriver::GetKdataError2, -7500, {kGeneric, "( KdataError_2: -75 )"}},
        {&CPercoDriver::GetKdataError2,
         -26650,
         {"降雨浸透箇所節点に対応する内部節点が見つかりました。",
          "降雨浸透箇所に設定している節点を、内部節点としても設定しています。その内部",
          "節点の設定を解除してください。", "( KdataError_2: -266 )"}},
        {&CPercoDriver::GetWsolError,
         -14,
         {"[中止]ボタンを押したことにより、地下水浸透流計算を中断しました。"}},
        {&CPercoDriver::GetWsolError, -114, {kGeneric, "( WsolError: -114 )"}},
    };
    for (const auto& [explain, code, lines] : cases) EXPECT_EQ(linesOf(explain, code), lines) << code;

    const CStringArray appended = linesOf(&CPercoDriver::GetKdataError, -5, {"before"});
    ASSERT_EQ(appended.size(), 1U + 4 + 1) << "-5 cancels only the mesh generator";
    EXPECT_EQ(appended.front(), "before");
}

TEST(ReturnCodes, EveryKnownCodeHasLinesThatCodePage932CanHold) {
    // `unit` moves i to the digits that a method reads: 5 becomes -5 with unit -1, and -500 with
    // unit -100.
    const struct {
        Explain explain;
        int unit, last, known;
    } tables[] = {
        {&CPercoDriver::GetQmeshError, -1, 99, 50}, {&CPercoDriver::GetQmeshError2, -100, 300, 68},
        {&CPercoDriver::GetKdataError, -1, 99, 32}, {&CPercoDriver::GetKdataError2, -100, 300, 144},
        {&CPercoDriver::GetWsolError, -1, 300, 17},
    };
    for (const auto& [explain, unit, last, known] : tables) {
        int found = 0;
        for (int i = 1; i <= last; ++i) {
            const CStringArray lines = linesOf(explain, i * unit);
            // A code without a text of its own starts with the generic line. Adding a text for
            // such a code therefore raises the count, and `known` must follow.
            found += lines.at(0) != kGeneric;
            for (const CString& line : lines) {
                EXPECT_TRUE(!line.empty() && line.find('\n') == CString::npos) << i;
                EXPECT_EQ(fromCp932(toCp932(line)), line);
            }
        }
        EXPECT_EQ(found, known);
    }
}

}  // namespace
}  // namespace oru::test
