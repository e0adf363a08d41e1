#pragma once

// The commands for strengths, cracks and impounded water.

#include "examples/host/window/commands.h"

namespace oru::host {

Change editSpecifiedStrengths(Document& document);

// Of a given slip surface; each applies to some methods only.
Change editJanbuCrack(Document& document);
Change editImpoundingLevel(Document& document);

// Of a search.
Change editSlipStrength(Document& document);
Change editCrackFace(Document& document);
/// Opens the dialog, which takes the clicks in the view until it tells the window that it has closed.
Change beginCrackDepth(Document& document);
Change endCrackDepth(Document& document, DialogResult result);

}  // namespace oru::host
