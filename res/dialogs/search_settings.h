#pragma once

/// The five search-setting dialogs, which share their control ids.
namespace oru::res::search_setting {
enum : int { kRadiusTemplate = 9001, kDepthTemplate = 9002, kPassPointTemplate = 9003, kTwoPointsTemplate = 9004, kSegmentTemplate = 9024 };
// The centre-grid panel.
enum : int { kTrackingCaption = 9205, kTracking = 9207, kCentres = 9208, kRestrict = 9210, kPolygon = 9211 };
// What gives the radii.
enum : int { kTwoPoints = 9208, kRange = 9209, kPassPoint = 9209, kSegment = 9209, kRadiusPitch = 9216 };
}

namespace oru::res::area_polygon {
enum : int { kTemplate = 9016, kCopy = 9294, kPaste = 9295, kClear = 9296, kVertices = 9297 };
}

namespace oru::res::tracking {
enum : int { kTemplate = 9023, kCountLabel = 9205, kHalfPitch = 9335, kPerimeter = 9336, kNoLimit = 9337, kCount = 9338, kCountArrows = 9339 };
}
