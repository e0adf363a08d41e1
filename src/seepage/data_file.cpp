// The data file "*.QSF" of the external seepage programs.

#include <cmath>

#include "orucalc/perco_driver.h"
#include "platform/base/file.h"

namespace oru {
namespace {

/// Text in fixed columns. A value that does not fit its columns would be misread, so it spoils the file.
class Columns {
public:
    // The format pads to 5 columns but does not cut: 99999 fits, while 123456 takes six and spoils
    // the file.
    void integers(auto... values) { (put(format("%5d", values), 5), ...); }
    void wideIntegers(auto... values) { (put(format("%10d", values), 10), ...); }
    void decimals(auto... values) { (putReal("%10.3lf", values, 10), ...); }
    void exponents(auto... values) { (putReal("%15.6e", values, 15), ...); }
    void endLine() { text_ += '\n'; }

    void textLine(const CString& text) {
        // A line break inside a text would push the following lines out of place, so it spoils the
        // file too.
        sound_ &= text.find_first_of("\r\n") == text.npos;
        text_ += text + '\n';
    }

    void decimalLine(auto... values) {
        decimals(values...);
        endLine();
    }

    /// The first `count` items, so many to a line.
    template <class Items, class Print>
    void block(const Items& items, int count, int perLine, Print print) {
        // The count is often kept apart from the list, so a count beyond the list's end spoils the
        // file instead of reading past it. The loop also stops once something is spoiled.
        sound_ &= count >= 0 && count <= countOf(items);
        for (int i = 0; sound_ && i < count; ++i) {
            print(items[i]);
            // Seven items at three to a line end their lines after items 3, 6 and 7. With no
            // items, no line is written, not even an empty one.
            if ((i + 1) % perLine == 0 || i + 1 == count) endLine();
        }
    }

    void points(const std::vector<CDPoint>& points, int count) {
        block(points, count, 3, [this](const CDPoint& point) { decimals(point.x, point.y); });
    }

    void nodeNumbers(const std::vector<int>& nodes, int count) {
        // Nodes are numbered from 0 in memory and from 1 in the file.
        block(nodes, count, 10, [this](int node) { integers(node + 1); });
    }

    bool write(const CString& path) const {
        CFile file;
        file.appendText(text_);
        // The soundness is tested first, so spoiled text does not reach the disk.
        return sound_ && file.write(path);
    }

private:
    void put(const CString& field, std::size_t width) {
        sound_ &= field.size() == width;
        text_ += field;
    }

    void putReal(std::string_view pattern, double value, std::size_t width) {
        // Needed besides the width test, because "inf" and "nan" are padded to the full width and
        // would pass it.
        sound_ &= std::isfinite(value);
        put(format(pattern, value), width);
    }

    CString text_;
    // Once false it stays false, as the other members combine into it with &=. Callers can
    // therefore print on and ask once, in write.
    bool sound_ = true;
};

void writeHeader(Columns& out, const CPercoDriver& driver) {
    out.textLine("SEEPFLOW-SLOPE-STUDY-X Version 3.0" + CString(16, ' '));
    out.textLine("データ変換テスト");
    // Places that m_nHeader does not fill are printed as 0, so the block keeps its four lines of
    // ten. m_nHeader may hold at most 40 numbers.
    std::array<int, 40> fourLines{};
    std::ranges::copy(driver.m_nHeader, fourLines.begin());
    out.block(fourLines, countOf(fourLines), 10, [&](int value) { out.integers(value); });
}

// The order of the calls is the file's layout. A count is printed before the list it measures, and
// the two curve sizes share a line ahead of both curves.
void writeStratum(Columns& out, const StratumRec& stratum) {
    out.textLine(stratum.name);
    // No line end follows, so the node count and the colour stand on one line.
    out.integers(stratum.nodeCount);
    out.wideIntegers(stratum.color);
    out.endLine();
    out.nodeNumbers(stratum.nodes, stratum.nodeCount);
    out.decimalLine(stratum.cohesion, stratum.friction, stratum.gammaWet, stratum.gammaSat);
    out.textLine(stratum.propText19);
    out.textLine(stratum.propText18);
    out.integers(stratum.curveSize1, stratum.curveSize2);
    out.endLine();
    const auto printRow = [&](const Point2D& row) { out.exponents(row.x, row.y); };
    out.block(stratum.curve1, stratum.curveSize1, 2, printRow);
    out.block(stratum.curve2, stratum.curveSize2, 2, printRow);
    out.exponents(stratum.seepValue15, stratum.seepValue16, stratum.seepValue17);
    out.endLine();
    out.decimalLine(stratum.meshValue21, stratum.meshValue22);
}

void writeGeometry(Columns& out, const CPercoDriver& driver) {
    out.points(driver.m_Nodes, countOf(driver.m_Nodes));
    for (const StratumRec& stratum : driver.m_Strata) writeStratum(out, stratum);
    // These numbers are printed as they stand, without the 1 that nodeNumbers adds.
    out.block(driver.m_InnerNodeNo, driver.m_nHeader[CPercoDriver::kInnerNodeCount], 10,
              [&](int number) { out.integers(number); });
    out.points(driver.m_WaterLine, driver.m_nHeader[CPercoDriver::kWaterLinePointCount]);
}

void writeSettings(Columns& out, const CPercoDriver& driver) {
    // Serves the different load and region records alike; it needs just a value member that can be
    // looped over. The line ends come from block.
    const auto printValues = [&](const auto& record) {
        for (const double value : record.value) out.decimals(value);
    };
    out.decimalLine(driver.m_dGammaW);
    out.decimalLine(driver.m_dAuxPair[0], driver.m_dAuxPair[1]);
    out.block(driver.m_ConcLoads, driver.m_nHeader[CPercoDriver::kConcLoadCount], 2, printValues);
    out.block(driver.m_DistLoads, driver.m_nHeader[CPercoDriver::kDistLoadCount], 2, printValues);
    out.decimalLine(driver.m_dAuxTriple[0], driver.m_dAuxTriple[1], driver.m_dAuxTriple[2]);
    out.block(driver.m_PartialRegions, driver.m_nHeader[CPercoDriver::kPartialRegionCount], 1, printValues);
    out.decimalLine(driver.m_dNegPressureLimit, driver.m_dTolerance, driver.m_dMinTimeStep,
                    driver.m_dMaxTimeStep);
}

void writeGroups(Columns& out, const std::vector<NodeGroupRec>& groups) {
    for (const NodeGroupRec& group : groups) {
        out.integers(group.count);
        out.endLine();
        out.nodeNumbers(group.nodes, group.count);
    }
}

void writeBoundaries(Columns& out, const CPercoDriver& driver) {
    writeGroups(out, driver.m_FaceGroups);
    for (const HeadGroupRec& side : driver.m_HeadGroups) {
        // The count and the head share one line, which decimalLine ends. In writeGroups the count
        // has a line to itself.
        out.integers(side.count);
        out.decimalLine(side.head);
        out.nodeNumbers(side.nodes, side.count);
    }
    writeGroups(out, driver.m_RainGroups);
}

void writeTimes(Columns& out, const CPercoDriver& driver) {
    // This count is written directly before its block, whereas the output times below take theirs
    // from the header.
    out.integers(driver.m_nRainWaveCount);
    out.endLine();
    out.block(driver.m_RainWave, driver.m_nRainWaveCount, 3,
              [&](const WavePointRec& point) { out.decimals(point.time, point.intensity); });
    out.block(driver.m_OutputTimes, driver.m_nHeader[CPercoDriver::kOutputTimeCount], 4,
              [&](const OutputTimeRec& output) {
                  out.decimals(output.time);
                  out.integers(output.flag);
              });
}

}  // namespace

// The sections collect text in the order of the file, and the disk is touched in the last step
// alone. False means either that a value, text or count did not suit the format or that writing
// failed.
bool CPercoDriver::ConvertPwToQsf(const CString& path) const {
    Columns out;
    writeHeader(out, *this);
    writeGeometry(out, *this);
    writeSettings(out, *this);
    writeBoundaries(out, *this);
    writeTimes(out, *this);
    out.block(m_Trailer, m_nHeader[kTrailerCount], 1, [&](const TrailerRec& record) {
        for (const int value : record.value) out.wideIntegers(value);
    });
    return out.write(path);
}

}  // namespace oru
