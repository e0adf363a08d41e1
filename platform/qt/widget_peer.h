#pragma once

// What every peer shares. A peer may be destroyed by the very event that its widget is handling, so the
// widget is deleted later, and reaches the peer only through connections and event filters, which end with
// it.

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/windows/control.h"
#include "platform/windows/window_system.h"

namespace oru::qt {

inline QString toQString(const CString& text) {
    return QString::fromStdString(text);
}

inline bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// The ground of an edit or a cell whose entry stands refused.
inline QColor refusedGround() {
    return {255, 214, 214};
}

/// The width of that many half-width characters.
int textWidth(const QWidget& widget, int characters);

/// Owns the widget of a window.
class WidgetOwner : public QObject {
public:
    WidgetOwner(CWnd& window, QWidget* widget);
    ~WidgetOwner() override;

    QWidget* widget() const { return widget_; }

protected:
    /// Gives the widget its place and size, even before it is shown.
    void settleLayout() const;
    CRect rectOnScreen() const;

private:
    QPointer<QWidget> widget_;
};

/// The widget of a window: its peer's, or the window itself if a host derived it from both; else null.
QWidget* widgetOf(CWnd* window);

/// The control that a widget shows, or is a part of.
Control* controlOf(const QWidget* widget);

class ControlPeer : public WidgetOwner, public WindowPeer {
public:
    ControlPeer(Control& control, QWidget* widget);
    ~ControlPeer() override;

    void refresh() final;
    CRect screenRect() const override { return rectOnScreen(); }
    void moveTo(const CRect& rect) override;
    void invalidate() override { widget()->update(); }
    bool hasFocus() const override;
    void setFocus() override { widget()->setFocus(Qt::TabFocusReason); }

protected:
    /// Shows what is particular to this kind of control.
    virtual void showState() {}
    virtual void showEnabled(bool enabled) { widget()->setEnabled(enabled); }

private:
    Control& control_;
    bool visible_ = true;
};

/// The peer of one kind of control, on one kind of widget.
template <class Kind, class Widget>
class PeerOf : public ControlPeer {
public:
    using ControlKind = Kind;

    PeerOf(Kind& shown, QWidget* parent) : ControlPeer(shown, new Widget(parent)), control(shown) {}

protected:
    Widget* view() const { return static_cast<Widget*>(widget()); }

    Kind& control;
};

// Each of these answers the peer of a control of its family, and null for any other.
std::unique_ptr<ControlPeer> makeButtonPeer(Control& control, QWidget* parent);
std::unique_ptr<ControlPeer> makeEditPeer(Control& control, QWidget* parent);
std::unique_ptr<ControlPeer> makeListPeer(Control& control, QWidget* parent);
std::unique_ptr<ControlPeer> makeDisplayPeer(Control& control, QWidget* parent);
std::unique_ptr<ControlPeer> makeCanvasPeer(Control& control, QWidget* parent);
std::unique_ptr<ControlPeer> makeSheetPeer(Control& control, QWidget* parent);

/// The first of the peers whose kind the control is.
template <class Peer, class... Others>
std::unique_ptr<ControlPeer> makeFirstFitting(Control& control, QWidget* parent) {
    if (auto* fitting = dynamic_cast<typename Peer::ControlKind*>(&control)) {
        return std::make_unique<Peer>(*fitting, parent);
    }
    if constexpr (sizeof...(Others) > 0) return makeFirstFitting<Others...>(control, parent);
    return nullptr;
}

}  // namespace oru::qt
