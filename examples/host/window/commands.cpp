/*
 * Builds the table of menu commands, pairing each entry with the kind of section it is offered for
 * and the function that performs it. Small templates fit the library's dialogs to the one
 * signature Change(Document&), so that a row can name an instance directly. The returned Change
 * tells the caller whether the results still hold. The functions defined here dereference
 * document.search, which is null unless the analysis is a search, so their rows must stay marked
 * Searches.
 */
#include "examples/host/window/commands.h"

#include "examples/host/window/condition_commands.h"
#include "examples/host/window/crack_commands.h"
#include "model/values/units.h"
#include "orucalc/filter_dialogs.h"
#include "orucalc/grid_style_dialog.h"
#include "orucalc/line_style_dialogs.h"
#include "orucalc/slide_range_dialog.h"

namespace oru::host {
namespace {

// Only starts an edit, by building it in document.setting; emplace first destroys one that is
// still there. Nothing has changed at this point, hence the return value.
template <SettingKind Kind>
Change editSetting(Document& document) {
    document.setting.emplace(*document.search, Kind);
    return Change::Nothing;
}

Change editNotPassStrata(Document& document) {
    CircleSearch& search = *document.search;
    // Returns a copy of the flags, so the one taken before the dialog does not follow its changes.
    // The two copies decide the outcome, and an OK without a new mark keeps the results.
    const auto marked = [&search] {
        sRepeatListStratumInfo snapshot;
        search.settings().GetCurrentRepeatStratumInfo(&snapshot, &search.arcCase());
        return snapshot.flags;
    };
    const CUIntArray before = marked();
    CArcSet::SetNotpassStratum(&search.arcCase(), search.settings().GetTopographPtr());
    return marked() == before ? Change::Nothing : Change::Input;
}

template <class Dialog>
Change editLineStyle(Document& document) {
    CRepeatList& list = document.search->settings();
    // A copy, taken before the dialog gets the list itself to work on. A different rule afterwards
    // outdates the results; in the other case Display is reported even after a cancel, as the
    // colours are not compared.
    const LineRule rule = list.passRule;
    Dialog dialog(document.window);
    dialog.SetData(&list);
    dialog.DoModal();
    return list.passRule == rule ? Change::Display : Change::Input;
}

// OnAccept is what an OK reports; another answer reports Nothing. The dialog receives the address
// of the search's own result key, not a copy.
template <class Dialog, Change OnAccept>
Change editKey(Document& document) {
    Dialog dialog(document.window);
    // Only a dialog type that has SetSi is told the unit system; for the others this call is not
    // compiled.
    if constexpr (requires { dialog.SetSi(1); }) dialog.SetSi(CUnitFilter::IsEnableSIUnit());
    dialog.SetData(&document.search->arcCase().resultKey);
    return ifAccepted(dialog.DoModal(), OnAccept);
}

/// A filter dialog announces its change with a message.
template <class Dialog>
constexpr auto editFilters = editKey<Dialog, Change::Nothing>;

using enum Command::Sections;

// clang-format off
constexpr Command kCommands[] = {
    {"&Conditions", "&Formula and loading…",    Searches, editFormula},
    {"&Conditions", "&Name of the slip face…",  GivenSurfaces, nameSlipFace},
    {"&Conditions", "&Crack or collapse belt…", GivenSurfaces, editJanbuCrack},
    {"&Conditions", "&Impounding level…",       GivenSurfaces, editImpoundingLevel},
    {"&Conditions", "S&pecified strengths…",    Any,      editSpecifiedStrengths},
    {"&Conditions", "&Slip-face strength…",     Searches, editSlipStrength},
    {"&Conditions", "Crac&k face…",             Searches, editCrackFace},
    {"&Conditions", "Crack &depth in the fill…", Searches, beginCrackDepth},

    {"&Search", "Centres and &radii…",          Searches, editSetting<SettingKind::Radius>},
    {"&Search", "Centres and &depths…",         Searches, editSetting<SettingKind::Depth>},
    {"&Search", "Through &one point…",          Searches, editSetting<SettingKind::PassPoint>},
    {"&Search", "Through &two points…",         Searches, editSetting<SettingKind::TwoPassPoints>},
    {"&Search", "Through a &segment…",          Searches, editSetting<SettingKind::PassSegment>},

    {"&Limits", "&Pass line…",                  Searches, editSetting<SettingKind::PassLine>},
    {"&Limits", "&Not-pass line…",              Searches, editSetting<SettingKind::NotPassLine>},
    {"&Limits", "Not-pass &strata…",            Searches, editNotPassStrata},
    {"&Limits", "&Coordinate ranges…",          Searches, editKey<CCalcSetSliderangeDlg, Change::Input>},
    {"&Limits", "Line &rule and colours…",      Searches, editLineStyle<CSettingPassNotLineDlg>},

    {"&Back analysis", "&Formula and assumed factor…", Searches, editBackFormula},
    {"&Back analysis", "&Unknown strata…",             Searches, markUnknownStrata},
    {"&Back analysis", "&Search, and choose c and φ…", Searches, backAnalyse},

    {"S&tages", "&Base case…",                  Any, chooseBaseCase},
    {"S&tages", "&Slip surfaces…",              Any, editStageSlip},

    {"&View",   "&Filter…",                     Searches, editFilters<CCalcRepeatFilter>},
    {"&View",   "Filter of a &back analysis…",  Searches, editFilters<CCalcRepeatFilter2Dlg>},
    {"&View",   "Filter of a &countermeasure…", Searches, editFilters<CCalcRepeatFilter3Dlg>},
    {"&View",   "Contour &style…",              Searches, editKey<CRepGridStyleDlg, Change::Display>},
    {"&View",   "&Line colours…",               Searches, editLineStyle<CColorPassLineNotLineDlg>},
};
// clang-format on

}  // namespace

// The span refers to a constant with static storage, so it stays valid for the whole run.
std::span<const Command> commands() {
    return kCommands;
}

}  // namespace oru::host
