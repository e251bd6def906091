// The stage's logical size and frame rate: a fact of the game that its front
// end gives the runtime (rt::Runtime's constructor); rt::Stage::size() then
// answers it to whatever maps touches to the stage, draws it or paces it.
//
//   rt::StageSize stage{.width = 800, .height = 480, .frameRate = 30};
//   double ms = stage.frameMs();       // 33.3: from one frame to the next
#pragma once

namespace rt {

/// The stage's logical size and how many frames it runs a second.
struct StageSize {
    int width = 0, height = 0;  ///< in stage pixels
    int frameRate = 0;
    /// Milliseconds from one frame to the next.
    constexpr double frameMs() const { return 1000.0 / frameRate; }
};

}  // namespace rt
