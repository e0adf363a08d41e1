/*
 * Moves and stretches a window's controls as the window changes size. The manager keeps the
 * window's initial rectangle and a list of items, each with its control's initial place in the
 * parent; Resize passes the growth to every item. SetInitRect therefore has to come before the
 * first Resize.
 */
#include "orucalc/resize_manager.h"

namespace oru {

void CResizeItem::Set(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growWidth, bool growHeight,
                      bool minimalRepaint) {
    control_ = control;
    movesX_ = moveX;
    movesY_ = moveY;
    growsWidth_ = growWidth;
    growsHeight_ = growHeight;
    minimalRepaint_ = minimalRepaint;
    initial_ = parent && control ? parent->screenToClient(control->windowRect()) : CRect{};
}

// With dx = 100, a control spanning 10 to 60 goes to 110 to 160 if it moves in x, or to 10 to 160
// if it grows in width.
void CResizeItem::Move(int dx, int dy) {
    if (!control_) return;
    const int left = initial_.left + (movesX_ ? dx : 0);
    const int top = initial_.top + (movesY_ ? dy : 0);
    control_->moveTo({left, top, left + initial_.Width() + (growsWidth_ ? dx : 0),
                      top + initial_.Height() + (growsHeight_ ? dy : 0)});
    if (!minimalRepaint_) control_->invalidate();
}

void CResizeManager::AddControl(CWnd* parent, CWnd* control, bool moveX, bool moveY, bool growWidth,
                                bool growHeight, bool minimalRepaint) {
    items_.emplace_back(std::make_unique<CResizeItem>())
        ->Set(parent, control, moveX, moveY, growWidth, growHeight, minimalRepaint);
}

// Takes ownership: the item must come from new and must not be deleted by the caller.
void CResizeManager::Add(CResizeItem* item) {
    if (item) items_.emplace_back(item);
}

CResizeItem* CResizeManager::GetAt(int index) const {
    return index >= 0 && index < GetSize() ? items_[index].get() : nullptr;
}

void CResizeManager::SetInitRect(int left, int top, int right, int bottom, int minWidth, int minHeight,
                                 int maxWidth, int maxHeight) {
    initial_ = {left, top, right, bottom};
    least_ = {minWidth, minHeight};
    most_ = {maxWidth, maxHeight};
}

int CResizeManager::Resize(const CRect& windowRect) {
    for (const auto& item : items_) {
        // The growth is taken from the initial size, not the previous one, so repeated resizing
        // does not accumulate errors. Only the size of the rectangle counts, not its position.
        item->Move(windowRect.Width() - initial_.Width(), windowRect.Height() - initial_.Height());
    }
    return GetSize();
}

}  // namespace oru
