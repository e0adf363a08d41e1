// An earthquake record as CSV text.

#include <cmath>
#include <optional>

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

bool readHeader(std::string_view line, CQuakeSurvey& record) {
    if (line.find(',') == line.npos) return true;
    record.m_name = takeField(line);
    // A step not above 0 would give every sample the same time, or a time before the one before it.
    return readOptionalNumber(takeField(line), record.m_timeStep) && record.m_timeStep > 0 &&
           readOptionalNumber(takeField(line), record.m_factor);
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
    auto readLine = readHeader;
    for (const CString& line : linesOf(*file)) {
        if (!readLine(line, record)) return std::nullopt;
        readLine = readSample;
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
