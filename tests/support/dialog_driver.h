#pragma once

// Drives the real widgets of a dialog with key presses and clicks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/windows/dialog.h"
#include "platform/windows/spreadsheet.h"
#include "support/recorders.h"

class QWidget;

namespace oru {

inline void PrintTo(const WindowMessage& message, std::ostream* out) {
    *out << format("{%d, %d, %d}", message.id, message.wParam, message.lParam);
}
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << format("(%d, %d)", cell.column, cell.row);
}

}  // namespace oru

namespace oru::test {

/// How long, in milliseconds, a wait for a window or for what an event sets going may last before it counts
/// as hung. No machine, however busy, needs a good part of it: it only keeps a hang from stopping the suite.
constexpr int kHangMilliseconds = 300'000;

enum class Key {
    Enter,
    Escape,
    Tab,
    Space,
    Backspace,
    Delete,
    Insert,
    Up,
    Down,
    Left,
    Right,
    Shift,
    Cut,
    Copy,
    Paste
};

/// A user at one dialog. Controls are addressed by id; using one that is absent, hidden or disabled fails
/// the test. What it reads is what the widgets show.
class User {
public:
    explicit User(CDialog& dialog);
    /// At the dialog of that template that is now on the screen.
    explicit User(int templateId);
    explicit User(QWidget* window);

    void click(int id);  ///< a button, a check box or a radio button
    void clickAt(int id, CPoint point);
    /// Replaces an edit's text and leaves the focus there, with nothing committed.
    void type(int id, const CString& text);
    /// Types, then leaves the edit with Tab.
    void enter(int id, const CString& text);
    void press(Key key);                 ///< wherever the focus is
    void typeText(const CString& text);  ///< likewise
    void focus(int id);
    void choose(int id, int index);  ///< from a drop-down list
    void clickCloseBox();
    void resize(CSize size);

    void clickCell(int id, Cell cell);
    void doubleClickCell(int id, Cell cell);  ///< row 0 is the heading
    void selectCells(int id, const CellBlock& block);
    /// Replaces a cell's text and leaves its editor open.
    void typeInCell(int id, Cell cell, const CString& text);
    /// Types, then leaves the cell with Enter.
    void enterInCell(int id, Cell cell, const CString& text);
    /// Asks for a sheet's popup menu and clicks a command; false when no menu opens.
    bool chooseFromMenu(int id, int command);

    bool isOpen() const;
    int templateId() const { return templateId_; }
    CString caption() const;
    CString text(int id) const;
    /// What a numeric edit tells the user about a refused entry; empty while there is none.
    CString complaint(int id) const;
    CString cellText(int id, Cell cell) const;
    /// What a sheet tells the user about a refused entry in a number cell; empty while there is none.
    CString cellComplaint(int id, Cell cell) const;
    COLORREF cellColour(int id, Cell cell) const;
    /// The ground of a sheet's headings; none when it is left to the style.
    std::optional<COLORREF> headingColour(int id) const;
    /// The line that a sheet draws under a cell.
    COLORREF lineColour(int id, Cell cell) const;
    /// The heading of a column, as the sheet shows it.
    CString heading(int id, int column) const;
    bool isEnabled(int id) const;
    bool isVisible(int id) const;
    bool isChecked(int id) const;
    bool hasFocus(int id) const;
    COLORREF pixel(int id, CPoint point) const;

    /// Saves the dialog as build/dialogs/<template id><suffix>.png.
    void savePicture(const CString& suffix = {}) const;

private:
    struct Window;

    QWidget& window() const;
    QWidget& widget(int id) const;
    QWidget& usable(int id);
    void activate();

    std::shared_ptr<Window> window_;
    int templateId_ = 0;
};

/// The host's main window, or a dialog's parent or view: keeps what it is told.
class RecordingWindow : public CWnd {
public:
    std::vector<WindowMessage> received;
    int invalidations = 0;
    Event<const WindowMessage&> onMessage;

    void receive(const WindowMessage& message) override;
    void invalidate() override { ++invalidations; }
};

/// Installs Qt's windows, offscreen unless QT_QPA_PLATFORM says otherwise, and a main window.
class DialogTest : public ::testing::Test {
public:
    using Script = std::function<void(User&)>;

    /// Runs the script in the next modal dialog that opens, whoever opens it. If the script leaves the dialog
    /// open, it is dismissed with neither OK nor Cancel. The test fails if none opens.
    void inNextModal(Script script);

    /// Runs the dialog modally with the script and answers how it ended.
    DialogResult runModal(CDialog& dialog, Script script);

    /// Picks a colour in the next colour dialog, or cancels it.
    void inNextColourDialog(std::optional<COLORREF> choice);

protected:
    DialogTest();
    ~DialogTest() override;

private:
    struct Session;

    void whenModalOpens(std::function<void(QWidget&)> action);

    std::unique_ptr<Session> session_;

public:
    RecordedMessages messages;  ///< set its `answer` for a question
    RecordingWindow host;
};

}  // namespace oru::test
