#pragma once

#include "platform/base/text.h"
#include "platform/graphics/colour.h"

namespace oru {

/// The layers that the library exports to.
enum class ExportLayer { Section = 0, Anchors = 1, SlipLines = 3, CentreGrid = 4, Contours = 5 };

enum class ExportLineStyle { Solid = 0, Dashed = 2 };

enum class ExportEntity { Line = 0, Polyline = 1, Text = 4 };

/// A writer of drawing files. An entity is built up by the calls below, in model coordinates, and
/// then written by WriteEntity.
class CGrpSave {
public:
    enum class Justify { Start, Middle, End };

    virtual ~CGrpSave() = default;

    // These hold for every later entity.
    void SetLayer(ExportLayer layer) { layer_ = layer; }
    void SetLineColor(COLORREF colour) { colour_ = colour; }
    void SetLineStyle(ExportLineStyle style) { style_ = style; }

    ExportLayer layer() const { return layer_; }
    COLORREF lineColour() const { return colour_; }
    ExportLineStyle lineStyle() const { return style_; }

    /// The insertion point of the next text.
    virtual void SetTextPoint(double x, double y) = 0;
    /// Appends a vertex to the line or polyline being built.
    virtual void AddVertex(double x, double y) = 0;
    /// Starts a text, without a frame round it.
    virtual void SetTextFrame() = 0;
    /// The size of a character of the next text, in model units.
    virtual void SetTextSize(double width, double height) = 0;
    /// Where the insertion point lies in the next text, from its left and from its bottom.
    virtual void SetTextJustify(Justify horizontal, Justify vertical) = 0;
    virtual void SetTextString(CString text) = 0;
    /// Writes the entity built so far and starts the next; false when that fails.
    virtual bool WriteEntity(ExportEntity kind) = 0;

private:
    ExportLayer layer_ = ExportLayer::Section;
    COLORREF colour_ = kBlack;
    ExportLineStyle style_ = ExportLineStyle::Solid;
};

/// The writer that a host hands to the DXFSave operations.
class CDxfSave : public CGrpSave {};

}  // namespace oru
