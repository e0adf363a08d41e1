#pragma once

#include <memory>
#include <optional>

#include "orucalc/setting_codes.h"
#include "platform/base/arrays.h"

namespace oru {

class CArcSet;
class CArcSetRadius;
class CArchive;
class CDC;
class ViewInf;

/// A list of settings or lines. It deletes nothing: its owner deletes the elements.
class CRepeatArray : public CPtrArray<CArcSet> {
public:
    virtual ~CRepeatArray() = default;

    /// Appends a new element of the kind and answers it; null for a code that names none.
    CArcSet* CreateRepSet(SettingKind kind);
    /// Draws every element.
    void Draw(CDC* dc, ViewInf* view);
    /// Stores each element with its kind and name. Loading appends.
    virtual void Serialize(CArchive& ar) { serializeAs(ar, std::nullopt); }
    /// Likewise; loading an element that is not of the type, if one is given, raises the archive's error.
    void serializeAs(CArchive& ar, std::optional<SettingType> type);
};

/// A new default setting or line of the kind; null for a code that names none.
std::unique_ptr<CArcSet> createSetting(SettingKind kind);

/// The elements of an array of child grids that hold a grid; none for a null array.
CPtrArray<CArcSetRadius> holdersOf(const CRepeatArray* children);

/// Deletes an array of child grids with its holders and their grids.
struct DeleteChildGrids {
    void operator()(CRepeatArray* children) const;
};

/// The grids of a secondary tracking, owned: each element is a CArcSetRadius that holds one of them.
using ChildGrids = std::unique_ptr<CRepeatArray, DeleteChildGrids>;

}  // namespace oru
