// The hint button and its prompt: a rewarded video first, then the
// walkthrough page directly for the rest of the game.
#include "game/shell/ads.h"
#include "game/state/my_var.h"

namespace game {

void Ads::walk_fun() {
    if (MyVar::screenDismiss) {
        openWalkthrough();
        return;
    }
    MyVar::Hint_clicked = true;
    stopAllSounds();
    if (rt::DisplayObject* prompt = part("watch_vid")) prompt->setVisible(true);
}

void Ads::playVideo() {
    if (MyVar::yes_Clicked) {
        MyVar::yes_Clicked = false;
        if (!MyVar::screenDismiss) showPendingRewardedVideo();
    }
    if (MyVar::no_Clicked) {
        MyVar::no_Clicked = false;
        if (rt::DisplayObject* prompt = part("watch_vid")) prompt->setVisible(false);
        MyVar::Hint_clicked = false;
        if (!ef_mut) restartMusic();
    }
}

void Ads::playnofun() {
    MyVar::no_Clicked = false;
    if (rt::DisplayObject* prompt = part("watch_vid")) prompt->setVisible(false);
    MyVar::Hint_clicked = false;
}

}  // namespace game
