#pragma once

// The menu commands that open the library's dialogs.

#include <optional>
#include <span>

#include "examples/host/window/setting_edit.h"
#include "orucalc/crack_depth_dialog.h"

namespace oru::host {

/// What a command works on.
struct Document {
    Section& section;
    Analysis& analysis;
    CircleSearch* search;                               ///< the analysis, if it is a search
    CWnd* window;                                       ///< the parent of every dialog
    CWnd* view;                                         ///< shows the section
    std::unique_ptr<CRepeatWeakStratumDlg> crackDepth;  ///< while it is open
    std::optional<SettingEdit> setting = {};            ///< if the last command opened one
};

/// What a command has changed.
enum class Change {
    Nothing,
    Display,  ///< the result holds, but is to be shown differently
    Input,    ///< the result no longer holds
};

inline Change ifAccepted(DialogResult result, Change change) {
    return result == IDOK ? change : Change::Nothing;
}

/// Tells the user why a command does not apply.
inline Change decline(const char* reason) {
    showMessageBox({reason, MessageBox::Icon::Information});
    return Change::Nothing;
}

struct Command {
    enum Sections { Any, Searches, GivenSurfaces };

    const char* menu;
    const char* text;
    Sections offeredFor;
    Change (*perform)(Document&);
};

/// In the order of the menus.
std::span<const Command> commands();

}  // namespace oru::host
