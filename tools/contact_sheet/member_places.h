// Where each scene object stands in the running game, found by showing every
// view with every close-up open once; and showing such a place afresh, so that
// the members there pick their frames from the flags as they are now. Used by
// the tests on the real art and by the contact-sheet program.
//
//   std::map<std::string, MemberPlace> places = findMemberPlaces(ads, runtime);
//   showPlace(ads, runtime, places.at("Symbol84_567"));       // the washroom, the tap's close-up open
//   rt::MovieClip* tap = shownMember(ads, "Symbol84_567");
#pragma once

#include <map>
#include <string>

namespace game {
class Ads;
struct MemberRow;
}  // namespace game
namespace rt {
class DisplayObject;
class MovieClip;
class Runtime;
}  // namespace rt

struct MemberPlace {
    std::string view;
    int top = 0;         ///< TopCount: the close-up open in the view
    int bottom = 0;      ///< BotCount: the nested close-up open in it
    int panelFrame = 0;  ///< the inspection panel's frame; 0 when the member is not in the panel
    int hotspot = 0;     ///< for a hotspot's own picture: its number k (instance m<k>)
    std::string board;   ///< a puzzle board there that holds the member on a later frame of its own
    int boardFrame = 0;  ///< that frame
};

/// Shows the place afresh: another view first, the counters set, then the view (and the panel frame).
void showPlace(game::Ads& ads, rt::Runtime& runtime, const MemberPlace& at);

/// Where each member class first shows, by class name.
std::map<std::string, MemberPlace> findMemberPlaces(game::Ads& ads, rt::Runtime& runtime);

/// The place that shows rest frame `rest` of the member found at `at`: a hotspot's close-up is opened.
MemberPlace placeForRest(const game::MemberRow& row, int rest, MemberPlace at);

/// The visible member clip of that class below `root`, or null.
rt::MovieClip* shownMember(const rt::DisplayObject& root, const std::string& className);
