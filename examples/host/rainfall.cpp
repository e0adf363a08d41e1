/*
 * Calculates a given slip surface hour by hour through a storm. The constructor gives the driver
 * its rain, output times and colours; run then writes seepage results to a temporary folder, loads
 * them back, and has the driver calculate a safety factor for each output time. The hour with the
 * lowest factor becomes the driver's current step, which the export reads. The section before the
 * rain is held as a second analysis, which reports first and supplies the extent.
 */
#include <cstdlib>
#include <filesystem>

#include "examples/host/analysis.h"
#include "examples/host/cut_limits.h"
#include "examples/host/failure.h"
#include "examples/host/head_field.h"
#include "examples/host/method_data.h"
#include "model/shapes/slide_face.h"
#include "orucalc/perco_driver.h"
#include "orucalc/rain_graph.h"
#include "platform/base/scoped.h"

namespace oru::host {
namespace {

// The width of the section is divided by this: one 80 wide gets columns 2 wide.
constexpr double kMeshColumns = 40;
constexpr int kGraphHeight = 300;

class Rainfall : public Analysis {
public:
    // Keeps references into the section, which must therefore outlive this object.
    explicit Rainfall(Section& section) : Analysis(section), storm_(required(section.storm, "rainfall")) {
        driver_.m_RainWave = storm_.wave;
        // Output times start at hour 1, so index i stands for hour i + 1; run relies on this to
        // name the worst hour.
        for (int hour = 1; hour <= storm_.hours; ++hour) driver_.m_OutputTimes.push_back({1.0 * hour});
        driver_.m_nHeader[CPercoDriver::kOutputTimeCount] = storm_.hours;
        driver_.SetOrudata(&section.conditions, &section.analysisCase, nullptr, nullptr);

        driver_.m_bShowMesh = driver_.m_bShowGradation = true;
        driver_.m_nGradationArray = ResultStepRec::kPressureHead;
        driver_.m_crGradation[3] = RGB(90, 150, 235);  // the highest pressure
        driver_.m_crGradation[4] = RGB(205, 232, 235);
        driver_.m_crGradation[5] = RGB(245, 222, 165);  // the strongest suction
        driver_.m_DrawSet.bRainBar = true;
        driver_.m_DrawSet.crRain = RGB(150, 200, 255);
    }

    void run(Report& report) override {
        // The water line of each hour is known before any is calculated.
        loadResults();
        // Without water lines from the driver this check is passed over.
        if (driver_.m_pWaterLines) requireCuttableHours(section_, *driver_.m_pWaterLines);
        beforeRain_->run(report);
        requireOwnCentre(section_.analysisCase, "the calculation of each hour");
        driver_.CalcFsRepeat(nullptr);

        std::vector<double> factors;
        factors.reserve(driver_.m_Results.size());
        for (const auto& result : driver_.m_Results)
            factors.push_back(result.m_dValue[CPercoResultSuii::kMinFs]);
        // Must come before the minimum is taken: on an empty list min_element returns the end,
        // which may not be dereferenced.
        if (factors.empty()) throw Failure("rainfall: no output time has a result");
        const auto worst = std::ranges::min_element(factors);
        // The first of equal minima wins. Factors 1.4, 1.2, 1.3 give step 1, reported as hour 2.
        driver_.m_nCurStep = static_cast<int>(worst - factors.begin());
        report.add("fs_worst", *worst);
        report.add("worst_hour", driver_.m_nCurStep + 1);
        report.add("fs_hourly", factors);
    }

    Extent extent() const override { return beforeRain_->extent(); }

    void draw(CDC& dc, ViewInf& view) override {
        driver_.Draw(&dc, &view);
        // The gradation has covered the slip surface.
        if (const auto slip = section_.analysisCase.slipSurface(&section_.conditions)) slip->Draw(&dc, &view);
    }

    int graphHeight() const override { return kGraphHeight; }

    void drawGraph(CDC& dc, const CRect& area) override {
        CRainGraph graph;
        graph.SetData(&driver_, area);
        graph.SetMode(RainGraphMode::WithSafetyFactor);
        graph.Draw(&dc);
    }

    // Needs a finished run, which fills m_Results and sets the step. The water level of the worst
    // hour is added only if the base class has written its part.
    bool exportTo(CDxfSave& writer, ViewInf& view) override {
        return Analysis::exportTo(writer, view) &&
               driver_.m_Results[driver_.m_nCurStep].m_WaterLevel.DXFSave(&writer, &view);
    }

private:
    /// Still water under the section's water line, raised by the storm but never above the ground.
    HeadField headField() const {
        // May be dereferenced because readRainfall has refused a section whose water line is
        // missing or stops short of either end of the ground.
        const CShape& water = *section_.analysisCase.waterLevel(&section_.conditions);
        HeadField field{.ground = CShape(section_.ground().points()),
                        .bottom = section_.conditions.extent.ymin,
                        .columnWidth = section_.conditions.GetWidth() / kMeshColumns};
        for (const OutputTimeRec& output : driver_.m_OutputTimes) field.times.push_back(output.time);
        // Captures this object and the water line by reference, so the field must not outlive
        // them; loadResults uses it at once and drops it.
        field.totalHead = [this, &water](const CDPoint& point, double hour) {
            // With water at 4, a rise of 1.5 and the ground at 5, the head is 5 and not 5.5.
            return std::min(water.GetY(point.x) + storm_.riseAt(hour), section_.ground().GetY(point.x));
        };
        return field;
    }

    /// Here a real host would write the data file and run the seepage programs on it.
    void loadResults() {
        CString folder = std::filesystem::temp_directory_path() / "oruhost-XXXXXX";
        // mkdtemp replaces the X's within the string itself, so from here on folder holds the real
        // name.
        if (!mkdtemp(folder.data())) throw Failure("cannot make the folder " + folder);
        // Set up only once the folder exists, and runs on the throws below as well. The error code
        // keeps remove_all from throwing while another exception is under way.
        const ScopeExit removeFolder([&] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });

        const auto files = SeepageFiles::at(folder + "/storm");
        if (!headField().write(files)) throw Failure("cannot write the seepage results in " + folder);
        if (!driver_.Load_nelm(files.elements) || !driver_.Load_nSFD(files.header) ||
            !driver_.Load_nSFR(files.steps) || !driver_.Load_nwl(files.waterLines)) {
            throw Failure("cannot read the seepage results in " + folder);
        }
    }

    const Storm& storm_;
    // May use section_ because the base class is initialised before this member.
    std::unique_ptr<Analysis> beforeRain_ = givenSurface(section_);
    CPercoDriver driver_;
};

}  // namespace

std::unique_ptr<Analysis> rainfall(Section& section) {
    return std::make_unique<Rainfall>(section);
}

}  // namespace oru::host
