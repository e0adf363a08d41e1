// The section at a stage of the cut, and the marks of the cut levels.

#include "countermeasures/anchor_painter.h"
#include "model/cases/condition_list.h"
#include "model/shapes/load.h"
#include "orucalc/construction.h"
#include "platform/base/scoped.h"

namespace oru {
namespace {

constexpr Font kLabelFont{12, 6, Font::kExtraLight};

struct MarkStyle {
    COLORREF colour;
    int radius;  // device units
};
constexpr MarkStyle kLevelMark{RGB(192, 112, 112), 2};
constexpr MarkStyle kCurrentLevelMark{RGB(0, 0, 192), 4};

/// Draws a bound model. Outside the construction flow it shows the anchor case alone.
class StagePainter {
public:
    StagePainter(const CConstructionData& model, CDC& dc, ViewInf& view)
        : model_(model), dc_(dc), view_(view) {}

    // Has to hold before a painter is built: the constructor takes references to the context and
    // the view, and plannedGround dereferences the case and its ground unchecked.
    static bool canDraw(const CConstructionData& model, const CDC* dc, const ViewInf* view) {
        return dc && view && model.m_pCase && model.m_pCase->ground(model.m_pCondList);
    }

    void drawSection(bool withSlip) const;
    void markLevel(double level, const MarkStyle& style) const;

private:
    bool isStaged() const { return model_.m_nFlow == ANC_FLOW_CONSTRUCTION; }
    // Outside the construction flow the requested source is ignored and the anchor case answers
    // for ground, water, loads and slip alike.
    const CCase& caseOf(StageSource source) const {
        return *(isStaged() ? model_.caseOf(source) : model_.m_pCase);
    }
    const CSpTopograph& plannedGround() const { return *model_.m_pCase->ground(model_.m_pCondList); }
    const CSpTopograph& groundBefore() const {
        // The base case may have no ground, and then the planned ground stands in, so callers can
        // rely on a reference.
        const CSpTopograph* ground = caseOf(StageSource::BaseCase).ground(model_.m_pCondList);
        return ground ? *ground : plannedGround();
    }

    void drawSlip(const CConstructionHeight* stage) const;
    void drawWater(const CConstructionHeight* stage) const;
    void drawLoads(const CShape& ground) const;
    void drawPlan() const;
    void labelEnd(const CDPoint& point, const char* label) const;

    const CConstructionData& model_;
    CDC& dc_;
    ViewInf& view_;
};

void StagePainter::drawSection(bool withSlip) const {
    const ScopedTextBackground transparent(dc_, TextBackground::Transparent);
    const ScopedPen dotted(dc_, Pen::dotted(kBlack));
    const CConstructionHeight* stage = model_.stageAt(model_.m_nActiveNum);
    // Only a valid stage supplies the main ground line. Without a stage, or with one that failed
    // to build, the ground before the cut takes its place, and the loads are set on that line too.
    const CSpTopograph& ground = stage && stage->m_bValid ? stage->m_ground : groundBefore();

    if (stage) groundBefore().DrawSimple(&dc_, &view_);
    ground.Draw(&dc_, &view_);
    // The shape of an invalid stage is still shown, but only in the simple form and on top of the
    // full ground line.
    if (stage && !stage->m_bValid) stage->m_ground.DrawSimple(&dc_, &view_);
    if (withSlip) drawSlip(stage);
    drawWater(stage);
    drawLoads(ground);
    if (withSlip && model_.m_pCase->IsCalcBishopJanbu()) model_.DrawCrack(&dc_, &view_);
    drawPlan();
    if (isStaged()) {
        labelEnd(model_.m_ptCutStart, "切土開始位置");
        labelEnd(model_.m_ptCutEnd, "切土終了位置");
    }
}

void StagePainter::drawSlip(const CConstructionHeight* stage) const {
    const bool ofStage = stage && stage->m_slip.GetSize() > 0;
    // The topograph is static state shared by slip faces, and here it points into the stage. The
    // guard below resets it on leaving, so that no later drawing uses this stage's ground.
    CSpSlideFace::SetTopograph(ofStage ? &stage->m_ground : nullptr);
    const ScopeExit forgetGround([] { CSpSlideFace::SetTopograph(nullptr); });

    const CSpSlideFace* entered = caseOf(model_.m_nSlipSource).slipFace(model_.m_pCondList);
    // The stage's own slip comes first. Failing that, the entered slip is fitted to the base case
    // in the construction flow, and drawn as entered elsewhere. A fit that yields nothing draws
    // nothing.
    if (ofStage) {
        stage->m_slip.Draw(&dc_, &view_);
    } else if (entered && isStaged() && model_.m_pBaseCase) {
        const auto fitted = model_.GetExpandSlideFace(model_.m_pBaseCase.get(), entered);
        if (fitted) fitted->Draw(&dc_, &view_);
    } else if (entered) {
        entered->Draw(&dc_, &view_);
    }
}

void StagePainter::drawWater(const CConstructionHeight* stage) const {
    const CSpWaterLevel* water = caseOf(model_.m_nWaterSource).waterLevel(model_.m_pCondList);
    // The source case must have a water level for anything to be drawn; the stage's own line then
    // takes precedence if it has points.
    if (water) (stage && stage->m_water.GetSize() > 0 ? stage->m_water : *water).Draw(&dc_, &view_);
}

void StagePainter::drawLoads(const CShape& ground) const {
    for (const CSpOverLoad* load : caseOf(model_.m_nLoadSource).activeLoads(model_.m_pCondList)) {
        // Works on a copy, because SetDrawingData ties the load to the ground of this stage and
        // the case's own load must not change.
        CSpOverLoad standing = *load;
        standing.SetDrawingData(&ground);
        standing.Draw(&dc_, &view_);
    }
}

void StagePainter::drawPlan() const {
    for (const CDPoint& vertex : plannedGround().points()) {
        if (vertex.IsValidPoint()) vertex.Draw(&dc_, &view_);
    }
    plannedGround().DrawSimple(&dc_, &view_);
}

// A leader into the open, with the label above its level part and the elevation below.
void StagePainter::labelEnd(const CDPoint& point, const char* label) const {
    if (!point.IsValidPoint()) return;
    // The sign steers the whole leader: -1 runs it to the left, 1 to the right.
    const int outwards = caseOf(StageSource::BaseCase).IsRightUpper(model_.m_pCondList) ? -1 : 1;
    const int multiple = view_.GetFontMultiple();
    // Device y grows downwards on the screen but upwards in output mode, so the sign flips. With a
    // multiple of 1 on the screen, the label goes to knee.y - 2 and the elevation to knee.y + 14.
    const int upwards = view_.outputMode ? multiple : -multiple;
    const double printedLeader = 0.025 * model_.m_pCondList->GetWidth();

    const CPoint foot = view_.LPtoDP(point);
    // In output the leader is sized in model units, so it scales with the section: a width of 200
    // m gives 5 m sideways and 5 m up. On the screen it is a fixed 20 units each way.
    const CPoint knee = view_.outputMode ? view_.LPtoDP(point + CDPoint(outwards, 1) * printedLeader)
                                         : foot + CPoint{20 * outwards, -20};
    const CPoint end = knee + CPoint{84 * multiple * outwards, 0};
    const ScopedPen solid(dc_, Pen::solid(kBlack));
    dc_.Polyline(std::array{foot, knee, end});

    const ScopedFont font(dc_, scaledFont(kLabelFont, view_));
    const ScopedTextColour red(dc_, kRed);
    const ScopedTextAlign align(dc_, {TextAlign::Left, TextAlign::Bottom});
    // The level part may run either way from the knee, and the text is left-aligned, so it starts
    // at the smaller x.
    const int left = std::min(knee.x, end.x);
    dc_.TextOut({left, knee.y + 2 * upwards}, label);
    dc_.TextOut({left, knee.y - 14 * upwards}, format("%.3fm", point.y));
}

void StagePainter::markLevel(double level, const MarkStyle& style) const {
    if (!isvalids(level)) return;
    // Looks for the level first between the ends of the cut, then anywhere on the ground before
    // it, and last on the planned ground. A level that meets none of them gets no mark.
    double x = groundBefore().GetX(level, model_.m_ptCutStart.x, model_.m_ptCutEnd.x);
    if (!isvalids(x)) x = groundBefore().GetX(level);
    if (!isvalids(x)) x = plannedGround().GetX(level);
    if (!isvalids(x)) return;

    const double reach = 0.07 * model_.m_pCondList->GetWidth();
    const ScopedPen pen(dc_, Pen::solid(style.colour));
    const ScopedBrush brush(dc_, Brush::solid(style.colour));
    // The line is centred on the crossing and spans 14 % of the section's width: 14 m for a width
    // of 100 m.
    dc_.Line(view_.LPtoDP(x - reach, level), view_.LPtoDP(x + reach, level));
    dc_.Ellipse(CRect::around(view_.LPtoDP(x, level), style.radius));
}

}  // namespace

void CConstructionData::Draw(CDC* dc, ViewInf* view) const {
    // A repeat case is drawn without slip surface and tension crack; the cut levels follow in both
    // cases.
    if (m_pCase && m_pCase->IsRepeatCaseSetting()) {
        DrawRepeatCase(dc, view);
    } else {
        DrawSiteiCase(dc, view);
    }
    // While rows are being edited, their levels replace those of the stored stages.
    if (m_bEditMode && m_pEditRows) {
        DrawEditHeightList(dc, view);
    } else {
        DrawCutHeightList(dc, view);
    }
}

void CConstructionData::DrawRepeatCase(CDC* dc, ViewInf* view) const {
    if (StagePainter::canDraw(*this, dc, view)) StagePainter(*this, *dc, *view).drawSection(false);
}

void CConstructionData::DrawSiteiCase(CDC* dc, ViewInf* view) const {
    if (StagePainter::canDraw(*this, dc, view)) StagePainter(*this, *dc, *view).drawSection(true);
}

void CConstructionData::DrawCutHeightList(CDC* dc, ViewInf* view) const {
    if (!StagePainter::canDraw(*this, dc, view)) return;
    const StagePainter painter(*this, *dc, *view);
    for (const auto& stage : m_heights) painter.markLevel(stage->m_dCutLevel, kLevelMark);
    const CConstructionHeight* current = stageAt(m_nActiveNum);
    // Drawn after the other marks so that its larger dot covers the ordinary one at the same
    // level. It is a screen aid and is left out of output.
    if (current && !view->outputMode) painter.markLevel(current->m_dCutLevel, kCurrentLevelMark);
}

void CConstructionData::DrawEditHeightList(CDC* dc, ViewInf* view) const {
    if (!m_pEditRows || !StagePainter::canDraw(*this, dc, view)) return;
    const StagePainter painter(*this, *dc, *view);
    for (const CDPoint& row : m_pEditRows->points()) painter.markLevel(row.y, kLevelMark);
    // The edited row is marked last, over its own ordinary mark.
    if (m_pEditCurrent) painter.markLevel(m_pEditCurrent->y, kCurrentLevelMark);
}

void CConstructionData::DrawCrack(CDC* dc, ViewInf* view) const {
    // Follows the source chosen for the slip surface, so that crack and slip belong to the same
    // case.
    const CCase* crackCase = caseOf(m_nSlipSource);
    if (dc && view && crackCase && crackCase->IsValidSimple()) {
        drawTensionCrack(*dc, *view, *crackCase, m_pCondList);
    }
}

}  // namespace oru
