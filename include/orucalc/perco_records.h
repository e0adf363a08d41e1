#pragma once

// The plain records of the seepage driver.

#include <array>
#include <vector>

#include "model/geometry/point.h"
#include "model/shapes/stratum_properties.h"

namespace oru {

// Settings.

/// The look of the rainfall and safety-factor graph.
struct DrawPercoSet {
    bool bRainBar = false;               ///< Rainfall as bars, not as a stepped line.
    bool bShowTimeScale = true;          ///< The ticks, labels and caption of the time axis.
    bool bShowRainScale = true;          ///< Those of the rainfall axis.
    bool bShowFsScale = true;            ///< Those of the safety-factor axis.
    bool bFixTime = false;               ///< The time axis is as set here, not automatic.
    bool bFixRain = false;               ///< Likewise the rainfall axis.
    bool bFixFs = false;                 ///< Likewise the safety-factor axis.
    double dFsMin = 0.5;                 ///< Lower end of the fixed safety-factor axis.
    double dTimeMax = 50;                ///< Upper end of the fixed time axis (time units).
    double dRainMax = 100;               ///< Upper end of the fixed rainfall axis (mm per time unit).
    double dFsMax = 1.5;                 ///< Upper end of the fixed safety-factor axis.
    double dTimePitch = 10;              ///< Tick pitch of the fixed time axis.
    double dRainPitch = 10;              ///< Tick pitch of the fixed rainfall axis.
    double dFsPitch = 0.1;               ///< Tick pitch of the fixed safety-factor axis.
    COLORREF crRain = RGB(0, 128, 255);  ///< Colour of the rainfall.
    COLORREF crFs = RGB(255, 0, 0);      ///< Colour of the safety factor and of the current-time line.

    /// Restores the defaults.
    void Init() { *this = {}; }
    /// Stores or loads the settings.
    void Serialize(CArchive& ar);
    friend bool operator==(const DrawPercoSet&, const DrawPercoSet&) = default;
};

/// Calculation choices that the driver keeps for the host, which gives them their meaning.
struct PercoKeisanFlag {
    int nItem1 = 0;
    double dItem2 = 0;
    int nItem3 = -1;
    double dItem4 = 1.2;
    double dItem5 = 1.2;  ///< Never stored.
    int nItem6 = 0;

    /// Restores the defaults.
    void Init() { *this = {}; }
    /// Stores or loads the layout of the document's version.
    void Serialize(CArchive& ar);
    friend bool operator==(const PercoKeisanFlag&, const PercoKeisanFlag&) = default;
};

/// A stretch of the ground surface, from (x1, y1) to (x2, y2) (m).
struct RangeRec {
    double x1 = kUndefined;
    double y1 = kUndefined;
    double x2 = kUndefined;
    double y2 = kUndefined;
    CString name;
};

/// A rectangle with a mesh of its own: x1, y1, x2, y2 (m), then two values for the mesh generator.
struct PartialRegionRec {
    std::array<double, 6> value{};
};

/// A load, as the external programs read it.
struct LoadRec {
    std::array<double, 3> value{};
};

/// A point of the rainfall waveform: its intensity holds from the previous point's time to its own.
struct WavePointRec {
    double time = 0;       ///< In the run's time unit.
    double intensity = 0;  ///< mm per time unit.
};

/// A time at which a transient run gives its results.
struct OutputTimeRec {
    double time = 0;  ///< In the run's time unit.
    int flag = 1;     ///< For the solver; 1 after loading.
};

/// A line at the end of the data file.
struct TrailerRec {
    std::array<int, 4> value{};
};

/// A drain: a band of soil of its own over a straight base line.
struct DrainRec {
    CStratumProp prop;           ///< Its soil.
    std::array<CDPoint, 2> end;  ///< The ends of the base line (m).
    double thickness = 0;        ///< Measured vertically (m).
    bool enabled = true;         ///< A drain that is off is left out of the model.
};

// The tables of the data file. Their nodes are 0-based places in the node table.

/// A stratum.
struct StratumRec {
    CString name;
    int nodeCount = 0;  ///< Its vertices, without the closing one.
    COLORREF color = 0;
    std::vector<int> nodes;  ///< Clockwise.
    double cohesion = 0;     ///< kN/m²
    double friction = 0;     ///< Degrees.
    double gammaWet = 0;     ///< Wet unit weight (kN/m³).
    double gammaSat = 0;     ///< Saturated unit weight (kN/m³).
    CString propText19;      ///< The name of its set of unsaturated properties.
    CString propText18;      ///< The file of that set.
    int curveSize1 = 0;      ///< The rows of `curve1`.
    int curveSize2 = 0;      ///< The rows of `curve2`.
    Point2DArray curve1;     ///< The first unsaturated table of the chosen pair.
    Point2DArray curve2;     ///< The second.
    double seepValue15 = 0;  ///< Permeability along x.
    double seepValue16 = 0;  ///< Permeability along y.
    double seepValue17 = 0;  ///< Specific storage.
    double meshValue21 = 0;  ///< Mesh size along x (m).
    double meshValue22 = 0;  ///< Mesh size along y (m).
};

/// The nodes of a stretch of boundary.
struct NodeGroupRec {
    int count = 0;
    std::vector<int> nodes;
};

/// The nodes of a side of the model that is held at a constant head.
struct HeadGroupRec {
    int count = 0;
    double head = 0;  ///< Total head (m).
    std::vector<int> nodes;
};

// What the external programs give back.

/// A finite element.
struct FemElementRec {
    std::array<int, 4> node{};  ///< 1-based mesh nodes; the last is 0 in a triangle.
    int stratum = 0;            ///< The number of its stratum.
};

/// The results at one output time.
struct ResultStepRec {
    /// The place in `nodal` of the pressure head (m), whose zero level is the water line.
    static constexpr int kPressureHead = 1;
    static constexpr int kNodalArrays = 3;

    double time = 0;                                      ///< In the run's time unit.
    std::array<std::vector<double>, kNodalArrays> nodal;  ///< The value at mesh node n is entry n − 1.
    std::array<double, 3> stepValue{};                    ///< Kept for the host.
    std::array<std::vector<double>, 2> elemValue;         ///< The flow velocity of each element: x, y.
};

}  // namespace oru
