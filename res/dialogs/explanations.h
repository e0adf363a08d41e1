#pragma once

/// The dialogs that show a fixed explanation.
namespace oru::res::explanation {
enum : int {
    kTensionCrack = 9045,
    kRequiredForce = 9055,
    kAnchorFormulas = 9056,
    kCircleSearch = 9059,
    kResidentialFixedSlip = 9060,
    kResidentialSearch = 9061,
    kResidentialNewmark = 9062,
};
}

/// The window that shows a guide document.
namespace oru::res::remark {
enum : int { kTemplate = 9054, kBrowser = 9486 };
}
