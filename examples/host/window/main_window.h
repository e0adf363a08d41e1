#pragma once

#include <QMainWindow>

#include "examples/host/window/commands.h"
#include "model/geometry/view.h"
#include "platform/windows/displays.h"

class QLabel;

namespace oru::host {

/// Shows a section and its result, with a menu to run the analysis and to open the library's dialogs.
/// qt::installWindows() must have been called.
class MainWindow : public QMainWindow, public CWnd {
public:
    MainWindow(Section& section, Analysis& analysis);
    ~MainWindow() override;

    /// How the section maps onto the canvas.
    ViewInf view(CDC* dc = nullptr);
    /// The last report, or why there is none.
    CString status() const;

    void receive(const WindowMessage& message) override;

private:
    void addMenus();
    void connectCanvas();
    void closeEvent(QCloseEvent* event) override;

    void run();
    void perform(const Command& command);
    void settleSetting(void (SettingEdit::*step)());
    void follow(Change change);
    void reviewResult();
    void showReport(const std::function<void(Report&)>& compute);
    void showState();
    bool isEditing() const;
    void endEditing();

    Document document_;
    Canvas canvas_;
    QLabel* status_;
    Extent extent_;
    bool running_ = false;
};

}  // namespace oru::host
