// The headless front end: the game driven line by line on stdin, replies on
// stdout, with the recording device layers and a simulated clock.
#pragma once

#include "app/options.h"

namespace rt {
class ArtLibrary;
class SaveStore;
}  // namespace rt

namespace app {

/// Runs the driver until end of input or "quit"; the process's exit code.
int runHeadless(const Options& options, const rt::ArtLibrary& art, rt::SaveStore& store);

}  // namespace app
