/*
 * Reads small files within a size limit and replaces files by way of a synced temporary.
 * Descriptors are held by a small owner class, so early returns close them. replaceFile() chains
 * the writing steps in a fixed order: create the folder, write and sync the temporary, rename it,
 * sync the folder.
 */
#include "runtime/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace rt {

namespace {

// Copying is deleted because two owners would close the same descriptor twice, and the second
// close could hit an unrelated file that had reused the number.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

SmallFile unreadable(int error) { return {SmallFile::State::Unreadable, {}, error, {}}; }

// write() may take fewer bytes than asked: if it takes 4 of 10, the next pass sends the other 6. A
// signal before any byte was written gives EINTR and is retried.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Sets `problem` to what failed, with errno's reason; always false.
bool failed(std::string& problem, const std::string& what) {
    problem = what + ": " + std::strerror(errno);
    return false;
}

}  // namespace

SmallFile readSmallFile(const std::string& path, long maxBytes) {
    // Without O_NONBLOCK, opening a pipe with no writer waits for one forever.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) {
        // A default SmallFile has the state Missing.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        if (errno == ENXIO) return {SmallFile::State::NotRegular, {}, 0, {}};  // a socket, or a pipe's far end
        return unreadable(errno);
    }
    struct stat info;
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return unreadable(errno);
    if (!S_ISREG(info.st_mode)) return {SmallFile::State::NotRegular, {}, 0, {}};
    if (info.st_size > maxBytes) return {SmallFile::State::TooLarge, {}, 0, {}};
    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return unreadable(errno);
        }
        text.append(buffer, static_cast<size_t>(n));
        // The file may grow after fstat, so the limit is tested again while reading. Exactly
        // maxBytes is still accepted.
        if (text.size() > static_cast<size_t>(maxBytes)) return {SmallFile::State::TooLarge, {}, 0, {}};
    }
    return {SmallFile::State::Read, std::move(text), 0, info};
}

// O_TRUNC empties an existing file at once, so a failure here can leave it partly written;
// replaceFile() therefore passes a temporary name.
bool writeSyncedFile(const std::string& path, std::string_view text, std::string& problem, struct stat* written,
                     const std::function<void()>& beforeSync) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) return failed(problem, "cannot create " + path);
    if (!writeAll(fd.get(), text)) return failed(problem, "cannot write " + path);
    if (beforeSync) beforeSync();
    if (::fsync(fd.get()) != 0) return failed(problem, "cannot sync " + path);
    if (written && ::fstat(fd.get(), written) != 0) return failed(problem, "cannot stat " + path);
    return true;
}

// A rename changes the folder, not the file, so syncing the file alone would not make it durable.
bool syncFolder(const std::string& dir) {
    UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

bool replaceFile(const std::string& path, std::string_view text, std::string& problem) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path, which stands for the current folder.
    const std::string dir = folder.empty() ? "." : folder.string();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        problem = "cannot create the folder " + dir + ": " + error.message();
        return false;
    }
    // Placed in the same folder because rename() cannot cross file systems.
    const std::string temp = path + ".tmp";
    if (!writeSyncedFile(temp, text, problem)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // The message is built before unlink(), which could overwrite errno.
        failed(problem, "cannot rename " + temp + " to " + path);
        ::unlink(temp.c_str());
        return false;
    }
    if (!syncFolder(dir)) return failed(problem, "cannot sync the folder " + dir);
    return true;
}

}  // namespace rt
