/*
 * Connects line edits and up-down arrows with their controls. What the user types passes a
 * RuleValidator first; if it is accepted, textEdited hands the new text to the control's
 * userTyped. In the other direction showState writes the control's text back, which does not emit
 * textEdited and so starts no loop. Losing the focus calls left, where a text edit tells its
 * control and a number edit commits. restrictToNumbers takes a bare QLineEdit, so it does not
 * depend on a peer.
 */
#include <QBoxLayout>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QToolTip>
#include <QValidator>

#include "platform/qt/number_entry.h"
#include "platform/qt/widget_peer.h"
#include "platform/windows/edits.h"

namespace oru::qt {
namespace {

/// Lets a keystroke or a paste through when the rule, which may amend the text, accepts it.
class RuleValidator : public QValidator {
public:
    RuleValidator(QObject* parent, std::function<bool(QString&)> rule)
        : QValidator(parent), rule_(std::move(rule)) {}

    State validate(QString& text, int& cursor) const override {
        const bool accepted = rule_(text);
        // The rule may have shortened the text: a cursor at 5 in a text that is now 3 long moves
        // to 3.
        cursor = std::min(cursor, static_cast<int>(text.size()));
        // Intermediate is never returned, so a refused change leaves the edit as it was.
        return accepted ? Acceptable : Invalid;
    }

private:
    std::function<bool(QString&)> rule_;
};

template <class Kind>
class LineEditPeer : public PeerOf<Kind, QLineEdit> {
public:
    LineEditPeer(Kind& edit, QWidget* parent, int characters) : PeerOf<Kind, QLineEdit>(edit, parent) {
        constexpr int kPadding = 12;
        QLineEdit* line = this->view();
        // With no number of characters the width stays free, and the layout decides it.
        if (characters > 0) line->setFixedWidth(textWidth(*line, characters) + kPadding);
        if (edit.description().isRightAligned) line->setAlignment(Qt::AlignRight);
        // The lambda holds a reference to the control, which must therefore outlive this peer; the
        // connection ends with the peer.
        QObject::connect(line, &QLineEdit::textEdited, this,
                         [&edit](const QString& text) { edit.userTyped(text.toStdString()); });
    }

    void setFocus() override {
        this->view()->selectAll();
        ControlPeer::setFocus();
    }

protected:
    virtual void left() = 0;

    void showText() {
        const QString text = toQString(this->control.text());
        // setText moves the cursor to the end, so it is skipped when the edit already shows this
        // text, as it does while the user types.
        if (text != this->view()->text()) this->view()->setText(text);
    }

    /// An invalid colour gives it the usual ground.
    void showGround(const QColor& colour) {
        // Starting from a fresh palette drops a ground that was set earlier.
        QPalette palette;
        // A disabled edit may hold a calculated value, which must stay legible.
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
        if (colour.isValid()) palette.setColor(QPalette::Base, colour);
        this->view()->setPalette(palette);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        // Opening the context menu takes the focus for a moment and does not count as leaving.
        const bool leaves = event->type() == QEvent::FocusOut &&
                            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
        if (leaves) left();
        return false;
    }
};

class TextEditPeer : public LineEditPeer<CEdit> {
public:
    TextEditPeer(CEdit& edit, QWidget* parent) : LineEditPeer(edit, parent, edit.description().characters) {
        // A text that was set too long may still be shortened.
        view()->setValidator(new RuleValidator(this, [&edit](const QString& text) {
            // If the present text has 12 characters and does not fit, deleting one passes because
            // 11 is less than 12, but another unfitting text of 12 is refused.
            return edit.fits(text.toStdString()) || text.size() < toQString(edit.text()).size() ||
                   text == toQString(edit.text());
        }));
    }

private:
    void left() override { control.userLeft(); }

    void showState() override {
        showText();
        view()->setReadOnly(control.isReadOnly());
        // Tab passes over a read-only edit, but a click still focuses it, so its text can be
        // selected and copied.
        view()->setFocusPolicy(control.isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
        showGround(control.isReadOnly() ? view()->palette().window().color() : QColor());
    }
};

class NumberEditPeer : public LineEditPeer<CQ_Edit> {
public:
    NumberEditPeer(CQ_Edit& edit, QWidget* parent)
        : LineEditPeer(edit, parent, edit.description().characters > 0 ? edit.description().characters : 10) {
        restrictToNumbers(*view());
    }

private:
    void left() override {
        // Hiding the edit along with its dialog also takes the focus away, and then nothing is
        // committed.
        if (view()->isVisible()) control.commit();
    }

    void showState() override {
        const QString complaint = toQString(control.complaint());
        showText();
        showGround(complaint.isEmpty() ? QColor() : refusedGround());
        if (!complaint.isEmpty()) {
            QToolTip::showText(view()->mapToGlobal(QPoint(0, view()->height() / 2)), complaint, view());
        } else if (!view()->toolTip().isEmpty()) {
            // Until the setToolTip below, the widget keeps the previous complaint, which tells
            // whether this edit had a tip to hide. Setting the new one earlier would lose that.
            QToolTip::hideText();
        }
        view()->setToolTip(complaint);
    }
};

class UpDownPeer : public PeerOf<UpDown, QWidget> {
public:
    UpDownPeer(UpDown& upDown, QWidget* parent) : PeerOf(upDown, parent) {
        auto* layout = new QVBoxLayout(view());
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(arrow(Qt::UpArrow, 1));
        layout->addWidget(arrow(Qt::DownArrow, -1));
        view()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

private:
    QToolButton* arrow(Qt::ArrowType direction, int step) {
        const int line = view()->fontMetrics().height();
        auto* button = new QToolButton(view());
        button->setArrowType(direction);
        button->setAutoRepeat(true);
        // Otherwise a click on an arrow would take the focus from the edit in use and so run its
        // left().
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(line + 6, line / 2 + 6);
        connect(button, &QToolButton::clicked, this, [this, step] { control.userStepped(step); });
        return button;
    }
};

}  // namespace

void restrictToNumbers(QLineEdit& edit) {
    edit.setAlignment(Qt::AlignRight);
    edit.setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit.setValidator(new RuleValidator(&edit, [](QString& text) {
        // Matches the beginning of a number as well as a whole one, so that the user can pass
        // through "2", "2e" and "2e-" on the way to "2e-3". An empty text passes too.
        static const QRegularExpression startOfNumber(R"(^[-+]?[0-9]*\.?[0-9]*([eE][-+]?[0-9]*)?$)");
        // Full-width characters become ASCII, so "－１２" turns into "-12". Normalising leaves the
        // mathematical minus sign as it is, hence the separate replacement.
        text = text.normalized(QString::NormalizationForm_KC).replace(u'−', u'-').trimmed();
        return startOfNumber.match(text).hasMatch();
    }));
}

std::unique_ptr<ControlPeer> makeEditPeer(Control& control, QWidget* parent) {
    return makeFirstFitting<TextEditPeer, NumberEditPeer, UpDownPeer>(control, parent);
}

}  // namespace oru::qt
