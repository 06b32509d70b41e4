#include "platform/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zv {

FolderLock::Result FolderLock::Take(const std::filesystem::path& lockFile)
{
    Release();
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::NotPossible;
    // The lock belongs to the open file: a second opening, in this process
    // or another, does not get it while this one holds it.
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool elsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return elsewhere ? Result::HeldElsewhere : Result::NotPossible;
    }
    descriptor = fd;
    file = lockFile;
    return Result::Taken;
}

void FolderLock::Release()
{
    if (descriptor < 0) return;
    ::close(descriptor);   // closing the file ends its lock
    descriptor = -1;
    file.clear();
}

} // namespace zv
