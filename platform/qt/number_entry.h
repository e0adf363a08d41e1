#pragma once

class QLineEdit;

namespace oru::qt {

/// Makes an edit take only the characters of a number, full-width ones as their plain forms.
void restrictToNumbers(QLineEdit& edit);

}  // namespace oru::qt
