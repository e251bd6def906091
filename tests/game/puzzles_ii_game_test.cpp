// The dial, the block boards, the pull-down screen and the small puzzles in
// the whole game on the real art: each reached where the rooms place it,
// played by raw touches, drags and typing, its flags set, and shown on its
// solved frame again after a save and a continued game.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "runtime/render/renderer.h"
#include "runtime/text_field.h"
#include "tests/game/puzzles_boards_fixture.h"

using game::MyVar;

namespace {

// The fields in order: class of the board, view label, path of the hotspot, TopCount and BotCount
// that record the close-up as open, and, for some places, the class of the holder around the
// board.
inline const BoardPlace kDial{"gdgdfg_443", "f2", "dor3.dor.m4", 4, 0, "Symbol65_436"};
inline const BoardPlace kMail{"Symbol67_463", "f2", "dor3.dor.m2", 2};
inline const BoardPlace kKeys{"Symbol61_430", "f5", "dor6.dor.m3", 3};
inline const BoardPlace kColourBox{"sfdgfd_633", "f4", "dor5.dor.m2.dor.m6", 2, 6, "Symbol123_632"};
inline const BoardPlace kChips{"Symbol23_524", "f6", "dor7.dor.m1.dor.m1", 1, 1, "Symbol20_523"};
inline const BoardPlace kScrews{"Symbol22_542", "f6", "dor7.dor.m1.dor.m2", 1, 2, "Symbol21_541"};

// The base fixture is built before the members, so game.runtime already exists when the renderer
// takes its art. The overlap test handed to the runtime calls back into this object's renderer, so
// pieces meet by their drawn pixels.
class PuzzlesInGame : public PuzzleBoardsTest {
public:
    PuzzlesInGame() : renderer(game.runtime->art(), 800, 480) {
        game.runtime->setPixelOverlapTest(
            [this](const rt::DisplayObject& a, const rt::DisplayObject& b) { return renderer.pixelOverlap(a, b); });
    }

    /// Shows the view with the place's close-up recorded open and returns its holder, closed or open.
    rt::MovieClip* holderAt(const BoardPlace& place) {
        // Passes through another view first, so that arriving at place.view is a real change of
        // frame even when the game already stands there. The counts are set in between, so they
        // are in place when the view is entered.
        game.ads().gotoAndStop(std::string(place.view) == "main" ? "f1" : "main");
        MyVar::TopCount = place.top;
        MyVar::BotCount = place.bottom;
        game.ads().gotoAndStop(place.view);
        game.wait(100);
        rt::MovieClip* hotspot = game.clip(place.hotspot);
        // Gives null both when the hotspot is missing and when no clip of the holder's class lies
        // under it, so callers assert on the result before using it.
        return hotspot ? findClass(*hotspot, place.holder) : nullptr;
    }
    /// Saves, launches the game again on the same store and continues: the place's close-up, recorded
    /// open, shows again; returns the clip of class `cls` there.
    rt::MovieClip* continuedAt(const BoardPlace& place, const std::string& cls) {
        saveAndContinue();
        continued->ads().gotoAndStop(std::string(place.view) == "main" ? "f1" : "main");
        // MyVar is static and shared by the old and the continued game, so the counts are set
        // after the continue and before the view is entered.
        MyVar::TopCount = place.top;
        MyVar::BotCount = place.bottom;
        continued->ads().gotoAndStop(place.view);
        continued->wait(100);
        rt::MovieClip* hotspot = continued->clip(place.hotspot);
        if (!hotspot) return nullptr;
        return findClass(*hotspot, cls);
    }
    /// Drags with a raw press, moves a frame apart and a release.
    void dragTo(rt::Point from, rt::Point to, int steps = 10) {
        // The moves are evenly spaced and the last one lands on the target: from x 100 to 200 in
        // 10 steps gives 110, 120 and so on to 200.
        press(from);
        for (int i = 1; i <= steps; ++i) {
            move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            frame();
        }
        // The finger rests on the target for 700 ms before it lifts, so the drop happens at a
        // standstill and not in mid-move.
        game.wait(700);
        release(to);
    }

    /// Writes a picture of the game to $OE_PUZZLE_SHOTS/<name>.png when that folder is set.
    void shot(const std::string& name) {
        if (const char* dir = std::getenv("OE_PUZZLE_SHOTS"))
            renderer.savePng(game.runtime->stage(), (std::filesystem::path(dir) / (name + ".png")).string());
    }

    // Serves the overlap test as well as the pictures, so it is needed even when no picture folder
    // is set.
    rt::Renderer renderer;
};

}  // namespace

// Starts from round_seen, the flag that the mail test below earns by typing the address, so the
// two tests together cover the chain from mail to card.
TEST_F(PuzzlesInGame, TheDialFromTheMailComputersClueGivesTheCard) {
    MyVar::round_seen = true;
    rt::MovieClip* box = holderAt(kDial);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->currentFrame(), 1);
    tapChild(*box, "w1");
    rt::MovieClip* board = findClass(*box, kDial.board);
    ASSERT_NE(board, nullptr);
    shot("in_game_dial");
    // Pulls a handle to the right, 3 pixels a move and at most 240 in all, until its ring shows
    // the wanted frame. The handle and its ring are named separately because their numbers differ:
    // a3 drives m2.
    auto slide = [&](const char* handle, const char* ring, int frame) {
        rt::Point at = centreOf(*board, handle);
        press(at);
        // Stops as soon as the dial is solved too, since a further move could find the board
        // already changing.
        for (int i = 0; i < 80 && !MyVar::round_solved && board->childAs<rt::MovieClip>(ring)->currentFrame() != frame; ++i) {
            at.x += 3;
            move(at);
        }
        release(at);
    };
    // Ring m1 is left at frame 34 while m2 is brought to 32; the dial must count as solved once
    // both have been set.
    slide("a1", "m1", 34);
    slide("a3", "m2", 32);
    ASSERT_TRUE(MyVar::round_solved);
    game.settle();
    EXPECT_EQ(box->currentFrame(), 10);
    tapChild(*box, "sk");
    game.settle();
    EXPECT_TRUE(MyVar::card_taken);
    EXPECT_TRUE(held(9));
    // Looks for the holder and not the board, because it is the holder that stands on the opened
    // frame 10.
    rt::MovieClip* again = continuedAt(kDial, "Symbol65_436");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 10);
}

TEST_F(PuzzlesInGame, TheKeysOfTheMusicClueShowTheMailAddress) {
    MyVar::num_1323_seen = true;
    rt::MovieClip* keys = open(kKeys);
    ASSERT_NE(keys, nullptr);
    tapChild(*keys, "w1");
    ASSERT_EQ(keys->currentFrame(), 2);
    shot("in_game_keys");
    // Key 3 is pressed twice, so the sequence is 1, 3, 2, 3 and its order matters, not just which
    // keys were hit.
    for (int k : {1, 3, 2, 3}) tapChild(*keys, "m" + std::to_string(k));
    // Read before settle, so the flag has to be set by the last key itself and not by the end of
    // the animation that follows.
    EXPECT_TRUE(MyVar::num_1323_used);
    game.settle();
    EXPECT_EQ(keys->currentFrame(), 45);
    // This is one of the two flags the mail test starts from.
    EXPECT_TRUE(MyVar::mail_seen);
    shot("in_game_keys_address");
    rt::MovieClip* again = continuedAt(kKeys, kKeys.board);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 45);
}

TEST_F(PuzzlesInGame, TheMailAddressTypedInLowerCaseAfterTheKeySequenceShowsTheDialClue) {
    MyVar::system_seen = MyVar::mail_seen = true;
    rt::MovieClip* mail = open(kMail);
    ASSERT_NE(mail, nullptr);
    tapChild(*mail, "w1");
    game.settle();
    ASSERT_EQ(mail->currentFrame(), 8);
    // A long run of keys stops at the field's limit; deleting it makes room for the address again.
    auto* field = mail->childAs<rt::TextField>("txt1");
    ASSERT_NE(field, nullptr);
    const std::string run(100'000, 'x');
    // The keys are sent as lower-case x and expected back as capital X, which shows that the field
    // turns letters into capitals as well as cutting the run short.
    game.run("type " + run);
    EXPECT_EQ(field->text(), std::string(field->maxChars(), 'X'));
    // The address has 23 characters, so the field must take at least 46.
    EXPECT_GE(field->maxChars(), 2 * std::string("PETER.HANS@WEBMARKS.NET").size());
    // One backspace for each character the field can hold must leave it empty, so no key beyond
    // the limit may linger in a hidden buffer.
    for (size_t i = 0; i < field->maxChars(); ++i) field->typeBackspace();
    EXPECT_EQ(field->text(), "");
    // Typed in two commands so that the picture shows an unfinished address. The second command
    // adds to the first, and the complete text is accepted with no further tap.
    game.run("type peter.hans@webmarks");
    shot("in_game_mail_typing");
    game.run("type .net");
    EXPECT_TRUE(MyVar::mail_used);
    game.settle();
    EXPECT_EQ(mail->currentFrame(), 15);
    EXPECT_TRUE(MyVar::round_seen);
    shot("in_game_mail_dial_clue");
    rt::MovieClip* again = continuedAt(kMail, kMail.board);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 15);
}

TEST_F(PuzzlesInGame, TheColourBoxBoardInTheClueOrderGivesTheRemote) {
    MyVar::colourbox_seen = true;
    rt::MovieClip* box = holderAt(kColourBox);
    ASSERT_NE(box, nullptr);
    tapChild(*box, "w1");
    rt::MovieClip* board = findClass(*box, kColourBox.board);
    ASSERT_NE(board, nullptr);
    shot("in_game_colour_box");
    // Settles after the tap, because input is locked while a block turns and the next touch would
    // be lost.
    auto turn = [&](int block) {
        tapChild(*board, "b" + std::to_string(block));
        game.settle();
    };
    // The spot cc is looked up again for each drop, since ff moves to another frame once a block
    // has been placed.
    auto drop = [&](int block) {
        rt::MovieClip* target = board->childAs<rt::MovieClip>("ff");
        dragTo(centreOf(*board, "b" + std::to_string(block)), target->child("cc")->stageBounds().centre());
    };
    // A double click during the turn is lost under the input lock: one half turn, and block 1 stands upright.
    tapChild(*board, "b1");
    tapChild(*board, "b1");
    game.settle();
    EXPECT_DOUBLE_EQ(board->child("b1")->rotation(), 0);
    drop(1);
    EXPECT_EQ(board->childAs<rt::MovieClip>("ff")->currentFrame(), 2);
    // Indexed by block - 1; the entry for block 1 is 0 because it was turned above. Block 2 needs
    // two half turns with an extra tap between them, three taps in all, while block 3 needs a
    // single one.
    const int halfTurns[] = {0, 2, 1, 2};  // block 3 starts upside down, 2 and 4 upright
    for (int block = 2; block <= 4; ++block) {
        for (int t = 0; t < halfTurns[block - 1]; ++t) {
            if (t > 0) tapChild(*board, "b" + std::to_string(block));  // picked up and put back
            turn(block);
        }
        drop(block);
        // Blocks 2 and 3 move the target to frames 3 and 4. After block 4 the solved flag is
        // checked instead.
        if (block < 4) {
            EXPECT_EQ(board->childAs<rt::MovieClip>("ff")->currentFrame(), block + 1);
        }
    }
    EXPECT_TRUE(MyVar::blocks_solved);
    game.settle();
    EXPECT_EQ(box->currentFrame(), 23);
    rt::MovieClip* again = continuedAt(kColourBox, "Symbol123_632");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 23);
}

// Plays both boards in one game: the chip board is expected on frame 3 after the screw board has
// been finished. Objects 3, 4 and 5 are used up in that order, on the screws, on w2 and on w3.
TEST_F(PuzzlesInGame, TheScrewBoardThenTheChipBoardFixTheChips) {
    MyVar::system_seen = true;
    hold({5, 4, 3});
    rt::MovieClip* board = open(kScrews);
    ASSERT_NE(board, nullptr);
    // Taps the cover away if the board opens on its first frame; a board already past it needs no
    // tap.
    if (board->currentFrame() == 1) tapChild(*board, "w1");
    select(3);
    shot("in_game_screws");
    for (const char* screw : {"retert_548", "weretre_544", "rtrete_549", "rtetert_547"}) {
        // Each touch area w1 lies inside its own screw clip, so it is reached by a full path and
        // not as a child of the board.
        game.tap(pathOf(*board) + "." + screw + ".w1");
        game.settle();
    }
    EXPECT_TRUE(MyVar::all_screw_hitted);
    // Object 3 serves all four screws and leaves the hand after the last one.
    EXPECT_FALSE(held(3));
    EXPECT_EQ(board->currentFrame(), 10);
    select(4);
    tapChild(*board, "w2");
    game.settle();
    select(5);
    tapChild(*board, "w3");
    EXPECT_TRUE(MyVar::pendrive_hitted);
    EXPECT_EQ(board->currentFrame(), 25);

    // Both boards sit under the same hotspot in view f6 and differ in BotCount, 2 for the screws
    // and 1 for the chips, so the first close-up is left before the other opens.
    leave();
    rt::MovieClip* chips = open(kChips);
    ASSERT_NE(chips, nullptr);
    ASSERT_EQ(chips->currentFrame(), 3);
    tapChild(*chips, "w1");
    ASSERT_EQ(chips->currentFrame(), 4);
    shot("in_game_chips");
    // Chip k goes to place k. The loop ends early if the board is solved sooner, because the chips
    // may not be there to drag any more.
    for (int k = 1; k <= 6 && !MyVar::chip_fixed; ++k)
        dragTo(centreOf(*chips, "c" + std::to_string(k)), centreOf(*chips, "g" + std::to_string(k)));
    EXPECT_TRUE(MyVar::chip_fixed);
    game.settle();
    EXPECT_EQ(chips->currentFrame(), 25);
    rt::MovieClip* again = continuedAt(kChips, kChips.board);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentFrame(), 25);
}

TEST_F(PuzzlesInGame, ThePullDownScreenOpensTheProjectorsHotspot) {
    game.ads().gotoAndStop("f7");
    game.wait(100);
    rt::MovieClip* screen = game.clip("dor8.dor.kk");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->className(), "Symbol5copy3_487");
    shot("in_game_screen");
    rt::Point at = centreOf(*screen, "n1");
    press(at);
    frame();
    // Each move is measured from the press point, 4 pixels further down each time and at most 160.
    // The release is then sent at the press point, so the pull must be recorded while the finger
    // moves.
    for (int i = 1; i <= 40 && !MyVar::roll_opened; ++i) move({at.x, at.y + 4 * i});
    release(at);
    EXPECT_TRUE(MyVar::roll_opened);
    EXPECT_EQ(screen->currentFrame(), 2);
    game.tap("dor8.dor.m3");  // the projector's hotspot now opens its close-up
    game.wait(100);
    EXPECT_EQ(MyVar::TopCount, 3);
    game.ads().gotoAndStop("f6");
    // Clearing the count while another view is shown brings f7 back with the projector's close-up
    // shut, so the picture and the save both have the plain room.
    MyVar::TopCount = 0;
    game.ads().gotoAndStop("f7");
    game.wait(100);
    shot("in_game_screen_down");
    GameHarness& again = saveAndContinue();
    again.ads().gotoAndStop("f7");
    again.wait(100);
    EXPECT_EQ(again.clip("dor8.dor.kk")->currentFrame(), 2);
}

TEST_F(PuzzlesInGame, PouringTheFourDrinksShowsTheCupsClue) {
    hold({39, 40, 37, 38});
    // Looks the glasses up anew at each use, because closing and reopening the panel can replace
    // the clip and a kept pointer would dangle.
    auto glasses = [&] { return findClass(*game.find("panel"), "Symbol145_216"); };
    select(38);  // a drink opens the glasses
    game.settle();
    ASSERT_NE(glasses(), nullptr);
    tapChild(*glasses(), "w1");
    EXPECT_TRUE(MyVar::tea_hitted);
    EXPECT_FALSE(held(38));
    game.tap("panel.btn");  // closing the panel hands out the glasses
    game.settle();
    ASSERT_TRUE(held(45));
    select(45);
    game.settle();
    // Object 45 has reopened the glasses. They stay on frame 1 before each of these three pours
    // and reach frame 2 after the last, when all four drinks are in.
    for (int drink : {39, 37, 40}) {
        ASSERT_NE(glasses(), nullptr);
        EXPECT_EQ(glasses()->currentFrame(), 1);
        select(drink);
        tapChild(*glasses(), "w1");
        game.settle();
    }
    EXPECT_TRUE(MyVar::juice_hitted1 && MyVar::juice_hitted2 && MyVar::coffee_hitted);
    EXPECT_TRUE(MyVar::all_glass_hitted);
    EXPECT_TRUE(MyVar::cups_seen);
    ASSERT_NE(glasses(), nullptr);
    EXPECT_EQ(glasses()->currentFrame(), 2);
    shot("in_game_glasses");
}
