// Deployment settings shipped with the art in settings.json: the ad unit ids,
// the two outside page addresses and the app's ratings page.
//
//   game::Settings s = game::readSettings(art.directory() + "/settings.json");
//   ads.initialise(s.bannerUnit, ...);          // throws rt::ArtError naming the file
#pragma once

#include <string>

namespace game {

struct Settings {
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string developerPage;    ///< the maker's page in the app store
    std::string walkthroughPage;  ///< the walkthrough video page
    std::string ratingsPage;      ///< the app's page in the store, where it is rated
};

/// Reads the settings file; a missing or unreadable file, broken JSON, or a key that is missing
/// or not a text throws rt::ArtError naming the file and the key.
Settings readSettings(const std::string& file);

}  // namespace game
