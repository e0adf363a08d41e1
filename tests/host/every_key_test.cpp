// Spoils each value of a section file in turn. How a Failure reaches the user is in section_file_test.cpp.

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <sstream>

#include "examples/host/failure.h"
#include "examples/host/section.h"
#include "host/run_host.h"
#include "model/values/units.h"
#include "orucalc/slice_list.h"
#include "platform/base/scoped.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

using testing::StartsWith;

// Keys that may be left out, matched by bare name at whatever depth they stand. Removing one that
// is not listed must bring a complaint that holds its name.
const std::set<std::string_view> kOptionalKeys = {
    "title",    "water",      "water_unit_weight", "saturated_unit_weight", "load",
    "kh",       "planned_fs", "rounding",          "impounded_level",       "slice_width",
    "rainfall", "anchors",    "formula",           "slip_angle_mode"};

class EveryKey : public testing::Test {
protected:
    // CCase keeps this value outside the fixture, so it would otherwise reach the next test.
    ~EveryKey() override { CCase::SetGanmaW(kUndefined); }

    void spoilEachValueOf(toml::table sound) {
        file_ = std::move(sound);
        // If the file were refused to begin with, the complaints below would say nothing about the
        // spoilt value.
        ASSERT_EQ(complaint(), "");
        spoil(file_, "");
    }

private:
    // Writes the table out as TOML and reads it through the host; empty means accepted.
    CString complaint() const {
        std::ostringstream text;
        text << file_;
        try {
            host::readSection(folder_.write("a.toml", text.str()), std::nullopt);
            return "";
        } catch (const host::Failure& failure) {
            return failure.what();
        }
    }

    void spoil(toml::table& table, const CString& prefix) {
        // Walks a copy, since the body erases and inserts in the table itself and takes the sound
        // value back from here.
        for (const auto& [name, sound] : toml::table(table)) {
            const CString key(name.str());
            SCOPED_TRACE(prefix + key);
            const auto expectRefused = [&](const auto& value) {
                table.insert_or_assign(key, value);
                EXPECT_THAT(complaint(), StartsWith(prefix + key));
            };
            expectRefused(std::nan(""));
            expectRefused(-HUGE_VAL);
            // Where points are expected, only the infinity is wrong with these three.
            expectRefused(toml::array{toml::array{HUGE_VAL, 0}, toml::array{1, 0}, toml::array{2, 1}});
            if (!sound.is_string()) expectRefused("1");

            table.erase(key);
            if (!kOptionalKeys.contains(key)) {
                EXPECT_THAT(complaint(), testing::HasSubstr(key));
            }
            // The sound key is still absent here, yet the unknown one must be what is reported:
            // for method, that is methods_.
            table.insert(key + "s_", sound);
            EXPECT_EQ(complaint(), prefix + key + "s_: unknown key");
            table.erase(key + "s_");

            // Put back before the descent, so that the only fault is the one made deeper down.
            table.insert(key, sound);
            if (sound.is_table()) spoil(*table[key].as_table(), prefix + key + ".");
            // Only the first table is spoilt. Messages count from 1, so its key c is stratum[1].c.
            if (sound.is_array_of_tables()) spoil(*table[key][0].as_table(), prefix + key + "[1].");
        }
    }

    toml::table file_;
    TemporaryFolder folder_;
    // Reading a section sets these.
    ScopedRounding rounding_{true};
    ScopedValue<double> sliceWidth_{CSliceList::m_regDist, CSliceList::m_regDist};
};

TEST_F(EveryKey, IsNamedWhenMissingMisspeltMistypedOrNotFinite) {
    for (const char* name : {"rainfall.toml", "anchored.toml", "seismic-search.toml"})
        spoilEachValueOf(example(name));

    toml::table withTheRest = example("weak-seam.toml");
    withTheRest.insert("load", toml::array{toml::table{{"from_x", 70}, {"to_x", 72}, {"intensity", 10}}});
    withTheRest.insert_or_assign(
        "case", toml::table{{"method", 1}, {"planned_fs", 1.2}, {"rounding", true}, {"impounded_level", 28}});
    spoilEachValueOf(withTheRest);
}

}  // namespace
}  // namespace oru::test
