/*
 * Turns a JSON file into a complete Settings value or throws at the first problem, so a caller
 * never gets a half-filled record; the file is checked as a whole before its keys are read one by
 * one.
 */
#include "game/services/settings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "runtime/art_library.h"

namespace game {

namespace {

std::string text(const nlohmann::json& record, const char* key, const std::string& file) {
    auto it = record.find(key);
    if (it == record.end()) throw rt::ArtError(file + ": no \"" + key + "\"");
    if (!it->is_string()) throw rt::ArtError(file + ": \"" + key + "\" must be a text");
    return it->get<std::string>();
}

}  // namespace

Settings readSettings(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw rt::ArtError(file + ": cannot be read");
    // The last argument turns off the parser's exceptions: broken JSON comes back as a discarded
    // value, which the next check reports as an ArtError like the other failures.
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_discarded()) throw rt::ArtError(file + ": not valid JSON");
    if (!record.is_object()) throw rt::ArtError(file + ": must hold one JSON object");
    return {
        .bannerUnit = text(record, "bannerUnit", file),
        .interstitialUnit = text(record, "interstitialUnit", file),
        .rewardedUnit = text(record, "rewardedUnit", file),
        .developerPage = text(record, "developerPage", file),
        .walkthroughPage = text(record, "walkthroughPage", file),
        .ratingsPage = text(record, "ratingsPage", file),
    };
}

}  // namespace game
