#pragma once

#include <memory>
#include <vector>

#include "platform/windows/window.h"

namespace oru {

/// A control that follows the size of its window.
class CResizeItem {
public:
    virtual ~CResizeItem() = default;

    /// Records the control's present place in the parent and how it follows; both are borrowed. With
    /// `minimalRepaint` a move repaints only what it uncovers.
    void Set(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growWidth, bool growHeight,
             bool minimalRepaint);
    /// Places the control for a window that is so much larger than it was at Set() (pixels).
    void Move(int dx, int dy);

private:
    CWnd* control_ = nullptr;
    bool movesX_ = false;
    bool movesY_ = false;
    bool growsWidth_ = false;
    bool growsHeight_ = false;
    bool minimalRepaint_ = false;
    CRect initial_;
};

/// Moves and stretches a window's controls as it is resized, and holds the limits of its size.
class CResizeManager {
public:
    virtual ~CResizeManager() = default;

    /// Adds an item; see CResizeItem::Set().
    void AddControl(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growWidth, bool growHeight,
                    bool minimalRepaint);
    /// Takes an item over.
    void Add(CResizeItem* item);
    /// The item at an index; null outside the list.
    CResizeItem* GetAt(int index) const;
    /// The number of items.
    int GetSize() const { return static_cast<int>(items_.size()); }
    /// Deletes every item.
    void RemoveAll() { items_.clear(); }

    /// Sets the window's rectangle that the items' places belong to, and the limits of its size (pixels).
    void SetInitRect(int left, int top, int right, int bottom, int minWidth, int minHeight, int maxWidth,
                     int maxHeight);
    /// Places every item for a window of that rectangle, and answers their number.
    int Resize(const CRect& windowRect);
    /// The least size that the user can give the window (pixels).
    CSize GetMinTrackSize() const { return least_; }
    /// The greatest size that the user can give the window (pixels).
    CSize GetMaxTrackSize() const { return most_; }

private:
    std::vector<std::unique_ptr<CResizeItem>> items_;
    CRect initial_;
    CSize least_;
    CSize most_{2000, 2000};
};

}  // namespace oru
