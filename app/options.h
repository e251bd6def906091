// The command line of office-escape.
//
//   office-escape                                  the game in a window
//   office-escape --headless --drive [--data-dir DIR] [--arch TEXT]
//                                                  the headless driver on stdin/stdout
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
};

/// The options, or nullopt with the reason in `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

inline constexpr const char* kUsage =
    "usage: office-escape [--headless --drive] [--data-dir DIR] [--arch TEXT] [--art-dir DIR]";

}  // namespace app
