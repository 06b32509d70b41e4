// One program at a time over one folder.
//
// The lock is the operating system's advisory lock on an open file: it goes
// with the process, also when the process ends without tidying up, so that no
// lock left behind keeps the folder closed.  The file itself stays; it holds
// nothing.
#pragma once

#include <filesystem>

namespace zv {

class FolderLock {
public:
    enum class Result {
        Taken,          // this object holds the lock now
        HeldElsewhere,  // another program (or another object) holds it
        NotPossible,    // the lock file cannot be opened (a read-only folder)
    };

    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on the file (created when missing), without waiting.
    // A lock this object holds already is released first.
    Result Take(const std::filesystem::path& lockFile);
    void Release();
    bool Held() const { return descriptor >= 0; }
    const std::filesystem::path& File() const { return file; }

private:
    int descriptor = -1;
    std::filesystem::path file;
};

} // namespace zv
