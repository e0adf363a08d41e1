#pragma once

namespace oru::qt {

/// Makes Qt's application object unless the host has one; fonts and windows need it. Without a
/// display it runs offscreen.
void ensureApplication();

}  // namespace oru::qt
