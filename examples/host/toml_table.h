#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "model/geometry/point.h"
#include "platform/base/text.h"

namespace oru::host {

/// The numbers that a key may take.
struct Limits {
    double least;
    double most;
    const char* inWords;
};

// Nothing in a cross-section comes near 1e12, and below it no product of inputs overflows.
inline constexpr Limits kAnyNumber{-1e12, 1e12, "a number of magnitude at most 1e12"};
inline constexpr Limits kNotNegative{0, 1e12, "a number from 0 to 1e12"};
inline constexpr Limits kPositive{1e-12, 1e12, "a number above 0, at most 1e12"};

/// A table of a TOML file, read strictly: a value that is missing, misspelt, mistyped or out of its
/// limits raises a Failure that names its key.
class Table {
public:
    using Keys = std::initializer_list<std::string_view>;

    /// The top table of a file. Here and below, `known` lists every key that the table may hold.
    static Table read(const CString& path, Keys known);

    bool has(std::string_view key) const;
    Table table(std::string_view key, Keys known) const;
    /// The tables of `[[key]]`; none when there is no such key.
    std::vector<Table> tables(std::string_view key, Keys known) const;

    double number(std::string_view key, const Limits& limits = kAnyNumber) const;
    double numberOr(std::string_view key, double fallback, const Limits& limits = kAnyNumber) const;
    int integer(std::string_view key, int least, int most) const;
    bool flagOr(std::string_view key, bool fallback) const;
    CString text(std::string_view key) const;
    /// An array of exactly `count` numbers.
    std::vector<double> numbers(std::string_view key, int count) const;
    /// An array of one number or more.
    std::vector<double> numbers(std::string_view key) const;
    /// An array of at least `least` points, each `[x, y]`.
    std::vector<CDPoint> points(std::string_view key, int least) const;

    /// Raises the Failure "key: problem".
    [[noreturn]] void refuse(std::string_view key, std::string_view problem) const;

private:
    struct Source;

    Table(std::shared_ptr<const Source> source, Keys known);

    std::shared_ptr<const Source> source_;  // keeps the TOML library out of this header
};

}  // namespace oru::host
