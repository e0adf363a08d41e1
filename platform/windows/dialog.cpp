/*
 * Takes a dialog from its template to its end: makes the window through the installed system,
 * shows it, and leads Enter, Escape and the close box to a button, the next control or OnCancel().
 * One list of controls serves lookup, committing and focus; controls that no member stands for are
 * made on demand and owned here. Hooks and handlers may delete the dialog, so a Watch is asked
 * before members are touched again.
 */
#include "platform/windows/dialog.h"

#include <stdexcept>

#include "platform/windows/spreadsheet.h"
#include "platform/windows/window_system.h"

namespace oru {
namespace {

const DialogTemplate* templateWithId(int id) {
    if (const DialogTemplate* found = DialogResource::find(id)) return found;
    throw std::logic_error(format("there is no dialog template %d", id));
}

std::unique_ptr<Control> makeControl(const ui::Item& item, CDialog* dialog) {
    using enum ui::Item::Kind;
    switch (item.kind) {
        case Group: return std::make_unique<GroupBox>(item, dialog);
        case Button: return std::make_unique<CButton>(item, dialog);
        case Check: return std::make_unique<CheckBox>(item, dialog);
        case Radio: return std::make_unique<RadioButton>(item, dialog);
        case Edit: return std::make_unique<CEdit>(item, dialog);
        case Number: return std::make_unique<CQ_Edit>(item, dialog);
        case UpDown: return std::make_unique<oru::UpDown>(item, dialog);
        case DropDown: return std::make_unique<oru::DropDown>(item, dialog);
        case ListBox: return std::make_unique<CListBox>(item, dialog);
        case Progress: return std::make_unique<CProgressCtrl>(item, dialog);
        case Tabs: return std::make_unique<CTabCtrl>(item, dialog);
        case Canvas: return std::make_unique<oru::Canvas>(item, dialog);
        case Sheet: return std::make_unique<CSpreadSheet7>(item, dialog);
        case Browser: return std::make_unique<CWebBrowser2>(item, dialog);
        // Kinds without a case of their own become labels.
        default: return std::make_unique<CQ_Label>(item, dialog);
    }
}

}  // namespace

bool Confirmation::granted() const {
    return !asks ||
           showMessageBox({question, MessageBox::Icon::Question, MessageBox::Buttons::YesNo}) == IDYES;
}

CDialog::CDialog(int templateId, CWnd* parent, KeyPolicy keys)
    : templateId_(templateId),
      template_(templateWithId(templateId)),
      parent_(parent),
      keys_(keys),
      caption_(template_->caption) {}

CDialog::~CDialog() {
    removeWindow();
    // Keeps the destructor of any control still listed from reaching into a list that is gone.
    for (Control* control : controls_) control->dialog_ = nullptr;
}

// The window

DialogResult CDialog::DoModal() {
    const Watch alive(*this);
    // Cleared before Create(), because OnInitDialog() may already end the dialog. Its result then
    // stands, and the dialog is never shown.
    result_.reset();
    if (!Create()) return IDCANCEL;
    if (!result_) {
        shown_ = true;
        OnShowWindow(true);
        if (alive && shown_) dialogPeer()->runModal();
        if (!alive) return IDCANCEL;
    }
    // Copied first, since OnDestroy() may delete the dialog. A dialog hidden without endDialog()
    // has no result and counts as cancelled.
    const DialogResult result = result_.value_or(IDCANCEL);
    DestroyWindow();
    return result;
}

bool CDialog::Create() {
    if (isCreated()) return true;
    return windowSystem() && initialise(windowSystem()->createDialog(*this));
}

bool CDialog::createPage(int templateId, CTabCtrl& tabs, int index) {
    if (isCreated() || !windowSystem() || !tabs.peer()) return false;
    if (templateId != templateId_) {
        template_ = templateWithId(templateId);
        templateId_ = templateId;
        // These were made from the old template; without them, controlFor() makes fresh ones from
        // the new template, even under the same ids.
        others_.clear();
    }
    parent_ = &tabs;
    // A page counts as shown from the start, or its controls would raise no events and
    // commitEdits() would fail. OnShowWindow() is not called for it.
    shown_ = true;
    return initialise(windowSystem()->createPage(*this, tabs, index));
}

bool CDialog::initialise(std::unique_ptr<DialogPeer> peer) {
    const Watch alive(*this);
    // The peer comes first, so that OnInitDialog() finds the dialog created.
    setPeer(std::move(peer));
    OnInitDialog();
    return alive && isCreated();
}

void CDialog::show() {
    if (Create()) setShown(true);
}

void CDialog::hide() {
    if (shown_) setShown(false);
}

void CDialog::setShown(bool shown) {
    const Watch alive(*this);
    // Showing a dialog that is already shown still reaches the peer, but does not call
    // OnShowWindow() again.
    const bool changes = std::exchange(shown_, shown) != shown;
    if (changes && shown) OnShowWindow(true);  // before the user can see the old contents
    // Passes shown_, not the argument: if OnShowWindow(true) has called hide(), the window must
    // stay hidden.
    if (alive && isCreated()) dialogPeer()->setShown(shown_);
    if (alive && changes && !shown) OnShowWindow(false);
}

void CDialog::close() {
    if (!shown_) return;
    const Watch alive(*this);
    // Counts by index because a commit can run code that adds or removes controls, which would
    // break an iterator. A refused entry is reverted here and does not hold up the closing.
    for (std::size_t i = 0; alive && i < controls_.size(); ++i) {
        if (!controls_[i]->commit()) controls_[i]->revert();
    }
    if (alive) OnCancel();
}

void CDialog::endDialog(DialogResult result) {
    // Stored before hiding, because hide() calls OnShowWindow(false), which may delete the dialog.
    result_ = result;
    hide();
}

void CDialog::acceptIfChanged(bool changed, const Confirmation& confirmation, const Event<>& store) {
    if (!changed) return endDialog(IDCANCEL);
    const Watch alive(*this);
    // The question waits for the user, and the dialog may be gone when the answer comes.
    if (!confirmation.granted() || !alive) return;
    if (store) store();
    if (alive) endDialog(IDOK);
}

void CDialog::DestroyWindow() {
    if (!isCreated()) return;
    const Watch alive(*this);
    hide();
    if (alive) OnDestroy();
    if (alive) removeWindow();
}

void CDialog::removeWindow() {
    shown_ = false;
    for (Control* control : controls_) control->setPeer(nullptr);
    setPeer(nullptr);
    // Controls with id 0 cannot be found again, so the next window makes new ones; kept, they
    // would pile up with every reopening.
    std::erase_if(others_, [](const auto& control) { return control->id() == 0; });
}

DialogPeer* CDialog::dialogPeer() const {
    return static_cast<DialogPeer*>(peer());
}

void CDialog::setCaption(CString caption) {
    caption_ = std::move(caption);
    refresh();
}

void CDialog::setSizeLimits(CSize least, CSize most) {
    if (isCreated()) dialogPeer()->setSizeLimits(least, most);
}

// The controls

const ui::Item* CDialog::findItem(int id) const {
    if (id == 0) return nullptr;
    for (const ui::Item& top : template_->items) {
        if (const ui::Item* found = top.find(id)) return found;
    }
    return nullptr;
}

const ui::Item& CDialog::itemWithId(int id) const {
    if (const ui::Item* found = findItem(id)) return *found;
    throw std::logic_error(format("dialog %d has no control %d", templateId_, id));
}

Control* CDialog::findControl(int id) const {
    const auto found = std::ranges::find(controls_, id, &Control::id);
    // Id 0 finds nothing, though controls may carry it, because it does not tell them apart.
    return id == 0 || found == controls_.end() ? nullptr : *found;
}

Control& CDialog::controlWithId(int id) {
    return controlFor(itemWithId(id));
}

Control& CDialog::controlFor(const ui::Item& description) {
    if (Control* known = findControl(description.id)) return *known;
    return *others_.emplace_back(makeControl(description, this));
}

void CDialog::setEnabled(std::initializer_list<int> ids, bool enabled) {
    for (const int id : ids) item(id).setEnabled(enabled);
}

void CDialog::setVisible(std::initializer_list<int> ids, bool visible) {
    for (const int id : ids) item(id).setVisible(visible);
}

bool CDialog::commitEdits() {
    const Watch alive(*this);
    for (std::size_t i = 0; alive && i < controls_.size(); ++i) {
        // Stops at the first refusal and puts the focus there; later controls stay uncommitted
        // until the next attempt.
        if (!controls_[i]->commit()) {
            controls_[i]->setFocus();
            return false;
        }
    }
    // A handler may have hidden the dialog during the commits, and then the action that asked for
    // them must not go on.
    return alive && shown_;
}

// The keys

void CDialog::userPressedEnter() {
    if (commitEdits()) onEnterKey();
}

void CDialog::userPressedEscape() {
    if (keys_.escapeCancels) close();
}

void CDialog::onEnterKey() {
    const auto focused = std::ranges::find_if(controls_, &Control::hasFocus);
    auto* button = focused == controls_.end() ? nullptr : dynamic_cast<CButton*>(*focused);

    // With the focus in an edit, Accepts presses the default button; with the focus on Cancel, it
    // presses Cancel. Under AdvancesToOk a focused Cancel is passed over, and only a focused
    // default button is pressed.
    if (keys_.enter == KeyPolicy::Enter::Accepts) {
        if (!button) button = defaultButton();
        // A disabled button swallows the key: the focus does not move on either.
        if (button && button->isEnabled()) button->userClicked();
    } else if (keys_.enter == KeyPolicy::Enter::AdvancesToOk && button && button == defaultButton()) {
        button->userClicked();
    } else {
        focusNext();
    }
}

// The first control marked as default, in list order, or else the one with IDOK; null when that is
// missing or is not a CButton.
CButton* CDialog::defaultButton() {
    const auto marked = std::ranges::find_if(
        controls_, [](const Control* control) { return control->description().isDefault; });
    return dynamic_cast<CButton*>(marked != controls_.end() ? *marked : findControl(IDOK));
}

void CDialog::focusNext() {
    if (isCreated()) dialogPeer()->focusNext();
}

}  // namespace oru
