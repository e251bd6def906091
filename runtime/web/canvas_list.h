// What a frame draws, as a flat list of numbers that the page's canvas code
// (web/canvas.js) replays onto a 2D canvas. The list is made by walking the
// display tree as the desktop painter does: each picture, text, fill, line
// and sprite batch with its full transform to the target and its alpha, the
// clips of masks and iris reveals around what they hold, and filtered
// objects as layers that the canvas code blurs or lights when they close.
// Names (picture files, texts) travel as indices into a table of strings.
// Beside the list, each drawing at the top (and each filtered layer as a
// whole) is kept as an item: who drew it, a hash of everything that decides
// its pixels and the target pixels it can touch, so that two frames' items
// tell where their pixels may differ (canvas_damage.h).
//
//   rt::CanvasList list(stageToTarget, targetWidth, targetHeight);
//   list.drawTree(stage);
//   replayOnCanvas(list);                 // web_canvas.h
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display_walk.h"
#include "runtime/geometry.h"
#include "runtime/render/int_rect.h"

namespace rt {

class DisplayObject;
class Picture;
class SpriteBatch;
class TextField;
class MovieClip;

/// The operations of the list; each is followed by its numbers in the order given here.
enum class CanvasOp {
    Picture = 1,  ///< name, matrix (6), alpha, area x, y, width, height
    Text,         ///< text, matrix (6), alpha, width, height, size, colour, bold, align, caret
    Fill,         ///< matrix (6), alpha, x, y, width, height, colour
    Line,         ///< matrix (6), alpha, width, colour, point count, x y ...
    Sprites,      ///< matrix (6), alpha, kind (0 circle, 1 picture), radius or name, colour or width, height,
                  ///< origin x, origin y, scale, blur, passes, cell origin x, y, count, x y ...
    Clip,         ///< matrix (6), x, y, width, height: clips what follows until the matching Unclip
    Unclip,
    Layer,        ///< x, y, width, height in target pixels, the count of numbers up to its LayerEnd, a key
                  ///< that only a layer drawn and filtered alike has: what follows until LayerEnd is drawn
                  ///< apart there and then filtered
    LayerEnd,     ///< alpha, pixels per unit x, y, filter count, per filter: kind (0 glow, 1 blur), colour,
                  ///< alpha, blur x, blur y, strength, passes, inner
};

/// One drawing of a frame, or one filtered layer with all it holds.
struct CanvasItem {
    const DisplayObject* object = nullptr;  ///< who drew it: matches items across frames, never followed
    int part = 0;                           ///< the how-manieth item of that object in its frame
    uint64_t hash = 0;                      ///< of its numbers, its texts and the clips around it
    IntRect bounds;                         ///< the target pixels it can touch, within its clips and the target
};

class CanvasList : public DisplayWalk<CanvasList> {
public:
    CanvasList(const Matrix& stageToTarget, int width, int height)
        : stageToTarget_(stageToTarget), width_(width), height_(height), clipAreas_{{0, 0, width, height}} {}

    const std::vector<double>& numbers() const { return numbers_; }
    const std::vector<std::string>& strings() const { return strings_; }
    const std::vector<CanvasItem>& items() const { return items_; }
    bool empty() const { return numbers_.empty(); }

private:
    friend class DisplayWalk<CanvasList>;
    const Matrix& stageToTarget() const { return stageToTarget_; }
    void drawOwnContent(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawFiltered(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawPicture(const Picture& picture, const Matrix& m, double alpha);
    void drawText(const TextField& field, const Matrix& m, double alpha);
    void drawGraphics(const MovieClip& clip, const Matrix& m, double alpha);
    void drawSprites(const SpriteBatch& batch, const Matrix& m, double alpha);
    void pushClip(const Matrix& m, const Rect& r);
    void popClips(int count);
    /// Starts an item of `obj` (none inside a layer): what is put until endItem goes into its hash.
    void beginItem(const DisplayObject& obj);
    /// Ends the item begun, touching at most `reach` of the target.
    void endItem(const Rect& reach);
    /// True when `content` drawn with `m` lies wholly outside the target.
    bool outOfSight(const Rect& content, const Matrix& m) const;
    void op(CanvasOp o) { put(static_cast<double>(o)); }
    void putMatrix(const Matrix& m);
    void put(const Matrix& m, double alpha);
    void put(double v);
    void putString(const std::string& s);

    Matrix stageToTarget_;
    int width_, height_;
    std::vector<double> numbers_;
    std::vector<std::string> strings_;
    std::vector<CanvasItem> items_;
    uint64_t hash_ = 0;                    ///< of what was put since the item or clip began
    int layerDepth_ = 0;                   ///< how many layers the numbers being put are in
    std::vector<uint64_t> clipHashes_{0};  ///< of the clips in force outside any layer, innermost last
    std::vector<IntRect> clipAreas_;       ///< the target pixels they leave, innermost last
};

}  // namespace rt
