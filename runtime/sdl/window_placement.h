// Where the desktop window stood when the game last ended: its size and
// position while not full screen, and whether it was full screen. Kept as a
// small JSON file in the data folder, so the next start opens it the same way.
// A file that is broken, foreign or holds sizes no window can have is ignored
// with a line on stderr naming the file and the fault; a missing one silently.
//
//   std::optional<rt::WindowPlacement> last = rt::readWindowPlacement(dir + "/window.json");
//   rt::writeWindowPlacement(dir + "/window.json", {.x = 10, .y = 20, .width = 960, .height = 576});
#pragma once

#include <optional>
#include <string>

namespace rt {

struct WindowPlacement {
    int x = 0;  ///< the window's top-left corner on the desktop, in screen pixels
    int y = 0;
    int width = 0;  ///< the window's size while not full screen
    int height = 0;
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

/// Smallest and largest side a remembered window may have, in screen pixels.
inline constexpr int kMinWindowSide = 100;
inline constexpr int kMaxWindowSide = 16384;

/// The placement in the file at `path`; nullopt when there is none or it cannot be used (said on stderr).
std::optional<WindowPlacement> readWindowPlacement(const std::string& path);
/// Writes `placement` to `path` through a temporary file renamed over it; false with a line on stderr on failure.
bool writeWindowPlacement(const std::string& path, const WindowPlacement& placement);

}  // namespace rt
