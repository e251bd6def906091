// The rules of the pull-down screen, the key sequence, the four glasses,
// the screw board and the mail address, without any drawing.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/puzzles/four_glasses_model.h"
#include "game/puzzles/key_sequence_model.h"
#include "game/puzzles/mail_computer_model.h"
#include "game/puzzles/pull_screen_model.h"
#include "game/puzzles/screw_board_model.h"

using namespace game;

namespace {

// A handle 20 high at y 100, the top stop just above it, the bottom stop at 200, the goal at 160.
PullScreenModel screen() {
    // The boxes share the same x range, so only y decides. The top stop reaches from 90 to 101 and
    // overlaps the handle's first pixel, so the handle starts out held against it. The last
    // argument is the screen's last frame.
    return PullScreenModel({0, 100, 40, 20}, {0, 90, 40, 11}, {0, 200, 40, 10}, {0, 160, 40, 10}, 6);
}

}  // namespace

// The sign of each move comes from the y of the move before, not from where the touch began: after
// 400, another 400 steps down and 399 steps up, 5 pixels each time.
TEST(PullScreenModel, OneStepPerMoveJudgedAgainstTheRecordedY) {
    PullScreenModel s = screen();
    EXPECT_FALSE(s.move(300)) << "not held";
    s.touchDown(50);
    EXPECT_TRUE(s.move(400));  // far down: one step
    EXPECT_DOUBLE_EQ(s.handleOffset(), 5);
    EXPECT_EQ(s.screenFrame(), 2);
    EXPECT_TRUE(s.move(400)) << "level with the recorded y counts as down (a sideways move)";
    EXPECT_DOUBLE_EQ(s.handleOffset(), 10);
    EXPECT_TRUE(s.move(399));  // above the recorded y: up
    EXPECT_DOUBLE_EQ(s.handleOffset(), 5);
    EXPECT_DOUBLE_EQ(s.recordedY(), 399);
    s.release();
    EXPECT_FALSE(s.move(500));
    EXPECT_DOUBLE_EQ(s.handleOffset(), 5) << "letting go leaves the handle where it is";
}

// A blocked move returns false and leaves the recorded y at 50, so a following move to 45 would
// still count as up.
TEST(PullScreenModel, TheTopStopHoldsTheHandleAndKeepsTheRecordedY) {
    PullScreenModel s = screen();
    s.touchDown(50);
    EXPECT_FALSE(s.move(40));  // the handle's box overlaps the top stop
    EXPECT_DOUBLE_EQ(s.handleOffset(), 0);
    EXPECT_DOUBLE_EQ(s.recordedY(), 50);
    EXPECT_EQ(s.screenFrame(), 1);
}

// After 8 steps the handle covers 140 to 160 and only touches the goal's edge, which is no
// overlap; the ninth step opens the screen. Opening also ends the hold, and a new touch can't
// start another.
TEST(PullScreenModel, OpensOnReachingTheGoalDuringTheDragAndNeverMovesAgain) {
    PullScreenModel s = screen();
    s.touchDown(0);
    int moves = 0;
    while (!s.open() && moves < 100) s.move(++moves);
    // The handle's box (100..120) first overlaps the goal (160..170) after 9 steps: 145..165.
    EXPECT_EQ(moves, 9);
    EXPECT_FALSE(s.held());
    EXPECT_EQ(s.screenFrame(), 6) << "held at the screen's last frame";
    s.touchDown(0);
    EXPECT_FALSE(s.move(1000));
    EXPECT_DOUBLE_EQ(s.handleOffset(), 45);
}

TEST(PullScreenModel, TheBottomStopHoldsTheHandle) {
    // Without a goal in the way the handle stops while it overlaps the bottom stop (200..210).
    PullScreenModel s({0, 100, 40, 20}, {0, 0, 40, 10}, {0, 200, 40, 10}, {100, 0, 1, 1}, 30);
    s.touchDown(0);
    for (int i = 1; i <= 50; ++i) s.move(i);
    // 17 of the 50 moves are used, 17 * 5 = 85; the others leave the handle where it is.
    EXPECT_DOUBLE_EQ(s.handle().y, 185);  // 185..205 overlaps; 180..200 did not
}

// The model is asked once, after all presses, so a fifth press spoils a right start here. On the
// stage the keypad has already opened by then.
TEST(KeySequenceModel, OnlyTheFirstFourPressesOneThreeTwoThreeAfterTheClueOpen) {
    struct Case {
        std::vector<int> keys;
        bool seen, used, opens;
    };
    const Case cases[] = {
        {{1, 3, 2, 3}, true, false, true},
        {{1, 3, 2, 3}, false, false, false},    // before the music clue
        {{1, 3, 2, 3}, true, true, false},      // already solved
        {{2, 1, 3, 2, 3}, true, false, false},  // a wrong first press spoils the keypad for good
        {{1, 3, 2}, true, false, false},
        {{1, 3, 2, 3, 3}, true, false, false},
        {{10, 3, 2, 3}, true, false, false},    // "m10" is not "m1"
    };
    for (const Case& c : cases) {
        KeySequenceModel keys;
        for (int k : c.keys) keys.press(k);
        EXPECT_EQ(keys.opens(c.seen, c.used), c.opens) << keys.pressed();
    }
}

// pour() is handed a test for "is object n selected" and returns the index of the glass it filled,
// 0 to 3 for b1 to b4.
TEST(FourGlassesModel, EachDrinkFillsItsGlassInAnyOrder) {
    FourGlassesModel glasses({false, false, false, false});
    const int pours[] = {38, 39, 37, 40};  // tea, first juice, coffee, second juice
    const int glassOf[] = {3, 0, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(glasses.allPoured());
        EXPECT_EQ(glasses.pour([&](int n) { return n == pours[i]; }), glassOf[i]);
        EXPECT_TRUE(glasses.poured(glassOf[i]));
    }
    EXPECT_TRUE(glasses.allPoured());
}

// -1 means that nothing was poured. The first glass is passed in as already full, as on a later
// visit.
TEST(FourGlassesModel, NoDrinkOrAnotherObjectPoursNothing) {
    FourGlassesModel glasses({true, false, false, false});
    EXPECT_EQ(glasses.pour([](int) { return false; }), -1);
    EXPECT_EQ(glasses.pour([](int n) { return n == 45; }), -1);
    EXPECT_FALSE(glasses.poured(1));
}

// The rest label follows allScrews, board and pendrive, with the furthest one deciding; four
// single screw flags alone give no label. allScrewsOut() looks only at the four single flags, so
// it is false in the last two cases although allScrews is set.
TEST(ScrewBoardModel, RestFramesFollowTheMostAdvancedFlagAndScrewsCountInAnyOrder) {
    struct Case {
        ScrewBoardFlags flags;
        const char* label;
        bool allOut;
    };
    const Case cases[] = {
        {{}, nullptr, false},
        {{.screws = {false, true, true, true}}, nullptr, false},
        {{.screws = {true, false, true, true}}, nullptr, false},
        {{.screws = {true, true, true, true}}, nullptr, true},
        {{.screws = {true, true, true, true}, .allScrews = true}, "s1", true},
        {{.allScrews = true, .board = true}, "s3", false},
        {{.allScrews = true, .board = true, .pendrive = true}, "s4", false},
    };
    for (const Case& c : cases) {
        const char* label = screwBoardRestLabel(c.flags);
        EXPECT_STREQ(label ? label : "", c.label ? c.label : "");
        EXPECT_EQ(allScrewsOut(c.flags), c.allOut);
    }
}

// The typed text is upper-cased first and then compared exactly, so case doesn't matter but a
// single space does. Only the letters a to z are changed; ü keeps its bytes.
TEST(MailComputerModel, TheFieldIsUpperCasedAndMustEqualTheAddressAfterItsClue) {
    const std::string address = "PETER.HANS@WEBMARKS.NET";
    struct Case {
        std::string typed;
        bool seen, accepted;
    };
    const Case cases[] = {
        {"peter.hans@webmarks.net", true, true},
        {"Peter.Hans@WebMarks.net", true, true},
        {"peter.hans@webmarks.net", false, false},   // before the key sequence's last frame
        {"peter.hans@webmarks.net ", true, false},   // a trailing space
        {"peter.hans@webmarks.ne", true, false},
        {"", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(mailAccepted(mailUpperCased(c.typed), address, c.seen), c.accepted);
    }
    EXPECT_EQ(mailUpperCased("ab-c@d.e ü"), "AB-C@D.E ü");
    EXPECT_FALSE(mailAccepted("", "", true)) << "an empty expectation accepts nothing";
}

TEST(MailComputerModel, TheAddressIsReadFromTheArtWithAClearErrorWhenBroken) {
    auto dir = std::filesystem::temp_directory_path() / "puzzles2-mail-model";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the content is on disk before it
    // is read. Each call replaces the previous content.
    auto write = [&](const std::string& content) { std::ofstream(dir / "puzzles.json") << content; };

    write(R"({"mailAddress": "peter.hans@webmarks.net"})");
    EXPECT_EQ(readMailAddress(dir.string()), "PETER.HANS@WEBMARKS.NET");

    // A cut-off file, a missing key, an empty address and a number must each end in a
    // std::runtime_error that names the file. The JSON library's own exceptions are not of that
    // type, so one that got through would fail the test.
    const char* broken[] = {"{", R"({"other": 1})", R"({"mailAddress": ""})", R"({"mailAddress": 5})"};
    for (const char* content : broken) {
        write(content);
        try {
            readMailAddress(dir.string());
            ADD_FAILURE() << "accepted " << content;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("puzzles.json"), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
    // With the folder removed, a missing file has to give the same kind of error.
    EXPECT_THROW(readMailAddress(dir.string()), std::runtime_error);
}

// The address comes back upper-cased, so an i or o in the file fails this check in either case.
TEST(MailComputerModel, TheShippedAddressHasNoLookAlikeCharacters) {
    std::string address = readMailAddress(OE_ART_DIR);
    EXPECT_EQ(address.find_first_of("lI1O0"), std::string::npos) << address;
    EXPECT_NE(address.find('@'), std::string::npos);
}
