// Drawing the slices with their labels, the impounded level and the crack.

#include <algorithm>
#include <cstdlib>

#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "model/geometry/view.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/water_level.h"
#include "model/values/units.h"
#include "orucalc/slice_list.h"
#include "platform/base/scoped.h"
#include "platform/graphics/device_context.h"

namespace oru {
namespace {

// Draw selects the font, colours and pen, lets a SlicePainter draw and label one slice after
// another, then lays the impounded level and the crack over them. The painter relies on those
// selections and on the view being aimed at the same device context, so it works only inside Draw.
// Drawing isn't read-only: labelling a base also refreshes the slice's own strength. Positions are
// computed in model units and converted to device units before text is placed.
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr Pen kSidePen = Pen::solid(RGB(32, 32, 32));
constexpr Pen kLeaderPen = Pen::solid(kRed);

// In device units, at a font multiple of 1.
constexpr int kLineHeight = 10;
constexpr int kLabelWidth = 50;
constexpr int kLayerMark = 2;
constexpr int kSliceMark = 3;

// Only the value 1 turns a label on; other nonzero values count as off.
bool isOn(int showSwitch) {
    return showSwitch == 1;
}

CString labelOf(std::string_view pattern, double value, const char* whenUndefined) {
    return isvalids(value) ? format(pattern, value) : whenUndefined;
}

/// Draws one slice after another, with the list's font and side pen selected.
class SlicePainter {
public:
    SlicePainter(CSliceList& list, CDC& dc, const ViewInf& view, const SHOWINFO& show)
        : list_(list),
          dc_(dc),
          view_(view),
          show_(show),
          case_(list.analysisCase()),
          step_(view.outputMode ? -kLineHeight * view.GetFontMultiple() : kLineHeight) {}

    void draw(int i) {
        CSlice& slice = *list_.GetSlicePtr(i);
        const bool isLast = i == list_.GetSize() - 1;
        if (!hidesLeftSide(i)) view_.Line(slice.GetPointLeft(0), slice.GetPointLeft(slice.GetTisoCount()));
        // Neighbours share a side, so each slice draws its left one and only the last draws its
        // right one as well.
        if (isLast) view_.Line(slice.GetPointRight(0), slice.GetPointRight(slice.GetTisoCount()));

        if (isOn(show_.coordinates)) labelCoordinates(slice, isLast);
        int skipped = 0;
        // An arc base adds one more part after the layers: a slice with 3 layers has 4 parts to
        // label.
        const int layers = slice.GetTisoCount() + (slice.baseArc() ? 1 : 0);
        // Each pass overwrites the value, so the lowest part's skipped line is what reaches
        // labelBase.
        for (int layer = 0; layer < layers; ++layer) skipped = labelLayer(slice, layer);
        if (isOn(show_.number)) labelNumber(slice, i);
        if (isOn(show_.centroids)) {
            markElevation(slice.TotalJuushin(case_));
            markElevation(slice.TotalJuushinBtm(case_));
        }
        labelBase(slice, skipped);
    }

private:
    /// Without values to tell them apart, the slices of the crack block look like one.
    bool hidesLeftSide(int i) const {
        const CrackBlock& block = list_.crackBlock();
        // For the block 4 to 6, the left sides of 5 and 6 are left out and that of 4 is drawn.
        return !show_.HasValueLabel() && block.contains(i) && i != block.first;
    }

    /// Writes lines one under the other, and answers the height that they take.
    int writeLines(CPoint at, const CStringArray& lines) {
        // Takes the sign of the line step, so it is negative in output mode, and 0 when there are
        // no lines.
        int height = 0;
        for (const CString& line : lines) {
            dc_.TextOut({at.x, at.y + height}, line);
            height += step_;
        }
        return height;
    }

    // Labels the ends of every record on the left side. The right side is added only for the last
    // slice, since elsewhere the next slice labels it.
    void labelCoordinates(const CSlice& slice, bool rightSideToo) {
        const auto label = [this](const CDPoint& point) {
            writeLines(view_.LPtoDP(point), {format("X%.3lf", point.x), format("Y%.3lf", point.y)});
        };
        for (int i = 0; i < slice.GetDEVYsize(); ++i) {
            label(slice.GetPointLeft(i));
            if (rightSideToo) label(slice.GetPointRight(i));
        }
    }

    /// Answers the line skipped at the top of the layer's labels: 0 or one step.
    int labelLayer(const CSlice& slice, int layer) {
        const CPoint centre = view_.LPtoDP(slice.Juushin(layer));
        if (isOn(show_.centroids)) dc_.Ellipse(CRect::around(centre, kLayerMark));

        CStringArray lines;
        if (isOn(show_.area)) lines.push_back(format("A %.2lf", slice.GetArea(layer)));
        if (isOn(show_.unitWeight)) {
            lines.push_back(
                labelOf("γ%.2lf", slice.GetGanma(case_, layer, UnitWeightKind::ByWaterLevel), "γ?"));
        }
        if (isOn(show_.weight)) lines.push_back(labelOf("W %.2lf", slice.GetWeight(case_, layer), "W ?"));

        // The first line is left to the label of the slice's own centroid, where that is level with it.
        const int sliceCentreY = view_.LPtoDP(slice.TotalJuushin(case_)).y;
        // With a step of 10, centres at 203 and 200 lie 3 apart, less than 5, so the text starts
        // 10 further on. The step may be negative, hence the absolute values.
        const int skipped = std::abs(centre.y - sliceCentreY) < std::abs(step_) / 2 ? step_ : 0;
        writeLines({centre.x, centre.y + skipped}, lines);
        return skipped;
    }

    /// The crack block is numbered as one slice.
    void labelNumber(const CSlice& slice, int i) {
        const CrackBlock& block = list_.crackBlock();
        if (block.contains(i) && i != block.first) return;
        const int number = block.mergedIndex(i) + 1;
        const ScopedTextAlign above(dc_, {TextAlign::Centre, TextAlign::Bottom});
        // The text is centred on the middle of the top record with its bottom edge there, so the
        // number stands above the slice.
        dc_.TextOut(view_.LPtoDP(slice.GetCenterX(), slice.records().front().mid()), format("%d", number));
    }

    void markElevation(const CDPoint& point) {
        const CPoint at = view_.LPtoDP(point);
        dc_.Ellipse(CRect::around(at, kSliceMark));
        dc_.TextOut(at, format("Y %.3lf", point.y));
    }

    /// Also brings the slice's own strength up to date.
    CStringArray baseLabels(CSlice& slice) const {
        CStringArray lines;
        double c = kUndefined;
        double phi = kUndefined;
        // When no strength is found, both labels are left out and the stored strength keeps its
        // former value.
        if (slice.GetCF(list_.conditions(), case_, &c, &phi)) {
            slice.ownC = c;
            slice.ownPhi = phi;
            if (isOn(show_.cohesion)) lines.push_back(labelOf("Ｃ%.3lf", c, "Ｃ?"));
            if (isOn(show_.friction)) lines.push_back(labelOf("φ%.3lf", phi, "φ?"));
        }
        if (isOn(show_.baseAngle)) {
            const double angle = slice.GetBottomAngle(case_);
            // The sign is turned for a mass that rises to the left, so a base falling to the right
            // at 30 degrees reads α30.000. Subtracting from 0 keeps a level base at 0.000, where
            // plain negation would print -0.000.
            lines.push_back(format("α%.3lf", toDegrees(list_.IsRightUpper() ? angle : 0 - angle)));
        }
        if (isOn(show_.baseLength)) lines.push_back(format("L %.3lf", slice.GetLength()));
        if (isOn(show_.poreForce)) lines.push_back(format("U%.3lf", shownPoreForce(slice)));
        return lines;
    }

    double shownPoreForce(const CSlice& slice) const {
        const double poreForce = slice.GetU(case_);
        const SliceStatics& statics = slice.statics(*case_);
        if (!CCase::GetNU0() || !isvalids(statics.weight)) return poreForce;
        // With the switch on, the force shown is capped at the normal part of the weight: for a
        // weight of 100, a cosine of 0.8 and a force of 120, it shows 80. With it off, or without
        // a valid weight, it shows 120.
        return std::min(poreForce, round(statics.cosAngle * statics.weight, Quantity::NormalForce));
    }

    /// The labels stand at the base, on its upslope side; where the last layer's labels skipped a line,
    /// they stand that line lower and half of it aside, and a leader ties them to the base.
    void labelBase(CSlice& slice, int drop) {
        constexpr double kAnchor = 0.25;  // of the base, from its left end
        // For a base from x 2 to 6 the anchor is at x 3; on an arc it is the point at the same
        // fraction along it.
        const double straightX = slice.GetLeftX() + kAnchor * (slice.GetRightX() - slice.GetLeftX());
        const CPoint anchor = view_.LPtoDP(slice.baseArc() ? slice.baseArc()->GetMid(kAnchor)
                                                           : CDPoint(straightX, slice.GetBottomY(straightX)));
        const bool toRight = list_.IsRightUpper();
        const int width = kLabelWidth * view_.GetFontMultiple();
        const int aside = std::abs(drop) / 2;
        // With a drop of 10 and a width of 50, an anchor at x 100 puts the text at 105 when the
        // mass rises to the right. Otherwise it starts at 45 and its box ends at 95, clear of the
        // anchor on the other side.
        const CPoint at{toRight ? anchor.x + aside : anchor.x - aside - width, anchor.y + drop};

        const ScopedTextColour colour(dc_, kNavy);
        const int height = writeLines(at, baseLabels(slice));
        // Text that stands at the anchor itself needs no leader, and without text there is nothing
        // to lead to.
        if (height == 0 || drop == 0) return;
        const CPoint left{at.x, at.y + height};
        const CPoint right{at.x + width, at.y + height};
        // Runs from the anchor to the nearer end of the last line's edge and on along it to the
        // far end, so the text sits on the leader.
        const CPoint leader[] = {anchor, toRight ? left : right, toRight ? right : left};
        const ScopedPen pen(dc_, kLeaderPen);
        dc_.Polyline(leader);
    }

    CSliceList& list_;
    CDC& dc_;
    const ViewInf& view_;
    const SHOWINFO& show_;
    const CCase* case_;
    // 10 normally, but -30 in output mode at a font multiple of 3, so comparisons of size take its
    // absolute value.
    int step_;  // from one line of text to the next
};

}  // namespace

void CSliceList::Draw(CDC* dc, ViewInf* view, const SHOWINFO* show) {
    // With slices switched off, the water level and the crack aren't drawn either.
    if (!dc || !view || !show || show->slices == 0) return;
    // The view draws through its own device context, so it is aimed at this one until the function
    // returns. The scoped objects need names: an unnamed one would end, and undo its selection, on
    // the same line.
    const ScopedValue target(view->dc, dc);
    const int height = kLineHeight * view->GetFontMultiple();
    const ScopedFont font(*dc, {.height = height, .width = height / 2, .weight = Font::kThin});
    const ScopedTextAlign align(*dc, {});
    const ScopedTextColour colour(*dc, kBlack);
    const ScopedPen sidePen(*dc, kSidePen);

    SlicePainter painter(*this, *dc, *view, *show);
    for (int i = 0; i < GetSize(); ++i) painter.draw(i);

    // DrawBaseWater selects no pen of its own, so this one colours the impounded level. DrawCrack
    // brings its own pens.
    const ScopedPen waterPen(*dc, kLeaderPen);
    DrawBaseWater(dc, view);
    DrawCrack(dc, view);
}

void CSliceList::DrawBaseWater(CDC* dc, ViewInf* view) const {
    if (!dc || !view || !impounded_ || !case_) return;
    // Without a slip face the mass is taken to rise to the right.
    const CSpSlideFace* face = case_->slipFace(conditions_);
    const Extent& extent = conditions_->extent;
    const double level = case_->impounding.level;
    CSpWaterLevel::LineWaterLev(dc, view, !face || face->IsRightUpper(), extent.xmin, level, extent.xmax,
                                level);
}

void CSliceList::DrawCrack(CDC* dc, ViewInf* view) const {
    if (!dc || !view || !crack_.exists()) return;
    crack_.line.DrawSegment(dc, view, Pen::solid(kNavy));
    if (!crack_.hasWater()) return;

    const ScopedPen pen(*dc, Pen::dashed(kBlue));
    const CDPoint& point = crack_.waterPoint;
    const Extent& extent = conditions_->extent;
    // SetJanbu set the flag when the mass rises to the right: the water line then runs from the
    // crack to the right edge of the extent, otherwise from the left edge to the crack.
    if (point.GetFlag()) {
        CSpWaterLevel::LineWaterLev(dc, view, false, point.x, point.y, extent.xmax, point.y);
    } else {
        CSpWaterLevel::LineWaterLev(dc, view, true, extent.xmin, point.y, point.x, point.y);
    }
}

}  // namespace oru
