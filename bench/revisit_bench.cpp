// Whether memory grows when the player goes round the same rooms again and
// again. The recorded walk of the whole game is replayed in this process,
// without drawing, up to where it goes home from the upper floor: every room is
// open by then, and most close-ups still open (one whose work is done no longer
// does). Then, in rounds, it goes to each of the nine views
// as their arrows and doors do (the main timeline to the view's label), opens
// every close-up behind the view's hotspots and every close-up nested in one,
// and closes them again with their Down arrows; every frame is drawn and
// presented and the rest of its 33 ms goes to preparing pictures, as the window
// loop does. The rounds change no game state, so each asks for the same
// pictures and text as the one before.
//
//   revisit_bench 1600x960 6      # the output size (1600x960 by default) and the number of rounds (6)
//
// Prints the resident memory and the heap in use after each round. The goal
// is no growth from the end of the second round (the caches are full by then)
// to the end of the last; up to 2 MB of it counts as allocator noise. A round
// plays about a minute; the first ad break comes in the seventh, and its
// pictures then count as growth until the caches forget them.
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "bench/bench_goal.h"
#include "bench/game_session.h"
#include "runtime/movie_clip.h"

namespace {

/// The walk's step at which the replay stops: everything before it is open.
const std::string kStopAt = "# Home to the title screen";
/// The nine views, frames 4 to 12, and the containers that hold them.
const char* const kViews[][2] = {{"main", "dor1"}, {"f1", "dor2"}, {"f2", "dor3"}, {"f3", "dor4"}, {"f4", "dor5"},
                                 {"f5", "dor6"},   {"f6", "dor7"}, {"f7", "dor8"}, {"f8", "dor9"}};
/// How long the player looks at each view and close-up.
constexpr const char* kLook = "wait 1000";
/// Growth up to this many megabytes counts as the allocator's noise, not as memory kept.
constexpr double kNoiseMegabytes = 2;

double heapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024); }

/// The instance names of the hotspots directly below `container` (m1, m2, ...), in stacking order.
std::vector<std::string> hotspotsBelow(const rt::Driver& driver, const std::string& container) {
    static const std::regex hotspot("m[0-9]+");
    std::vector<std::string> names;
    if (const rt::DisplayObject* c = driver.select(container))
        for (const auto& child : c->children())
            if (std::regex_match(child->name(), hotspot)) names.push_back(child->name());
    return names;
}

/// Goes round the nine views once, opening and closing every close-up; counts the taps refused.
class Round {
public:
    Round(rt::Driver& driver, rt::MovieClip& root) : driver_(driver), root_(root) {}

    int run() {
        refused_ = 0;
        for (const auto& [label, container] : kViews) visit(label, container);
        return refused_;
    }
    /// Closes the close-ups open in the view shown, as their Down arrows do.
    void closeOpen(const std::string& container) {
        for (const std::string& spot : hotspotsBelow(driver_, container + ".dor"))
            if (shown(container + ".dor." + spot + ".dd_btn")) act("tap " + container + ".dor." + spot + ".dd_btn");
        if (shown(container + ".Down_btn")) act("tap " + container + ".Down_btn");
    }

private:
    void visit(const std::string& label, const std::string& container) {
        arrive(label, container);
        for (const std::string& spot : hotspotsBelow(driver_, container + ".dor")) {
            // A hotspot that has done its work may be a door now, and lead into another view.
            if (root_.currentLabel() != label) arrive(label, container);
            std::string closeUp = container + ".dor." + spot;
            if (!open("tap " + closeUp)) continue;
            for (const std::string& nested : hotspotsBelow(driver_, closeUp + ".dor"))
                if (open("tap " + closeUp + ".dor." + nested)) act("tap " + closeUp + ".dd_btn");
            act("tap " + container + ".Down_btn");
        }
    }
    void arrive(const std::string& label, const std::string& container) {
        waitOutAdBreak();
        root_.gotoAndStop(label);
        act("wait 100");  // the view's frame script runs with the next frame
        closeOpen(container);  // a close-up left open elsewhere opens again here
        act(kLook);
    }

    /// Every 480 s of play an ad break covers the game; the player closes its ad and waits for the game.
    void waitOutAdBreak() {
        auto inBreak = [&] {
            return shown("stage.ads.cover") ||
                   driver_.execute("query nMc").value("label", nlohmann::json()) == nlohmann::json("adv");
        };
        for (int s = 0; s < 60 && inBreak(); ++s) {
            driver_.execute("ads close");
            driver_.execute("wait 1000");
        }
    }
    bool shown(const std::string& selector) const {
        const rt::DisplayObject* obj = driver_.select(selector);
        return obj && obj->visible();
    }
    /// A tap that opens a close-up; counted when refused (the hotspot hidden, covered or not yet there).
    bool open(const std::string& tap) {
        waitOutAdBreak();
        if (act(tap)) {
            act(kLook);
            return true;
        }
        ++refused_;
        return false;
    }
    /// Runs one command and then lets what it started play out.
    bool act(const std::string& line) {
        bool ok = driver_.execute(line).value("ok", false);
        driver_.execute("settle");
        return ok;
    }

    rt::Driver& driver_;
    rt::MovieClip& root_;
    int refused_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int width = 1600, height = 960, rounds = 6;
    if ((argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) ||
        (argc > 2 && std::sscanf(argv[2], "%d", &rounds) != 1) || rounds < 3) {
        std::fprintf(stderr, "usage: revisit_bench [WIDTHxHEIGHT [ROUNDS, at least 3]]\n");
        return 2;
    }
    const std::vector<std::string> walk = bench::walkLines();
    if (walk.empty()) return 1;
    bench::ScratchDir data("oe-revisit-");
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::vector<double> resident;
    {
        bench::GameSession game(data.path, width, height);
        rt::Runtime& runtime = game.runtime;
        rt::Renderer& renderer = game.renderer;
        rt::Driver& driver = game.driver;
        rt::MovieClip& root = game.start();

        int replayRefused = 0;
        for (const std::string& line : walk) {
            if (line.rfind(kStopAt, 0) == 0) break;
            if (!bench::isWalkNote(line) && !driver.execute(line).value("ok", false)) ++replayRefused;
        }
        std::printf("revisits at %s: the walk replayed up to \"%s\", %d commands refused; %.0f MB resident\n",
                    size.c_str(), kStopAt.c_str() + 2, replayRefused, bench::statusMegabytes("VmRSS:"));

        std::vector<uint8_t> screen(static_cast<size_t>(renderer.stride()) * static_cast<size_t>(height));
        auto frameStart = bench::Clock::now();
        uint64_t frames = 0, drawn = 0;
        runtime.setAfterFrame([&] {
            if (renderer.render(runtime.stage())) {
                std::memcpy(screen.data(), renderer.pixels(), screen.size());
                ++drawn;
            }
            ++frames;
            renderer.prepare(runtime.stage(), frameStart + std::chrono::microseconds(1'000'000 / 30));
            frameStart = bench::Clock::now();
        });
        Round round(driver, root);
        round.closeOpen("dor5");  // the walk stops in the upper floor with a close-up open
        for (int r = 1; r <= rounds; ++r) {
            uint64_t before = frames, drawnBefore = drawn;
            int refused = round.run();
            resident.push_back(bench::statusMegabytes("VmRSS:"));
            std::printf("round %d: %llu frames, %llu of them drawn, %d taps refused; %.1f MB resident, %.1f MB of heap in "
                        "use\n",
                        r, static_cast<unsigned long long>(frames - before),
                        static_cast<unsigned long long>(drawn - drawnBefore), refused, resident.back(), heapMegabytes());
            std::fflush(stdout);
        }
        std::printf("peak resident memory: %.1f MB\n", bench::statusMegabytes("VmHWM:"));
    }
    double growth = resident.back() - resident[1];
    bench::goal("memory growth across repeated visits at " + size + " (allocator noise allowed)", growth,
                kNoiseMegabytes, "MB");
}
