#include "runtime/clip_registry.h"

#include <set>

#include "runtime/art_library.h"
#include "runtime/movie_clip.h"

namespace rt {

void ClipRegistry::addFactory(const std::string& clipClass, Factory factory, ArtExpectation expects) {
    entries_[clipClass] = {std::move(factory), std::move(expects)};
}

std::shared_ptr<MovieClip> ClipRegistry::create(const std::string& clipClass) const {
    auto it = entries_.find(clipClass);
    return it == entries_.end() ? std::make_shared<MovieClip>() : it->second.factory();
}

std::vector<std::string> ClipRegistry::checkAgainst(const ArtLibrary& art) const {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const auto& [symbol, def] : art.clips()) {
        auto it = entries_.find(def.className);
        if (it == entries_.end()) continue;
        seen.insert(def.className);
        const ArtExpectation& e = it->second.expects;
        std::string where = def.file + ": clip '" + symbol + "' (class " + def.className + ")";
        for (const auto& name : e.children)
            if (!def.hasChild(name)) problems.push_back(where + ": no child named '" + name + "'");
        for (const auto& label : e.labels)
            if (!def.frameOfLabel(label)) problems.push_back(where + ": no frame labelled \"" + label + "\"");
        if (def.totalFrames < e.minFrames)
            problems.push_back(where + ": has " + std::to_string(def.totalFrames) + " frames, needs at least " +
                               std::to_string(e.minFrames));
    }
    for (const auto& [clipClass, entry] : entries_)
        if (!seen.count(clipClass)) problems.push_back("class " + clipClass + " is registered but no art uses it");
    return problems;
}

}  // namespace rt
