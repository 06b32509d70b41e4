// Finding case files in the case folder.
//
// Masks use "*" (any run of characters) and "?" (one character) and match
// without regard to case, as on the file systems the case folders come
// from; "\" makes the next character literal, so texts taken from file names
// are wrapped with LiteralMask.  Listings hold regular files only, sorted by
// name, and every file keeps the name it has on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The text with every wildcard and backslash made literal.
std::string LiteralMask(const std::string& text);
bool MatchesMask(const std::string& name, const std::string& mask);

// Regular files of the folder whose names match, sorted by name.
std::vector<std::filesystem::path> FindMatchingFiles(const std::filesystem::path& folder, const std::string& mask);
// The same in CurrentFolder.
std::vector<std::filesystem::path> FindCaseFiles(const std::string& mask);
// The first match in CurrentFolder, or the empty path.
std::filesystem::path FindFirstCaseFile(const std::string& mask);
// The files of one client in CurrentFolder: its key (the client number and
// sex letter its file names begin with) taken literally, then `rest`, a mask.
// Without a key there is no client and nothing is found: an empty key would
// match the files of whichever clients' names begin as `rest` does.
std::vector<std::filesystem::path> FindClientFiles(const std::string& key, const std::string& rest);
std::filesystem::path FindFirstClientFile(const std::string& key, const std::string& rest);
// The bare names of the client's case files, FindClientFiles(key, "*.ani")
// in its order.  While a snapshot lists CurrentFolder, the names of the
// client asked for last are kept for the next ask.
std::vector<std::string> ClientFileNames(const std::string& key);
// The number of case files "*.ani" in CurrentFolder (regular files only, as
// every listing: a folder named like a case file is no case file).
std::int32_t CountInterviewFiles();

// While an object of this class lives, listings of its folder come from
// one snapshot of the folder's regular files taken when it was made, and
// masks that begin with a literal prefix look only at the names with that
// prefix.  For scans over many files that change none of them (a search):
// every listing of the folder then costs a lookup instead of a pass over
// the folder.  Snapshots do not nest; a second one is ignored.
//
// A run that writes files of the folder itself while it lists them keeps
// the snapshot true by telling it of every file it has written (Add).
class CaseFolderSnapshot {
public:
    explicit CaseFolderSnapshot(const std::filesystem::path& folder);
    ~CaseFolderSnapshot();
    // The file (as written: its folder and its name as on disk) joins the
    // active snapshot when that lists its folder and does not hold it yet;
    // without such a snapshot nothing happens.
    static void Add(const std::filesystem::path& file);
    // While a snapshot lists the folder, a number that stays the same as
    // long as its listings do (a snapshot taken anew or a file added
    // changes it); 0 when none lists it.
    static std::uint64_t VersionListing(const std::filesystem::path& folder);
    CaseFolderSnapshot(const CaseFolderSnapshot&) = delete;
    CaseFolderSnapshot& operator=(const CaseFolderSnapshot&) = delete;

private:
    bool active = false;
};

// True for the bare name of a case file: a name ending in ".ani" (in any
// case) with at least one character before it and no folder, drive or
// separator in it ("/", "\\", ":").
bool IsBareCaseFileName(const std::string& name);

// A bare case file name resolved in CurrentFolder to the file on disk; a
// name that differs only in case finds the file as it is spelled on disk.
// Without a match CurrentFolder / name is returned.  Any other path (with
// folders, absolute, "..", not "*.ani") is refused: the result is the empty
// path, which every caller treats as a failure.
std::filesystem::path ResolveCaseFilePath(const std::string& name);
// The key under which a record remembers the case file it was read from or
// written to (TCaseFileReading::File): the bare name in CurrentFolder, as
// the record names it, without a look at the disk.
std::string CaseFileReadingKey(const std::string& name);

// True when the name resolves (ResolveCaseFilePath) to something that
// exists; during a snapshot a file of the listing is taken as there without
// asking the file system.
bool CaseFileExists(const std::string& name);

// The message for a name ResolveCaseFilePath refuses.
void ReportInvalidCaseFileName(const std::string& name);
