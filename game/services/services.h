// The services: ads (banner, interstitial, rewarded video) through the
// device's ad layer, the connectivity watch with its offline pop-up, the rate
// prompt and the outside pages. The main timeline owns them, as it owns the
// inventory, and is their ServiceHost; it keeps their fields among its own
// (the state dump lists them with its other fields), and the services work on
// them through ServiceFields.
//
//   Services& services = serviceHost(*this).services();
//   services.showSmartBanner();        // only on a device with ads
//   services.isConnectionOn();         // may cover the game with the offline pop-up
#pragma once

#include <string>

namespace rt {
struct Platform;
}

namespace game {

class ServiceHost;

/// The fields of the main timeline that the services read and write.
struct ServiceFields {
    std::string& bta;              ///< banner unit id
    std::string& ita;              ///< interstitial unit id
    std::string& mta;              ///< rewarded-video unit id
    std::string& developerPage;    ///< the maker's page in the app store
    std::string& walkthroughPage;  ///< the walkthrough video page
    bool& smartVis1;               ///< a smart banner was requested and no ad request has failed since
    bool& smartVis2;               ///< the standard fallback banner is in place
    bool& hasWifi;                 ///< the last connectivity scan found an active interface
    const bool& gametimeStart;     ///< a game is running
    const bool& once;              ///< the first-entry set-up of a game has run
};

class Services {
public:
    Services(ServiceHost& host, ServiceFields fields) : host_(host), f_(fields) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Reads the ad unit ids and the two outside pages from the art's settings.json.
    void loadSettings();

    // Ads (ads_services.cpp). Every operation does nothing on a device without ads.
    /// Initialises the ad layer with the banner unit and subscribes to its events.
    void initAdNetwork();
    /// Requests a smart banner unless the standard fallback banner is in place.
    void showSmartBanner();
    /// Shows the standard banner, bottom centre, unless a smart banner was requested.
    void showAdBottomCenter();
    /// Removes any banner.
    void destroyAd();
    /// Shows the smart banner if a game is running.
    void banner_new();
    /// Loads an interstitial that shows itself once loaded.
    void showInterstitialAd();
    /// Loads an interstitial to be shown later.
    void preloadInterstitialAd();
    /// Shows the loaded interstitial, if one is ready.
    void showPendingInterstitial();
    /// Loads a rewarded video to be shown later.
    void preloadRewardedVideoAd();
    /// Shows the loaded rewarded video, if one is ready.
    void showPendingRewardedVideo();
    /// Scans the network interfaces; once a game has been entered, a lost connection covers the game
    /// with the offline pop-up after two seconds and one found again lifts it and restarts banner and music.
    void isConnectionOn();
    /// The system's network-change notice: checks the connection again.
    void onNetwork_ChangeHandler();
    /// An ad request failed: the failed kind is loaded again, and a failed banner during play gives way
    /// to the standard one.
    void onFailedReceiveAd(const std::string& reason, bool interstitial, bool rewarded);
    /// An ad arrived: "success" in the debug text; a smart banner replaces the standard one.
    void onReceiveAd(bool interstitial, int width, int height);
    /// A full-screen ad was closed: another interstitial, and after a rewarded one another video, is loaded.
    void onScreenDismissed(bool rewarded);
    /// A rewarded video was closed: the first one closes the hint prompt and opens the walkthrough page.
    void onRewardedVideoClosed(bool rewarded);

    // Rate prompt and outside pages (rate_links.cpp).
    /// Configures the rate prompt and reports each launch of the application to it.
    void initRatePrompt();
    /// The rate button: opens the ratings page at once.
    void rateBtnFun();
    /// Opens the app's ratings page, where the rate prompt is supported.
    void showRatingsPageNow();
    /// The more-games button: opens the maker's page.
    void inst_fun();
    /// The application was launched or brought back by the system: counted by the rate prompt.
    void onInvoke();
    /// Opens the walkthrough video page.
    void openWalkthrough();

private:
    rt::Platform& devices() const;

    ServiceHost& host_;
    ServiceFields f_;
};

}  // namespace game
