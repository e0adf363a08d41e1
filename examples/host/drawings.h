#pragma once

// A finished analysis as a picture or a CAD file. Each raises a Failure when it cannot write.

#include "examples/host/analysis.h"

namespace oru::host {

/// The drawing under the section's title, with the report beside it.
void savePng(Analysis& analysis, const Report& report, const CString& path);

void saveDxf(Analysis& analysis, const CString& path);

}  // namespace oru::host
