#include "game/objects/members.h"

#include "game/objects/member_hooks.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/clip_registry.h"

namespace game {

namespace {

using M = MyVar;
using enum MemberKind;

/// A hotspot picture clip: frame 1 picks the later look in the view; each later look is a rest.
MemberRow hotspot(const char* className, std::vector<Progress> progress, std::vector<Rest> later = {}) {
    std::vector<Rest> rests = {rest(1)};
    for (const Progress& p : progress) {
        bool listed = false;
        for (const Rest& r : later) listed = listed || r.at.number == p.go.frame;
        if (!listed) rests.push_back(rest(p.go.frame));
    }
    rests.insert(rests.end(), later.begin(), later.end());
    return {className, Hotspot, std::move(progress), std::move(rests)};
}

/// A state picture: frame 1 picks the frame that matches the flags; every frame holds.
MemberRow statePicture(const char* className, std::vector<Progress> progress) {
    std::vector<Rest> rests = {rest(1)};
    for (const Progress& p : progress) rests.push_back(rest(p.go.frame));
    return {className, StatePicture, std::move(progress), std::move(rests)};
}

/// A clip with nothing but takes on its one frame.
MemberRow takeOnly(const char* className, std::vector<Control> takes) {
    return {className, CloseUp, {}, {rest(1, std::move(takes))}};
}

/// One of the screw board's four screws: the screw turns it out and stays selected for the next.
MemberRow screw(const char* className, bool& out) {
    return {className,
            CloseUp,
            {{&out, stopAt(16)}},
            {rest(1, {use("w1", object::Screw, &out, playFrom(2)).keepingObject().alsoRuns(screwTurning)}),
             rest({16, "s1"})},
            {animation(2, 15).endingWith(screwOut)}};
}

std::vector<MemberRow> operatedCloseUps() {
    return {
        {"Symbol84_567", CloseUp,  // tap: fills the bottle with water
         {{&M::bottle_hitted, stopAt(43)}, {&M::tap_clicked, stopAt(28)}},
         {rest(1, {click("w1", &M::tap_clicked, playFrom(2))}),
          rest({28, "s1"}, {use("w2", object::Bottle, &M::bottle_hitted, playFrom(29))}),
          rest(43, {take("sk", object::Water, &M::water_taken)})},
         {animation(2, 27), animation({29, "s2"}, 42)}},
        {"Symbol86_584", CloseUp,  // flush: frees the second pipe
         {{&M::flush_clicked, stopAt(22)}},
         {rest(1, {click("w1", &M::flush_clicked, playFrom(2))}),
          rest({22, "s1"}, {take("sk", object::SecondPipe, &M::pipe_taken2)})},
         {animation(2, 21)}},
        {"Symbol43_553", CloseUp,  // tube holder
         {{&M::tube_clicked, stopAt(16)}},
         {rest(1, {click("w1", &M::tube_clicked, playFrom(2))}), rest(16, {take("sk", object::Tube, &M::tube_taken)})},
         {animation(2, 15)}},
        {"Symbol325_175", CloseUp,  // money that hides the key
         {{&M::money_clicked, stopAt(10)}},
         {rest(1, {click("w1", &M::money_clicked, playFrom(2))}),
          rest({10, "s1"}, {take("sk", object::Key, &M::key_taken)})},
         {animation(2, 9)}},
        {"Symbol53_417", CloseUp,  // bag
         {{&M::bag_clicked, stopAt(5)}},
         {rest(1, {click("w1", &M::bag_clicked, playFrom(2))}),
          rest({5, "s1"}, {take("sk", object::Pendrive, &M::pendrive_taken)})},
         {animation(2, 4)}},
        {"Symbol107_600", CloseUp,  // fridge
         {{&M::fridge_clicked, stopAt(2)}},
         {rest(1, {click("w1", &M::fridge_clicked, stopAt(2))}), rest(2, {take("sk", object::Ice, &M::ice_taken)})}},
        {"Symbol109_604", CloseUp,  // microwave
         {{&M::micro_clicked, stopAt(23)}, {&M::ice_hitted, stopAt(22)}, {&M::microwave_clicked, stopAt(2)}},
         {rest(1, {click("w1", &M::microwave_clicked, stopAt(2))}),
          rest(2, {use("w2", object::Ice, &M::ice_hitted, playFrom(3))}),
          rest({22, "s1"}, {click("w3", &M::micro_clicked, stopAt(23))}),
          rest({23, "s2"}, {take("sk", object::Scissors, &M::scissor_taken)})},
         {animation(3, 21)}},
        {"Symbol118_623", CloseUp,  // pan holding the bowl; the take plays the pan's closing
         {{&M::bowl_taken, stopAt(15)}, {&M::pan_clicked, stopAt(6)}},
         {rest(1, {click("w1", &M::pan_clicked, playFrom(2))}),
          rest({6, "ss"}, {take("sk", object::Bowl, &M::bowl_taken, playFrom(7)).alsoRuns(panTakeStarted)}),
          rest({15, "s2"})},
         {animation(2, 5), animation({7, "s1"}, 14).releasedBy(panRelease)}},
        {"Symbol126_652", CloseUp,  // cut open with the scissors, holding a coin
         {{&M::scissor_hitted, stopAt(56)}},
         {rest(1, {use("w1", object::Scissors, &M::scissor_hitted, playFrom(2))}),
          rest(56, {countedTake("pt", object::Coins, &M::coin_taken1)})},
         {animation(2, 55)}},
        {"Symbol120_628", CloseUp,  // water flow that brings out a coin, by itself once the pipes work
         {{&M::flows, stopAt(28)}, {&M::pipes_used, playFrom(2)}},
         {rest(1), rest({28, "s1"}, {countedTake("pt", object::Coins, &M::coin_taken2)})},
         {animation(2, 27).setting(M::flows)}},
        {"Symbol115_617", CloseUp,  // card dispenser: a coin for each card
         {{&M::coin_hitted2, stopAt(81)}, {&M::card_taken1, stopAt(41)}, {&M::coin_hitted1, stopAt(40)}},
         {rest(1, {countedUse("w1", object::Coins, 1, &M::coin_hitted1, playFrom(2))}),
          rest({40, "s1"}, {countedTake("pt", object::Cards, &M::card_taken1, stopAt(41))}),
          rest({41, "s2"}, {countedUse("w2", object::Coins, 1, &M::coin_hitted2, playFrom(42))}),
          rest({81, "s4"}, {countedTake("pt1", object::Cards, &M::card_taken2)})},
         {animation(2, 39), animation({42, "s3"}, 80)}},
        {"Symbol113_612", CloseUp,  // juice machine: two glasses and a card
         {{&M::card_hitted2, stopAt(62)}, {&M::glass_hitted4, stopAt(2)}},
         {rest(1, {countedUse("w1", object::Glass, 2, &M::glass_hitted4, stopAt(2))}),
          rest(2, {countedUse("w2", object::Cards, 1, &M::card_hitted2, playFrom(3))}),
          rest({62, "s1"},
               {take("sk", object::FirstJuice, &M::juice_taken1), take("sk1", object::SecondJuice, &M::juice_taken2)})},
         {animation(3, 61)}},
        {"Symbol114_615", CloseUp,  // coffee machine: two glasses, a card, then run
         {{&M::coffee_clicked, stopAt(102)}, {&M::card_hitted1, stopAt(23)}, {&M::glass_hitted2, stopAt(2)}},
         {rest(1, {countedUse("w1", object::Glass, 2, &M::glass_hitted2, stopAt(2))}),
          rest(2, {countedUse("w2", object::Cards, 1, &M::card_hitted1, playFrom(3))}),
          rest({23, "s1"}, {click("w3", &M::coffee_clicked, playFrom(24))}),
          rest({102, "s3"}, {take("sk", object::Coffee, &M::coffee_taken), take("sk1", object::Tea, &M::tea_taken)})},
         {animation(3, 22), animation({24, "s2"}, 101)}},
        {"Symbol123_632", CloseUp,  // remote box: its colour-box board plays it from "s1" when solved
         {{&M::blocks_solved, stopAt(23)}},
         {rest(1, {click("w1", nullptr, stopAt(2))}), rest(2),
          rest({23, "s2"}, {take("sk", object::Remote, &M::remote_taken)})},
         {animation({3, "s1"}, 22)}},
        {"Symbol65_436", CloseUp,  // box with the rotary dial, which plays it from "s1" when solved
         {{&M::round_solved, stopAt(10)}},
         {rest(1, {click("w1", nullptr, stopAt(2))}), rest(2),
          rest({10, "s2"}, {take("sk", object::Card, &M::card_taken)})},
         {animation({3, "s1"}, 9)}},
        {"Symbol55_390", CloseUp,  // box of the line-connect board, which plays it on from 2 when solved
         {{&M::Lines_used, stopAt(5)}},
         {rest(1),
          rest({5, "s1"}, {take("sk", object::Screw, &M::screw_taken), take("sk1", object::Board, &M::board_taken)})},
         {animation(2, 4)}},
        {"Symbol28_513", CloseUp,  // device switched on with the remote
         {{&M::remote_hitted, stopAt(14)}},
         {rest(1, {use("w1", object::Remote, &M::remote_hitted, playFrom(2))}), rest(14).showing(M::blue_seen)},
         {animation(2, 13)}},
        {"Symbol59_561", CloseUp,  // colour box revealed by the spray
         {{&M::spray_hitted, stopAt(45)}},
         {rest(1, {use("w1", object::Spray, &M::spray_hitted, playFrom(2))}), rest(45).showing(M::colourbox_seen)},
         {animation(2, 44)}},
        {"Symbol82_485", CloseUp,  // socket for the cable
         {{&M::cable_hitted, stopAt(23)}},
         {rest(1, {use("w1", object::Cable, &M::cable_hitted, playFrom(2))}), rest(23)},
         {animation(2, 22)}},
        {"Symbol42_504", CloseUp,  // lock of the door to "f6": the close-up closes as the door opens
         {{&M::key_hitted, stopAt(27)}},
         {rest(1, {use("w1", object::Key, &M::key_hitted, playFrom(2))}), rest(27)},
         {animation(2, 26).endingWith(closeTheCloseUp)}},
        {"Symbol134_687", CloseUp,  // light switch that needs the plate
         {{&M::lights_on, stopAt(11)}, {&M::plate_hitted, stopAt(2)}},
         {rest(1, {use("w1", object::Plate, &M::plate_hitted, stopAt(2))}),
          rest(2, {click("w2", &M::lights_on, playFrom(3))}),
          rest({11, "s1"}).showing(M::wheels_seen)},
         {animation(3, 10)}},
        {"Symbol129_706", CloseUp,  // place lit by the new pen and the torch
         {{&M::torch_hitted, stopAt(23)}, {&M::newpen_hitted, stopAt(22)}},
         {rest(1, {use("w1", object::NewPen, &M::newpen_hitted, playFrom(2))}),
          rest({22, "s1"}, {use("w2", object::Torch, &M::torch_hitted, stopAt(23))}),
          rest({23, "s2"}).showing(M::diamond_seen)},
         {animation(2, 21)}},
        {"Symbol74copy_454", CloseUp,  // device that takes the cam
         {{&M::cam_clicked, stopAt(8)}, {&M::cam_hitted, stopAt(2)}},
         {rest(1, {use("w1", object::Cam, &M::cam_hitted, stopAt(2))}),
          rest(2, {click("w2", &M::cam_clicked, playFrom(3))}),
          rest({8, "s1"}).showing(M::early_seen)},
         {animation(3, 7)}},
        {"Symbol4_495", CloseUp,  // projector: works once the cable is in and the screen is down
         {{&M::project_clicked, stopAt(29)}, {&M::cable_hitted, stopAt(2)}},
         {rest(1),
          rest(2, {click("w1", &M::project_clicked, playFrom(3))
                       .offeredWhile(when(M::roll_opened))
                       .alsoRuns(pullDownScreen)}),
          rest({29, "s1"}).showing(M::early_seen1)},
         {animation(3, 28)}},
        {"Symbol52_186", CloseUp,  // printer
         {{&M::printer_clicked, stopAt(105)}, {&M::paper_hitted, stopAt(2)}},
         {rest(1, {use("w1", object::Paper, &M::paper_hitted, stopAt(2))}),
          rest({2, "s1"}, {click("w2", &M::printer_clicked, playFrom(3))}), rest({105, "s2"}).showing(M::system_seen)},
         {animation(3, 104)}},
        {"Symbol30_508", CloseUp,  // picture frame that takes the print and yields the card machine
         {{&M::glass_clicked, stopAt(46)}, {&M::print_hitted, stopAt(36)}, {&M::frame_clicked, stopAt(10)}},
         {rest(1, {click("w1", &M::frame_clicked, playFrom(2))}), rest({10, "ss"}, {click("ww", nullptr, stopAt(11))}),
          rest({11, "s1"}, {use("w2", object::Print, &M::print_hitted, playFrom(12))}),
          rest({36, "s3"}, {click("w3", &M::glass_clicked, playFrom(37))}),
          rest({46, "s5"}, {take("sk", object::CardMachine, &M::cardmachine_taken)})},
         {animation(2, 9), animation({12, "s2"}, 35), animation({37, "s4"}, 45)}},
        {"Symbol29_516", CloseUp,  // music player: the clue of the key sequence
         {{&M::music_clicked, stopAt(124)}},
         {rest(1, {click("w1", &M::music_clicked, playFrom(2))}), rest(124).showing(M::num_1323_seen)},
         {animation(2, 123)}},
        {"Symbol46_181", CloseUp,  // lines clue: its zoomed view is left only by its own back control
         {},
         {rest(1, {click("w1", nullptr, stopAt(2))}).arrowTo(Arrow::Show),
          rest(2, {click("ss", nullptr, stopAt(1))}).showing(M::Lines_seen).arrowTo(Arrow::Hide)}},
        {"Symbol37_405", CloseUp,  // lift door: opens once the lift is called; its doorway leads to "f4"
         {{&M::played, stopAt(60)}, {&M::lift_operated, playFrom(2)}},
         {rest(1), rest({60, "s1"}, {click("w1", nullptr, leaveTo("f4"))})},
         {animation(2, 59).setting(M::played)}},
        // Card reader of the exit door: its rest with the card in opens the door, also when a game saved
        // while the card went in is continued.
        {"Symbol137copy2_703", CloseUp,
         {{&M::newcard_hitted, stopAt(38)}},
         {rest(1, {click("w1", nullptr, stopAt(2))}),
          rest(2, {use("w2", object::NewIdCard, &M::newcard_hitted, playFrom(3))}),
          rest(38).entering(openExitDoor)},
         {animation(3, 37)}},
        screw("weretre_544", M::screw_hitted1),
        screw("rtetert_547", M::screw_hitted2),
        screw("rtrete_549", M::screw_hitted3),
        screw("retert_548", M::screw_hitted4),
    };
}

std::vector<MemberRow> takeOnlyClips() {
    return {
        takeOnly("Symbol116_626", {take("sk", object::Plate, &M::plate_taken)}),
        takeOnly("Symbol130_685", {take("sk", object::Battery, &M::battery_taken)}),
        takeOnly("Symbol63_427", {take("sk", object::Camera, &M::camera_taken)}),
        takeOnly("Symbol69_477", {take("sk", object::Paper, &M::paper_taken)}),
        takeOnly("Symbol60_425",
                 {take("sk", object::Brush, &M::brush_taken), take("sk1", object::Cable, &M::cable_taken)}),
        takeOnly("Symbol80copy2_483",
                 {take("sk", object::Flash, &M::flash_taken), take("sk1", object::Torch, &M::torch_taken)}),
    };
}

/// The inspection panel's frames 2-4 and 6-9: each turns the inspected object into a new one.
std::vector<MemberRow> inspectionCloseUps() {
    return {
        {"Symbol141_204", CloseUp,  // camera with flash and battery: cam
         {{&M::battery_hitted, stopAt(13)}, {&M::camera_clicked, stopAt(3)}, {&M::flash_hitted, stopAt(2)}},
         {rest(1, {use("w1", object::Flash, &M::flash_hitted, stopAt(2))}),
          rest(2, {click("w2", &M::camera_clicked, stopAt(3))}),
          rest(3, {use("w3", object::Battery, &M::battery_hitted, playFrom(4))}),
          rest({13, "s1"}, {takeRemoving("sk", object::Cam, &M::cam_taken, object::Camera)})},
         {animation(4, 12)}},
        {"Symbol142_207", CloseUp,  // water with new liquid and cap: spray
         {{&M::cap_hitted, stopAt(25)}, {&M::newliquid_hitted, stopAt(24)}},
         {rest(1, {use("w1", object::NewLiquid, &M::newliquid_hitted, playFrom(2))}),
          rest({24, "s1"}, {use("w2", object::Cap, &M::cap_hitted, stopAt(25))}),
          rest({25, "s2"}, {takeRemoving("sk", object::Spray, &M::spray_taken, object::Water)})},
         {animation(2, 23)}},
        {"Symbol144_213", CloseUp,  // pen with the cell: new pen
         {{&M::penagain_clicked, stopAt(19)}, {&M::cell_hitted, stopAt(13)}, {&M::pen_clicked, stopAt(6)}},
         {rest(1, {click("w1", &M::pen_clicked, playFrom(2))}),
          rest({6, "s1"}, {use("w1", object::Cell, &M::cell_hitted, playFrom(7))}),
          rest({13, "s3"}, {click("w2", &M::penagain_clicked, playFrom(14))}),
          rest({19, "s5"}, {takeRemoving("sk", object::NewPen, &M::newpen_taken, object::Pen)})},
         {animation(2, 5), animation({7, "s2"}, 12), animation({14, "s4"}, 18)}},
        {"Symbol150_230", CloseUp,  // card machine: ID card, print card, new ID card in turn
         {{&M::printcard_hitted, stopAt(34)},
          {&M::id_hitted, stopAt(28)},
          {&M::id_taken, stopAt(3)},
          {&M::card_hitted, stopAt(2)}},
         {rest(1, {use("w1", object::Card, &M::card_hitted, stopAt(2))}),
          rest(2, {take("sk", object::IdCard, &M::id_taken, stopAt(3))}),
          rest(3, {click("ww", &M::machine_clicked, again()).offeredWhile(unless(M::machine_clicked)),
                   use("w2", object::IdCard, &M::id_hitted, playFrom(4)).offeredWhile(when(M::machine_clicked))})
              .entering(cardMachineSwitch),
          rest({28, "s1"}, {take("sk1", object::PrintCard, &M::printcard_taken),
                            use("w3", object::PrintCard, &M::printcard_hitted, playFrom(29))}),
          rest({34, "s3"}, {takeRemoving("sk2", object::NewIdCard, &M::newid_taken, object::CardMachine)})},
         {animation(4, 27), animation({29, "s2"}, 33)}},
        {"Symbol152_238", CloseUp,  // tube with bowl and brush: new brush
         {{&M::brush_hitted, stopAt(27)},
          {&M::bulbagian_clicked, stopAt(19)},
          {&M::bowl_hitted, stopAt(11)},
          {&M::bulb_clicked, stopAt(10)}},
         {rest(1, {click("w1", &M::bulb_clicked, playFrom(2))}),
          rest({10, "s1"}, {use("w2", object::Bowl, &M::bowl_hitted, stopAt(11))}),
          rest({11, "ss"}, {click("ww", &M::bulbagian_clicked, playFrom(12)).alsoRuns(lightTubeIcon)}),
          rest({19, "s3"}, {use("w3", object::Brush, &M::brush_hitted, playFrom(20))}),
          rest({27, "s5"}, {takeRemoving("sk", object::NewBrush, &M::newbrush_taken, object::Tube)})},
         {animation(2, 9), animation({12, "s2"}, 18), animation({20, "s4"}, 26)}},
        {"Symbol181_244", CloseUp,  // liquid: new liquid
         {{&M::liquid_clicked, stopAt(2)}},
         {rest(1, {click("w1", &M::liquid_clicked, stopAt(2))}),
          rest(2, {takeRemoving("sk", object::NewLiquid, &M::newliquid_taken, object::Liquid)})}},
        {"Symbol152_247", CloseUp,  // slide with the new brush: print
         {{&M::newbrush_hitted, stopAt(33)}},
         {rest(1, {use("w1", object::NewBrush, &M::newbrush_hitted, playFrom(2))}),
          rest({33, "s1"}, {takeRemoving("sk", object::Print, &M::print_taken, object::Slide)})},
         {animation(2, 32)}},
    };
}

/// The hotspots' pictures in the views: frame 2 is the close-up, frames 3 on are later looks.
std::vector<MemberRow> hotspotPictures() {
    return {
        hotspot("Symbol100_614", {{&M::coffee_clicked, stopAt(4)}, {&M::glass_hitted2, stopAt(3)}},
                {rest(4).hiding({{"sk", &M::coffee_taken}, {"sk1", &M::tea_taken}})}),
        hotspot("Symbol99_611", {{&M::card_hitted2, stopAt(4)}, {&M::glass_hitted4, stopAt(3)}},
                {rest(4).hiding({{"sk", &M::juice_taken1}, {"sk1", &M::juice_taken2}})}),
        hotspot("Symbol97_599", {{&M::fridge_clicked, stopAt(3)}}, {rest(3).hiding({{"sk", &M::ice_taken}})}),
        hotspot("Symbol98_603", {{&M::scissor_taken, stopAt(6)},
                                 {&M::micro_clicked, stopAt(5)},
                                 {&M::ice_hitted, stopAt(4)},
                                 {&M::microwave_clicked, stopAt(3)}}),
        hotspot("Symbol106_630", {{&M::blocks_solved, stopAt(3)}}, {rest(3).hiding({{"sk", &M::remote_taken}})}),
        hotspot("Symbol11_507",
                {{&M::glass_clicked, stopAt(5)}, {&M::print_hitted, stopAt(4)}, {&M::frame_clicked, stopAt(3)}},
                {rest(5).hiding({{"sk", &M::cardmachine_taken}})}),
        hotspot("Symbol57_571", {{&M::wheels_used, stopAt(3)}}, {rest(3).hiding({{"sk", &M::pipe_taken1}})}),
        hotspot("Symbol3_388", {{&M::Lines_used, stopAt(3)}},
                {rest(3).hiding({{"sk1", &M::board_taken}, {"sk", &M::screw_taken}})}),
        {"Symbol14_482", Hotspot, {}, {rest(1).hiding({{"sk", &M::flash_taken}, {"sk1", &M::torch_taken}})}},
        hotspot("Symbol20_523", {{&M::chip_fixed, stopAt(6)},
                                 {&M::nex, stopAt(5)},
                                 {&M::pendrive_hitted, stopAt(4)},
                                 {&M::board_hitted, stopAt(3)}}),
        hotspot("Symbol21_541", {{&M::pendrive_hitted, stopAt(3)}}),
        hotspot("Symbol95_705", {{&M::torch_hitted, stopAt(4)}, {&M::newpen_hitted, stopAt(3)}}),
        // The reception desk: the notes leave its top once moved, the key under them once taken.
        {"Symbol1_165", Hotspot, {{&M::early_used, stopAt(3)}},
         {rest(1).hiding({{"notes", &M::money_clicked}, {"sk", &M::key_taken}}),
          rest(3).hiding({{"notes", &M::money_clicked}, {"sk", &M::key_taken}})}},
        hotspot("Symbol12_462", {{&M::mail_used, stopAt(3)}}),
        hotspot("Symbol10_453", {{&M::cam_hitted, stopAt(3)}}),
        hotspot("Symbol19_552", {{&M::tube_taken, stopAt(4)}, {&M::tube_clicked, stopAt(3)}}),
        hotspot("Symbol44_560", {{&M::spray_hitted, stopAt(3)}}),
        hotspot("Symbol58_583", {{&M::flush_clicked, stopAt(3)}}),
        hotspot("Symbol7_426", {{&M::camera_taken, stopAt(3)}}),
        hotspot("Symbol91_684", {{&M::battery_taken, stopAt(3)}}),
        hotspot("Symbol38_416", {{&M::bag_clicked, stopAt(3)}}),
        hotspot("Symbol2_494", {{&M::roll_opened, stopAt(3)}}),
        // Hotspots without a close-up class of their own whose look in the room still follows the state.
        hotspot("Symbol74_481_m2", {{&M::cable_hitted, stopAt(3)}}),                                // the socket, plugged
        hotspot("Symbol76_502_m4", {{&M::remote_hitted, stopAt(3)}}),                               // the TV, lit
        hotspot("Symbol90_683_m4", {{&M::lights_on, stopAt(4)}, {&M::plate_hitted, stopAt(3)}}),  // the light switch
        hotspot("Symbol102_621_m1", {{&M::coin_taken1, stopAt(4)}, {&M::scissor_hitted, stopAt(3)}}),  // the parcel, cut
        hotspot("Symbol102_621_m4", {{&M::coin_taken2, stopAt(4)}, {&M::flows, stopAt(3)}}),      // the spout, wet
        hotspot("Symbol102_621_m5", {{&M::pipes_used, stopAt(3)}}),                                // the pipe box, mended
        hotspot("Symbol70_423_m4", {{&M::round_solved, stopAt(3)}},                               // the dial box, open
                {rest(3).hiding({{"sk", &M::card_taken}})}),
        hotspot("Symbol72_452_m2", {{&M::diamond_used, stopAt(3)}},                               // the tile board, solved
                {rest(3).hiding({{"sk", &M::slide_taken}})}),
        hotspot("Symbol90_683_m5", {{&M::cups_used, stopAt(3)}},                                  // the cups lock, open
                {rest(3).hiding({{"sk", &M::pen_taken}, {"sk1", &M::cell_taken}})}),
        hotspot("Symbol96_598_m5", {{&M::coin_hitted2, stopAt(4)}, {&M::coin_hitted1, stopAt(3)}}),  // the card dispenser
        // The key door: open, its doorway leads to "f6".
        hotspot("Symbol5_503", {{&M::key_hitted, stopAt(3)}}, {rest(3, {click("ww", nullptr, leaveTo("f6"))})}),
        // The lift call panel: its close-up calls the lift on a zoomed keypad, left by `ff`; the solved
        // keypad sets lift_operated and sends the panel back to 2.
        {"Symbol32_404", Hotspot, {},
         {rest(1),
          rest(2, {click("w1", nullptr, stopAt(3)).offeredWhile(unless(M::lift_operated))}).arrowTo(Arrow::Show),
          rest(3, {click("ff", nullptr, stopAt(2))}).arrowTo(Arrow::Hide)}},
        // The exit door: once the card is in, the end sequence plays and the game ends.
        {"Symbol94_702", Hotspot, {{&M::newcard_hitted, playFrom(3)}}, {rest(1), rest(45).entering(endGame)},
         {animation(3, 44).arrowTo(Arrow::Hide)}},
    };
}

std::vector<MemberRow> statePictures() {
    return {
        statePicture("Symbol4copy9_518", {{&M::chip_fixed, stopAt(5)},
                                          {&M::nex, stopAt(4)},
                                          {&M::pendrive_hitted, stopAt(3)},
                                          {&M::board_hitted, stopAt(2)}}),
        statePicture("Symbol310_527", {{&M::chip_fixed, stopAt(3)}, {&M::nex, stopAt(2)}}),
        statePicture("Symbol320_407", {{&M::lift_operated, stopAt(3)}, {&M::chip_fixed, stopAt(2)}}),
        statePicture("LiftLampLook", {{&M::lift_operated, stopAt(3)}, {&M::chip_fixed, stopAt(2)}}),  // in the look
        statePicture("Symbol323_496", {{&M::roll_opened, stopAt(2)}}),
        statePicture("Symbol350_282", {{&M::bulbagian_clicked, stopAt(2)}}),
    };
}

}  // namespace

const std::vector<MemberRow>& memberTable() {
    static const std::vector<MemberRow> rows = [] {
        std::vector<MemberRow> all;
        for (auto part : {operatedCloseUps(), takeOnlyClips(), inspectionCloseUps(), hotspotPictures(), statePictures()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return rows;
}

const MemberRow* memberRow(const std::string& className) {
    for (const MemberRow& row : memberTable())
        if (className == row.className) return &row;
    return nullptr;
}

void registerSceneObjects(rt::ClipRegistry& registry) {
    for (const MemberRow& row : memberTable()) registerMember(registry, row);
}

}  // namespace game
