// A persistent key-value store opened by name: one JSON record per store,
// kept in memory and written to the device on flush().
//
// The record lives in <directory>/<name>.json, wrapped in a small header
// (format name, version and a CRC-32 of the record text) so that damage is
// detected. Writes are atomic: a temporary file in the same folder is written,
// synced and renamed over the old one, then the folder is synced; the previous
// good record is kept as <name>.json.bak. A damaged, truncated or foreign file
// is moved aside with a ".corrupt" suffix (never deleted) and reported on
// stderr; the backup is used when it is sound, otherwise the store starts
// empty. A failed write leaves the old file as it was.
//
//   rt::SaveStore store("tamblesave", rt::SaveStore::defaultDirectory());
//   store.set("lastFrame", 5.0);
//   store.set("array", std::vector<double>{12, 3});
//   if (!store.flush()) { /* reported on stderr; the game goes on */ }
//   double frame = store.getNumber("lastFrame").value_or(0);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

using StoreValue = std::variant<bool, double, std::string, std::vector<double>>;
using StoreRecord = std::map<std::string, StoreValue>;

/// The steps of a save, for the crash test hook below.
enum class SaveStep { TempWritten, TempSynced, BackupKept, Renamed };

class SaveStore {
public:
    /// Opens the store `name` (a plain file name) in `directory` and loads its record.
    SaveStore(std::string name, std::string directory);

    /// $XDG_DATA_HOME/office-escape when that is an absolute path, else ~/.local/share/office-escape.
    static std::string defaultDirectory();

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
    /// The record a fresh open would load from the device now, or nullopt when it holds none; moves nothing.
    std::optional<StoreRecord> readDevice() const;
    /// <directory>/<name>.json
    std::string path() const;
    /// <directory>/<name>.json.bak
    std::string backupPath() const;

    /// Test hook: a later flush() in this process calls _exit(kCrashExitCode) right after `step`;
    /// nullopt turns it off. Tests run the flush in a forked child.
    static void setCrashPointForTesting(std::optional<SaveStep> step);
    static constexpr int kCrashExitCode = 86;

private:
    void load();
    void keepBackup();
    std::string tempPath() const;

    std::string name_;
    std::string dir_;
    StoreRecord record_;
};

}  // namespace rt
