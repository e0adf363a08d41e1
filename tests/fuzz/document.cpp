/*
 * Loads a document from bytes, stores it, loads the stored bytes into a second document, then
 * computes and draws what the first one holds. Document owns the parts that a host would combine,
 * and a single transfer method moves them in either direction, so reading and writing share one
 * order. show then links the parts by pointers and runs the section, the search and the one
 * appendix that the stored byte selects. Drawing goes to recorders that drop the bulkiest output.
 */
#include "fuzz/document.h"

#include "model/cases/case_array.h"
#include "model/cases/condition_list.h"
#include "model/files/document_version.h"
#include "orucalc/anchor_driver.h"
#include "orucalc/arc_case.h"
#include "orucalc/calc_driver.h"
#include "orucalc/calc_res_array.h"
#include "orucalc/perco_driver.h"
#include "orucalc/quake_survey.h"
#include "orucalc/rain_graph.h"
#include "orucalc/repeat_list.h"
#include "orucalc/show_info.h"
#include "orucalc/slice_list.h"
#include "platform/base/archive.h"
#include "support/recorders.h"

namespace oru::test {
namespace {

// A centre grid may have millions of cells and lines. Keeping them would pass for the library's allocation.
struct Screen : RecordingDC {
    void RoundRect(const CRect&, CSize) override {}
};
struct Export : RecordingDxf {
    void AddVertex(double, double) override {}
    bool WriteEntity(ExportEntity) override { return true; }
};

class Document {
public:
    void transfer(CFile& file, CArchive::Mode mode) {
        CArchive ar(file, mode);
        // The version comes first because it selects the layout in which the parts after the
        // appendix byte are read or written.
        ar(version_);
        ar.as<std::uint8_t>(appendix_);
        const ScopedDocumentVersion layout(version_);
        ar(conditions_, case_, settings_, arcCase_);
        // A byte outside the Appendix values matches none of these tests, so such a document has
        // no appendix, here and in show.
        if (appendix_ == Appendix::Cases) ar(cases_, calculated_);
        if (appendix_ == Appendix::Countermeasure) anchors_.Serialize(ar, version_);
        if (appendix_ == Appendix::Seepage) ar(seepage_);
        if (appendix_ == Appendix::Earthquakes) ar(earthquakes_);
    }

    void show() {
        Screen dc;
        ViewInf view(&dc, conditions_.extent, kSmallView);
        showSection(view);
        showSearch(view);
        if (appendix_ == Appendix::Cases) showCases();
        if (appendix_ == Appendix::Countermeasure) showCountermeasure(view);
        if (appendix_ == Appendix::Seepage) showSeepage(view);
        if (appendix_ == Appendix::Earthquakes) showEarthquakes();
    }

private:
    void showSection(ViewInf& view) {
        view.DispGrid(conditions_.grid);
        conditions_.Draw(view.dc, &view, &case_);
        case_.DXFSave(&dxf_, &view, &conditions_);
        // A case that searches circles has no fixed surface to slice, so the rest is for the other
        // cases.
        if (case_.searchesCircles) return;

        CCalcDriver driver;
        driver.SetDataPtr(&case_, &conditions_);
        driver.CreateCalc(nullptr);
        // Loaded values may not allow a calculation, so this check has to stand before
        // CreateSliceList and KeisanFs.
        if (!driver.CheckCaseParams()) return;
        const SHOWINFO labels;
        driver.CreateSliceList()->Draw(view.dc, &view, &labels);
        driver.KeisanFs(nullptr);
    }

    void showSearch(ViewInf& view) {
        // These pointers refer to sibling members of Document and have to be set before the search
        // is evaluated and drawn.
        settings_.SetTopographPtr(case_.strata(&conditions_));
        settings_.SetActiveCase(&case_);
        settings_.SetActiveArcCase(&arcCase_);
        // The main grid may be absent, hence the test. Each radius setting holds a mesh of its
        // own, which gets its contour separately.
        if (CRepMesh* grid = arcCase_.GetResultMesh()) grid->CreateContour(&arcCase_.resultKey);
        for (CArcSetRadius* holder : holdersOf(arcCase_.GetChildReps()))
            holder->resultMesh()->CreateContour(&arcCase_.resultKey);
        arcCase_.SerialResult(&arcCase_.resultList);
        // Sorts the list that SerialResult was given just before, so the two calls cannot be
        // swapped.
        CRepMesh::SortSerial(&arcCase_.resultList, arcCase_.resultKey.shownCode(), false);
        arcCase_.SelectResultMesh(arcCase_.GetResultMesh(), 0);
        if (arcCase_.backAnalysis.on) arcCase_.CalcCFai();

        settings_.Draw(view.dc, &view, &arcCase_, &case_, &conditions_, true);
        arcCase_.DXFSave(&dxf_, &view);
        for (CArcSet* setting : *settings_.GetRepeatArray(SettingType::Search)) {
            setting->Draw(view.dc, &view);
            setting->DXFSave(&dxf_, &view);
        }
    }

    void showCases() {
        calculated_.DeleteSameResCase(&conditions_);
        calculated_.SortCalcRes(CCalcResArray::ByStrengthSet, &conditions_, &cases_);
        calculated_.SortCalcRes(CCalcResArray::ByCaseName, &conditions_, &cases_);
        // The name is dropped; the call is made only to run it on each loaded case.
        for (const CCase* each : cases_.cases()) CCalcDriver::CalcNameFromCase(each);
    }

    void showCountermeasure(ViewInf& view) {
        CAnchorDriver& driver = anchors_;
        driver.SetOruData(&case_, &conditions_, &arcCase_, &settings_);
        driver.m_anchorData.SetData(nullptr, &conditions_, &case_);
        driver.m_construction.SetOruData(&case_, &conditions_, &arcCase_, &settings_);
        // The order mode follows the calculation flow that was loaded, and is set before the
        // results are rebuilt and drawn.
        driver.m_anchorData.m_orderMode = driver.m_nCalcFlow;
        driver.RemakeNewestResult();
        driver.RemakeContour(true);
        // Both comparisons are made only to run them; their answers are dropped.
        driver.IsSameArcCondition();
        driver.IsSameFixCalcCondition(driver.m_nCalcFlow == ANC_FLOW_CONSTRUCTION);
        driver.Draw(view.dc, &view);
        driver.m_anchorData.Draw(view.dc, &view);
        driver.m_anchorData.DXFSave(&dxf_, &view);
    }

    void showSeepage(ViewInf& view) {
        seepage_.SetOrudata(&conditions_, &case_, &arcCase_, &settings_);
        seepage_.RemakeNewestResult(&arcCase_);
        seepage_.RemakeContour(&arcCase_, &settings_);
        seepage_.ResetSelectEnko(-1);
        drawSeepage(seepage_, view);
    }

    void showEarthquakes() {
        // The index belongs to the loaded data and may match no record, so the pointer is tested
        // before use.
        if (CQuakeSurvey* record = earthquakes_.GetAt(earthquakes_.m_nCurrent)) record->CalcSurveyMax();
        earthquakes_.DeleteData(CQuakeSurveyHead::kNone);
    }

    std::int16_t version_ = 0;
    Appendix appendix_ = Appendix::None;
    CConditionList conditions_;
    CCase case_;
    CRepeatList settings_;
    CArcCase arcCase_;

    CCaseArray cases_;
    CCalcResArray calculated_;
    CAnchorDriver anchors_;
    CPercoDriver seepage_;
    CQuakeSurveyHead earthquakes_;

    Export dxf_;
};

}  // namespace

bool openDocument(const std::string& bytes) {
    Document document;
    try {
        CFile file(bytes);
        document.transfer(file, CArchive::Mode::Load);
    } catch (const CArchiveException&) {
        // Refusing input is a normal outcome. The store and reload below stand outside the try, so
        // an exception there reaches the caller.
        return false;
    }

    // What was accepted must store as something that loads.
    CFile stored;
    document.transfer(stored, CArchive::Mode::Store);
    Document().transfer(stored, CArchive::Mode::Load);

    // Has to follow the storing: show changes the document, for instance through DeleteSameResCase
    // and the sorts.
    document.show();
    return true;
}

void drawSeepage(CPercoDriver& driver, ViewInf& view) {
    driver.SetShowMesh(true, true, true);
    driver.m_bShowVector = driver.m_bShowGradation = true;
    driver.m_bShowContour.fill(true);
    driver.m_nSelMark.fill(1);
    driver.m_nMeshMark.fill(1);
    // Index of the last step: 5 steps give 4. Without steps the difference is -1, and max turns it
    // into 0.
    driver.m_nCurStep = std::max(countOf(driver.m_Steps) - 1, 0);
    // The contour is made only after the step and the layers have been chosen, and before Draw
    // needs it.
    driver.CreateResultContour();
    driver.Draw(view.dc, &view);

    CRainGraph graph;
    graph.SetData(&driver, {0, 0, 800, 600});
    graph.SetMode(RainGraphMode::WithSafetyFactor);
    graph.Draw(view.dc);
}

}  // namespace oru::test
