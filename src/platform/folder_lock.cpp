#include "platform/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

// Opens what the lock is taken on: a folder for reading; a file for writing
// (created when missing), or for reading where writing is refused (another
// user's file, a read-only one).  The operating system's lock needs no
// write access.  -1 when it cannot be opened at all.
int OpenForLock(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return fd;
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// Whether the open file is still the one the path names: a lock file
// removed or replaced between the opening and the lock locks nothing.
bool StillNamed(int fd, const std::filesystem::path& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

FolderLock::Result FolderLock::Take(const std::filesystem::path& lockFile)
{
    Release();
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = OpenForLock(lockFile);
        if (fd < 0) return Result::NotPossible;
        // The lock belongs to the open file: a second opening, in this
        // process or another, does not get it while this one holds it.
        int locked = 0;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const bool elsewhere = errno == EWOULDBLOCK;
            ::close(fd);
            return elsewhere ? Result::HeldElsewhere : Result::NotPossible;
        }
        if (!StillNamed(fd, lockFile)) {
            ::close(fd);
            continue;
        }
        descriptor = fd;
        file = lockFile;
        return Result::Taken;
    }
    return Result::NotPossible;
}

void FolderLock::Release()
{
    if (descriptor < 0) return;
    ::close(descriptor);   // closing the file ends its lock
    descriptor = -1;
    file.clear();
}

} // namespace zv
