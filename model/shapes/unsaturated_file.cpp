// A file of unsaturated characteristics: a title, the number k of a pair of tables, and then for each of
// the tables 2k and 2k + 1 its number of rows and its rows.

#include <algorithm>
#include <cstddef>

#include "model/shapes/stratum_properties.h"
#include "model/values/text_values.h"
#include "platform/base/arrays.h"
#include "platform/base/file.h"

namespace oru {
namespace {

constexpr std::size_t kColumnWidth = 15;
constexpr double kMaxRows = 10000;

Point2D rowOf(std::string_view line) {
    return {leadingNumber(line.substr(0, kColumnWidth)),
            leadingNumber(line.substr(line.size() - std::min(line.size(), kColumnWidth)))};
}

}  // namespace

bool CStratumProp::LoadNuvTpwFile(const CString& path) {
    const auto file = CFile::read(path);
    if (!file) return false;
    const CStringArray lines = file->lines();
    int next = 1;
    const auto nextLine = [&] { return hasIndex(lines, next) ? lines[next++] : CString(); };
    // Not read as an int, which would turn one that is too large into 0.
    const auto nextInteger = [&] { return std::trunc(leadingNumber(nextLine())); };

    const double pair = nextInteger();
    if (pair < 0 || 2 * pair >= kUnsaturatedTables) return false;
    std::array<Point2DArray, 2> tables;
    for (Point2DArray& table : tables) {
        const double rows = nextInteger();
        if (rows < 0 || rows > kMaxRows) return false;
        while (countOf(table) < rows) table.push_back(rowOf(nextLine()));
    }
    std::ranges::move(tables, unsaturatedTables.begin() + 2 * static_cast<std::ptrdiff_t>(pair));
    return true;
}

}  // namespace oru
