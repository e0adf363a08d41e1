/*
 * Draws the section with its anchors as a calculation step, as arrangement areas or from the step
 * array. DrawForVer6 paints in layers, so the water, crack and sheet slices lie over the anchors.
 * An m_activeNum of -1 selects the areas, any other value the step. A step is drawn from the
 * calculation anchors if there are some to show, otherwise from those of the areas. Draw is a
 * separate path, which takes its anchors from m_stepArray while m_activeNum is -1. In the step
 * view grey means that an anchor takes no part, and a dotted line that it is not yet in place.
 */
#include "countermeasures/anchor_painter.h"
#include "countermeasures/anchorage_strip.h"
#include "countermeasures/force_tally.h"
#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "model/shapes/load.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
#include "orucalc/anchor_data.h"

namespace oru {
namespace {

constexpr COLORREF kUnusedGrey = RGB(208, 208, 208);
constexpr COLORREF kWarningPink = RGB(255, 128, 128);
constexpr COLORREF kAreaBlue = RGB(0, 0, 192);
constexpr COLORREF kCurrentAreaBlue = RGB(0, 160, 224);
constexpr COLORREF kHighlightRed = RGB(128, 0, 0);
constexpr int kThick = 3;

constexpr Font kStepFont{10, 5, Font::kExtraLight};
constexpr Font kAreaFont{10, 0, Font::kNormal};
constexpr Font kSliceFont{14, 7, Font::kExtraLight};
constexpr Font kHighlightFont{18, 9, Font::kBold};
constexpr Font kOlderModelFont{8, 4, Font::kExtraLight};
constexpr TextAlign kOnBaseline{TextAlign::Left, TextAlign::Baseline};

COLORREF colourOf(const CAnchor& anchor) {
    return anchor.takesPart() ? kBlack : kUnusedGrey;
}

Pen stepPen(COLORREF colour, bool inPlace) {
    return inPlace ? Pen::solid(colour) : Pen::dotted(colour);
}

void drawImpoundedWater(CDC* dc, ViewInf* view, const CAnchorData& data) {
    if (!data.m_pCase || !data.m_pCondList || !data.m_pCase->IsTansuiKeisanModeNow()) return;
    const double level = data.m_pCase->impounding.level;
    const Extent& extent = data.m_pCondList->extent;
    // The water line runs level across the whole extent of the section; an undefined level draws
    // nothing.
    if (isvalids(level)) CSpWaterLevel::LineWaterLev(dc, view, true, extent.xmin, level, extent.xmax, level);
}

// A calculation anchor, with a warning on the part that keeps it from holding.
void drawCalculated(AnchorPainter& painter, const CAnchor& anchor, bool inPlace, const CAnchorData& data) {
    // An anchor that takes no part or is not yet in place keeps its plain colour, whatever its
    // crossing state.
    const bool marked = data.m_bMarkCrossState && inPlace && anchor.takesPart();
    const auto usePen = [&](bool warning) {
        painter.usePen(stepPen(marked && warning ? kWarningPink : colourOf(anchor), inPlace));
    };
    // The free length turns pink when there is no usable crossing, for example when the slip
    // surface lies beyond the tip and setCrossing has left the state at None.
    usePen(anchor.m_crossState == CrossState::None || anchor.m_crossState == CrossState::UnusableSheet);
    painter.line(anchor.m_drawHeadPt.IsValidPoint() ? anchor.m_drawHeadPt : anchor.m_headPt,
                 anchor.m_freeEndPt);
    if (data.m_orderMode == ANC_FLOW_GEOTEXTILE) return;
    // A crossing in the bond length makes forcePerWidth return 0, so here the bond body carries
    // the warning. Sheets have returned by now, as they are drawn without one.
    usePen(anchor.m_crossState == CrossState::InBond);
    painter.bondBody(anchor, data.m_tendon.drillDiameter);
}

void drawStepFromResults(AnchorPainter& painter, const CAnchorData& data, const CAnchorArray& arranged) {
    for (int i = 0; i < data.GetSizeAllAnchor(); ++i) {
        const CAnchor& anchor = *data.GetArrayAnchor(i);
        if (!anchor.m_bPlaced) continue;
        // Two numbers are in play: this one is the place in the arrangement, while i is the order
        // of calculation. The first calculated anchor, found at index 4 of the arrangement, is
        // labelled 5 and in ANC_FLOW_ORDER also carries 打設1.
        const int number = arranged.SearchAnchorIndexID(anchor.m_ancId, anchor.m_headPt) + 1;
        if (data.m_orderMode == ANC_FLOW_GEOTEXTILE)
            painter.numberBesideSheet(anchor, number);
        else
            painter.numberBeyondTip(anchor, number);
        if (data.m_orderMode == ANC_FLOW_ORDER) {
            painter.textBeforeHead(anchor, format("打設%d", i + 1), data.groundRisesRight());
        }
        // m_activeNum is a count here: with 2, the anchors at 0 and 1 are solid and the rest
        // dotted.
        drawCalculated(painter, anchor, i < data.m_activeNum, data);
    }
}

void drawStepFromArrangement(AnchorPainter& painter, const CAnchorData& data, CAnchorArray anchors,
                             int labelShift) {
    // The original position must be noted before SortY changes the order. An anchor third in the
    // array and first after sorting is labelled 3, but counts as number 0 when the pen is chosen.
    for (int i = 0; i < anchors.GetSize(); ++i) anchors.GetAt(i)->m_stepNo = i;
    if (data.m_pExceptAnchor) anchors.exceptOnly(*data.m_pExceptAnchor);

    anchors.SortY(true);
    for (int i = 0; i < anchors.GetSize(); ++i) {
        const CAnchor& anchor = *anchors.GetAt(i);
        painter.usePen(stepPen(colourOf(anchor), i < data.m_activeNum));
        painter.line(anchor.m_drawHeadPt, anchor.m_freeEndPt);
        // bondBody both draws the body and reports whether the number may follow. A sheet stops at
        // the first condition and gets neither.
        if (data.m_orderMode != ANC_FLOW_GEOTEXTILE &&
            painter.bondBody(anchor, anchor.m_element.drillDiameter)) {
            painter.numberBeyondTip(anchor, anchor.m_stepNo + 1, labelShift);
        }
    }
    // Replaces the exception set above with an empty one, so that it does not outlast this
    // drawing.
    if (data.m_pExceptAnchor) anchors.exceptOnly({});
}

// An area's number, and a mark at the end from which its anchors are set out.
void drawAreaCaption(AnchorPainter& painter, CDC& dc, const CAnchorHaitiArea& area, int number) {
    const double length = area.m_line.GetTotalLength();
    // A line without length has no middle to carry the caption. The negated comparison turns away
    // a NaN as well as 0.
    if (!(length > 0)) return;
    const ScopedTextColour blue(dc, kAreaBlue);
    // On a line rising to the right the text ends at the middle and sits above it, to the left,
    // which keeps it clear of the slope; on the other side it is mirrored.
    const ScopedTextAlign inTheOpen(
        dc, {area.m_line.IsRightUpper() ? TextAlign::Right : TextAlign::Left, TextAlign::Bottom});
    painter.text(area.m_line.GetDistancePoint(length / 2), format(" 範囲 %d ", number));
    painter.circle(area.m_bBottomFirst ? area.m_endPt : area.m_startPt, 3);
}

void drawArranged(AnchorPainter& painter, const CAnchor& anchor, int number, const CAnchor* current,
                  const CAnchorData& data) {
    // The current anchor is recognised by its address, so callers must pass the element of the
    // area itself and not a copy.
    painter.usePen(Pen::solid(colourOf(anchor), &anchor == current ? kThick : 1));
    // Until both ends are known there is no line to draw, and a small circle at the head stands
    // for the anchor.
    if (anchor.m_drawHeadPt.IsValidPoint() && anchor.m_freeEndPt.IsValidPoint()) {
        painter.line(anchor.m_drawHeadPt, anchor.m_freeEndPt);
    } else {
        painter.circle(anchor.m_headPt, 3);
    }

    if (data.m_orderMode == ANC_FLOW_GEOTEXTILE) return painter.numberBesideSheet(anchor, number);
    if (painter.bondBody(anchor, anchor.m_element.drillDiameter)) painter.numberBeyondTip(anchor, number);
    // The order texts appear on all arranged anchors as soon as one of them is current, not just
    // on that one. A place order of 0 shows as dashes.
    if (data.m_orderMode == ANC_FLOW_ORDER && current) {
        const CString order = anchor.m_placeOrder > 0 ? format("打設%d", anchor.m_placeOrder) : "打設 ---";
        painter.textBeforeHead(anchor, order, data.groundRisesRight());
    }
}

}  // namespace

void CAnchorData::DrawForVer6(CDC* dc, ViewInf* view, bool withGround) {
    if (!dc || !view) return;
    if (withGround) DrawTikei(dc, view);
    if (m_activeNum == -1)
        DrawHaitiArea(dc, view);
    else
        DrawAnchorDataVer6(dc, view);
    drawImpoundedWater(dc, view, *this);
    if (withGround) DrawCrack(dc, view);
    DrawGeotextileSvSlice(dc, view);
}

void CAnchorData::DrawTikei(CDC* dc, ViewInf* view) const {
    if (!dc || !view || !ground()) return;
    const ScopedTextBackground transparent(*dc, TextBackground::Transparent);
    ground()->Draw(dc, view);
    if (const CSpSlideFace* slip = m_pCase->slipFace(m_pCondList); slip && !m_pCase->IsRepeatCaseSetting()) {
        // This setting is static and shared by the slip faces, so it must be given this case's
        // ground before Draw.
        CSpSlideFace::SetTopograph(ground());
        slip->Draw(dc, view);
    }
    if (const CSpWaterLevel* water = m_pCase->waterLevel(m_pCondList)) water->Draw(dc, view);
    for (CSpOverLoad* load : m_pCase->activeLoads(m_pCondList)) {
        // The load is given the ground first, as Draw takes no ground of its own.
        load->SetDrawingData(ground());
        load->Draw(dc, view);
    }
}

void CAnchorData::DrawCrack(CDC* dc, ViewInf* view) const {
    if (dc && view && ground()) drawTensionCrack(*dc, *view, *m_pCase, m_pCondList);
}

void CAnchorData::DrawAnchorDataVer6(CDC* dc, ViewInf* view) {
    if (!dc || !view) return;
    AnchorPainter painter(*dc, *view, kStepFont, kOnBaseline);
    // Hiding the calculated anchors does not leave the section empty: the arrangement is drawn in
    // their place.
    if (m_calcArray.empty() || m_bHideAnchor) {
        drawStepFromArrangement(painter, *this, m_areaArray.GetFullAreaAnchor(), view->GetFontMultiple());
    } else {
        drawStepFromResults(painter, *this, m_areaArray.GetFullAreaAnchor());
    }
}

void CAnchorData::DrawHaitiArea(CDC* dc, ViewInf* view) {
    if (!dc || !view) return;
    AnchorPainter painter(*dc, *view, kAreaFont, kOnBaseline);
    for (int i = 0; i < m_areaArray.GetSize(); ++i) {
        const CAnchorHaitiArea& area = *m_areaArray.GetAt(i);
        painter.usePen(Pen::solid(i == m_areaArray.currentArea ? kCurrentAreaBlue : kAreaBlue, kThick));
        area.m_line.DrawSimple(dc, view);
        // Captions appear while some area is current, and number the areas in array order, unlike
        // the anchors below.
        if (m_areaArray.currentArea != -1) drawAreaCaption(painter, *dc, area, i + 1);
    }

    const CAnchor* current = m_areaArray.currentAnchor();
    int number = 0;
    // A second pass lays the anchors over the area lines. Their number runs on from area to area
    // in Y order: after a first area with three anchors the next begins at 4.
    for (const CAnchorHaitiArea* area : m_areaArray.GetArrayYorder(true)) {
        for (const CAnchor& anchor : area->anchors) drawArranged(painter, anchor, ++number, current, *this);
    }
}

void CAnchorData::DrawGeotextileSvSlice(CDC* dc, ViewInf* view) const {
    if (!dc || !view || !ground() || !m_bShowSvSlice || !m_pSvSliceArray) return;
    // An index outside the array gives no sheet, and the slices are then left out, as they are for
    // a sheet that does not act on the slip surface.
    const CAnchor* sheet =
        hasIndex(*m_pSvSliceArray, m_svSliceAnchor) ? (*m_pSvSliceArray)[m_svSliceAnchor] : nullptr;
    if (!sheet || !actsOnSlip(*sheet)) return;

    AnchorPainter painter(*dc, *view, kSliceFont, {TextAlign::Centre, TextAlign::Top});
    painter.usePen(Pen::solid(kAreaBlue));
    const auto number = [&](const CDPoint& at, int index, bool highlighted) {
        // Font and colour last for one number, so a highlighted one does not alter those after it.
        const ScopedFont font(*dc, scaledFont(highlighted ? kHighlightFont : kSliceFont, *view));
        const ScopedTextColour colour(*dc, highlighted ? kHighlightRed : kAreaBlue);
        painter.text(at, format("%d", index + 1));
    };

    const AnchorageStrip strip(*sheet, *m_pCase, m_pCondList);
    for (int i = 0; i < strip.slices().GetSize(); ++i) {
        const CSlice& slice = *strip.slices().GetSlicePtr(i);
        number({slice.GetCenterX(), slice.GetCenterBottomY()}, i, i == m_svSliceHigh1);
        // Each slice draws only its left edge, since its right edge is the next one's left. The
        // last right edge follows after the loop, so three slices give four lines.
        painter.line({slice.GetLeftX(), slice.GetLeftTopY()}, {slice.GetLeftX(), slice.GetLeftBottomY()});
        for (int layer = 0; layer < slice.GetTisoCount(); ++layer) {
            // A layer is highlighted only if its slice is too: with m_svSliceHigh1 at 2 and
            // m_svSliceHigh2 at 0, the slice number 3 and the layer number 1 within it stand out.
            number(slice.Juushin(layer), layer, i == m_svSliceHigh1 && layer == m_svSliceHigh2);
        }
    }
    if (const CSlice* last = strip.slices().GetSlicePtrLast()) {
        painter.line({last->GetRightX(), last->GetRightTopY()}, {last->GetRightX(), last->GetRightBottomY()});
    }
}

void CAnchorData::Draw(CDC* dc, ViewInf* view) const {
    if (!dc || !view) return;
    DrawTikei(dc, view);
    DrawAnchorData(dc, view);
    drawImpoundedWater(dc, view, *this);
    DrawCrack(dc, view);
}

void CAnchorData::DrawAnchorData(CDC* dc, ViewInf* view) const {
    if (!dc || !view) return;
    AnchorPainter painter(*dc, *view, kOlderModelFont, {TextAlign::Centre, TextAlign::Bottom});
    const ScopedBrush filled(*dc, Brush::solid(kAreaBlue));
    for (const auto& step : m_stepArray) {
        step->m_rangeLine.DrawSegment(dc, view, Pen::solid(kCurrentAreaBlue, kThick));
        painter.usePen(Pen::solid(kAreaBlue));
        painter.circle(step->m_basePt, 4);
        for (const CAnchor& anchor : step->anchors) painter.circle(anchor.m_headPt, 2);
    }

    const auto draw = [&](const CAnchor& anchor, int number, const Pen& pen) {
        if (!anchor.m_bPlaced) return;
        // A number of 0 or less leaves out the label but still draws the anchor. The offset is
        // scaled with the font, so the gap to the tip grows with the text.
        if (number > 0)
            painter.numberBeyondTip(anchor, number, -painter.upwards() * 15 * view->GetFontMultiple());
        painter.usePen(pen);
        painter.line(anchor.m_headPt, anchor.m_freeEndPt);
        painter.bondBody(anchor, m_tendon.drillDiameter);
    };
    if (m_activeNum != -1) {
        for (int i = 0; i < GetSizeAllAnchor(); ++i) {
            // Here m_activeNum is the index of the last anchor in place: 2 gives three solid
            // anchors, where drawStepFromResults would give two.
            draw(*GetArrayAnchor(i), GetArrayAnchor(i)->m_labelNo, stepPen(kBlack, i <= m_activeNum));
        }
        return;
    }
    const auto direction = groundRisesRight() ? SlopeDirection::RisesRight : SlopeDirection::RisesLeft;
    for (int i = 0; i < GetSizeStep(); ++i) {
        for (const CAnchor& anchor : m_stepArray[i]->anchors) {
            // The rank is worked out afresh for each step and depends on the direction of the
            // slope, whereas the branch above uses the stored label. The selected anchor is
            // matched by address and drawn thick.
            draw(anchor, GetRankAnchorPosition(&anchor, true, i, direction),
                 Pen::solid(kBlack, &anchor == m_pSelAnchor ? kThick : 1));
        }
    }
}

}  // namespace oru
