// The one writer for files that hold user data (options, case files, lists,
// documents): the file is either wholly replaced or left as it was.
//
// The bytes go into a new temporary file in the target's folder, created
// exclusively (never through an existing name or a symbolic link), written
// in full, synced, and renamed over the target; then the folder is synced so
// that the rename itself is durable.  On failure the temporary file is
// removed and the target is untouched.
//
// Modes: a new file gets 0600 (owner only: the files hold personal data); a
// replaced regular file keeps the mode it had.
//
// The writer shows no message: it reports what failed, and the caller tells
// the user in its own words together with WriteFailureReason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct WriteResult {
    enum class Step {
        None,              // nothing failed
        CreateTemporary,   // the temporary file could not be created
        Write,             // writing the bytes
        Sync,              // flushing them to the disk
        Close,             // closing the temporary file
        Rename,            // putting it in place of the target
        WriteProtected,    // the target is write-protected and stays as it is
        ChangedSinceRead,  // the target changed since it was read and stays as it is
    };

    Step failed = Step::None;
    int error = 0;                   // errno of the failing call (0 for a refusal)
    std::filesystem::path path;      // the file that was to be written

    bool Ok() const { return failed == Step::None; }
    explicit operator bool() const { return Ok(); }
};

WriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Whether the file was made write-protected: a regular file whose mode lets
// no one write it (0444), or not its owner when this program is the owner.
// The rename of WriteFileAtomically would ignore that mode (for root too).
// False for a missing file, a folder, or anything else.
bool IsWriteProtected(const std::filesystem::path& path);

// The same as WriteFileAtomically, but a write-protected target
// (IsWriteProtected) is left as it is: Step::WriteProtected, nothing written.
WriteResult WriteFileAtomicallyUnlessProtected(const std::filesystem::path& target, std::string_view bytes);

// A digest of the bytes, to tell whether a file still holds what was read
// from it (not against deliberate collisions).
std::uint64_t ContentDigest(std::string_view bytes);

// A short German reason for a failed write, such as "keine
// Schreibberechtigung beim Anlegen der temporären Datei, Fehlernummer 13";
// empty for a write that succeeded.
std::string WriteFailureReason(const WriteResult& result);

// The standard message of a failed write: the path, that the file could not
// be saved and why, and that its previous state is kept.
std::string WriteFailureMessage(const WriteResult& result);

// True for the name of a temporary file of the writer:
// "." + target name + ".zvtmp-" + six letters or digits.
bool IsAtomicTemporaryName(std::string_view fileName);

// A new name for a temporary file of the target, in the target's folder;
// the random part is drawn afresh at each call.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Removes the temporary files a crashed write left in the folder (regular
// files whose names match IsAtomicTemporaryName; nothing else, no
// sub-folders).  A missing folder is no error.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// The whole content of a file, byte for byte; nothing when it cannot be
// opened, is a folder, or any read fails on the way (never the bytes up to
// the failure).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Whether a file is empty or ends with a line end, by its last byte alone;
// nothing when it cannot be opened, is no regular file, or the read fails.
std::optional<bool> EndsWithLineEnd(const std::filesystem::path& path);

// Appends the bytes to an existing file (never through a symbolic link, never
// creating one), without syncing them: for a record whose lines may be lost
// in a crash but never taken for more than they say (the rename journal's
// marks).  Not for user data, which is written whole by WriteFileAtomically.
WriteResult AppendToFile(const std::filesystem::path& target, std::string_view bytes);

} // namespace zv
