/*
 * Lists the input formats in a constant table, each entry pairing a reader with a maker of seeds.
 * A reader puts the bytes in a file, loads it through the library and, if it is accepted, goes on
 * to draw, calculate or save with what it loaded. It gives false on a refusal, so a seed has to
 * get through the later steps too.
 */
#include "fuzz/formats.h"

#include <algorithm>

#include "countermeasures/anchor_design.h"
#include "countermeasures/wedge_file.h"
#include "fuzz/document.h"
#include "fuzz/small_seepage_run.h"
#include "orucalc/huhowa_graph.h"
#include "orucalc/quake_survey.h"
#include "support/archives.h"
#include "support/recorders.h"

namespace oru::test {
namespace {

using host::SeepageFiles;
using Seeds = std::vector<std::string>;

/// The path of a file with these bytes, until the next call.
CString fileOf(const std::string& bytes) {
    static const TemporaryFolder folder;
    return folder.write("input", bytes);
}

// One of the four files is the input, and the other three are sound.
template <CString SeepageFiles::*File>
bool readSeepage(const std::string& bytes) {
    // Built once and shared by later calls, so each input goes into copies of its paths and its
    // driver.
    static SmallSeepageRun run(TestSection::slope().circle({25, 22}, 23));
    SeepageFiles files = run.files;
    files.*File = fileOf(bytes);

    CPercoDriver driver;
    driver.Copy(&run.driver);
    driver.m_nHeader = run.driver.m_nHeader;
    run.bind(driver);
    if (!driver.Load_nelm(files.elements) || !driver.Load_nSFD(files.header) ||
        !driver.Load_nSFR(files.steps) || !driver.Load_nwl(files.waterLines)) {
        return false;
    }
    // With water lines as the input, the calculation has to run on those just read.
    if (File != &SeepageFiles::waterLines) driver.CreateWaterline_AllTime();
    driver.CalcFsRepeat(nullptr);

    RecordingDC dc;
    ViewInf view(&dc, run.section.list.extent, kSmallView);
    drawSeepage(driver, view);
    CPercoDriver loaded;
    loadFrom(storedBytes(driver), loaded);
    // A file that loads but leads to no result counts as refused too.
    return driver.IsResultExist();
}

template <CString SeepageFiles::*File>
constexpr FileFormat seepageFormat(std::string_view name) {
    return {name, readSeepage<File>, [] { return Seeds{readFile(SmallSeepageRun().files.*File)}; }};
}

bool readProperties(const std::string& bytes) {
    CStratumProp soil;
    if (!soil.LoadNuvTpwFile(fileOf(bytes))) return false;

    RecordingDC dc;
    CPercoDriver driver;
    for (const int kind : {0, 1}) {
        for (const bool logarithmic : {false, true}) {
            CHuhowaGraph graph;
            graph.SetData(&driver, {0, 0, 800, 600});
            graph.m_pProp = &soil;
            graph.m_nKind = kind;
            graph.m_bLog = logarithmic;
            graph.Draw(&dc);
        }
    }
    return true;
}

Seeds propertySeeds() {
    // Two fields of 15 characters: 0.4 becomes four spaces and 4.00000e-01.
    const auto row = [](double x, double y) { return format("%15.5e%15.5e\r\n", x, y); };
    return {"sand\r\n0\r\n2\r\n" + row(0, 0.4) + row(-2, 0.1) + "2\r\n" + row(0, 1) + row(-2, 0.001),
            "silt\r\n1\r\n2\r\n" + row(0.1, 0.001) + row(0.4, 1) + "2\r\n" + row(0.1, -2) + row(0.4, 0)};
}

bool readEarthquake(const std::string& bytes) {
    const RecordedMessages quiet;
    const CString path = fileOf(bytes);
    CQuakeSurvey record;
    if (!record.LoadCSV(path)) return false;
    record.CalcSurveyMax();
    // Saves over the input itself, which the load above has finished with.
    return record.SaveCSV(path);
}

Seeds earthquakeSeeds() {
    // The second seed has blank fields, an empty line and no final line end; the third opens with
    // the UTF-8 byte order mark. Text after \xBF must not begin with a hex digit, which would join
    // the escape.
    return {toCp932("地震波, 0.010, 1.5\r\n0.000, 12.5\r\n0.010, -3e2\r\n"), ", , \n0,1\n\n1,+2",
            "\xEF\xBB\xBF地震波, 0.010, 1.5\r\n0.000, 12.5\r\n"};
}

bool readAnchors(const std::string& bytes) {
    const RecordedMessages refusals;
    AnchorDesign design;
    design.data.ReadAnchorXML(fileOf(bytes), &design.section.ground());
    // A refusal is seen only in the recorded messages, so any message during the read counts as
    // one.
    if (!refusals.shown.empty()) return false;

    RecordingDC dc;
    ViewInf view(&dc, design.section.list.extent, {800, 600});
    design.data.DrawHaitiArea(&dc, &view);
    if (design.data.IsHaitiDataCheck()) design.factor();
    CAnchorData loaded;
    loadFrom(storedBytes(design.data), loaded);
    return true;
}

Seeds anchorSeeds() {
    return {toCp932(kWedgeFile),
            replaceAll(replaceAll(kWedgeFile, "Shift_JIS", "UTF-8"), "Type>1", "Type>0")};
}

// The last true marks text, where the mutator writes a number as characters, not as stored bytes.
constexpr FileFormat kFormats[] = {
    {"document", openDocument, documentSeeds},
    seepageFormat<&SeepageFiles::elements>("elements"),
    seepageFormat<&SeepageFiles::header>("header"),
    seepageFormat<&SeepageFiles::steps>("steps"),
    seepageFormat<&SeepageFiles::waterLines>("water-lines"),
    {"properties", readProperties, propertySeeds, true},
    {"csv", readEarthquake, earthquakeSeeds, true},
    {"xml", readAnchors, anchorSeeds, true},
};

}  // namespace

std::span<const FileFormat> fileFormats() {
    return kFormats;
}

const FileFormat* fileFormat(std::string_view name) {
    // Names match exactly, so an empty or unknown one gives null.
    const auto found = std::ranges::find(kFormats, name, &FileFormat::name);
    return found == std::end(kFormats) ? nullptr : found;
}

}  // namespace oru::test
