// The command line of office-escape.
//
//   office-escape                                  the game in a window
//   office-escape --headless --drive [--data-dir DIR] [--arch TEXT] [--size 960x720]
//                                                  the headless driver on stdin/stdout; --size is the
//                                                  window it draws into (screenshots), 800x480 by default
#pragma once

#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    bool drive = false;
    std::string dataDir;       ///< empty: the per-user data folder
    std::string architecture;  ///< empty: what the machine reports
    std::string artDir;        ///< empty: the art bundle built in
    int width = 800;           ///< the headless window the stage is stretched into, in pixels
    int height = 480;
};

/// The options, or nullopt with the reason in `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

inline constexpr const char* kUsage =
    "usage: office-escape [--headless --drive] [--data-dir DIR] [--arch TEXT] [--art-dir DIR] [--size WxH]";

}  // namespace app
