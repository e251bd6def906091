/*
 * Draws by handing the page a flat CanvasList instead of touching pixels here. A frame is walked
 * into a list, its items are compared with those in shown_, and only the differing rectangles are
 * replayed. The overlap test replays two lists onto masks 1 and 2, which the page then compares.
 */
#include "runtime/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/stage.h"
#include "runtime/web/canvas_damage.h"
#include "runtime/web/canvas_list.h"
#include "runtime/web/page_calls.h"

namespace rt {

namespace {

// The largest overlap mask side, in stage pixels: the stage itself is smaller.
constexpr int kMaxMaskSide = 4096;

}  // namespace

void replayOnCanvas(int target, const CanvasList& list, const std::vector<IntRect>& area) {
    // These pointers and the arrays below live only until this function returns, so the page has
    // to read them during the call.
    std::vector<const char*> strings;
    strings.reserve(list.strings().size());
    for (const std::string& s : list.strings()) strings.push_back(s.c_str());
    std::vector<int> corners;
    for (const IntRect& r : area)
        for (int v : {r.x, r.y, r.width, r.height}) corners.push_back(v);
    oe_canvas_replay(target, list.numbers().data(), static_cast<int>(list.numbers().size()), strings.data(),
                     static_cast<int>(strings.size()), corners.data(), static_cast<int>(area.size()));
}

bool WebCanvas::render(const Stage& stage, bool force) {
    int w = oe_canvas_width(), h = oe_canvas_height();
    bool stale = oe_canvas_stale() != 0;
    bool resized = w != width_ || h != height_;
    if (!force && !stale && !resized && stage.revision() == revision_) return false;
    revision_ = stage.revision();
    width_ = w;
    height_ = h;
    Matrix stageToCanvas{double(w) / stage.size().width, 0, 0, double(h) / stage.size().height, 0, 0};
    CanvasList list(stageToCanvas, w, h);
    list.drawTree(stage, stageToCanvas);
    std::vector<IntRect> area;
    // An empty area means everywhere to the page, which a forced, stale or resized frame wants; no
    // damage must therefore return here, or the whole canvas would be drawn again.
    if (!force && !stale && !resized) {
        area = canvasDamage(shown_, list.items(), w, h);
        if (area.empty()) return false;
    }
    replayOnCanvas(0, list, area);
    shown_ = list.items();
    return true;
}

bool WebCanvas::pixelOverlap(const DisplayObject& a, const DisplayObject& b) {
    Rect ra = a.stageMatrix().applyToRect(a.localBounds());
    Rect rb = b.stageMatrix().applyToRect(b.localBounds());
    if (!ra.intersects(rb)) return false;
    // Rounding outwards keeps partly covered pixels: spans 10.5 to 30 and 20.2 to 40 give left 20
    // and w 10, and stage x 20 lands on mask column 0.
    int left = static_cast<int>(std::floor(std::max(ra.x, rb.x)));
    int top = static_cast<int>(std::floor(std::max(ra.y, rb.y)));
    int w = std::min(kMaxMaskSide, static_cast<int>(std::ceil(std::min(ra.right(), rb.right()))) - left);
    int h = std::min(kMaxMaskSide, static_cast<int>(std::ceil(std::min(ra.bottom(), rb.bottom()))) - top);
    if (w <= 0 || h <= 0) return false;
    oe_canvas_masks_prepare(w, h);
    Matrix toMask{1, 0, 0, 1, -double(left), -double(top)};
    int target = 1;
    for (const DisplayObject* obj : {&a, &b}) {
        CanvasList list(toMask, w, h);
        list.drawShape(*obj, toMask * obj->stageMatrix());
        replayOnCanvas(target++, list);
    }
    return oe_canvas_masks_overlap(w, h) != 0;
}

}  // namespace rt
