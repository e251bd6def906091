// The line-connect board `dfdss_391` on the lid of the box `Symbol55_390`:
// the ten dots `d1`..`d10`, the helper dots `d11`..`d13` for the positions
// visited twice, and the pen tip `dragclip`. A touch-down on a dot starts a
// stroke; while the finger moves, a line follows it from the last dot
// reached; every frame the pen tip takes the next dot it touches. On release
// the right figure (with `Lines_seen`) opens the box; anything else is erased.
#pragma once

#include <memory>
#include <vector>

#include "game/puzzles/line_board_model.h"
#include "runtime/clip_registry.h"
#include "runtime/clock.h"
#include "runtime/movie_clip.h"

namespace game {

class LineBoard : public rt::MovieClip {
public:
    LineBoard();
    /// The board's class in the art, and what its code looks up there.
    static constexpr const char* kClipClass = "dfdss_391";
    static rt::ArtExpectation expectedArt();

    /// Parks the helper dots and arms every dot for a touch-down.
    void fun1();
    /// Touch-down on dot k: the stroke starts there.
    void ms_dwn(int dot);
    /// A new rubber band from the anchor.
    void dummyFun();
    /// Pointer moved: the rubber band follows the finger.
    void mc_mov();
    /// Every frame while drawing: the pen tip follows and takes the next dot it touches.
    void mc_entr();
    /// Release anywhere: the stroke is judged.
    void mc_up();
    void checkFun();
    /// After success: the drawing is cleared.
    void EndFun();

    rt::MovieClip* dot(int k) const;
    const LineBoardModel& stroke() const { return stroke_; }
    /// Segments kept so far, the rubber band not counted.
    int keptSegments() const { return static_cast<int>(eArr_.size()); }
    bool drawing() const { return listening_; }

    void destroyed() override;

private:
    void reach(int dot);
    void drawTo(rt::MovieClip& line, rt::Point to);
    void listen(bool active);
    void erase();
    /// The stroke is over without a judgement: erased, and the board armed again.
    void startOver();
    /// Ends a stroke in progress when a cover has come over the game: its touches are no longer the player's.
    bool cancelledByCover();
    rt::Point dotCentre(int k) const;

    LineBoardModel stroke_;
    std::vector<std::weak_ptr<rt::DisplayObject>> eArr_;  ///< the kept segments
    std::weak_ptr<rt::DisplayObject> con_;                ///< the rubber band
    std::weak_ptr<rt::DisplayObject> lines_;              ///< layer on top of the board holding every line
    rt::Point anchor_;                                    ///< startX, startY
    std::weak_ptr<rt::DisplayObject> stage_;              ///< the stage listened to while drawing
    bool listening_ = false;
};

/// What every dot carries.
struct LineDotValues {
    int num = 0;
    bool enab = false;  ///< reached
};

/// The glow of the drawn lines.
rt::GlowFilter lineGlow();

/// Milliseconds between a right stroke and the board's clean-up.
inline constexpr double kLineCleanUpMs = 900;

}  // namespace game
