#pragma once

#include <toml++/toml.h>

#include "model/cases/case.h"
#include "model/values/units.h"
#include "orucalc/slice_list.h"
#include "platform/base/scoped.h"
#include "platform/base/text.h"

namespace oru::test {

/// What a program did.
struct Outcome {
    int status = 0;
    CString output;
    CString errors;

    /// A number of the output, which is TOML; NaN when it lacks the key.
    double operator[](std::string_view key) const;
};

/// Runs a command line of the test's own making.
Outcome runCommand(const CString& command);

/// Runs the example host on a section file, or on a section written out for the purpose.
Outcome runHost(const CString& path, const CString& options = "");
Outcome runHost(const toml::table& section, const CString& options = "");

/// Reading a section in the test's own process sets the slice width, the rounding and the unit weight of
/// water for the whole process; this gives them back at the end of the scope, so that the tests after it
/// find them as they were.
struct KeptSectionSettings {
    ScopedValue<double> sliceWidth{CSliceList::m_regDist};
    ScopedRounding rounding{CUnitFilter::IsEnableRoundValue()};
    ScopedSetting<double, CCase::SetGanmaW> waterUnitWeight{CCase::GetGanmaW()};
};

/// The path of a file in examples/sections.
CString examplePath(std::string_view name);
toml::table example(std::string_view name);

}  // namespace oru::test
