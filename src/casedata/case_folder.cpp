/*
 * Translates a wildcard mask into lower-cased tokens once and tests file names against them. The
 * listing functions all go through FindMatchingFiles, while path resolution tries the given
 * spelling first and lists the folder only if that fails. CurrentFolder is read anew on each call,
 * so changing it redirects later look-ups.
 */
#include "casedata/case_folder.h"

#include <algorithm>
#include <system_error>

#include "casedata/stammdaten.h"

namespace {

// Folds A to Z only; other letters, such as umlauts, must agree in case.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

struct MaskToken {
    enum Kind { Literal, AnyOne, AnyRun } kind;
    char c;
};

std::vector<MaskToken> Tokenize(const std::string& mask)
{
    std::vector<MaskToken> tokens;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        // A backslash ending the mask has nothing to escape and stays a literal backslash.
        if (c == '\\' && i + 1 < mask.size()) tokens.push_back({MaskToken::Literal, Lower(mask[++i])});
        else if (c == '*') tokens.push_back({MaskToken::AnyRun, 0});
        else if (c == '?') tokens.push_back({MaskToken::AnyOne, 0});
        else tokens.push_back({MaskToken::Literal, Lower(c)});
    }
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
                   (tokens[t].kind == MaskToken::AnyOne || tokens[t].c == Lower(name[n]))) {
            ++t;
            ++n;
        } else if (starToken != std::string::npos) {
            // Lets the last star swallow one more character and retries behind it. With "*ab" on
            // "aab", the star first takes nothing and "b" fails at the second "a"; it then takes
            // one "a" and the rest fits.
            t = starToken + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (t < tokens.size() && tokens[t].kind == MaskToken::AnyRun) ++t;
    // Tokens left over mean the name was too short, as "ab" for "ab?".
    return t == tokens.size();
}

} // namespace

std::string LiteralMask(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '*' || c == '?' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

bool MatchesMask(const std::string& name, const std::string& mask) { return Match(name, Tokenize(mask)); }

std::vector<std::filesystem::path> FindMatchingFiles(const std::filesystem::path& folder, const std::string& mask)
{
    std::vector<std::filesystem::path> found;
    const std::vector<MaskToken> tokens = Tokenize(mask);
    std::error_code ec;
    // With the error code, an unreadable folder gives an empty list instead of an exception; an
    // error midway keeps the files found so far.
    std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (Match(name, tokens)) found.push_back(it->path());
    }
    // Directory order is unspecified. Names compare by bytes, so "B.ani" precedes "a.ani".
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    return found;
}

std::vector<std::filesystem::path> FindCaseFiles(const std::string& mask)
{
    return FindMatchingFiles(CurrentFolder, mask);
}

std::filesystem::path FindFirstCaseFile(const std::string& mask)
{
    const auto files = FindCaseFiles(mask);
    return files.empty() ? std::filesystem::path() : files.front();
}

std::filesystem::path ResolveCaseFilePath(const std::string& path)
{
    std::string normalized = path;
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    std::filesystem::path p(normalized);
    if (p.is_relative() && !CurrentFolder.empty()) p = CurrentFolder / p;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p;
    // Only the last path component is matched without regard to case. If several files differ only
    // in case, the first in byte order wins.
    const auto matches = FindMatchingFiles(p.parent_path(), LiteralMask(p.filename().string()));
    return matches.empty() ? p : matches.front();
}
