// The window front end: the game in an SDL window with real sound, network
// information and browser, and the clock following real time. The window's
// size, place and full-screen state are kept in window.json beside the saved
// game and restored at the next start.
#pragma once

#include "app/options.h"

namespace rt {
class ArtLibrary;
class SaveStore;
}  // namespace rt

namespace app {

/// Plays until the window closes; the process's exit code.
int runWindow(const Options& options, const rt::ArtLibrary& art, rt::SaveStore& store);

}  // namespace app
