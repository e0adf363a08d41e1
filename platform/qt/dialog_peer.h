#pragma once

#include "platform/qt/widget_peer.h"

namespace oru::qt {

/// The window that a new dialog or box belongs over when it has no parent; null when there is none.
QWidget* frontWindow();

class QtDialogPeer : public WidgetOwner, public DialogPeer {
public:
    /// A window of its own, or a page inside `pageHolder`.
    explicit QtDialogPeer(CDialog& dialog, QWidget* pageHolder = nullptr);
    ~QtDialogPeer() override;

    void refresh() override;
    CRect screenRect() const override { return rectOnScreen(); }
    void moveTo(const CRect& rect) override;
    void invalidate() override;
    bool hasFocus() const override { return widget()->isActiveWindow(); }
    void setFocus() override { widget()->activateWindow(); }

    void setShown(bool shown) override;
    void runModal() override;
    void focusNext() override;
    void setSizeLimits(CSize least, CSize most) override;

private:
    bool eventFilter(QObject*, QEvent* event) override;
    bool closeDialog();
    bool handleKey(const QKeyEvent& event);
    void stayOverOwner(Qt::Alignment firstPlace);

    CDialog& dialog_;
};

}  // namespace oru::qt
