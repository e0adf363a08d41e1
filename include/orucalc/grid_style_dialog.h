#pragma once

#include "orucalc/colour_controls.h"
#include "orucalc/result_key_parts.h"
#include "platform/windows/dialog.h"

namespace oru {

class CRepeateKey;

/// The modal dialog of how a search result is drawn: its values, its contours and its colours. Only OK
/// changes the key; no message is sent, so the host redraws.
class CRepGridStyleDlg : public CDialog {
public:
    explicit CRepGridStyleDlg(CWnd* parent = nullptr);

    /// Set by the host: the contour switch and intervals cannot be changed.
    bool m_bNoContour = false;
    /// Set by the host: nor can the colouring of the arcs.
    bool m_bNoArcColor = false;
    /// Set by the host: nor can the choice between normal and seismic values.
    bool m_bFixLoading = false;
    /// Set by OK.
    bool m_bAccepted = false;

    /// 1 labels forces in kN, anything else in tf.
    void SetSi(int si) { si_ = si == 1; }
    /// Borrows the key and takes a working copy of its style.
    void SetData(CRepeateKey* key);
    /// Shows the gradation of the item chosen, and enables the controls that apply.
    void ActionEnable();

    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void showContours();
    void showArcColouring();
    void showLoading();
    void showGradation();
    void showColours(const std::array<COLORREF, Gradation::kLevels>& colours);
    /// Takes the gradation on show into the working copy.
    void GetEditData();
    bool checkEntries();
    Gradation& gradation() { return display_.showsFs() ? display_.fsGradation : display_.prGradation; }

    CRepeateKey* key_ = nullptr;
    bool si_ = false;
    GridDisplay display_;
    ArcColouring arcColouring_;

    RadioGroup loading_;
    RadioGroup item_;
    CheckBox showValues_;
    CheckBox showContours_;
    RadioGroup contourStyle_;
    CQ_Edit fsInterval_;
    CQ_Edit prInterval_;
    CSmoothColorBox bar_;
    std::array<std::optional<CColorButton>, CSmoothColorBox::kColours> markers_;
    CQ_Edit firstLevel_;
    CQ_Edit middleLevel_;
    CQ_Edit lastLevel_;
    CheckBox colourArcs_;
    ColourSheet arcColours_;
};

}  // namespace oru
