#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/windows/buttons.h"
#include "platform/windows/displays.h"
#include "platform/windows/edits.h"
#include "platform/windows/lists.h"
#include "platform/windows/message_box.h"

namespace oru {

class DialogPeer;

/// What Enter and Escape do in a dialog. A cell's editor keeps both keys for itself.
struct KeyPolicy {
    enum class Enter {
        Accepts,       ///< presses the focused push button, or else the default one
        AdvancesToOk,  ///< moves to the next control; on the default button, presses it
        Advances,      ///< moves to the next control, and never presses a button
    };

    Enter enter = Enter::Accepts;
    bool escapeCancels = true;
};

inline constexpr KeyPolicy kEnterAccepts{KeyPolicy::Enter::Accepts};
inline constexpr KeyPolicy kEnterAdvancesToOk{KeyPolicy::Enter::AdvancesToOk};
inline constexpr KeyPolicy kEnterAdvances{KeyPolicy::Enter::Advances};
inline constexpr KeyPolicy kButtonsOnly{KeyPolicy::Enter::Advances, false};

/// A Yes/No question that may stand between a change and its acceptance.
struct Confirmation {
    bool asks = false;
    CString question;

    /// True when it does not ask, or the user says Yes.
    bool granted() const;
};

/// A dialog, modal or modeless. A derived class declares the controls that it uses as members:
///
///     CQ_Edit level_{*this, res::tansui::kLevel};
///
/// Without a window system no dialog opens: Create() fails and DoModal() answers IDCANCEL.
class CDialog : public CWnd {
public:
    /// Raises std::logic_error when no template has that id.
    explicit CDialog(int templateId, CWnd* parent = nullptr, KeyPolicy keys = kEnterAccepts);
    ~CDialog() override;

    /// Opens the dialog and answers how it ended.
    DialogResult DoModal();

    /// Makes the window of a modeless dialog, hidden, unless it exists; then runs OnInitDialog().
    bool Create();
    /// Makes it as the page of a tab, from that template.
    bool createPage(int templateId, CTabCtrl& tabs, int index);
    /// Shows it, after Create() if need be, and brings it to the front.
    void show();
    void hide();
    /// What the close box does: OnCancel(), which may refuse. A hidden dialog ignores it.
    void close();
    /// Hides it and removes its window, with no OK or Cancel; the controls keep their state.
    virtual void DestroyWindow();

    bool isCreated() const { return peer() != nullptr; }
    /// From show() until it is hidden or ends; a minimised dialog is still shown.
    bool isShown() const { return shown_; }

    int templateId() const { return templateId_; }
    const DialogTemplate& layout() const { return *template_; }
    CWnd* parent() const { return parent_; }
    const CString& caption() const { return caption_; }
    void setCaption(CString caption);

    /// Any control of the template, whether a member stands for it or not. Raises std::logic_error when
    /// the template has none, and std::bad_cast when it is not a `Type`.
    template <class Type = Control>
    Type& item(int id) {
        return dynamic_cast<Type&>(controlWithId(id));
    }
    bool hasItem(int id) const { return findItem(id) != nullptr; }
    void setEnabled(std::initializer_list<int> ids, bool enabled);
    void setVisible(std::initializer_list<int> ids, bool visible);

    /// The OK button. The key policy has been applied and every edit committed.
    virtual void OnOK() { endDialog(IDOK); }
    /// The Cancel button, Escape or the close box. To refuse, do not end the dialog.
    virtual void OnCancel() { endDialog(IDCANCEL); }

    // For the window system.
    Control& controlFor(const ui::Item& description);
    void userPressedEnter();
    void userPressedEscape();
    void userResized(CSize size) { onResized(size); }

protected:
    /// The window has been made and is about to be shown.
    virtual void OnInitDialog() {}
    /// It has gone from hidden to shown, or back.
    virtual void OnShowWindow(bool /*shown*/) {}
    /// DestroyWindow() is about to remove the window; a modal run ends with that. The destructor does not.
    virtual void OnDestroy() {}
    /// Enter, with every edit committed; applies the key policy.
    virtual void onEnterKey();
    virtual void onResized(CSize /*size*/) {}

    /// Hides the dialog, and ends a modal run with that result.
    void endDialog(DialogResult result);

    /// The end of an OK that means "something changed": unchanged, ends as Cancel; changed, stays open
    /// unless the confirmation is granted, and otherwise runs `store` and ends as OK.
    void acceptIfChanged(bool changed, const Confirmation& confirmation, const Event<>& store = {});

    void focusNext();
    /// Bounds how far the user can resize a resizable dialog.
    void setSizeLimits(CSize least, CSize most);

private:
    friend class Control;

    const ui::Item* findItem(int id) const;
    const ui::Item& itemWithId(int id) const;
    Control* findControl(int id) const;
    Control& controlWithId(int id);
    CButton* defaultButton();
    DialogPeer* dialogPeer() const;
    bool initialise(std::unique_ptr<DialogPeer> peer);
    void setShown(bool shown);
    bool commitEdits();
    void removeWindow();

    int templateId_;
    const DialogTemplate* template_;
    CWnd* parent_;
    KeyPolicy keys_;
    CString caption_;
    std::vector<Control*> controls_;                ///< members and others alike
    std::vector<std::unique_ptr<Control>> others_;  ///< those that no member stands for
    bool shown_ = false;
    std::optional<DialogResult> result_;
};

}  // namespace oru
