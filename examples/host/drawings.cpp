/*
 * Lays out a finished analysis as a PNG picture or a DXF file. Both start from the analysis's
 * extent, size a drawing to it and build a view, through which the analysis draws or exports
 * itself. The picture also gets a strip for the graph below the drawing, and a caption over the
 * top.
 */
#include "examples/host/drawings.h"

#include <algorithm>

#include "examples/host/dxf_file.h"
#include "examples/host/failure.h"
#include "orucalc/calc_driver.h"
#include "platform/base/file.h"
#include "platform/qt/image.h"

namespace oru::host {
namespace {

constexpr int kWidth = 1400;
constexpr CSize kMargin{60, 70};
constexpr int kLineHeight = 20;

/// As high as the extent needs, within reason.
CSize pictureSize(const Extent& extent) {
    // The margins leave 1280 of the width, so an extent 100 wide and 50 high gives 640, and 780
    // with the margins. The clamp holds the height between 384 and 1024 before they are added.
    const double height = (kWidth - 2 * kMargin.cx) * std::clamp(extent.height() / extent.width(), 0.3, 0.8);
    return {kWidth, static_cast<int>(height) + 2 * kMargin.cy};
}

void writeCaption(CDC& dc, const Section& section, const Report& report) {
    const ScopedFont heading(dc, {.height = kLineHeight});
    dc.TextOut({kLineHeight, kLineHeight / 2},
               format("%s  %s", section.title, CCalcDriver::CalcNameFromCase(&section.analysisCase)));

    const ScopedFont results(dc, {.height = 14});
    int x = kLineHeight;
    for (const CString& line : CFile(report.text()).lines()) {
        const int width = dc.GetTextExtent(line).cx;
        // A line that is left out does not move x, so a shorter one after it can still take the
        // place.
        if (x + width > kWidth) continue;  // a long array
        dc.TextOut({x, 2 * kLineHeight}, line);
        x += width + 2 * dc.font().height;
    }
}

}  // namespace

void savePng(Analysis& analysis, const Report& report, const CString& path) {
    const Extent extent = analysis.extent();
    const CSize drawing = pictureSize(extent);
    // The graph begins 35 above the drawing's lower edge, and the image grows by the graph's
    // height, which leaves the same 35 below it.
    const CRect graph{kMargin.cx, drawing.cy - kMargin.cy / 2, kWidth - kMargin.cx,
                      drawing.cy - kMargin.cy / 2 + analysis.graphHeight()};
    qt::Image image({kWidth, drawing.cy + graph.Height()});
    image.paint([&](CDC& dc) {
        ViewInf view(&dc, extent, drawing, kMargin);
        analysis.draw(dc, view);
        analysis.drawGraph(dc, graph);
        analysis.drawKey(dc, view);
        writeCaption(dc, analysis.section(), report);
    });
    if (!image.savePng(path)) throw Failure("cannot write " + path);
}

void saveDxf(Analysis& analysis, const CString& path) {
    const Extent extent = analysis.extent();
    ViewInf view(nullptr, extent, pictureSize(extent), kMargin);
    DxfFile file;
    // The library's texts are 2 high; this makes them about as large as in the picture.
    file.textScale = 3 / view.scale();
    // When the export fails, the save is not tried and no file is written.
    if (!analysis.exportTo(file, view) || !file.save(path)) throw Failure("cannot write " + path);
}

}  // namespace oru::host
