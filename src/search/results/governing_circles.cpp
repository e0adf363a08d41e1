/*
 * Scans the circles once and keeps four running extremes, with slots 0 and 2 for the factors and 1
 * and 3 for the forces.
 */
#include "search/results/governing_circles.h"

namespace oru {

void findGoverningCircles(const CPtrArray<CRepMeshPoint>& circles, std::array<int, 4>& places,
                          std::array<double, 4>& values) {
    places.fill(-1);
    values.fill(kUndefined);
    for (int i = 0; i < countOf(circles); ++i) {
        const CRepMeshPoint& circle = *circles[i];
        const std::array own = {circle.normal.fs, circle.normal.pr, circle.seismic.fs, circle.seismic.pr};
        for (int k = 0; k < countOf(own); ++k) {
            const bool isFactor = k % 2 == 0;
            const bool worse = isFactor ? own[k] < values[k] : own[k] > values[k];
            // The first valid value enters without a comparison, as kUndefined is no result to
            // measure against.
            if (isvalids(own[k]) && (places[k] < 0 || worse)) {
                places[k] = i;
                values[k] = own[k];
            }
        }
    }
}

}  // namespace oru
