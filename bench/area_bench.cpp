// What it costs to find the centres that an area polygon encloses, as loading a stored setting does.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "model/shapes/polygon.h"
#include "orucalc/centre_grid.h"

namespace oru::bench {
namespace {

/// A star of so many vertices over the square from 0 to `side`, its points reaching the edges.
CPolygon starOver(double side, int vertices) {
    CPolygon star;
    const double middle = side / 2;
    for (int k = 0; k < vertices; ++k) {
        const double radius = k % 2 == 0 ? middle : middle / 2;
        const double angle = 2 * std::numbers::pi * k / vertices;
        star.Add({middle + radius * std::cos(angle), middle + radius * std::sin(angle)});
    }
    return star;
}

void nodesInArea(benchmark::State& state) {
    const auto side = static_cast<double>(state.range(0));
    const CPolygon area = starOver(side, static_cast<int>(state.range(1)));
    CCenterMesh grid;
    grid.x = grid.y = {0, side - 1, 1};
    for (auto _ : state) grid.set_flag_by_poly(&area);
    state.counters["nodes"] = grid.columns() * grid.rows();
}

// Side 2000 with 1,002 vertices and side 400 with 16,002 are stored settings of about 20 KB.
BENCHMARK(nodesInArea)
    ->ArgNames({"side", "vertices"})
    ->Args({250, 1002})
    ->Args({2000, 1002})
    ->Args({100, 16002})
    ->Args({400, 16002})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oru::bench
