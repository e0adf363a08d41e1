#pragma once

class QWidget;

namespace oru {
class CDialog;
}

namespace oru::qt {

/// Makes the widgets of a dialog's controls, in the order of its template, and arranges them in `window`.
void layOutDialog(CDialog& dialog, QWidget& window);

}  // namespace oru::qt
