// One program at a time over one folder.
//
// The lock is the operating system's advisory lock on an open file or
// folder: it goes with the process, also when the process ends without
// tidying up, so that no lock left behind keeps the folder closed.  A lock
// file stays; it holds nothing.  A folder is locked itself (opened for
// reading): its lock cannot be deleted beside it, and every path that leads
// to the folder (a link) meets the same lock.
//
// The lock is advisory and local: it keeps out programs of this machine that
// take it too.  Over a network share the lock may not reach the programs of
// another machine.
#pragma once

#include <filesystem>

namespace zv {

class FolderLock {
public:
    enum class Result {
        Taken,          // this object holds the lock now
        HeldElsewhere,  // another program (or another object) holds it
        NotPossible,    // nothing to lock: the file cannot be opened or made, or
                        // the file system takes no locks
    };

    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on the folder, or on the file (created when missing,
    // opened for reading where it may not be written), without waiting.  A
    // lock this object holds already is released first.
    Result Take(const std::filesystem::path& lockFile);
    void Release();
    bool Held() const { return descriptor >= 0; }
    const std::filesystem::path& File() const { return file; }

private:
    int descriptor = -1;
    std::filesystem::path file;
};

} // namespace zv
