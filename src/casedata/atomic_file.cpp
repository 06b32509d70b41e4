/*
 * Builds the complete new content under a temporary name and swaps it in as the last step.
 * Failures in creating, writing, syncing, closing or renaming all end in Fail, which cleans up,
 * tells the user the reason and yields the false that the caller returns.
 */
#include "casedata/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui_services.h"

namespace {

std::string ReasonText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return "keine Schreibberechtigung";
    case ENOSPC:
    case EDQUOT: return "kein Platz auf dem Datenträger";
    case ENOENT:
    case ENOTDIR: return "der Ordner existiert nicht";
    default: return "Schreibfehler";
    }
}

bool Fail(const std::filesystem::path& path, int error, const std::string& temporary)
{
    if (!temporary.empty()) ::unlink(temporary.c_str());
    zv::ShowMessage(path.string() + ": Die Datei konnte nicht gespeichert werden (" + ReasonText(error) +
                    "). Der bisherige Stand der Datei bleibt erhalten.");
    return false;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the X's in place, so pattern holds the real name afterwards. The file must
    // share the target's folder because rename cannot cross file systems.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Fail(path, errno, {});
    const std::string temporary = pattern;

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return Fail(path, error, temporary);
        }
        // write may accept fewer bytes than asked; the loop continues behind them.
        written += static_cast<std::size_t>(n);
    }
    ::fchmod(fd, 0644);
    // Synced before the rename, or a crash could leave the target name on incomplete data.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(path, error, temporary);
    }
    if (::close(fd) != 0) return Fail(path, errno, temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return Fail(path, errno, temporary);
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The file is already replaced here, so a folder that cannot be opened does not turn the save
    // into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
