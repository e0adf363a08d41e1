/*
 * Turns the return codes of the external programs into lines of text for the user. Each driver
 * method chooses a table and the part of the code that belongs to it, and appendMessage looks that
 * part up and adds the lines.
 */
#include "seepage/messages/return_codes.h"

#include <algorithm>
#include <ranges>

#include "orucalc/perco_driver.h"

namespace oru {
namespace {

constexpr CodeMessage kUnlisted{0, "エラーが発生しました。"};

// A shared code is looked up again under its number in kMeshGeneratorFailures. That table must not
// lead back to itself, or the recursion would not end.
const CodeMessage& messageOf(const CodeTable& table, int code) {
    const auto shared = std::ranges::find(table.shared, code, &SharedCode::code);
    if (shared != table.shared.end()) return messageOf(kMeshGeneratorFailures, shared->meshGeneratorCode);
    const auto own = std::ranges::find(table.messages, code, &CodeMessage::code);
    return own != table.messages.end() ? *own : kUnlisted;
}

void appendMessage(const CodeTable& table, int code, CStringArray& lines) {
    if (code >= 0) return;
    const CodeMessage& message = messageOf(table, code);
    for (const std::string_view text : {message.text, message.advice}) {
        for (const auto line : std::views::split(text, '\n')) lines.emplace_back(line.begin(), line.end());
    }
    // A cancelled run is no failure, so its code is not quoted. A cancelCode of 0 never matches
    // here, as only negative codes get this far.
    if (code != table.cancelCode) lines.push_back(format("( %s: %d )", table.name, code));
}

}  // namespace

void CPercoDriver::GetQmeshError(int code, CStringArray& lines) const {
    // Division truncates towards zero, so both parts keep the sign: -203 gives -3 here and -2 in
    // GetQmeshError2. A part that comes out as 0 adds no lines.
    appendMessage(kMeshGeneratorFailures, code % 100, lines);
}

void CPercoDriver::GetQmeshError2(int code, CStringArray& lines) const {
    appendMessage(kMeshGeneratorInput, code / 100, lines);
}

void CPercoDriver::GetKdataError(int code, CStringArray& lines) const {
    appendMessage(kDataMakerFailures, code % 100, lines);
}

void CPercoDriver::GetKdataError2(int code, CStringArray& lines) const {
    appendMessage(kDataMakerInput, code / 100, lines);
}

void CPercoDriver::GetWsolError(int code, CStringArray& lines) const {
    appendMessage(kSolverFailures, code, lines);
}

}  // namespace oru
