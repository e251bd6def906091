// What changed between two frames: the rectangles of the target whose pixels
// may differ when the frame drawn from one draw list is drawn from the next.
// An operation added, removed or changed damages where it was and where it is;
// operations drawn alike in both frames damage their place only when their
// stacking order among each other changed. Many or large changes give the
// whole target, which is then simply drawn again.
//
//   std::vector<rt::IntRect> area = rt::damageBetween(lastOps, ops, 800, 480);
//   rt::replayFrame(cr, ops, area);
#pragma once

#include <vector>

#include "runtime/render/draw_list.h"
#include "runtime/render/int_rect.h"

namespace rt {

/// Rectangles that do not overlap, at most kMaxDamageRects of them; empty when nothing changed.
std::vector<IntRect> damageBetween(const DrawList& before, const DrawList& after, int width, int height);

/// More rectangles than this are merged into their bounding box.
constexpr int kMaxDamageRects = 16;

}  // namespace rt
