/*
 * Holds the walkthrough of the game as one table of steps, and judges a game state against it.
 * Each step names its place, the flags it needs and gives, the objects it uses, and the driver
 * commands that carry it out. State fields become a StepRecord through fromFields, checkSteps
 * tests that record for contradictions, and only a record without any gets a list of possible
 * steps, from which nextStep picks one. actionOf turns a step into commands played from its own
 * view, while routeBetween supplies the commands from one view to another. addStepsCommand offers
 * the results to the driver.
 */
#include "game/objects/game_steps.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/inventory/inventory.h"
#include "game/inventory/inventory_host.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/driver.h"
#include "runtime/runtime.h"

namespace game {

namespace {

using enum StepKind;
using Taps = std::vector<std::string>;

/// A place in a view: the close-up behind a hotspot, nested ones joined with ".dor.".
StepPlace at(std::string_view view, std::string_view closeUp = "") { return {view, closeUp, 0}; }
/// The inspection panel opened on object n.
StepPlace inspecting(int n) { return {"", "", n}; }

/// The parts one after the other.
Taps join(std::initializer_list<Taps> parts) {
    // The parts are copied, since the elements of an initializer list are const and cannot be
    // moved out. An empty part adds nothing.
    Taps all;
    for (const Taps& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

/// The same tap n times.
Taps taps(const std::string& selector, int n) { return Taps(static_cast<size_t>(n), "tap " + selector); }

/// Selects object n and taps a target with it.
Taps use(int n, const std::string& target) {
    // No settle stands between the two taps: the icon goes to its selected frame in the touch-down
    // handler itself (pannalscontentclicks), and that frame is what isSelected tests. The settle
    // at the end lets whatever the use started finish before the next command.
    return {"tap pannals.content.md" + std::to_string(n), "tap " + target, "settle"};
}

/// A tap, then the game left to settle.
Taps tapSettle(const std::string& selector) { return {"tap " + selector, "settle"}; }

/// "x y" for a pointer command.
std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

/// A finger pressed at (x1, y1), moved to (x2, y2) in `moves` even steps `everyMs` apart, held `holdMs`, lifted.
Taps drag(int x1, int y1, int x2, int y2, int moves, int everyMs, int holdMs = 0) {
    // Ends without a settle, so that a caller can put one after several drags, as chips.solve does
    // after its six chips. With moves at 0 the finger would be pressed and lifted with no move in
    // between.
    Taps out = {"press " + point(x1, y1)};
    // Counts from 1 to moves inclusive: step 0 would repeat the press, and the step with k equal
    // to moves lands exactly on (x2, y2).
    for (int k = 1; k <= moves; ++k) {
        // Multiplies before dividing, so the rounding of one step is not carried into the next.
        // For drag(245, 332, 311, 182, 10, 67, 667) the first move goes to x = 245 + 66 / 10 = 251
        // and y = 332 - 15 = 317, and the tenth to (311, 182).
        out.push_back("move " + point(x1 + (x2 - x1) * k / moves, y1 + (y2 - y1) * k / moves));
        // With everyMs at 0, as for the dial's rings, the moves follow each other without a wait;
        // drag(249, 198, 348, 198, 33, 0) is 33 moves of 3 px.
        if (everyMs) out.push_back("wait " + std::to_string(everyMs));
    }
    // The hold comes after the last move and before the lift, so the finger rests on the target
    // point for that time; 0 leaves it out.
    if (holdMs) out.push_back("wait " + std::to_string(holdMs));
    out.push_back("release " + point(x2, y2));
    return out;
}

/// One stroke of the finger through `corners`, about 7 px a move, a frame apart.
Taps stroke(const std::vector<std::array<int, 2>>& corners) {
    // Needs at least one corner, as the first and the last are read unchecked. A single corner
    // gives a press and a release at the same point.
    Taps out = {"press " + point(corners[0][0], corners[0][1])};
    for (size_t c = 1; c < corners.size(); ++c) {
        auto [x1, y1] = corners[c - 1];
        auto [x2, y2] = corners[c];
        // The length is divided by 7 and cut to a whole number: from (410, 125) to (322, 333) it
        // is about 225.8 px, so 32 moves. The lower bound of 1 keeps a segment shorter than 7 px
        // from being dropped, because with 0 moves the finger would get no move onto its corner.
        int moves = std::max(1, static_cast<int>(std::hypot(x2 - x1, y2 - y1) / 7));
        for (int k = 1; k <= moves; ++k) {
            // The last move of a segment has k equal to moves and so hits the corner exactly,
            // whatever the rounding on the way; the next segment starts from there.
            out.push_back("move " + point(x1 + (x2 - x1) * k / moves, y1 + (y2 - y1) * k / moves));
            out.push_back("wait 34");
        }
    }
    // The finger is pressed once before the loops and lifted once here, which is what makes the
    // whole list of corners one stroke.
    out.push_back("release " + point(corners.back()[0], corners.back()[1]));
    out.push_back("settle");
    return out;
}

/// The tile board's swaps, pairs of cells.
Taps swaps(const std::string& board, const std::vector<std::array<int, 2>>& pairs) {
    // The pairs depend on their order: {7, 8} followed by {8, 9} carries the tile from cell 7 to
    // cell 8 and then on to cell 9. Moving a pair changes the board that the later ones work on.
    Taps out;
    for (auto [a, b] : pairs) {
        out.push_back("tap " + board + ".c" + std::to_string(a));
        out.push_back("tap " + board + ".c" + std::to_string(b));
        // Settles after each pair, so that a swap has finished before the next pair touches one of
        // the same cells.
        out.push_back("settle");
    }
    return out;
}

/// The pipe board's pieces, each turned so many times.
Taps turns(const std::string& board, const std::vector<std::array<int, 2>>& pieceTimes) {
    // The pair {1, 3} becomes three taps on .d1, each with its own settle, and a piece that needs
    // no turn is left out of the list, as piece 4 is in pipes.solve. The twelve pairs there add up
    // to 27 taps.
    Taps out;
    for (auto [piece, times] : pieceTimes)
        for (int k = 0; k < times; ++k) {
            out.push_back("tap " + board + ".d" + std::to_string(piece));
            // Each turn settles by itself, so the next tap does not reach a piece that is still
            // turning.
            out.push_back("settle");
        }
    return out;
}

/// A colour-box column: tapped `times` to the colour wanted, then its block dragged up into the frame.
Taps colourColumn(const std::string& board, int column, int times, int x1, int x2) {
    // x1 is where the column's block lies and x2 where it belongs in the frame. The two differ
    // from column to column, while the heights 332 and 182 are shared by all of them.
    Taps out;
    for (int k = 0; k < times; ++k) {
        out.push_back("tap " + board + ".b" + std::to_string(column));
        // Waits after the first tap and after the last one, not between. A single tap meets both
        // conditions but gets one wait, so times = 1 gives tap, wait and times = 3 gives tap,
        // wait, tap, tap, wait.
        if (k == 0 || k == times - 1) out.push_back("wait 1067");
    }
    // out is copied into the list before the result is assigned back to it, so it can be read and
    // written in one statement. The block moves in ten steps and is held for 667 ms before it is
    // let go, and the settle ends this column before the next one starts.
    out = join({out, drag(x1, 332, x2, 182, 10, 67, 667), {"settle"}});
    return out;
}

/// A chip dragged from the tray to its socket.
Taps chip(int x1, int x2, int y2) { return drag(x1, 340, x2, y2, 10, 67, 667); }

/// The selectors, from the main timeline, of the clips inside the close-ups that the steps tap.
const std::string kWall = "dor1.dor.m1.@Symbol46_181", kMoney = "dor1.dor.m2.@Symbol325_175",
                  kFiveLock = "dor1.dor.m2.lock", kPrinter = "dor1.dor.m3.@Symbol52_186",
                  kLineBox = "dor2.dor.m1.box", kBag = "dor2.dor.m3.@Symbol53_417", kLift = "dor2.dor.m2",
                  kDrawer = "dor3.dor.m1.@Symbol60_425", kCameraShelf = "dor3.dor.m3.@Symbol63_427",
                  kMail = "dor3.dor.m2.@Symbol67_463", kDial = "dor3.dor.m4", kMusic = "dor4.dor.m1.@Symbol29_516",
                  kPaper = "dor4.dor.m3.@Symbol69_477", kCamDevice = "dor4.dor.m4.@Symbol74copy_454",
                  kTiles = "dor4.dor.m2.board", kPlate = "dor5.dor.m2.dor.m2.@Symbol116_626",
                  kPan = "dor5.dor.m2.dor.m3.@Symbol118_623", kFridge = "dor5.dor.m1.dor.m1.@Symbol107_600",
                  kMicrowave = "dor5.dor.m1.dor.m2.@Symbol109_604", kCoinPlace = "dor5.dor.m2.dor.m1.@Symbol126_652",
                  kDispenser = "dor5.dor.m1.dor.m5.@Symbol115_617", kCoffee = "dor5.dor.m1.dor.m4.@Symbol114_615",
                  kJuice = "dor5.dor.m1.dor.m3.@Symbol113_612", kPipes = "dor5.dor.m2.dor.m5.pipes",
                  kFlow = "dor5.dor.m2.dor.m4.@Symbol120_628", kRemoteBox = "dor5.dor.m2.dor.m6.@Symbol123_632",
                  kKeys = "dor6.dor.m3.keys", kTubeHolder = "dor6.dor.m6.@Symbol43_553",
                  kKeyDoor = "dor6.dor.m1.@Symbol42_504", kDevice = "dor6.dor.m4.@Symbol28_513",
                  kFrame = "dor6.dor.m2.@Symbol30_508", kExit = "dor6.dor.m5.@Symbol137copy2_703",
                  kBattery = "dor7.dor.m3.@Symbol130_685", kScrews = "dor7.dor.m1.dor.m2.board",
                  kChips = "dor7.dor.m1.dor.m1.chips", kLight = "dor7.dor.m4.@Symbol134_687",
                  kCupsLock = "dor7.dor.m5.lock", kPenPlace = "dor7.dor.m2.@Symbol129_706",
                  kShelf = "dor8.dor.m1.@Symbol80copy2_483", kSocket = "dor8.dor.m2.@Symbol82_485",
                  kProjector = "dor8.dor.m3.@Symbol4_495", kFlush = "dor9.dor.m4.@Symbol86_584",
                  kTap = "dor9.dor.m2.@Symbol84_567", kColourBox = "dor9.dor.m3.@Symbol59_561",
                  kWheelsLock = "dor9.dor.m1.lock";

/// One of the screw board's four screws turned out with the screw.
Step screwOut(std::string_view id, std::string_view flag, const std::string& screw, std::string_view which) {
    // The screw is held but not spent here: each of the four rows leaves it in the strip, and the
    // row screws.out spends it once all four flags are set. The board's .w1 is tapped before the
    // screw is selected. The flag is kept as a string view, so callers must pass text that lives
    // as long as the table, as the literals do.
    return {.id = id, .place = at("f6", "dor7.dor.m1.dor.m2"), .needs = {"system_seen"}, .held = {object::Screw},
            .gives = {flag},
            .hints = {"Look at the BOARD slot of the server room's SYSTEM panel.",
                      "The screw from the line board turns the screws out.",
                      which},
            .taps = join({tapSettle(kScrews + ".w1"), use(object::Screw, kScrews + "." + screw + ".w1")})};
}

/// A glass taken from the break room's shelf.
Step glass(std::string_view id, std::string_view flag, int n) {
    // The place has no close-up, so actionOf opens and closes nothing around the tap. Glass is a
    // counted object: each of the four rows adds one piece to the same counter, and the coffee
    // machine and the juice machine use up two pieces each. n picks the clip, from dor5.dor.pt1 to
    // dor5.dor.pt4.
    return {.id = id, .place = at("f4"), .gives = {flag}, .takes = {object::Glass},
            .hints = {"Look at the shelf in the break room upstairs.", "The glasses can be taken.",
                      "Tap each glass on the break room's shelf to take it."},
            .taps = tapSettle("dor5.dor.pt" + std::to_string(n))};
}

/// A drink poured into the four glasses: first by selecting the drink, later with the glasses handed out.
Step pourFirst(std::string_view id, std::string_view flag, int drink, std::string_view how) {
    // Inspecting the drink itself works only while no drink has been poured, because
    // openInspection shows the glasses' frame for a drink only until then; the unless list mirrors
    // that condition. actionOf has already selected the drink by opening the panel, so the taps
    // need only the target. The matching pour row gives the same flag, and piecesLeft and
    // checkObjectsObtainable rely on that to count the drink once.
    return {.id = id, .place = inspecting(drink), .unless = {"juice_hitted1", "juice_hitted2", "coffee_hitted",
                                                              "tea_hitted"},
            .held = {drink}, .gives = {flag}, .spends = {drink},
            .hints = {"Look at the drinks in your inventory.", "A drink goes into the four glasses.", how},
            .taps = tapSettle("panel.closeup.w1")};
}

/// A drink poured into one of the glasses handed out.
Step pour(std::string_view id, std::string_view flag, int drink, std::string_view how) {
    // actionOf opens the panel on the glasses first, and use then selects the drink while it is
    // open. openInspection does not open anything for a drink at that point, so the panel stays on
    // the glasses. glassNum is needed because handOutGlasses sets it when it puts the glasses into
    // the strip, and without them there is no icon to inspect.
    return {.id = id, .place = inspecting(object::Glasses), .needs = {"glassNum"}, .held = {object::Glasses, drink},
            .gives = {flag}, .spends = {drink},
            .hints = {"Look at the four glasses in your inventory.", "Each drink fills one of the glasses.", how},
            .taps = use(drink, "panel.closeup.w1")};
}

/// The rows, grouped by room, then the inspection panel's.
std::vector<Step> table() {
    // The order of the rows carries meaning: checkSteps lists possible steps in it, nextStep takes
    // the first that suits, and where several rows give one flag checkFlagsNeeds words its message
    // after the first. Fields must be written in the order Step declares them, as C++20 designated
    // initialisers require. Rows with the same gives list stand for one event reached in different
    // ways and are counted once, so their takes and spends must agree. A new spend needs a take to
    // match, or checkObjectsObtainable reports a shortage.
    return {
        // Reception.
        {.id = "lines.clue", .place = at("main", "dor1.dor.m1"), .gives = {"Lines_seen"},
         .hints = {"Look at the picture on the reception's wall.", "Look at it up close: it shows a figure of lines.",
                   "Open the picture on the reception's wall and tap it to see the figure up close."},
         .taps = join({tapSettle(kWall + ".w1"), tapSettle(kWall + ".ss")})},
        {.id = "money.move", .place = at("main", "dor1.dor.m2"), .gives = {"money_clicked"},
         .hints = {"Look at the banknotes on the reception's desk.", "Move the money.",
                   "Open the reception's desk and tap the banknotes to move them."},
         .taps = tapSettle(kMoney + ".w1")},
        {.id = "key.take", .place = at("main", "dor1.dor.m2"), .needs = {"money_clicked"}, .gives = {"key_taken"},
         .takes = {object::Key},
         .hints = {"Look where the banknotes lay on the reception's desk.", "A key lay under the banknotes.",
                   "Open the reception's desk and tap the key to take it."},
         .taps = tapSettle(kMoney + ".sk")},
        {.id = "fivelock.open", .place = at("main", "dor1.dor.m2"), .needs = {"early_seen", "early_seen1"},
         .gives = {"early_used"},
         .hints = {"Look at the desk safe in the reception.",
                   "The two codes, on the lounge's screen and on the meeting room's projector screen, open it.",
                   "Set the desk safe's wheels to 6 5 4 3 2: tap them, from the left, 5, 4, 3, 2 and 1 times."},
         .taps = join({tapSettle("dor1.dor.m2.@Symbol48_166.w2"), taps(kFiveLock + ".d1", 5),
                       taps(kFiveLock + ".d2", 4), taps(kFiveLock + ".d3", 3), taps(kFiveLock + ".d4", 2),
                       taps(kFiveLock + ".d5", 1), {"settle"}})},
        {.id = "liquid.take", .place = at("main", "dor1.dor.m2"), .needs = {"early_used"}, .gives = {"liquid_taken"},
         .takes = {object::Liquid},
         .hints = {"Look inside the open desk safe in the reception.", "The liquid lies inside.",
                   "Open the desk safe in the reception and tap the liquid to take it."},
         .taps = tapSettle(kFiveLock + ".sk")},
        {.id = "printer.paper", .place = at("main", "dor1.dor.m3"), .held = {object::Paper}, .gives = {"paper_hitted"},
         .spends = {object::Paper},
         .hints = {"Look at the printer on the reception's cabinet.", "The printer needs paper.",
                   "Select the paper and tap the printer's tray."},
         .taps = use(object::Paper, kPrinter + ".w1")},
        {.id = "printer.run", .place = at("main", "dor1.dor.m3"), .needs = {"paper_hitted"},
         .gives = {"printer_clicked", "system_seen"},
         .hints = {"Look at the printer on the reception's cabinet.", "Run the printer with its paper in.",
                   "Tap the printer's button: its page tells how to mend the server room's SYSTEM."},
         .taps = tapSettle(kPrinter + ".w2")},
        // Lobby.
        {.id = "lineboard.solve", .place = at("f1", "dor2.dor.m1"), .needs = {"Lines_seen"}, .gives = {"Lines_used"},
         .hints = {"Look at the board of dots in the lift lobby.",
                   "Draw the figure of the reception's picture in one stroke.",
                   "Start at the top dot and draw, without lifting, the figure of the picture on the reception's wall."},
         .taps = stroke({{410, 125}, {322, 333}, {553, 204}, {267, 204}, {498, 333}, {322, 147}, {553, 276}, {267, 276},
                         {498, 147}, {410, 355}, {322, 333}, {498, 147}, {410, 125}})},
        {.id = "screw.take", .place = at("f1", "dor2.dor.m1"), .needs = {"Lines_used"}, .gives = {"screw_taken"},
         .takes = {object::Screw},
         .hints = {"Look at the opened board of dots in the lift lobby.", "A screw lies behind it.",
                   "Open the board of dots in the lift lobby and tap the screw to take it."},
         .taps = tapSettle(kLineBox + ".sk")},
        {.id = "board.take", .place = at("f1", "dor2.dor.m1"), .needs = {"Lines_used"}, .gives = {"board_taken"},
         .takes = {object::Board},
         .hints = {"Look at the opened board of dots in the lift lobby.", "A circuit board lies behind it.",
                   "Open the board of dots in the lift lobby and tap the circuit board to take it."},
         .taps = tapSettle(kLineBox + ".sk1")},
        {.id = "bag.open", .place = at("f1", "dor2.dor.m3"), .gives = {"bag_clicked"},
         .hints = {"Look at the bag in the lift lobby.", "Open the bag.", "Open the bag in the lift lobby and tap it to open it."},
         .taps = tapSettle(kBag + ".w1")},
        {.id = "pendrive.take", .place = at("f1", "dor2.dor.m3"), .needs = {"bag_clicked"},
         .gives = {"pendrive_taken"}, .takes = {object::Pendrive},
         .hints = {"Look inside the bag in the lift lobby.", "A pendrive is inside.",
                   "Open the bag in the lift lobby and tap the pendrive to take it."},
         .taps = tapSettle(kBag + ".sk")},
        {.id = "lift.ride", .kind = Way, .place = at("f1", "dor2.dor.m2"), .needs = {"chip_fixed"},
         .gives = {"lift_operated", "played"},
         .hints = {"Look at the lift in the lift lobby.", "With the chips in, the lift's panel calls it to the break room upstairs.",
                   "Open the lift's panel in the lift lobby, press up four times to floor 5, then tap the open door."},
         .taps = join({tapSettle(kLift + ".w1"), taps(kLift + ".keypad.d1", 4), {"settle"},
                       tapSettle(kLift + ".door.w1")}),
         .closes = StepCloses::All},
        // Office.
        {.id = "brush.take", .place = at("f2", "dor3.dor.m1"), .gives = {"brush_taken"}, .takes = {object::Brush},
         .hints = {"Look at the supplies box on the office's shelf.", "A brush lies there.",
                   "Open the supplies box on the office's shelf and tap the brush to take it."},
         .taps = tapSettle(kDrawer + ".sk")},
        {.id = "cable.take", .place = at("f2", "dor3.dor.m1"), .gives = {"cable_taken"}, .takes = {object::Cable},
         .hints = {"Look at the supplies box on the office's shelf.", "A cable lies there.",
                   "Open the supplies box on the office's shelf and tap the cable to take it."},
         .taps = tapSettle(kDrawer + ".sk1")},
        {.id = "camera.take", .place = at("f2", "dor3.dor.m3"), .gives = {"camera_taken"}, .takes = {object::Camera},
         .hints = {"Look at the filing cabinet in the office.", "A camera stands on it.",
                   "Open the filing cabinet in the office and tap the camera to take it."},
         .taps = tapSettle(kCameraShelf + ".sk")},
        {.id = "mail.open", .place = at("f2", "dor3.dor.m2"), .gives = {"btn_clicked"},
         .hints = {"Look at the computer on the office's desk.", "Open its mail.",
                   "Open the office's computer and tap its button to open the mail."},
         .taps = tapSettle(kMail + ".w1")},
        {.id = "mail.send", .place = at("f2", "dor3.dor.m2"), .needs = {"btn_clicked", "mail_seen"},
         .gives = {"mail_used", "round_seen"},
         .hints = {"Look at the mail on the office's computer.",
                   "Type the address that the corridor's keys showed.",
                   "Open the office's computer and type peter.hans@webmarks.net."},
         .taps = {"type peter.hans@webmarks.net", "settle"}},
        {.id = "dial.solve", .place = at("f2", "dor3.dor.m4"), .needs = {"round_seen"}, .gives = {"round_solved"},
         .hints = {"Look at the wall safe in the office.", "Turn its two rings as the mail's picture shows.",
                   "Open the wall safe in the office, drag the outer ring's handle a quarter turn right, then the "
                   "inner ring's."},
         .taps = join({tapSettle(kDial + ".@Symbol65_436.w1"), drag(249, 198, 348, 198, 33, 0),
                       drag(249, 318, 345, 318, 32, 0), {"settle"}})},
        {.id = "card.take", .place = at("f2", "dor3.dor.m4"), .needs = {"round_solved"}, .gives = {"card_taken"},
         .takes = {object::Card},
         .hints = {"Look inside the opened wall safe in the office.", "A card lies inside.",
                   "Open the wall safe in the office and tap the card to take it."},
         .taps = tapSettle(kDial + ".box.sk")},
        // Meeting room.
        {.id = "music.play", .place = at("f3", "dor4.dor.m1"), .gives = {"music_clicked", "num_1323_seen"},
         .hints = {"Look at the radio in the lounge.", "Play its tune.",
                   "Open the radio in the lounge and press play: it plays 1, 3, 2, 3."},
         .taps = tapSettle(kMusic + ".w1")},
        {.id = "paper.take", .place = at("f3", "dor4.dor.m3"), .gives = {"paper_taken"}, .takes = {object::Paper},
         .hints = {"Look at the low table in the lounge.", "Paper lies there.",
                   "Open the low table in the lounge and tap the paper to take it."},
         .taps = tapSettle(kPaper + ".sk")},
        {.id = "cam.insert", .place = at("f3", "dor4.dor.m4"), .held = {object::Cam}, .gives = {"cam_hitted"},
         .spends = {object::Cam},
         .hints = {"Look at the screen on a stand in the lounge.", "The cam fits into it.",
                   "Select the cam and tap the empty place on the screen's side."},
         .taps = use(object::Cam, kCamDevice + ".w1")},
        {.id = "cam.run", .place = at("f3", "dor4.dor.m4"), .needs = {"cam_hitted"},
         .gives = {"cam_clicked", "early_seen"},
         .hints = {"Look at the screen on a stand in the lounge.", "Switch it on with the cam in.",
                   "Tap the screen's power button in the lounge: it shows the first code."},
         .taps = tapSettle(kCamDevice + ".w2")},
        {.id = "tiles.solve", .place = at("f3", "dor4.dor.m2"), .needs = {"diamond_seen", "blue_seen"},
         .gives = {"diamond_used"},
         .hints = {"Look at the tile board in the lounge.",
                   "The two clues of the corridor's device and the server room's pen show the border to make.",
                   "Swap neighbouring tiles until every border cell on the right holds a tile of the fourth kind."},
         .taps = join({tapSettle(kTiles + ".w2"),
                       swaps(kTiles, {{14, 15}, {7, 8}, {8, 9}, {5, 6}, {6, 7}, {7, 8}, {8, 4}, {19, 20}, {20, 21},
                                      {21, 22}, {26, 27}, {27, 28}, {35, 36}, {36, 37}, {17, 24}, {24, 30}, {30, 31},
                                      {31, 32}, {32, 33}})})},
        {.id = "slide.take", .place = at("f3", "dor4.dor.m2"), .needs = {"diamond_used"}, .gives = {"slide_taken"},
         .takes = {object::Slide},
         .hints = {"Look at the solved tile board in the lounge.", "A slide lies behind it.",
                   "Open the tile board in the lounge and tap the slide to take it."},
         .taps = tapSettle(kTiles + ".sk")},
        // Upper floor: the utility room.
        {.id = "plate.take", .place = at("f4", "dor5.dor.m2.dor.m2"), .gives = {"plate_taken"},
         .takes = {object::Plate},
         .hints = {"Look at the SPARES box in the utility room upstairs.", "A plate lies on it.",
                   "Open the SPARES box in the utility room and tap the plate to take it."},
         .taps = tapSettle(kPlate + ".sk")},
        {.id = "pan.open", .place = at("f4", "dor5.dor.m2.dor.m3"), .gives = {"pan_clicked"},
         .hints = {"Look at the pan in the utility room.", "Open the pan.",
                   "Open the pan in the break room's utility room and tap it to open it."},
         .taps = tapSettle(kPan + ".w1")},
        {.id = "bowl.take", .place = at("f4", "dor5.dor.m2.dor.m3"), .needs = {"pan_clicked"}, .gives = {"bowl_taken"},
         .takes = {object::Bowl},
         .hints = {"Look inside the pan in the utility room.", "A bowl is inside.",
                   "Open the pan in the utility room and tap the bowl to take it."},
         .taps = tapSettle(kPan + ".sk")},
        {.id = "coin1.free", .place = at("f4", "dor5.dor.m2.dor.m1"), .held = {object::Scissors},
         .gives = {"scissor_hitted"},
         .spends = {object::Scissors},
         .hints = {"Look at the taped box in the utility room.", "The scissors cut its tape.",
                   "Select the scissors and tap the tape on the cardboard box in the utility room."},
         .taps = use(object::Scissors, kCoinPlace + ".w1")},
        {.id = "coin1.take", .place = at("f4", "dor5.dor.m2.dor.m1"), .needs = {"scissor_hitted"},
         .gives = {"coin_taken1"}, .takes = {object::Coins},
         .hints = {"Look inside the cut box in the utility room.", "A coin lies inside.",
                   "Open the cardboard box in the utility room and tap the coin to take it."},
         .taps = tapSettle(kCoinPlace + ".pt")},
        {.id = "pipes.open", .place = at("f4", "dor5.dor.m2.dor.m5"), .unless = {"all_pipe_hitted"},
         .gives = {"door_clicked"},
         .hints = {"Look at the pipe box in the utility room.", "Open the pipe box.",
                   "Open the pipe box in the utility room and tap its door."},
         .taps = tapSettle(kPipes + ".w2")},
        {.id = "pipe1.fit", .place = at("f4", "dor5.dor.m2.dor.m5"), .held = {object::FirstPipe},
         .gives = {"pipe_hitted1"},
         .spends = {object::FirstPipe},
         .hints = {"Look at the pipe box in the utility room.", "The pipe from the wheels lock fits into its gap.",
                   "Open the pipe box's door, select the first pipe and tap the gap."},
         .taps = join({tapSettle(kPipes + ".w2"), use(object::FirstPipe, kPipes + ".w1")})},
        {.id = "pipe2.fit", .place = at("f4", "dor5.dor.m2.dor.m5"), .held = {object::SecondPipe},
         .gives = {"pipe_hitted2"},
         .spends = {object::SecondPipe},
         .hints = {"Look at the pipe box in the utility room.", "The pipe from the washroom's flush fits into its gap.",
                   "Open the pipe box's door, select the second pipe and tap the gap."},
         .taps = join({tapSettle(kPipes + ".w2"), use(object::SecondPipe, kPipes + ".w1")})},
        {.id = "pipes.fitted", .kind = Follows, .needs = {"pipe_hitted1", "pipe_hitted2"},
         .gives = {"all_pipe_hitted"}},
        {.id = "pipes.solve", .place = at("f4", "dor5.dor.m2.dor.m5"), .needs = {"all_pipe_hitted"},
         .gives = {"pipes_used"},
         .hints = {"Look at the pipe board in the utility room.", "Turn the pieces into one unbroken pipe.",
                   "Tap each piece until the water's way runs from the inlet to the outlet without a break."},
         .taps = turns(kPipes, {{1, 3}, {2, 2}, {3, 1}, {5, 3}, {6, 2}, {7, 1}, {8, 3}, {9, 3}, {10, 2}, {11, 1},
                                {12, 3}, {13, 3}}),
         .closes = StepCloses::Level},
        {.id = "flow.watch", .place = at("f4", "dor5.dor.m2.dor.m4"), .needs = {"pipes_used"}, .gives = {"flows"},
         .hints = {"Look at the basin in the utility room.", "With the pipes mended, water flows into it.",
                   "Open the basin under the utility room's tap and watch the water flow."},
         .taps = {"settle"}},
        {.id = "coin2.take", .place = at("f4", "dor5.dor.m2.dor.m4"), .needs = {"flows"}, .gives = {"coin_taken2"},
         .takes = {object::Coins},
         .hints = {"Look at the basin in the utility room.", "The water brought up a coin.",
                   "Open the basin in the utility room and tap the coin to take it."},
         .taps = tapSettle(kFlow + ".pt")},
        {.id = "remote.solve", .place = at("f4", "dor5.dor.m2.dor.m6"), .needs = {"colourbox_seen"},
         .gives = {"blocks_solved"},
         .hints = {"Look at the remote box in the utility room.",
                   "Fill its frame with the colours in the order the washroom's colour box showed.",
                   "Tap each column to its colour and drag its block up into the frame, left to right."},
         .taps = join({tapSettle(kRemoteBox + ".w1"), colourColumn(kRemoteBox + ".board", 1, 1, 245, 311),
                       colourColumn(kRemoteBox + ".board", 2, 3, 345, 383),
                       colourColumn(kRemoteBox + ".board", 3, 1, 445, 455),
                       colourColumn(kRemoteBox + ".board", 4, 3, 545, 527)})},
        {.id = "remote.take", .place = at("f4", "dor5.dor.m2.dor.m6"), .needs = {"blocks_solved"},
         .gives = {"remote_taken"}, .takes = {object::Remote},
         .hints = {"Look at the opened remote box in the utility room.", "The remote lies inside.",
                   "Open the remote box in the utility room and tap the remote to take it."},
         .taps = tapSettle(kRemoteBox + ".sk")},
        // Upper floor: the kitchen.
        {.id = "fridge.open", .place = at("f4", "dor5.dor.m1.dor.m1"), .gives = {"fridge_clicked"},
         .hints = {"Look at the fridge in the break room's kitchen.", "Open the fridge.",
                   "Open the fridge in the break room's kitchen and tap its door."},
         .taps = tapSettle(kFridge + ".w1")},
        {.id = "ice.take", .place = at("f4", "dor5.dor.m1.dor.m1"), .needs = {"fridge_clicked"}, .gives = {"ice_taken"},
         .takes = {object::Ice},
         .hints = {"Look inside the fridge in the break room's kitchen.", "Ice lies inside.",
                   "Open the fridge in the kitchen and tap the ice to take it."},
         .taps = tapSettle(kFridge + ".sk")},
        {.id = "microwave.open", .place = at("f4", "dor5.dor.m1.dor.m2"), .gives = {"microwave_clicked"},
         .hints = {"Look at the microwave in the break room's kitchen.", "Open the microwave.",
                   "Open the microwave in the kitchen and tap its door."},
         .taps = tapSettle(kMicrowave + ".w1")},
        {.id = "ice.thaw", .place = at("f4", "dor5.dor.m1.dor.m2"), .needs = {"microwave_clicked"},
         .held = {object::Ice},
         .gives = {"ice_hitted"}, .spends = {object::Ice},
         .hints = {"Look at the open microwave in the break room's kitchen.", "The ice goes in.",
                   "Select the ice and tap the inside of the open microwave."},
         .taps = use(object::Ice, kMicrowave + ".w2")},
        {.id = "microwave.run", .place = at("f4", "dor5.dor.m1.dor.m2"), .needs = {"ice_hitted"},
         .gives = {"micro_clicked"},
         .hints = {"Look at the microwave with the ice in.", "Run the microwave.",
                   "Tap the microwave's button: the ice thaws and frees the scissors."},
         .taps = tapSettle(kMicrowave + ".w3")},
        {.id = "scissors.take", .place = at("f4", "dor5.dor.m1.dor.m2"), .needs = {"micro_clicked"},
         .gives = {"scissor_taken"}, .takes = {object::Scissors},
         .hints = {"Look inside the microwave in the break room's kitchen.", "The scissors are free.",
                   "Open the microwave in the kitchen and tap the scissors to take them."},
         .taps = tapSettle(kMicrowave + ".sk")},
        {.id = "card1.buy", .place = at("f4", "dor5.dor.m1.dor.m5"), .held = {object::Coins}, .gives = {"coin_hitted1"},
         .spends = {object::Coins},
         .hints = {"Look at the card dispenser in the break room's kitchen.", "A coin buys a card.",
                   "Select a coin and tap the card dispenser's slot."},
         .taps = use(object::Coins, kDispenser + ".w1")},
        {.id = "card1.take", .place = at("f4", "dor5.dor.m1.dor.m5"), .needs = {"coin_hitted1"},
         .gives = {"card_taken1"}, .takes = {object::Cards},
         .hints = {"Look at the card dispenser in the break room's kitchen.", "It gave out a card.",
                   "Open the card dispenser and tap the card to take it."},
         .taps = tapSettle(kDispenser + ".pt")},
        {.id = "card2.buy", .place = at("f4", "dor5.dor.m1.dor.m5"), .needs = {"card_taken1"}, .held = {object::Coins},
         .gives = {"coin_hitted2"}, .spends = {object::Coins},
         .hints = {"Look at the card dispenser in the break room's kitchen.", "The other coin buys another card.",
                   "Select a coin and tap the card dispenser's slot."},
         .taps = use(object::Coins, kDispenser + ".w2")},
        {.id = "card2.take", .place = at("f4", "dor5.dor.m1.dor.m5"), .needs = {"coin_hitted2"},
         .gives = {"card_taken2"}, .takes = {object::Cards},
         .hints = {"Look at the card dispenser in the break room's kitchen.", "It gave out a second card.",
                   "Open the card dispenser and tap the card to take it."},
         .taps = tapSettle(kDispenser + ".pt1")},
        glass("glass1.take", "glass_taken1", 1),
        glass("glass2.take", "glass_taken2", 2),
        glass("glass3.take", "glass_taken3", 3),
        glass("glass4.take", "glass_taken4", 4),
        {.id = "coffee.glasses", .place = at("f4", "dor5.dor.m1.dor.m4"), .held = {object::Glass, object::Glass},
         .gives = {"glass_hitted2"}, .spends = {object::Glass, object::Glass},
         .hints = {"Look at the coffee machine in the break room's kitchen.", "It takes two glasses.",
                   "Select the glasses and tap the coffee machine's tray."},
         .taps = use(object::Glass, kCoffee + ".w1")},
        {.id = "coffee.card", .place = at("f4", "dor5.dor.m1.dor.m4"), .needs = {"glass_hitted2"},
         .held = {object::Cards},
         .gives = {"card_hitted1"}, .spends = {object::Cards},
         .hints = {"Look at the coffee machine with its glasses.", "It takes a card.",
                   "Select a card and tap the coffee machine's reader."},
         .taps = use(object::Cards, kCoffee + ".w2")},
        {.id = "coffee.run", .place = at("f4", "dor5.dor.m1.dor.m4"), .needs = {"card_hitted1"},
         .gives = {"coffee_clicked"},
         .hints = {"Look at the coffee machine in the break room's kitchen.", "Run it.", "Tap the coffee machine's button."},
         .taps = tapSettle(kCoffee + ".w3")},
        {.id = "coffee.take", .place = at("f4", "dor5.dor.m1.dor.m4"), .needs = {"coffee_clicked"},
         .gives = {"coffee_taken"}, .takes = {object::Coffee},
         .hints = {"Look at the coffee machine's tray.", "A coffee stands there.",
                   "Open the coffee machine and tap the coffee to take it."},
         .taps = tapSettle(kCoffee + ".sk")},
        {.id = "tea.take", .place = at("f4", "dor5.dor.m1.dor.m4"), .needs = {"coffee_clicked"}, .gives = {"tea_taken"},
         .takes = {object::Tea},
         .hints = {"Look at the coffee machine's tray.", "A tea stands there.",
                   "Open the coffee machine and tap the tea to take it."},
         .taps = tapSettle(kCoffee + ".sk1")},
        {.id = "juice.glasses", .place = at("f4", "dor5.dor.m1.dor.m3"), .held = {object::Glass, object::Glass},
         .gives = {"glass_hitted4"},
         .spends = {object::Glass, object::Glass},
         .hints = {"Look at the juice machine in the break room's kitchen.", "It takes two glasses.",
                   "Select the glasses and tap the juice machine's tray."},
         .taps = use(object::Glass, kJuice + ".w1")},
        {.id = "juice.card", .place = at("f4", "dor5.dor.m1.dor.m3"), .needs = {"glass_hitted4"},
         .held = {object::Cards},
         .gives = {"card_hitted2"}, .spends = {object::Cards},
         .hints = {"Look at the juice machine with its glasses.", "It takes a card.",
                   "Select a card and tap the juice machine's reader."},
         .taps = use(object::Cards, kJuice + ".w2")},
        {.id = "juice1.take", .place = at("f4", "dor5.dor.m1.dor.m3"), .needs = {"card_hitted2"},
         .gives = {"juice_taken1"}, .takes = {object::FirstJuice},
         .hints = {"Look at the juice machine's tray.", "A juice stands there.",
                   "Open the juice machine and tap the first juice to take it."},
         .taps = tapSettle(kJuice + ".sk")},
        {.id = "juice2.take", .place = at("f4", "dor5.dor.m1.dor.m3"), .needs = {"card_hitted2"},
         .gives = {"juice_taken2"}, .takes = {object::SecondJuice},
         .hints = {"Look at the juice machine's tray.", "A second juice stands there.",
                   "Open the juice machine and tap the second juice to take it."},
         .taps = tapSettle(kJuice + ".sk1")},
        // The four glasses, in the inventory.
        pourFirst("juice1.pour.first", "juice_hitted1", object::FirstJuice, "Select the first juice and tap the glass it fills."),
        pourFirst("juice2.pour.first", "juice_hitted2", object::SecondJuice, "Select the second juice and tap the glass it fills."),
        pourFirst("coffee.pour.first", "coffee_hitted", object::Coffee, "Select the coffee and tap the glass it fills."),
        pourFirst("tea.pour.first", "tea_hitted", object::Tea, "Select the tea and tap the glass it fills."),
        {.id = "glasses.handout", .kind = Settles,
         .needsAny = {"juice_hitted1", "juice_hitted2", "coffee_hitted", "tea_hitted"}, .gives = {"glassNum"},
         .takes = {object::Glasses}},
        pour("juice1.pour", "juice_hitted1", object::FirstJuice, "Select the glasses, then the first juice, and tap its glass."),
        pour("juice2.pour", "juice_hitted2", object::SecondJuice, "Select the glasses, then the second juice, and tap its glass."),
        pour("coffee.pour", "coffee_hitted", object::Coffee, "Select the glasses, then the coffee, and tap its glass."),
        pour("tea.pour", "tea_hitted", object::Tea, "Select the glasses, then the tea, and tap its glass."),
        {.id = "glasses.full", .kind = Follows, .needs = {"juice_hitted1", "juice_hitted2", "coffee_hitted",
                                                          "tea_hitted"},
         .gives = {"all_glass_hitted", "cups_seen"}},
        // Corridor.
        {.id = "keys.press", .place = at("f5", "dor6.dor.m3"), .needs = {"num_1323_seen"},
         .gives = {"num_1323_used", "mail_seen"},
         .hints = {"Look at the keypad beside the corridor's screen.", "Press them in the order of the lounge radio's tune.",
                   "Open the keypad in the corridor and press 1, 3, 2, 3: an address shows."},
         .taps = join({tapSettle(kKeys + ".w1"),
                       {"tap " + kKeys + ".m1", "tap " + kKeys + ".m3", "tap " + kKeys + ".m2", "tap " + kKeys + ".m3",
                        "settle"}})},
        {.id = "tube.open", .place = at("f5", "dor6.dor.m6"), .gives = {"tube_clicked"},
         .hints = {"Look at the tube holder in the corridor.", "Open the holder.",
                   "Open the tube holder in the corridor and tap it to open it."},
         .taps = tapSettle(kTubeHolder + ".w1")},
        {.id = "tube.take", .place = at("f5", "dor6.dor.m6"), .needs = {"tube_clicked"}, .gives = {"tube_taken"},
         .takes = {object::Tube},
         .hints = {"Look inside the tube holder in the corridor.", "A tube lies inside.",
                   "Open the tube holder in the corridor and tap the tube to take it."},
         .taps = tapSettle(kTubeHolder + ".sk")},
        {.id = "door.unlock", .place = at("f5", "dor6.dor.m1"), .held = {object::Key}, .gives = {"key_hitted"},
         .spends = {object::Key},
         .hints = {"Look at the server room's door in the corridor.", "The key from under the money opens it.",
                   "Select the key and tap the server room door's lock."},
         .taps = use(object::Key, kKeyDoor + ".w1"), .closes = StepCloses::All},
        {.id = "device.remote", .place = at("f5", "dor6.dor.m4"), .held = {object::Remote},
         .gives = {"remote_hitted", "blue_seen"},
         .spends = {object::Remote},
         .hints = {"Look at the screen in the corridor.", "The remote switches it on.",
                   "Select the remote and tap the screen in the corridor: it shows the blue edge of the tiles."},
         .taps = use(object::Remote, kDevice + ".w1")},
        {.id = "frame.open", .place = at("f5", "dor6.dor.m2"), .gives = {"frame_clicked"},
         .hints = {"Look at the picture frame in the corridor.", "Open the frame.",
                   "Open the picture frame in the corridor and tap it to open it."},
         .taps = tapSettle(kFrame + ".w1")},
        {.id = "frame.print", .place = at("f5", "dor6.dor.m2"), .needs = {"frame_clicked"}, .held = {object::Print},
         .gives = {"print_hitted"}, .spends = {object::Print},
         .hints = {"Look at the open picture frame in the corridor.", "The print goes into it.",
                   "Tap the frame's glass to lift it, select the print and tap the frame."},
         .taps = join({tapSettle(kFrame + ".ww"), use(object::Print, kFrame + ".w2")})},
        {.id = "frame.close", .place = at("f5", "dor6.dor.m2"), .needs = {"print_hitted"}, .gives = {"glass_clicked"},
         .hints = {"Look at the picture frame with the print.", "Close its glass.",
                   "Tap the frame's glass to close it over the print."},
         .taps = tapSettle(kFrame + ".w3")},
        {.id = "cardmachine.take", .place = at("f5", "dor6.dor.m2"), .needs = {"glass_clicked"},
         .gives = {"cardmachine_taken"}, .takes = {object::CardMachine},
         .hints = {"Look behind the picture frame in the corridor.", "A card machine is there.",
                   "Open the picture frame in the corridor and tap the card machine to take it."},
         .taps = tapSettle(kFrame + ".sk")},
        {.id = "exit.open", .place = at("f5", "dor6.dor.m5"), .held = {object::NewIdCard}, .gives = {"newcard_hitted"},
         .spends = {object::NewIdCard},
         .hints = {"Look at the exit door in the corridor.", "The new ID card opens it.",
                   "Tap the exit door's card reader, select the new ID card and tap the reader."},
         .taps = join({tapSettle(kExit + ".w1"), use(object::NewIdCard, kExit + ".w2")}), .closes = StepCloses::All},
        // Server room.
        {.id = "battery.take", .place = at("f6", "dor7.dor.m3"), .gives = {"battery_taken"}, .takes = {object::Battery},
         .hints = {"Look at the drawer in the server room.", "A battery lies in it.",
                   "Open the drawer under the server room's desk and tap the battery to take it."},
         .taps = tapSettle(kBattery + ".sk")},
        screwOut("screw1.out", "screw_hitted1", "weretre_544", "Open the screw board, select the screw and tap the top left screw."),
        screwOut("screw2.out", "screw_hitted2", "rtetert_547", "Open the screw board, select the screw and tap the top right screw."),
        screwOut("screw3.out", "screw_hitted3", "rtrete_549", "Open the screw board, select the screw and tap the bottom left screw."),
        screwOut("screw4.out", "screw_hitted4", "retert_548", "Open the screw board, select the screw and tap the bottom right screw."),
        {.id = "screws.out", .kind = Follows, .needs = {"screw_hitted1", "screw_hitted2", "screw_hitted3",
                                                        "screw_hitted4"},
         .gives = {"all_screw_hitted"}, .spends = {object::Screw}},
        {.id = "board.fit", .place = at("f6", "dor7.dor.m1.dor.m2"), .needs = {"all_screw_hitted"},
         .held = {object::Board},
         .gives = {"board_hitted"}, .spends = {object::Board},
         .hints = {"Look at the opened screw board in the server room.", "The circuit board fits in.",
                   "Select the circuit board and tap the empty place behind the screws."},
         .taps = use(object::Board, kScrews + ".w2")},
        {.id = "pendrive.fit", .place = at("f6", "dor7.dor.m1.dor.m2"), .needs = {"board_hitted"},
         .held = {object::Pendrive},
         .gives = {"pendrive_hitted"}, .spends = {object::Pendrive},
         .hints = {"Look at the circuit board in the server room.", "The pendrive goes into it.",
                   "Select the pendrive and tap the circuit board's port."},
         .taps = use(object::Pendrive, kScrews + ".w3")},
        {.id = "chips.open", .place = at("f6", "dor7.dor.m1.dor.m1"), .needs = {"pendrive_hitted"}, .gives = {"nex"},
         .hints = {"Look at the CHIP PANEL of the server room's SYSTEM panel.", "Open it.",
                   "Open the SYSTEM panel, then the CHIP PANEL, and tap it."},
         .taps = join({tapSettle(kChips + ".w1"), tapSettle(kChips + ".ff")})},
        {.id = "chips.solve", .place = at("f6", "dor7.dor.m1.dor.m1"), .needs = {"nex"}, .gives = {"chip_fixed"},
         .hints = {"Look at the chip board in the server room.", "Every chip has a socket of its shape.",
                   "Drag each chip from the tray into the socket of its shape."},
         .taps = join({tapSettle(kChips + ".w1"), chip(210, 240, 232), chip(290, 240, 142), chip(450, 370, 142), chip(370, 370, 232),
                       chip(610, 500, 232), chip(530, 500, 142), {"settle"}})},
        {.id = "light.plate", .place = at("f6", "dor7.dor.m4"), .held = {object::Plate}, .gives = {"plate_hitted"},
         .spends = {object::Plate},
         .hints = {"Look at the light switch in the server room.", "The plate fits over it.",
                   "Select the plate and tap the light switch."},
         .taps = use(object::Plate, kLight + ".w1")},
        {.id = "light.on", .place = at("f6", "dor7.dor.m4"), .needs = {"plate_hitted"},
         .gives = {"lights_on", "wheels_seen"},
         .hints = {"Look at the light switch in the server room.", "Switch the light on.",
                   "Tap the switch: the light shows the wheels lock's code."},
         .taps = tapSettle(kLight + ".w2")},
        {.id = "cupslock.open", .place = at("f6", "dor7.dor.m5"), .needs = {"cups_seen"}, .gives = {"cups_used"},
         .spends = {object::Glasses},
         .hints = {"Look at the cups lock on the server room's cabinet.", "The four filled glasses give its code.",
                   "Set the cups lock's wheels to 6 2 3 4: tap them, from the left, 5, 1, 2 and 3 times."},
         .taps = join({tapSettle(kCupsLock + ".w2"), taps(kCupsLock + ".d1", 5), taps(kCupsLock + ".d2", 1),
                       taps(kCupsLock + ".d3", 2), taps(kCupsLock + ".d4", 3), {"settle"}})},
        {.id = "pen.take", .place = at("f6", "dor7.dor.m5"), .needs = {"cups_used"}, .gives = {"pen_taken"},
         .takes = {object::Pen},
         .hints = {"Look inside the open cabinet in the server room.", "A pen lies inside.",
                   "Open the cabinet in the server room and tap the pen to take it."},
         .taps = tapSettle(kCupsLock + ".sk")},
        {.id = "cell.take", .place = at("f6", "dor7.dor.m5"), .needs = {"cups_used"}, .gives = {"cell_taken"},
         .takes = {object::Cell},
         .hints = {"Look inside the open cabinet in the server room.", "A cell lies inside.",
                   "Open the cabinet in the server room and tap the cell to take it."},
         .taps = tapSettle(kCupsLock + ".sk1")},
        {.id = "torch.light", .place = at("f6", "dor7.dor.m2"), .needs = {"newpen_hitted"}, .held = {object::Torch},
         .gives = {"torch_hitted", "diamond_seen"}, .spends = {object::Torch},
         .hints = {"Look at the dark box on the server room's wall.", "The torch lights up what the new pen drew.",
                   "Select the torch and tap the holder beside the pen in the dark box."},
         .taps = use(object::Torch, kPenPlace + ".w2")},
        {.id = "pen.place", .place = at("f6", "dor7.dor.m2"), .held = {object::NewPen}, .gives = {"newpen_hitted"},
         .spends = {object::NewPen},
         .hints = {"Look at the dark box on the server room's wall.", "The new pen stands in it.",
                   "Select the new pen and tap the stand inside the dark box."},
         .taps = use(object::NewPen, kPenPlace + ".w1")},
        // Store room.
        {.id = "flash.take", .place = at("f7", "dor8.dor.m1"), .gives = {"flash_taken"}, .takes = {object::Flash},
         .hints = {"Look at the shelf in the meeting room.", "A flash lies there.",
                   "Open the shelf in the meeting room and tap the flash to take it."},
         .taps = tapSettle(kShelf + ".sk")},
        {.id = "torch.take", .place = at("f7", "dor8.dor.m1"), .gives = {"torch_taken"}, .takes = {object::Torch},
         .hints = {"Look at the shelf in the meeting room.", "A torch lies there.",
                   "Open the shelf in the meeting room and tap the torch to take it."},
         .taps = tapSettle(kShelf + ".sk1")},
        {.id = "socket.cable", .place = at("f7", "dor8.dor.m2"), .held = {object::Cable}, .gives = {"cable_hitted"},
         .spends = {object::Cable},
         .hints = {"Look at the socket in the meeting room.", "The cable plugs in.",
                   "Select the cable and tap the socket."},
         .taps = use(object::Cable, kSocket + ".w1")},
        {.id = "screen.pull", .place = at("f7"), .needs = {"cable_hitted"}, .gives = {"roll_opened"},
         .hints = {"Look at the rolled-up screen in the meeting room.", "Pull it down.",
                   "Drag the screen's handle in the meeting room down to the floor."},
         .taps = join({drag(460, 106, 460, 356, 50, 67, 667), {"settle"}})},
        {.id = "projector.run", .place = at("f7", "dor8.dor.m3"), .needs = {"roll_opened"},
         .gives = {"project_clicked", "early_seen1"},
         .hints = {"Look at the projector in the meeting room.", "Switch it on with the screen down.",
                   "Open the projector and tap its button: the screen shows the second code."},
         .taps = tapSettle(kProjector + ".w1")},
        // Washroom.
        {.id = "bottle.take", .place = at("f8"), .gives = {"bottle_taken"}, .takes = {object::Bottle},
         .hints = {"Look around the washroom.", "A bottle stands there.", "Tap the bottle in the washroom to take it."},
         .taps = tapSettle("dor9.dor.sk")},
        {.id = "cap.take", .place = at("f8"), .gives = {"cap_taken"}, .takes = {object::Cap},
         .hints = {"Look around the washroom.", "A cap lies there.", "Tap the cap in the washroom to take it."},
         .taps = tapSettle("dor9.dor.sk1")},
        {.id = "flush.run", .place = at("f8", "dor9.dor.m4"), .gives = {"flush_clicked"},
         .hints = {"Look at the flush in the washroom.", "Operate it.", "Open the flush in the washroom and tap it."},
         .taps = tapSettle(kFlush + ".w1")},
        {.id = "pipe2.take", .place = at("f8", "dor9.dor.m4"), .needs = {"flush_clicked"}, .gives = {"pipe_taken2"},
         .takes = {object::SecondPipe},
         .hints = {"Look at the flush in the washroom.", "A pipe came loose.",
                   "Open the flush in the washroom and tap the pipe to take it."},
         .taps = tapSettle(kFlush + ".sk")},
        {.id = "tap.run", .place = at("f8", "dor9.dor.m2"), .gives = {"tap_clicked"},
         .hints = {"Look at the tap in the washroom.", "Turn the tap.", "Open the tap in the washroom and tap its handle."},
         .taps = tapSettle(kTap + ".w1")},
        {.id = "bottle.fill", .place = at("f8", "dor9.dor.m2"), .needs = {"tap_clicked"}, .held = {object::Bottle},
         .gives = {"bottle_hitted"}, .spends = {object::Bottle},
         .hints = {"Look at the running tap in the washroom.", "The bottle catches the water.",
                   "Select the bottle and tap under the tap."},
         .taps = use(object::Bottle, kTap + ".w2")},
        {.id = "water.take", .place = at("f8", "dor9.dor.m2"), .needs = {"bottle_hitted"}, .gives = {"water_taken"},
         .takes = {object::Water},
         .hints = {"Look under the tap in the washroom.", "The water is ready.",
                   "Open the tap in the washroom and tap the water to take it."},
         .taps = tapSettle(kTap + ".sk")},
        {.id = "colourbox.spray", .place = at("f8", "dor9.dor.m3"), .held = {object::Spray},
         .gives = {"spray_hitted", "colourbox_seen"}, .spends = {object::Spray},
         .hints = {"Look at the colour box in the washroom.", "The spray shows its hidden order.",
                   "Select the spray and tap the colour box."},
         .taps = use(object::Spray, kColourBox + ".w1")},
        {.id = "wheelslock.open", .place = at("f8", "dor9.dor.m1"), .needs = {"wheels_seen"}, .gives = {"wheels_used"},
         .hints = {"Look at the four-wheel lock in the washroom.", "The light in the server room showed its code.",
                   "Set the wheels to 4 3 7 6, the light's code: tap them, from the left, 3, 2, 6 and 5 times."},
         .taps = join({tapSettle(kWheelsLock + ".w2"), taps(kWheelsLock + ".d1", 3), taps(kWheelsLock + ".d2", 2),
                       taps(kWheelsLock + ".d3", 6), taps(kWheelsLock + ".d4", 5), {"settle"}})},
        {.id = "pipe1.take", .place = at("f8", "dor9.dor.m1"), .needs = {"wheels_used"}, .gives = {"pipe_taken1"},
         .takes = {object::FirstPipe},
         .hints = {"Look inside the open four-wheel lock in the washroom.", "A pipe lies inside.",
                   "Open the washroom's four-wheel lock and tap the pipe to take it."},
         .taps = tapSettle(kWheelsLock + ".sk")},
        // The inventory: objects opened and combined in the inspection panel.
        {.id = "camera.flash", .place = inspecting(object::Camera), .held = {object::Camera, object::Flash},
         .gives = {"flash_hitted"}, .spends = {object::Flash},
         .hints = {"Look at the camera in your inventory.", "The flash fits on it.",
                   "Select the camera, then the flash, and tap the camera's top."},
         .taps = use(object::Flash, "panel.@Symbol141_204.w1")},
        {.id = "camera.open", .place = inspecting(object::Camera), .needs = {"flash_hitted"}, .held = {object::Camera},
         .gives = {"camera_clicked"},
         .hints = {"Look at the camera in your inventory.", "Open it.", "Select the camera and tap its back to open it."},
         .taps = tapSettle("panel.@Symbol141_204.w2")},
        {.id = "camera.battery", .place = inspecting(object::Camera), .needs = {"camera_clicked"},
         .held = {object::Camera, object::Battery},
         .gives = {"battery_hitted"}, .spends = {object::Battery},
         .hints = {"Look at the open camera in your inventory.", "The battery goes in.",
                   "Select the camera, then the battery, and tap the open camera."},
         .taps = use(object::Battery, "panel.@Symbol141_204.w3")},
        {.id = "cam.take", .place = inspecting(object::Camera), .needs = {"battery_hitted"}, .held = {object::Camera},
         .gives = {"cam_taken"},
         .takes = {object::Cam}, .spends = {object::Camera},
         .hints = {"Look at the camera in your inventory.", "Its cam can be taken out.",
                   "Select the camera and tap the cam to take it."},
         .taps = tapSettle("panel.@Symbol141_204.sk")},
        {.id = "liquid.open", .place = inspecting(object::Liquid), .held = {object::Liquid},
         .gives = {"liquid_clicked"},
         .hints = {"Look at the liquid in your inventory.", "Open it.", "Select the liquid and tap its lid."},
         .taps = tapSettle("panel.@Symbol181_244.w1")},
        {.id = "newliquid.take", .place = inspecting(object::Liquid), .needs = {"liquid_clicked"},
         .held = {object::Liquid},
         .gives = {"newliquid_taken"}, .takes = {object::NewLiquid}, .spends = {object::Liquid},
         .hints = {"Look at the open liquid in your inventory.", "Take the new liquid.",
                   "Select the liquid and tap the new liquid to take it."},
         .taps = tapSettle("panel.@Symbol181_244.sk")},
        {.id = "water.liquid", .place = inspecting(object::Water), .held = {object::Water, object::NewLiquid},
         .gives = {"newliquid_hitted"},
         .spends = {object::NewLiquid},
         .hints = {"Look at the water in your inventory.", "The new liquid goes into it.",
                   "Select the water, then the new liquid, and tap the water."},
         .taps = use(object::NewLiquid, "panel.@Symbol142_207.w1")},
        {.id = "water.cap", .place = inspecting(object::Water), .needs = {"newliquid_hitted"},
         .held = {object::Water, object::Cap},
         .gives = {"cap_hitted"}, .spends = {object::Cap},
         .hints = {"Look at the water in your inventory.", "The cap closes it.",
                   "Select the water, then the cap, and tap the bottle's neck."},
         .taps = use(object::Cap, "panel.@Symbol142_207.w2")},
        {.id = "spray.take", .place = inspecting(object::Water), .needs = {"cap_hitted"}, .held = {object::Water},
         .gives = {"spray_taken"},
         .takes = {object::Spray}, .spends = {object::Water},
         .hints = {"Look at the water in your inventory.", "It is a spray now.",
                   "Select the water and tap the spray to take it."},
         .taps = tapSettle("panel.@Symbol142_207.sk")},
        {.id = "tube.open.lamp", .place = inspecting(object::Tube), .held = {object::Tube}, .gives = {"bulb_clicked"},
         .hints = {"Look at the tube in your inventory.", "Open it.", "Select the tube and tap its end."},
         .taps = tapSettle("panel.@Symbol152_238.w1")},
        {.id = "tube.bowl", .place = inspecting(object::Tube), .needs = {"bulb_clicked"},
         .held = {object::Tube, object::Bowl},
         .gives = {"bowl_hitted"}, .spends = {object::Bowl},
         .hints = {"Look at the open tube in your inventory.", "The bowl catches what is inside.",
                   "Select the tube, then the bowl, and tap the open tube."},
         .taps = use(object::Bowl, "panel.@Symbol152_238.w2")},
        {.id = "tube.pour", .place = inspecting(object::Tube), .needs = {"bowl_hitted"}, .held = {object::Tube},
         .gives = {"bulbagian_clicked"},
         .hints = {"Look at the tube over the bowl.", "Tip the tube.", "Select the tube and tap it to tip it out."},
         .taps = tapSettle("panel.@Symbol152_238.ww")},
        {.id = "tube.brush", .place = inspecting(object::Tube), .needs = {"bulbagian_clicked"},
         .held = {object::Tube, object::Brush},
         .gives = {"brush_hitted"}, .spends = {object::Brush},
         .hints = {"Look at the bowl of the tube in your inventory.", "The brush dips into it.",
                   "Select the tube, then the brush, and tap the bowl."},
         .taps = use(object::Brush, "panel.@Symbol152_238.w3")},
        {.id = "newbrush.take", .place = inspecting(object::Tube), .needs = {"brush_hitted"}, .held = {object::Tube},
         .gives = {"newbrush_taken"}, .takes = {object::NewBrush}, .spends = {object::Tube},
         .hints = {"Look at the tube in your inventory.", "The wet brush is ready.",
                   "Select the tube and tap the wet brush to take it."},
         .taps = tapSettle("panel.@Symbol152_238.sk")},
        {.id = "pen.open", .place = inspecting(object::Pen), .held = {object::Pen}, .gives = {"pen_clicked"},
         .hints = {"Look at the pen in your inventory.", "Open it.", "Select the pen and tap it to open it."},
         .taps = tapSettle("panel.@Symbol144_213.w1")},
        {.id = "pen.cell", .place = inspecting(object::Pen), .needs = {"pen_clicked"},
         .held = {object::Pen, object::Cell},
         .gives = {"cell_hitted"}, .spends = {object::Cell},
         .hints = {"Look at the open pen in your inventory.", "The cell goes in.",
                   "Select the pen, then the cell, and tap the open pen."},
         .taps = use(object::Cell, "panel.@Symbol144_213.w1")},
        {.id = "pen.close", .place = inspecting(object::Pen), .needs = {"cell_hitted"}, .held = {object::Pen},
         .gives = {"penagain_clicked"},
         .hints = {"Look at the pen with its cell.", "Close it.", "Select the pen and tap it to close it."},
         .taps = tapSettle("panel.@Symbol144_213.w2")},
        {.id = "newpen.take", .place = inspecting(object::Pen), .needs = {"penagain_clicked"}, .held = {object::Pen},
         .gives = {"newpen_taken"}, .takes = {object::NewPen}, .spends = {object::Pen},
         .hints = {"Look at the pen in your inventory.", "It is a new pen now.",
                   "Select the pen and tap the new pen to take it."},
         .taps = tapSettle("panel.@Symbol144_213.sk")},
        {.id = "slide.clean", .place = inspecting(object::Slide), .held = {object::Slide, object::NewBrush},
         .gives = {"newbrush_hitted"}, .spends = {object::NewBrush},
         .hints = {"Look at the slide in your inventory.", "The wet brush cleans it.",
                   "Select the slide, then the wet brush, and tap the slide."},
         .taps = use(object::NewBrush, "panel.@Symbol152_247.w1")},
        {.id = "print.take", .place = inspecting(object::Slide), .needs = {"newbrush_hitted"}, .held = {object::Slide},
         .gives = {"print_taken"}, .takes = {object::Print}, .spends = {object::Slide},
         .hints = {"Look at the slide in your inventory.", "It made a print.",
                   "Select the slide and tap the print to take it."},
         .taps = tapSettle("panel.@Symbol152_247.sk")},
        {.id = "machine.card", .place = inspecting(object::CardMachine), .held = {object::CardMachine, object::Card},
         .gives = {"card_hitted"}, .spends = {object::Card},
         .hints = {"Look at the card machine in your inventory.", "The card from the office's wall safe goes in.",
                   "Select the card machine, then the card, and tap its slot."},
         .taps = use(object::Card, "panel.@Symbol150_230.w1")},
        {.id = "id.take", .place = inspecting(object::CardMachine), .needs = {"card_hitted"},
         .held = {object::CardMachine}, .gives = {"id_taken"},
         .takes = {object::IdCard},
         .hints = {"Look at the card machine in your inventory.", "It gave out an ID card.",
                   "Select the card machine and tap the ID card to take it."},
         .taps = tapSettle("panel.@Symbol150_230.sk")},
        {.id = "machine.switch", .place = inspecting(object::CardMachine), .needs = {"id_taken"},
         .held = {object::CardMachine},
         .gives = {"machine_clicked"},
         .hints = {"Look at the card machine in your inventory.", "Turn its switch.",
                   "Select the card machine and tap its switch."},
         .taps = tapSettle("panel.@Symbol150_230.ww")},
        {.id = "machine.id", .place = inspecting(object::CardMachine), .needs = {"machine_clicked"},
         .held = {object::CardMachine, object::IdCard},
         .gives = {"id_hitted"}, .spends = {object::IdCard},
         .hints = {"Look at the card machine in your inventory.", "The ID card goes into its reader.",
                   "Select the card machine, then the ID card, and tap the reader."},
         .taps = use(object::IdCard, "panel.@Symbol150_230.w2")},
        {.id = "printcard.take", .place = inspecting(object::CardMachine), .needs = {"id_hitted"},
         .held = {object::CardMachine},
         .gives = {"printcard_taken"}, .takes = {object::PrintCard},
         .hints = {"Look at the card machine in your inventory.", "It gave out a print card.",
                   "Select the card machine and tap the print card to take it."},
         .taps = tapSettle("panel.@Symbol150_230.sk1")},
        {.id = "machine.printcard", .place = inspecting(object::CardMachine), .needs = {"printcard_taken"},
         .held = {object::CardMachine, object::PrintCard},
         .gives = {"printcard_hitted"}, .spends = {object::PrintCard},
         .hints = {"Look at the card machine in your inventory.", "The print card goes in.",
                   "Select the card machine, then the print card, and tap its slot."},
         .taps = use(object::PrintCard, "panel.@Symbol150_230.w3")},
        {.id = "newid.take", .place = inspecting(object::CardMachine), .needs = {"printcard_hitted"},
         .held = {object::CardMachine},
         .gives = {"newid_taken"}, .takes = {object::NewIdCard}, .spends = {object::CardMachine},
         .hints = {"Look at the card machine in your inventory.", "The new ID card is ready.",
                   "Select the card machine and tap the new ID card to take it."},
         .taps = tapSettle("panel.@Symbol150_230.sk2")},
    };
}

}  // namespace

// Built at the first call and kept until the program ends, so references, Step pointers and string
// views into it stay valid. If two threads arrive together, the language lets one build it while
// the other waits. The build reads the selector strings above, which are themselves set up at
// program start, so a static object in another source file must not call this from its
// constructor.
const std::vector<Step>& gameSteps() {
    static const std::vector<Step> steps = table();
    return steps;
}

// Walks the table from the top and returns the first match, or null for an unknown id, so a second
// row with the same id could not be found. The row lift.ride must keep its name: intoSide and
// nextStep look it up and use the pointer without testing it.
const Step* stepNamed(std::string_view id) {
    for (const Step& s : gameSteps())
        if (s.id == id) return &s;
    return nullptr;
}

namespace {

/// A view as the steps see it.
struct ViewInfo {
    // The same labels stand in the places of the steps and in the state's pframe, and they are
    // compared as text, so a renamed view has to change in all of them.
    std::string_view label;
    std::string_view needs;  ///< the flag that opens the way into the view; empty for none
};

/// The views in the arrows' chain order (reception, lift lobby, office, lounge, corridor, meeting room,
/// washroom), then the two side views (the break room upstairs, the server room).
constexpr ViewInfo kViews[] = {
    {"main", ""}, {"f1", ""}, {"f2", ""}, {"f3", ""}, {"f5", ""}, {"f7", ""}, {"f8", ""},
    {"f4", "chip_fixed"}, {"f6", "key_hitted"},
};
/// Views 0..6 of kViews are joined by the Left and Right arrows.
constexpr int kChainLength = 7;

/// The place of a view on the arrows' chain, or -1 for a side view.
int chainIndex(std::string_view view) {
    // Looks at the first kChainLength entries only, so the order of kViews is the map itself: f5
    // is at 4 and f8 at 6, and the difference of two places is the number of arrow taps between
    // them. An unknown label gives -1 just as a side view does, so routeBetween tests both labels
    // with viewInfo first.
    for (int i = 0; i < kChainLength; ++i)
        if (kViews[i].label == view) return i;
    return -1;
}

/// The view with this label, or null.
const ViewInfo* viewInfo(std::string_view view) {
    // An empty label, which inspection steps and the rows without a place have, matches nothing.
    // flagsMet and missingNeeds then get null and ask for no way in.
    for (const ViewInfo& v : kViews)
        if (v.label == view) return &v;
    return nullptr;
}

/// Along the chain from one view to another, by arrows.
std::vector<std::string> alongChain(int from, int to) {
    // Both ends must be places on the chain, 0 to 6. From 2 to 4 the result is Right_btn, settle,
    // Right_btn, settle; with equal ends it is empty.
    std::vector<std::string> out;
    // Moves by one towards the target from either side, so i meets it exactly and the test for
    // inequality ends the loop.
    for (int i = from; i != to; i += to > from ? 1 : -1) {
        out.push_back(to > from ? "tap Right_btn" : "tap Left_btn");
        // Each arrow settles before the next, since the next tap has to act on the view just
        // reached.
        out.push_back("settle");
    }
    return out;
}

/// The view on the chain that a side view hangs off.
std::string_view sideOf(std::string_view view) { return view == "f4" ? "f1" : view == "f6" ? "f5" : view; }

/// From the chain into a side view: through the open server room door, or by the lift (called already or not).
std::vector<std::string> intoSide(std::string_view view, const StepRecord& record) {
    // Starts from f5, whose container dor6 holds the door. routeBetween has already made sure that
    // key_hitted is set, so the door is open.
    if (view == "f6") return {"tap dor6.dor.m1.ww", "settle"};
    // Any label but f6 is taken as f4 from here on; routeBetween calls this for the two side views
    // only.
    const Step& lift = *stepNamed("lift.ride");
    // Once played is set the keypad is not needed: the lift's close-up is opened and its door
    // tapped. Before that the row's own commands are used, with their four taps on the keypad.
    // Neither list ends with a Down_btn, as the ride itself leaves the close-up.
    if (record.flag("played")) return {"tap dor2.dor.m2", "settle", "tap dor2.dor.m2.door.w1", "settle"};
    return actionOf(lift);
}

/// The record holds every object the step uses, as many pieces as it uses.
bool heldEnough(const Step& step, const StepRecord& record) {
    // Counts how often each object is listed, as a step may use several pieces of one.
    // coffee.glasses lists Glass twice, which makes the count 2, so a record with one glass is
    // refused. For an object without a counter pieces gives 0 or 1.
    std::map<int, int> wanted;
    for (int n : step.held) ++wanted[n];
    for (auto [n, count] : wanted)
        if (record.pieces(n) < count) return false;
    // An empty held list comes straight here: a step that uses no object has enough.
    return true;
}

/// The step's flags needed, its one-of flags and its view's way in are set.
bool flagsMet(const Step& step, const StepRecord& record) {
    // unless is not looked at here, and must not be: checkFlagsNeeds also calls this for steps
    // already done, and the flag of a poured drink is itself in the unless list of its pour.first
    // row. That row would then look as if it could never have happened.
    for (std::string_view f : step.needs)
        if (!record.flag(f)) return false;
    // An empty needsAny sets no condition. The test for it is needed because none_of is true for
    // an empty list and would refuse every step that has none.
    if (!step.needsAny.empty() &&
        std::none_of(step.needsAny.begin(), step.needsAny.end(), [&](std::string_view f) { return record.flag(f); }))
        return false;
    // A step inherits the condition of its view, so the rows need not repeat it: glass1.take lists
    // no needs, yet it is refused until chip_fixed is set, and the rows in f6 are refused until
    // key_hitted is.
    if (const ViewInfo* v = viewInfo(step.place.view); v && !v->needs.empty() && !record.flag(v->needs))
        return false;
    return true;
}

/// A flag that rules the step out is set.
bool gone(const Step& step, const StepRecord& record) {
    // False for an empty list. Setting tea_hitted rules out all four pour.first rows at once,
    // those of the drinks still in hand included, and the pour rows take over for them.
    return std::any_of(step.unless.begin(), step.unless.end(), [&](std::string_view f) { return record.flag(f); });
}

/// A step the player does that the record keeps for good.
bool isProgress(const Step& step) { return step.kind == StepKind::Action; }

}  // namespace

// An absent name reads as false, and the lookup does not add it. The same goes for a misspelt
// name, so a typing error in a row's needs shows up as a step that never becomes possible.
bool StepRecord::flag(std::string_view name) const {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
}

// The counter wins over the strip, as a counted object has one entry in array however many pieces
// it stands for: two coins are one entry and a count of 2. For the other objects the strip answers
// with 0 or 1.
int StepRecord::pieces(int n) const {
    if (auto it = counts.find(n); it != counts.end()) return it->second;
    return std::find(array.begin(), array.end(), n) != array.end() ? 1 : 0;
}

namespace {

/// The counter key of a counted object, or null.
const char* countKey(int n) {
    // The pairs must match countOf in the inventory, which leads to the same three counters in
    // MyVar. Callers also use null as the sign of an object that is not counted.
    return n == object::Coins   ? "IconCount"
           : n == object::Cards ? "IconCount1"
           : n == object::Glass ? "IconCount2"
                                : nullptr;
}

/// A whole number from a state field or a stored value (stored numbers are doubles).
int wholeNumber(const nlohmann::json& v) { return v.is_number() ? static_cast<int>(v.get<double>()) : 0; }

/// Every flag the steps name.
const std::set<std::string_view>& stepFlags() {
    // Gathered once, at the first call, which also builds the table if that has not happened yet.
    // The set keeps each name once and sorted as text, so checkFlagsNeeds reports its problems in
    // that order and not in the table's.
    static const std::set<std::string_view> names = [] {
        std::set<std::string_view> all;
        for (const Step& s : gameSteps()) {
            // The names in needsAny, in unless and in kViews are not collected. Each of them is
            // also in some step's gives, and must stay so: a flag named in those lists alone would
            // not be read into a record and would count as unset.
            all.insert(s.gives.begin(), s.gives.end());
            all.insert(s.needs.begin(), s.needs.end());
        }
        return all;
    }();
    return names;
}

}  // namespace

// Takes a missing field, or one of the wrong type, as unset, 0 or empty, so a partial state still
// becomes a record and is left to the checks to judge. contains comes before each access, because
// reading an absent key of a const JSON object with the index operator is undefined.
StepRecord StepRecord::fromFields(const nlohmann::json& fields) {
    StepRecord record;
    // Loads just the flags that the steps name; other flags in the state do not reach the record
    // and cannot cause a problem.
    for (std::string_view name : stepFlags()) {
        std::string key(name);
        // glassNum is a number in the state, which handOutGlasses moves from 0 to 1, and a value
        // other than 1 counts as not set. The other flags count only as a JSON true, so a 1 stored
        // for one of them would read as false.
        if (name == "glassNum") record.flags[key] = fields.contains(key) && wholeNumber(fields[key]) == 1;
        else record.flags[key] = fields.contains(key) && fields[key].is_boolean() && fields[key].get<bool>();
    }
    // Keeps the order of the strip, though the checks only ask whether a number is in it. An entry
    // that is not a number becomes 0, which is no object, as they are numbered from 1.
    if (fields.contains("array") && fields["array"].is_array())
        for (const auto& n : fields["array"]) record.array.push_back(wholeNumber(n));
    // Writes an entry for each counted object even when its field is absent, so that pieces finds
    // a counter, here 0, and does not fall back to the strip.
    for (int n : {object::Coins, object::Cards, object::Glass}) {
        const char* key = countKey(n);
        record.counts[n] = fields.contains(key) ? wholeNumber(fields[key]) : 0;
    }
    // The checks make no use of the view; nextStep does, to prefer a step near the player. Without
    // the field the record's view stays as it was constructed.
    if (fields.contains("pframe") && fields["pframe"].is_string()) record.view = fields["pframe"].get<std::string>();
    return record;
}

// Joins the two halves of a running game, the fields of MyVar and the strip's list, which is
// passed in, and then goes through fromFields. A live state and a stored one are thus read by the
// same rules. The values are copied, so the record does not follow later changes in the game.
StepRecord StepRecord::current(const std::vector<int>& array) {
    nlohmann::json fields = MyVar::toJson();
    fields["array"] = array;
    return fromFields(fields);
}

// A step is known by its flags alone; nothing tells which row was carried out. printer.run is done
// when both printer_clicked and system_seen are set, and juice_hitted1 makes juice1.pour.first and
// juice1.pour done together. An empty gives list would count as done from the start, so each row
// needs at least one flag.
bool stepDone(const Step& step, const StepRecord& record) {
    return std::all_of(step.gives.begin(), step.gives.end(), [&](std::string_view f) { return record.flag(f); });
}

// Adds up the done steps as plain sums: coin1.take and coin2.take give 2, card1.buy takes 1 away,
// so Coins ends at 1. The order of the steps plays no part, and a contradictory record can leave a
// negative number. Objects that no done step touches are absent from the map.
std::map<int, int> piecesLeft(const StepRecord& record) {
    std::map<int, int> pieces;
    std::set<std::vector<std::string_view>> counted;
    for (const Step& s : gameSteps()) {
        // The insert fails for a gives list seen before, which is how two rows for one event count
        // once. Without it a first juice taken and poured would come to 1 - 2 = -1, as both of its
        // pour rows are done. The lift's row is passed over; it neither takes nor spends anything.
        if (s.kind == StepKind::Way || !stepDone(s, record) || !counted.insert(s.gives).second) continue;
        for (int n : s.takes) ++pieces[n];
        for (int n : s.spends) --pieces[n];
    }
    return pieces;
}

namespace {

using Problems = std::vector<std::string>;

/// "a, b, c".
std::string joined(const std::vector<std::string_view>& names) {
    std::string out;
    // The separator goes before each name but the first, which is told by out still being empty.
    // An empty list gives an empty text.
    for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

/// The flags a step needs that the record lacks (its view's way in included).
std::vector<std::string_view> missingNeeds(const Step& step, const StepRecord& record) {
    // Has to follow the same three conditions as flagsMet, so that the list is empty exactly when
    // flagsMet is true. With a condition added there alone, checkFlagsNeeds would report a problem
    // and name no missing flag in it.
    std::vector<std::string_view> missing;
    for (std::string_view f : step.needs)
        if (!record.flag(f)) missing.push_back(f);
    // Any one of these flags would do, so the first stands for the group: for glasses.handout that
    // is juice_hitted1.
    if (!step.needsAny.empty() && std::none_of(step.needsAny.begin(), step.needsAny.end(),
                                               [&](std::string_view f) { return record.flag(f); }))
        missing.push_back(step.needsAny.front());
    // The way into the view is named like any other need, so a glass taken without the lift's
    // chips reads as lacking chip_fixed.
    if (const ViewInfo* v = viewInfo(step.place.view); v && !v->needs.empty() && !record.flag(v->needs))
        missing.push_back(v->needs);
    return missing;
}

/// Every flag set has a step giving it whose needs are set too.
void checkFlagsNeeds(const StepRecord& record, Problems& out) {
    // Relies on flags staying set: what a step needed must still be set long after the step is
    // done. With key_taken set and money_clicked not, the message reads: key_taken is set, but
    // money_clicked, which it needs, is not.
    for (std::string_view name : stepFlags()) {
        if (!record.flag(name)) continue;
        // first is kept for the wording of the message, while met tells whether some step giving
        // the flag could have happened; one is enough. juice_hitted1 has two such rows, and since
        // juice1.pour.first needs no flag, that one passes with nothing else set.
        const Step* first = nullptr;
        bool met = false;
        for (const Step& s : gameSteps()) {
            if (std::find(s.gives.begin(), s.gives.end(), name) == s.gives.end()) continue;
            first = first ? first : &s;
            met = met || flagsMet(s, record);
        }
        // A flag that no step gives leaves first null and is passed over, as there is no row to
        // measure it by.
        if (first && !met)
            out.push_back(std::string(name) + " is set, but " + joined(missingNeeds(*first, record)) +
                          ", which it needs, is not");
    }
}

/// What the game does at once has been done; and a step's flags are all set or none.
void checkWholeSteps(const StepRecord& record, Problems& out) {
    for (const Step& s : gameSteps()) {
        // How many of the step's flags are set, none, some or all, decides both tests below.
        size_t set = std::count_if(s.gives.begin(), s.gives.end(), [&](std::string_view f) { return record.flag(f); });
        // A Follows row happens as soon as its needs are met, so met needs with none of its flags
        // set are a contradiction. Some flags set but not all falls to the next test, which keeps
        // the same gap from being reported twice. Settles rows are not tested here: the panel's
        // closing calls handOutGlasses, so a drink may be poured while glassNum is still 0.
        if (s.kind == StepKind::Follows && flagsMet(s, record) && set == 0)
            out.push_back(std::string(s.gives.front()) + " is not set, though " + std::string(s.id) + "'s needs are");
        // The flags of one step are set together, so having only a part of them is a
        // contradiction, with one message for each flag that lacks. With all_glass_hitted set and
        // cups_seen not, the message names cups_seen and glasses.full. The lift's two flags may
        // differ, as its row is a Way.
        if (s.kind != StepKind::Way && set > 0 && set < s.gives.size())
            for (std::string_view f : s.gives)
                if (!record.flag(f))
                    out.push_back(std::string(f) + " is not set, though the rest of " + std::string(s.id) + " is");
    }
}

/// Every object is held as many times as the steps done took and spent it.
void checkObjectsHeld(const StepRecord& record, Problems& out) {
    // Not const, because the lookup below adds a 0 for each object that no done step touched.
    std::map<int, int> expected = piecesLeft(record);
    // Walks the object numbers and not the map, so that an object lying in the strip without any
    // step having taken it is found too.
    for (int n = 1; n <= object::kCount; ++n) {
        int want = expected[n];
        bool inArray = std::find(record.array.begin(), record.array.end(), n) != record.array.end();
        const std::string object = "object " + std::to_string(n);
        // A counted object is tested twice: its counter against the sum of the steps, then the
        // strip against its counter. Both can fail for one object and give two messages.
        if (const char* key = countKey(n)) {
            int have = record.pieces(n);
            if (have != want)
                out.push_back(std::string(key) + " is " + std::to_string(have) + ", but the pieces of " + object +
                              " taken and spent leave " + std::to_string(want));
            // The strip shows the icon just as long as the counter is above 0: takeCountedPiece
            // adds it with the first piece, and spendCounted removes it when none is left. The
            // comparison is with have and not with want, so a counter of 2 where 1 is due gives
            // one message, not two.
            if (inArray != (have > 0))
                out.push_back("array " + std::string(inArray ? "holds " : "lacks ") + object + " while " + key +
                              " is " + std::to_string(have));
        } else if (inArray != (want > 0)) {
            // Without a counter the strip is the only evidence. Once the key is taken and spent
            // its sum is 0, so finding it in the strip is a problem; between key.take and
            // door.unlock the sum is 1, and missing it is one.
            out.push_back("array " + std::string(inArray ? "holds " : "lacks ") + object + ", but the steps done " +
                          (want > 0 ? "leave it held" : "used it up or never took it"));
        }
    }
}

/// Every object a step still to come uses is held or still to be had.
void checkObjectsObtainable(const StepRecord& record, Problems& out) {
    // Both maps hold sums over all the steps still to come, whatever their order. The question is
    // whether the pieces suffice in total, not whether each arrives in time.
    std::map<int, int> toUse, toHave;
    std::set<std::vector<std::string_view>> coming;
    for (const Step& s : gameSteps()) {
        // The insert has to stay last. After a first drink the pour.first rows are gone but stand
        // earlier in the table; if they entered their gives list before being skipped, the pour
        // rows with the same list would be passed over, and the drinks left would not count as
        // needed.
        if (s.kind == StepKind::Way || stepDone(s, record) || gone(s, record) || !coming.insert(s.gives).second)
            continue;
        // Counts what is spent, not what is held: an object that is merely held, like the camera
        // while the flash is fitted, can serve again in later steps.
        for (int n : s.spends) ++toUse[n];
        for (int n : s.takes) ++toHave[n];
    }
    for (auto [n, count] : toUse) {
        // At the start the two card purchases use 2 coins, with none held and 2 still to be taken,
        // and 0 + 2 covers them. With coin1.take done but its coin gone it would be 0 + 1, which
        // is short. toHave is not the map being walked, so an entry added by this lookup does not
        // disturb the loop.
        int canHave = record.pieces(n) + toHave[n];
        if (canHave < count)
            out.push_back("object " + std::to_string(n) + " is still used " + std::to_string(count) +
                          " times, but only " + std::to_string(canHave) + " can be had (array" +
                          (countKey(n) ? std::string(", ") + countKey(n) : "") + ")");
    }
}

}  // namespace

// Runs the four checks in a fixed order, each adding its messages to one list, so a single wrong
// field can show up in several of them. The possible steps are worked out only when that list is
// empty. A report with no possible steps therefore means a finished game only if consistent is
// true as well. The record is not changed.
StepReport checkSteps(const StepRecord& record) {
    StepReport report;
    checkFlagsNeeds(record, report.problems);
    checkWholeSteps(record, report.problems);
    checkObjectsHeld(record, report.problems);
    checkObjectsObtainable(record, report.problems);
    report.consistent = report.problems.empty();
    if (!report.consistent) return report;
    // Follows and Settles rows are dropped because the player does not carry them out; the lift's
    // row, a Way, stays in until both its flags are set. gone is asked separately, since flagsMet
    // does not see unless: after a first poured drink the pour.first rows still have their needs
    // met and are refused by gone alone.
    for (const Step& s : gameSteps())
        if (s.kind != StepKind::Follows && s.kind != StepKind::Settles && !stepDone(s, record) && !gone(s, record) &&
            flagsMet(s, record) && heldEnough(s, record))
            report.possible.push_back(s.id);
    return report;
}

// Returns null both for an inconsistent record and when no step is open, so a caller that must
// tell the two apart needs checkSteps as well. Otherwise a step that can be done in the present
// view or in the inventory comes before an earlier row elsewhere, and the table's order decides
// among equals. The result points into the table and is not to be freed.
const Step* nextStep(const StepRecord& record) {
    StepReport report = checkSteps(record);
    if (!report.consistent) return nullptr;
    // first is the earliest possible step of the table, here the earliest one that needs no walk.
    // In a new game with the view f2, first becomes lines.clue in the reception and here becomes
    // brush.take in the office, so brush.take is returned.
    const Step* first = nullptr;
    const Step* here = nullptr;
    for (std::string_view id : report.possible) {
        // The ids come from the table itself, so this lookup finds its row and the pointer can be
        // used untested.
        const Step* s = stepNamed(id);
        // Passes over the lift, which is possible as soon as chip_fixed is set; it is put forward
        // below, and only when the chosen step lies upstairs.
        if (!isProgress(*s)) continue;
        if (!first) first = s;
        // An inspection step has no view of its own and counts as near from anywhere, since the
        // inventory goes along with the player.
        if (!here && (s->place.view == record.view || s->place.inspected)) here = s;
    }
    const Step* next = here ? here : first;
    const Step* lift = stepNamed("lift.ride");
    // A step in f4 is possible only with chip_fixed set, which is also the lift's one need, so the
    // lift can be ridden whenever this applies. After the first ride the step itself is returned,
    // and routeBetween includes the lift in the way there. next is tested first, as it is null
    // when nothing is possible.
    if (next && next->place.view == "f4" && record.view != "f4" && !stepDone(*lift, record)) return lift;
    return next;
}

// The containers are numbered one above the views: main is dor1, f1 is dor2 and f8 is dor9. A
// label other than main must be one letter followed by a number, as std::stoi throws on other text
// and substr(1) on an empty label. actionOf returns before it gets here for a step without a view.
std::string viewContainer(std::string_view view) {
    if (view == "main") return "dor1";
    return "dor" + std::to_string(std::stoi(std::string(view.substr(1))) + 1);
}

// Starts in the step's own view with no close-up open; the way to that view is left to
// routeBetween. The list opens the place level by level, plays the step's taps and closes what is
// still open. A row without place and taps, such as screws.out, gives an empty list.
std::vector<std::string> actionOf(const Step& step) {
    std::vector<std::string> out;
    const StepPlace& p = step.place;
    // 0 stands for no inspection, as the objects are numbered from 1.
    if (p.inspected) {
        // Tapping the icon selects the object and opens its panel in one go.
        out = {"tap pannals.content.md" + std::to_string(p.inspected), "settle"};
        out.insert(out.end(), step.taps.begin(), step.taps.end());
        // The closing tap is part of the step: it clears the selection through prev, hands out the
        // glasses after a first drink, and lets the next object open its own frame, which
        // openInspection refuses while another object's is shown.
        out.insert(out.end(), {"tap panel.btn", "settle"});
        return out;
    }
    // Each ".mN" of the close-up's selector is a hotspot to open, the top one first.
    std::string closeUp(p.closeUp);
    // dor7.dor.m1.dor.m2 gives two levels, dor7.dor.m1 and the whole text; dor2.dor.m1 gives one,
    // and an empty close-up none. The search takes any .m for a hotspot, so no other part of a
    // close-up's selector may begin with that letter.
    std::vector<std::string> levels;
    for (size_t at = closeUp.find(".m"); at != std::string::npos; at = closeUp.find(".m", at + 1)) {
        // The search for the closing dot starts behind the dot just found. At the last level there
        // is none, and substr then takes the text to its end.
        size_t end = closeUp.find('.', at + 1);
        levels.push_back(closeUp.substr(0, end));
    }
    // Outer before inner, each one settled, since the inner hotspot lies inside the close-up that
    // the outer one opens.
    for (const std::string& level : levels) out.insert(out.end(), {"tap " + level, "settle"});
    out.insert(out.end(), step.taps.begin(), step.taps.end());
    // There is nothing to close in two cases: a step marked StepCloses::All, like the lift or the
    // server room's door, leaves its close-ups by itself, and a step in the view itself, like
    // glass1.take, has opened none.
    if (step.closes == StepCloses::All || levels.empty()) return out;
    // An inner close-up is left by the outer one's dd_btn, for example dor7.dor.m1.dd_btn.
    // StepCloses::Level skips this tap, as pipes.solve has left the inner level by itself. With a
    // single level the mark makes no difference, since only Down_btn is used there.
    if (levels.size() > 1 && step.closes == StepCloses::Nothing)
        out.insert(out.end(), {"tap " + levels.front() + ".dd_btn", "settle"});
    // The outer close-up is left last, by the Down_btn of the view's container; for a step in f6
    // that is dor7.Down_btn.
    out.insert(out.end(), {"tap " + viewContainer(p.view) + ".Down_btn", "settle"});
    return out;
}

// Gives an empty list when no walk is needed and nullopt when there is no way, so callers must
// tell the two apart. A route has up to three parts: out of a side view, along the chain, into a
// side view. From f6 to f4 that is one Left_btn to f5, three more to f1, and then the lift.
std::optional<std::vector<std::string>> routeBetween(std::string_view from, std::string_view to,
                                                     const StepRecord& record) {
    // An empty target is that of an inspection step, which can be done from any view.
    if (from == to || to.empty()) return std::vector<std::string>{};
    const ViewInfo* target = viewInfo(to);
    // Has to come before the calls of chainIndex, whose -1 for an unknown label would be taken for
    // a side view.
    if (!target || !viewInfo(from)) return std::nullopt;
    // Only the target is tested for its way in; the player already stands in the view the route
    // starts from.
    if (!target->needs.empty() && !record.flag(target->needs)) return std::nullopt;
    std::vector<std::string> out;
    std::string_view start = from;
    if (chainIndex(from) < 0) {  // out of a side view, back to where it hangs off
        // Left_btn leads back to the chain from both side views, from f4 to f1 and from f6 to f5,
        // and start then stands for the view reached.
        out = {"tap Left_btn", "settle"};
        start = sideOf(from);
    }
    // sideOf leaves a chain view as it is, so one call serves both kinds of target. start lies on
    // the chain by now, which alongChain requires.
    std::vector<std::string> along = alongChain(chainIndex(start), chainIndex(sideOf(to)));
    out.insert(out.end(), along.begin(), along.end());
    if (chainIndex(to) < 0) {
        // Added last, since both ways in begin at the chain view that sideOf names for the target.
        std::vector<std::string> in = intoSide(to, record);
        out.insert(out.end(), in.begin(), in.end());
    }
    return out;
}

namespace {

/// The names as a JSON list.
nlohmann::json texts(const std::vector<std::string_view>& names) {
    // Begins as an explicit array, so that no names give an empty JSON list and not a null. Each
    // name is copied into a string that the JSON owns.
    nlohmann::json out = nlohmann::json::array();
    for (std::string_view n : names) out.push_back(std::string(n));
    return out;
}

/// A step's row as the driver's `step` tells it.
nlohmann::json rowJson(const Step& s) {
    // A list made up of pairs that begin with a text becomes a JSON object. kind, unless and
    // closes are not among the fields, though closes has its effect on the action. That action
    // includes the taps that open and close the place, but not the route to the step's view.
    return {{"id", std::string(s.id)},
            {"view", std::string(s.place.view)},
            {"closeUp", std::string(s.place.closeUp)},
            {"inspected", s.place.inspected},
            {"needs", texts(s.needs)},
            {"needsAny", texts(s.needsAny)},
            {"held", s.held},
            {"gives", texts(s.gives)},
            {"takes", s.takes},
            {"spends", s.spends},
            {"hints", texts({s.hints.begin(), s.hints.end()})},
            {"action", actionOf(s)}};
}

}  // namespace

// Both commands only report: they neither change the game nor carry out a step. runtime is
// captured by reference, so it must live as long as the steps command can be called.
void addStepsCommand(rt::Driver& driver, rt::Runtime& runtime) {
    driver.addCommand("steps", [&runtime](const rt::Driver::Args& a) {
        if (!a.empty()) throw rt::DriverError("usage: steps");
        // Looked up at each call and not captured, so the command answers for the game running at
        // that moment, and refuses when there is none.
        rt::MovieClip* root = runtime.stage().mainTimeline();
        if (!root) throw rt::DriverError("no game runs");
        // Taken once, so that the problems, the next step and the steps done all speak of the same
        // state.
        StepRecord record = StepRecord::current(inventoryHost(*root).held());
        StepReport report = checkSteps(record);
        // nextStep runs the checks again for itself. Its null, for a contradiction or for nothing
        // left to do, becomes a JSON null in the answer.
        const Step* next = nextStep(record);
        std::vector<std::string_view> done;
        // Follows and Settles rows are listed here, though they are not offered as possible steps.
        // Rows that share their flags appear together: with tea_hitted set, both tea.pour.first
        // and tea.pour are in the list.
        for (const Step& s : gameSteps())
            if (s.kind != StepKind::Way && stepDone(s, record)) done.push_back(s.id);
        return nlohmann::json{{"consistent", report.consistent},
                              {"problems", report.problems},
                              {"possible", texts(report.possible)},
                              {"next", next ? nlohmann::json(std::string(next->id)) : nlohmann::json(nullptr)},
                              {"done", texts(done)}};
    });
    // Captures nothing and needs no running game, as the answer comes from the table alone.
    driver.addCommand("step", [](const rt::Driver::Args& a) {
        if (a.size() != 1) throw rt::DriverError("usage: step ID");
        const Step* s = stepNamed(a[0]);
        if (!s) throw rt::DriverError("no step \"" + a[0] + "\"");
        return rowJson(*s);
    });
}

}  // namespace game
