#include "casedata/casefile_lines.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

const std::string& EmptyLine()
{
    static const std::string empty;
    return empty;
}

bool StartsWith(std::string_view line, std::string_view key)
{
    return line.size() >= key.size() && line.compare(0, key.size(), key) == 0;
}

// The key's "word:" head when the key is such a head, optionally followed by
// one blank; empty otherwise.
std::string_view HeadOfKey(std::string_view key)
{
    const std::size_t colon = key.find(':');
    if (colon == std::string_view::npos) return {};
    if (colon + 1 == key.size() || (colon + 2 == key.size() && key[colon + 1] == ' '))
        return key.substr(0, colon + 1);
    return {};
}

// Byte offset of the 1-based UTF-8 character position, or npos past the end.
std::size_t ByteOffsetOfCharacter(std::string_view line, std::size_t column)
{
    if (column == 0) return std::string_view::npos;
    std::size_t chars = 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        if (chars == column) return i;
        ++chars;
    }
    return chars == column ? line.size() : std::string_view::npos;
}

} // namespace

bool CaseTextFile::Open(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    OpenText(std::move(content));
    return true;
}

void CaseTextFile::OpenText(std::string content)
{
    text = std::move(content);
    Split();
}

void CaseTextFile::Split()
{
    lines.clear();
    byHead.clear();
    position = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        std::size_t stop = end;
        if (stop > from && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text, from, stop - from);
        from = last ? text.size() : end + 1;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) byHead[std::string_view(line).substr(0, colon + 1)].push_back(i);
    }
}

const std::string& CaseTextFile::Line(std::size_t index) const
{
    return index < lines.size() ? lines[index] : EmptyLine();
}

const std::vector<std::size_t>* CaseTextFile::Candidates(std::string_view key) const
{
    const std::string_view head = HeadOfKey(key);
    if (head.empty()) return nullptr;
    static const std::vector<std::size_t> none;
    const auto it = byHead.find(head);
    return it == byHead.end() ? &none : &it->second;
}

const std::string& CaseTextFile::FindLineWithPrefix(std::string_view key)
{
    if (const std::vector<std::size_t>* candidates = Candidates(key)) {
        // Lines from the read position on, then the whole file once more.
        auto it = std::lower_bound(candidates->begin(), candidates->end(), position);
        for (; it != candidates->end(); ++it) {
            if (StartsWith(lines[*it], key)) {
                position = *it + 1;
                return lines[*it];
            }
        }
        for (std::size_t index : *candidates) {
            if (StartsWith(lines[index], key)) {
                position = index + 1;
                return lines[index];
            }
        }
        position = lines.size();
        return EmptyLine();
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (; position < lines.size(); ++position) {
            if (StartsWith(lines[position], key)) return lines[position++];
        }
        if (pass == 0) position = 0;
    }
    return EmptyLine();
}

const std::string& CaseTextFile::FindLineWithPrefixAt(std::string_view key, std::size_t column)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (; position < lines.size(); ++position) {
            const std::string& line = lines[position];
            const std::size_t at = ByteOffsetOfCharacter(line, column);
            if (at != std::string_view::npos && StartsWith(std::string_view(line).substr(at), key))
                return lines[position++];
        }
        if (pass == 0) position = 0;
    }
    return EmptyLine();
}

const std::string& CaseTextFile::FindFromTop(std::string_view key) const
{
    if (const std::vector<std::size_t>* candidates = Candidates(key)) {
        for (std::size_t index : *candidates)
            if (StartsWith(lines[index], key)) return lines[index];
        return EmptyLine();
    }
    for (const std::string& line : lines)
        if (StartsWith(line, key)) return line;
    return EmptyLine();
}

std::string ValueAfterKey(const std::string& line, std::string_view key)
{
    const std::size_t from = key.size() + 1;
    return line.size() > from ? line.substr(from) : std::string();
}
