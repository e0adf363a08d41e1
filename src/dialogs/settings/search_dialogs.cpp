#include "orucalc/search_dialogs.h"

#include "dialogs/settings/setting_helpers.h"

namespace oru {
namespace {

namespace ids = res::search_setting;

// A range is one row; a point is one column, x above y.

void showRange(CSpreadSheet7& sheet, const SteppedRange& range) {
    showLength(sheet, {1, 1}, range.minimum);
    showLength(sheet, {2, 1}, range.maximum);
    showLength(sheet, {3, 1}, range.pitch);
}

SteppedRange rangeIn(const CSpreadSheet7& sheet) {
    return {lengthIn(sheet, {1, 1}), lengthIn(sheet, {2, 1}), lengthIn(sheet, {3, 1})};
}

void showPoint(CSpreadSheet7& sheet, int column, const CDPoint& point) {
    showLength(sheet, {column, 1}, point.x);
    showLength(sheet, {column, 2}, point.y);
}

CDPoint pointIn(const CSpreadSheet7& sheet, int column) {
    return {lengthIn(sheet, {column, 1}), lengthIn(sheet, {column, 2})};
}

/// Has a sheet of points reach the setting, and the view, whenever a cell is left.
template <class Dialog>
void readLive(CSpreadSheet7& sheet, Dialog& dialog) {
    sheet.onLeaveCell = [&dialog](Cell, Cell) {
        dialog.GetSpreadPoint();
        sendToMainWindow(kRedrawMessage);
    };
}

/// Redirects the view's clicks. A first click that was meant for the other input is not carried over.
void retarget(CArcSet& setting, bool& target, bool wanted) {
    if (std::exchange(target, wanted) != wanted) setting.rubberBand.started = false;
}

}  // namespace

// Radii

CRepeatRadiusDlg::CRepeatRadiusDlg(CWnd* parent) : CentreGridDialog(ids::kRadiusTemplate, parent) {}

void CRepeatRadiusDlg::showRadii() {
    showRange(radii_, setting().range);
}

void CRepeatRadiusDlg::storeRadii() {
    setting().range = rangeIn(radii_);
}

std::unique_ptr<SearchSettingDialog> createRadiusDialog(CArcSetRadius& setting) {
    return createFor<CRepeatRadiusDlg>(setting);
}

// Depths

CRepeatDepthDlg::CRepeatDepthDlg(CWnd* parent) : CentreGridDialog(ids::kDepthTemplate, parent) {}

void CRepeatDepthDlg::showRadii() {
    showRange(depths_, setting().range);
}

void CRepeatDepthDlg::storeRadii() {
    setting().range = rangeIn(depths_);
}

std::unique_ptr<SearchSettingDialog> createDepthDialog(CArcSetDepth& setting) {
    return createFor<CRepeatDepthDlg>(setting);
}

// One pass point

CRepeatPass1Dlg::CRepeatPass1Dlg(CWnd* parent) : CentreGridDialog(ids::kPassPointTemplate, parent) {
    centreSheet().onMouseDown = [this](Cell) { retarget(setting(), m_bActSpread2, false); };
    point_.onMouseDown = [this](Cell) { retarget(setting(), m_bActSpread2, true); };
    readLive(point_, *this);
}

void CRepeatPass1Dlg::showRadii() {
    showPoint(point_, 1, setting().passPoint);
}

void CRepeatPass1Dlg::GetSpreadPoint() {
    setting().passPoint = pointIn(point_, 1);
}

void CRepeatPass1Dlg::SetStartPoint(CDPoint* point) {
    if (!m_bActSpread2) return CentreGridDialog::SetStartPoint(point);
    setting().passPoint = *point;
    showPoint(point_, 1, *point);
}

void CRepeatPass1Dlg::SetEndPoint(CDPoint* point) {
    if (!m_bActSpread2) return CentreGridDialog::SetEndPoint(point);
    SetStartPoint(point);
}

std::unique_ptr<SearchSettingDialog> createPassPointDialog(CArcSetPass1& setting) {
    return createFor<CRepeatPass1Dlg>(setting);
}

// Two pass points

CRepeatPass2Dlg::CRepeatPass2Dlg(CWnd* parent) : LiveDialog(ids::kTwoPointsTemplate, parent) {
    readLive(points_, *this);
}

void CRepeatPass2Dlg::SetSpreadData() {
    showPoint(points_, 1, setting().firstPoint);
    showPoint(points_, 2, setting().secondPoint);
    showRange(radii_, setting().range);
}

void CRepeatPass2Dlg::GetSpreadPoint() {
    setting().firstPoint = pointIn(points_, 1);
    setting().secondPoint = pointIn(points_, 2);
}

void CRepeatPass2Dlg::SetStartPoint(CDPoint* point) {
    setting().firstPoint = *point;
    showPoint(points_, 1, *point);
}

void CRepeatPass2Dlg::SetEndPoint(CDPoint* point) {
    setting().secondPoint = *point;
    showPoint(points_, 2, *point);
}

void CRepeatPass2Dlg::store() {
    GetSpreadPoint();
    setting().range = rangeIn(radii_);
}

std::unique_ptr<SearchSettingDialog> createTwoPassPointsDialog(CArcSetPass2& setting) {
    return createFor<CRepeatPass2Dlg>(setting);
}

// A pass segment

CRepeatPass3Dlg::CRepeatPass3Dlg(CWnd* parent) : CentreGridDialog(ids::kSegmentTemplate, parent) {
    centreSheet().onMouseDown = [this](Cell) { retarget(setting(), setting().enteringCentres, true); };
    ends_.onMouseDown = [this](Cell) { retarget(setting(), setting().enteringCentres, false); };
    readLive(ends_, *this);
}

void CRepeatPass3Dlg::SetData(CArcSetPass3* setting) {
    CentreGridDialog::SetData(setting);
    retarget(*setting, setting->enteringCentres, true);
}

void CRepeatPass3Dlg::showRadii() {
    showPoint(ends_, 1, setting().firstEnd);
    showPoint(ends_, 2, setting().secondEnd);
    const double pitch = setting().radiusPitch;
    pitch_.setValue(pitch == CArcSetPass3::kNoPitch ? CQ_Edit::kEmpty : pitch);
}

void CRepeatPass3Dlg::GetSpreadPoint() {
    setting().firstEnd = pointIn(ends_, 1);
    setting().secondEnd = pointIn(ends_, 2);
}

void CRepeatPass3Dlg::storeRadii() {
    GetSpreadPoint();
    setting().radiusPitch = pitch_.value() == CQ_Edit::kEmpty ? CArcSetPass3::kNoPitch : pitch_.value();
}

void CRepeatPass3Dlg::SetStartPoint(CDPoint* point) {
    if (setting().enteringCentres) return CentreGridDialog::SetStartPoint(point);
    setting().firstEnd = *point;
    showPoint(ends_, 1, *point);
}

void CRepeatPass3Dlg::SetEndPoint(CDPoint* point) {
    if (setting().enteringCentres) return CentreGridDialog::SetEndPoint(point);
    setting().secondEnd = *point;
    showPoint(ends_, 2, *point);
}

std::unique_ptr<SearchSettingDialog> createPassSegmentDialog(CArcSetPass3& setting) {
    return createFor<CRepeatPass3Dlg>(setting);
}

}  // namespace oru
