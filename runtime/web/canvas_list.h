// What a frame draws, as a flat list of numbers that the page's canvas code
// (web/canvas.js) replays onto a 2D canvas. The list is made by walking the
// display tree as the desktop painter does: each picture, text, fill, line
// and sprite batch with its full transform to the target and its alpha, the
// clips of masks and iris reveals around what they hold, and filtered
// objects as layers that the canvas code blurs or lights when they close.
// Names (picture files, texts) travel as indices into a table of strings.
//
//   rt::CanvasList list(stageToTarget, targetWidth, targetHeight);
//   list.drawTree(stage);
//   replayOnCanvas(list);                 // web_canvas.h
#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.h"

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
    Layer,        ///< x, y, width, height in target pixels: what follows until LayerEnd is drawn apart there
                  ///< and then filtered
    LayerEnd,     ///< alpha, pixels per unit x, y, filter count, per filter: kind (0 glow, 1 blur), colour,
                  ///< alpha, blur x, blur y, strength, passes, inner
};

class CanvasList {
public:
    CanvasList(const Matrix& stageToTarget, int width, int height)
        : stageToTarget_(stageToTarget), width_(width), height_(height) {}

    /// Lists `root` as shown; `parentToTarget` maps its parent's space to target pixels.
    void drawTree(const DisplayObject& root, const Matrix& parentToTarget);
    /// Lists `obj` as a shape, leaving out its own visibility, alpha, filters and iris reveal.
    void drawShape(const DisplayObject& obj, const Matrix& objToTarget);

    const std::vector<double>& numbers() const { return numbers_; }
    const std::vector<std::string>& strings() const { return strings_; }
    bool empty() const { return numbers_.empty(); }

private:
    void draw(const DisplayObject& obj, const Matrix& parentToTarget, double parentAlpha);
    void drawBody(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawOwnContent(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawFiltered(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawPicture(const Picture& picture, const Matrix& m, double alpha);
    void drawText(const TextField& field, const Matrix& m, double alpha);
    void drawGraphics(const MovieClip& clip, const Matrix& m, double alpha);
    void drawSprites(const SpriteBatch& batch, const Matrix& m, double alpha);
    int pushMask(const DisplayObject& obj, const Matrix& m);
    int pushIris(const DisplayObject& obj, double progress);
    void pushClip(const Matrix& m, const Rect& r);
    /// True when `content` drawn with `m` lies wholly outside the target.
    bool outOfSight(const Rect& content, const Matrix& m) const;
    void op(CanvasOp o) { numbers_.push_back(static_cast<double>(o)); }
    void putMatrix(const Matrix& m);
    void put(const Matrix& m, double alpha);
    void put(double v) { numbers_.push_back(v); }
    void putString(const std::string& s);

    Matrix stageToTarget_;
    int width_, height_;
    std::vector<double> numbers_;
    std::vector<std::string> strings_;
};

}  // namespace rt
