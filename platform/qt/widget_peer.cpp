/*
 * Ties each control to the Qt widget that shows it, in both directions. A control reaches its
 * widget through its peer, and a widget its control through a property that controlOf looks up.
 * Either side may go first: a destroyed widget removes the peer, and a destroyed peer schedules
 * its widget for deletion. createWidget makes the pair, and refresh then brings the widget in line
 * with the control.
 */
#include "platform/qt/widget_peer.h"

#include <QLayout>
#include <QVariant>
#include <stdexcept>

#include "platform/qt/windows.h"
#include "platform/windows/dialog.h"

namespace oru::qt {
namespace {

constexpr const char* kControlProperty = "oruControl";

// Works from the window inwards, because an outer layout sets the size that an inner one divides.
// activate() skips a layout that counts as up to date, so a hidden widget's is invalidated first.
void activateLayouts(const QWidget& widget) {
    if (!widget.isWindow()) activateLayouts(*widget.parentWidget());
    if (QLayout* layout = widget.layout()) {
        if (!widget.isVisible()) layout->invalidate();
        layout->activate();
    }
}

}  // namespace

int textWidth(const QWidget& widget, int characters) {
    return widget.fontMetrics().horizontalAdvance(QString(characters, '0'));
}

WidgetOwner::WidgetOwner(CWnd& window, QWidget* widget) : widget_(widget) {
    connect(widget, &QObject::destroyed, this, [this, &window] {
        // Cleared first, since dropping the peer can destroy this owner, whose destructor must not
        // touch the widget again.
        widget_.clear();
        window.setPeer(nullptr);
    });
    widget->installEventFilter(this);
}

WidgetOwner::~WidgetOwner() {
    // Deferred, as the widget may be in the middle of handling an event.
    if (widget_) widget_->deleteLater();
}

void WidgetOwner::settleLayout() const {
    activateLayouts(*widget_);
}

CRect WidgetOwner::rectOnScreen() const {
    settleLayout();
    // A window's geometry is already in screen coordinates; a child's corner has to be mapped.
    const QPoint corner =
        widget_->isWindow() ? widget_->geometry().topLeft() : widget_->mapToGlobal(QPoint());
    return {corner.x(), corner.y(), corner.x() + widget_->width(), corner.y() + widget_->height()};
}

QWidget* widgetOf(CWnd* window) {
    if (!window) return nullptr;
    const auto* owner = dynamic_cast<WidgetOwner*>(window->peer());
    return owner ? owner->widget() : dynamic_cast<QWidget*>(window);
}

Control* controlOf(const QWidget* widget) {
    // Climbing the parents makes an inner widget, such as a cell's editor, count as its control.
    for (; widget; widget = widget->parentWidget()) {
        if (void* control = widget->property(kControlProperty).value<void*>()) {
            return static_cast<Control*>(control);
        }
    }
    return nullptr;
}

ControlPeer::ControlPeer(Control& control, QWidget* widget)
    : WidgetOwner(control, widget), control_(control) {
    // Stored as a pointer to Control, the very type that controlOf casts it back to.
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(&control)));
    widget->setObjectName(QString("control%1").arg(control.id()));
}

ControlPeer::~ControlPeer() {
    if (widget()) widget()->setProperty(kControlProperty, {});
}

void ControlPeer::refresh() {
    showState();
    // Last, because either can move the focus, and so raise another control's event.
    const QPointer<QObject> alive(this);
    // Only a change is applied. Its events may destroy this peer, hence the test before the next
    // step.
    if (std::exchange(visible_, control_.isVisible()) != control_.isVisible()) widget()->setVisible(visible_);
    if (alive) showEnabled(control_.isEnabled());
}

void ControlPeer::moveTo(const CRect& rect) {
    settleLayout();
    QWidget* parent = widget()->parentWidget();
    // The layout places everything once and is then turned off, or it would undo the move.
    if (parent->layout()) parent->layout()->setEnabled(false);
    const QWidget* dialog = control_.dialog() ? widgetOf(control_.dialog()) : parent;
    widget()->setGeometry(
        {parent->mapFrom(dialog, QPoint(rect.left, rect.top)), QSize(rect.Width(), rect.Height())});
}

bool ControlPeer::hasFocus() const {
    return controlOf(widget()->window()->focusWidget()) == &control_;
}

QWidget* createWidget(Control& control, QWidget* parent) {
    for (const auto make :
         {makeButtonPeer, makeEditPeer, makeListPeer, makeDisplayPeer, makeCanvasPeer, makeSheetPeer}) {
        // The first maker to return a peer decides, and the control then takes the peer over.
        if (auto peer = make(control, parent)) {
            control.setPeer(std::move(peer));
            return widgetOf(&control);
        }
    }
    throw std::logic_error(format("control %d is of no kind that can be shown", control.id()));
}

}  // namespace oru::qt
