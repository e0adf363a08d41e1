#include "orucalc/filter_dialogs.h"

#include "dialogs/results/filter_row.h"
#include "orucalc/host_messages.h"
#include "orucalc/result_key.h"

namespace oru {
namespace {

using namespace res::result_filter;

constexpr FilterRow::Kind kRows[] = {
    {kFs, &ResultFilters::fs, Quantity::SafetyFactor},
    {kAncFs, &ResultFilters::ancFs, Quantity::SafetyFactor},
    {kPr, &ResultFilters::pr, Quantity::RestrainingForce},
    {kT, &ResultFilters::t, Quantity::DrivingForce},
    {kC0, &ResultFilters::c0, Quantity::Cohesion, "  C0  "},
    {kPhi0, &ResultFilters::phi0, Quantity::FrictionAngle, " φ0  "},
    {kDepth, &ResultFilters::depth, std::nullopt, " 深度 "},
};

constexpr std::pair<int, const char*> kSiCaptions[] = {
    {kPr.check, "抑止力 (kN/m)"},
    {kT.check, "すべり力 (kN/m)"},
    {kCohesionUnit, "(kN/m{^2})"},
};

}  // namespace

ResultFilterDialog::ResultFilterDialog(int templateId, CWnd* parent)
    : CDialog(templateId, parent, kButtonsOnly), excludeOverhang_(*this, kExcludeOverhang) {
    for (const FilterRow::Kind& kind : kRows) {
        if (hasItem(kind.ids.check)) rows_.push_back(std::make_unique<FilterRow>(*this, kind));
    }
    if (hasItem(kExcludeAbnormal)) excludeAbnormal_.emplace(*this, kExcludeAbnormal);
    if (hasItem(kListAll)) {
        perNode_.emplace(*this,
                         std::initializer_list<int>{kListAll, kListMinFs, kListMaxPr, kListMinFsAndMaxPr});
    }
}

ResultFilterDialog::~ResultFilterDialog() = default;

void ResultFilterDialog::OnInitDialog() {
    showUnits();
    showFilters(key_ ? key_->filters : ResultFilters{});
}

void ResultFilterDialog::showUnits() {
    for (const auto& [id, siCaption] : kSiCaptions) {
        if (hasItem(id)) item(id).setText(si_ ? siCaption : item(id).description().text);
    }
}

void ResultFilterDialog::showFilters(const ResultFilters& filters) {
    for (const auto& row : rows_) row->show(filters);
    excludeOverhang_.setChecked(filters.excludeOverhang);
    if (excludeAbnormal_) excludeAbnormal_->setChecked(filters.excludeAbnormal);
    if (perNode_) perNode_->select(static_cast<int>(filters.perNode));
}

void ResultFilterDialog::storeFilters(ResultFilters& filters) const {
    for (const auto& row : rows_) row->store(filters);
    filters.excludeOverhang = excludeOverhang_.isChecked();
    if (excludeAbnormal_) filters.excludeAbnormal = excludeAbnormal_->isChecked();
    // Listing by the yield coefficient has no button here, and stays until the user picks one.
    if (perNode_ && perNode_->selection() != RadioGroup::kNone) {
        filters.perNode = static_cast<ResultsPerNode>(perNode_->selection());
    }
}

bool ResultFilterDialog::CheckValue() const {
    return std::ranges::none_of(rows_, &FilterRow::lacksBounds);
}

void ResultFilterDialog::OnOK() {
    if (!CheckValue()) {
        showMessageBox({"値を入力してください。", MessageBox::Icon::None});
        return;
    }
    if (key_) storeFilters(key_->filters);
    const Watch alive(*this);
    sendToMainWindow(kSettingsChangedMessage);
    if (alive) endDialog(IDOK);
}

CCalcRepeatFilter::CCalcRepeatFilter(CWnd* parent) : ResultFilterDialog(kSearchTemplate, parent) {}

CCalcRepeatFilter2Dlg::CCalcRepeatFilter2Dlg(CWnd* parent)
    : ResultFilterDialog(kBackAnalysisTemplate, parent) {}

CCalcRepeatFilter3Dlg::CCalcRepeatFilter3Dlg(CWnd* parent)
    : ResultFilterDialog(kCountermeasureTemplate, parent) {}

void CCalcRepeatFilter3Dlg::OnInitDialog() {
    if (!m_strTitle.empty()) setCaption(m_strTitle);
    if (!m_strComment.empty()) item(kNote).setText(m_strComment);
    if (m_calcFlow == ANC_FLOW_GEOTEXTILE) {
        item(kFs.check).setText("現状安全率");
        item(kAncFs.check).setText("敷設後安全率");
    }
    const bool stepwise = m_calcFlow == ANC_FLOW_ORDER || m_calcFlow == ANC_FLOW_CONSTRUCTION;
    setEnabled({kFs.check, kPr.check}, !stepwise);
    ResultFilterDialog::OnInitDialog();
}

}  // namespace oru
