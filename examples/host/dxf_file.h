#pragma once

#include <vector>

#include "model/geometry/point.h"
#include "platform/graphics/export_writer.h"

namespace oru::host {

/// Collects the library's entities as a DXF file of release 12, which every CAD program reads.
class DxfFile : public CDxfSave {
public:
    void SetTextPoint(double x, double y) override { text_.point = {x, y}; }
    void AddVertex(double x, double y) override { vertices_.emplace_back(x, y); }
    void SetTextFrame() override { text_ = {}; }
    void SetTextSize(double, double height) override { text_.height = height; }
    void SetTextJustify(Justify horizontal, Justify vertical) override;
    void SetTextString(CString text) override { text_.string = std::move(text); }
    bool WriteEntity(ExportEntity kind) override;

    /// Multiplies the height of every text, to suit the size of the section.
    double textScale = 1;

    [[nodiscard]] bool save(const CString& path) const;

private:
    struct Text {
        CDPoint point;
        double height = 1;
        Justify horizontal = Justify::Start;
        Justify vertical = Justify::Start;
        CString string;
    };

    CString entityHead(const char* type) const;
    CString polyline() const;
    CString text() const;

    std::vector<CDPoint> vertices_;
    Text text_;
    CString entities_;
};

}  // namespace oru::host
