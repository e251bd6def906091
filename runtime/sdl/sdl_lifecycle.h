// The desktop's application lifecycle: the processor family read from
// uname() (or given on the command line, to play as a phone would), keeping
// awake by holding off the screen saver, and quitting by posting SDL's quit
// event, which the window turns into the game's quit notice.
//
//   rt::SdlLifecycle lifecycle(archFlag);   // "" reads the machine; "ARM" plays as on a phone
//   lifecycle.cpuArchitecture();            // "x86" on a PC
//   lifecycle.keepAwake(true);              // the screen saver stays off
#pragma once

#include <string>

#include "runtime/platform.h"

namespace rt {

/// "ARM" for ARM machine names of any width (aarch64, armv7l), "x86" for Intel-compatible ones
/// (x86_64, i686); any other name is returned as it is.
std::string architectureOf(const std::string& machine);

class SdlLifecycle : public Lifecycle {
public:
    /// A non-empty `architecture` is reported instead of the machine's own.
    explicit SdlLifecycle(std::string architecture = {});
    std::string cpuArchitecture() const override { return architecture_; }
    /// Takes effect once SDL video runs (open the window first).
    void keepAwake(bool on) override;
    void quit() override;

private:
    std::string architecture_;
};

}  // namespace rt
