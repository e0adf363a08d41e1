#pragma once

class QWidget;

namespace oru {
class Control;
}

namespace oru::qt {

/// Lets the library open windows: its dialogs, its message boxes and the search's progress. Makes Qt's
/// application object unless the host has one.
void installWindows();

/// Puts back the state before installWindows(). Every dialog must be closed by then.
void uninstallWindows();

/// The widget of a control that a host places in a window of its own: a Canvas for its view, say, or
/// the CListBox of a seepage run. Whichever of the two goes first, the other is left sound.
QWidget* createWidget(Control& control, QWidget* parent);

}  // namespace oru::qt
