// What the front ends tell the runtime about this game: the art clips its house ads are drawn from.
// The window, the headless driver and the browser page each build the runtime's parts from it.
//
//   rt::HouseAds ads(app::kProduct.houseAds, rt::readAdsMode(adsModeFile));
#pragma once

#include "runtime/house_ads.h"

namespace app {

/// The facts of this game that the runtime's parts are given when they are made.
struct Product {
    rt::HouseAdClips houseAds;
};

inline constexpr Product kProduct{
    .houseAds = {.banner = "HouseAdBanner",
                 .interstitial = "HouseAdInterstitial",
                 .rewarded = "HouseAdRewarded",
                 .close = "HouseAdClose"},
};

}  // namespace app
