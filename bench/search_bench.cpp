// What a circle search costs, in time and in memory. See docs/performance.md.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/sections.h"
#include "orucalc/slice_list.h"
#include "platform/base/archive.h"
#include "support/test_search.h"

namespace oru::bench {
namespace {

constexpr double kSliceWidth = 1;  // m

/// The search of examples/sections/homogeneous-search.toml, with so many centres along each side of its grid.
class Search : public test::TestSearch {
public:
    Search(test::TestSection searched, FormulaType formula, int centresPerSide)
        : TestSearch(std::move(searched)) {
        // A static of CSliceList, so the width is shared by the cuts that the search makes and
        // those that sliceCount() makes later.
        CSliceList::m_regDist = kSliceWidth;
        // The grid is 20 m wide in both directions, and n centres leave n - 1 gaps between them:
        // 21 a side give a pitch of 1 m, 6 give 4 m. It takes at least two centres a side, or the
        // division is by zero.
        const double pitch = 20.0 / (centresPerSide - 1);
        use<CArcSetRadius>({23, 43, pitch}, {42, 62, pitch}).range = {10.05, 41.05, 0.5};
        arcCase.resultKey.conditions.formula = formula;
    }

    /// Over all stored circles, each of which is cut again.
    double sliceCount() {
        double count = 0;
        for (const CRepMeshPoint* trial : results()) {
            CSliceList slices;
            count += slices.SetSliceArray(&section.list, &section.theCase, nullptr, nullptr,
                                          trial->slipLine()->TransSpSlide().get());
        }
        return count;
    }
};

benchmark::Counter timePer(double count) {
    // The flags multiply the count by the iterations, divide by the time taken and invert the
    // result, which leaves seconds per item: 1,000 circles in an iteration of 2 s show as 0.002 s
    // each.
    return {count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

void reportCircles(benchmark::State& state, Search& search) {
    const double circles = countOf(search.results());
    state.counters["circles"] = circles;
    state.counters["per_circle"] = timePer(circles);
}

double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks, and hblkhd holds them,
    // so a big result needs both to be counted.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void homogeneous(benchmark::State& state, FormulaType formula) {
    Search search(homogeneousSlope(), formula, 21);
    for (auto _ : state) search.run();
    reportCircles(state, search);
}

void searchSortAndStore(benchmark::State& state) {
    Search search(homogeneousSlope(), FormulaType::Bishop, static_cast<int>(state.range(0)));
    // Measured once the section and the settings exist, so that the difference at the end holds
    // what the runs leave behind and not the input.
    const double emptyHeap = heapBytes();
    for (auto _ : state) {
        CRepMesh* grid = search.run();
        CPtrArray<CRepMeshPoint> results = search.results();
        CRepMesh::SortSerial(&results, ValueCode::Fs, false);
        CFile file;
        CArchive archive(file, CArchive::Mode::Store);
        grid->Serialize(archive);
    }
    reportCircles(state, search);
    // Comes after reportCircles(), which sets the counter that this divides by; a counter not yet
    // set would read as zero. The file and the archive went with their iteration, so they do not
    // count.
    state.counters["bytes_per_circle"] = (heapBytes() - emptyHeap) / state.counters["circles"];
}

void layered(benchmark::State& state) {
    const auto strata = static_cast<int>(state.range(0));
    Search search(layeredSlope(strata, static_cast<int>(state.range(1))), FormulaType::Bishop, 6);
    for (auto _ : state) search.run();
    reportCircles(state, search);
    // Cuts the circles again outside the timed loop, so the counting adds nothing to the measured
    // time.
    const double slices = search.sliceCount();
    state.counters["slices"] = slices / state.counters["circles"];
    // With 10 strata each slice counts ten times, so this figure stays level if the time grows in
    // proportion to both.
    state.counters["per_slice_and_stratum"] = timePer(slices * strata);
}

BENCHMARK_CAPTURE(homogeneous, Bishop, FormulaType::Bishop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(homogeneous, Fellenius, FormulaType::Fellenius)->Unit(benchmark::kMillisecond);
// About 10,000, 100,000 and 500,000 circles.
BENCHMARK(searchSortAndStore)->ArgName("side")->Arg(27)->Arg(84)->Arg(188)->Unit(benchmark::kMillisecond);
BENCHMARK(layered)
    ->ArgNames({"strata", "vertices"})
    ->ArgsProduct({{1, 3, 10}, {50, 500}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oru::bench
