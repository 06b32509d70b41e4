/*
 * Moves files by renaming, so that an existing name makes the move fail instead of being
 * overwritten. The batch move calls the single move for each file, remembers what succeeded, and
 * uses the same call in the other direction to undo a partly done batch. Folder syncing comes
 * last, once the names have settled.
 */
#include "platform/file_moves.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace zv {

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

} // namespace

bool MoveFileNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error)
{
    error.clear();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These codes lead to the link-based way below; others, such as EEXIST or ENOENT, are final
    // answers.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        error = LastError();
        return false;
    }
    // A file system without the no-replace rename: a second link, which
    // fails when the name is taken, then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        error = LastError();
        return false;
    }
    if (::unlink(from.c_str()) != 0) {
        // Taken before the new link is removed, because that call may overwrite errno.
        error = LastError();
        ::unlink(to.c_str());
        return false;
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder, std::error_code& error)
{
    error.clear();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = LastError();
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    // errno has to be read before close, which may change it.
    if (!synced) error = LastError();
    ::close(fd);
    return synced;
}

FileMoveResult MoveFilesIntoFolder(const std::vector<std::filesystem::path>& files,
                                   const std::filesystem::path& folder)
{
    FileMoveResult result;
    std::vector<std::filesystem::path> moved;   // the sources moved so far
    // A set, so a folder shared by many files is synced once.
    std::set<std::filesystem::path> folders{folder};
    for (const auto& file : files) {
        folders.insert(FolderOf(file));
        std::error_code error;
        if (MoveFileNoReplace(file, folder / file.filename(), error)) {
            moved.push_back(file);
            continue;
        }
        result.FailedFile = file;
        result.Error = error;
        for (auto back = moved.rbegin(); back != moved.rend(); ++back) {
            // Kept apart from result.Error, which must go on naming the original failure. Moving
            // back does not replace either: if the old name has been taken meanwhile, the file
            // stays in the target folder and is listed.
            std::error_code backError;
            if (!MoveFileNoReplace(folder / back->filename(), *back, backError))
                result.NotMovedBack.push_back(*back);
        }
        break;
    }
    // An empty list of files counts as moved.
    result.Moved = !result.Error;
    // Runs after a failure too, since the moves back also changed these folders.
    for (const auto& f : folders) {
        std::error_code ignored;   // a move already done stands; a failed sync is not undone
        SyncFolder(f, ignored);
    }
    return result;
}

} // namespace zv
