#include "runtime/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

#include "runtime/art_library.h"

namespace rt {

namespace {

using Clock = std::chrono::steady_clock;

bool isPng(const std::string& file) { return file.ends_with(".png") || file.ends_with(".PNG"); }

// Scales closer than this fraction count as one uniform scale.
constexpr double kSameScale = 0.005;
// Pixels replayed in one step of warming: about 2 ms of the densest pictures on a phone-class core.
constexpr int kBandPixels = 1600 * 64;
// About the longest a picture of the art takes to parse, in milliseconds.
constexpr double kParseMs = 1.5;

bool holdsText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string markup{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return markup.find("<text") != std::string::npos;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

/// A picture on its way into the cache: its drawing recorded as vectors, replayed into the bitmap band by band.
struct PictureCache::Job {
    PictureKey key;
    Bitmap bitmap;                 ///< empty: the picture cannot be read
    Surface recording;
    cairo_matrix_t toRecording{};  ///< bitmap's local units to the recording's pixels
    int nextRow = 0;
    double bandMs = 0;             ///< how long its last band took
};

PictureCache::PictureCache(const ArtLibrary& art) : art_(art) {}
PictureCache::~PictureCache() = default;

void PictureCache::setBudget(size_t bytes) {
    budget_ = bytes;
    keepToBudget();
}

size_t PictureCache::pixelsOf(const Rect& area, double kx, double ky) {
    return static_cast<size_t>(bitmapSide(area.width, kx)) * static_cast<size_t>(bitmapSide(area.height, ky));
}

size_t PictureCache::bytesOf(const PictureKey& key) { return pixelsOf(key.area(), key.kx, key.ky) * 4; }

std::string PictureCache::pathOf(const std::string& file) const {
    return file.starts_with('/') ? file : art_.picturePath(file);
}

RsvgHandle* PictureCache::handle(const std::string& file) {
    if (auto it = handles_.find(file); it != handles_.end()) {
        it->second.lastUsed = frame_;
        return it->second.handle.get();
    }
    if (unreadable_.count(file)) return nullptr;
    std::string path = pathOf(file);
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!h) {
        std::cerr << "renderer: cannot read picture " << path << ": " << (error ? error->message : "unknown error")
                  << "\n";
        if (error) g_error_free(error);
        unreadable_.insert(file);
        return nullptr;
    }
    if (holdsText(path)) withText_.insert(file);
    Parsed& parsed = handles_[file];
    parsed.handle.reset(h);
    parsed.lastUsed = frame_;
    return h;
}

cairo_surface_t* PictureCache::png(const std::string& file) {
    if (auto it = pngs_.find(file); it != pngs_.end()) {
        it->second.lastUsed = frame_;
        return it->second.surface.get();
    }
    if (unreadable_.count(file)) return nullptr;
    Surface s(cairo_image_surface_create_from_png(pathOf(file).c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "renderer: cannot read picture " << pathOf(file) << ": "
                  << cairo_status_to_string(cairo_surface_status(s.get())) << "\n";
        unreadable_.insert(file);
        return nullptr;
    }
    return pngs_.emplace(file, Png{std::move(s), frame_}).first->second.surface.get();
}

bool PictureCache::drawPng(cairo_t* cr, const std::string& file, const Rect& area) {
    cairo_surface_t* s = png(file);
    if (!s) return false;
    cairo_save(cr);
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, area.width / cairo_image_surface_get_width(s), area.height / cairo_image_surface_get_height(s));
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

bool PictureCache::draw(cairo_t* cr, const std::string& file, const Rect& area) {
    if (isPng(file)) return drawPng(cr, file, area);
    RsvgHandle* h = handle(file);
    if (!h) return false;
    RsvgRectangle viewport{area.x, area.y, area.width, area.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(h, cr, &viewport, &error)) {
        std::cerr << "renderer: cannot draw picture " << pathOf(file) << ": "
                  << (error ? error->message : "unknown error") << "\n";
        if (error) g_error_free(error);
        handles_.erase(file);
        unreadable_.insert(file);
        return false;
    }
    return true;
}

std::unique_ptr<PictureCache::Job> PictureCache::startJob(const PictureKey& key) {
    auto job = std::make_unique<Job>();
    job->key = key;
    Rect area = key.area();
    // Text in a picture is laid out at the scale it is drawn with, and a stretched scale lays it out wider
    // or narrower than its box. So such a picture is recorded at one scale for both axes, the larger, and
    // that drawing is replayed stretched into place, as text fields and everything else are. Shapes stretch
    // exactly; only text needs this.
    bool stretched = std::abs(key.kx - key.ky) > kSameScale * std::max(key.kx, key.ky) && !isPng(key.file) &&
                     handle(key.file) && withText_.count(key.file);
    Bitmap target = Bitmap::blank(area, key.kx, key.ky);
    if (!target) return job;
    double rx = stretched ? std::max(target.scaleX, target.scaleY) : target.scaleX;
    double ry = stretched ? rx : target.scaleY;
    cairo_matrix_t toRecording{rx, 0, 0, ry, -area.x * rx, -area.y * ry};
    cairo_rectangle_t extent{0, 0, std::ceil(area.width * rx), std::ceil(area.height * ry)};
    Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extent));
    {
        Context cr(cairo_create(recording.get()));
        cairo_set_matrix(cr.get(), &toRecording);
        if (!draw(cr.get(), key.file, area)) return job;
    }
    job->toRecording = toRecording;
    job->recording = std::move(recording);
    job->bitmap = std::move(target);
    return job;
}

template <class More> bool PictureCache::runBands(Job& job, int rows, More&& more) {
    if (!job.bitmap) return true;
    int width = job.bitmap.width(), height = job.bitmap.height();
    while (job.nextRow < height) {
        if (!more(job.bandMs)) return false;
        Clock::time_point start = Clock::now();
        Context cr = job.bitmap.context();  // local units, as the picture was recorded
        cairo_save(cr.get());
        cairo_identity_matrix(cr.get());
        cairo_rectangle(cr.get(), 0, job.nextRow, width, std::min(rows, height - job.nextRow));
        cairo_restore(cr.get());
        cairo_clip(cr.get());
        // No extend: the recording is replayed as vectors at the bitmap's own scale, band by band.
        cairo_pattern_t* source = cairo_pattern_create_for_surface(job.recording.get());
        cairo_pattern_set_matrix(source, &job.toRecording);
        cairo_set_source(cr.get(), source);
        cairo_pattern_destroy(source);
        cairo_paint(cr.get());
        job.nextRow += rows;
        job.bandMs = millisecondsSince(start);
    }
    cairo_surface_flush(job.bitmap.surface.get());
    return true;
}

std::map<PictureKey, PictureCache::Entry>::iterator PictureCache::finish(std::unique_ptr<Job> job) {
    if (job->bitmap) {
        // Overlays drawn over the whole stage are mostly clear: only what shows is kept.
        job->bitmap.markOpaqueIfSo();
        job->bitmap.trimTransparentEdges();
    }
    auto it = bitmaps_.try_emplace(job->key).first;
    bytes_ -= it->second.bitmap.bytes();
    it->second.bitmap = std::move(job->bitmap);
    it->second.lastUse = ++useClock_;
    bytes_ += it->second.bitmap.bytes();
    return it;
}

const Bitmap& PictureCache::bitmap(const std::string& file, const Rect& area, double kx, double ky) {
    PictureKey key(file, area, kx, ky);
    auto it = bitmaps_.find(key);
    if (it == bitmaps_.end()) {
        // Drawing waits for it: what is left of it in one pass.
        ++misses_;
        std::unique_ptr<Job> job = job_ && job_->key == key ? std::move(job_) : startJob(key);
        runBands(*job, kMaxBitmapSide, [](double) { return true; });
        it = finish(std::move(job));
        it->second.comesBack = !missedOnce_.insert(key).second;
    }
    it->second.lastUse = ++useClock_;
    it->second.drawnFrame = frame_;
    return it->second.bitmap;
}

bool PictureCache::draftsStandIn(const std::string& file, const Rect& area, double kx, double ky) {
    return kx >= kDraftScale && ky >= kDraftScale && pixelsOf(area, kx, ky) >= kDraftPixels && !isPng(file);
}

const Bitmap* PictureCache::cached(const std::string& file, const Rect& area, double kx, double ky) const {
    auto it = bitmaps_.find(PictureKey(file, area, kx, ky));
    return it == bitmaps_.end() ? nullptr : &it->second.bitmap;
}

const Bitmap* PictureCache::draftFor(const std::string& file, const Rect& area, double kx, double ky) {
    // Called for every picture of every frame: most are answered before a key is made.
    if (!draftsStandIn(file, area, kx, ky)) return nullptr;
    PictureKey key(file, area, kx, ky);
    if (bitmaps_.count(key)) return nullptr;
    drafted_.insert(std::move(key));
    return &bitmap(file, area, kx / 2, ky / 2);
}

bool PictureCache::sharpened() const {
    return std::any_of(toSharpen_.begin(), toSharpen_.end(), [this](const PictureKey& k) { return has(k); });
}

bool PictureCache::sharpening() const {
    return !std::all_of(toSharpen_.begin(), toSharpen_.end(), [this](const PictureKey& k) { return has(k); });
}

const Bitmap* PictureCache::cachedNear(const std::string& file, const Rect& area, double kx, double ky) {
    PictureKey from(file, area, 0, 0);
    auto best = bitmaps_.end();
    double bestDistance = 0;
    for (auto it = bitmaps_.lower_bound(from); it != bitmaps_.end(); ++it) {
        const PictureKey& k = it->first;
        if (k.file != file || k.x != area.x || k.y != area.y || k.width != area.width || k.height != area.height)
            break;
        // Octaves away, a smaller bitmap counting as a little further than a larger one.
        double distance = std::abs(std::log2(k.kx / kx)) + std::abs(std::log2(k.ky / ky)) + (k.kx < kx ? 0.1 : 0);
        if (best == bitmaps_.end() || distance < bestDistance) {
            best = it;
            bestDistance = distance;
        }
    }
    if (best == bitmaps_.end()) return nullptr;
    best->second.lastUse = ++useClock_;
    best->second.drawnFrame = frame_;
    return &best->second.bitmap;
}

bool PictureCache::warm(const std::vector<PictureKey>& wanted, Clock::time_point deadline) {
    if (toSharpen_.empty()) return warmInOrder(wanted, deadline);
    std::vector<PictureKey> sharpFirst(toSharpen_.begin(), toSharpen_.end());
    for (const PictureKey& key : wanted)
        if (!toSharpen_.count(key)) sharpFirst.push_back(key);
    return warmInOrder(sharpFirst, deadline);
}

bool PictureCache::warmInOrder(const std::vector<PictureKey>& wanted, Clock::time_point deadline) {
    // Only those the budget holds next to the last frame's bitmaps, which stay: warming more would drop the
    // first of them again. One that does not fit leaves room for the smaller ones after it.
    size_t total = 0;
    for (const auto& [key, e] : bitmaps_)
        if (drawnLately(e)) total += e.bitmap.bytes();
    std::set<PictureKey> keptForComingBack = comingBack();
    for (const PictureKey& key : keptForComingBack) total += bitmaps_.at(key).bitmap.bytes();
    std::vector<const PictureKey*> fitting, beyond;
    for (const PictureKey& key : wanted) {
        auto it = bitmaps_.find(key);
        size_t bytes = it == bitmaps_.end()                                    ? bytesOf(key)
                       : drawnLately(it->second) || keptForComingBack.count(key) ? 0
                                                                               : it->second.bitmap.bytes();
        if (total + bytes > budget_) {
            beyond.push_back(&key);
            continue;
        }
        total += bytes;
        fitting.push_back(&key);
    }
    for (size_t i = fitting.size(); i-- > 0;)
        if (auto it = bitmaps_.find(*fitting[i]); it != bitmaps_.end()) it->second.lastUse = ++useClock_;
    if (job_ && std::none_of(fitting.begin(), fitting.end(), [this](const PictureKey* k) { return *k == job_->key; }))
        job_.reset();

    // A step starts only if it should end before the deadline, judged by the last step of its kind; the
    // first step of a call needs only some time left, so that warming moves on however short the slices.
    bool stepped = false;
    auto timeLeft = [&](double stepMs) {
        auto expected = std::chrono::microseconds(stepped ? static_cast<long>(stepMs * 1000) : 0);
        if (Clock::now() + expected >= deadline) return false;
        stepped = true;
        return true;
    };
    size_t next = 0;
    for (;;) {
        if (!job_) {
            while (next < fitting.size() && bitmaps_.count(*fitting[next])) ++next;
            if (next == fitting.size()) return parseAhead(beyond, timeLeft);
            if (!timeLeft(0)) return false;
            job_ = startJob(*fitting[next]);
        }
        if (!runBands(*job_, std::max(1, kBandPixels / std::max(1, job_->bitmap.width())), timeLeft)) return false;
        if (!timeLeft(job_->bandMs)) return false;  // finishing scans it once more: about a band's work
        finish(std::move(job_));
        keepToBudget();
    }
}

template <class More> bool PictureCache::parseAhead(const std::vector<const PictureKey*>& keys, More&& more) {
    for (const PictureKey* key : keys) {
        const std::string& file = key->file;
        if (isPng(file) || handles_.count(file) || unreadable_.count(file)) continue;
        if (!more(kParseMs)) return false;
        handle(file);
    }
    return true;
}

std::set<PictureKey> PictureCache::comingBack() const {
    std::vector<std::map<PictureKey, Entry>::const_iterator> back;
    for (auto it = bitmaps_.begin(); it != bitmaps_.end(); ++it)
        if (it->second.comesBack && !drawnLately(it->second)) back.push_back(it);
    std::sort(back.begin(), back.end(),
              [](const auto& a, const auto& b) { return a->second.lastUse > b->second.lastUse; });
    std::set<PictureKey> kept;
    size_t bytes = 0;
    for (auto it : back) {
        bytes += it->second.bitmap.bytes();
        if (bytes > budget_ / kComingBackShare) break;
        kept.insert(it->first);
    }
    return kept;
}

void PictureCache::keepToBudget() {
    if (bytes_ <= budget_) return;
    std::set<PictureKey> kept = comingBack();
    std::vector<std::map<PictureKey, Entry>::iterator> droppable;
    for (auto it = bitmaps_.begin(); it != bitmaps_.end(); ++it)
        if (!drawnLately(it->second)) droppable.push_back(it);
    // The least recently used first, those kept for coming back after all others.
    std::sort(droppable.begin(), droppable.end(), [&kept](const auto& a, const auto& b) {
        bool keepA = kept.count(a->first) > 0, keepB = kept.count(b->first) > 0;
        return keepA != keepB ? keepB : a->second.lastUse < b->second.lastUse;
    });
    for (auto it : droppable) {
        if (bytes_ <= budget_) break;
        bytes_ -= it->second.bitmap.bytes();
        bitmaps_.erase(it);
    }
}

void PictureCache::endFrame() {
    ++frame_;
    toSharpen_ = std::move(drafted_);
    drafted_.clear();
    keepToBudget();
    if (frame_ % 30 != 0) return;
    auto stale = [this](const auto& item) { return item.second.lastUsed + kKeepParsedFrames < frame_; };
    std::erase_if(handles_, stale);
    std::erase_if(pngs_, stale);
}

}  // namespace rt
