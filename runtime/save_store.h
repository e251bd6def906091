// A persistent key-value store opened by name: one JSON record per store,
// kept in memory and written to the device on flush().
//
// The record lives in <directory>/<name>.json, wrapped in a small header
// (the format name the store was opened with, version and a CRC-32 of the
// record text) so that damage is detected. A damaged, truncated or foreign
// file (one of another format included), one larger than kMaxFileBytes
// or nested deeper than kMaxNesting (neither parsed), or anything there that is
// not a regular file (a folder, a pipe: never waited on) is moved aside with a
// ".corrupt" suffix (never deleted) and reported on stderr; the backup is used
// when it is sound, otherwise the store starts empty. A file the game may not
// read (no permission) is reported and left where it is; the next save moves it
// aside as ".unreadable" rather than make it the backup. In a sound file a key
// whose value is of no kind the store holds (null, an object, a list holding a
// text) is left out, reported and listed in droppedKeys(); the other keys load.
//
// A save goes in this order:
//   1. the record is written to <name>.json.tmp and the file is synced;
//   2. the current <name>.json, when sound, is renamed to <name>.json.bak;
//   3. <name>.json.tmp is renamed to <name>.json;
//   4. the folder is synced, making both renames lasting.
// After a kill or a power loss at any point, opening the store finds either
// the new record in <name>.json, or no <name>.json and the old record in the
// backup (a stale .tmp is never read): the old record or the new, never a mix
// and never nothing. No sync is needed between the two renames: if power is
// lost before step 4 the folder may show either rename, both or neither, and
// each of those four states is one of the two above. A failed write leaves the
// old record byte for byte as it was, in <name>.json or in the backup.
// clear() removes the backup, syncs the folder, then removes the record and
// syncs again, so that a power loss never leaves the backup without the record.
//
// Step 2 reads <name>.json only when the store does not know it: the store
// remembers the device, inode, size and modification time of the file it last
// loaded soundly or wrote itself, and a file at <name>.json with that stamp is
// taken to be that file. Anything else there (a file replaced or rewritten by
// somebody else, the first save after the record was loaded from the backup,
// any save after a failed one) is read and checked as on opening. A rewrite in
// place to the same size within one tick of the file system's clock after the
// store's own write is the one change the stamp cannot see.
//
//   rt::SaveStore store({"progress", "my-game-store"}, rt::SaveStore::defaultDirectory("my-game"));
//   store.set("lastFrame", 5.0);
//   store.set("array", std::vector<double>{12, 3});
//   if (!store.flush()) { /* reported on stderr; the game goes on */ }
//   double frame = store.getNumber("lastFrame").value_or(0);
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

using StoreValue = std::variant<bool, double, std::string, std::vector<double>>;
using StoreRecord = std::map<std::string, StoreValue>;

/// The steps of a save, for the crash test hook below.
enum class SaveStep { TempWritten, TempSynced, BackupKept, Renamed };

/// A change that a save or a clear makes to the store's folder, as a power-loss test replays them.
struct FolderChange {
    enum class Kind {
        Created,  ///< `from` was written and synced; its name in the folder is not lasting until Synced
        Renamed,  ///< `from` became `to`
        Removed,  ///< `from` was removed
        Synced,   ///< every change before this one is lasting
    };
    Kind kind;
    std::string from, to;  ///< file names within the folder
    bool operator==(const FolderChange&) const = default;
};

/// Which store a SaveStore opens: its file, and the format name that every file of it carries.
struct StoreName {
    std::string_view file;    ///< a plain file name; the record lives in <file>.json
    std::string_view format;  ///< written in each file's header; a file naming another format is foreign
};

class SaveStore {
public:
    /// Opens the store `name` in `directory` and loads its record.
    SaveStore(StoreName name, std::string directory);

    /// $XDG_DATA_HOME/<folder> when that is an absolute path, else ~/.local/share/<folder>.
    static std::string defaultDirectory(std::string_view folder);

    std::optional<StoreValue> get(const std::string& key) const;
    /// Typed reads: a value of another type reads as absent.
    std::optional<bool> getBool(const std::string& key) const;
    std::optional<double> getNumber(const std::string& key) const;
    std::optional<std::string> getText(const std::string& key) const;
    std::optional<std::vector<double>> getNumbers(const std::string& key) const;
    /// Sets `key` in memory; a number that is not finite is refused (stderr) since the file cannot hold it.
    void set(const std::string& key, StoreValue value);
    /// Whether the record in memory holds any key.
    bool holdsData() const { return !record_.empty(); }
    /// Writes the record to the device; false (and a line on stderr) when the write failed.
    bool flush();
    /// Empties the record and removes it and its backup from the device.
    void clear();
    const StoreRecord& record() const { return record_; }
    /// The keys the file loaded held with a value of no kind the store holds, so that they were left out.
    const std::set<std::string>& droppedKeys() const { return dropped_; }
    /// The record a fresh open would load from the device now, or nullopt when it holds none; moves nothing.
    std::optional<StoreRecord> readDevice() const;
    /// <directory>/<name>.json
    std::string path() const;
    /// <directory>/<name>.json.bak
    std::string backupPath() const;

    /// A file larger than this is damaged: no record the game writes comes near it.
    static constexpr long kMaxFileBytes = 1 << 20;
    /// A deeper file is damaged: the record is flat (the header, the record, a list of numbers), and a
    /// hand-edited value one or two levels deeper is still only left out.
    static constexpr int kMaxNesting = 8;
    /// Checks the text of a store file of `format`; its record, or nullopt with the reason in `problem`.
    static std::optional<StoreRecord> parse(std::string_view format, const std::string& fileText,
                                            std::string& problem);
    /// The text of the file a save of `record` writes in a store of `format`.
    static std::string fileTextOf(std::string_view format, const StoreRecord& record);

    /// Test hook: a later flush() in this process calls _exit(kCrashExitCode) right after `step`;
    /// nullopt turns it off. Tests run the flush in a forked child.
    static void setCrashPointForTesting(std::optional<SaveStep> step);
    static constexpr int kCrashExitCode = 86;
    /// Test hook: every later change of a store folder in this process is appended to `log`; nullptr turns it off.
    static void setFolderLogForTesting(std::vector<FolderChange>* log);

    /// What tells one file from another without reading it.
    struct FileStamp {
        uint64_t device = 0, inode = 0;
        int64_t size = 0, modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

private:
    void load();
    void keepBackup();
    std::string tempPath() const;

    std::string file_;
    std::string format_;
    std::string dir_;
    StoreRecord record_;
    std::set<std::string> dropped_;
    /// The stamp of <name>.json while it is the file this store last loaded soundly or wrote.
    std::optional<FileStamp> knownSound_;
};

}  // namespace rt
