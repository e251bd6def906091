// What the front ends tell the runtime about this game: the name of the folder its data is kept in
// and the art clips its house ads are drawn from. The window, the headless driver and the browser
// page each build the runtime's parts from it; the save store's own name and format are the game's
// (game::kSaveStoreName).
//
//   rt::SaveStore store(game::kSaveStoreName, rt::SaveStore::defaultDirectory(app::kProduct.dataFolder));
//   rt::HouseAds ads(app::kProduct.houseAds, rt::readAdsMode(adsModeFile));
#pragma once

#include <string_view>

#include "runtime/house_ads.h"

namespace app {

/// The facts of this game that the runtime's parts are given when they are made.
struct Product {
    std::string_view dataFolder;  ///< the data folder's name below $XDG_DATA_HOME or ~/.local/share
    rt::HouseAdClips houseAds;
};

inline constexpr Product kProduct{
    .dataFolder = "office-escape",
    .houseAds = {.banner = "HouseAdBanner",
                 .interstitial = "HouseAdInterstitial",
                 .rewarded = "HouseAdRewarded",
                 .close = "HouseAdClose"},
};

}  // namespace app
