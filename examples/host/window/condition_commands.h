#pragma once

// The commands for the formula, the back analysis, the slip face's name and the stages of a cut.

#include "examples/host/window/commands.h"

namespace oru::host {

Change editFormula(Document& document);

Change editBackFormula(Document& document);
Change markUnknownStrata(Document& document);
/// Searches in the back-analysis mode, and offers the strengths found for registration.
Change backAnalyse(Document& document);

Change nameSlipFace(Document& document);

Change chooseBaseCase(Document& document);
Change editStageSlip(Document& document);

}  // namespace oru::host
