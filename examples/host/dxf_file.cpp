/*
 * Builds a DXF file in memory from the entities that the library exports. The setters hold the
 * vertices and the text of one entity until WriteEntity turns them into groups and appends these
 * to entities_. Saving then puts the header and the tables in front of what has been collected.
 * Entities refer to layers and line types by name, so a name used in entityHead must also be
 * declared in tables().
 */
#include "examples/host/dxf_file.h"

#include <algorithm>
#include <map>

#include "platform/base/file.h"

namespace oru::host {
namespace {

const std::map<ExportLayer, const char*> kLayerNames{{ExportLayer::Section, "SECTION"},
                                                     {ExportLayer::Anchors, "ANCHORS"},
                                                     {ExportLayer::SlipLines, "SLIP_LINES"},
                                                     {ExportLayer::CentreGrid, "CENTRE_GRID"},
                                                     {ExportLayer::Contours, "CONTOURS"}};
constexpr int kInkColour = 7;  // black on white and white on black

// A DXF file is a list of groups: a code that says what follows, and a value.
CString group(int code, std::string_view value) {
    return format("%3d\n%s\n", code, value);
}
CString group(int code, int value) {
    return format("%3d\n%d\n", code, value);
}
CString group(int code, double value) {
    return format("%3d\n%.6f\n", code, value);
}
CString group(int xCode, const CDPoint& point) {
    // The codes for x, y and z lie ten apart: 11 is followed by 21 and 31. Every point is written
    // with z = 0.
    return group(xCode, point.x) + group(xCode + 10, point.y) + group(xCode + 20, 0.0);
}

CString section(const char* name, const CString& contents) {
    return group(0, "SECTION") + group(2, name) + contents + group(0, "ENDSEC");
}

CString table(const char* name, int count, const CString& entries) {
    return group(0, "TABLE") + group(2, name) + group(70, count) + entries + group(0, "ENDTAB");
}

/// `dashes` are lengths, those of the gaps negative.
CString lineType(const char* name, const std::vector<double>& dashes) {
    CString pattern;
    double length = 0;
    for (const double dash : dashes) {
        pattern += group(49, dash);
        // Gaps count towards the pattern's length as well: 0.5 and -0.25 make 0.75.
        length += std::abs(dash);
    }
    return group(0, "LTYPE") + group(2, name) + group(70, 0) + group(3, name) + group(72, int{'A'}) +
           group(73, static_cast<int>(dashes.size())) + group(40, length) + pattern;
}

CString tables() {
    CString layers;
    for (const auto& [layer, name] : kLayerNames) {
        layers += group(0, "LAYER") + group(2, name) + group(70, 0) + group(62, kInkColour) +
                  group(6, "CONTINUOUS");
    }
    // The 2 is the number of line types listed after it and has to follow any change to them.
    return table("LTYPE", 2, lineType("CONTINUOUS", {}) + lineType("DASHED", {0.5, -0.25})) +
           table("LAYER", static_cast<int>(kLayerNames.size()), layers);
}

/// The palette has the pure hues at 10, 20, ... 240, fifteen degrees apart from red on.
int paletteIndex(COLORREF colour) {
    const int red = redOf(colour), green = greenOf(colour), blue = blueOf(colour);
    const auto [least, most] = std::minmax({red, green, blue});
    // Near-greys have no useful hue, and for an exact grey both arguments of atan2 would be 0.
    if (most - least < 32) return kInkColour;
    const double hue = toDegrees(std::atan2(std::sqrt(3.0) * (green - blue), 2.0 * red - green - blue));
    // Adding 24 keeps the remainder from being negative. Green, at 120 degrees, gives 8 and so
    // index 90; blue, at -120, gives -8, then 16 and index 170.
    return 10 + 10 * static_cast<int>((std::lround(hue / 15) + 24) % 24);
}

}  // namespace

void DxfFile::SetTextJustify(Justify horizontal, Justify vertical) {
    text_.horizontal = horizontal;
    text_.vertical = vertical;
}

bool DxfFile::WriteEntity(ExportEntity kind) {
    const bool complete = kind == ExportEntity::Text ? text_.point.IsValidPoint() : !vertices_.empty();
    if (complete) entities_ += kind == ExportEntity::Text ? text() : polyline();
    // The vertices go even when the entity was refused, so that none leak into the next one. The
    // text's settings stay until they are set again.
    vertices_.clear();
    return complete;
}

CString DxfFile::entityHead(const char* type) const {
    // A layer without an entry in kLayerNames makes at() throw.
    return group(0, type) + group(8, kLayerNames.at(layer())) +
           group(6, lineStyle() == ExportLineStyle::Solid ? "CONTINUOUS" : "DASHED") +
           group(62, paletteIndex(lineColour()));
}

CString DxfFile::polyline() const {
    // WriteEntity has ruled out an empty list, so front() and back() exist; a single vertex
    // becomes a line of no length.
    if (vertices_.size() <= 2)
        return entityHead("LINE") + group(10, vertices_.front()) + group(11, vertices_.back());

    // Group 66 announces that VERTEX entities follow, and SEQEND closes them.
    CString entity = entityHead("POLYLINE") + group(66, 1) + group(10, CDPoint(0, 0));
    for (const CDPoint& vertex : vertices_) entity += entityHead("VERTEX") + group(10, vertex);
    return entity + entityHead("SEQEND");
}

CString DxfFile::text() const {
    // A line break inside the string would end its value, and the rest would be read as a group
    // code. The vertical value is raised by one because 0 means the baseline in DXF.
    return entityHead("TEXT") + group(10, text_.point) + group(40, text_.height * textScale) +
           group(1, replaceAll(text_.string, "\n", " ")) + group(72, static_cast<int>(text_.horizontal)) +
           group(11, text_.point) + group(73, static_cast<int>(text_.vertical) + 1);
}

bool DxfFile::save(const CString& path) const {
    const CString header =
        group(9, "$ACADVER") + group(1, "AC1009") + group(9, "$DWGCODEPAGE") + group(3, "ANSI_932");
    CFile file;
    file.appendText(section("HEADER", header) + section("TABLES", tables()) + section("ENTITIES", entities_) +
                    group(0, "EOF"));
    return file.write(path);
}

}  // namespace oru::host
