#pragma once

#include "examples/host/circle_search.h"

namespace oru::host {

/// One opening of the dialog of a search setting or a line, which takes the clicks in the view meanwhile.
/// The window keeps one setting or line of each kind, added when it is first asked for.
class SettingEdit {
public:
    /// Switches the setting on, so that it is drawn, and opens its dialog.
    SettingEdit(CircleSearch& search, SettingKind kind);

    /// The dialog has closed: puts the case's switches back. A dialog tells of its OK only afterwards.
    void close();
    /// It was closed with OK: the case uses the setting from now on.
    void accept();
    /// Whether the case now searches with anything other than before. Even Cancel keeps some edits.
    bool hasChangedSearch() const;

private:
    /// The setting's values, as they would be stored.
    std::string storedValues() const;

    CircleSearch& search_;
    SettingType type_;
    int activeBefore_;
    int index_;
    std::string valuesBefore_;
};

}  // namespace oru::host
