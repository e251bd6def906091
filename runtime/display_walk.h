// The order and the rules in which a display tree is drawn, shared by every drawer (the desktop's
// painter, the browser's canvas list): what is hidden or transparent is left out with its
// children, a mask and an iris reveal clip what they cover, a filtered object is drawn through its
// filters, and children follow their parent's own content.
//
// A drawer derives from DisplayWalk<itself>, befriends it and gives it:
//   void drawOwnContent(const DisplayObject&, const Matrix& toTarget, double alpha);
//   void drawFiltered(const DisplayObject&, const Matrix& toTarget, double alpha);
//   void pushClip(const Matrix& m, const Rect& r);   void popClips(int count);
//   const Matrix& stageToTarget() const;
#pragma once

#include <algorithm>

#include "runtime/display_object.h"
#include "runtime/geometry.h"
#include "runtime/tween.h"

namespace rt {

/// Below this alpha an object, with its children, is not drawn.
constexpr double kInvisibleAlpha = 1.0 / 512;

template <class Drawer>
class DisplayWalk {
public:
    /// Draws `root` as shown; `parentToTarget` maps the root's parent space to target pixels.
    void drawTree(const DisplayObject& root, const Matrix& parentToTarget) { draw(root, parentToTarget, 1); }
    /// Draws `obj` as a shape, leaving out its own visibility, alpha, filters and iris reveal.
    void drawShape(const DisplayObject& obj, const Matrix& objToTarget) {
        int clips = pushMask(obj, objToTarget);
        drawBody(obj, objToTarget, 1);
        self().popClips(clips);
    }

protected:
    void draw(const DisplayObject& obj, const Matrix& parentToTarget, double parentAlpha) {
        if (!obj.visible()) return;
        double alpha = parentAlpha * obj.alpha();
        if (alpha < kInvisibleAlpha) return;
        const IrisState* iris = obj.findValues<IrisState>();
        double reveal = iris ? iris->progress : 1;
        if (reveal <= 0) return;

        Matrix m = parentToTarget * obj.localMatrix();
        int clips = pushMask(obj, m) + pushIris(obj, reveal);
        if (obj.filters().empty())
            drawBody(obj, m, alpha);
        else
            self().drawFiltered(obj, m, alpha);
        self().popClips(clips);
    }

    /// The object's own content, then its children, without its filters.
    void drawBody(const DisplayObject& obj, const Matrix& m, double alpha) {
        self().drawOwnContent(obj, m, alpha);
        for (const auto& child : obj.children()) draw(*child, m, alpha);
    }

private:
    Drawer& self() { return static_cast<Drawer&>(*this); }

    int pushMask(const DisplayObject& obj, const Matrix& m) {
        if (!obj.mask()) return 0;
        self().pushClip(m, *obj.mask());
        return 1;
    }

    int pushIris(const DisplayObject& obj, double progress) {
        if (progress >= 1) return 0;
        // A square centred on the object's stage bounds, its side a fraction of their larger side.
        Rect b = obj.stageBounds();
        double side = progress * std::max(b.width, b.height);
        Point c = b.centre();
        self().pushClip(self().stageToTarget(), {c.x - side / 2, c.y - side / 2, side, side});
        return 1;
    }
};

}  // namespace rt
