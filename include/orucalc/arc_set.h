#pragma once

#include "model/geometry/point.h"
#include "orucalc/setting_codes.h"
#include "platform/base/text.h"
#include "platform/windows/message_box.h"

namespace oru {

class CArcCase;
class CArchive;
class CDC;
class CDxfSave;
class CRepMesh;
class CShapeArray;
class ViewInf;

/// An input of two clicks in the view, with a line or a rectangle following the mouse between them.
struct RubberBand {
    bool started = false;  ///< the first click has been made
    CDPoint start;
    CDPoint end;
};

/// The base of the search settings and of the pass and not-pass lines. By itself it does nothing.
class CArcSet {
public:
    CArcSet() = default;
    CArcSet(const CArcSet&) = delete;
    CArcSet& operator=(const CArcSet&) = delete;
    virtual ~CArcSet() = default;

    /// The mouse input under way.
    RubberBand rubberBand;
    /// Set by a cancelled search and when the list opens the dialog; cleared when a search starts.
    bool interrupted = false;

    /// The name that the host lists.
    const CString& GetName() const { return name_; }
    /// Sets it.
    void SetName(CString name) { name_ = std::move(name); }

    /// The number of a search setting's SettingKind, or of a line's SettingType.
    virtual int WhatKind() const { return static_cast<int>(WhatKind2()); }
    /// The kind under which the object is stored.
    virtual SettingKind WhatKind2() const { return SettingKind::None; }
    /// Stores or loads the object's own values, without its kind and its name.
    virtual void Serialize(CArchive&) {}
    /// Opens or raises the object's modeless dialog.
    virtual void ShowSetDlg() {}
    /// Deletes the dialog, cancelling it if it is shown.
    virtual void CloseSetDlg() {}
    /// Clears the geometry.
    virtual void InitData() {}
    /// For a host's own kinds: takes the dialog's values.
    virtual void DlgGetData() {}
    /// For a host's own kinds: gives the dialog its values.
    virtual void DlgSetData() {}
    /// Draws the object.
    virtual void Draw(CDC*, ViewInf*) {}
    /// Exports the object; false when that fails or it has nothing to export.
    virtual bool DXFSave(CDxfSave*, ViewInf*) { return false; }
    /// Takes a click at a model point, while the dialog is shown.
    virtual void OnLButtonDown(CDC*, ViewInf*, CDPoint) {}
    /// Takes a mouse move likewise.
    virtual void OnMouseMove(CDC*, ViewInf*, CDPoint) {}
    /// Searches nothing; the search is the overload that CArcSetRadius adds.
    virtual CRepMesh* CalcRepeate(CDC*, ViewInf*) { return nullptr; }

    /// Lets the user choose the case's not-pass strata; without strata, says so and answers IDCANCEL.
    static DialogResult SetNotpassStratum(CArcCase* arcCase, CShapeArray* strata);

private:
    CString name_;
};

}  // namespace oru
