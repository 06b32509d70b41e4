// Moving whole files between folders without ever replacing a file, and
// making such moves durable.
//
// A move is a rename within one file system: the file keeps its contents and
// its inode, and a file that already has the target name (or appears there at
// any moment before the rename) is never overwritten.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace zv {

// Renames `from` to `to` unless something of that name exists already.
// False with `error` set when nothing was moved (EEXIST when the target was
// there).
bool MoveFileNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error);

// Writes the folder's entries (renames, new and removed names) to disk.
bool SyncFolder(const std::filesystem::path& folder, std::error_code& error);

struct FileMoveResult {
    bool Moved = false;                 // every file is in the target folder
    std::filesystem::path FailedFile;   // the file whose move failed
    std::error_code Error;              // why it failed
    // Files moved before the failure that could not be brought back (they
    // are in the target folder).
    std::vector<std::filesystem::path> NotMovedBack;
};

// Moves every file into `folder` under its own name, none replacing anything.
// When one move fails, the files moved before it are moved back, so that
// afterwards either all files are in `folder` or all are where they were
// (up to the NotMovedBack ones).  The folders involved are synced.
FileMoveResult MoveFilesIntoFolder(const std::vector<std::filesystem::path>& files,
                                   const std::filesystem::path& folder);

} // namespace zv
