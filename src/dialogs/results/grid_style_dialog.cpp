#include "orucalc/grid_style_dialog.h"

#include <algorithm>
#include <cmath>

#include "model/values/unit_captions.h"
#include "model/values/units.h"
#include "orucalc/result_key.h"
#include "res/dialogs/result_styles.h"

namespace oru {
namespace {

using namespace res::grid_style;

enum ArcRow : int { kReached = 1, kBelow };
enum LoadingButton : int { kNormal, kSeismic };

static_assert(CSmoothColorBox::kColours == Gradation::kLevels);

/// The lines of the arc colours while arcs cannot be coloured.
constexpr COLORREF kUnusableArcLines = 0x808080;

double levelBetween(double one, double other) {
    return one == kUndefined || other == kUndefined ? kUndefined : (one + other) / 2;
}

}  // namespace

CRepGridStyleDlg::CRepGridStyleDlg(CWnd* parent)
    : CDialog(kTemplate, parent, kEnterAdvancesToOk),
      loading_(*this, {kNormalValues, kSeismicValues}),
      item_(*this, {kItemFs, kItemPr}),
      showValues_(*this, kShowValues),
      showContours_(*this, kShowContours),
      contourStyle_(*this, {kLines, kBands}),
      fsInterval_(*this, kFsInterval),
      prInterval_(*this, kPrInterval),
      bar_(*this, kColourBar),
      firstLevel_(*this, kFirstLevel),
      middleLevel_(*this, kMiddleLevel),
      lastLevel_(*this, kLastLevel),
      colourArcs_(*this, kColourArcs),
      arcColours_(*this, kArcColours) {
    for (int i = 0; i < CSmoothColorBox::kColours; ++i) {
        bar_.AttachSelectButton(i, &markers_[i].emplace(*this, kFirstColour + i));
    }
    item_.onClick = [this] {
        GetEditData();
        display_.item = static_cast<ResultItem>(item_.selection());
        ActionEnable();
    };
    showContours_.onClick = [this] { contourStyle_.setEnabled(showContours_.isChecked()); };
    item<CButton>(kSpreadColours).onClick = [this] { bar_.ColorAverages(); };
    item<CButton>(kResetColours).onClick = [this] { showColours(Gradation::kDefaultColours); };
}

void CRepGridStyleDlg::SetData(CRepeateKey* key) {
    key_ = key;
    if (!key) return;
    display_ = key->display;
    arcColouring_ = key->arcColouring;
}

void CRepGridStyleDlg::OnInitDialog() {
    SetData(key_);  // a run that was cancelled has left its edits in the working copy
    if (!display_.showsFs()) display_.item = ResultItem::RequiredForce;
    item_.select(static_cast<int>(display_.item));
    showValues_.setChecked(display_.showValues);
    showContours();
    showArcColouring();
    showLoading();
    ActionEnable();
}

void CRepGridStyleDlg::showContours() {
    showContours_.setChecked(display_.showContours);
    contourStyle_.select(static_cast<int>(display_.style));
    fsInterval_.setDecimals(CUnitFilter::ValidDigit(Quantity::SafetyFactor));
    fsInterval_.setValue(display_.fsInterval);
    prInterval_.setDecimals(CUnitFilter::ValidDigit(Quantity::RestrainingForce));
    prInterval_.setValue(display_.prInterval);
    item(kPrIntervalUnit).setText(forceUnitCaption(si_));
    setEnabled({kShowContours, kIntervalGroup}, !m_bNoContour);
}

void CRepGridStyleDlg::showArcColouring() {
    colourArcs_.setChecked(arcColouring_.on);
    arcColours_.setColour(kReached, arcColouring_.reached);
    arcColours_.setColour(kBelow, arcColouring_.below);
    setEnabled({kArcGroup, kColourArcs, kArcColours}, !m_bNoArcColor);
    arcColours_.setLineColour(m_bNoArcColor ? std::optional(kUnusableArcLines) : std::nullopt);
}

/// Only values that the search computes can be shown.
void CRepGridStyleDlg::showLoading() {
    const LoadingMode mode = key_ ? key_->GetQuake() : LoadingMode::Normal;
    loading_[kNormal].setEnabled(mode != LoadingMode::Seismic && !m_bFixLoading);
    loading_[kSeismic].setEnabled(mode != LoadingMode::Normal && !m_bFixLoading);
    const bool seismic = mode == LoadingMode::Both ? display_.seismic : hasSeismic(mode);
    loading_.select(seismic ? kSeismic : kNormal);
}

void CRepGridStyleDlg::ActionEnable() {
    setEnabled({kFsIntervalLabel, kFsInterval}, !m_bNoContour && display_.showsFs());
    setEnabled({kPrIntervalLabel, kPrInterval, kPrIntervalUnit}, !m_bNoContour && !display_.showsFs());
    contourStyle_.setEnabled(showContours_.isChecked());
    showGradation();
}

void CRepGridStyleDlg::showGradation() {
    item(kGradationGroup).setText(CString(display_.showsFs() ? "安全率" : "抑止力") + "グラデーション");
    showColours(gradation().colours);
    firstLevel_.setValue(gradation().levels.front());
    middleLevel_.setValue(gradation().levels[Gradation::kLevels / 2]);
    lastLevel_.setValue(gradation().levels.back());
}

void CRepGridStyleDlg::showColours(const std::array<COLORREF, Gradation::kLevels>& colours) {
    for (int i = 0; i < Gradation::kLevels; ++i) bar_.SetColor(i, colours[i]);
    bar_.invalidate();
}

void CRepGridStyleDlg::GetEditData() {
    for (int i = 0; i < Gradation::kLevels; ++i) gradation().colours[i] = bar_.GetColor(i);
    const double first = firstLevel_.value();
    const double middle = middleLevel_.value();
    const double last = lastLevel_.value();
    gradation().levels = {first, levelBetween(first, middle), middle, levelBetween(middle, last), last};
}

bool CRepGridStyleDlg::checkEntries() {
    // An interval that is not above zero as shown draws no contour line.
    if (showContours_.isChecked() && !m_bNoContour) {
        CQ_Edit& interval = display_.showsFs() ? fsInterval_ : prInterval_;
        const Quantity quantity = display_.showsFs() ? Quantity::SafetyFactor : Quantity::RestrainingForce;
        if (!interval.require(std::pow(10.0, -CUnitFilter::ValidDigit(quantity)), kHuge)) return false;
    }
    // The colours run from one end level to the other, through the middle one.
    const auto middleInOrder = [this] {
        const double first = firstLevel_.value();
        const double last = lastLevel_.value();
        return !isvalids(first) || !isvalids(last) ||
               middleLevel_.require(std::min(first, last), std::max(first, last));
    };
    if (!middleInOrder()) return false;
    // The other item's levels were taken in unchecked when it was switched away from: show them to refuse.
    const auto& levels = (display_.showsFs() ? display_.prGradation : display_.fsGradation).levels;
    const double first = levels.front();
    const double last = levels.back();
    const double middle = levels[Gradation::kLevels / 2];
    if (!isvalids(first) || !isvalids(last) ||
        (middle >= std::min(first, last) && middle <= std::max(first, last)))
        return true;
    const auto show = [this](int item) {
        item_.select(item);
        item_.onClick();
    };
    const int shown = item_.selection();
    show(1 - shown);
    if (!middleInOrder()) return false;
    show(shown);  // in order after all, as the edits show them
    return true;
}

void CRepGridStyleDlg::OnOK() {
    if (!checkEntries()) return;
    GetEditData();
    display_.seismic = loading_.selection() == kSeismic;
    display_.showValues = showValues_.isChecked();
    display_.showContours = showContours_.isChecked();
    display_.style = contourStyle_.selection() == 0 ? ContourStyle::Lines : ContourStyle::Bands;
    display_.fsInterval = fsInterval_.value();
    display_.prInterval = prInterval_.value();
    if (key_) {
        key_->display = display_;
        key_->arcColouring = {colourArcs_.isChecked(), arcColours_.colour(kReached),
                              arcColours_.colour(kBelow)};
    }
    m_bAccepted = true;
    endDialog(IDOK);
}

}  // namespace oru
