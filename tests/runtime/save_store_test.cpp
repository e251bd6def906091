/*
 * Runs SaveStore against real folders and checks what is on disk and in memory after saves,
 * reopens, damage, a killed process, failed writes and a simulated power loss. The fixture gives
 * each test its own temporary folder, and most table-driven tests take a numbered subfolder per
 * row, so files left by one row cannot affect the next. The recovery tests share one path:
 * saveRecord() builds the state, writeBytes() or a rename tampers with it, and a store opened on
 * that folder is compared with the expected record, file names and stderr lines. They depend on
 * the order kOld, then kNew, which leaves kNew as the record and kOld as its backup.
 */
#include "runtime/save_store.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/runtime/store_file_text.h"

namespace {

namespace fs = std::filesystem;
using rt::SaveStep;
using rt::SaveStore;
using rt::StoreRecord;

const std::string kName = "tamblesave";
const std::string kFormat = "office-escape-store";  // the format storeFileText() writes
const rt::StoreName kStore{kName, kFormat};

// A missing file reads as an empty string instead of an error, so a check against non-empty bytes
// fails in the ordinary way and a test for absence has to look at the folder.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next statement opens it. Parent folders are not created, and a failed write is
// silent.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Names of the entries in `dir`, sorted.
std::set<std::string> entriesIn(const fs::path& dir) {
    std::set<std::string> names;
    // The iterator throws when `dir` does not exist, so tests that may have lost the folder ask
    // fs::exists() first.
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

/// Contents of the regular files in `dir`, to check later that none was lost.
std::multiset<std::string> contentsIn(const fs::path& dir) {
    // A multiset, because two files may hold equal bytes and both must be counted. Renaming a file
    // leaves the result unchanged, while deleting or overwriting one changes it.
    std::multiset<std::string> contents;
    // Folders and pipes are skipped. Opening a pipe for reading would block until a writer
    // appeared.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) contents.insert(readBytes(entry.path()));
    return contents;
}

// Counts newlines, so a message counts once its line is ended.
int linesIn(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The two records differ in the values they share (lastFrame is 4 against 7) as well as in their
// keys, so a comparison tells which of them was loaded. The damage rows look for the text "f3" of
// kNew to choose a byte to flip.
const StoreRecord kOld = {{"lastFrame", 4.0}, {"liquid_taken", true}, {"array", std::vector<double>{3, 1}}};
const StoreRecord kNew = {{"lastFrame", 7.0},
                          {"liquid_taken", true},
                          {"board_taken", true},
                          {"pframe", std::string("f3")},
                          {"array", std::vector<double>{5, 3, 1}}};

/// Saves `record` over the one in `dir`, which becomes the backup; `record` must hold every key
/// of the one it replaces (kNew holds all of kOld's), since clearing first would drop the backup.
void saveRecord(const std::string& dir, const StoreRecord& record) {
    // Opening loads what `dir` already holds, and the values are then set on top of it.
    SaveStore store(kStore, dir);
    for (const auto& [key, value] : record) store.set(key, value);
    // A failed ASSERT leaves just this helper; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(store.flush());
}

// GoogleTest builds a new fixture object for each test, so root_ is not carried over from one to
// the next.
class SaveStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the chosen name over the six X characters, which is why it gets a
        // writable string and why root_ is taken from `pattern` after the call.
        std::string pattern = testing::TempDir() + "save_store_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    /// A fresh store folder per case of a table.
    std::string caseDir(int n) const { return root_ + "/case" + std::to_string(n); }
    // The names of the other files are formed by appending to this path: ".bak" for the backup,
    // ".tmp" for the file being written, ".corrupt" and ".unreadable" for files moved aside.
    std::string mainFile(const std::string& dir) const { return dir + "/" + kName + ".json"; }

    std::string root_;
};

TEST_F(SaveStoreTest, EveryValueTypeSurvivesAReopen) {
    // Values are compared exactly. 5e-324 is the smallest positive double and 0.1 has no exact
    // binary form, so both return equal only when the text keeps enough digits. The empty text and
    // the empty list must come back as present values.
    const StoreRecord record = {
        {"gameStatus", true},
        {"played", false},
        {"lastFrame", 12.0},
        {"timeCnt", -2.5},
        {"tiny", 5e-324},
        {"huge", 1e300},
        {"tenth", 0.1},
        {"pframe", std::string("f8")},
        {"empty text", std::string()},
        {"unicode \"quoted\"", std::string("Büro ✓ \"a\\b\"\n\t")},
        {"array", std::vector<double>{45, 3, 0.5, -1}},
        {"no items", std::vector<double>{}},
    };
    {
        // This store ends with the inner block, so what the second one holds can have come from
        // the folder alone.
        SaveStore store(kStore, root_);
        for (const auto& [key, value] : record) store.set(key, value);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(store.readDevice(), record);
    }
    SaveStore reopened(kStore, root_);
    EXPECT_EQ(reopened.record(), record);
    // The getter returns an optional, so an absent key would not equal the empty list.
    EXPECT_EQ(reopened.getNumbers("no items"), std::vector<double>{});
    // A first save has no earlier record to keep, so there is no backup, and the temporary file
    // must be gone.
    EXPECT_EQ(entriesIn(root_), std::set<std::string>{kName + ".json"});
}

// The store writes its text itself and checks it on opening through the JSON library: any byte on
// which the two disagree would turn a save into a damaged file.
TEST_F(SaveStoreTest, EveryRecordWrittenIsReadBackSound) {
    struct Row {
        const char* name;
        StoreRecord record;
        bool same;  // text that is not UTF-8 is replaced, so its record reads back changed
    };
    // The numbers include the largest finite double and others near points where a printer may
    // switch notation. 0.0 and -0.0 compare equal, so a lost sign would go unnoticed here. The
    // last row has bad bytes both in a value and in a key, where \xc3 starts a sequence that does
    // not continue.
    const std::vector<Row> rows = {
        {"nothing", {}, true},
        {"numbers at the edges of their notations",
         {{"n", std::vector<double>{0.0, -0.0, 1e15, 1e16, 999999999999999.0, 1e-4, 1e-5, 123.456, -7, 2.5e-308,
                                    1.7976931348623157e308}}},
         true},
        {"text needing escapes", {{"t", std::string("\x01\x1f\x7f tab\t quote\" slash\\ /")}}, true},
        {"keys needing escapes", {{"a\"b", true}, {"c\\d", false}, {"\n", 1.0}, {"Ünï", std::string("✓")}}, true},
        {"text that is not UTF-8", {{"bad", std::string("\xff\xfe")}, {"k\xc3", 1.0}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string problem;
        const std::string text = SaveStore::fileTextOf(kFormat, row.record);
        const std::optional<StoreRecord> back = SaveStore::parse(kFormat, text, problem);
        // Stops before `back` is dereferenced. For the row that is not UTF-8 this is the whole
        // test: the text must parse, whatever its values became.
        ASSERT_TRUE(back.has_value()) << problem;
        if (row.same) {
            EXPECT_EQ(*back, row.record);
        }
    }
}

TEST_F(SaveStoreTest, TypedReadOfAnotherTypeIsAbsent) {
    SaveStore store(kStore, root_);
    store.set("flag", true);
    store.set("number", 3.0);
    store.set("text", std::string("main"));
    store.set("list", std::vector<double>{1});
    struct Row {
        std::string key;
        bool isBool, isNumber, isText, isList;
    };
    // Each key is read through all four getters, and at most one may answer. The number 3, for
    // instance, must not come back as a bool or a text. The store is not flushed, so the reads are
    // served from memory.
    for (const Row& row : {Row{"flag", true, false, false, false}, Row{"number", false, true, false, false},
                           Row{"text", false, false, true, false}, Row{"list", false, false, false, true},
                           Row{"missing", false, false, false, false}}) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(store.getBool(row.key).has_value(), row.isBool);
        EXPECT_EQ(store.getNumber(row.key).has_value(), row.isNumber);
        EXPECT_EQ(store.getText(row.key).has_value(), row.isText);
        EXPECT_EQ(store.getNumbers(row.key).has_value(), row.isList);
    }
}

TEST_F(SaveStoreTest, NumberThatIsNotFiniteIsRefused) {
    SaveStore store(kStore, root_);
    store.set("score", 70.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // JSON has no notation for NaN or infinity, so such a value could not be written. One infinite
    // element is enough to refuse a whole list.
    for (const rt::StoreValue& bad : {rt::StoreValue(nan), rt::StoreValue(-inf), rt::StoreValue(std::vector<double>{1, inf})}) {
        testing::internal::CaptureStderr();
        store.set("score", bad);
        EXPECT_EQ(linesIn(testing::internal::GetCapturedStderr()), 1);
        // A refused set() leaves the value that was there, not a missing key.
        EXPECT_EQ(store.getNumber("score"), 70.0);
    }
    // The refused values must not hinder the save either; the file then holds the last accepted
    // value, 70.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(SaveStore(kStore, root_).getNumber("score"), 70.0);
}

TEST_F(SaveStoreTest, HoldsDataFollowsTheRecordAndClearEmptiesTheDevice) {
    SaveStore store(kStore, root_);
    EXPECT_FALSE(store.holdsData());
    // With no file there is no record at all, which is distinct from a record without keys.
    EXPECT_EQ(store.readDevice(), std::nullopt);
    store.set("lastFrame", 4.0);
    EXPECT_TRUE(store.holdsData());
    ASSERT_TRUE(store.flush());
    store.set("lastFrame", 5.0);
    ASSERT_TRUE(store.flush());  // the second save leaves a backup behind
    EXPECT_TRUE(SaveStore(kStore, root_).holdsData());

    // No flush() follows: clear() itself has to empty the folder. The backup must go too, or the
    // next open would find it and bring the cleared record back.
    store.clear();
    EXPECT_FALSE(store.holdsData());
    EXPECT_EQ(store.readDevice(), std::nullopt);
    EXPECT_TRUE(entriesIn(root_).empty());
    EXPECT_FALSE(SaveStore(kStore, root_).holdsData());
}

TEST_F(SaveStoreTest, DefaultDirectoryFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied at once because setenv() and unsetenv() may invalidate what getenv()
    // returned. Afterwards the two pointers serve just to tell an unset variable from an empty
    // one.
    const std::string xdgBefore = savedXdg ? savedXdg : "", homeBefore = savedHome ? savedHome : "";
    struct Row {
        const char* xdg;  // nullptr: unset
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so three of the four rows fall back to
    // the folder under HOME.
    for (const Row& row : {Row{"/data", "/data/office-escape"}, Row{nullptr, "/home/p/.local/share/office-escape"},
                           Row{"", "/home/p/.local/share/office-escape"},
                           Row{"relative/dir", "/home/p/.local/share/office-escape"}}) {
        SCOPED_TRACE(row.xdg ? row.xdg : "(unset)");
        setenv("HOME", "/home/p", 1);
        if (row.xdg)
            setenv("XDG_DATA_HOME", row.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(SaveStore::defaultDirectory("office-escape"), row.expected);
    }
    // The environment belongs to the whole process, so it is put back for the tests that run
    // later.
    savedXdg ? setenv("XDG_DATA_HOME", xdgBefore.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", homeBefore.c_str(), 1) : unsetenv("HOME");
}

// A child process saves and dies at one step of the save; the parent must then
// find the whole old record (before the rename) or the whole new one (after it).
TEST_F(SaveStoreTest, ProcessKilledDuringSaveLeavesOldOrNewRecord) {
    // Every flag differs between the two records, so a mixture of old and new would equal neither
    // of them.
    StoreRecord before, after;
    for (int i = 0; i < 160; ++i) {
        before["flag" + std::to_string(i)] = false;
        after["flag" + std::to_string(i)] = true;
    }
    before["lastFrame"] = 4.0;
    after["lastFrame"] = 9.0;
    after["array"] = std::vector<double>{7, 6, 5};

    struct Row {
        SaveStep step;
        const char* name;
        bool newRecord;
    };
    int n = 0;
    // The rename is the turning point: the three steps before it must leave the old record, even
    // when the backup has already been kept.
    for (const Row& row : {Row{SaveStep::TempWritten, "temp written", false}, Row{SaveStep::TempSynced, "temp synced", false},
                           Row{SaveStep::BackupKept, "backup kept", false}, Row{SaveStep::Renamed, "renamed", true}}) {
        SCOPED_TRACE(row.name);
        const std::string dir = caseDir(++n);
        saveRecord(dir, before);
        // The new values are set before the fork, so the child inherits them in memory while the
        // folder still holds `before`.
        SaveStore store(kStore, dir);
        for (const auto& [key, value] : after) store.set(key, value);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set after the fork, in the child's own memory, so the parent's later saves run to
            // their end.
            SaveStore::setCrashPointForTesting(row.step);
            store.flush();
            // Reached when the crash point did not stop the save; the exit status 0 then fails the
            // check on kCrashExitCode. _exit() also keeps the child from running the test
            // program's own shutdown.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), SaveStore::kCrashExitCode);

        testing::internal::CaptureStderr();
        SaveStore reopened(kStore, dir);
        // An interrupted save is not damage, so nothing may be reported.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(reopened.record(), row.newRecord ? after : before);
        ASSERT_TRUE(reopened.flush());  // a leftover temp file does not stop the next save
        EXPECT_EQ(SaveStore(kStore, dir).record(), reopened.record());
    }
}

// Each case damages the saved files (the record holds kNew, its backup kOld), then
// opens the store: it must open, load the backup when that is sound, move every
// damaged file aside with one stderr line each, lose no file, and save again.
TEST_F(SaveStoreTest, DamagedFileIsMovedAsideAndTheBackupUsed) {
    struct Row {
        const char* name;
        std::function<void(const std::string& main)> damage;
        bool backupLoaded;
        std::set<std::string> files;  // after the open, as suffixes of the store name
        int damagedFiles;
    };
    // The lambda runs at once and yields the bytes of a sound file holding kNew, from which
    // several rows make their damaged versions. It uses root_ itself, apart from the case folders.
    const std::string text = [&] {
        saveRecord(root_, kNew);
        return readBytes(mainFile(root_));
    }();
    const std::set<std::string> asideWithBackup = {".json.bak", ".json.corrupt"};
    const std::vector<Row> rows = {
        {"empty file", [](const std::string& m) { writeBytes(m, ""); }, true, asideWithBackup, 1},
        {"truncated", [&](const std::string& m) { writeBytes(m, text.substr(0, text.size() / 2)); }, true, asideWithBackup, 1},
        {"truncated at the last brace", [&](const std::string& m) { writeBytes(m, text.substr(0, text.size() - 2)); }, true,
         asideWithBackup, 1},
        {"a flipped byte", [&](const std::string& m) {
             // Flipping 0x04 turns the digit '3' (0x33) into '7' (0x37). The text "f7" is still
             // valid JSON, so the contents have to be checked against the checksum to notice it.
             std::string flipped = text;
             flipped[flipped.find("f3") + 1] ^= 0x04;
             writeBytes(m, flipped);
         }, true, asideWithBackup, 1},
        {"wrong version", [&](const std::string& m) {
             std::string other = text;
             // The text searched for is 11 characters long. Were it absent, find() would give npos
             // and replace() would throw, so a changed layout cannot pass here unnoticed.
             other.replace(other.find("\"version\":1"), 11, "\"version\":2");
             writeBytes(m, other);
         }, true, asideWithBackup, 1},
        {"not JSON", [](const std::string& m) { writeBytes(m, "PK\x03\x04 binary junk"); }, true, asideWithBackup, 1},
        {"foreign JSON", [](const std::string& m) { writeBytes(m, R"({"lastFrame":7})"); }, true, asideWithBackup, 1},
        {"a sound file of another format", [](const std::string& m) {
             // Sound in every respect but its format name, so that name has to be compared as
             // well.
             writeBytes(m, SaveStore::fileTextOf("other-game-store", kNew));
         }, true, asideWithBackup, 1},
        {"larger than any record", [&](const std::string& m) {
             // Trailing spaces are allowed in JSON, so the size is the only thing wrong: the file
             // is longer than kMaxFileBytes by the length of `text`.
             writeBytes(m, text + std::string(SaveStore::kMaxFileBytes, ' '));
         }, true, asideWithBackup, 1},
        {"a folder", [](const std::string& m) {
             fs::remove(m);
             fs::create_directory(m);
         }, true, asideWithBackup, 1},
        {"a pipe, which no one writes to", [](const std::string& m) {
             // Opening such a pipe for reading waits for a writer, so a store that simply opened
             // it would hang the test.
             fs::remove(m);
             ASSERT_EQ(mkfifo(m.c_str(), 0644), 0);
         }, true, asideWithBackup, 1},
        {"nested 60,000 deep, under the size limit", [](const std::string& m) {
             // Makes 120,000 brackets inside an otherwise sound file. A parser that recurses once
             // per level could run out of stack on them.
             const int depth = 60'000;
             writeBytes(m, storeFileText(R"({"lastFrame":)" + std::string(depth, '[') + std::string(depth, ']') + "}"));
         }, true, asideWithBackup, 1},
        {"damaged, no backup", [](const std::string& m) {
             // With the backup gone there is nothing to fall back on, so the store must open
             // empty.
             fs::remove(m + ".bak");
             writeBytes(m, "{");
         }, false, {".json.corrupt"}, 1},
        {"record and backup both bad", [&](const std::string& m) {
             writeBytes(m, text.substr(0, 10));
             writeBytes(m + ".bak", "garbage");
         }, false, {".json.corrupt", ".json.bak.corrupt"}, 2},
        {"earlier .corrupt files kept", [](const std::string& m) {
             // The names .corrupt and .corrupt.1 are taken, so the new damaged file has to become
             // .corrupt.2. The comparison of contents shows that "first" and "second" were not
             // overwritten.
             writeBytes(m + ".corrupt", "first");
             writeBytes(m + ".corrupt.1", "second");
             writeBytes(m, "");
         }, true, {".json.bak", ".json.corrupt", ".json.corrupt.1", ".json.corrupt.2"}, 1},
        {"missing folder", [&](const std::string& m) { fs::remove_all(fs::path(m).parent_path().parent_path()); }, false, {}, 0},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The extra level makes the first save create nested folders, and gives the "missing
        // folder" row a parent that it can delete along with the store folder.
        const std::string dir = caseDir(++n) + "/sub";
        saveRecord(dir, kOld);
        saveRecord(dir, kNew);
        row.damage(mainFile(dir));
        // Taken after the damage, so the damaged bytes are among those that must still be there
        // once the store has opened.
        const std::multiset<std::string> contentsBefore = fs::exists(dir) ? contentsIn(dir) : std::multiset<std::string>{};

        testing::internal::CaptureStderr();
        SaveStore store(kStore, dir);
        const std::string errors = testing::internal::GetCapturedStderr();

        EXPECT_EQ(store.record(), row.backupLoaded ? kOld : StoreRecord{});
        EXPECT_EQ(linesIn(errors), row.damagedFiles) << errors;
        if (row.damagedFiles > 0) {
            EXPECT_NE(errors.find(mainFile(dir)), std::string::npos) << errors;
        }
        std::set<std::string> expectedFiles;
        for (const std::string& suffix : row.files) expectedFiles.insert(kName + suffix);
        EXPECT_EQ(fs::exists(dir) ? entriesIn(dir) : std::set<std::string>{}, expectedFiles);
        // Opening may rename files but not rewrite or delete them, so the contents match although
        // the names have changed.
        EXPECT_EQ(fs::exists(dir) ? contentsIn(dir) : std::multiset<std::string>{}, contentsBefore);

        store.set("lastFrame", 11.0);
        // For the "missing folder" row this save must create the folder again; for the folder and
        // pipe rows the name must have been freed by moving them aside.
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(SaveStore(kStore, dir).getNumber("lastFrame"), 11.0);
    }
}

TEST_F(SaveStoreTest, AValueOfAnUnsupportedKindLeavesOutOnlyItsKey) {
    const std::string dir = caseDir(1);
    // A single save leaves no backup, so the values found later can come only from the edited
    // file.
    saveRecord(dir, kOld);
    // A hand edit with a right checksum: null, an object and a list holding a text.
    writeBytes(mainFile(dir), storeFileText(R"({"a":null,"b":{"x":1},"c":[1,"two"],"lastFrame":7,"ok":true})"));

    testing::internal::CaptureStderr();
    SaveStore store(kStore, dir);
    const std::string errors = testing::internal::GetCapturedStderr();
    // Three keys are left out and the other two load: one odd value does not condemn the file.
    EXPECT_EQ(store.record(), (StoreRecord{{"lastFrame", 7.0}, {"ok", true}}));
    EXPECT_EQ(linesIn(errors), 3) << errors;
    // Each message must name the key and show its value, so that whoever edited the file can find
    // the place.
    for (const char* named : {"\"a\" holds null", "\"b\" holds {\"x\":1}", "\"c\" holds [1,\"two\"]"})
        EXPECT_NE(errors.find(named), std::string::npos) << named << " in " << errors;
    EXPECT_EQ(entriesIn(dir), std::set<std::string>{kName + ".json"}) << "nothing set aside";
}

TEST_F(SaveStoreTest, NoSingleBitFlipLoadsAnotherRecord) {
    saveRecord(root_, kNew);
    const std::string text = readBytes(mainFile(root_));
    int n = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // Three bits of every byte are tried, one at a time. 0x20 is the bit that changes the case
        // of an ASCII letter, a change that a lenient reader might let pass.
        for (char mask : {0x01, 0x04, 0x20}) {
            SCOPED_TRACE(testing::Message() << "byte " << at << " mask " << int(mask));
            const std::string dir = caseDir(++n);
            fs::create_directories(dir);
            std::string flipped = text;
            flipped[at] ^= mask;
            writeBytes(mainFile(dir), flipped);

            testing::internal::CaptureStderr();
            SaveStore store(kStore, dir);
            testing::internal::GetCapturedStderr();
            // Two outcomes are allowed: the flip made no difference and kNew loads whole, or the
            // file was rejected and moved aside with its bytes intact. These folders have no
            // backup, so a rejected file leaves the store empty.
            if (store.holdsData()) {
                EXPECT_EQ(store.record(), kNew);
            } else {
                EXPECT_EQ(readBytes(mainFile(dir) + ".corrupt"), flipped);
            }
            // There are three folders for each byte of the file, so each is removed as soon as it
            // has been checked.
            fs::remove_all(dir);
        }
    }
}

TEST_F(SaveStoreTest, RecordDamagedAfterOpeningIsMovedAsideBySave) {
    saveRecord(root_, kOld);
    SaveStore store(kStore, root_);
    // The store already has kOld in memory, so this harms no value. What matters is that the next
    // save would otherwise turn these bytes into the backup.
    writeBytes(mainFile(root_), "overwritten by something else");
    store.set("lastFrame", 6.0);

    testing::internal::CaptureStderr();
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(linesIn(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(readBytes(mainFile(root_) + ".corrupt"), "overwritten by something else");
    EXPECT_EQ(SaveStore(kStore, root_).getNumber("lastFrame"), 6.0);
}

TEST_F(SaveStoreTest, BackupIsTheRecordOfTheSaveBefore) {
    // Has the same keys as kNew, so setting them over the earlier values leaves exactly this
    // record.
    const StoreRecord third = [] {
        StoreRecord r = kNew;
        r["lastFrame"] = 9.0;
        return r;
    }();
    for (bool reopen : {false, true}) {
        SCOPED_TRACE(reopen ? "reopened before each save" : "one store saving each time");
        // The bool becomes 0 or 1, giving each way of saving its own folder.
        const std::string dir = caseDir(reopen);
        std::optional<SaveStore> store;
        for (const StoreRecord* record : {&kOld, &kNew, &third}) {
            // emplace() destroys the previous store and loads a new one from the folder. Without
            // `reopen` this happens just once, and the same store makes all three saves.
            if (reopen || !store) store.emplace(kStore, dir);
            for (const auto& [key, value] : *record) store->set(key, value);
            ASSERT_TRUE(store->flush());
            // Checked midway as well: after the second save the backup is the first record, and
            // after the third it has moved on to the second.
            if (record == &kNew) {
                EXPECT_EQ(readBytes(mainFile(dir) + ".bak"), SaveStore::fileTextOf(kFormat, kOld));
            }
        }
        EXPECT_EQ(readBytes(mainFile(dir) + ".bak"), SaveStore::fileTextOf(kFormat, kNew));
        EXPECT_EQ(readBytes(mainFile(dir)), SaveStore::fileTextOf(kFormat, third));
    }
}

// The store skips reading the record file it wrote itself before it becomes the backup; one
// that another hand replaced or rewrote since must still be checked first.
TEST_F(SaveStoreTest, RecordReplacedBehindTheStoresBackIsCheckedBeforeItBecomesTheBackup) {
    // What the next save must do with the file it finds: move it to .corrupt and leave the backup
    // alone, make it the backup, or find no file and leave the backup alone.
    enum class Fate { SetAside, KeptAsBackup, NothingToKeep };
    struct Row {
        const char* name;
        std::function<void(const std::string& main, const std::string& text)> replace;
        Fate fate;
    };
    // Writes `bytes` beside `main` and renames them over it, as another program saving safely would.
    auto renameOver = [](const std::string& main, const std::string& bytes) {
        writeBytes(main + ".other", bytes);
        fs::rename(main + ".other", main);
    };
    const std::vector<Row> rows = {
        {"damaged, the same size, renamed into place",
         [&](const std::string& m, const std::string& text) {
             // The length stays the same, so size alone cannot give the change away; the rename
             // does put a different file under the name.
             std::string flipped = text;
             flipped[flipped.find("f3") + 1] ^= 0x04;
             renameOver(m, flipped);
         },
         Fate::SetAside},
        {"damaged, rewritten in place to another size",
         [](const std::string& m, const std::string& text) { writeBytes(m, text.substr(0, text.size() - 5)); },
         Fate::SetAside},
        {"another sound record, renamed into place",
         [&](const std::string& m, const std::string&) {
             // The store did not write this record, yet it is sound and so the right one to keep
             // as backup.
             renameOver(m, SaveStore::fileTextOf(kFormat, {{"lastFrame", 2.0}}));
         },
         Fate::KeptAsBackup},
        {"removed", [](const std::string& m, const std::string&) { fs::remove(m); }, Fate::NothingToKeep},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string dir = caseDir(++n);
        SaveStore store(kStore, dir);
        // One store makes both saves, so the record file is one it wrote itself, the case in which
        // it would skip the reading.
        for (const StoreRecord* record : {&kOld, &kNew}) {
            for (const auto& [key, value] : *record) store.set(key, value);
            ASSERT_TRUE(store.flush());
        }
        const std::string main = mainFile(dir);
        row.replace(main, readBytes(main));
        // Read before the save, which moves the file or makes it the backup.
        const std::string replacement = fs::exists(main) ? readBytes(main) : "";

        store.set("lastFrame", 11.0);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(store.flush());
        const std::string errors = testing::internal::GetCapturedStderr();

        EXPECT_EQ(SaveStore(kStore, dir).getNumber("lastFrame"), 11.0);
        const std::string backup = readBytes(main + ".bak");
        switch (row.fate) {
            case Fate::SetAside:
                EXPECT_EQ(readBytes(main + ".corrupt"), replacement);
                EXPECT_EQ(backup, SaveStore::fileTextOf(kFormat, kOld)) << "the backup before stays";
                EXPECT_EQ(linesIn(errors), 1) << errors;
                break;
            case Fate::KeptAsBackup:
                EXPECT_EQ(backup, replacement);
                EXPECT_EQ(errors, "");
                break;
            case Fate::NothingToKeep:
                // No record was there to take its place, so the backup from two saves earlier has
                // to survive.
                EXPECT_EQ(backup, SaveStore::fileTextOf(kFormat, kOld));
                EXPECT_EQ(errors, "");
                break;
        }
    }
}

// Tests run as root, so file modes stop nothing: writes are made to fail by
// putting a folder or /dev/full where the temporary file goes.
TEST_F(SaveStoreTest, FailedWriteKeepsTheOldRecordAndReturnsFalse) {
    struct Row {
        const char* name;
        std::function<void(const std::string& temp)> block;
    };
    // The folder is given an entry of its own so that removing it as if it were empty fails too.
    // /dev/full can be opened, but every write to it reports a full disk.
    std::vector<Row> rows = {
        {"temporary name taken by a folder", [](const std::string& t) { fs::create_directories(t + "/inside"); }},
        {"disk full", [](const std::string& t) { fs::create_symlink("/dev/full", t); }},
    };
    // Permissions do not hold back root.
    if (::geteuid() != 0) {
        // Read and execute permission still let the record be listed and opened, while no new file
        // can be created beside it.
        rows.push_back({"read-only folder", [](const std::string& t) {
                            fs::permissions(fs::path(t).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
                        }});
    }
    ASSERT_TRUE(fs::exists("/dev/full"));
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string dir = caseDir(++n);
        saveRecord(dir, kOld);
        const std::string before = readBytes(mainFile(dir));
        // The block is put in place after kOld has been saved and before the store opens, so
        // opening must work despite it and just the save fails.
        row.block(mainFile(dir) + ".tmp");

        SaveStore store(kStore, dir);
        store.set("lastFrame", 8.0);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.flush());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(linesIn(errors), 1);
        EXPECT_NE(errors.find(mainFile(dir) + ".tmp"), std::string::npos) << errors;

        EXPECT_EQ(readBytes(mainFile(dir)), before);
        // readDevice() reports what is on disk, still kOld, while the getter below reports the
        // value in memory.
        EXPECT_EQ(store.readDevice(), kOld);
        EXPECT_EQ(store.getNumber("lastFrame"), 8.0);  // the game goes on with what it has
        // Gives write permission back, without which TearDown() could not empty the read-only
        // folder. For the other rows it does no harm.
        fs::permissions(dir, fs::perms::owner_all);
    }
}

TEST_F(SaveStoreTest, FolderThatCannotBeCreatedFailsTheSave) {
    writeBytes(root_ + "/file", "a regular file");
    // The path leads through a regular file, so no folder can be made there, not even by root.
    const std::string dir = root_ + "/file/office-escape";
    SaveStore store(kStore, dir);
    EXPECT_FALSE(store.holdsData());
    store.set("lastFrame", 4.0);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesIn(errors), 1);
    EXPECT_NE(errors.find(dir), std::string::npos) << errors;
    EXPECT_EQ(readBytes(root_ + "/file"), "a regular file");
    store.clear();  // nothing to remove; must not fail either
}

}  // namespace

// A file the game may not read is not damaged: it is reported and stays where it is, and the
// backup stands in; the next save keeps it aside rather than make it the backup.
TEST_F(SaveStoreTest, UnreadableRecordIsLeftWhereItIs) {
    saveRecord(root_, kOld);
    saveRecord(root_, kNew);
    const std::string main = mainFile(root_);
    const std::string text = readBytes(main);
    // Permissions do not stop the superuser; /proc/self/mem gives an I/O error at offset 0 to anyone.
    const bool superuser = geteuid() == 0;
    if (superuser) {
        fs::rename(main, main + ".kept");
        // The link takes the record's name while the real bytes stay under ".kept", so the store
        // meets a file that can be opened but not read.
        fs::create_symlink("/proc/self/mem", main);
    } else {
        fs::permissions(main, fs::perms::none);
    }

    testing::internal::CaptureStderr();
    SaveStore store(kStore, root_);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.record(), kOld);
    EXPECT_NE(errors.find(main + " is unreadable"), std::string::npos) << errors;
    EXPECT_NE(errors.find("left where it is; using the backup"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("damaged"), std::string::npos) << errors;
    // exists() follows a link and is_symlink() does not; either one shows that the name is still
    // taken.
    EXPECT_TRUE(fs::is_symlink(main) || fs::exists(main));
    EXPECT_FALSE(fs::exists(main + ".corrupt"));

    store.set("lastFrame", 11.0);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(store.flush());
    testing::internal::GetCapturedStderr();
    // Had the save treated the unreadable file as an ordinary record, it would have replaced this
    // backup.
    EXPECT_EQ(readBytes(main + ".bak"), SaveStore::fileTextOf(kFormat, kOld))
        << "the backup is still the last readable record";
    EXPECT_TRUE(fs::exists(main + ".unreadable") || fs::is_symlink(main + ".unreadable"));
    EXPECT_EQ(SaveStore(kStore, root_).getNumber("lastFrame"), 11.0);
    if (!superuser) {
        // The file was moved with its mode unchanged, so it must be made readable before its bytes
        // can be compared.
        fs::permissions(main + ".unreadable", fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readBytes(main + ".unreadable"), text);
    }
}

/// The files of a store folder by name, with their bytes.
using Folder = std::map<std::string, std::string>;

Folder folderOf(const fs::path& dir) {
    Folder files;
    for (const auto& entry : fs::directory_iterator(dir)) files[entry.path().filename().string()] = readBytes(entry.path());
    return files;
}

/// Every folder a power loss during `changes` may leave, starting from `before` and ending in `after`.
/// A change is lasting once a later folder sync has returned; a power loss keeps any subset of the
/// changes made since the last sync (the device may write them in any order). The contents a change
/// moves are those it moved when it ran; a written file is synced, so its bytes are those it ends with.
std::vector<Folder> foldersAfterPowerLoss(const Folder& before, const std::vector<rt::FolderChange>& changes,
                                          const Folder& after) {
    using Kind = rt::FolderChange::Kind;
    // What each change moved, replayed in order as it ran.
    std::vector<std::string> moved(changes.size());
    // The folder as it stood after each change, which is where the bytes moved by a rename are
    // looked up.
    Folder run = before;
    // A rename takes its bytes from `moved`, not from the folder. In a subset where the creation
    // was lost but the rename kept, the source name is missing and the target must still receive
    // the right contents. A sync changes nothing here.
    auto apply = [&](Folder& folder, size_t i) {
        const rt::FolderChange& c = changes[i];
        if (c.kind == Kind::Created) folder[c.from] = moved[i];
        if (c.kind == Kind::Renamed) {
            folder.erase(c.from);
            folder[c.to] = moved[i];
        }
        if (c.kind == Kind::Removed) folder.erase(c.from);
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].kind == Kind::Renamed) moved[i] = run.at(changes[i].from);
        if (changes[i].kind == Kind::Created) {
            // The log holds no bytes, so the name is followed through later renames to where the
            // file ended. If a.tmp is created and then renamed to a.json, its bytes are those of
            // a.json in `after`. at() throws if the file did not last until then.
            std::string name = changes[i].from;
            for (size_t j = i + 1; j < changes.size(); ++j)
                if (changes[j].kind == Kind::Renamed && changes[j].from == name) name = changes[j].to;
            moved[i] = after.at(name);
        }
        apply(run, i);
    }
    std::vector<Folder> folders;
    for (size_t cut = 0; cut <= changes.size(); ++cut) {  // the power goes before change `cut`
        // Becomes the index just past the last sync before the cut; all changes below it are
        // certain to be on disk.
        size_t lasting = 0;
        for (size_t i = 0; i < cut; ++i)
            if (changes[i].kind == Kind::Synced) lasting = i + 1;
        std::vector<size_t> open;
        for (size_t i = lasting; i < cut; ++i)
            if (changes[i].kind != Kind::Synced) open.push_back(i);
        // Each bit of `kept` decides about one unsynced change. For created, synced, renamed and a
        // cut at the end, `lasting` is 2 and one change is open, giving two folders: with the
        // rename and without it. With none open there is one folder. The shift needs fewer than 32
        // open changes.
        for (unsigned kept = 0; kept < (1u << open.size()); ++kept) {
            Folder folder = before;
            for (size_t i = 0; i < lasting; ++i) apply(folder, i);
            for (size_t k = 0; k < open.size(); ++k)
                if (kept & (1u << k)) apply(folder, open[k]);
            folders.push_back(folder);
        }
    }
    return folders;
}

// A save or a clear is replayed as the folder's changes it made, cut by a power loss at every point
// with every order of the changes not yet synced: opening the store must then find the record before
// the operation or the one after it, never the one of an earlier save.
TEST_F(SaveStoreTest, PowerLossDuringASaveOrAClearLeavesTheRecordBeforeOrAfter) {
    StoreRecord third = kNew;
    third["lastFrame"] = 9.0;
    struct Row {
        const char* name;
        std::function<void(SaveStore&)> operation;
        StoreRecord after;
    };
    // `third` has all the keys of kNew, so the save ends in exactly that record; after a clear the
    // expected record is empty.
    const std::vector<Row> rows = {
        {"save", [&](SaveStore& s) {
             for (const auto& [key, value] : third) s.set(key, value);
             ASSERT_TRUE(s.flush());
         }, third},
        {"clear", [](SaveStore& s) { s.clear(); }, {}},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Two saves: the record holds kNew, the backup kOld, the record of two saves back.
        const std::string dir = caseDir(++n);
        saveRecord(dir, kOld);
        saveRecord(dir, kNew);
        SaveStore store(kStore, dir);
        const Folder before = folderOf(dir);
        std::vector<rt::FolderChange> changes;
        // The log is switched on for the operation alone, so the saves that prepare the folder are
        // not in it. It points to a local vector and must be switched off before that vector goes
        // and before the replays open stores.
        SaveStore::setFolderLogForTesting(&changes);
        row.operation(store);
        SaveStore::setFolderLogForTesting(nullptr);
        ASSERT_FALSE(changes.empty());

        const std::vector<Folder> folders = foldersAfterPowerLoss(before, changes, folderOf(dir));
        int replayed = 0;
        for (const Folder& folder : folders) {
            // The counter is shared with the outer loop, so a replay folder never takes the name
            // of a row's folder.
            const std::string replay = caseDir(++n);
            fs::create_directories(replay);
            for (const auto& [name, bytes] : folder) writeBytes(replay + "/" + name, bytes);
            testing::internal::CaptureStderr();
            const StoreRecord found = SaveStore(kStore, replay).record();
            testing::internal::GetCapturedStderr();
            std::string names;
            for (const auto& [name, bytes] : folder) names += name + " ";
            // kOld must not appear. During a clear, for example, a folder that had lost the record
            // but kept the backup would load kOld, so the order of the removals and syncs is what
            // is tested here.
            EXPECT_TRUE(found == kNew || found == row.after) << "state " << replayed << " with " << names;
            ++replayed;
            fs::remove_all(replay);
        }
        // Guards against an empty proof: an operation that logged next to nothing would give too
        // few folders to show anything.
        EXPECT_GT(replayed, 3);
    }
}
