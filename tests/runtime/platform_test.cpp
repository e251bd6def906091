// The device layers: browser address checks, network listing and change
// polling, processor family names, sound loop counts, SDL input translation
// and the wall-clock pacing of the window loop. None needs a display or a
// sound card: SDL events are built by hand and fed to the translator.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/product.h"
#include "runtime/linux/linux_browser.h"
#include "runtime/recording_platform.h"
#include "runtime/linux/linux_network.h"
#include "runtime/sdl/sdl_input.h"
#include "runtime/sdl/sdl_lifecycle.h"
#include "runtime/sdl/sdl_sound.h"
#include "runtime/sdl/frame_pacer.h"

namespace rt {
namespace {

// ---- Browser

TEST(LinuxBrowser, OpensOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.org/walkthrough", true},
        {"http://example.org", true},
        {"HTTPS://example.org/", true},
        {"https://example.org/caf\xc3\xa9", true},
        {"ftp://example.org/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/a\tb", false},
        {"https://example.org/\nrm -rf", false},
        {"https://example.org/\x7f", false},
        {" https://example.org", false},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<std::string>> spawned;
        LinuxBrowser browser([&](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return true;
        });
        EXPECT_EQ(browser.open(c.url), c.opens) << c.url;
        // The return value alone is not enough: a refused address must not reach the launcher, and
        // an accepted one must start exactly one process.
        EXPECT_EQ(spawned.size(), c.opens ? 1u : 0u) << c.url;
        RecordingBrowser recording;  // headless runs accept exactly what the desktop opens
        EXPECT_EQ(recording.open(c.url), c.opens) << c.url;
    }
}

TEST(LinuxBrowser, PassesTheAddressAsOneArgumentWithoutAShell) {
    std::vector<std::string> argv;
    LinuxBrowser browser([&](const std::vector<std::string>& a) {
        argv = a;
        return true;
    });
    // Each of these characters means something to a shell, yet the address passes the check
    // because none is a space or control character. The protection is therefore the argument
    // vector: the text must arrive unsplit and unchanged as the second element.
    const std::string url = "https://example.org/a;b&c=$(reboot)|`id`'\"";
    ASSERT_TRUE(browser.open(url));
    EXPECT_EQ(argv, (std::vector<std::string>{"xdg-open", url}));
}

TEST(LinuxBrowser, ReportsAFailedStart) {
    // The address is valid here, so the false result can come only from the launcher, whose
    // failure open() has to pass on.
    LinuxBrowser browser([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(browser.open("https://example.org/"));
    // These calls start real processes. A program that cannot be found must be reported to the
    // caller as a failure, so creating a child process is not enough to count as success. An empty
    // argument list is refused, and "true" is expected to be on the machine's path.
    EXPECT_FALSE(spawnDetached({"oe-no-such-program-anywhere"}));
    EXPECT_FALSE(spawnDetached({}));
    EXPECT_TRUE(spawnDetached({"true"}));
}

// ---- Network

TEST(LinuxNetwork, ListsEachNonLoopbackInterfaceOnceWithItsState) {
    // The braces leave all other fields zero, so ifa_next is null until the entries are linked.
    // The cast only satisfies the non-const field type; the names are string literals and must not
    // be written to.
    auto entry = [](const char* name, unsigned flags) {
        ifaddrs a{};
        a.ifa_name = const_cast<char*>(name);
        a.ifa_flags = flags;
        return a;
    };
    // getifaddrs() lists one entry per address family.
    std::vector<ifaddrs> list = {
        entry("lo", IFF_UP | IFF_RUNNING | IFF_LOOPBACK),
        entry("eth0", IFF_UP | IFF_RUNNING),
        entry("wlan0", IFF_UP),
        entry("lo", IFF_UP | IFF_RUNNING | IFF_LOOPBACK),
        entry("eth0", IFF_UP | IFF_RUNNING),
        entry("usb0", IFF_RUNNING),
    };
    // Linking waits until the vector is complete, because growing it would move the entries and
    // leave the pointers dangling. The last entry keeps its null ifa_next, which ends the list.
    for (size_t i = 0; i + 1 < list.size(); ++i) list[i].ifa_next = &list[i + 1];

    std::vector<NetworkInterface> found = interfacesFrom(list.data());
    // Six entries shrink to three: both "lo" entries go because of the loopback flag and the
    // second eth0 is merged, with first-seen order kept. Active needs IFF_UP and IFF_RUNNING
    // together, so wlan0 (up only) and usb0 (running only) are listed as inactive.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].name, "eth0");
    EXPECT_TRUE(found[0].active);
    EXPECT_EQ(found[1].name, "wlan0");
    EXPECT_FALSE(found[1].active);
    EXPECT_EQ(found[2].name, "usb0");
    EXPECT_FALSE(found[2].active);
    EXPECT_TRUE(interfacesFrom(nullptr).empty());
}

TEST(LinuxNetwork, TheMachinesLoopbackIsNotListed) {
    LinuxNetwork network;
    EXPECT_TRUE(network.supported());
    for (const NetworkInterface& i : network.interfaces()) EXPECT_NE(i.name, "lo");
}

TEST(LinuxNetwork, PollReportsChangesOfTheSetOnly) {
    std::vector<NetworkInterface> now = {{"eth0", true}, {"wlan0", false}};
    // The reader returns whatever "now" holds at the time of the call, so the loop below can
    // change the network by assigning to it. Construction already takes the first reading as the
    // baseline, which is why step 0 reports no change.
    LinuxNetwork network([&] { return now; });
    struct Step {
        std::vector<NetworkInterface> state;
        bool changed;
    };
    const std::vector<Step> steps = {
        {{{"eth0", true}, {"wlan0", false}}, false},  // as read at construction
        {{{"wlan0", false}, {"eth0", true}}, false},  // listed in another order
        {{{"wlan0", true}, {"eth0", true}}, true},
        {{{"wlan0", true}, {"eth0", true}}, false},   // reported once
        {{{"wlan0", true}}, true},                    // eth0 went away
        {{{"wlan0", true}, {"tun0", false}}, true},   // tun0 came
        {{}, true},
        {{}, false},
    };
    // The steps depend on one another: each poll compares with the state left by the one before,
    // so reordering or removing a row changes the expected results after it.
    for (size_t i = 0; i < steps.size(); ++i) {
        now = steps[i].state;
        EXPECT_EQ(network.poll(), steps[i].changed) << "step " << i;
    }
}

// ---- Lifecycle and sound

TEST(SdlLifecycle, NamesTheProcessorFamily) {
    // Names outside the two known families pass through unchanged, as riscv64 and the empty string
    // show.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"aarch64", "ARM"}, {"arm64", "ARM"},   {"armv7l", "ARM"}, {"armv6l", "ARM"}, {"armv8l", "ARM"},
        {"x86_64", "x86"},  {"amd64", "x86"},   {"i686", "x86"},   {"i386", "x86"},   {"riscv64", "riscv64"},
        {"", ""},
    };
    for (const auto& [machine, family] : cases) EXPECT_EQ(architectureOf(machine), family) << machine;
    EXPECT_EQ(SdlLifecycle("ARM").cpuArchitecture(), "ARM");
    // Without an argument the family comes from the machine running the test, so the exact value
    // is unknown and only the two known families are accepted.
    std::string own = SdlLifecycle().cpuArchitecture();
    EXPECT_TRUE(own == "ARM" || own == "x86") << own;
}

TEST(SdlSound, MapsRepeatCountsToMixerLoops) {
    // Small counts pass through and negative ones become 0. Very large ones, here 1 << 20 and the
    // largest int, become -1, which SDL_mixer takes as looping without end. The exact threshold is
    // not pinned by these rows.
    const std::vector<std::pair<int, int>> cases = {
        {0, 0}, {1, 1}, {5, 5}, {-3, 0}, {2147483647, -1}, {1 << 20, -1},
    };
    for (const auto& [loops, mixer] : cases) EXPECT_EQ(mixerLoops(loops), mixer) << loops;
}

// ---- SDL input translation

std::vector<InputEvent> drain(InputQueue& queue) {
    std::vector<InputEvent> events;
    while (!queue.empty()) events.push_back(queue.pop());
    return events;
}

// The "which" field tells a real mouse from the copies SDL makes of touches, which carry
// SDL_TOUCH_MOUSEID. Coordinates are window pixels, not stage units.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the pixels of mouse
// events. All fingers share one touch device, so only the finger id tells them apart.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For SDL_WINDOWEVENT_SIZE_CHANGED, data1 and data2 are the new width and height; the focus and
// visibility events leave them at 0.
SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event ofType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

void expectPoint(const InputEvent& e, InputKind kind, double x, double y) {
    EXPECT_EQ(e.kind, kind);
    EXPECT_DOUBLE_EQ(e.point.x, x);
    EXPECT_DOUBLE_EQ(e.point.y, y);
}

// Each axis is scaled on its own from the current window size to the 800 by 480 stage. After the
// resize to 1600 by 240, x = 400 gives 400 / 1600 * 800 = 200 and y = 60 gives 60 / 240 * 480 =
// 120. The press before it was sent at a scale of 1 and stays at 100, 50. The right button adds no
// event.
TEST(SdlInput, MouseMapsFromTheWindowOntoTheStageAfterResizing) {
    SdlInput input(app::kProduct.stage, 800, 480);
    InputQueue queue;
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), queue);
    input.translate(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 240), queue);
    input.translate(mouseMotion(400, 60), queue);
    input.translate(mouseButton(SDL_MOUSEBUTTONUP, 1600, 240), queue);
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), queue);

    std::vector<InputEvent> events = drain(queue);
    ASSERT_EQ(events.size(), 3u);
    expectPoint(events[0], InputKind::Press, 100, 50);
    expectPoint(events[1], InputKind::Move, 200, 120);
    expectPoint(events[2], InputKind::Release, 800, 480);
}

// Ten events go in and four come out. The first finger down owns the touch until it is lifted, and
// other fingers are ignored meanwhile. Without the filter on SDL_TOUCH_MOUSEID each tap would be
// pressed twice. Positions scale straight to the stage: 0.5 * 800 = 400 and 0.25 * 480 = 120.
TEST(SdlInput, TouchIsOneFingerAndItsMouseCopyIsDropped) {
    SdlInput input(app::kProduct.stage, 1000, 1000);
    InputQueue queue;
    input.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), queue);
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID), queue);
    input.translate(mouseMotion(500, 250, SDL_TOUCH_MOUSEID), queue);
    input.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), queue);  // a second finger is no touch point
    input.translate(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), queue);
    input.translate(finger(SDL_FINGERUP, 8, 0.2f, 0.2f), queue);
    input.translate(finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), queue);
    input.translate(finger(SDL_FINGERUP, 7, 1.0f, 1.0f), queue);
    input.translate(mouseButton(SDL_MOUSEBUTTONUP, 1000, 1000, SDL_TOUCH_MOUSEID), queue);
    input.translate(finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f), queue);  // the next touch may be any finger

    std::vector<InputEvent> events = drain(queue);
    ASSERT_EQ(events.size(), 4u);
    expectPoint(events[0], InputKind::Press, 400, 120);
    expectPoint(events[1], InputKind::Move, 600, 240);
    expectPoint(events[2], InputKind::Release, 800, 480);
    expectPoint(events[3], InputKind::Press, 0, 0);
}

// Losing focus, being minimised and going to the background are separate reasons to be inactive.
// The first one deactivates, further ones are silent, and activation waits until none remains. In
// the phone case focus returns while the app is still in the background, so Activate may come only
// with SDL_APP_DIDENTERFOREGROUND.
TEST(SdlInput, OneDeactivationPerLossAndOneActivationWhenAllIsBack) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<InputKind> expected;
    };
    const std::vector<Case> cases = {
        {"focus lost then minimised",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_HIDDEN)},
         {InputKind::Deactivate}},
        {"minimised and restored with focus",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {InputKind::Deactivate, InputKind::Activate}},
        {"focus gained while in front changes nothing",
         {windowEvent(SDL_WINDOWEVENT_SHOWN), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {}},
        {"restored but not yet focused stays inactive",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {InputKind::Deactivate}},
        {"phone sent to the background and back",
         {ofType(SDL_APP_WILLENTERBACKGROUND), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), ofType(SDL_APP_DIDENTERFOREGROUND)},
         {InputKind::Deactivate, InputKind::Activate}},
        {"closing the window", {ofType(SDL_QUIT)}, {InputKind::Quit}},
    };
    for (const Case& c : cases) {
        // A new translator per case is needed because it remembers focus and visibility between
        // events; leftovers from one case would change the next.
        SdlInput input(app::kProduct.stage, 800, 480);
        InputQueue queue;
        for (const SDL_Event& e : c.events) input.translate(e, queue);
        std::vector<InputKind> kinds;
        for (const InputEvent& e : drain(queue)) kinds.push_back(e.kind);
        EXPECT_EQ(kinds, c.expected) << c.name;
    }
}

TEST(SdlInput, KeysAreNamedAndTypedTextIsSplitIntoCharacters) {
    SdlInput input(app::kProduct.stage, 800, 480);
    InputQueue queue;
    // Escape and the Android back key share the name "back", so the game handles both alike.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_MENU, SDLK_a, SDLK_7, SDLK_RETURN, SDLK_SPACE, SDLK_F1}) {
        input.translate(keyDown(key), queue);
    }
    input.translate(keyDown(SDLK_a, true), queue);  // held down: no new press
    input.translate(keyDown(SDLK_BACKSPACE), queue);
    input.translate(keyDown(SDLK_BACKSPACE, true), queue);  // held backspace keeps deleting
    SDL_Event text = ofType(SDL_TEXTINPUT);
    // The six bytes are three UTF-8 characters of one, two and three bytes. They must be split at
    // character boundaries, giving three Text events rather than one or six.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "h\xc3\xa9\xe2\x82\xac");
    input.translate(text, queue);

    std::vector<std::pair<InputKind, std::string>> got;
    for (const InputEvent& e : drain(queue)) got.emplace_back(e.kind, e.text);
    // A first backspace yields two events, Backspace for editing and then the named key; its
    // repeat yields only Backspace. The repeated "a" leaves no trace, so f1 is followed directly
    // by the backspace events.
    const std::vector<std::pair<InputKind, std::string>> expected = {
        {InputKind::Key, "back"},         {InputKind::Key, "back"},  {InputKind::Key, "menu"},
        {InputKind::Key, "a"},            {InputKind::Key, "7"},     {InputKind::Key, "enter"},
        {InputKind::Key, "space"},        {InputKind::Key, "f1"},    {InputKind::Backspace, ""},
        {InputKind::Key, "backspace"},    {InputKind::Backspace, ""}, {InputKind::Text, "h"},
        {InputKind::Text, "\xc3\xa9"},    {InputKind::Text, "\xe2\x82\xac"},
    };
    EXPECT_EQ(got, expected);
}

// ---- Window loop pacing

TEST(FramePacer, FollowsRealTimeWithoutDriftOrRacingAfterAStall) {
    FramePacer pacer(1000, app::kProduct.stage.frameMs());  // the game clock read 1000 when the loop started
    double game = 1000;
    // Plays the part of the window loop: the step returned by the pacer is added to the game
    // clock, and the next call sees the result. "real" counts milliseconds since the loop started,
    // while the game clock starts at 1000.
    auto pass = [&](double real) {
        double step = pacer.step(real, game);
        game += step;
        return step;
    };
    EXPECT_DOUBLE_EQ(pass(0), 0);
    EXPECT_DOUBLE_EQ(pass(33.5), 33.5);
    EXPECT_DOUBLE_EQ(pass(100), 66.5);  // a slow frame is caught up at once
    EXPECT_DOUBLE_EQ(pass(100), 0);     // never ahead of real time
    EXPECT_DOUBLE_EQ(pass(10100), FramePacer::maxStepMs);  // a stall moves the clock one capped step
    EXPECT_DOUBLE_EQ(pacer.lagMs(), 10000 - FramePacer::maxStepMs);
    EXPECT_DOUBLE_EQ(pass(10133), 33);  // and from then on it lags instead of racing
    // Game time stays start plus real time minus lag. The steps add up to 33.5 + 66.5 + maxStepMs
    // + 33, which equals 10133 less the lag of 10000 - maxStepMs.
    EXPECT_DOUBLE_EQ(game, 1000 + 10133 - pacer.lagMs());
}

TEST(FramePacer, SleepsUntilTheNextClockEventAtMostOneFrame) {
    FramePacer pacer(0, app::kProduct.stage.frameMs());
    const double frame = 1000.0 / 30;
    // Both arguments are game clock times: now and the next event. The event at two frames, about
    // 66.7, is about 26.7 ms away, which is less than one frame of about 33.3 ms and so is used as
    // it is. A distant event and a negative time both give one whole frame.
    EXPECT_DOUBLE_EQ(pacer.sleepMs(40, 2 * frame), 2 * frame - 40);
    EXPECT_DOUBLE_EQ(pacer.sleepMs(40, 45), 5);
    EXPECT_DOUBLE_EQ(pacer.sleepMs(40, 30), 0);  // already due
    EXPECT_DOUBLE_EQ(pacer.sleepMs(40, 5000), frame);
    EXPECT_DOUBLE_EQ(pacer.sleepMs(40, -1), frame);
}

TEST(FramePacer, RestsUntilTheNextEventAndThenCatchesUpTheWholeWay) {
    FramePacer pacer(500, app::kProduct.stage.frameMs());  // the game clock read 500 when the loop started
    // The first argument is real time since the start and the second a game clock time, so the
    // offset of 500 counts: at real 100 the game stands at 600, and 1400 is 800 ms away. Event 550
    // has already passed. A far event or a negative time gives the longest rest allowed.
    EXPECT_DOUBLE_EQ(pacer.restMs(100, 1400), 800);
    EXPECT_DOUBLE_EQ(pacer.restMs(100, 550), 0);  // already due
    EXPECT_DOUBLE_EQ(pacer.restMs(100, 9000), FramePacer::maxRestMs);
    EXPECT_DOUBLE_EQ(pacer.restMs(100, -1), FramePacer::maxRestMs);
    // A rest of 900 ms is caught up at once, past the cap of a stalled pass, and leaves no lag.
    EXPECT_DOUBLE_EQ(pacer.catchUp(1000, 600), 900);
    EXPECT_DOUBLE_EQ(pacer.lagMs(), 0);
    EXPECT_DOUBLE_EQ(pacer.catchUp(1000, 1500), 0);  // never ahead of real time
}

}  // namespace
}  // namespace rt
