#pragma once

// The menu commands that open the library's dialogs.

#include <span>

#include "examples/host/circle_search.h"
#include "platform/windows/message_box.h"

namespace oru {
class CWnd;
}

namespace oru::host {

/// What a command works on.
struct Document {
    Section& section;
    Analysis& analysis;
    CircleSearch* search;  ///< the analysis, if it is a search
    CWnd* window;          ///< the parent of every dialog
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
