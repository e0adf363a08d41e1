#pragma once

// Result grids with made-up values, so that their tests need no search.

#include "model/shapes/slide_face.h"
#include "orucalc/result_grid.h"
#include "orucalc/result_key.h"

namespace oru::test {

/// Gives a node a trial whose slip line is the lower half of its circle, with a radius of 10 m for the
/// first trial and a metre more for each further one.
inline CRepMeshPoint& addTrial(CRepMeshPoint& node, double fs, double pr = 0) {
    CRepMeshPoint& trial = *node.GetChild(node.AddChild(std::make_unique<CRepMeshPoint>()));
    trial.centre = node.centre;
    trial.radius = 9 + node.GetChildSize();
    trial.normal = {.fs = fs, .pr = pr, .t = 100};
    trial.setSlipLine(CSpSlideFace::lowerHalfCircle(trial.centre, trial.radius).CreateDrawObj());
    return trial;
}

/// A grid with a node without trials at every whole metre from (0, 0).
inline std::unique_ptr<CRepMesh> emptyNodes(int columns, int rows) {
    auto grid = std::make_unique<CRepMesh>(columns, rows);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            grid->SetPoint(i, j, std::make_unique<CRepMeshPoint>());
            grid->GetPoint(i, j)->centre = CDPoint(i, j);
        }
    }
    return grid;
}

/// One cell whose corners, anticlockwise from (0, 0), have these safety factors and required forces.
inline std::unique_ptr<CRepMesh> oneCell(std::array<double, 4> fs, std::array<double, 4> pr = {}) {
    auto grid = emptyNodes(2, 2);
    const std::array nodes{grid->GetPoint(0, 0), grid->GetPoint(1, 0), grid->GetPoint(1, 1),
                           grid->GetPoint(0, 1)};
    for (int k = 0; k < 4; ++k) addTrial(*nodes[k], fs[k], pr[k]);
    return grid;
}

}  // namespace oru::test
