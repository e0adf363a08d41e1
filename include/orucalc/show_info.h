#pragma once

namespace oru {

/// The switches of the slice drawing. A label is drawn when its switch is 1.
struct SHOWINFO {
    int slices = 0;       ///< Master switch: with 0 nothing at all is drawn.
    int area = 0;         ///< Of each layer.
    int unitWeight = 0;   ///< Of each layer.
    int weight = 0;       ///< Of each layer.
    int number = 0;       ///< Of the slice, from 1.
    int baseAngle = 0;    ///< α.
    int cohesion = 0;     ///< c.
    int friction = 0;     ///< φ.
    int centroids = 0;    ///< Of each layer and of the slice, and the base point under the latter.
    int baseLength = 0;   ///< l.
    int poreForce = 0;    ///< U.
    int coordinates = 0;  ///< Of each boundary point.

    /// Whether any switch but the master switch and the slice number is not 0.
    bool HasValueLabel() const {
        return area || unitWeight || weight || baseAngle || cohesion || friction || centroids || baseLength ||
               poreForce || coordinates;
    }
};

}  // namespace oru
