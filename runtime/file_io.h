// Reading and writing the small files the game keeps in its data folder (the save store, the
// window's place, the ads mode): one way to read a file without hanging or running out of memory,
// and one way to replace a file so that a crash leaves the old file or the new, never a mix.
//
//   rt::SmallFile file = rt::readSmallFile(path, 4096);
//   if (file.state == rt::SmallFile::State::Read) use(file.text);
//   std::string problem;
//   if (!rt::replaceFile(path, "fill\n", problem)) report(problem);
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>

namespace rt {

/// What reading a small file found.
struct SmallFile {
    enum class State {
        Missing,     ///< nothing at the path
        Read,        ///< `text` holds the whole file
        NotRegular,  ///< a folder, a pipe, a device: never opened for reading, so nothing blocks
        TooLarge,    ///< larger than the limit; not read
        Unreadable,  ///< it could not be opened or read (no permission, an I/O error); `error` says why
    };
    State state = State::Missing;
    std::string text;
    int error = 0;          ///< the errno of an Unreadable file
    struct stat info = {};  ///< the file that was read, when Read
};

/// Reads the regular file at `path` whole when it holds at most `maxBytes` bytes. The file is opened
/// without blocking, so a pipe or a device at the path is refused rather than waited on.
SmallFile readSmallFile(const std::string& path, long maxBytes);

/// Creates or empties `path`, writes `text` and syncs it to the device; `beforeSync` runs between
/// the write and the sync. False, with errno set and `problem` naming the step, when a step failed.
bool writeSyncedFile(const std::string& path, std::string_view text, std::string& problem,
                     struct stat* written = nullptr, const std::function<void()>& beforeSync = {});

/// Syncs the folder's entries (renames and removals in it) to the device.
bool syncFolder(const std::string& dir);

/// Replaces `path` with a file holding `text`: written and synced beside it as <path>.tmp, renamed
/// over it, the folder synced. The folder is created when missing. On failure `path` is left as it
/// was and `problem` says why.
bool replaceFile(const std::string& path, std::string_view text, std::string& problem);

}  // namespace rt
