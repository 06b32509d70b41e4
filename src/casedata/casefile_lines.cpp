#include "casedata/casefile_lines.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

bool StartsWith(std::string_view line, std::string_view key)
{
    return line.size() >= key.size() && (key.empty() || line[0] == key[0]) && line.compare(0, key.size(), key) == 0;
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

// FNV-1a; 0 is kept free for empty table slots.
std::uint64_t HashOf(std::string_view text)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    h ^= h >> 31;
    h *= 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    return h == 0 ? 1 : h;
}

// Word and bit of a hash in the presence bits (the word count is a power
// of two).
std::size_t PresenceWord(std::uint64_t hash, std::size_t words) { return (hash >> 40) & (words - 1); }
std::uint64_t PresenceBit(std::uint64_t hash) { return std::uint64_t{1} << ((hash >> 20) & 63); }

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
    std::string content;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) content.append(buffer, static_cast<std::size_t>(in.gcount()));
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
    indexed.clear();
    table.clear();
    position = afterLastHit = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        std::size_t stop = end;
        if (stop > from && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text.data() + from, stop - from);
        from = last ? text.size() : end + 1;
    }
    indexBuilt = false;
}

void CaseTextFile::BuildIndex() const
{
    indexBuilt = true;
    // Heads and their hashes; runs are counted, placed and filled in line
    // order, so each run is sorted without a sort.
    std::vector<std::uint64_t> hashes(lines.size(), 0);
    std::size_t keyed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos) continue;
        hashes[i] = HashOf(lines[i].substr(0, colon + 1));
        ++keyed;
    }
    std::size_t size = 16;
    while (size < 2 * keyed) size *= 2;
    table.assign(size, Run{});
    present.assign(size / 8, 0);   // 8 bits per slot
    for (std::uint64_t h : hashes)
        if (h != 0) present[PresenceWord(h, present.size())] |= PresenceBit(h);
    const auto slotOf = [&](std::uint64_t hash) {
        std::size_t slot = hash & (size - 1);
        while (table[slot].hash != 0 && table[slot].hash != hash) slot = (slot + 1) & (size - 1);
        return slot;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (hashes[i] == 0) continue;
        Run& run = table[slotOf(hashes[i])];
        run.hash = hashes[i];
        ++run.end;   // count for now
    }
    std::uint32_t next = 0;
    for (Run& run : table) {
        if (run.hash == 0) continue;
        const std::uint32_t count = run.end;
        run.begin = next;
        run.end = next;   // grows while filling
        next += count;
    }
    indexed.assign(keyed, {0, 0});
    soleHead.assign(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (hashes[i] == 0) continue;
        Run& run = table[slotOf(hashes[i])];
        indexed[run.end++] = {hashes[i], static_cast<std::uint32_t>(i)};
    }
    for (const auto& [hash, line] : indexed) {
        const Run& run = table[slotOf(hash)];
        soleHead[line] = run.end - run.begin == 1;
    }
}

std::string_view CaseTextFile::Line(std::size_t index) const
{
    return index < lines.size() ? lines[index] : std::string_view();
}

bool CaseTextFile::Candidates(std::string_view key, const std::pair<std::uint64_t, std::uint32_t>*& first,
                              const std::pair<std::uint64_t, std::uint32_t>*& last) const
{
    const std::string_view head = HeadOfKey(key);
    if (head.empty()) return false;
    if (!indexBuilt) BuildIndex();
    first = last = nullptr;
    if (table.empty()) return true;
    const std::uint64_t hash = HashOf(head);
    if (!(present[PresenceWord(hash, present.size())] & PresenceBit(hash))) return true;
    for (std::size_t slot = hash & (table.size() - 1); table[slot].hash != 0; slot = (slot + 1) & (table.size() - 1)) {
        if (table[slot].hash == hash) {
            first = indexed.data() + table[slot].begin;
            last = indexed.data() + table[slot].end;
            break;
        }
    }
    return true;
}

std::string_view CaseTextFile::FindLineWithPrefix(std::string_view key)
{
    const auto hit = [&](std::size_t index) {
        position = afterLastHit = index + 1;
        return lines[index];
    };
    // A file written in the readers' order has the next key right here.
    if (position < lines.size() && !key.empty() && StartsWith(lines[position], key)) return hit(position);
    // After a miss the search starts over from the top; the line after the
    // previous hit is still the first match when no other line has its head
    // (the key being that head, it cannot match another line).
    if (!indexBuilt) BuildIndex();
    if (position == lines.size() && afterLastHit < lines.size() && soleHead[afterLastHit] &&
        !HeadOfKey(key).empty() && StartsWith(lines[afterLastHit], key))
        return hit(afterLastHit);
    const std::pair<std::uint64_t, std::uint32_t>*first, *last;
    if (Candidates(key, first, last)) {
        // Lines from the read position on, then the whole file once more.
        const auto at = std::lower_bound(first, last, position,
                                         [](const auto& entry, std::size_t p) { return entry.second < p; });
        for (auto it = at; it != last; ++it)
            if (StartsWith(lines[it->second], key)) return hit(it->second);
        for (auto it = first; it != last; ++it)
            if (StartsWith(lines[it->second], key)) return hit(it->second);
        position = lines.size();
        return {};
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (; position < lines.size(); ++position)
            if (StartsWith(lines[position], key)) return hit(position);
        if (pass == 0) position = 0;
    }
    return {};
}

std::string_view CaseTextFile::FindLineWithPrefixAt(std::string_view key, std::size_t column)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (; position < lines.size(); ++position) {
            const std::string_view line = lines[position];
            const std::size_t at = ByteOffsetOfCharacter(line, column);
            if (at != std::string_view::npos && StartsWith(line.substr(at), key))
                return lines[position++];
        }
        if (pass == 0) position = 0;
    }
    return {};
}

std::string_view CaseTextFile::FindFromTop(std::string_view key) const
{
    // Without the index the header keys, which stand at the top, are found
    // by a scan; it gives the same line as the index.
    const std::pair<std::uint64_t, std::uint32_t>*first, *last;
    if (indexBuilt && Candidates(key, first, last)) {
        for (auto it = first; it != last; ++it)
            if (StartsWith(lines[it->second], key)) return lines[it->second];
        return {};
    }
    for (const std::string_view line : lines)
        if (StartsWith(line, key)) return line;
    return {};
}

std::string ValueAfterKey(std::string_view line, std::string_view key)
{
    const std::size_t from = key.size() + 1;
    return line.size() > from ? std::string(line.substr(from)) : std::string();
}
