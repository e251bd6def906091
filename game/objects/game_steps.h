// The game's steps as one table of data: for every single thing a player does
// that the save record keeps (a take, a touch, a use, a puzzle solved), what
// it needs, what it gives and spends, where it happens, three graded hints
// and the taps that do it. One check reads the table: whether a record is
// whole and which steps it allows now; the hint prompt and the walkthrough
// read the same rows.
//
//   StepRecord record = StepRecord::fromFields(driver.execute("state")["fields"]);
//   StepReport report = checkSteps(record);        // consistent? problems? possible steps?
//   const Step* next = nextStep(record);             // what the hint prompt tells
//   for (const std::string& line : actionOf(*next)) driver.execute(line);
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {
class Driver;
class Runtime;
}  // namespace rt

namespace game {

/// How a step comes about.
enum class StepKind {
    Action,    ///< the player does it
    Follows,   ///< the game does it at once when its needs hold (a record without it is not whole)
    Settles,   ///< the game does it a little later (on a panel's close or the next entry)
    Way,       ///< opens a way between views and gives nothing lasting (the lift)
};

/// What is left open when a step's taps end.
enum class StepCloses {
    Nothing,   ///< the close-up stays open: the action closes it
    Level,     ///< the nested close-up closes itself: the action closes the top one
    All,       ///< the close-up closes itself, or the view changes
};

/// Where a step happens: a view label and the close-up's selector below it, or the inspection
/// panel opened on an object held.
struct StepPlace {
    std::string_view view;     ///< a view label; empty for the inspection panel
    std::string_view closeUp;  ///< "dor5.dor.m1.dor.m4" (a nested close-up), or empty: the view itself
    int inspected = 0;         ///< the object whose inspection panel the step uses; 0 for none
};

struct Step {
    std::string_view id;                      ///< "camera.flash": what the step acts on, then what it does
    StepKind kind = StepKind::Action;
    StepPlace place;
    std::vector<std::string_view> needs;      ///< flags that must be set
    std::vector<std::string_view> needsAny;   ///< of these, at least one must be set (empty: no such need)
    std::vector<std::string_view> unless;     ///< the step is gone once any of these is set
    std::vector<int> held;                    ///< objects held and used, a counted object once a piece
    std::vector<std::string_view> gives;      ///< flags set ("glassNum" for glassNum being 1)
    std::vector<int> takes;                   ///< objects put into the inventory, a counted one once a piece
    std::vector<int> spends;                  ///< objects that leave the inventory, a counted one once a piece
    std::array<std::string_view, 3> hints;    ///< where to look, what to use, exactly what to do
    std::vector<std::string> taps;            ///< driver commands inside the place (opened, not yet closed)
    StepCloses closes = StepCloses::Nothing;
};

/// Every step of the game, in an order that finishes it.
const std::vector<Step>& gameSteps();
/// The step with this id, or null.
const Step* stepNamed(std::string_view id);

/// The driver commands of a step from its view with nothing open: open the place, the step's taps, close it.
/// A tap on an icon `pannals.content.md<n>` needs the strip paged until the icon shows.
std::vector<std::string> actionOf(const Step& step);

/// The driver commands that lead from one view to another, with nothing open, in the record's state;
/// empty when `from` is `to`, nullopt when no way is open.
struct StepRecord;
std::optional<std::vector<std::string>> routeBetween(std::string_view from, std::string_view to,
                                                     const StepRecord& record);

/// A game's record as the steps read it: flags, the objects held and the counts.
struct StepRecord {
    std::map<std::string, bool, std::less<>> flags;  ///< every progress flag by name; "glassNum" when it is 1
    std::vector<int> array;                          ///< objects held, newest first
    std::map<int, int> counts;                       ///< pieces of the counted objects: coins, cards and glasses
    std::string view;                                ///< the view's label ("pframe")

    /// From the driver's `state` fields or a save record: the keys of the save record's names.
    static StepRecord fromFields(const nlohmann::json& fields);
    /// The game's own state now.
    static StepRecord current(const std::vector<int>& array);
    bool flag(std::string_view name) const;
    /// Pieces of object n held: the count of a counted object, else 1 when it is in `array`.
    int pieces(int n) const;
};

struct StepReport {
    bool consistent = true;
    std::vector<std::string> problems;       ///< each names the key that disagrees
    std::vector<std::string_view> possible;  ///< steps whose needs hold now and that are not done
};

/// Whether the record is whole, and for a whole record which steps it allows now.
StepReport checkSteps(const StepRecord& record);
/// Whether all of a step's gives are set.
bool stepDone(const Step& step, const StepRecord& record);
/// The pieces of each object that the steps done took and did not spend: what the inventory holds.
/// Steps with the same gives are ways to one end: each end counts once.
std::map<int, int> piecesLeft(const StepRecord& record);
/// The step a hint tells now: a possible step, in the record's view first, else the first in the table; the
/// lift when the step lies upstairs and the player is not there. Null when nothing is left or the record
/// is not whole.
const Step* nextStep(const StepRecord& record);
/// The container of a view's pictures on the main timeline ("dor5" for "f4").
std::string viewContainer(std::string_view view);

/// Adds the driver commands `steps`: {"consistent", "problems", "possible", "next", "done"} for the game
/// now, and `step ID`: the row of one step, its action as driver commands.
void addStepsCommand(rt::Driver& driver, rt::Runtime& runtime);

}  // namespace game
