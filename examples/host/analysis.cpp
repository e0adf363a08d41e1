/*
 * Turns computed values into report lines and supplies the drawing and export of the bare section
 * that analyses build on. Numbers pass through one check on their way to text, and a value without
 * meaning ends the report with a Failure.
 */
#include "examples/host/analysis.h"

#include "examples/host/failure.h"
#include "model/values/text_values.h"
#include "model/values/units.h"

namespace oru::host {

void Report::add(std::string_view key, const std::vector<double>& values) {
    CString items;
    // The items gather in a local string, so a value that raises a Failure leaves no half-written
    // line in the report. An empty list gives "[]".
    for (const double value : values) items += (items.empty() ? "" : ", ") + numberText(key, value);
    text_ += format("%s = [%s]\n", key, items);
}

CString Report::numberText(std::string_view key, double value) {
    if (value == kHuge) throw Failure(format("no %s: nothing drives the mass downhill", key));
    if (!isOrdinary(value)) throw Failure(format("no %s: the method gives no result on this surface", key));
    return fixedText(value, CUnitFilter::IsEnableRoundValue() ? 3 : 6);
}

void Analysis::include(Extent& extent, const CDPoint& point) {
    extent = {std::min(extent.xmin, point.x), std::max(extent.xmax, point.x), std::min(extent.ymin, point.y),
              std::max(extent.ymax, point.y)};
}

void Analysis::draw(CDC& dc, ViewInf& view) {
    section_.conditions.Draw(&dc, &view, &section_.analysisCase);
}

bool Analysis::exportTo(CDxfSave& writer, ViewInf& view) {
    return section_.analysisCase.DXFSave(&writer, &view, &section_.conditions);
}

}  // namespace oru::host
