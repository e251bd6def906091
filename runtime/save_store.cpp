#include "runtime/save_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "runtime/file_io.h"

namespace rt {
namespace {

using json = nlohmann::json;

constexpr int kVersion = 1;

std::string checksumText(std::string_view canonical) {
    char hex[9];
    const auto* bytes = reinterpret_cast<const Bytef*>(canonical.data());
    const auto crc = ::crc32_z(::crc32_z(0, nullptr, 0), bytes, canonical.size());
    std::snprintf(hex, sizeof hex, "%08lx", static_cast<unsigned long>(crc));
    return hex;
}

std::string checksumOf(const json& record) {
    // Objects keep their keys sorted, so the same record always gives the same text.
    // Text that is not UTF-8 is replaced rather than thrown on.
    return checksumText(record.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::optional<StoreValue> valueFromJson(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_array()) return std::nullopt;
    std::vector<double> numbers;
    for (const json& element : value) {
        if (!element.is_number()) return std::nullopt;
        numbers.push_back(element.get<double>());
    }
    return numbers;
}

void report(const std::string& line) { std::fprintf(stderr, "save store: %s\n", line.c_str()); }

// The value as a short line of text for a message.
std::string shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// A record holds only the four kinds of value. A key holding anything else (a hand edit, an
// older game) is dropped and named in `dropped`, so that the rest of the record still loads.
StoreRecord recordFromJson(const json& object, std::vector<std::pair<std::string, std::string>>& dropped) {
    StoreRecord record;
    for (const auto& [key, value] : object.items()) {
        std::optional<StoreValue> v = valueFromJson(value);
        if (v) record.emplace(key, std::move(*v));
        else dropped.emplace_back(key, shown(value));
    }
    return record;
}

// The record's text below is byte for byte what checksumOf() takes the checksum of on opening: compact
// JSON with the keys in order (a StoreRecord and a JSON object order them alike). It is written here
// without building a JSON document; text that needs no escaping is copied as it stands, while numbers
// and any other text are written by the JSON library itself, so that both agree on every byte.
bool isPlain(char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

void appendText(std::string& out, const std::string& text) {
    const bool plain = std::all_of(text.begin(), text.end(), isPlain);
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

void appendNumber(std::string& out, double number) { out += json(number).dump(); }

void appendValue(std::string& out, const StoreValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else if (const double* number = std::get_if<double>(&value)) {
        appendNumber(out, *number);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        appendText(out, *text);
    } else {
        out += '[';
        const auto& numbers = std::get<std::vector<double>>(value);
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0) out += ',';
            appendNumber(out, numbers[i]);
        }
        out += ']';
    }
}

std::string recordText(const StoreRecord& record) {
    std::string out;
    out.reserve(record.size() * 24);  // about what a key and its value take
    out += '{';
    for (const auto& [key, value] : record) {
        if (out.size() > 1) out += ',';
        appendText(out, key);
        out += ':';
        appendValue(out, value);
    }
    out += '}';
    return out;
}

// The header's keys in order around the record, as the JSON library writes the whole document.
std::string fileText(std::string_view format, const StoreRecord& record) {
    const std::string text = recordText(record);
    std::string file;
    file.reserve(text.size() + 96);
    file += R"({"checksum":")";
    file += checksumText(text);
    file += R"(","format":)";
    appendText(file, std::string(format));
    file += R"(,"record":)";
    file += text;
    file += R"(,"version":)";
    file += std::to_string(kVersion);
    file += "}\n";
    return file;
}

using FileStamp = SaveStore::FileStamp;

FileStamp stampOf(const struct stat& info) {
    return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino), static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// What one file of the store holds.
struct FileRead {
    enum class State { Missing, Sound, Damaged, Unreadable };
    State state = State::Missing;
    StoreRecord record;                 // when sound
    std::vector<std::pair<std::string, std::string>> dropped;  // when sound: the keys left out, with their values
    std::string problem;                // when damaged or unreadable
    std::optional<FileStamp> stamp;     // when sound: the file that was read
};

FileRead damaged(std::string problem) { return {FileRead::State::Damaged, {}, {}, std::move(problem), {}}; }

const json* field(const json& doc, const char* name) {
    auto it = doc.find(name);
    return it == doc.end() ? nullptr : &*it;
}

// How deep the brackets of `text` nest, counted without parsing, outside strings. The record is flat
// (the header, the record, a list), so a file nested deeper is damaged; refusing it before it is
// parsed keeps every recursive walk of the document (its text for the checksum, its destruction)
// shallow, whatever the file holds.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

FileRead checkFileText(std::string_view format, const std::string& text) {
    if (text.empty()) return damaged("empty file");
    if (nestsDeeperThan(text, SaveStore::kMaxNesting)) {
        return damaged("nested deeper than " + std::to_string(SaveStore::kMaxNesting) + " levels");
    }
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return damaged("not JSON, or cut short");
    const json* named = doc.is_object() ? field(doc, "format") : nullptr;
    if (!named || !named->is_string() || named->get_ref<const std::string&>() != format)
        return damaged("not a store file");
    const json* version = field(doc, "version");
    if (!version || !version->is_number_integer()) return damaged("no format version");
    if (*version != kVersion) return damaged("format version " + version->dump() + " is not supported");
    const json* checksum = field(doc, "checksum");
    const json* record = field(doc, "record");
    if (!checksum || !checksum->is_string() || !record || !record->is_object()) return damaged("header incomplete");
    if (*checksum != checksumOf(*record)) return damaged("checksum mismatch");
    FileRead sound{FileRead::State::Sound, {}, {}, {}, {}};
    sound.record = recordFromJson(*record, sound.dropped);
    return sound;
}

FileRead readRecordFile(const std::string& path, std::string_view format) {
    SmallFile file = readSmallFile(path, SaveStore::kMaxFileBytes);
    switch (file.state) {
    case SmallFile::State::Missing: return {};
    case SmallFile::State::NotRegular: return damaged("not a regular file");
    case SmallFile::State::TooLarge: return damaged("larger than " + std::to_string(SaveStore::kMaxFileBytes) + " bytes");
    case SmallFile::State::Unreadable:
        return {FileRead::State::Unreadable, {}, {}, std::string("unreadable: ") + std::strerror(file.error), {}};
    case SmallFile::State::Read: break;
    }
    FileRead read = checkFileText(format, file.text);
    if (read.state == FileRead::State::Sound) read.stamp = stampOf(file.info);
    return read;
}

bool pathTaken(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// The folder changes of saves and clears, for the power-loss tests only.
std::vector<FolderChange>* folderLog = nullptr;

std::string baseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void logChange(FolderChange::Kind kind, const std::string& from, const std::string& to = {}) {
    if (folderLog) folderLog->push_back({kind, baseName(from), to.empty() ? std::string() : baseName(to)});
}

bool renameLogged(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    logChange(FolderChange::Kind::Renamed, from, to);
    return true;
}

bool syncFolderLogged(const std::string& dir) {
    if (!syncFolder(dir)) return false;
    logChange(FolderChange::Kind::Synced, dir);
    return true;
}

// Reports a failed step of a save; always false.
bool reportFailure(const std::string& path, const std::string& what) {
    report("cannot save " + path + ": " + what);
    return false;
}

// Renames a file that cannot be used to <path><suffix> (or <suffix>.1, .2, ... when taken), never over
// another file; says what became of it.
std::string setAside(const std::string& path, const std::string& suffix) {
    std::string target = path + suffix;
    for (int n = 1; pathTaken(target); ++n) target = path + suffix + "." + std::to_string(n);
    if (!renameLogged(path, target)) return std::string("could not move it aside: ") + std::strerror(errno);
    return "moved to " + target;
}

// Removes a file that may be missing; true when one was removed.
bool removeFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0) {
        logChange(FolderChange::Kind::Removed, path);
        return true;
    }
    if (errno != ENOENT && errno != ENOTDIR) report("cannot remove " + path + ": " + std::strerror(errno));
    return false;
}

// Where flush() stops the process, for the crash tests only.
std::optional<SaveStep> crashPoint;

void crashHereForTesting(SaveStep step) {
    if (crashPoint == step) ::_exit(SaveStore::kCrashExitCode);
}

// Writes and syncs the temporary file; `stamp` is set to its stamp.
bool writeTempFile(const std::string& temp, const std::string& text, std::optional<FileStamp>& stamp) {
    std::string problem;
    struct stat info;
    if (!writeSyncedFile(temp, text, problem, &info, [] { crashHereForTesting(SaveStep::TempWritten); })) {
        return reportFailure(temp, problem);
    }
    crashHereForTesting(SaveStep::TempSynced);
    logChange(FolderChange::Kind::Created, temp);
    // A rename keeps the inode, size and modification time, so this is the stamp of the record file to be.
    stamp = stampOf(info);
    return true;
}

bool isFinite(const StoreValue& value) {
    if (const double* number = std::get_if<double>(&value)) return std::isfinite(*number);
    if (const auto* numbers = std::get_if<std::vector<double>>(&value)) {
        return std::all_of(numbers->begin(), numbers->end(), [](double n) { return std::isfinite(n); });
    }
    return true;
}

template <typename T>
std::optional<T> getAs(const StoreRecord& record, const std::string& key) {
    auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

}  // namespace

SaveStore::SaveStore(StoreName name, std::string directory)
    : file_(name.file), format_(name.format), dir_(std::move(directory)) {
    load();
}

std::string SaveStore::defaultDirectory(std::string_view folder) {
    // Only an absolute XDG_DATA_HOME counts; a relative one is ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/" + std::string(folder);
    }
    return homeDirectory() + "/.local/share/" + std::string(folder);
}

std::string SaveStore::path() const { return dir_ + "/" + file_ + ".json"; }
std::string SaveStore::backupPath() const { return path() + ".bak"; }
std::string SaveStore::tempPath() const { return path() + ".tmp"; }

std::optional<StoreValue> SaveStore::get(const std::string& key) const {
    auto it = record_.find(key);
    if (it == record_.end()) return std::nullopt;
    return it->second;
}

std::optional<bool> SaveStore::getBool(const std::string& key) const { return getAs<bool>(record_, key); }
std::optional<double> SaveStore::getNumber(const std::string& key) const { return getAs<double>(record_, key); }
std::optional<std::string> SaveStore::getText(const std::string& key) const {
    return getAs<std::string>(record_, key);
}
std::optional<std::vector<double>> SaveStore::getNumbers(const std::string& key) const {
    return getAs<std::vector<double>>(record_, key);
}

void SaveStore::set(const std::string& key, StoreValue value) {
    if (!isFinite(value)) {
        report("refused a number that is not finite under \"" + key + "\"; the record keeps what it had");
        return;
    }
    dropped_.erase(key);
    record_[key] = std::move(value);
}

namespace {

// Says once, on opening, which keys of the loaded file were left out.
void reportDropped(const std::string& path, const FileRead& read) {
    for (const auto& [key, value] : read.dropped)
        report(path + ": \"" + key + "\" holds " + value + ", not a truth value, number, text or list of numbers; left out");
}

}  // namespace

void SaveStore::load() {
    auto takeRecord = [this](const std::string& file, FileRead& read) {
        reportDropped(file, read);
        record_ = std::move(read.record);
        for (const auto& [key, value] : read.dropped) dropped_.insert(key);
    };
    FileRead main = readRecordFile(path(), format_);
    if (main.state == FileRead::State::Sound) {
        takeRecord(path(), main);
        knownSound_ = main.stamp;
        return;
    }
    // The record file is missing (a save stopped between its two renames, or it was damaged
    // before), damaged or unreadable: the backup stands in when it is sound.
    FileRead backup = readRecordFile(backupPath(), format_);
    const bool useBackup = backup.state == FileRead::State::Sound;
    const char* instead = useBackup ? "using the backup" : "the store starts empty";
    if (main.state == FileRead::State::Damaged) {
        report(path() + " is damaged (" + main.problem + "); " + setAside(path(), ".corrupt") + "; " + instead);
    }
    // A file the game may not read (its permissions, say) is not damaged: it stays where it is.
    if (main.state == FileRead::State::Unreadable) {
        report(path() + " is " + main.problem + "; left where it is; " + instead);
    }
    if (backup.state == FileRead::State::Damaged) {
        report(backupPath() + " is damaged (" + backup.problem + "); " + setAside(backupPath(), ".corrupt"));
    }
    if (backup.state == FileRead::State::Unreadable) {
        report(backupPath() + " is " + backup.problem + "; left where it is");
    }
    if (useBackup) takeRecord(backupPath(), backup);
}


std::string SaveStore::fileTextOf(std::string_view format, const StoreRecord& record) {
    return fileText(format, record);
}

std::optional<StoreRecord> SaveStore::parse(std::string_view format, const std::string& fileText,
                                            std::string& problem) {
    FileRead read = checkFileText(format, fileText);
    problem = read.problem;
    if (read.state != FileRead::State::Sound) return std::nullopt;
    return std::move(read.record);
}

std::optional<StoreRecord> SaveStore::readDevice() const {
    for (const std::string& file : {path(), backupPath()}) {
        FileRead read = readRecordFile(file, format_);
        if (read.state == FileRead::State::Sound) return std::move(read.record);
    }
    return std::nullopt;
}

bool SaveStore::flush() {
    std::error_code error;
    std::filesystem::create_directories(dir_, error);
    if (error) {
        report("cannot save " + path() + ": cannot create the folder " + dir_ + ": " + error.message());
        return false;
    }
    const std::string temp = tempPath();
    std::optional<FileStamp> written;
    if (!writeTempFile(temp, fileText(format_, record_), written)) {
        ::unlink(temp.c_str());
        knownSound_.reset();
        return false;
    }
    keepBackup();
    // Whatever happens next, the file the store knew is no longer the record file.
    knownSound_.reset();
    crashHereForTesting(SaveStep::BackupKept);
    if (!renameLogged(temp, path())) {
        // The old record is the backup now, which is what opening the store reads.
        reportFailure(path(), std::string("cannot rename the new record into place: ") + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    crashHereForTesting(SaveStep::Renamed);
    if (!syncFolderLogged(dir_)) return reportFailure(dir_, std::string("cannot sync the folder: ") + std::strerror(errno));
    knownSound_ = written;
    return true;
}

// The record file about to be replaced becomes the backup when it is sound; damaged, it is moved
// aside instead. Until the new record is renamed into place the record file is missing, and
// opening the store then reads the backup: still the old record. The file the store knows is
// sound is kept without reading it again.
void SaveStore::keepBackup() {
    struct stat info;
    const bool present = ::lstat(path().c_str(), &info) == 0;
    if (!present && (errno == ENOENT || errno == ENOTDIR)) return;  // nothing to keep
    const bool known = present && knownSound_ && S_ISREG(info.st_mode) && stampOf(info) == *knownSound_;
    if (!known) {
        const FileRead current = readRecordFile(path(), format_);
        if (current.state == FileRead::State::Damaged) {
            report(path() + " is damaged (" + current.problem + "); " + setAside(path(), ".corrupt"));
            return;
        }
        // The new record takes its place, but the file is kept, and the backup stays the last
        // record the game could read.
        if (current.state == FileRead::State::Unreadable) {
            report(path() + " is " + current.problem + "; " + setAside(path(), ".unreadable"));
            return;
        }
        if (current.state == FileRead::State::Missing) return;
    }
    if (!renameLogged(path(), backupPath()))
        report("cannot keep " + path() + " as the backup: " + std::strerror(errno));
}

void SaveStore::clear() {
    record_.clear();
    dropped_.clear();
    knownSound_.reset();
    // The backup goes first and its removal is made lasting before the record's: the folder's
    // changes may reach the device in any order, and the record gone with the backup still there
    // would bring back the game of the save before.
    for (const std::string& file : {backupPath(), path()}) {
        if (removeFile(file) && !syncFolderLogged(dir_))
            report("cannot sync the folder " + dir_ + " after clearing: " + std::strerror(errno));
    }
}

void SaveStore::setFolderLogForTesting(std::vector<FolderChange>* log) { folderLog = log; }

void SaveStore::setCrashPointForTesting(std::optional<SaveStep> step) { crashPoint = step; }

}  // namespace rt
