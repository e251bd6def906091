// One small bitmap drawn at many positions, for particle effects such as
// falling snow. The sample (a picture from the art or a filled circle) is drawn
// once by the renderer, at `scale` and with a box blur baked in; after that a
// frame only moves bitmaps. Code changes the positions as often as it likes.
//
//   auto flakes = std::make_shared<rt::SpriteBatch>(rt::CircleSample{5, 0xFFFFFF}, 0.5, 2.0);
//   flakes->positions().push_back({120.f, -16.f});
//   layer.addChild(flakes);
//   for (rt::SpritePosition& p : flakes->positions()) p.y += 2;   // marks the batch changed
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

/// A filled circle around its centre.
struct CircleSample {
    double radius = 5;
    uint32_t color = 0xFFFFFF;  ///< 0xRRGGBB
};

/// A picture from the art, drawn with its top-left corner at `-origin`.
struct PictureSample {
    std::string file;  ///< below art/pictures
    double width = 0, height = 0;
    Point origin;
};

using SpriteSample = std::variant<CircleSample, PictureSample>;

/// The bitmap of one copy, when it is given a size of its own: `width` x `height` units with its top-left
/// corner at the copy's position and the sample's origin at `origin` inside it. The blur is cut off at its edges.
struct SpriteCell {
    double width = 0, height = 0;
    Point origin;
};

/// Where one copy of the sample stands, in the batch's space.
struct SpritePosition {
    float x = 0, y = 0;
};

class SpriteBatch : public DisplayObject {
public:
    /// `blur` is the box blur size in the batch's pixels, applied `blurQuality` times.
    explicit SpriteBatch(SpriteSample sample, double scale = 1, double blur = 0, int blurQuality = 2)
        : sample_(std::move(sample)), scale_(scale), blur_(blur), blurQuality_(blurQuality) {}

    const SpriteSample& sample() const { return sample_; }
    double sampleScale() const { return scale_; }
    double blur() const { return blur_; }
    int blurQuality() const { return blurQuality_; }
    /// The sample scaled, without blur, around its origin.
    Rect sampleBounds() const;
    /// Extra pixels on every side that the blur spreads the sample over.
    double blurMargin() const;
    /// Gives every copy a bitmap of the cell's size; without a cell a copy is its blurred sample centred on its position.
    void setCell(const SpriteCell& cell) { cell_ = cell; markChanged(); }
    const std::optional<SpriteCell>& cell() const { return cell_; }
    /// What one copy standing at (0, 0) covers, the blur included.
    Rect copyBounds() const;

    /// Positions to change; every call marks the batch as changed.
    std::vector<SpritePosition>& positions() { markRepainted(); return positions_; }
    const std::vector<SpritePosition>& positions() const { return positions_; }

    /// Union of every copy's blurred sample.
    Rect ownContentBounds() const override;

private:
    SpriteSample sample_;
    double scale_;
    double blur_;
    int blurQuality_;
    std::optional<SpriteCell> cell_;
    std::vector<SpritePosition> positions_;
};

}  // namespace rt
