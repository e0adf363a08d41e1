/*
 * Calculates the safety factors and the required force on the one slip surface that the section
 * gives. The run checks the case, prepares a driver for its method, fills slices_ and reports the
 * results. The drawing and its extent read the same slices_ afterwards, until discardResult
 * empties it.
 */
#include "examples/host/analysis.h"
#include "examples/host/calculable.h"
#include "examples/host/failure.h"
#include "examples/host/method_data.h"
#include "model/shapes/slide_face.h"
#include "model/values/units.h"
#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"

namespace oru::host {
namespace {

/// The values of a slice take about this many device units.
constexpr double kLabelWidth = 50;

class GivenSurface : public Analysis {
public:
    using Analysis::Analysis;

    void run(Report& report) override {
        CCase& analysisCase = section_.analysisCase;
        requireCalculable(analysisCase, section_.conditions);

        CCalcDriver driver;
        driver.SetDataPtr(&analysisCase, &section_.conditions);
        driver.CreateCalc(nullptr);
        if (analysisCase.IsTakuchiSiki()) takeMomentsAboutCentre(driver);
        requireMethodData(driver, analysisCase, section_.conditions);
        // The slices have to be filled before the driver calculates, since both calls below work
        // on them.
        slices_.SetSliceArray(&section_.conditions, &analysisCase);

        double fs = 0, fsSeismic = 0, force = 0, forceSeismic = 0;
        driver.KeisanFsPr(&fs, &fsSeismic, &force, &forceSeismic, analysisCase.plannedFs,
                          analysisCase.plannedFsSeismic, &slices_);
        // KeisanFsPr rounds the factors whatever the switch.
        if (!CUnitFilter::IsEnableRoundValue() && isvalids(fs) &&
            (isvalids(fsSeismic) || !hasSeismic(analysisCase.GetQuake()))) {
            // This replaces only the two factors; the forces keep their values from the first
            // call. It is skipped when a factor is invalid, but a missing seismic factor matters
            // only if the case has an earthquake.
            driver.KeisanFs(&fs, &fsSeismic, &slices_);
        }
        // A method that divides by the driving forces gives no factor where they sum to nothing or less.
        if (!isvalids(fs) && !(slices_.GetTotalT() > 0))
            throw Failure("no fs: nothing drives the mass downhill");
        report.add("fs", fs);
        if (hasSeismic(analysisCase.GetQuake())) report.add("fs_seismic", fsSeismic);
        report.add("required_force", force);
        report.add("slices", slices_.GetSize());
    }

    void discardResult() override { slices_.Init(); }

    Extent extent() const override {
        Extent shown = Analysis::extent();
        // The centre of the first arc is brought into view, though it can lie far above the
        // ground. Without a slip surface, or an arc in it, the section's own extent stands.
        if (const auto arc = slices_.slipSurface() ? slices_.slipSurface()->GetFirstArc() : std::nullopt) {
            include(shown, arc->centre);
        }
        return shown;
    }

    void draw(CDC& dc, ViewInf& view) override {
        Analysis::draw(dc, view);
        const auto isNarrow = [&](const CSlice& slice) {
            return slice.GetWidth() * view.scale() < kLabelWidth;
        };
        // Values are shown only if fewer than a third of the slices are narrow: of 30 slices, 9
        // narrow ones give 27 < 30 and keep them, 10 hide them. With no slices the test is 0 < 0,
        // so they are off.
        const int values = 3 * std::ranges::count_if(slices_.slices(), isNarrow) < slices_.GetSize();
        const SHOWINFO labels{
            .slices = 1, .weight = values, .number = 1, .baseAngle = values, .baseLength = values};
        slices_.Draw(&dc, &view, &labels);
    }

private:
    void takeMomentsAboutCentre(CCalcDriver& driver) const {
        double x = 0, y = 0, radius = 0;
        // The radius is read only because GetOR fills it along with the centre.
        if (!section_.analysisCase.slipFace(&section_.conditions)->GetOR(x, y, radius)) {
            throw Failure("slip: methods 19 and 20 need a circle");
        }
        driver.setArcCentre(x, y);
    }

    CSliceList slices_;
};

}  // namespace

std::unique_ptr<Analysis> givenSurface(Section& section) {
    return std::make_unique<GivenSurface>(section);
}

}  // namespace oru::host
