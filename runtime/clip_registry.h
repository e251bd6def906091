// Maps clip class names from the art to the C++ classes that code registers.
// Each registration also states which children and labels the code looks up,
// and on which frames, so that a test can check every registration against the art;
// checkClipArt() checks one clip the same way, for code that looks clips up by symbol.
//
//   registry.add<Hotspots>("Symbol31_164", {.children = {"m1", "m2", "m3"}});
//   registry.add<Tap>("Symbol84_567", {.minFrames = 43, .childrenOnFrames = {{"w1", 1}, {"w2", 28}},
//                                      .labelsOnFrames = {{"s1", 28}}});
//   std::shared_ptr<rt::MovieClip> clip = registry.create("Symbol31_164");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class MovieClip;
class ArtLibrary;

/// An instance name or a label, and the frame it must be on.
struct OnFrame {
    std::string name;
    int frame;
};

/// What the code of a clip class expects to find in its art.
struct ArtExpectation {
    std::vector<std::string> children;  ///< instance names placed on some frame
    std::vector<std::string> labels;    ///< frame labels
    int minFrames = 1;                  ///< the timeline has at least this many frames
    std::vector<OnFrame> childrenOnFrames;  ///< instance names placed on these frames
    std::vector<OnFrame> labelsOnFrames;    ///< labels on exactly these frames
};

/// Every mismatch between `expects` and the art's clip `symbol`, one message each; a clip the art lacks is one.
/// For art that code looks up by symbol rather than by a registered class.
std::vector<std::string> checkClipArt(const ArtLibrary& art, const std::string& symbol, const ArtExpectation& expects);

class ClipRegistry {
public:
    using Factory = std::function<std::shared_ptr<MovieClip>()>;

    template <class T> void add(const std::string& clipClass, ArtExpectation expects = {}) {
        addFactory(clipClass, [] { return std::make_shared<T>(); }, std::move(expects));
    }
    void addFactory(const std::string& clipClass, Factory factory, ArtExpectation expects);
    /// A new clip of the registered class, or a plain MovieClip when none is registered.
    std::shared_ptr<MovieClip> create(const std::string& clipClass) const;
    bool registered(const std::string& clipClass) const { return entries_.count(clipClass) > 0; }
    /// Every mismatch between the registrations and the art, one message each. A class for which
    /// `mayLackArt` is true is not reported when no art uses it.
    std::vector<std::string> checkAgainst(const ArtLibrary& art,
                                          const std::function<bool(const std::string&)>& mayLackArt = {}) const;
    /// The registered classes that no art uses.
    std::vector<std::string> classesWithoutArt(const ArtLibrary& art) const;

private:
    struct Entry {
        Factory factory;
        ArtExpectation expects;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace rt
