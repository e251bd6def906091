// Where two frames' canvas lists differ: the rectangles of the target whose
// pixels may change when the screen, showing the frame of `before`, is drawn
// again from `after` within them only. An item added, removed or changed
// damages where it was and where it is; items drawn alike in both frames
// damage their place only when their stacking order among each other
// changed. Many or large changes give the whole target.
//
//   std::vector<rt::IntRect> area = rt::canvasDamage(lastItems, list.items(), 1600, 960);
#pragma once

#include <vector>

#include "runtime/render/int_rect.h"
#include "runtime/web/canvas_list.h"

namespace rt {

/// Rectangles of the target, overlapping none of each other, at most kMaxCanvasDamageRects of them;
/// empty when nothing changed.
std::vector<IntRect> canvasDamage(const std::vector<CanvasItem>& before, const std::vector<CanvasItem>& after,
                                  int width, int height);

/// More rectangles than this are merged into their bounding box.
constexpr int kMaxCanvasDamageRects = 8;

}  // namespace rt
