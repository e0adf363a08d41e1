#pragma once

// What the search's settings ask of their dialogs. The dialogs implement it, factories included.

#include <memory>

#include "model/geometry/point.h"
#include "platform/windows/message_box.h"

namespace oru {

class CArcCase;
class CArcNotLine;
class CArcSetDepth;
class CArcSetPass1;
class CArcSetPass2;
class CArcSetPass3;
class CArcSetRadius;
class CShapeArray;

/// The modeless dialog of one setting or line, which owns it. A host may answer any of the dialog's
/// messages with CloseSetDlg, which deletes the dialog.
class SettingDialog {
public:
    virtual ~SettingDialog() = default;

    /// Takes a new backup of the edited object (SetData) and shows the window.
    virtual void beginEditing() = 0;
    /// Whether the window is shown.
    virtual bool isEditing() const = 0;
    /// Closes the shown window as Cancel does (WM_CLOSE), and any polygon dialog with it.
    virtual void cancelEditing() = 0;
};

/// The dialog of a search setting. It may round or reorder a clicked point in place.
class SearchSettingDialog : public SettingDialog {
public:
    /// Takes the first click of a rubber band.
    virtual void SetStartPoint(CDPoint* point) = 0;
    /// Takes the second.
    virtual void SetEndPoint(CDPoint* point) = 0;
    /// Whether clicks now go to the area polygon.
    virtual bool IsInputPolyNow() const { return false; }
    /// Takes a click as a vertex of the area polygon.
    virtual void SetPolyVertex(CDPoint /*vertex*/) {}
    /// Whether each click is complete, as when it places a pass point, so that no rubber band follows.
    virtual bool takesSingleClicks() const { return false; }
};

/// The dialog of a pass or not-pass line.
class LineDialog : public SettingDialog {
public:
    /// Takes a click as the vertex of the active row.
    virtual void SetPoint(CDPoint* point) = 0;
};

// Each of these makes the object's dialog, bound to it and still hidden; null in a host without windows.

std::unique_ptr<SearchSettingDialog> createRadiusDialog(CArcSetRadius& setting);
std::unique_ptr<SearchSettingDialog> createDepthDialog(CArcSetDepth& setting);
std::unique_ptr<SearchSettingDialog> createPassPointDialog(CArcSetPass1& setting);
std::unique_ptr<SearchSettingDialog> createTwoPassPointsDialog(CArcSetPass2& setting);
std::unique_ptr<SearchSettingDialog> createPassSegmentDialog(CArcSetPass3& setting);
std::unique_ptr<LineDialog> createLineDialog(CArcNotLine& line);

/// Runs the modal dialog of the case's not-pass strata.
DialogResult runNotPassStratumDialog(CArcCase& arcCase, CShapeArray& strata);

}  // namespace oru
