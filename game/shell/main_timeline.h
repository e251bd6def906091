// The main timeline `Ads`: the root of the game, 13 screens on 13 frames
// (start-up, title, instructions, nine room views, end screen). It owns the
// shell's fields, the play clock, the ad countdown, the menus, the sound and
// the hint prompt, and every clip of the game reaches it as its root.
//
//   Ads& root = ads(*this);           // from a shell clip on stage
//   root.DisabledFunc();              // input lock on, for an animation
//   root.playSound("object");
//   root.gotoAndStop("f4");           // the lift door sends the player up
//
// The operations are grouped by what they serve; each file of game/shell
// implements one group. The inventory and the services are components it
// owns; the clips of the rooms, the inventory, the views and the services
// reach it through the narrow hosts it implements (SceneHost, InventoryHost,
// ViewHost, ServiceHost): only the shell and the entry points include this
// header.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/button.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_host.h"
#include "game/objects/scene_host.h"
#include "game/services/service_host.h"
#include "game/services/services.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "game/views/view_host.h"
#include "runtime/clock.h"
#include "runtime/movie_clip.h"

namespace rt {
class SaveStore;
class TextField;
struct Platform;
}  // namespace rt

namespace game {

struct GameContext;

/// Seconds of counted play between two ad breaks.
inline constexpr int kAdInterval = 480;
/// Panels (menus, overlays, messages) are shown at this y and hidden above the visible area at the other.
inline constexpr double kPanelShownY = 0;
inline constexpr double kPanelHiddenY = -700;
/// The room views are frames 4 ("main") to 12 ("f8").
inline constexpr int kFirstViewFrame = 4;
inline constexpr int kLastViewFrame = 12;

class Ads : public rt::MovieClip, public SceneHost, public InventoryHost, public ServiceHost, public ViewHost {
public:
    explicit Ads(GameContext& context);

    // Shell fields.
    bool gametimeStart = false;  ///< a game is running: from next or continue until home, the end or again
    bool gametimePause = false;  ///< the in-game menu is open
    bool gameStatus = false;     ///< the game has been finished; saved
    bool timedeactive = false;   ///< the application went to the background while a game ran
    bool adStatus = false;       ///< the ad break's countdown is held by a deactivation
    bool once = false;           ///< the first-entry set-up has run; saving happens only while true
    bool ef_mut = false;         ///< sound is off; never saved
    std::vector<int> array;      ///< object numbers held, newest first; saved
    int total = object::kCount;  ///< count of object numbers

    // Play clock, score and ad countdown.
    int timerunss = 0;           ///< seconds counted by the play clock; saved
    std::string min, sec;        ///< minute and second texts of the last counting tick
    int score = 0;               ///< 7 for every counted second; saved
    rt::TimerHandle gid;         ///< the play clock's repeating 1000 ms timer
    int timeCnt = 0;             ///< seconds left until the next ad break; saved
    rt::TimerHandle tInt;        ///< the ad countdown's repeating 1000 ms timer; at most one runs

    // Sound.
    std::string bgSndObj;        ///< the background music's sound name, set by the first-entry set-up
    std::string subSoundObj;     ///< the last effect played

    // Ads, connectivity and outside pages.
    std::string bta, ita, mta;   ///< banner, interstitial and rewarded-video unit ids
    std::string developerPage, walkthroughPage;
    bool smartVis1 = false;      ///< a smart banner was requested and no ad request has failed since
    bool smartVis2 = false;      ///< the standard fallback banner is in place
    bool hasWifi = false;        ///< the last connectivity scan found an active interface

    /// The strip of held objects: taking, selection, the inspection panel, removals.
    Inventory& inventory() override { return inventory_; }
    const Inventory& inventory() const { return inventory_; }
    /// Ads, connectivity, the rate prompt and the outside pages.
    Services& services() override { return services_; }

    // Screen flow and lifecycle (screen_flow.cpp).
    /// Play on the title screen: a new game. Resets the game state, clears the store, goes to the instructions.
    void playNow1();
    /// Continue on the title screen: reads the save record back and goes to the saved view.
    void loadbtn_fun();
    /// Next on the instructions: play starts in the first view, sound on, the ad countdown at 480.
    void nxtpage();
    /// The application came to the front (phones): the device is kept awake.
    void handleActivate();
    /// The application went to the background (phones): sounds stop, an ad break's countdown is held,
    /// the clocks hold, and a running game is saved.
    void handleDeactivate();
    /// Any key pressed (phones): a save, which writes only while `once` is true.
    void handleKeys();
    /// Esc on the desktop (escape_key.cpp): taps the topmost open thing's close control, or the menu button.
    void escapeKey();
    /// The display came back (every device): a held ad break plays on, the clocks count again, the music restarts.
    void onResume();
    /// The desktop's window lost the focus or was minimised: the game is saved, nothing is held.
    void saveOnDeactivate();
    /// Every frame on the desktop: a save once a step has changed a progress flag and its animation
    /// has ended (input is no longer locked).
    void saveAfterStep();
    /// Input lock: one switch for the whole main timeline; the last call wins.
    void DisabledFunc() override;
    void EnabledFunc() override;
    /// Whether the input lock is on now.
    bool inputLocked() const override { return !mouseChildren(); }
    /// Whether the ad break's cover lies over the game now.
    bool gameCovered() const override { return adBreakRunning(); }

    // Save record (save_record.cpp).
    /// The shell's game fields to their start values: nothing held, `once` false, clock and score 0,
    /// the inventory's working fields reset; the countdown, `gameStatus` and sound are the callers'.
    void resetvaribl();
    /// Writes the whole record to the device, only while `once` is true.
    void saveFun();
    /// Reads the whole record back; damaged values are reported and repaired from the progress flags.
    void loadFun();
    /// Removes every key and the record on the device.
    void clearStore();

    // Room views (navigation.cpp).
    /// The Right arrow: the "button" sound, the selection cleared, the next view of the chain if there is one.
    void Right_btnFun();
    /// The Left arrow: the "button" sound, the selection cleared, the previous view if there is one.
    void Left_btnFun();
    /// Touch-down on the main timeline's Down arrow: the "button" sound and the selection cleared; the view stays.
    void Down_btnFun();
    /// Shows the arrows of the view on screen that lead to another view and hides the others: the
    /// browsing arrows, on every view entry and when a close-up closes.
    void showViewArrows() override;
    /// Hides the Left and Right arrows while a close-up is open.
    void hideViewArrows() override;
    /// The first-entry set-up of a started or continued game; does nothing once it has run.
    void coomonfunscalls();

    // Play clock, ad countdown and end of the game (play_clock.cpp).
    /// One tick of the play clock: a counted second adds 7 to the score and shows in `timer_txt`.
    void gametimer();
    /// Starts the ad countdown of a new game at 480 seconds.
    void initAds();
    /// One tick of the ad countdown: a counted second shows in `txt1`; at 0 an ad break starts.
    void timerFun();
    /// Stops the running countdown timer, if any, and starts one new repeating 1000 ms timer.
    void restartCountdown();
    /// The end of play: timers stopped, the game marked over, the strip and buttons switched off.
    void allremovedfuns() override;
    /// Again on the end screen: the state reset and the store cleared, back to the title screen.
    void playNow();
    /// An ad break is running: `nMc` is at its label "adv".
    bool adBreakRunning() const;

    // Menus (menus.cpp).
    /// Opens the in-game menu: the clock and the countdown hold, the music plays on.
    void menubtnFun();
    /// Closes the in-game menu (its close button): the clock and the countdown count again.
    void menuTween();
    /// Home in the in-game menu: the game stops and is saved, back to the title screen.
    void mg_btn();
    /// Opens the title menu.
    void menubtnFun1();
    /// The title menu's home button: hides the title menu.
    void hm_fun();

    // Sound (sound.cpp).
    /// Plays a sound effect once, unless sound is off.
    void playSound(const std::string& name) override;
    /// Plays the background music looped, without stopping what plays (the sound toggle turned on).
    void BgonFun();
    /// Restarts the background music if a game runs in front, online, with the hint shut and sound on.
    void soundFun_new() override;
    /// Stops all sounds, then plays the background music from its start, looped.
    void restartMusic();
    /// Stops every sound, the music with them.
    void stopAllSounds() override;

    // Hint prompt (hint.cpp).
    /// The hint button: opens the hint prompt at its first level, or the walkthrough page once a video was watched.
    void walk_fun();
    /// The hint prompt's yes (the rewarded video) or no (the prompt closes, the music restarts) once tapped.
    void playVideo();
    /// Closes the hint prompt without restarting the music (a rewarded video was closed).
    void playnofun() override;
    /// Shows one more level of the hint for now, up to the last (the prompt's more button).
    void moreHint();
    int hintLevel = 0;           ///< levels of the hint shown in the open prompt (1..3); 0 while it is shut

    // What the rooms' clips ask of the game (SceneHost): the inventory's operations and the scenes.
    /// Takes object n with the fly-in.
    void subtakeInv(int n) override { inventory_.subtakeInv(n); }
    /// The pulse of one more piece of counted object n already held.
    void subtakeInv1(int n) override { inventory_.subtakeInv1(n); }
    /// Refreshes the count on the slot of counted object n.
    void showCount(int n) override { inventory_.refreshCount(n); }
    /// Whether object n is selected in the strip.
    bool isSelected(int n) const override { return inventory_.isSelected(n); }
    /// Uses up the selected object.
    void coomonremo() override { inventory_.coomonremo(); }
    /// Deselects every slot.
    void prev() override { inventory_.prev(); }
    /// Removes object n from the strip, selected or not.
    void removeObject(int n) override { inventory_.removeObject(n); }
    /// The icon of object n in the strip, or null.
    rt::MovieClip* icon(int n) const override { return inventory_.icon(n); }
    /// Goes to a view label and stops there.
    void goToView(const std::string& label) override { gotoAndStop(label); }
    /// Goes to the end screen "finalpages".
    void showEndScreen() override { gotoAndStop("finalpages"); }

    /// Every field above by its own name with its current value (state_fields.cpp).
    nlohmann::json stateFields();
    /// The rows of the fields above, of the kind of MyVar's table: saved, reset and shown through them.
    std::vector<StateField> fieldTable();

    /// The object at a dot-separated path of instance names below the main timeline
    /// ("menubg.hm_btn"), or null and a line on stderr naming the path and the frame.
    rt::DisplayObject* part(const std::string& path) const override;
    /// The same as a clip or a text field: null, and a line on stderr, when it is another kind.
    rt::MovieClip* partClip(const std::string& path) const override;
    rt::TextField* partText(const std::string& path) const;

    // What the inventory and the services ask of the main timeline (InventoryHost, ServiceHost).
    /// The objects held: `array`.
    std::vector<int>& held() override { return array; }
    /// This main timeline as a clip.
    rt::MovieClip& timeline() override { return *this; }

private:
    /// A listener that runs `op`, an operation of the main timeline or of its services, while this main
    /// timeline still exists.
    rt::Listener handler(void (Ads::*op)());
    rt::Listener handler(void (Services::*op)());
    /// Gives the object at `path` the button look and `op` under the handler name `key`.
    template <class Operation> void arm(const std::string& path, rt::EventType type, const std::string& key, Operation op) {
        armListener(path, type, key, handler(op));
    }
    void armListener(const std::string& path, rt::EventType type, const std::string& key, rt::Listener listener);

    // screen_flow.cpp
    void whenCreated();
    int resumeFrame() const;
    void startUp();
    void titleScreen();
    /// The screens one touch or two from the title: the instructions, the first view, a continued one
    /// with the close-ups it reopens.
    void expectFromTitle();
    /// The hotspots whose close-ups continuing the saved game reopens in view frame `view` (0: none), outer
    /// first.
    std::vector<std::string> reopenedHotspots(int view) const;
    void instructionsScreen();
    void wireTitleMenu();
    void subscribeLifecycle();
    // navigation.cpp
    void enterView();
    void goThrough(const char* target);
    void armPlayControls();
    // play_clock.cpp
    bool countersRun() const;
    void stopTimers();
    void endScreen();
    // hint.cpp
    /// Writes the levels shown of the hint for the game now into the prompt.
    void showHint();

    rt::Platform& devices() const;
    rt::SaveStore& store() const;

    GameContext& context_;
    Inventory inventory_{*this};
    Services services_{*this, {bta, ita, mta, developerPage, walkthroughPage, smartVis1, smartVis2, hasWifi,
                               gametimeStart, once}};
    /// The progress flags as the device holds them: as last saved, loaded or cleared.
    MyVar::Progress savedProgress_;
};

/// The main timeline, reached from any object on stage.
Ads& ads(const rt::DisplayObject& anyObjectOnStage);


}  // namespace game
