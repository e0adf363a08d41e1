/*
 * Turns TOML into checked values. A Table wraps a Source, which pairs one table of the parsed
 * document with the prefix that its keys get in messages. Table::read parses the file, table and
 * tables descend from there, and the constructor rejects unknown keys before a value is read. The
 * getters fetch their node through Source::at, which refuses a missing key, then check type and
 * range; those for optional keys ask has first.
 */
#include "examples/host/toml_table.h"

#include <toml++/toml.h>

#include <algorithm>

#include "examples/host/failure.h"
#include "platform/base/arrays.h"
#include "platform/base/file.h"

namespace oru::host {

struct Table::Source {
    std::shared_ptr<const toml::table> table;  // shares in the whole document
    CString prefix;                            // of its keys in a message, such as "stratum[2]."

    [[noreturn]] void refuse(std::string_view key, std::string_view problem) const {
        throw Failure(format("%s%s: %s", prefix, key, problem));
    }

    const toml::node& at(std::string_view key) const {
        const toml::node* node = table->get(key);
        if (!node) refuse(key, "missing");
        return *node;
    }

    std::shared_ptr<const Source> inner(const toml::node& node, std::string_view name) const {
        if (!node.is_table()) refuse(name, "must be a table");
        // The inner pointer shares ownership with the outer one but points at the nested table, so
        // an inner Table stays valid after its parent is gone. Prefixes add up: name "b" under
        // prefix "a." gives "a.b.".
        return std::make_shared<Source>(Source{{table, node.as_table()}, format("%s%s.", prefix, name)});
    }
};

namespace {

std::optional<double> numberWithin(const toml::node& node, const Limits& limits) {
    // An integer passes as well as a float, so 3 reads as 3.0. NaN fails both comparisons below
    // and infinity exceeds the finite limits in use, so neither gets through.
    const auto value = node.is_number() ? node.value<double>() : std::nullopt;
    return value && *value >= limits.least && *value <= limits.most ? value : std::nullopt;
}

// Empty for a node that is no array, has another length or holds an unfit item. The callers word
// the refusal, since only they know whether it concerns a whole array or one point.
std::optional<std::vector<double>> exactNumbers(const toml::node& node, int count) {
    const toml::array* array = node.as_array();
    if (!array || countOf(*array) != count) return std::nullopt;
    std::vector<double> values;
    for (const toml::node& item : *array) {
        const auto value = numberWithin(item, kAnyNumber);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace

// The keys are checked here and not stored, because the array behind an initializer list may not
// outlive the call. A misspelt optional key is thus reported instead of silently giving way to its
// fallback.
Table::Table(std::shared_ptr<const Source> source, Keys known) : source_(std::move(source)) {
    for (const auto& [key, value] : *source_->table) {
        if (std::ranges::find(known, key.str()) == known.end()) refuse(key.str(), "unknown key");
    }
}

Table Table::read(const CString& path, Keys known) {
    const auto file = CFile::read(path);
    if (!file) throw Failure("cannot be read");
    try {
        const auto document = std::make_shared<toml::table>(toml::parse(file->bytes()));
        // The prefix stays empty, so keys of the top table appear in messages by their bare name.
        return {std::make_shared<Source>(Source{document}), known};
    } catch (const toml::parse_error& error) {
        throw Failure(format("line %d: %s", error.source().begin.line, error.description()));
    }
}

bool Table::has(std::string_view key) const {
    return source_->table->contains(key);
}

Table Table::table(std::string_view key, Keys known) const {
    return {source_->inner(source_->at(key), key), known};
}

std::vector<Table> Table::tables(std::string_view key, Keys known) const {
    if (!has(key)) return {};
    const toml::array* array = source_->at(key).as_array();
    if (!array) refuse(key, format("must be written [[%s]]", key));
    std::vector<Table> found;
    for (const toml::node& item : *array) {
        // Numbered from 1 in messages: while one table has been found, the next gets the prefix
        // "key[2].".
        found.push_back({source_->inner(item, format("%s[%d]", key, found.size() + 1)), known});
    }
    return found;
}

double Table::number(std::string_view key, const Limits& limits) const {
    const auto value = numberWithin(source_->at(key), limits);
    if (!value) refuse(key, format("must be %s", limits.inWords));
    return *value;
}

double Table::numberOr(std::string_view key, double fallback, const Limits& limits) const {
    return has(key) ? number(key, limits) : fallback;
}

int Table::integer(std::string_view key, int least, int most) const {
    // No conversion takes place, so 3.0 is refused where 3 is accepted. The range is compared in
    // 64 bits, before the cast to int, so a huge value cannot wrap into the range.
    const auto value = source_->at(key).value_exact<std::int64_t>();
    if (!value || *value < least || *value > most) {
        refuse(key, format("must be a whole number from %d to %d", least, most));
    }
    return static_cast<int>(*value);
}

bool Table::flagOr(std::string_view key, bool fallback) const {
    // The fallback is wrapped in an optional too, so the value is empty only when the key is there
    // with another type.
    const auto value = has(key) ? source_->at(key).value_exact<bool>() : fallback;
    if (!value) refuse(key, "must be true or false");
    return *value;
}

CString Table::text(std::string_view key) const {
    const auto value = source_->at(key).value_exact<std::string>();
    if (!value) refuse(key, "must be a text in quotes");
    return *value;
}

std::vector<double> Table::numbers(std::string_view key, int count) const {
    const auto values = exactNumbers(source_->at(key), count);
    if (!values) refuse(key, format("must be an array of %d numbers of magnitude at most 1e12", count));
    return *values;
}

std::vector<double> Table::numbers(std::string_view key) const {
    const toml::array* array = source_->at(key).as_array();
    if (!array || array->empty()) refuse(key, "must be an array of numbers");
    // The count is the array's own length, so what can still fail is an item that is not a number
    // within kAnyNumber.
    return numbers(key, countOf(*array));
}

std::vector<CDPoint> Table::points(std::string_view key, int least) const {
    const toml::array* array = source_->at(key).as_array();
    if (!array || countOf(*array) < least)
        refuse(key, format("must be an array of at least %d points", least));
    std::vector<CDPoint> found;
    for (const toml::node& item : *array) {
        const auto xy = exactNumbers(item, 2);
        if (!xy)
            refuse(key, format("point %d must be [x, y], two numbers of magnitude at most 1e12",
                               found.size() + 1));
        found.emplace_back(xy->front(), xy->back());
    }
    return found;
}

void Table::refuse(std::string_view key, std::string_view problem) const {
    source_->refuse(key, problem);
}

}  // namespace oru::host
