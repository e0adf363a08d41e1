#pragma once

#include "support/test_section.h"

namespace oru::bench {

/// The slope of examples/sections/homogeneous-search.toml: 10 m high at 1:2, of one soil.
test::TestSection homogeneousSlope();

/// That slope with a wavy ground of so many vertices, over so many strata that follow it vertex for vertex.
test::TestSection layeredSlope(int strata, int vertices);

}  // namespace oru::bench
