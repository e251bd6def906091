// The rules that decide which hotspots of a view controller open in the
// current state of the game, and the table of the twelve controllers that
// the one controller class is built from.
//
//   // m2 opens once chip_fixed holds, and in every state after that:
//   HotspotRule lift = once(flags<MyVar::chip_fixed>);
//   HotspotState s = stateOf(lift);   // NotYet, Openable or Inert
//   for (const ControllerRow& row : controllerTable()) registry.addFactory(row.className, ...);
#pragma once

#include <string>
#include <vector>

namespace game {

class ViewController;

/// A test over flags of MyVar.
using Condition = bool (*)();

/// True when every one of the named flags holds.
template <bool&... Flags> bool flags() { return (Flags && ...); }

struct HotspotRule {
    Condition precondition = nullptr;  ///< once P: no reaction at all while P is false; null for none
    Condition closing = nullptr;       ///< until X: inert once X holds; null: opens in every state
};

/// Opens in every state.
constexpr HotspotRule always() { return {}; }
/// Opens while `closing` is false; inert once it holds.
constexpr HotspotRule until(Condition closing) { return {nullptr, closing}; }
/// No reaction while `precondition` is false; then opens, until `closing` holds if one is given.
constexpr HotspotRule once(Condition precondition, Condition closing = nullptr) { return {precondition, closing}; }

enum class HotspotState {
    NotYet,    ///< its precondition is false: left as it is, no handler
    Openable,  ///< a button with its click handler
    Inert,     ///< its closing condition holds: not a button, no handler
};

HotspotState stateOf(const HotspotRule& rule);

enum class ControllerLevel {
    Top,     ///< stands in a view container; counter TopCount; Down arrow Down_btn
    Nested,  ///< stands in a nested container's close-up; counter BotCount; Down arrow dd_btn
};

struct ControllerRow {
    std::string className;
    ControllerLevel level;
    std::vector<HotspotRule> hotspots;       ///< m1 .. mN in order
    std::vector<std::string> otherChildren;  ///< further placed clips the code looks up
    /// Arms the takeable objects lying in the view, after the controller's first-frame steps.
    void (*setUpLyingTakes)(ViewController&) = nullptr;
};

/// The twelve view controllers, nine top-level and three nested.
const std::vector<ControllerRow>& controllerTable();

}  // namespace game
