// The binary files that the external programs give back. They are little-endian and unpadded, as an
// archive is, and each is read whole before any of it is kept.

#include <algorithm>
#include <cmath>

#include "orucalc/perco_driver.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// The places of the counts in the two headers.
constexpr int kNodes = 1;
constexpr int kElements = 2;
constexpr int kFinalList = 3;
constexpr int kStoredTimes = 15;

// Two times are one when they agree to the three decimals that the data file gives the solver.
constexpr double kSameTime = 0.0005 + 1e-9;

template <class Record>
std::vector<double> timesOf(const std::vector<Record>& records) {
    std::vector<double> times;
    for (const Record& record : records) times.push_back(record.time);
    return times;
}

/// Whether the times rise, each the same as the one at its place in `expected` when that is given. Results,
/// water lines and output times are paired by their places, by the stability and by the host.
bool keepTheirPlaces(const std::vector<double>& times, const std::vector<double>& expected) {
    for (int i = 0; i < countOf(times); ++i) {
        if (i > 0 && !(times[i] > times[i - 1])) return false;
        if (!expected.empty() && !(hasIndex(expected, i) && std::abs(times[i] - expected[i]) <= kSameTime))
            return false;
    }
    return true;
}

/// Whether the step has a value at each node and element of a mesh of these counts.
bool fitsTheMesh(const ResultStepRec& step, int nodeCount, int elementCount) {
    return std::ranges::all_of(step.nodal,
                               [&](const auto& values) { return countOf(values) == nodeCount; }) &&
           std::ranges::all_of(step.elemValue,
                               [&](const auto& values) { return countOf(values) == elementCount; });
}

/// False when the file cannot be opened, or `read` finds it cut short or unsound.
template <class Read>
bool readFile(const CString& path, Read read) {
    auto file = CFile::read(path);
    if (!file) return false;
    try {
        CArchive in(*file, CArchive::Mode::Load);
        read(in);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

/// The list grows as it is read, so a false count allocates nothing.
template <class Item>
std::vector<Item> readList(CArchive& in, int count) {
    in.require(count >= 0, "count");
    std::vector<Item> items;
    while (countOf(items) < count) in(items.emplace_back());
    return items;
}

std::vector<Point2D> readPoints(CArchive& in, int count) {
    const auto points = readList<Point2D>(in, count);
    const auto isSound = [](const Point2D& point) { return isOrdinary(point.x) && isOrdinary(point.y); };
    in.require(std::ranges::all_of(points, isSound), "point");
    return points;
}

std::vector<FemElementRec> readElements(CArchive& in, int count, int nodeCount) {
    const auto isNode = [nodeCount](int node) { return node >= 1 && node <= nodeCount; };
    std::vector<FemElementRec> elements;
    for (const auto& node : readList<std::array<int, 4>>(in, count)) {
        in.require(isNode(node[0]) && isNode(node[1]) && isNode(node[2]) && (node[3] == 0 || isNode(node[3])),
                   "node number");
        elements.push_back({.node = node});
    }
    for (FemElementRec& element : elements) in(element.stratum);
    return elements;
}

ResultStepRec readStep(CArchive& in, int nodeCount, int elementCount) {
    ResultStepRec step;
    in(step.time);
    for (std::vector<double>& values : step.nodal) values = readList<double>(in, nodeCount);
    // What a solver leaves when it diverges has no zero level, and would pass for a dry slope.
    in.require(std::ranges::all_of(step.nodal[ResultStepRec::kPressureHead], isOrdinary), "pressure head");
    in(step.stepValue);
    for (const Point2D& velocity : readList<Point2D>(in, elementCount)) {
        step.elemValue[0].push_back(velocity.x);
        step.elemValue[1].push_back(velocity.y);
    }
    readList<int>(in, nodeCount + 3);  // the solver's own
    return step;
}

std::unique_ptr<CSpWaterLevel> readWaterLine(CArchive& in, double& time) {
    int total = 0;
    int used = 0;
    in(total, used, time);
    in.require(used >= 0 && used <= total, "count");
    auto water = std::make_unique<CSpWaterLevel>();
    water->SetName(format("%.1lf", time));
    for (const Point2D& point : readPoints(in, used)) water->Add(point.x, point.y);
    readList<Point2D>(in, total - used);
    return water;
}

}  // namespace

bool CPercoDriver::Load_nelm(const CString& path) {
    return readFile(path, [this](CArchive& in) {
        const auto header = in.value(m_nElemHeader);
        auto elements = readElements(in, header[kElements], header[kNodes]);
        const auto coordinates = readPoints(in, header[kNodes]);
        m_ExtraNodes = readList<int>(in, header[kFinalList]);

        m_nElemHeader = header;
        m_Elements = std::move(elements);
        m_MeshCoords.assign(1, Point2D());
        m_MeshCoords.insert(m_MeshCoords.end(), coordinates.begin(), coordinates.end());
        // Steps of another mesh would give each node another node's values, so they and their contours go.
        if (!std::ranges::all_of(m_Steps, [&](const ResultStepRec& step) {
                return fitsTheMesh(step, header[kNodes], header[kElements]);
            })) {
            m_Steps.clear();
            CreateResultContour();
        }
    });
}

bool CPercoDriver::Load_nSFD(const CString& path) {
    return readFile(path, [this](CArchive& in) {
        const int head = in.value(m_nSfdHead);
        const auto text = in.value(m_szSfdText);
        const auto counts = in.value(m_nSfd);
        in.require(counts[kNodes] >= 0 && counts[kElements] >= 0 && counts[kStoredTimes] >= 0, "count");

        m_nSfdHead = head;
        m_szSfdText = text;
        m_nSfd = counts;
    });
}

bool CPercoDriver::Load_nSFR(const CString& path) {
    return readFile(path, [this](CArchive& in) {
        const int count = IsTeijouKeisan() ? 1 : m_nSfd[kStoredTimes];
        // Steps of another mesh would give each node another node's values.
        in.require(m_nSfd[kNodes] == countOf(m_MeshCoords) - 1 && m_nSfd[kElements] == countOf(m_Elements),
                   "mesh");
        std::vector<ResultStepRec> steps;
        while (countOf(steps) < count) steps.push_back(readStep(in, m_nSfd[kNodes], m_nSfd[kElements]));
        in.require(IsTeijouKeisan() || keepTheirPlaces(timesOf(steps), timesOf(m_OutputTimes)), "time");

        m_Steps = std::move(steps);
        CreateResultContour();
    });
}

bool CPercoDriver::Load_nwl(const CString& path) {
    m_pWaterLines.reset();
    return readFile(path, [this](CArchive& in) {
        const int count = std::max(m_nHeader[kOutputTimeCount], IsTeijouKeisan() ? 1 : 0);
        auto lines = std::make_unique<CShapeArray>();
        std::vector<double> times;
        while (lines->GetSize() < count) lines->Add(readWaterLine(in, times.emplace_back()));
        const auto expected = m_OutputTimes.empty() ? timesOf(m_Steps) : timesOf(m_OutputTimes);
        in.require(IsTeijouKeisan() || keepTheirPlaces(times, expected), "time");

        m_pWaterLines = std::move(lines);
    });
}

}  // namespace oru
