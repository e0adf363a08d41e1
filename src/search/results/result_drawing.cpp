// A result grid and its contours on a device context and in a drawing file.

#include "model/geometry/view.h"
#include "model/shapes/polygon.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/slide_surface.h"
#include "model/values/units.h"
#include "orucalc/contour.h"
#include "orucalc/result_grid.h"
#include "orucalc/result_key.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/export_writer.h"

namespace oru {
namespace {

CString nodeLabel(const CRepMeshPoint& node, const CRepeateKey& key, ResultItem item) {
    // A factor must be positive to be shown, whereas a force may be negative and is judged by its
    // size alone.
    if (item == ResultItem::SafetyFactor) {
        const double fs = node.GetKeyValue(key.fsCode(key.display.seismic));
        return fs > 0 && fs < kImplausibleValue ? format("%.3lf", fs) : "?";
    }
    const double pr = node.GetPr(key.display.seismic);
    return std::abs(pr) < kImplausibleValue ? format("%.2lf", pr) : "?";
}

/// Green at a safety factor of 1 or a force of 0, red on the unsafe side and blue on the safe side.
COLORREF exportColour(double level, ResultItem item) {
    // A force reaches full red at 10000 in SI units and at 1000 otherwise. A factor reaches it at
    // 2/3 and full blue at 4/3.
    const double perForce = CUnitFilter::IsEnableSIUnit() ? 0.0001 : 0.001;
    const double danger = item == ResultItem::SafetyFactor ? (1 - level) * 3 : perForce * level;
    // The clamp lets one signed number drive all three channels. A factor of 1.1 gives a danger of
    // −0.3, hence red 0, green 177 and blue 76.
    const auto byte = [](double share) { return static_cast<int>(std::clamp(share, 0.0, 1.0) * 254); };
    return RGB(byte(danger), byte(1 - std::abs(danger)), byte(-danger));
}

bool exportContour(const CShape& shape, CDxfSave& writer, ViewInf* view) {
    // A band brings its own paint colour, which has to be set before its outline is written. A
    // contour line sets its colour in its own DXFSave.
    if (const auto* band = dynamic_cast<const CPolygon*>(&shape)) writer.SetLineColor(band->GetPaintColor());
    return shape.DXFSave(&writer, view);
}

bool exportLabel(const CString& text, const CDPoint& at, CDxfSave& writer) {
    writer.SetTextFrame();
    writer.SetTextSize(2, 2);
    writer.SetTextJustify(CDxfSave::Justify::Start, CDxfSave::Justify::Middle);
    writer.SetTextPoint(at.x, at.y);
    writer.SetTextString(text);
    return writer.WriteEntity(ExportEntity::Text);
}

}  // namespace

void CContour::Draw(CDC* dc, ViewInf* view, DrawStyle) const {
    // The screen uses the colour taken from the key when the contour was made, while the drawing
    // file gets one from exportColour.
    DrawSegment(dc, view, Pen::solid(colour, 2));
}

bool CContour::DXFSave(CDxfSave* writer, ViewInf*) const {
    // A contour without points counts as a failure, which the grid's export passes on in its
    // result.
    if (!writer || GetSize() == 0) return false;
    writer->SetLineColor(exportColour(value, key));
    for (const CDPoint& point : points()) writer->AddVertex(point.x, point.y);
    return writer->WriteEntity(ExportEntity::Polyline);
}

void CRepMesh::Draw(CDC* dc, ViewInf* view, bool showContours, bool showValues, ResultItem item) const {
    if (!dc || !view) return;
    // The contours come first so that the highlighted slip line and the labels lie on top of them.
    if (showContours && contours_) {
        CContour::key = item;
        contours_->Draw(dc, view, DrawStyle::SelectedPen);
    }
    if (highlighted && highlighted->slipLine()) {
        // The slip line is drawn with whichever pen is selected, so this one must stay in scope
        // until Draw returns.
        const ScopedPen thick(*dc, Pen::solid(view->outputMode ? RGB(160, 0, 0) : kRed, 3));
        highlighted->slipLine()->Draw(dc, view, DrawStyle::SelectedPen);
    }
    if (showValues && key) {
        // The font grows with the view's multiple: at 4 it is 40 high and 20 wide.
        const int multiple = view->GetFontMultiple();
        const ScopedFont font(*dc, {.height = 10 * multiple, .width = 5 * multiple});
        const ScopedTextAlign align(*dc, {TextAlign::Left, TextAlign::Baseline});
        for (const CRepMeshPoint* node : nodes()) {
            if (node->slipLine()) dc->TextOut(view->LPtoDP(node->centre), nodeLabel(*node, *key, item));
        }
    }
}

bool CRepMesh::DXFSave(CDxfSave* writer, ViewInf* view, bool showContours, bool showValues,
                       ResultItem item) const {
    if (!writer) return false;
    // A failed entity turns this false for good, but `&=` still evaluates its right side, so the
    // rest is written all the same.
    bool written = true;

    writer->SetLayer(ExportLayer::SlipLines);
    for (const CRepMeshPoint* node : nodes()) {
        // The slip lines come from the trials under a node, and only from those marked as shown;
        // CheckOffHideRes clears that mark for trials left off the list.
        for (const auto& trial : node->children()) {
            if (trial->shown && trial->slipLine()) written &= trial->slipLine()->DXFSave(writer, view);
        }
    }

    writer->SetLayer(ExportLayer::Contours);
    if (showContours && contours_) {
        // The shapes change the writer's line colour as they go, so it is put back before the
        // labels and for the caller.
        const COLORREF previous = writer->lineColour();
        for (const CShape* shape : *contours_) written &= exportContour(*shape, *writer, view);
        writer->SetLineColor(previous);
    }
    if (showValues && key) {
        for (const CRepMeshPoint* node : nodes()) {
            if (node->slipLine()) written &= exportLabel(nodeLabel(*node, *key, item), node->centre, *writer);
        }
    }
    return written;
}

}  // namespace oru
