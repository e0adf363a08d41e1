/*
 * Samples a head formula over a mesh of quadrilaterals and stores the result as four binary files.
 * ResultWriter builds the mesh once, in its constructor, and each of its methods puts one kind of
 * record into an archive. HeadField::write opens the files one by one and repeats the step and
 * water line records for every time. Node and element order is shared by all the records, so a
 * change to it affects each of them.
 */
#include "head_field.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/base/archive.h"

namespace oru::host {
namespace {

// The type of each argument decides what is stored: 0 goes out as an int, 0.0 as a double.
template <class... Numbers>
void put(CArchive& out, Numbers... numbers) {
    out(numbers...);
}

template <class Content>
bool writeFile(const CString& path, Content content) {
    CFile file;
    CArchive out(file, CArchive::Mode::Store);
    content(out);
    return file.write(path);
}

std::vector<CDPoint> columnTops(const CShape& ground, double width) {
    std::vector<CDPoint> tops;
    ground.forEachEdge([&](const Edge&, int index) {
        const CDPoint from = ground.GetAt(index);
        const CDPoint run = ground.GetAt(index + 1) - from;
        // An edge with a run of 5 at a width of 2 is split into 3 parts. The lower limit of 1
        // prevents a division by zero on a vertical edge.
        const int parts = std::max(1, static_cast<int>(std::ceil(run.x / width)));
        // After the first edge the start is skipped, as the edge before has already added it.
        for (int i = tops.empty() ? 0 : 1; i <= parts; ++i) tops.push_back(from + run * i / parts);
    });
    return tops;
}

class ResultWriter {
public:
    explicit ResultWriter(const HeadField& field)
        : field_(field), tops_(columnTops(field.ground, field.columnWidth)) {
        for (const CDPoint& top : tops_) {
            for (int row = 0; row <= field.rows; ++row)
                nodes_.emplace_back(top.x, std::lerp(field.bottom, top.y, 1.0 * row / field.rows));
        }
        const int stride = field.rows + 1;
        for (int column = 0; column + 1 < countOf(tops_); ++column) {
            for (int row = 0; row < field.rows; ++row) {
                // Nodes are numbered from 1, up each column in turn. With 8 rows the stride is 9,
                // so the lowest element of the second column is 10, 19, 20, 11, counterclockwise
                // from its lower left corner.
                const int first = column * stride + row + 1;
                elements_.push_back({first, first + stride, first + stride + 1, first + 1});
            }
        }
    }

    void elements(CArchive& out) const {
        put(out, 0, countOf(nodes_), countOf(elements_), 0, 0, 0);
        for (const Element& element : elements_) put(out, element);
        for (int i = 0; i < countOf(elements_); ++i) put(out, 1);  // the stratum
        for (const CDPoint& node : nodes_) put(out, node.x, node.y);
    }

    void header(CArchive& out) const {
        std::array<int, 16> counts{0, countOf(nodes_), countOf(elements_)};
        // The number of times takes the last of the 16 places; those not named stay 0.
        counts.back() = countOf(field_.times);
        put(out, 0, std::array<std::uint8_t, 50>{}, counts);
    }

    void step(CArchive& out, double time) const {
        put(out, time);
        for (const CDPoint& node : nodes_) put(out, field_.totalHead(node, time));
        for (const CDPoint& node : nodes_) put(out, pressureHead(node, time));
        // At or below the water line this is 1; a pressure head of -1 gives about 0.37.
        for (const CDPoint& node : nodes_) put(out, std::min(1.0, std::exp(pressureHead(node, time))));
        put(out, 0.0, 0.0, 0.0);
        for (const Element& element : elements_) {
            const CDPoint flow = velocity(centreOf(element), time);
            put(out, flow.x, flow.y);
        }
        for (int i = 0; i < countOf(nodes_) + 3; ++i) put(out, 0);  // what the library skips
    }

    void waterLine(CArchive& out, double time) const {
        put(out, countOf(tops_), countOf(tops_), time);
        for (const CDPoint& top : tops_) put(out, top.x, waterLevelUnder(top, time));
    }

private:
    using Element = std::array<int, 4>;

    double pressureHead(const CDPoint& point, double time) const {
        return field_.totalHead(point, time) - point.y;
    }

    CDPoint centreOf(const Element& element) const {
        CDPoint sum(0, 0);
        // The numbers in an element start at 1, the vector at 0.
        for (const int node : element) sum = sum + nodes_[node - 1];
        return sum / countOf(element);
    }

    // Darcy's law, v = −k grad h.
    CDPoint velocity(const CDPoint& point, double time) const {
        constexpr double kStep = 1e-3;
        const auto slope = [&](const CDPoint& step) {
            // A central difference over 1 mm to either side. A head that falls by 0.1 per metre to
            // the right gives, at a permeability of 1, a flow of 0.1 to the right.
            return (field_.totalHead(point + step, time) - field_.totalHead(point - step, time)) /
                   (2 * kStep);
        };
        return CDPoint(slope({kStep, 0}), slope({0, kStep})) * -field_.permeability;
    }

    // By bisection, which ends at the ground in a saturated column and at the bottom in a dry one.
    double waterLevelUnder(const CDPoint& top, double time) const {
        double wet = field_.bottom;
        double dry = top.y;
        // This relies on the pressure head changing sign no more than once in the column. For a
        // bottom at 0, a top at 10 and a constant head of 4, it tries 5 (dry), then 2.5 (wet), and
        // closes in on 4.
        for (int i = 0; i < 50; ++i) {
            const double middle = (wet + dry) / 2;
            (pressureHead({top.x, middle}, time) >= 0 ? wet : dry) = middle;
        }
        return wet;
    }

    // Held by reference, so the field must outlive the writer.
    const HeadField& field_;
    std::vector<CDPoint> tops_;
    std::vector<CDPoint> nodes_;
    std::vector<Element> elements_;
};

}  // namespace

bool HeadField::write(const SeepageFiles& files) const {
    const ResultWriter writer(*this);
    const auto everyTime = [&](auto record) {
        // The record is captured by copy because it is a parameter of the outer lambda and is gone
        // when that returns.
        return [&, record](CArchive& out) {
            for (const double time : times) (writer.*record)(out, time);
        };
    };
    // The first failure ends the chain; files written before it stay on disk.
    return writeFile(files.elements, [&](CArchive& out) { writer.elements(out); }) &&
           writeFile(files.header, [&](CArchive& out) { writer.header(out); }) &&
           writeFile(files.steps, everyTime(&ResultWriter::step)) &&
           writeFile(files.waterLines, everyTime(&ResultWriter::waterLine));
}

}  // namespace oru::host
