/*
 * Lists the cases that can serve as the ground before a cut or fill, previews the active one and
 * keeps it on OK. ControlInitialize chooses a test on the formulas, list() joins it with the tests
 * on name, ground and relationship, and showCandidates fills the sheet with what is left. Sheet
 * row n stands for candidates_[n - 1], which both the preview and OnOK rely on. The candidates are
 * borrowed pointers, so the cases must outlive their use here.
 */
#include "orucalc/base_case_dialog.h"

#include "model/cases/case_array.h"
#include "model/cases/condition_list.h"
#include "orucalc/construction.h"

namespace oru {
namespace {

using namespace res::base_case;

constexpr CSize kPreviewMargin{30, 30};

struct Wording {
    const char* caption;
    const char* instruction;
};
constexpr Wording kCutWording{"切土前地形ケースの選択", "切土前地形となるケースを選択してください。"};
constexpr Wording kFillWording{"盛土前地形ケースの選択", "盛土前地形となるケースを選択してください。"};

/// The work that a flow stands for, if any. Besides the construction stages, the host has flows of its own.
std::optional<Earthwork> earthworkOf(AnchorFlow flow) {
    constexpr int kHostCut = 10;
    constexpr int kHostFill = 11;
    constexpr int kHostSecondCut = 13;
    // Switching on the number lets the host's flows stand beside the enumerator: 10 and 13 give
    // Cut, 11 gives Fill, and a flow not listed gives no work at all.
    switch (static_cast<int>(flow)) {
        case kHostCut:
        case kHostSecondCut:
        case ANC_FLOW_CONSTRUCTION: return Earthwork::Cut;
        case kHostFill: return Earthwork::Fill;
        default: return {};
    }
}

// The finer code is compared only for the types that have one here, and only the code of that
// type. Two Janbu cases with different janbu codes differ, while a difference in their impounding
// codes is ignored.
bool selectSameMethod(const FormulaCodes& a, const FormulaCodes& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case FormulaType::Impounded: return a.impounding == b.impounding;
        case FormulaType::Janbu: return a.janbu == b.janbu;
        case FormulaType::ShinJanbu: return a.shinJanbu == b.shinJanbu;
        default: return true;
    }
}

}  // namespace

CConstructionBaseCaseDlg::CConstructionBaseCaseDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    // The preview looks up the active row when it paints, so a move in the sheet has only to
    // invalidate it.
    sheet_.onLeaveCell = [this](Cell, Cell) { preview_.invalidate(); };
    preview_.onPaint = [this](CDC&) { DrawCase(&preview_, activeCandidate()); };
}

/// Null unless the model is bound.
const CCase* CConstructionBaseCaseDlg::planCase() const {
    // The condition list is tested along with the construction, so code that gets a case from here
    // may use m_pCondList without a test of its own.
    return m_pConstruction && m_pConstruction->m_pCondList ? m_pConstruction->m_pCase : nullptr;
}

void CConstructionBaseCaseDlg::ControlInitialize() {
    if (!planCase()) return;
    if (planCase()->IsRepeatCaseSetting()) return ControlInitializeRepeat();
    ControlInitializeSitei();
}

// For a plan with a given circle setting, a candidate must share both the method of calculation
// and the GetCFID value.
void CConstructionBaseCaseDlg::ControlInitializeSitei() {
    list([this](const CCase& other) {
        const CConditionList* conditions = m_pConstruction->m_pCondList;
        return selectSameMethod(other.formula, planCase()->formula) &&
               other.GetCFID(conditions) == planCase()->GetCFID(conditions);
    });
}

// The plan's own formula plays no part here: impounded and Janbu-family cases are ruled out
// whatever the plan uses.
void CConstructionBaseCaseDlg::ControlInitializeRepeat() {
    list([](const CCase& other) {
        return other.formula.type != FormulaType::Impounded && !other.formula.isJanbuFamily();
    });
}

void CConstructionBaseCaseDlg::list(const std::function<bool(const CCase&)>& suitsCalculation) {
    const CCase* plan = planCase();
    if (!plan) return;
    const std::optional<Earthwork> work = earthworkOf(m_pConstruction->m_nFlow);
    if (work) {
        const Wording& wording = *work == Earthwork::Cut ? kCutWording : kFillWording;
        setCaption(wording.caption);
        item(kInstruction).setText(wording.instruction);
    }

    const CConditionList* conditions = m_pConstruction->m_pCondList;
    // Without a case array the list is empty and ends up as the placeholder row.
    candidates_ = m_pCaseArray ? m_pCaseArray->cases() : CPtrArray<CCase>();
    // The name test drops the plan itself. CheckCrossShape refuses a null ground, so whatever
    // stays in the list has one, and showCandidates can ask for its name directly. A flow without
    // known work is tested as a cut.
    std::erase_if(candidates_, [&](const CCase* other) {
        return !(suitsCalculation(*other) && other->GetCaseName() != plan->GetCaseName() &&
                 CheckCrossShape(plan->ground(conditions), other->ground(conditions)) &&
                 plan->IsCaseRelationShip(other, conditions, work.value_or(Earthwork::Cut)));
    });
    showCandidates();
}

void CConstructionBaseCaseDlg::showCandidates() {
    // One row is kept even with no candidates, to hold the placeholder. It is written first and
    // the first candidate, if there is one, overwrites it.
    sheet_.setRowCount(std::max(countOf(candidates_), 1));
    sheet_.setCellText({kCaseName, 1}, "(該当するケースはありません)");
    sheet_.setCellText({kGroundName, 1}, {});
    for (int row = 1; const CCase* candidate : candidates_) {
        sheet_.setCellText({kCaseName, row}, candidate->GetCaseName());
        sheet_.setCellText({kGroundName, row}, candidate->ground(m_pConstruction->m_pCondList)->GetName());
        ++row;
    }
    setEnabled({IDOK}, !candidates_.empty());
    preview_.invalidate();
}

// Tries both directions and accepts a valid point at either end of the range, so one line leaving
// the other is enough. Grounds that coincide give false, as does a null on either side.
bool CConstructionBaseCaseDlg::CheckCrossShape(const CShape* a, const CShape* b) {
    const auto leaves = [](const CShape& line, const CShape& other) {
        const auto [start, end] = line.GetShapeNotOverlapRange(other);
        return start.IsValidPoint() || end.IsValidPoint();
    };
    return a && b && (leaves(*a, *b) || leaves(*b, *a));
}

CCase* CConstructionBaseCaseDlg::activeCandidate() const {
    // On the placeholder row the index is 0 in an empty list, and on row 0 it is -1; both give
    // null.
    const int index = sheet_.activeCell().row - 1;
    return hasIndex(candidates_, index) ? candidates_[index] : nullptr;
}

void CConstructionBaseCaseDlg::DrawCase(CWnd* wnd, const CCase* analysisCase) const {
    const std::unique_ptr<CDC> dc = wnd ? wnd->clientDC() : nullptr;
    if (!dc) return;
    const CRect area = wnd->clientRect();
    const ScopedClip clip(*dc, area);
    const ScopedBrush white(*dc, Brush::solid(kWhite));
    // The background is painted before the test for a case, so a preview with nothing to show is
    // wiped instead of keeping the last drawing.
    dc->Rectangle(area);

    const CConditionList* conditions = m_pConstruction ? m_pConstruction->m_pCondList : nullptr;
    if (!analysisCase || !conditions) return;
    ViewInf view(dc.get(), conditions->extent, area.size(), kPreviewMargin);
    view.window = wnd;
    conditions->Draw(dc.get(), &view, analysisCase);
    view.DispGrid(conditions->grid);
}

void CConstructionBaseCaseDlg::OnOK() {
    // m_pSelectCase changes only if the active row holds a candidate; otherwise it keeps its
    // earlier value.
    if (CCase* chosen = activeCandidate()) m_pSelectCase = chosen;
    endDialog(IDOK);
}

}  // namespace oru
