// MyVar's one table of fields: what it saves, what a reset keeps, and how a
// record that is short of keys or holds the wrong types loads; the main
// timeline's table of the same kind beside it; then the whole save record
// loaded key by key, a save that cannot be written, and the game started on
// damaged save files.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/state/my_var.h"
#include "runtime/save_store.h"
#include "tests/game/game_harness.h"
#include "tests/runtime/store_file_text.h"
#include "tests/runtime/test_scene.h"

using game::MyVar;
using game::StateField;

namespace {

struct MyVarTest : testing::Test {
    MyVarTest() : store(game::kSaveStoreName, makeTempDir("myvar").string()) { MyVar::resetAll(); }
    ~MyVarTest() override { MyVar::resetAll(); }

    /// Every field set away from its default, to a value it may hold.
    static void setAll() {
        for (const StateField& f : MyVar::fields()) {
            std::visit(
                [&](const auto& s) {
                    using T = std::decay_t<decltype(*s.field)>;
                    if constexpr (std::is_same_v<T, bool>) *s.field = true;
                    else if constexpr (std::is_same_v<T, int>) *s.field = f.range.high;
                    else if constexpr (std::is_same_v<T, std::string>) *s.field = "f5";
                },
                f.slot);
        }
    }

    rt::SaveStore store;
};

TEST_F(MyVarTest, TheTableHoldsEveryFieldOnceAndSaves158Keys) {
    std::set<std::string> names, saved;
    for (const StateField& f : MyVar::fields()) {
        EXPECT_TRUE(names.insert(std::string(f.name)).second) << f.name << " is listed twice";
        if (f.saved()) saved.insert(std::string(f.name));
    }
    EXPECT_EQ(saved.size(), 158u);
    EXPECT_EQ(names.size(), 164u);  // and the six run fields
    for (const char* name : {"lastFrame", "pframe", "TopCount", "HitClip", "glassNum", "liquid_taken",
                             "print_taken", "pipe_hitted2", "printer_clicked", "round_seen", "mail_used", "nex"})
        EXPECT_TRUE(saved.count(name)) << name;
    for (const char* name : {"yes_Clicked", "no_Clicked", "screenDismiss", "Hint_clicked", "monopen", "monVal"})
        EXPECT_TRUE(names.count(name) && !saved.count(name)) << name;
}

TEST_F(MyVarTest, SaveAndLoadRoundTripEverySavedFieldButNoRunField) {
    setAll();
    MyVar::saveTo(store);
    EXPECT_EQ(store.record().size(), 158u);
    nlohmann::json before = MyVar::toJson();
    MyVar::resetAll();
    MyVar::loadFrom(store);
    nlohmann::json after = MyVar::toJson();
    for (const StateField& f : MyVar::fields()) {
        std::string name(f.name);
        if (f.saved()) EXPECT_EQ(after[name], before[name]) << name;
        else EXPECT_EQ(after[name], false) << name;
    }
}

TEST_F(MyVarTest, ResetRestoresDefaultsButKeepsHitClip) {
    setAll();
    MyVar::reset_fun();
    EXPECT_TRUE(MyVar::HitClip);
    EXPECT_FALSE(MyVar::screenDismiss);
    EXPECT_FALSE(MyVar::key_hitted);
    EXPECT_EQ(MyVar::lastFrame, 0);
    EXPECT_EQ(MyVar::pframe, "");
    MyVar::resetAll();
    EXPECT_FALSE(MyVar::HitClip);
}

TEST_F(MyVarTest, ARecordShortOfKeysOrWithWrongTypesLoadsDefaults) {
    setAll();
    store.set("lastFrame", 6.0);
    store.set("TopCount", std::string("two"));      // a text where a number belongs
    store.set("key_hitted", 1.0);                   // a number where a truth value belongs
    store.set("pframe", std::vector<double>{5});    // a list where a text belongs
    store.set("IconCount", 2.5);                    // not a whole number
    MyVar::loadFrom(store);
    EXPECT_EQ(MyVar::lastFrame, 6);
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_FALSE(MyVar::key_hitted);
    EXPECT_EQ(MyVar::pframe, "");
    EXPECT_EQ(MyVar::IconCount, 0);
    EXPECT_FALSE(MyVar::liquid_taken);
    EXPECT_FALSE(MyVar::HitClip);
}

TEST_F(MyVarTest, GlassesAreReachableByNumber) {
    bool* flags[] = {&MyVar::glass_taken1, &MyVar::glass_taken2, &MyVar::glass_taken3, &MyVar::glass_taken4};
    for (int n = 1; n <= 4; ++n) {
        MyVar::glassTaken(n) = true;
        EXPECT_TRUE(*flags[n - 1]) << n;
        EXPECT_EQ(&MyVar::glassTaken(n), flags[n - 1]);
    }
    EXPECT_THROW(MyVar::glassTaken(5), std::out_of_range);
}

}  // namespace

// ---- The main timeline's table beside MyVar's

namespace {

// A row left naming another row's field shows as one address twice.
TEST(StateTables, EveryRowOfBothTablesHoldsAFieldOfItsOwnUnderANameOfItsOwn) {
    GameHarness game;
    const std::vector<StateField> own = game.ads().fieldTable();
    std::vector<StateField> rows = MyVar::fields();
    rows.insert(rows.end(), own.begin(), own.end());
    std::map<const void*, std::string_view> rowOf;
    std::set<std::string_view> names;
    for (const StateField& f : rows) {
        const void* address = std::visit([](const auto& s) -> const void* { return s.field; }, f.slot);
        const auto [first, fresh] = rowOf.emplace(address, f.name);
        EXPECT_TRUE(fresh) << f.name << " holds the field of " << first->second;
        EXPECT_TRUE(names.insert(f.name).second) << f.name << " is listed twice";
    }
    std::set<std::string_view> saved;
    for (const StateField& f : own)
        if (f.saved()) saved.insert(f.name);
    EXPECT_EQ(saved, (std::set<std::string_view>{"array", "gameStatus", "score", "timeCnt", "timerunss"}));
}

TEST(StateTables, ANewGameResetsTheMainTimelinesGameFieldsAndLeavesTheRest) {
    GameHarness game;
    game.startNewGame();
    game::Ads& ads = game.ads();
    const std::string music = ads.bgSndObj;
    ASSERT_FALSE(music.empty());
    ads.array = {13, 3};
    ads.timerunss = 60;
    ads.score = 420;
    ads.total = 7;
    ads.timeCnt = 100;
    ads.gameStatus = true;
    ads.resetvaribl();
    EXPECT_TRUE(ads.array.empty());
    EXPECT_FALSE(ads.once);
    EXPECT_EQ(ads.timerunss, 0);
    EXPECT_EQ(ads.score, 0);
    EXPECT_EQ(ads.total, 45);
    // Left to the callers of a reset, and the shell's own state.
    EXPECT_EQ(ads.timeCnt, 100);
    EXPECT_TRUE(ads.gameStatus);
    EXPECT_TRUE(ads.gametimeStart);
    EXPECT_EQ(ads.bgSndObj, music);
}

}  // namespace

// ---- Loading a whole record, key by key

namespace {

struct LoadCase {
    const char* what;
    rt::StoreRecord edits;      ///< laid over a sound record of a game in view "f2"
    const char* field;          ///< as the driver's state names it
    nlohmann::json loaded;
    bool reported;              ///< stderr names the field
};

/// The save record of a game in view "f2" holding objects 12 and 3, with `edits` laid over it.
std::filesystem::path deviceWith(const rt::StoreRecord& edits) {
    std::filesystem::path dir = makeTempDir("load-cases");
    rt::SaveStore store(game::kSaveStoreName, dir.string());
    rt::StoreRecord record = {{"lastFrame", 6.0}, {"pframe", std::string("f2")}, {"key_taken", true},
                              {"array", std::vector<double>{12, 3}}, {"timerunss", 100.0}, {"score", 700.0},
                              {"timeCnt", 380.0}, {"gameStatus", false}, {"TopCount", 0.0}};
    for (const auto& [key, value] : edits) record[key] = value;
    for (const auto& [key, value] : record) store.set(key, value);
    store.flush();
    return dir;
}

TEST(SaveRecordLoading, EachKeyOfTheWrongKindOrOutOfRangeTakesItsDefaultAndTheRestLoads) {
    using V = std::vector<double>;
    const LoadCase cases[] = {
        {"a sound counter", {{"TopCount", 2.0}}, "TopCount", 2, false},
        {"a counter as text", {{"TopCount", std::string("two")}}, "TopCount", 0, true},
        {"a negative counter", {{"TopCount", -1.0}}, "TopCount", 0, true},
        {"a fraction", {{"TopCount", 2.5}}, "TopCount", 0, true},
        {"a counter past its ceiling", {{"TopCount", 1e12}}, "TopCount", 0, true},
        {"glassNum other than 0 or 1", {{"glassNum", 2.0}}, "glassNum", 0, true},
        {"a flag as a number", {{"key_hitted", 1.0}}, "key_hitted", false, true},
        {"a flag as a list", {{"key_hitted", V{1}}}, "key_hitted", false, true},
        {"lastFrame past the views", {{"lastFrame", 99.0}}, "lastFrame", 4, true},
        {"lastFrame a fraction", {{"lastFrame", 6.5}}, "lastFrame", 4, true},
        {"a sound clock", {{"timerunss", 3600.0}}, "timerunss", 3600, false},
        {"a negative clock", {{"timerunss", -5.0}}, "timerunss", 0, true},
        {"a clock that would overflow the score", {{"timerunss", 1e15}}, "timerunss", 0, true},
        {"a score past its ceiling", {{"score", 3e9}}, "score", 0, true},
        {"a countdown past the interval", {{"timeCnt", 1000.0}}, "timeCnt", 480, true},
        {"a negative countdown", {{"timeCnt", -1.0}}, "timeCnt", 480, true},
        {"gameStatus as text", {{"gameStatus", std::string("yes")}}, "gameStatus", false, true},
        // A damaged inventory, count or glassNum is rebuilt from the flags: the key taken is held.
        {"array as text", {{"array", std::string("12,3")}}, "array", {13}, true},
        {"array with repeats and strangers", {{"array", V{3, 3, 99, 2.5, 0, 1}}}, "array", {3, 1, 13}, true},
        {"a glass count as text, three glasses taken",
         {{"array", V{35}}, {"glass_taken1", true}, {"glass_taken2", true}, {"glass_taken3", true},
          {"IconCount2", std::string("three")}},
         "IconCount2", 3, true},
        {"a glass count too high, two of three glasses spent",
         {{"array", V{35}}, {"glass_taken1", true}, {"glass_taken2", true}, {"glass_taken3", true},
          {"glass_hitted2", true}, {"IconCount2", 1000.0}},
         "IconCount2", 1, true},
        {"glassNum as text after a drink poured with the glasses", {{"juice_hitted1", true}, {"glassNum", std::string("1")}},
         "glassNum", 1, true},
        {"a coin held with no count", {{"array", V{33}}, {"IconCount", 0.0}}, "IconCount", 1, true},
        {"a count with no coin held", {{"IconCount1", 2.0}}, "IconCount1", 0, true},
        {"the glasses held, glassNum 0", {{"array", V{45}}, {"glassNum", 0.0}}, "glassNum", 1, true},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game({.dataDir = deviceWith(c.edits)});
        game.toTitle();
        testing::internal::CaptureStderr();
        game.continueGame();
        const std::string errors = testing::internal::GetCapturedStderr();
        const nlohmann::json fields = game.fields();
        EXPECT_EQ(fields[c.field], c.loaded);
        EXPECT_EQ(errors.find(c.field) != std::string::npos, c.reported) << errors;
        // The rest of the record loads whatever one key holds.
        EXPECT_EQ(fields["key_taken"], true);
        if (std::string(c.field) != "score") {
            EXPECT_EQ(fields["score"], 700);
        }
    }
}

}  // namespace

// ---- A save that cannot be written

namespace {

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveRecordSaving, AFailedSaveKeepsTheOldRecordAndTellsThePlayerOnceWhilePlayGoesOn) {
    GameHarness game({.architecture = "ARM"});
    game.startNewGame();
    game.settle();
    game.run("key menu");  // a key press saves on a phone
    const std::filesystem::path record = game.dataDir / (std::string(game::kSaveStoreName.file) + ".json");
    const std::string before = fileBytes(record);
    ASSERT_FALSE(before.empty());
    rt::MovieClip* notice = game.clip("saveNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->currentFrame(), 1) << "nothing to tell yet";

    // The disk is full: the temporary record cannot be written.
    std::filesystem::create_symlink("/dev/full", record.string() + ".tmp");
    testing::internal::CaptureStderr();
    game.run("key menu");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cannot save"), std::string::npos) << errors;
    EXPECT_EQ(fileBytes(record), before);
    EXPECT_EQ(notice->currentFrame(), 2);
    EXPECT_TRUE(game.run("query saveNotice")["visible"]);
    EXPECT_TRUE(game.run("state")["input"]) << "the notice locks nothing";

    // Play goes on under it, and it fades by itself.
    game.tap("Right_btn");
    game.settle();
    EXPECT_EQ(game.label(), "f1");
    game.wait(3500);
    EXPECT_EQ(notice->currentFrame(), 3);

    // Once a run: a later failure says nothing more; a later save that works writes the record.
    testing::internal::CaptureStderr();
    game.run("key menu");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(notice->currentFrame(), 3);
    std::filesystem::remove(record.string() + ".tmp");
    game.run("key menu");
    EXPECT_NE(fileBytes(record), before);
}

}  // namespace

// ---- A damaged save file, and what the game does with it

namespace {

TEST(DamagedSaveFile, TheGameStartsAndContinuesWhatTheFilesStillHold) {
    namespace fs = std::filesystem;
    struct Row {
        const char* what;
        std::function<void(const fs::path& record)> damage;
        bool continueOffered;
        const char* continuedIn;  ///< the view a continue goes to
        const char* field;        ///< a field the continued game holds, as the driver's state names it
        nlohmann::json value;
    };
    auto replaceWith = [](const std::string& text) {
        return [text](const fs::path& record) { std::ofstream(record, std::ios::trunc) << text; };
    };
    // The older save, in the backup, is the same game in view f2; the newer one moved on to f3.
    const std::vector<Row> rows = {
        {"nested 60,000 deep", replaceWith(storeFileText(R"({"a":)" + std::string(60'000, '[') +
                                                           std::string(60'000, ']') + "}")),
         true, "f2", "key_taken", true},
        {"a pipe", [](const fs::path& r) { fs::remove(r); ASSERT_EQ(mkfifo(r.c_str(), 0644), 0); }, true, "f2",
         "key_taken", true},
        {"a folder", [](const fs::path& r) { fs::remove(r); fs::create_directory(r); }, true, "f2", "key_taken", true},
        {"lastFrame a text, with progress", replaceWith(storeFileText(R"({"key_taken":true,"lastFrame":"f3"})")),
         true, "main", "key_taken", true},
        {"lastFrame null, with progress", replaceWith(storeFileText(R"({"key_taken":true,"lastFrame":null})")),
         true, "main", "key_taken", true},
        {"lastFrame an object, with progress", replaceWith(storeFileText(R"({"lastFrame":{"f":7},"timerunss":9})")),
         true, "main", "timerunss", 9},
        {"lastFrame a list, no progress", replaceWith(storeFileText(R"({"lastFrame":[7],"timerunss":0})")), false,
         nullptr, nullptr, nullptr},
        {"lastFrame 0, with progress: no game yet", replaceWith(storeFileText(R"({"key_taken":true,"lastFrame":0})")),
         false, nullptr, nullptr, nullptr},
        {"the glass count dropped, three glasses taken",
         replaceWith(storeFileText(R"({"IconCount2":null,"array":[35],"glass_taken1":true,"glass_taken2":true,)"
                                     R"("glass_taken3":true,"lastFrame":8})")),
         true, "f4", "IconCount2", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path dir = makeTempDir("damaged-save");
        {
            rt::SaveStore store(game::kSaveStoreName, dir.string());
            for (double view : {6.0, 7.0}) {
                store.set("lastFrame", view);
                store.set("key_taken", true);
                ASSERT_TRUE(store.flush());
            }
        }
        row.damage(dir / (std::string(game::kSaveStoreName.file) + ".json"));
        testing::internal::CaptureStderr();
        GameHarness game({.dataDir = dir});
        game.toTitle();
        EXPECT_EQ(game.clip("loadbtn")->currentFrame(), row.continueOffered ? 2 : 1);
        game.tap("loadbtn");
        testing::internal::GetCapturedStderr();
        if (!row.continueOffered) {
            EXPECT_EQ(game.label(), "playpage");
            continue;
        }
        EXPECT_EQ(game.label(), row.continuedIn);
        EXPECT_EQ(game.fields()[row.field], row.value);
    }
}

}  // namespace
