// The stage drawn into the page's canvas, filling it exactly (the stage is
// stretched to the canvas's shape, anchored at the top left), and the
// pixel-accurate overlap test read back from canvas masks.
//
//   rt::WebCanvas canvas;
//   canvas.render(runtime.stage());        // when something changed, or a picture arrived
//   runtime.setPixelOverlapTest([&](const rt::DisplayObject& a, const rt::DisplayObject& b) {
//       return canvas.pixelOverlap(a, b);
//   });
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/web/canvas_list.h"

namespace rt {

class DisplayObject;
class Stage;

class WebCanvas {
public:
    /// Draws the stage when it changed since the last call, the canvas was resized or a picture it had to
    /// leave out has arrived; `force` draws it anyway. Only the rectangles whose pixels changed since the
    /// last frame are drawn again, unless it is forced, resized or a picture arrived. True when it drew.
    bool render(const Stage& stage, bool force = false);
    /// True when opaque pixels of both objects overlap in stage space. Each object counts as drawn with its
    /// stage transform: its own visibility, alpha, filters and iris are left out.
    bool pixelOverlap(const DisplayObject& a, const DisplayObject& b);

private:
    uint64_t revision_ = UINT64_MAX;
    int width_ = 0, height_ = 0;
    std::vector<CanvasItem> shown_;  // the items of the frame on the screen
};

/// Replays `list` onto the page's canvas `target` (0 the screen, 1 and 2 the overlap masks), only within
/// `area` when it is given: the screen outside it is left as it is.
void replayOnCanvas(int target, const CanvasList& list, const std::vector<IntRect>& area = {});

}  // namespace rt
