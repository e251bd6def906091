// The window front end: the game in an SDL window with real sound, network
// information and browser, and the clock following real time.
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
