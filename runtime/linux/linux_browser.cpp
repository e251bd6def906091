#include "runtime/linux/linux_browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "runtime/web_address.h"

extern char** environ;

namespace rt {

namespace {

// The address as it can be shown in a message: control characters become '?'.
std::string printable(std::string text) {
    std::ranges::replace_if(text, [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    }, '?');
    return text;
}

// Waits for the child on a thread of its own so that it never lingers as a zombie.
void reapLater(pid_t pid) {
    try {
        // If no thread can be made, the child still runs and spawnDetached() still returns true.
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "browser: cannot wait for process %d: %s\n", static_cast<int>(pid), e.what());
    }
}

}  // namespace

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers borrow from argv, which must stay unchanged until the spawn call returns.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The game may be driven over stdin and answer on stdout; the child keeps off both.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The error comes back as the return value, not in errno.
    int error = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        std::fprintf(stderr, "browser: cannot start %s: %s\n", args[0], std::strerror(error));
        return false;
    }
    reapLater(pid);
    return true;
}

bool LinuxBrowser::open(const std::string& url) {
    if (!webAddress(url)) {
        std::fprintf(stderr, "browser: refused to open \"%s\": only http and https addresses are opened\n",
                     printable(url).c_str());
        return false;
    }
    return spawn_({"xdg-open", url});
}

}  // namespace rt
