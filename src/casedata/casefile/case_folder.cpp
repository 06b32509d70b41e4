#include "casedata/casefile/case_folder.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "casedata/model/helpers.h"
#include "casedata/model/run_state.h"
#include "platform/ui_services.h"

namespace {

struct MaskToken {
    enum Kind { Literal, AnyOne, AnyRun } kind;
    char c;
};

void Tokenize(const std::string& mask, std::vector<MaskToken>& tokens)
{
    tokens.clear();
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '\\' && i + 1 < mask.size()) tokens.push_back({MaskToken::Literal, LowerAscii(mask[++i])});
        else if (c == '*') tokens.push_back({MaskToken::AnyRun, 0});
        else if (c == '?') tokens.push_back({MaskToken::AnyOne, 0});
        else tokens.push_back({MaskToken::Literal, LowerAscii(c)});
    }
}

// The tokens of the mask of the listing in hand: one buffer for every
// listing, none of which runs inside another.
const std::vector<MaskToken>& ListingTokens(const std::string& mask)
{
    thread_local std::vector<MaskToken> tokens;
    Tokenize(mask, tokens);
    return tokens;
}

// Iterative wildcard match with backtracking to the last "*".
bool Match(const std::string& name, const std::vector<MaskToken>& tokens)
{
    std::size_t n = 0, t = 0, starToken = std::string::npos, starName = 0;
    while (n < name.size()) {
        if (t < tokens.size() && tokens[t].kind == MaskToken::AnyRun) {
            starToken = t++;
            starName = n;
        } else if (t < tokens.size() &&
                   (tokens[t].kind == MaskToken::AnyOne || tokens[t].c == LowerAscii(name[n]))) {
            ++t;
            ++n;
        } else if (starToken != std::string::npos) {
            t = starToken + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (t < tokens.size() && tokens[t].kind == MaskToken::AnyRun) ++t;
    return t == tokens.size();
}

struct FolderSnapshot {
    bool Active = false;
    std::filesystem::path Folder;
    std::filesystem::path Listed;   // the folder as its listing names it
    // Lower-cased name and the file as it is on disk, sorted by the former.
    std::vector<std::pair<std::string, std::filesystem::path>> Entries;
    // Every name on disk is its own lower-cased form: the order of Entries
    // is then the order by name, in which listings give their files.
    bool NamesAllLower = true;
    // Changes whenever a snapshot is taken or a file joins it.
    std::uint64_t Version = 0;
    // The folder asked for last, as given, and whether it is this one: the
    // look-ups of a pass all ask for the same folder.
    std::filesystem::path::string_type LastAsked;
    bool LastAskedIsThis = false;
};

FolderSnapshot& Snapshot()
{
    static FolderSnapshot snapshot;
    return snapshot;
}

std::filesystem::path FolderOrDot(const std::filesystem::path& folder);

// The active snapshot lists this folder.
bool SnapshotLists(const std::filesystem::path& folder)
{
    FolderSnapshot& snapshot = Snapshot();
    if (!snapshot.Active) return false;
    if (folder.native() != snapshot.LastAsked) {
        snapshot.LastAsked = folder.native();
        snapshot.LastAskedIsThis = FolderOrDot(folder).lexically_normal() == snapshot.Folder;
    }
    return snapshot.LastAskedIsThis;
}

std::string LowerText(const std::string& text)
{
    std::string out = text;
    for (char& c : out) c = LowerAscii(c);
    return out;
}

// The mask's leading literal characters, lower-cased.
std::string LiteralPrefix(const std::vector<MaskToken>& tokens)
{
    std::string prefix;
    for (const MaskToken& t : tokens) {
        if (t.kind != MaskToken::Literal) break;
        prefix += t.c;
    }
    return prefix;
}

std::filesystem::path FolderOrDot(const std::filesystem::path& folder)
{
    return folder.empty() ? std::filesystem::path(".") : folder;
}

void SortByName(std::vector<std::filesystem::path>& files)
{
    if (files.size() < 2) return;
    // Each name taken once, not at every comparison.
    std::vector<std::pair<std::string, std::filesystem::path>> named;
    named.reserve(files.size());
    for (std::filesystem::path& file : files) named.emplace_back(file.filename().string(), std::move(file));
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < files.size(); ++k) files[k] = std::move(named[k].second);
}

} // namespace

CaseFolderSnapshot::CaseFolderSnapshot(const std::filesystem::path& folder)
{
    FolderSnapshot& snapshot = Snapshot();
    if (snapshot.Active) return;
    snapshot.Entries.clear();
    snapshot.NamesAllLower = true;
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOrDot(folder), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        std::string lower = LowerText(name);
        if (lower != name) snapshot.NamesAllLower = false;
        snapshot.Entries.emplace_back(std::move(lower), it->path());
    }
    std::sort(snapshot.Entries.begin(), snapshot.Entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    snapshot.Folder = FolderOrDot(folder).lexically_normal();
    snapshot.Listed = FolderOrDot(folder);
    snapshot.LastAsked.clear();
    snapshot.LastAskedIsThis = snapshot.Folder == FolderOrDot({}).lexically_normal();
    ++snapshot.Version;
    snapshot.Active = true;
    active = true;
}

CaseFolderSnapshot::~CaseFolderSnapshot()
{
    if (!active) return;
    FolderSnapshot& snapshot = Snapshot();
    snapshot.Active = false;
    snapshot.Entries.clear();
    snapshot.Folder.clear();
    snapshot.Listed.clear();
}

void CaseFolderSnapshot::Add(const std::filesystem::path& file)
{
    if (!SnapshotLists(file.parent_path())) return;
    FolderSnapshot& snapshot = Snapshot();
    const std::filesystem::path name = file.filename();
    const std::string lower = LowerText(name.string());
    auto entry = std::lower_bound(snapshot.Entries.begin(), snapshot.Entries.end(), lower,
                                  [](const auto& e, const std::string& key) { return e.first < key; });
    for (; entry != snapshot.Entries.end() && entry->first == lower; ++entry)
        if (entry->second.filename() == name) return;
    if (lower != name.string()) snapshot.NamesAllLower = false;
    snapshot.Entries.emplace(entry, lower, snapshot.Listed / name);
    ++snapshot.Version;
}

std::uint64_t CaseFolderSnapshot::VersionListing(const std::filesystem::path& folder)
{
    return SnapshotLists(folder) ? Snapshot().Version : 0;
}

std::string LiteralMask(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '*' || c == '?' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

bool MatchesMask(const std::string& name, const std::string& mask)
{
    std::vector<MaskToken> tokens;
    Tokenize(mask, tokens);
    return Match(name, tokens);
}

namespace {

// The entries of the snapshot whose lower-cased names begin with the mask's
// literal prefix: only they can match.
auto SnapshotRange(const std::vector<MaskToken>& tokens)
{
    const FolderSnapshot& snapshot = Snapshot();
    const std::string prefix = LiteralPrefix(tokens);
    const auto first = std::lower_bound(snapshot.Entries.begin(), snapshot.Entries.end(), prefix,
                                        [](const auto& e, const std::string& p) { return e.first < p; });
    auto last = first;
    while (last != snapshot.Entries.end() && last->first.compare(0, prefix.size(), prefix) == 0) ++last;
    return std::pair{first, last};
}

// The first file of the listing, by name, or the empty path.
std::filesystem::path FirstMatchingFile(const std::filesystem::path& folder, const std::string& mask)
{
    if (SnapshotLists(folder) && Snapshot().NamesAllLower) {
        const std::vector<MaskToken>& tokens = ListingTokens(mask);
        const auto [first, last] = SnapshotRange(tokens);
        for (auto entry = first; entry != last; ++entry)
            if (Match(entry->first, tokens)) return entry->second;
        return {};
    }
    const auto files = FindMatchingFiles(folder, mask);
    return files.empty() ? std::filesystem::path() : files.front();
}

} // namespace

std::vector<std::filesystem::path> FindMatchingFiles(const std::filesystem::path& folder, const std::string& mask)
{
    std::vector<std::filesystem::path> found;
    const std::vector<MaskToken>& tokens = ListingTokens(mask);
    if (SnapshotLists(folder)) {
        // The match ignores case: the lower-cased name gives the same answer.
        const auto [first, last] = SnapshotRange(tokens);
        for (auto entry = first; entry != last; ++entry)
            if (Match(entry->first, tokens)) found.push_back(entry->second);
        if (!Snapshot().NamesAllLower) SortByName(found);
        return found;
    }
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOrDot(folder), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (Match(name, tokens)) found.push_back(it->path());
    }
    SortByName(found);
    return found;
}

std::vector<std::filesystem::path> FindCaseFiles(const std::string& mask)
{
    return FindMatchingFiles(CurrentFolder, mask);
}

std::filesystem::path FindFirstCaseFile(const std::string& mask) { return FirstMatchingFile(CurrentFolder, mask); }

std::vector<std::filesystem::path> FindClientFiles(const std::string& key, const std::string& rest)
{
    if (key.empty()) return {};
    return FindCaseFiles(LiteralMask(key) + rest);
}

std::vector<std::string> ClientFileNames(const std::string& key)
{
    struct TKept {
        std::uint64_t Version = 0;
        std::string Key;
        std::vector<std::string> Names;
    };
    static TKept kept;
    const std::uint64_t version = CaseFolderSnapshot::VersionListing(CurrentFolder);
    if (version != 0 && kept.Version == version && kept.Key == key) return kept.Names;
    std::vector<std::string> names;
    for (const auto& file : FindClientFiles(key, "*.ani")) names.push_back(file.filename().string());
    if (version != 0) kept = {version, key, names};
    return names;
}

std::filesystem::path FindFirstClientFile(const std::string& key, const std::string& rest)
{
    if (key.empty()) return {};
    return FirstMatchingFile(CurrentFolder, LiteralMask(key) + rest);
}

std::int32_t CountInterviewFiles() { return static_cast<std::int32_t>(FindCaseFiles("*.ani").size()); }

bool IsBareCaseFileName(const std::string& name)
{
    constexpr std::string_view extension = ".ani";
    if (name.size() <= extension.size()) return false;
    if (name.find_first_of(std::string_view("/\\:\0", 4)) != std::string::npos) return false;
    const std::string tail = LowerText(name.substr(name.size() - extension.size()));
    return tail == extension;
}

namespace {

// During a snapshot of CurrentFolder: the snapshot holds a file of exactly
// this (bare) name.
bool SnapshotHoldsByName(const std::string& name)
{
    if (!SnapshotLists(CurrentFolder)) return false;
    const FolderSnapshot& snapshot = Snapshot();
    const std::string lower = LowerText(name);
    auto entry = std::lower_bound(snapshot.Entries.begin(), snapshot.Entries.end(), lower,
                                  [](const auto& e, const std::string& key) { return e.first < key; });
    // The name is bare: the file is the one whose path ends in it after a
    // separator.
    for (; entry != snapshot.Entries.end() && entry->first == lower; ++entry) {
        const auto& path = entry->second.native();
        if (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/')
            return true;
    }
    return false;
}

} // namespace

std::filesystem::path ResolveCaseFilePath(const std::string& name)
{
    if (!IsBareCaseFileName(name)) return {};
    const std::filesystem::path p = CurrentFolder.empty() ? std::filesystem::path(name) : CurrentFolder / name;
    // During a snapshot of the folder the listing tells that the file is
    // there, without asking the file system.
    if (SnapshotHoldsByName(name)) return p;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p;
    const auto matches = FindMatchingFiles(CurrentFolder, LiteralMask(name));
    return matches.empty() ? p : matches.front();
}

std::string CaseFileReadingKey(const std::string& name)
{
    return (CurrentFolder.empty() ? std::filesystem::path(name) : CurrentFolder / name).string();
}

bool CaseFileExists(const std::string& name)
{
    if (name.empty()) return false;
    // A file the snapshot holds by this very name is there, as the folder
    // does not change while a snapshot of it lives.
    if (IsBareCaseFileName(name) && SnapshotHoldsByName(name)) return true;
    const std::filesystem::path path = ResolveCaseFilePath(name);
    if (path.empty()) return false;
    // A file of the snapshot is there (the snapshot holds regular files).
    const FolderSnapshot& snapshot = Snapshot();
    if (SnapshotLists(path.parent_path())) {
        const std::string lower = LowerText(path.filename().string());
        const auto entry = std::lower_bound(snapshot.Entries.begin(), snapshot.Entries.end(), lower,
                                            [](const auto& e, const std::string& key) { return e.first < key; });
        if (entry != snapshot.Entries.end() && entry->first == lower) return true;
    }
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void ReportInvalidCaseFileName(const std::string& name)
{
    zv::ShowMessage(name + ": Unzulässiger Dateiname! Erwartet wird der Name einer Befragungsdatei (\"*.ani\") "
                           "ohne Verzeichnisangabe.");
}
