// Which pictures the renderer rasterises ahead, between frames, and in which
// order: first the pictures a frame would draw, then those of the next frames
// of the clips that play, then those placed on the frames that clips expect to
// show next (MovieClip::expectFrames) and on the clips objects expect to be
// given or to show below them at a frame (DisplayObject::expectChildren), the
// expectations given last first, through the clips those frames would build,
// at the transforms the art places them with, then the pictures shown but off
// the stage (panels parked to slide in), and last every other picture of the
// display tree as it would be drawn were it shown (closed panels, hidden
// overlays).
// What the game says comes next goes first, as the cache's budget may not
// hold all; and of what comes next and the parked panels, the pictures a
// draft cannot stand in for come first, as a miss of one of them costs its
// whole rasterising.
//
//   std::vector<rt::PictureKey> wanted = rt::picturesToWarm(stage, stageToOutput, outW / 800.0, outH / 480.0, art);
//   pictures.warm(wanted, deadline);
#pragma once

#include <vector>

#include "runtime/geometry.h"
#include "runtime/render/picture_cache.h"

namespace rt {

class ArtLibrary;
class Stage;

/// The bitmaps to have ready for `root`'s tree drawn with `parentToTarget` (its parent's space to output
/// pixels) on an output of baseX, baseY pixels per stage pixel, in warming order, each once.
std::vector<PictureKey> picturesToWarm(const Stage& root, const Matrix& parentToTarget, double baseX,
                                       double baseY, const ArtLibrary& art);

}  // namespace rt
