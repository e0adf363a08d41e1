/*
 * Gives three dialogs their template and control ids, with a namespace for each. Ids have to be
 * unique within one template, not across them.
 */
#pragma once

// The dialogs that choose how a search and its result are drawn.

namespace oru::res::grid_style {
enum : int {
    kTemplate = 9020,
    // The marker buttons are numbered by adding 0 to 4 to this, so the five values must stay
    // consecutive.
    kFirstColour = 9306,  ///< the other four follow
    kColourBar = 9311,
    kFirstLevel = 9312,
    kMiddleLevel = 9313,
    kLastLevel = 9314,
    kSpreadColours = 9315,
    kResetColours = 9316,
    kGradationGroup = 9317,
    kArcGroup = 9318,
    kColourArcs = 9319,
    kArcColours = 9320,
    kIntervalGroup = 9321,
    kFsIntervalLabel = 9322,
    kPrIntervalLabel = 9323,
    kFsInterval = 9324,
    kPrInterval = 9325,
    kPrIntervalUnit = 9326,
    kShowValues = 9327,
    kShowContours = 9328,
    kLines = 9329,
    kBands = 9330,
    kNormalValues = 9331,
    kSeismicValues = 9332,
    kItemFs = 9333,
    kItemPr = 9334,
};
}  // namespace oru::res::grid_style

namespace oru::res::line_colours {
enum : int { kTemplate = 9040, kColours = 9399 };
}

namespace oru::res::line_settings {
// 9400 is also the id of a limit field in a result filter, which is harmless as the two are in
// different templates.
enum : int { kTemplate = 9057, kNotPassColour = 9400, kPassAll = 9488, kPassColour = 9489 };
}
