// An earthquake record as CSV text.

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

#include "model/values/text_values.h"
#include "orucalc/quake_survey.h"
#include "platform/base/cp932.h"
#include "platform/base/file.h"
#include "platform/windows/message_box.h"

namespace oru {
namespace {

constexpr int kDecimals = 3;
/// What a spreadsheet may put before the UTF-8 text that it saves.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

/// Removes the first field of a line and answers it; empty when none is left.
std::string_view takeField(std::string_view& line) {
    const std::string_view field = line.substr(0, line.find(','));
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    return field;
}

/// An empty field keeps the value. An unreadable one is an error: guessing a time step would
/// stretch the whole record.
bool readOptionalNumber(std::string_view field, double& value) {
    if (TrimString(field).empty()) return true;
    const auto number = parseNumber(field);
    value = number.value_or(value);
    return number.has_value();
}

/// Whether the value reads back from its three decimals as itself, but for the last bits of a double.
bool keepsItsDecimals(double value) {
    const auto written = parseNumber(format("%.3f", value));
    return written && std::abs(*written - value) <= 1e-12 * std::max(1.0, std::abs(value));
}

/// Whether the header can hold the step. A step not above 0 would give every sample the same time, or a time
/// before the one before it. Its rounding would grow with every sample: one of 0.0005 would be written as
/// 0.001 and make the record last twice as long, and one of 0.0001 as 0.
bool keepsTheStep(double step) {
    return step > 0.0005 && keepsItsDecimals(step);
}

/// "name, time step, factor". A first line of fewer fields is no header: "0.00, 12.5" would give a record
/// named 0.00 of step 12.5.
bool readHeader(std::string_view line, CQuakeSurvey& record) {
    if (std::ranges::count(line, ',') < 2) return false;
    record.m_name = takeField(line);
    // A factor of more decimals would come back rounded from the file that SaveCSV writes.
    return readOptionalNumber(takeField(line), record.m_timeStep) &&
           readOptionalNumber(takeField(line), record.m_factor) && keepsTheStep(record.m_timeStep) &&
           keepsItsDecimals(record.m_factor);
}

bool readSample(std::string_view line, CQuakeSurvey& record) {
    if (TrimString(line).empty()) return true;
    // The time follows from the time step, but a line without one is no sample: a stray header, say.
    if (!parseNumber(takeField(line))) return false;
    const auto acceleration = parseNumber(takeField(line));
    if (!acceleration) return false;
    const double time = static_cast<double>(record.m_samples.size()) * record.m_timeStep;
    // So large a step that a time passes the largest double leaves that sample, and every later one, at +∞.
    if (!std::isfinite(time)) return false;
    record.m_samples.push_back({time, RoundValue(*acceleration, kDecimals)});
    return true;
}

/// Our files are code page 932. One that starts with the mark is UTF-8, which passes through code page 932
/// as the document will store it, so that no byte of broken UTF-8 reaches the name.
std::vector<CString> linesOf(const CFile& file) {
    if (!file.bytes().starts_with(kUtf8Mark)) return file.lines();
    return CFile(toCp932(std::string_view(file.bytes()).substr(kUtf8Mark.size()))).lines();
}

std::optional<CQuakeSurvey> readRecord(const CString& path) {
    const auto file = CFile::read(path);
    if (!file) return std::nullopt;

    CQuakeSurvey record;
    const std::vector<CString> lines = linesOf(*file);
    if (lines.empty() || !readHeader(lines.front(), record)) return std::nullopt;
    for (const CString& line : lines | std::views::drop(1)) {
        if (!readSample(line, record)) return std::nullopt;
    }
    return record;
}

bool reportFailure(const char* text) {
    showMessageBox({text, MessageBox::Icon::None});
    return false;
}

}  // namespace

bool CQuakeSurvey::SaveCSV(const CString& path) const {
    // A comma or a line end in the name would shift the fields after it.
    const CString name = m_name.substr(0, m_name.find_first_of(",\r\n"));
    // Else the file would not load, or would load as a record of other times. The factor, like each
    // acceleration, is written to three decimals.
    if (!keepsTheStep(m_timeStep) || !parseNumber(format("%.3f", m_factor)))
        return reportFailure("Can't Save Data.");

    CFile file;
    file.appendText(format("%s, %.3f, %.3f\n", name, m_timeStep, m_factor));
    for (const auto& [time, acceleration] : m_samples)
        file.appendText(format("%.3f, %.3f\n", time, acceleration));
    return file.write(path) || reportFailure("Can't Save Data.");
}

bool CQuakeSurvey::LoadCSV(const CString& path) {
    auto record = readRecord(path);
    if (!record) return reportFailure("Can't Load Data.");
    *this = std::move(*record);
    return true;
}

}  // namespace oru
