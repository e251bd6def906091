// Rasterises what an object draws itself, other than pictures: text fields
// with Pango, vector strokes and sprite samples with Cairo. Each returns a
// bitmap in the object's own space at kx, ky pixels per unit, to be cached.
//
//   rt::Bitmap text = rt::rasteriseText(field, 2, 1, /*caret=*/true);
//   rt::Bitmap lines = rt::rasteriseStrokes(clip.graphics(), 1, 1);
#pragma once

#include "runtime/render/bitmap.h"

namespace rt {

class Graphics;
class PictureCache;
class SpriteBatch;
class TextField;

/// Whether the field shows its caret now: it is editable and has the stage's focus.
bool showsCaret(const TextField& field);
/// The field's text in its box (2-pixel gutter), with a caret after the last character when asked: a bitmap
/// of only the part of the box the text inks (the whole box with a caret), empty when nothing shows.
Bitmap rasteriseText(const TextField& field, double kx, double ky, bool caret);
/// Every stroke as a polyline with round caps and joins.
Bitmap rasteriseStrokes(const Graphics& graphics, double kx, double ky);
/// The batch's sample at its scale with its blur, for a copy standing at (0, 0).
Bitmap rasteriseSprite(const SpriteBatch& batch, double kx, double ky, PictureCache& pictures);

}  // namespace rt
