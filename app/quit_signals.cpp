#include "app/quit_signals.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>

namespace app {

namespace {

sigset_t quitSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, s);
    return set;
}

}  // namespace

QuitOnSignals::QuitOnSignals() {
    // The signals are taken here; SDL's own handlers (for two of them) would only be in the way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const sigset_t set = quitSignals();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) {
        std::fprintf(stderr, "office-escape: cannot take the quit signals; they end the game unsaved\n");
        return;
    }
    waiter_ = std::thread([this] { waitForSignals(); });
}

QuitOnSignals::~QuitOnSignals() {
    if (!waiter_.joinable()) return;
    ending_ = true;
    pthread_kill(waiter_.native_handle(), SIGTERM);  // wakes the waiter, which sees it is ending
    waiter_.join();
}

void QuitOnSignals::waitForSignals() {
    const sigset_t set = quitSignals();
    for (;;) {
        int signal = 0;
        if (sigwait(&set, &signal) != 0 || ending_) return;
        // Before the window has started SDL's events, or after it stopped them, a quit event cannot
        // be posted yet: it is posted as soon as it can be.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        while (!ending_ && (SDL_WasInit(SDL_INIT_EVENTS) == 0 || SDL_PushEvent(&quit) < 0))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace app
