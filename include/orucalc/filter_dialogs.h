#pragma once

// The modal dialogs that restrict which trial circles of a search are shown.

#include <optional>

#include "orucalc/anchor_settings.h"
#include "platform/windows/dialog.h"

namespace oru {

class CRepeateKey;
class FilterRow;
struct ResultFilters;

/// Edits those filters of a result key that its template has controls for. OK writes them into the key
/// and sends WM_REPEAT_SETTINGS_CHANGED, whether anything has changed or not.
class ResultFilterDialog : public CDialog {
public:
    ~ResultFilterDialog() override;

    /// 1 labels forces in kN, anything else in tf.
    void SetSi(int si) { si_ = si == 1; }
    /// Borrows the key.
    void SetData(CRepeateKey* key) { key_ = key; }

    void OnOK() override;

protected:
    ResultFilterDialog(int templateId, CWnd* parent);

    void OnInitDialog() override;

private:
    void showUnits();
    void showFilters(const ResultFilters& filters);
    void storeFilters(ResultFilters& filters) const;
    /// Whether every filter that is switched on has a bound.
    bool CheckValue() const;

    CRepeateKey* key_ = nullptr;
    bool si_ = false;
    std::vector<std::unique_ptr<FilterRow>> rows_;
    CheckBox excludeOverhang_;
    std::optional<CheckBox> excludeAbnormal_;
    std::optional<RadioGroup> perNode_;
};

/// Filters by safety factor, required restraining force, driving force and depth.
class CCalcRepeatFilter : public ResultFilterDialog {
public:
    explicit CCalcRepeatFilter(CWnd* parent = nullptr);
};

/// Filters a back analysis by C0, φ0 and depth.
class CCalcRepeatFilter2Dlg : public ResultFilterDialog {
public:
    explicit CCalcRepeatFilter2Dlg(CWnd* parent = nullptr);
};

/// Filters the results of a countermeasure flow, also by the safety factor after the countermeasure.
class CCalcRepeatFilter3Dlg : public ResultFilterDialog {
public:
    explicit CCalcRepeatFilter3Dlg(CWnd* parent = nullptr);

    /// The window's caption, unless empty.
    CString m_strTitle;
    /// The note above the filters, unless empty.
    CString m_strComment;
    /// The flow whose results are shown.
    AnchorFlow m_calcFlow = ANC_FLOW_NONE;

protected:
    void OnInitDialog() override;
};

}  // namespace oru
