// The inventory: the strip of held objects on the left of every room view,
// the take animations, the counted objects, selection, the inspection panel,
// using and removing objects. The main timeline owns one and is its
// InventoryHost; clips reach it through their root.
//
//   Inventory& inv = inventoryHost(*this).inventory();
//   inv.subtakeInv(object::Key);               // the key flies into the first slot
//   if (inv.isSelected(object::Bottle)) { MyVar::bottle_hitted = true; inv.coomonremo(); play(); }
//   inv.takeCountedPiece(object::Coins);       // a coin: full take, or one more on the count
//   if (inv.spendCounted(object::Glass, 2, MyVar::glass_hitted2)) play();
//
// Every animation here brackets itself with the host's input lock
// (`DisabledFunc` / `EnabledFunc`): a take holds it for about 1.6 s.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/objects.h"
#include "runtime/display_object.h"

namespace rt {
class MovieClip;
}  // namespace rt

namespace game {

class InventoryHost;

/// The counter of a counted object (MyVar::IconCount, IconCount1, IconCount2), or null for any other.
int* countOf(int n);

/// The object number attached to each icon `md<n>` and to the big picture `called`.
struct ObjectId {
    int id = 0;
};

class Inventory {
public:
    explicit Inventory(InventoryHost& host) : host_(host) {}
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // The objects held are the host's `array` (newest first, saved with the game); there is one
    // icon for each object number. These are the inventory's working fields:
    int zm = 0;                                      ///< tweens finished in the take's first phase
    std::weak_ptr<rt::DisplayObject> anothermov;     ///< the icon touched last
    std::string ans;                                 ///< its object number, as text
    std::weak_ptr<rt::DisplayObject> dummymovieclip; ///< `called`, holding the selected number in its ObjectId

    // Taking (take.cpp).
    /// Takes a new object: the fly-in, then n in the first slot.
    void subtakeInv(int n);
    /// The pulse of one more piece of a counted object already held (coins, cards, glass only), counted at the tap.
    void subtakeInv1(int n);
    /// The counted-object rule after the piece's own flag is set and the piece hidden.
    void takeCountedPiece(int n);
    /// Puts every held icon on its slot marker.
    void funloop();
    /// Lays out, pops the newest icon, then lifts the input lock.
    void newscale();
    /// End of the pulse: the count text of the object `called` shows is refreshed and input comes back.
    void same_funloops();

    // Count texts of the counted objects' icons (take.cpp).
    /// Refreshes the three count texts from their counters.
    void same_obj_funs();
    /// The coins' icon `md33` shows MyVar::IconCount.
    void icon_text();
    /// The cards' icon `md34` shows MyVar::IconCount1.
    void icon_text1();
    /// The glass icon `md35` shows MyVar::IconCount2.
    void icon_text2();

    // Set-up of a started or continued game (selection.cpp).
    /// Lays the icons out from `array`, arms them and refreshes the count texts.
    void rebuild();
    /// Arms the 45 icons and the inspection panel's close button.
    void inventrys();
    /// Hands out the glasses once any drink has been poured.
    void handOutGlasses();

    // Selection and the inspection panel (selection.cpp).
    /// Touch-down on icon md<n>: selects it and opens its inspection where the rule allows.
    void pannalscontentclicks(int n);
    /// Object n is selected: its icon md<n> shows frame 2. Every target asks this of the object it
    /// expects, so a tap whose targets asked tells a refused object from a tap beside every target.
    bool isSelected(int n) const;
    /// Deselects: every icon and every used slot marker to frame 1.
    void prev();
    /// Touch-down on the inspection panel's close button.
    void btncloserfuns();
    /// Marks on the glasses icon the drinks that have been poured.
    void glassVis();
    /// From now on a tap that reached a target with an object selected and changed nothing (a wrong
    /// object, or the right one too early) is answered: the selected icon shakes and "refuse" plays.
    void listenForRefusedUses();

    // Using and removing (removal.cpp).
    /// Uses up the selected object: its icon leaves the strip and the rest close the gap.
    void coomonremo();
    /// Removes object n from the strip, selected or not: a target that uses up a fixed object.
    void removeObject(int n);
    /// The icon md<n>, or null.
    rt::MovieClip* icon(int n) const;
    /// Shows the current count on the slot of counted object n.
    void refreshCount(int n);
    /// A target that takes `needed` pieces of counted object n; returns whether it acted.
    bool spendCounted(int n, int needed, bool& ownFlag);

    // Paging (paging.cpp).
    /// Touch-down on `pannals.Up_Arr`: the strip slides one page on, to later slots, up to the last page.
    void Up_ArrFun();
    /// Click on `pannals.Down_Arr`: the strip slides one page back, down to the first.
    void Down_ArrFun();
    /// Gives the paging arrows their handlers.
    void armArrows();
    /// The page the strip shows, 0 for the first.
    int page() const;
    /// Marks the page shown (`pannals.pages` at frame page + 1), dims each arrow with no held object beyond
    /// it, and shows only the held icons of that page.
    void showPage();
    /// Every held icon visible, while the strip slides from one page to another.
    void showEveryPage();

    /// The end of the game (the inventory side of `allremovedfuns`): no icon can be selected any more.
    void switchOff();
    /// The working fields back to their start values: nothing selected, no take under way.
    void reset();
    /// zm and ans by name, for the driver's `state`.
    nlohmann::json stateFields() const;

private:
    rt::MovieClip* content() const;
    rt::MovieClip* marker(int slot) const;
    /// A listener that runs `fn` while the host, and so this inventory, exists.
    rt::Listener whileAlive(std::function<void()> fn);
    /// Every icon to frame 1 without filters, and the used slot markers to frame 1.
    void clearLooks();
    // The steps of the take animation after its first tweens.
    void centreReached();
    void flyToStrip();
    /// Where the first slot lies in the space of `flying` (the big picture's landing place).
    rt::Point firstSlotFor(const rt::DisplayObject& flying) const;
    void parkBigPicture();
    /// The inspection panel's frame of object n, or 0 when it has none.
    static int panelFrameFor(int n);
    /// The inspections that the held objects on page `shown` open have their pictures rasterised ahead.
    void expectInspections(int shown);
    void openInspection(int n);
    /// The object whose icon shows frame 2, or 0.
    int selectedObject() const;
    /// Step `step` of the selected icon's shake, round its slot.
    void shake(int n, size_t step);
    void movePage(double by);

    InventoryHost& host_;
    /// The tap under way while an object is selected, and what its targets asked of the selection.
    struct UseTry {
        int selected = 0;         ///< the object selected once the touch went down, or 0
        nlohmann::json progress;  ///< the flags, counts and held objects then
        bool asked = false;       ///< a target asked whether its object is selected
    };
    mutable UseTry try_;
    /// The flags, counts and held objects, to tell a tap that changed nothing.
    nlohmann::json progress() const;
};

}  // namespace game
