/*
 * Reads a rain event and sums the water rise over its stretches of steady rain. A wave point ends
 * the stretch begun at the point before it, or at hour 0, so riseAt depends on the rising times
 * that read enforces.
 */
#include "examples/host/storm.h"

#include "examples/host/toml_table.h"

namespace oru::host {
namespace {

constexpr int kMostHours = 1000;
constexpr Limits kPorosity{0.001, 1, "a number from 0.001 to 1"};

}  // namespace

Storm Storm::read(const Table& file) {
    const Table table = file.table("rainfall", {"wave", "hours", "porosity", "drain_hours"});
    Storm storm{.hours = table.integer("hours", 1, kMostHours),
                .porosity = table.number("porosity", kPorosity),
                .drainHours = table.number("drain_hours", kPositive)};
    double start = 0;
    for (const CDPoint& point : table.points("wave", 1)) {
        if (point.x <= start || point.y < 0) {
            table.refuse("wave", "needs times that rise from above 0, and no negative intensity");
        }
        storm.wave.push_back({point.x, point.y});
        start = point.x;
    }
    return storm;
}

// dh/dt = rain / porosity − h / drainHours, solved exactly over each stretch of steady rain.
double Storm::riseAt(double hour) const {
    double rise = 0;
    double start = 0;
    for (const auto& [time, intensity] : wave) {
        const double end = std::min(time, hour);
        // The rise this rain would tend to: 10 mm/h with porosity 0.1 and 10 drain hours gives
        // 0.01 / 0.1 * 10 = 1 m.
        const double steadyRise = intensity / 1000 / porosity * drainHours;
        // Growth within the stretch, times its decay from there to the asked hour. A stretch after
        // that hour has start equal to end and adds 0.
        rise += steadyRise * -std::expm1((start - end) / drainHours) * std::exp((end - hour) / drainHours);
        start = end;
    }
    return rise;
}

}  // namespace oru::host
