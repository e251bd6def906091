/*
 * Opens a directory and holds an exclusive flock on its descriptor until the owning object is
 * destroyed. Only a lock held elsewhere gives nullopt; other failures give an object holding -1,
 * which locks nothing.
 */
#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace app {

std::optional<DataFolderLock> DataFolderLock::take(const std::string& dir, std::string& problem) {
    std::error_code error;
    // A failure here is not examined, because the open below then fails and reports it.
    std::filesystem::create_directories(dir, error);
    // The folder itself is locked, so nothing is added to it.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        std::cerr << "office-escape: cannot lock the data folder " << dir << ": " << std::strerror(errno) << "\n";
        return DataFolderLock(-1);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close() may change errno.
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            problem = "the game is already running (another copy uses the data folder " + dir + ")";
            return std::nullopt;
        }
        std::cerr << "office-escape: cannot lock the data folder " << dir << ": " << std::strerror(reason) << "\n";
        return DataFolderLock(-1);
    }
    return DataFolderLock(fd);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
