// The command line of office-escape.
//
//   office-escape [--art-dir DIR] [--data-dir DIR]   the game in a window (also --data-dir=DIR, ...)
//   office-escape --help | --version               what it takes, which one it is
//   office-escape --headless --drive [--data-dir DIR] [--arch TEXT] [--size 960x720]
//                                                  the headless driver on stdin/stdout; --size is the
//                                                  window it draws into (screenshots), 800x480 by default
#pragma once

#include <optional>
#include <string>

#include "app/product.h"

namespace app {

struct Options {
    bool help = false;     ///< print kHelp and stop
    bool version = false;  ///< print the version and stop
    bool headless = false;
    bool drive = false;
    std::string dataDir;       ///< empty: the per-user data folder
    std::string architecture;  ///< empty: what the machine reports
    std::string artDir;        ///< empty: the art bundle built in
    int width = kProduct.stage.width;  ///< the headless window the stage is stretched into, in pixels
    int height = kProduct.stage.height;
};

/// The options, or nullopt with the reason in `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

inline constexpr const char* kUsage =
    "usage: office-escape [--headless --drive] [--data-dir DIR] [--arch TEXT] [--art-dir DIR] [--size WxH]\n"
    "       office-escape --help | --version";

/// kUsage with a line for each option, for --help.
inline constexpr const char* kHelp =
    "A point-and-click room escape: find the way out of an office of nine rooms.\n"
    "\n"
    "  --data-dir DIR    keep the saved game and the window's place in DIR\n"
    "                    (default $XDG_DATA_HOME/office-escape or ~/.local/share/office-escape)\n"
    "  --art-dir DIR     play the art bundle in DIR instead of the one installed or built with the game\n"
    "  --arch TEXT       report TEXT as the processor family (ARM plays as a phone does)\n"
    "  --headless --drive\n"
    "                    no window: read driver commands on stdin, answer in JSON on stdout\n"
    "  --size WxH        the size the headless driver draws at (800x480 by default)\n"
    "  --help            show this and stop\n"
    "  --version         show the version and stop\n"
    "A value may also follow an equals sign: --data-dir=DIR.\n"
    "\n"
    "In the window F11 or Alt+Enter switches full screen on and off; Esc closes what is open\n"
    "(a menu, the hint prompt, the instructions, the inspection panel, a close-up) or, in a room,\n"
    "opens the menu.";

}  // namespace app
