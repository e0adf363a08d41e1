/*
 * Runs the controls for loading, formula, pore water and impounding on behalf of the dialog that
 * owns them. show() loads them from a set of conditions and appliedTo() returns a copy of a set
 * with the controls' values laid over it. applyRules() keeps the choices compatible after each
 * click, but show() does not call it, so the dialog has to do so once after filling the panel.
 */
#include "orucalc/formula_panel.h"

#include <algorithm>
#include <array>

#include "orucalc/explanation_dialogs.h"
#include "platform/base/arrays.h"
#include "res/dialogs/formula_choice.h"

namespace oru {
namespace {

using namespace res::formula;

// The order must match the buttons given to formula_, because indexOf and formulaAt convert by
// position: Chebotarioff is index 4 in both.
constexpr std::array kFormulas{FormulaType::Fellenius, FormulaType::LandImprovement,
                               FormulaType::ModifiedFellenius, FormulaType::RoadEarthwork,
                               FormulaType::Chebotarioff};

constexpr CRoundButton::Colours kGuideColours{0xD0FF70, 0x400000};

}  // namespace

FormulaPanel::FormulaPanel(CDialog& dialog)
    : dialog_(dialog),
      loading_(dialog, {kNormalLoading, kBothLoadings, kSeismicLoading}),
      formula_(dialog, {kFellenius, kLandImprovement, kModifiedFellenius, kRoadEarthwork, kChebotarioff}),
      poreWater_(dialog, {kIgnorePoreWater, kConsiderPoreWater}),
      kh_(dialog, kKh),
      impounded_(dialog, kImpounded),
      level_(dialog, kLevel),
      guide_(dialog, kResidentialGuide) {
    // The rules run before onChoice, so the owning dialog reads selections that are already
    // settled.
    loading_.onClick = formula_.onClick = impounded_.onClick = [this] {
        applyRules();
        if (onChoice) onChoice();
    };
    guide_.plainColours = kGuideColours;
    guide_.onClick = [this] { CRefTakuchiCalc2Dlg(&dialog_).DoModal(); };
}

int FormulaPanel::indexOf(FormulaType formula) {
    const auto found = std::ranges::find(kFormulas, formula);
    return found == kFormulas.end() ? RadioGroup::kNone : static_cast<int>(found - kFormulas.begin());
}

FormulaType FormulaPanel::formulaAt(int index) {
    return hasIndex(kFormulas, index) ? kFormulas[index] : FormulaType::None;
}

void FormulaPanel::show(const SearchConditions& conditions) {
    setLoading(conditions.loading);
    kh_.setValue(conditions.kh);
    formula_.select(indexOf(conditions.formula));
    impounded_.setChecked(conditions.impounded);
    level_.setValue(conditions.impoundingLevel);
    poreWater_.select(conditions.porePressure ? kConsidered : kIgnored);
}

SearchConditions FormulaPanel::appliedTo(SearchConditions conditions) const {
    conditions.loading = loading();
    conditions.kh = kh();
    // A formula that has no button here leaves the group unselected; the conditions then keep the
    // formula they came with instead of being overwritten by None.
    if (formula() != FormulaType::None) conditions.formula = formula();
    conditions.impounded = impounded_.isChecked();
    conditions.impoundingLevel = level_.value();
    conditions.porePressure = considersPoreWater() && !isChebotarioff();
    return conditions;
}

LoadingMode FormulaPanel::loading() const {
    const int index = loading_.selection();
    // The cast relies on the buttons standing in the order of LoadingMode's values. No selection
    // counts as normal loading.
    return index == RadioGroup::kNone ? LoadingMode::Normal : static_cast<LoadingMode>(index);
}

void FormulaPanel::applyRules() {
    const bool seismicOnly = loading() == LoadingMode::Seismic;
    // Chebotarioff is not offered for seismic loading alone, so the selection moves to Fellenius
    // before the button is disabled; otherwise a disabled button would stay selected.
    if (seismicOnly && isChebotarioff()) formula_.select(indexOf(FormulaType::Fellenius));
    dialog_.setEnabled({kChebotarioff}, !seismicOnly);

    if (isChebotarioff()) poreWater_.select(kIgnored);
    poreWater_.setEnabled(!isChebotarioff());
    dialog_.setEnabled({kImpounded, kLevelLabel, kLevelUnit}, isChebotarioff());
    level_.setEnabled(isChebotarioff() && impounded_.isChecked());
}

bool FormulaPanel::checkEntries() const {
    if (impounded_.isChecked() && !isvalids(level_.value())) {
        showMessageBox({"湛水標高を入力してください。"});
        return false;
    }
    if (formula() == FormulaType::None) {
        showMessageBox({"計算式が選択されていません。"});
        return false;
    }
    return true;
}

}  // namespace oru
