#pragma once

#include "seepage/seepage_run.h"

namespace oru::test {

/// A transient run of two output times on six elements, whose four result files are written but not yet read.
class SmallSeepageRun : public SeepageRun {
public:
    explicit SmallSeepageRun(TestSection slope = TestSection::slope()) : SeepageRun(std::move(slope)) {
        driver.m_nHeader[CPercoDriver::kSeepageType] = CPercoDriver::kSteady + 1;
        driver.m_nHeader[CPercoDriver::kOutputTimeCount] = 2;
        driver.m_OutputTimes = {{1, 1}, {2, 1}};
        const host::HeadField field{
            .ground = CShape(section.ground().points()),
            .bottom = -10,
            .columnWidth = 30,
            .rows = 2,
            .times = {1, 2},
            .totalHead = [](const CDPoint& at, double time) { return time * at.x / 20; }};
        EXPECT_TRUE(field.write(files));
    }

    bool readResults() {
        return driver.Load_nelm(files.elements) && driver.Load_nSFD(files.header) &&
               driver.Load_nSFR(files.steps) && driver.Load_nwl(files.waterLines);
    }
};

}  // namespace oru::test
