/*
 * Numbers the progress template and the three controls that are addressed by id.
 */
#pragma once

namespace oru::res::search_progress {
enum : int { kTemplate = 9010, kRemaining = 9213, kPercent = 9214, kBar = 9292 };
}
