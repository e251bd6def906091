// Ends the windowed game cleanly on the signals a desktop sends to end a program: SIGTERM (a
// logout, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal or session went away).
// Each becomes the window's quit event, so the game saves and keeps the window's place just as
// when the window is closed. A thread of its own waits for them, so no work runs in a handler.
//
//   app::QuitOnSignals signals;   // before the window opens, so that every thread blocks them
//   window->run(runtime, renderer);
#pragma once

#include <atomic>
#include <thread>

namespace app {

class QuitOnSignals {
public:
    /// Blocks the three signals in this thread and in every thread it starts later.
    QuitOnSignals();
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;
    ~QuitOnSignals();

private:
    void waitForSignals();

    std::atomic<bool> ending_{false};
    std::thread waiter_;
};

}  // namespace app
