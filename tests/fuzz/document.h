#pragma once

// The library stores parts, and a host puts them together. A document here is a 16-bit version, a byte that
// names an Appendix, then the condition list, a case, the search settings, an arc case and that appendix.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/device_geometry.h"

namespace oru {
class CPercoDriver;
class ViewInf;
}  // namespace oru

namespace oru::test {

/// Painting a gradation takes time by the pixel.
inline constexpr CSize kSmallView{80, 60};

enum class Appendix : std::uint8_t { None, Cases, Countermeasure, Seepage, Earthquakes };

/// Loads a document, stores it again, rebuilds its lists and contours, and draws it. False when it is
/// refused.
bool openDocument(const std::string& bytes);

/// Documents with every stored class, in versions from the oldest layout to the newest.
std::vector<std::string> documentSeeds();

/// Draws every layer of the last step of a seepage run, and its graph.
void drawSeepage(CPercoDriver& driver, ViewInf& view);

}  // namespace oru::test
