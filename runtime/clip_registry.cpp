/*
 * Builds clips from class names through a map of factories, and turns the expectations stored
 * beside each factory into messages wherever the art differs. The check of the whole registry and
 * the check of one symbol meet in the same helper, which appends to the caller's list and goes on
 * after a mismatch, so one run shows them all. The registry is compared from both sides: from the
 * art's clips to their entries, then from the entries to the classes the art uses.
 */
#include "runtime/clip_registry.h"

#include <set>

#include "runtime/art_library.h"
#include "runtime/movie_clip.h"

namespace rt {

// Registering a name again replaces both its factory and its expectations.
void ClipRegistry::addFactory(const std::string& clipClass, Factory factory, ArtExpectation expects) {
    entries_[clipClass] = {std::move(factory), std::move(expects)};
}

std::shared_ptr<MovieClip> ClipRegistry::create(const std::string& clipClass) const {
    auto it = entries_.find(clipClass);
    return it == entries_.end() ? std::make_shared<MovieClip>() : it->second.factory();
}

namespace {

// Both ends count: a placement from 5 to 9 covers frames 5 and 9 but not 10. One name can have
// several placements with gaps between them, so a miss moves on to the next.
bool placedOn(const ClipDef& def, const std::string& name, int frame) {
    for (const Placement& p : def.placements)
        if (p.name == name && p.from <= frame && frame <= p.to) return true;
    return false;
}

void checkClip(const std::string& symbol, const ClipDef& def, const ArtExpectation& e,
               std::vector<std::string>& problems) {
    std::string where = def.file + ": clip '" + symbol + "' (class " + def.className + ")";
    for (const auto& name : e.children)
        if (!def.hasChild(name)) problems.push_back(where + ": no child named '" + name + "'");
    for (const auto& label : e.labels)
        if (!def.frameOfLabel(label)) problems.push_back(where + ": no frame labelled \"" + label + "\"");
    if (def.totalFrames < e.minFrames)
        problems.push_back(where + ": has " + std::to_string(def.totalFrames) + " frames, needs at least " +
                           std::to_string(e.minFrames));
    for (const auto& [name, frame] : e.childrenOnFrames)
        if (!placedOn(def, name, frame))
            problems.push_back(where + ": no child named '" + name + "' on frame " + std::to_string(frame));
    for (const auto& [label, frame] : e.labelsOnFrames) {
        std::optional<int> at = def.frameOfLabel(label);
        // An empty optional never equals a number, so a missing label also falls through to the
        // message.
        if (at == frame) continue;
        problems.push_back(where + ": label \"" + label + "\" should be on frame " + std::to_string(frame) +
                           (at ? ", is on frame " + std::to_string(*at) : ", is missing"));
    }
}

}  // namespace

std::vector<std::string> checkClipArt(const ArtLibrary& art, const std::string& symbol, const ArtExpectation& expects) {
    if (!art.has(symbol)) return {"the art has no clip '" + symbol + "'"};
    std::vector<std::string> problems;
    checkClip(symbol, art.clip(symbol), expects, problems);
    return problems;
}

std::vector<std::string> ClipRegistry::checkAgainst(const ArtLibrary& art,
                                                    const std::function<bool(const std::string&)>& mayLackArt) const {
    std::vector<std::string> problems;
    // Symbols that share a class are each checked; a class without an entry is passed over,
    // because create() gives it a plain MovieClip.
    for (const auto& [symbol, def] : art.clips()) {
        auto it = entries_.find(def.className);
        if (it != entries_.end()) checkClip(symbol, def, it->second.expects, problems);
    }
    // Calling an empty std::function throws, so the default mayLackArt is tested first and then
    // exempts no class.
    for (const std::string& clipClass : classesWithoutArt(art))
        if (!mayLackArt || !mayLackArt(clipClass))
            problems.push_back("class " + clipClass + " is registered but no art uses it");
    return problems;
}

std::vector<std::string> ClipRegistry::classesWithoutArt(const ArtLibrary& art) const {
    std::set<std::string> used;
    for (const auto& [symbol, def] : art.clips()) used.insert(def.className);
    std::vector<std::string> missing;
    for (const auto& [clipClass, entry] : entries_)
        if (!used.count(clipClass)) missing.push_back(clipClass);
    return missing;
}

}  // namespace rt
