#pragma once

#include "dialogs/per_case/per_case_dialog.h"

namespace oru {

/// Sets the level of the water impounded against each case's slope.
class CTansuiDlg : public PerCaseDialog {
public:
    explicit CTansuiDlg(CWnd* parent = nullptr) : PerCaseDialog(res::impounding_level::kTemplate, parent) {
        level_.onEdited = [this] { noteEdit(); };
    }

private:
    void showCase(const CCase* shown) override {
        level_.setValue(shown ? shown->impounding.level : kUndefined);
    }
    void clearControls() override { level_.setValue(kUndefined); }

    // Even an empty level is registered as set; the check of the case then asks for it.
    bool RegisterData(CCase& target) override {
        store(target.impounding, true);
        return true;
    }
    void registerCleared(CCase& target) override { store(target.impounding, false); }

    void store(Impounding& impounding, bool levelSet) const {
        impounding.setLevel(level_.value());
        impounding.levelSet = levelSet;
    }

    CQ_Edit level_{*this, res::impounding_level::kLevel};
};

}  // namespace oru
