/*
 * Builds a stage for playing the puzzle boards on a private copy of their art and turns gestures
 * into raw stage touches. Construction copies the needed clips and pictures into a temporary
 * folder, loads them, adds JSON text for a root and two holder boxes, and starts the runtime on
 * that root. Tests then open a symbol under the root and act on its children; a gesture takes an
 * object's centre and sends press, move and release from there. Progress lives in the static MyVar
 * flags, so they are reset on construction and again on destruction.
 */
#include "tests/game/puzzles_play_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/product.h"
#include "game/objects/members.h"
#include "game/puzzles/puzzles.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "tests/runtime/test_scene.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// The puzzles' own symbols; what they place is copied with them.
const char* const kPuzzleSymbols[] = {"gdgdfg_443", "sfdgfd_633", "ClueColourBox", "Symbol23_524",
                                      "Symbol5copy3_487", "Symbol61_430", "ClueKeys1323", "Symbol145_216",
                                      "Symbol22_542", "Symbol67_463"};

/// Stand-ins for the two boxes that hold the dial and the colour-box board: the scene objects'
/// frames and controls, with the real board on frame 2.
std::string holder(const std::string& symbol, const std::string& board, int frames, int opened) {
    // nlohmann/json turns a brace list of pairs that start with strings into an object and other
    // lists into arrays, so `labels` is an object and `children` an array of three. The lid w1
    // exists on frame 1 only, the board on frame 2 only and sk on frame `opened` only.
    json clip = {{"symbol", symbol},
                 {"frames", frames},
                 {"autoplay", false},
                 {"labels", {{"s1", 3}, {"s2", opened}}},
                 {"children",
                  {{{"name", "w1"}, {"clip", "KeypadLid"}, {"x", 300}, {"y", 200}, {"from", 1}, {"to", 1}},
                   {{"name", "board"}, {"clip", board}, {"x", 140}, {"y", 60}, {"from", 2}, {"to", 2}},
                   {{"name", "sk"}, {"clip", "KeypadLid"}, {"x", 300}, {"y", 200}, {"from", opened}, {"to", opened}}}}};
    return clip.dump();
}

const char* kRoot = R"({"symbol": "PuzzleRoot", "class": "TestHost", "children": [
  {"name": "md3", "clip": "PuzzleKey1", "x": 10, "y": 400}]})";

/// Copies the timeline of `symbol` and everything it places (clips and pictures) from the art bundle.
void copyClip(const std::string& symbol, const fs::path& to, std::set<std::string>& done) {
    // Marking the symbol before descending copies a shared clip once and ends the recursion should
    // clips place each other.
    if (!done.insert(symbol).second) return;
    const fs::path from = fs::path(OE_ART_DIR) / "clips" / (symbol + ".json");
    std::ifstream in(from);
    if (!in) throw std::runtime_error(from.string() + ": missing from the art bundle");
    json clip = json::parse(in);
    fs::copy_file(from, to / "clips" / (symbol + ".json"), fs::copy_options::overwrite_existing);
    for (const json& child : clip.value("children", json::array())) {
        if (child.contains("clip")) copyClip(child["clip"].get<std::string>(), to, done);
        if (child.contains("picture")) {
            fs::path rel = child["picture"].get<std::string>();
            // copy_file makes no folders, so the picture's subfolder must exist first. Two clips
            // may place the same picture, hence the overwriting copy.
            fs::create_directories((to / "pictures" / rel).parent_path());
            fs::copy_file(fs::path(OE_ART_DIR) / "pictures" / rel, to / "pictures" / rel,
                          fs::copy_options::overwrite_existing);
        }
    }
}

std::vector<std::string> puzzleClips() {
    return {kRoot, holder("Symbol65_436", "gdgdfg_443", 10, 10), holder("Symbol123_632", "sfdgfd_633", 23, 23)};
}

}  // namespace

/// The art folder: the puzzles' files as the bundle has them now.
fs::path copyPuzzleArt() {
    fs::path dir = makeTempDir("puzzles-play");
    fs::create_directories(dir / "clips");
    std::set<std::string> done;
    for (const char* symbol : kPuzzleSymbols) copyClip(symbol, dir, done);
    // The holder boxes place the lid, but their JSON is added only after loading, so it has to be
    // copied by name.
    copyClip("KeypadLid", dir, done);
    fs::copy_file(fs::path(OE_ART_DIR) / "puzzles.json", dir / "puzzles.json");
    return dir;
}

// `art` loads from `dir`, so `dir` must stay declared before it: members are initialised in
// declaration order.
PuzzleStage::PuzzleStage() : dir(copyPuzzleArt()), art(rt::ArtLibrary::load(dir.string())) {
    game::MyVar::resetAll();
    for (const std::string& text : puzzleClips()) art.addClipJson(text, "fixture");
    art.validate();
    registry.add<TestHost>("TestHost");
    game::registerSceneObjects(registry);
    game::registerPuzzles(registry);
    runtime_ = std::make_unique<rt::Runtime>(art, registry, devices.platform(), app::kProduct.stage);
    renderer = std::make_unique<rt::Renderer>(art, 800, 480);
    runtime().setPixelOverlapTest(
        [this](const rt::DisplayObject& a, const rt::DisplayObject& b) { return renderer->pixelOverlap(a, b); });
    root = dynamic_cast<TestHost*>(&runtime().start("PuzzleRoot"));
    if (!root) throw std::logic_error("the puzzle stage's root is no TestHost");
}

PuzzleStage::~PuzzleStage() { game::MyVar::resetAll(); }

// The local handle ends with this call, so the returned reference relies on the root holding the
// clip; don't use it after close().
rt::MovieClip& PuzzleStage::open(const std::string& symbol) {
    auto clip = rt::MovieClip::create(symbol, art, registry);
    host().addChild(clip, "closeup");
    clip->runPendingScripts();
    return *clip;
}

// The centre is read once, before the press, since the touch may move or remove the object.
void PuzzleStage::tap(const rt::DisplayObject& obj) {
    rt::Point at = centre(obj);
    press(at);
    release(at);
}

void PuzzleStage::drag(const rt::DisplayObject& obj, rt::Point total, int steps, int framesPerStep) {
    rt::Point at = centre(obj);
    press(at);
    for (int i = 0; i < steps; ++i) {
        at = {at.x + total.x / steps, at.y + total.y / steps};
        move(at);
        frames(framesPerStep);
    }
    release(at);
}

// Both centres are fixed before the press, and each position is worked out from the start point,
// so the tenth move lands on the target. 40 frames pass before the release.
void PuzzleStage::dragOnto(const rt::DisplayObject& piece, const rt::DisplayObject& onto) {
    rt::Point from = centre(piece), to = centre(onto);
    press(from);
    for (int i = 1; i <= 10; ++i) {
        move({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
        frames(2);
    }
    frames(20);
    release(to);
}

// Focus is looked up for every character, as typing one may change it. Characters are single
// bytes, so the text must be ASCII.
void PuzzleStage::type(const std::string& text) {
    for (char c : text) {
        rt::TextField* field = runtime().stage().focus();
        if (!field) throw std::logic_error("no text field has the focus");
        field->typeCharacter(std::string(1, c));
    }
}

void PuzzleStage::frames(int n) {
    for (int i = 0; i < n; ++i) runtime().advance(1000.0 / 30);
}

// The folder itself is not created here.
void PuzzleStage::shot(const std::string& name) {
    const char* dir = std::getenv("OE_PUZZLE_SHOTS");
    if (!dir) return;
    renderer->savePng(runtime().stage(), (fs::path(dir) / (name + ".png")).string());
}
