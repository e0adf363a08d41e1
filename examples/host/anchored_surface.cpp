/*
 * Calculates the safety factor of a given slip surface as its anchors are placed, either one after
 * another or along the stages of a cut. The constructor hands the section to the driver and fixes
 * the flow; a run then clears the driver, calculates, and reads the steps that the driver leaves.
 * The driver holds pointers into the section, and drawing and export show its state, so a change
 * of input has to discard the results first.
 */
#include "examples/host/analysis.h"
#include "examples/host/calculable.h"
#include "examples/host/method_data.h"
#include "model/cases/scoped_shape.h"
#include "orucalc/anchor_driver.h"
#include "platform/base/arrays.h"

namespace oru::host {
namespace {

class AnchoredSurface : public Analysis {
public:
    explicit AnchoredSurface(Section& section) : Analysis(section) {
        CAnchorData& data = driver_.m_anchorData;
        driver_.SetOruData(&section.analysisCase, &section.conditions, nullptr, nullptr);
        data.SetData(nullptr, &section.conditions, &section.analysisCase);
        // The driver and its data each hold the flow, and both must name the same one.
        driver_.m_nCalcFlow = data.m_orderMode = section.cut ? ANC_FLOW_CONSTRUCTION : ANC_FLOW_ORDER;

        const AnchorPlan& plan = required(section.anchors, "anchors");
        data.m_planFs = section.analysisCase.plannedFs;
        data.m_formulaType = plan.formula;
        data.m_yokusiType = plan.effect;
        data.m_kakudoType = plan.slipAngle;
        data.m_bTanFaiCross = true;
        for (const CAnchor& row : plan.rows) data.m_areaArray.addAnchor(0, row, data.groundRisesRight());
        startAfresh();
    }

    void run(Report& report) override {
        requireOwnCentre(section_.analysisCase, "the anchor calculation");
        requireMethodData(section_.analysisCase, section_.conditions);

        startAfresh();
        // Without a cut the case can be checked before the calculation. With one, the check needs
        // the ground and slip surface of the stages as calculated, so it waits until CalcFsFix()
        // has run.
        if (!section_.cut) requireCalculable(section_.analysisCase, section_.conditions);
        driver_.CalcFsFix(nullptr);
        if (section_.cut) requireStagesCalculable();
        // The last step supplies the factor and the force without anchors, so with a cut they
        // belong to the last stage.
        const CRepMeshPoint& bare = *driver_.m_results.back()->m_pFixPoint;
        report.add("fs", bare.GetFs(false));
        report.add("required_force", bare.GetPr(false));

        std::vector<double> factors;
        for (const auto& step : driver_.m_results) {
            // Without a cut, a step that has no anchor yet is left out, since its factor is no
            // result of an anchor. With a cut every step stays, also one before the first anchor.
            if (section_.cut || step->m_nAnchorNum > 0) factors.push_back(step->m_pFixPoint->GetAncFs(false));
        }
        report.add("fs_steps", factors);
        report.add("fs_anchored", factors.back());
    }

    void discardResult() override { startAfresh(); }

    Extent extent() const override {
        Extent shown = Analysis::extent();
        // A section 50 m wide gets 2.5 m more at the top.
        if (section_.cut) shown.ymax += 0.05 * section_.conditions.GetWidth();  // for the label at its top
        for (const CAnchor* anchor : driver_.m_anchorData.m_calcArray) include(shown, anchor->m_tipPt);
        const auto surface = section_.analysisCase.slipSurface(&section_.conditions);
        // Only a surface with an arc has a centre to show; a missing surface or a plain polyline
        // adds nothing.
        if (const auto arc = surface ? surface->GetFirstArc() : std::nullopt) include(shown, arc->centre);
        return shown;
    }

    void draw(CDC& dc, ViewInf& view) override { driver_.Draw(&dc, &view); }

    bool exportTo(CDxfSave& writer, ViewInf& view) override {
        return driver_.m_anchorData.DXFSave(&writer, &view);
    }

private:
    /// The driver adds to the steps that it has, and works on its own copy of the base case.
    void startAfresh() {
        driver_.ClearData_Result();
        // The stages are planned again after the clearing, so that a run starts from the section
        // as it now is.
        if (!section_.cut) return;
        planStages(driver_.m_construction, section_);
        driver_.m_construction.SetActiveNum(-1);
    }

    /// Each stage as it was calculated: on its own ground and strata, with its own part of the slip surface.
    void requireStagesCalculable() {
        const CConstructionData& model = driver_.m_construction;
        for (int index = 0; index < countOf(model.m_heights); ++index) {
            CConstructionHeight& stage = *model.m_heights[index];
            if (!stage.m_bValid) continue;
            // The ground and the slip surface of the stage are put into a copy, so the case that
            // the driver holds keeps its own. The two scopes end with the iteration, before the
            // next stage is set up.
            CCase staged = *model.caseOf(model.m_nSlipSource);
            const ScopedShape ground(staged, section_.conditions, stage.m_ground);
            const ScopedShape slip(staged, section_.conditions, stage.m_slip);
            requireCalculable(staged, section_.conditions, format(" in stage %d of the cut", index + 1));
        }
    }

    CAnchorDriver driver_;
};

}  // namespace

std::unique_ptr<Analysis> anchoredSurface(Section& section) {
    return std::make_unique<AnchoredSurface>(section);
}

}  // namespace oru::host
