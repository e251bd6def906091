// The hint button and its prompt: the hint for the game now, one level at a
// time (where to look, what to use, exactly what to do), from the table of
// the game's steps; and a rewarded video first, then the walkthrough page
// directly for the rest of the game.
#include "game/objects/game_steps.h"
#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "runtime/text_field.h"

namespace game {

void Ads::walk_fun() {
    if (MyVar::screenDismiss) {
        services_.openWalkthrough();
        return;
    }
    MyVar::Hint_clicked = true;
    stopAllSounds();
    hintLevel = 1;
    showHint();
    if (rt::DisplayObject* prompt = part("watch_vid")) prompt->setVisible(true);
}

void Ads::moreHint() {
    if (hintLevel == 0 || hintLevel >= 3) return;
    ++hintLevel;
    showHint();
}

void Ads::showHint() {
    const Step* next = nextStep(StepRecord::current(array));
    std::string shown;
    if (!next) {
        shown = "No hint fits this game now.";
    } else {
        for (int level = 0; level < hintLevel; ++level)
            shown += (level ? "\n" : "") + std::to_string(level + 1) + ". " + std::string(next->hints[level]);
    }
    if (rt::TextField* field = partText("watch_vid.hint_txt")) field->setText(shown);
    if (rt::DisplayObject* more = part("watch_vid.more_btn")) more->setVisible(next && hintLevel < 3);
}

void Ads::playVideo() {
    if (MyVar::yes_Clicked) {
        MyVar::yes_Clicked = false;
        if (!MyVar::screenDismiss) services_.showPendingRewardedVideo();
    }
    if (MyVar::no_Clicked) {
        MyVar::no_Clicked = false;
        if (rt::DisplayObject* prompt = part("watch_vid")) prompt->setVisible(false);
        MyVar::Hint_clicked = false;
        hintLevel = 0;
        if (!ef_mut) restartMusic();
    }
}

void Ads::playnofun() {
    MyVar::no_Clicked = false;
    if (rt::DisplayObject* prompt = part("watch_vid")) prompt->setVisible(false);
    MyVar::Hint_clicked = false;
    hintLevel = 0;
}

}  // namespace game
