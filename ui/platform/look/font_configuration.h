#pragma once

#include <future>

namespace platform {

// Starts reading the desktop's font configuration (fontconfig's settings
// files and font caches) on a thread of its own, and returns what to wait
// on before the first font is asked for. The reading needs no display and
// is the longest single step before the first window can show: started
// before the application connects to the display, it is mostly done by the
// time a window needs a font, and Qt then finds it done.
std::future<void> readFontConfiguration();

} // namespace platform
