#pragma once

#include "platform/windows/message_box.h"

namespace oru {

class CArcCase;
class CRepeateKey;
class CShapeArray;

/// Runs the three modal dialogs of a back analysis of strength. Each operation answers IDOK or IDCANCEL;
/// without an arc case it opens nothing. Erasing the results that a change outdates is left to the host.
class CCalcSelectReverse {
public:
    virtual ~CCalcSelectReverse() = default;

    /// Lets the user choose the formula, the loading and the assumed safety factor; IDOK when the key
    /// changed.
    DialogResult SelectSikiDlgShow(CRepeateKey* key, CArcCase* arcCase) const;
    /// Lets the user mark the strata of unknown strength, and those that no slip circle may pass.
    DialogResult FumeiSouDlgShow(CArcCase* arcCase, CShapeArray* strata) const;
    /// After the search, lets the user choose c and φ and write them into the unknown strata, so named.
    DialogResult CFaiDlgShow(CArcCase* arcCase, CShapeArray* strata, CString strataName) const;
};

}  // namespace oru
