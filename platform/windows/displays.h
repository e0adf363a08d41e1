#pragma once

// Controls that show something.

#include "platform/windows/control.h"

namespace oru {

/// The text with "{^2}" and "{^3}" as superscripts, as labels and column headings show it.
CString withSuperscripts(const CString& text);

/// A caption; "\n" breaks it.
class CQ_Label : public Control {
public:
    using Control::Control;
};

/// A border with a caption. Disabling it greys the caption only; hiding it hides its contents too.
class GroupBox : public Control {
public:
    using Control::Control;
};

class CProgressCtrl : public Control {
public:
    using Control::Control;

    int total() const { return total_; }
    void setTotal(int total);
    int position() const { return position_; }
    void setPosition(int position);

private:
    int total_ = 100;
    int position_ = 0;
};

/// An area to draw on: a preview, a graph, a picture, or a host's view. It keeps what was drawn, by
/// onPaint or through clientDC(), until it is invalidated or resized.
class Canvas : public Control {
public:
    using Control::Control;

    Event<CDC&> onPaint;
    Event<CPoint> onMouseDown;  ///< the left button
    Event<CPoint> onMouseMove;

    // For the window system.
    void userPressed(CPoint at) {
        // A canvas takes no focus, so nothing else commits what is being typed.
        if (beginUserAction()) raise(onMouseDown, at);
    }
    void userMoved(CPoint at) { raise(onMouseMove, at); }
};

/// Shows a local HTML or text document and follows its links.
class CWebBrowser2 : public Control {
public:
    using Control::Control;

    void Navigate2(CString path);
    const CString& path() const { return path_; }

private:
    CString path_;
};

}  // namespace oru
