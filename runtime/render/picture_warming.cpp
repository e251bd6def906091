#include "runtime/render/picture_warming.h"

#include <algorithm>
#include <set>

#include "runtime/art_library.h"
#include "runtime/display_object.h"
#include "runtime/movie_clip.h"
#include "runtime/render/painter.h"
#include "runtime/stage.h"

namespace rt {

namespace {

/// How far ahead of a playing clip its frames are warmed: a second at the art's 30 frames a second.
constexpr int kAheadFrames = 30;

class WarmingList {
public:
    WarmingList(double baseX, double baseY, const StageSize& stage, const ArtLibrary& art)
        : baseX_(baseX), baseY_(baseY), output_{0, 0, stage.width * baseX, stage.height * baseY},
          art_(art) {}

    /// The pictures below `obj` that are shown and not clear, and lie on the output (those a frame would
    /// draw) or off it (panels parked to slide in).
    void addShown(const DisplayObject& obj, const Matrix& parentToTarget, double parentAlpha, bool onOutput) {
        double alpha = parentAlpha * obj.alpha();
        if (!obj.visible() || alpha < kInvisibleAlpha) return;
        Matrix m = parentToTarget * obj.localMatrix();
        if (const auto* picture = dynamic_cast<const Picture*>(&obj);
            picture && m.applyToRect(picture->ownContentBounds()).intersects(output_) == onOutput)
            add(picture->file(), picture->ownContentBounds(), m);
        for (const auto& child : obj.children()) addShown(*child, m, alpha, onOutput);
    }

    /// Every picture below `obj`, hidden or not.
    void addAll(const DisplayObject& obj, const Matrix& parentToTarget) {
        Matrix m = parentToTarget * obj.localMatrix();
        if (const auto* picture = dynamic_cast<const Picture*>(&obj)) add(picture->file(), picture->ownContentBounds(), m);
        for (const auto& child : obj.children()) addAll(*child, m);
    }

    /// The pictures that the clips below `obj` that play place within their next kAheadFrames frames and
    /// do not show now, which they show before anything the game expects; each at the frame it enters, as
    /// a picture that zooms on from there is drawn from the bitmap it has until it rests.
    void addAhead(const DisplayObject& obj, const Matrix& parentToTarget) {
        Matrix m = parentToTarget * obj.localMatrix();
        for (const auto& child : obj.children()) addAhead(*child, m);
        const auto* clip = dynamic_cast<const MovieClip*>(&obj);
        if (!clip || !clip->playing() || !clip->definition()) return;
        int shown = clip->currentFrame(), last = std::min(clip->totalFrames(), shown + kAheadFrames);
        for (const Placement& p : clip->definition()->placements)
            if (int enters = std::max(p.from, shown + 1); enters <= std::min(p.to, last) && !staysShown(p, shown))
                addPlacement(p, enters, m);
    }

    /// The pictures on the frames that clips below `obj` expect to show next, and of the clips objects
    /// expect to be given; the expectations given last first, as the game says what comes next as it
    /// becomes near: a view's close-ups once the view is entered, the title once the menu opens over them.
    void addExpected(const DisplayObject& root, const Matrix& parentToTarget) {
        std::vector<Expecting> expecting;
        gatherExpecting(root, parentToTarget, expecting);
        std::sort(expecting.begin(), expecting.end(), [](const Expecting& a, const Expecting& b) {
            return a.obj->expectationOrder() > b.obj->expectationOrder();
        });
        for (const Expecting& e : expecting) {
            for (const std::string& symbol : e.obj->expectedChildren())
                if (art_.has(symbol)) addFrame(art_.clip(symbol), e.obj->expectedChildFrame(), 0, e.toTarget);
            if (const auto* clip = dynamic_cast<const MovieClip*>(e.obj); clip && clip->definition())
                for (int frame : clip->expectedFrames())
                    if (frame != clip->currentFrame())
                        addFrame(*clip->definition(), frame, clip->currentFrame(), e.toTarget);
        }
    }

    /// Moves the pictures added after the first `from` that a draft can stand in for behind the others, in
    /// their order: a picture missed while it is not ready costs its whole rasterising unless it has a draft,
    /// so when idle time runs short between steps, the others are the ones to have ready.
    void draftableLast(size_t from) {
        std::stable_partition(keys_.begin() + static_cast<std::ptrdiff_t>(from), keys_.end(), [](const PictureKey& k) {
            return !PictureCache::draftsStandIn(k.file, k.area(), k.kx, k.ky);
        });
    }
    size_t size() const { return keys_.size(); }
    std::vector<PictureKey> take() { return std::move(keys_); }

private:
    /// An object that expects something, and its own space to output pixels.
    struct Expecting {
        const DisplayObject* obj;
        Matrix toTarget;
    };

    /// The objects below `obj`, itself included, that were ever given expectations.
    static void gatherExpecting(const DisplayObject& obj, const Matrix& parentToTarget, std::vector<Expecting>& out) {
        Matrix m = parentToTarget * obj.localMatrix();
        for (const auto& child : obj.children()) gatherExpecting(*child, m, out);
        if (obj.expectationOrder() > 0) out.push_back({&obj, m});
    }

    /// What `frame` of `def` would build, leaving out what stays shown from the frame `shown` (0: none),
    /// but not what is placed clear there to fade in; a clip it builds shows its first frame.
    void addFrame(const ClipDef& def, int frame, int shown, const Matrix& clipToTarget) {
        for (const Placement& p : def.placements)
            if (p.from <= frame && frame <= p.to && !staysShown(p, shown)) addPlacement(p, frame, clipToTarget);
    }

    /// Whether `p` is shown, not clear, at the frame `shown` (0: none).
    static bool staysShown(const Placement& p, int shown) {
        return p.from <= shown && shown <= p.to && p.at(shown).alpha >= kInvisibleAlpha;
    }

    /// What the placement `p` shows at `frame` of its clip; a clip it builds shows its first frame.
    void addPlacement(const Placement& p, int frame, const Matrix& clipToTarget) {
        Keyframe k = p.at(frame);
        Matrix m = clipToTarget * Matrix::compose(k.x, k.y, k.scaleX, k.scaleY, k.rotation);
        if (p.kind == Placement::Kind::Picture)
            add(p.picture, {-p.origin.x, -p.origin.y, p.pictureWidth, p.pictureHeight}, m);
        else if (p.kind == Placement::Kind::Clip && art_.has(p.symbol))
            addFrame(art_.clip(p.symbol), 1, 0, m);
    }

    // The scale at which the painter caches a picture drawn with `m`.
    void add(const std::string& file, const Rect& area, const Matrix& m) {
        CacheScales k = cacheScalesOf(m, baseX_, baseY_);
        if (k.x <= 0) return;
        PictureKey key(file, area, k.x, k.y);
        if (seen_.insert(key).second) keys_.push_back(std::move(key));
    }

    double baseX_, baseY_;
    Rect output_;  ///< the output's pixels
    const ArtLibrary& art_;
    std::set<PictureKey> seen_;
    std::vector<PictureKey> keys_;
};

}  // namespace

std::vector<PictureKey> picturesToWarm(const Stage& root, const Matrix& parentToTarget, double baseX,
                                       double baseY, const ArtLibrary& art) {
    WarmingList list(baseX, baseY, root.size(), art);
    list.addShown(root, parentToTarget, 1, true);
    size_t shown = list.size();
    list.addAhead(root, parentToTarget);
    list.addExpected(root, parentToTarget);
    list.addShown(root, parentToTarget, 1, false);
    list.draftableLast(shown);
    list.addAll(root, parentToTarget);
    return list.take();
}

}  // namespace rt
