// Opens web pages in the desktop's browser: xdg-open is started directly,
// without a shell, so the address reaches it as one argument whatever it
// holds. Only web addresses (runtime/web_address.h) are passed on.
//
//   rt::LinuxBrowser browser;
//   browser.open("https://example.org/walkthrough");   // true once xdg-open started
//   browser.open("file:///etc/passwd");                // false: refused
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rt {

/// Starts argv[0] from the PATH with stdin and stdout on /dev/null and reaps it when it ends; false if it did not start.
bool spawnDetached(const std::vector<std::string>& argv);

class LinuxBrowser : public Browser {
public:
    using Spawn = std::function<bool(const std::vector<std::string>& argv)>;
    explicit LinuxBrowser(Spawn spawn = spawnDetached) : spawn_(std::move(spawn)) {}
    bool open(const std::string& url) override;

private:
    Spawn spawn_;
};

}  // namespace rt
