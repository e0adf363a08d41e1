/*
 * Connects the program's button controls to Qt widgets: a click in Qt is passed to the control,
 * and showState() copies the control's text and check mark to the widget. Push buttons can also
 * carry a picture or be painted by the control itself, and radio buttons are gathered into Qt
 * groups. The control holds the state; the widget displays it.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/painter_dc.h"
#include "platform/qt/pictures.h"
#include "platform/qt/widget_peer.h"
#include "platform/windows/buttons.h"

namespace oru::qt {
namespace {

template <class Kind, class Widget>
class ButtonPeer : public PeerOf<Kind, Widget> {
public:
    ButtonPeer(Kind& button, QWidget* parent) : PeerOf<Kind, Widget>(button, parent) {
        this->view()->setFocusPolicy(Qt::StrongFocus);
        // Qt emits clicked for a user's click but not for setChecked(), so showState() can set a
        // check mark without reporting a click. The lambda keeps a reference, so the control must
        // outlive this connection.
        QObject::connect(this->view(), &QAbstractButton::clicked, this, [&button] { button.userClicked(); });
    }

protected:
    void showState() override { this->view()->setText(toQString(this->control.text())); }
};

class PushButtonPeer : public ButtonPeer<CButton, QPushButton> {
public:
    PushButtonPeer(CButton& button, QWidget* parent) : ButtonPeer(button, parent) {
        constexpr int kPadding = 16;
        const ui::Item& item = button.description();
        view()->setAutoDefault(false);  // Enter is the key policy's
        view()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (item.pixels != CSize{}) view()->setFixedSize(item.pixels.cx, item.pixels.cy);
        if (item.characters > 0) view()->setMinimumWidth(textWidth(*view(), item.characters) + kPadding);
        if (const Picture* picture = PictureResource::find(item.pictureId)) {
            const QImage image = renderPicture(*picture, view()->devicePixelRatioF());
            view()->setIcon(QPixmap::fromImage(image));
            // The icon size is in logical units: an image 64 pixels wide with a ratio of 2 gives
            // 32.
            view()->setIconSize(image.deviceIndependentSize().toSize());
        }
    }

private:
    void showState() override {
        if (control.description().pictureId == 0) return ButtonPeer::showState();
        // A button with a picture shows no caption, so its text goes to screen readers instead.
        view()->setAccessibleName(toQString(control.text()));
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // The cast is tried for paint events alone. Answering true for an owner-drawn button keeps
        // QPushButton from painting over it; every other event goes on to the widget.
        auto* drawn = event->type() == QEvent::Paint ? dynamic_cast<OwnerDrawnButton*>(&control) : nullptr;
        if (drawn) paint(*drawn);
        return drawn != nullptr;
    }

    void paint(OwnerDrawnButton& button) {
        PainterDC dc(*view());
        DRAWITEMSTRUCT item{
            &dc, {0, 0, view()->width(), view()->height()}, view()->isDown(), !button.isEnabled()};
        button.DrawItem(&item);
        // Qt sets this attribute on the window when focus moves by keyboard, so a mouse click
        // alone brings up no focus frame. The frame is drawn after DrawItem() so that it lies on
        // top.
        if (view()->hasFocus() && view()->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            const ScopedPen dotted(dc, Pen::dotted(kBlack));
            const ScopedBrush hollow(dc, Brush::hollow());
            dc.Rectangle(item.rect.deflated(3, 3));
        }
    }
};

class CheckBoxPeer : public ButtonPeer<CheckBox, QCheckBox> {
public:
    using ButtonPeer::ButtonPeer;

private:
    void showState() override {
        ButtonPeer::showState();
        view()->setChecked(control.isChecked());
    }
};

class RadioButtonPeer : public ButtonPeer<RadioButton, QRadioButton> {
public:
    RadioButtonPeer(RadioButton& button, QWidget* parent) : ButtonPeer(button, parent) {
        // Qt's own group gives the buttons their arrow keys.
        QWidget* window = view()->window();
        // The address of the control's group serves as the object name, so the first button of a
        // group creates the QButtonGroup and later ones find it. The search covers one window, so
        // `parent` must already belong to the final window.
        const QString name = QString::number(reinterpret_cast<quintptr>(button.group()));
        auto* group = window->findChild<QButtonGroup*>(name);
        if (!group) {
            // The window is the parent and deletes the group with itself.
            group = new QButtonGroup(window);
            group->setObjectName(name);
        }
        group->addButton(view());
    }

private:
    void showState() override {
        ButtonPeer::showState();
        // Not null, because the constructor has put the button into a group.
        QButtonGroup* group = view()->group();
        group->setExclusive(false);  // or the last checked button could not be cleared
        view()->setChecked(control.isChecked());
        group->setExclusive(true);
    }
};

}  // namespace

std::unique_ptr<ControlPeer> makeButtonPeer(Control& control, QWidget* parent) {
    // A further kind of button needs its peer added to this list.
    return makeFirstFitting<PushButtonPeer, CheckBoxPeer, RadioButtonPeer>(control, parent);
}

}  // namespace oru::qt
