/*
 * Works out whether a hotspot reacts from the progress flags in MyVar. Each table row ties a
 * controller's class name to its level and its rules, and a rule's place in the list decides which
 * hotspot it governs: the first is for m1, the second for m2. The rows hold conditions rather than
 * results, and stateOf calls them afresh each time, so its answer follows the flags as they
 * change.
 */
#include "game/views/hotspot_rules.h"

#include "game/state/my_var.h"
#include "game/views/lying_takes.h"

namespace game {

// The precondition is tested first and wins over the closing condition. With once(roll_opened,
// early_used), the hotspot is NotYet while roll_opened is false, even if early_used is set; then
// Openable; then Inert once both hold. A null condition is skipped, so always() ends up Openable.
HotspotState stateOf(const HotspotRule& rule) {
    if (rule.precondition && !rule.precondition()) return HotspotState::NotYet;
    if (rule.closing && rule.closing()) return HotspotState::Inert;
    return HotspotState::Openable;
}

const std::vector<ControllerRow>& controllerTable() {
    using enum ControllerLevel;
    using M = MyVar;
    // Several flags in one until close the hotspot only when all of them hold: with liquid_taken
    // set but key_taken not, m2 of Symbol31_164 still opens. An always() entry also keeps the
    // later rules on their own hotspots, so it can't be dropped.
    static const std::vector<ControllerRow> rows = {
        {"Symbol31_164", Top,
         {until(flags<M::Lines_used>), until(flags<M::liquid_taken, M::key_taken>), until(flags<M::board_hitted>)}},
        {"Symbol61_387", Top,
         {until(flags<M::screw_taken, M::board_taken>), once(flags<M::chip_fixed>), until(flags<M::pendrive_taken>)}},
        // m2, the mail computer, stays open until the dial is solved: its solved frame shows the dial's clue.
        {"Symbol70_423", Top,
         {until(flags<M::brush_taken, M::cable_taken>), until(flags<M::round_solved>),
          until(flags<M::camera_taken>), until(flags<M::card_taken>)}},
        {"Symbol72_452", Top,
         {until(flags<M::round_solved>), until(flags<M::slide_taken>), until(flags<M::paper_taken>),
          until(flags<M::early_used>)}},
        {"Symbol74_481", Top,
         {until(flags<M::flash_taken, M::torch_taken>), until(flags<M::cable_hitted>),
          once(flags<M::roll_opened>, flags<M::early_used>)},
         {"kk"}},
        // m3, the key sequence, stays open until the mail is sent: its solved frame shows the mail address.
        {"Symbol76_502", Top,
         {until(flags<M::key_hitted>), until(flags<M::cardmachine_taken>), until(flags<M::mail_used>),
          until(flags<M::diamond_used>), always(), until(flags<M::tube_taken>)}},
        {"Symbol83_559", Top,
         {until(flags<M::pipe_taken1>), until(flags<M::water_taken>), until(flags<M::blocks_solved>),
          until(flags<M::pipe_taken2>)},
         {"sk", "sk1"},
         armBottleAndCap},
        {"Symbol85_593", Top, {always(), always()}, {"pt1", "pt2", "pt3", "pt4"}, armGlasses},
        {"Symbol90_683", Top,
         {always(), until(flags<M::diamond_used>), until(flags<M::battery_taken>), until(flags<M::wheels_used>),
          until(flags<M::pen_taken, M::cell_taken>)}},
        {"Symbol102_621", Nested,
         {until(flags<M::coin_taken1>), until(flags<M::plate_taken>), until(flags<M::bowl_taken>),
          until(flags<M::coin_taken2>), until(flags<M::pipes_used>), until(flags<M::remote_taken>)}},
        {"Symbol179_522", Nested,
         {once(flags<M::system_seen>, flags<M::chip_fixed>), once(flags<M::system_seen>, flags<M::pendrive_hitted>)}},
        {"Symbol96_598", Nested,
         {until(flags<M::ice_taken>), until(flags<M::scissor_taken>), until(flags<M::juice_taken1, M::juice_taken2>),
          until(flags<M::coffee_taken, M::tea_taken>), until(flags<M::card_taken2>)}},
    };
    return rows;
}

}  // namespace game
