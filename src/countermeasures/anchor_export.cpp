/*
 * Writes the case's section and then the placed anchors to a DXF writer, the anchors on a layer of
 * their own. They come from the steps while m_activeNum is -1, and otherwise from the calculation.
 * A part that fails does not stop the others; it only turns the returned value to false.
 */
#include <array>

#include "model/cases/case.h"
#include "orucalc/anchor_data.h"
#include "platform/graphics/export_writer.h"

namespace oru {

bool CAnchorData::DXFSave(CDxfSave* writer, ViewInf* view) {
    const bool sectionWritten = m_pCase && m_pCase->DXFSave(writer, view, m_pCondList);
    // The anchor call stands first so that && cannot skip it when the section has failed or there
    // is no case.
    return DXFSaveAnchorLine(writer, view) && sectionWritten;
}

bool CAnchorData::DXFSaveAnchorLine(CDxfSave* writer, ViewInf* view) {
    if (!writer) return false;
    writer->SetLayer(ExportLayer::Anchors);
    writer->SetLineStyle(ExportLineStyle::Solid);

    bool complete = true;
    const auto write = [&](const CAnchor& anchor) {
        if (!anchor.m_bPlaced || !isvalids(anchor.GetLengthFree())) return;
        complete &= CShape{anchor.m_headPt, anchor.m_freeEndPt}.DXFSave(writer, view);
        if (std::array<CDPoint, 4> body; anchor.GetAnchorTaicyoPolygon(m_tendon.drillDiameter, body)) {
            // The first corner is repeated to close the outline.
            complete &= CShape{body[0], body[1], body[2], body[3], body[0]}.DXFSave(writer, view);
        }
    };
    if (m_activeNum == -1) {
        for (const auto& step : m_stepArray) {
            for (const CAnchor& anchor : step->anchors) write(anchor);
        }
    } else {
        for (int i = 0; i < GetSizeAllAnchor(); ++i) {
            // With m_activeNum at 1, anchors 0 and 1 are solid and those from 2 on dashed. The
            // style stays with the writer, so it is set back after the loop.
            if (i > m_activeNum) writer->SetLineStyle(ExportLineStyle::Dashed);
            write(*GetArrayAnchor(i));
        }
        writer->SetLineStyle(ExportLineStyle::Solid);
    }
    return complete;
}

}  // namespace oru
