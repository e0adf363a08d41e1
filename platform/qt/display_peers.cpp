/*
 * Shows labels, group boxes, progress bars and documents in Qt widgets. Each peer's showState
 * copies the control's present state into its widget and can be called again after a change. Two
 * widgets extend Qt's own: a group box that can be painted as disabled, and a browser that works
 * out a document's encoding. makeDisplayPeer offers the four peers to makeFirstFitting.
 */
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QStringDecoder>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextBrowser>

#include "platform/base/cp932.h"
#include "platform/qt/widget_peer.h"
#include "platform/windows/displays.h"

namespace oru::qt {
namespace {

class LabelPeer : public PeerOf<CQ_Label, QLabel> {
public:
    LabelPeer(CQ_Label& label, QWidget* parent) : PeerOf(label, parent) {
        const ui::Item& item = label.description();
        view()->setTextFormat(Qt::PlainText);
        view()->setAlignment(Qt::AlignVCenter | (item.isRightAligned ? Qt::AlignRight : Qt::AlignLeft));
        if (item.isBold) {
            QFont font = view()->font();
            font.setBold(true);
            view()->setFont(font);
        }
    }

private:
    void showState() override {
        view()->setText(toQString(withSuperscripts(control.text())));
        const int least = textWidth(*view(), control.description().characters);
        view()->setMinimumWidth(0);  // the hint would otherwise keep to the last minimum
        // Wide enough for the described number of characters or for the text, whichever needs
        // more: 60 and 85 pixels give 85.
        view()->setMinimumWidth(std::max(least, view()->sizeHint().width()));
    }
};

/// Can look disabled while its controls are not.
class GreyableGroup : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    bool greyed = false;

private:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        if (greyed) {
            option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
            // The option carries its text colour apart from the palette, so it has to be changed
            // as well.
            option.textColor = option.palette.windowText().color();
        }
        QStylePainter(this).drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

class GroupPeer : public PeerOf<GroupBox, GreyableGroup> {
public:
    using PeerOf::PeerOf;

private:
    void showState() override { view()->setTitle(toQString(control.text())); }

    // Stands in for disabling the widget, which in Qt would disable the controls inside it too.
    void showEnabled(bool enabled) override {
        view()->greyed = !enabled;
        view()->update();
    }
};

class ProgressPeer : public PeerOf<CProgressCtrl, QProgressBar> {
public:
    using PeerOf::PeerOf;

private:
    void showState() override {
        view()->setTextVisible(false);
        // Qt shows a range of 0 to 0 as a busy bar, so a total of 0 becomes 1. The range goes
        // first because the value is clamped to the maximum set here.
        view()->setRange(0, std::max(1, control.total()));
        view()->setValue(std::clamp(control.position(), 0, view()->maximum()));
    }
};

/// Reads documents in UTF-8 or code page 932, with or without markup.
class GuideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QSize sizeHint() const override { return {textWidth(*this, 40), fontMetrics().height() * 10}; }

private:
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || resource.typeId() != QMetaType::QByteArray)
            return resource;

        const QByteArray bytes = resource.toByteArray();
        // A byte order mark decides the encoding, and without one UTF-8 is tried. Stateless makes
        // a sequence that is cut off at the end count as an error.
        QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8),
                               QStringDecoder::Flag::Stateless);
        QString text = decoder(bytes);
        // For instance, the bytes 0x82 0xA0 are a kana in code page 932 but not valid UTF-8, so
        // they lead here.
        if (decoder.hasError()) text = toQString(fromCp932(bytes.toStdString()));
        // Plain text is escaped into HTML, so that its line breaks stay and angle brackets are not
        // read as tags.
        return name.path().endsWith(".txt", Qt::CaseInsensitive) ? Qt::convertFromPlainText(text) : text;
    }
};

class BrowserPeer : public PeerOf<CWebBrowser2, GuideBrowser> {
public:
    BrowserPeer(CWebBrowser2& browser, QWidget* parent) : PeerOf(browser, parent) {
        view()->setOpenExternalLinks(true);
    }

private:
    void showState() override {
        // An unchanged path is not loaded again, which would lose the reader's place.
        if (std::exchange(path_, control.path()) == control.path()) return;
        view()->setSource(QUrl::fromLocalFile(QFileInfo(toQString(path_)).absoluteFilePath()));
    }

    CString path_;
};

}  // namespace

std::unique_ptr<ControlPeer> makeDisplayPeer(Control& control, QWidget* parent) {
    return makeFirstFitting<LabelPeer, GroupPeer, ProgressPeer, BrowserPeer>(control, parent);
}

}  // namespace oru::qt
