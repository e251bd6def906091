// The puzzle boards on their real art, without the shell: their timelines and
// pictures copied from the art bundle into a folder of their own, a root that
// records what the puzzles ask of the game (TestHost), the real pixel overlap
// test, and touches that go through the stage's hit testing.
//
//   PuzzleStage stage;
//   rt::MovieClip& box = stage.open("Symbol65_436");    // the dial box with its board on frame 2
//   stage.tap(*box.child("w1"));
//   stage.drag(*board.child("a1"), {99, 0}, 33);        // 33 move events of 3 pixels each
//   stage.frames(30);
#pragma once

#include <memory>
#include <string>

#include <filesystem>

#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/geometry.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "tests/game/objects_fixture.h"

struct PuzzleStage {
    PuzzleStage();
    ~PuzzleStage();

    /// A new clip of that symbol on the root, as a close-up shows it; its first frame has run.
    rt::MovieClip& open(const std::string& symbol);
    /// Takes it off the stage, as closing the close-up does.
    void close(rt::MovieClip& clip) { host().removeChild(&clip); }

    void press(rt::Point p) { runtime().stage().pressAt(p); }
    void move(rt::Point p) { runtime().stage().moveTo(p); }
    void release(rt::Point p) { runtime().stage().releaseAt(p); }
    /// Touch-down and release at the object's centre.
    void tap(const rt::DisplayObject& obj);
    /// Presses at the object's centre, moves `steps` times by `total / steps`, with `framesPerStep`
    /// frames after each move, and releases where the finger ended.
    void drag(const rt::DisplayObject& obj, rt::Point total, int steps, int framesPerStep = 0);
    /// Presses on `piece`, moves the finger onto `onto` in ten steps with frames for the drag copy
    /// to catch up, and releases there.
    void dragOnto(const rt::DisplayObject& piece, const rt::DisplayObject& onto);
    /// Types text into the focused field, one character at a time.
    void type(const std::string& text);
    void frames(int n);
    /// Writes a picture of the stage to $OE_PUZZLE_SHOTS/<name>.png when that folder is set.
    void shot(const std::string& name);

    static rt::Point centre(const rt::DisplayObject& obj) { return obj.stageBounds().centre(); }
    TestHost& host() { return *root; }
    rt::Runtime& runtime() { return *runtime_; }

    std::filesystem::path dir;
    rt::ArtLibrary art;
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    std::unique_ptr<rt::Runtime> runtime_;
    std::unique_ptr<rt::Renderer> renderer;
    TestHost* root = nullptr;
};
