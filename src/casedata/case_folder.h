// Finding case files in the case folder.
//
// Masks use "*" (any run of characters) and "?" (one character) and match
// without regard to case, as on the file systems the case folders come
// from; "\" makes the next character literal, so texts taken from file names
// are wrapped with LiteralMask.  Listings hold regular files only, sorted by
// name, and every file keeps the name it has on disk.
#pragma once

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

// A case file path as the system names it (relative to CurrentFolder unless
// it holds folders) resolved to the file on disk; a name that differs only
// in case finds the file as it is spelled on disk.  Without a match the plain
// resolved path is returned.
std::filesystem::path ResolveCaseFilePath(const std::string& path);
