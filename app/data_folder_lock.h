// One game at a time on a data folder: an exclusive lock on the folder, held for the life of the
// process (the system drops it when the process ends, however it ends).
//
//   std::string problem;
//   std::optional<app::DataFolderLock> lock = app::DataFolderLock::take(dir, problem);
//   if (!lock) { /* another game uses dir: problem says so */ }
#pragma once

#include <optional>
#include <string>

namespace app {

class DataFolderLock {
public:
    /// The lock on `dir` (created when missing), or nullopt with `problem` set when another process
    /// holds it. A folder that cannot be made or opened is not locked: the game then runs, and its
    /// saves report what is wrong with the folder.
    static std::optional<DataFolderLock> take(const std::string& dir, std::string& problem);

    DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace app
