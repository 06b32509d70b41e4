#include "casedata/casefile_lines.h"

#include <algorithm>
#include <cstring>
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

// Eight bytes at a time with a final mix; 0 is kept free for empty table
// slots.  The hash lives only while a file is open.
std::uint64_t HashOf(std::string_view text)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    if (n > 0) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < n; ++i) word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        h = (h ^ word) * 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 32;
    }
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

struct CaseTextFile::Storage {
    bool filled = false;
    std::string text;
    std::vector<std::string_view> lines;
    std::vector<Head> table;
    std::vector<std::uint32_t> nextSame;
    std::vector<std::uint32_t> slotOfLine;
    std::vector<std::uint64_t> present;
};

CaseTextFile::Storage& CaseTextFile::SpareStorage()
{
    thread_local Storage spare;
    return spare;
}

void CaseTextFile::SwapBuffers(Storage& other)
{
    text.swap(other.text);
    lines.swap(other.lines);
    table.swap(other.table);
    nextSame.swap(other.nextSame);
    slotOfLine.swap(other.slotOfLine);
    present.swap(other.present);
}

CaseTextFile::CaseTextFile()
{
    Storage& spare = SpareStorage();
    if (!spare.filled) return;
    SwapBuffers(spare);
    spare.filled = false;
    text.clear();
    lines.clear();
}

CaseTextFile::~CaseTextFile()
{
    Storage& spare = SpareStorage();
    if (spare.filled) return;
    SwapBuffers(spare);
    spare.filled = true;
}

bool CaseTextFile::Open(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.clear();
    // Read at once when the size is known; the loop below reads the rest
    // (or everything when the size cannot be told).
    std::error_code ec;
    const std::uintmax_t expected = std::filesystem::file_size(path, ec);
    if (!ec && expected > 0 && expected < (std::uintmax_t{1} << 31)) {
        text.resize(static_cast<std::size_t>(expected));
        in.read(text.data(), static_cast<std::streamsize>(expected));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return false;
    }
    if (in) {
        char buffer[1 << 16];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
            text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return false;
    }
    Split();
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
    position = afterLastHit = 0;
    indexBuilt = false;
    // A first guess of the line count; the buffers keep their room from file
    // to file.
    lines.reserve(text.size() / 24 + 16);
    const char* const data = text.data();
    const std::size_t length = text.size();
    std::size_t from = 0;
    while (from < length) {
        const void* newline = std::memchr(data + from, '\n', length - from);
        const std::size_t end = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - data) : length;
        std::size_t stop = end;
        if (stop > from && data[stop - 1] == '\r') --stop;
        lines.emplace_back(data + from, stop - from);
        from = newline ? end + 1 : length;
    }
}

void CaseTextFile::BuildIndex() const
{
    indexBuilt = true;
    std::size_t keyed = 0;
    for (const std::string_view line : lines)
        if (line.find(':') != std::string_view::npos) ++keyed;
    std::size_t size = 16;
    while (size < 2 * keyed) size *= 2;
    table.assign(size, Head{});
    present.assign(size / 8, 0);   // 8 bits per slot
    nextSame.assign(lines.size(), kNoLine);
    slotOfLine.assign(lines.size(), kNoLine);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos) continue;
        const std::uint64_t h = HashOf(lines[i].substr(0, colon + 1));
        present[PresenceWord(h, present.size())] |= PresenceBit(h);
        std::size_t slot = h & (size - 1);
        while (table[slot].hash != 0 && table[slot].hash != h) slot = (slot + 1) & (size - 1);
        Head& head = table[slot];
        const auto line = static_cast<std::uint32_t>(i);
        if (head.hash == 0) {
            head = {h, line, line};
        } else {
            nextSame[head.last] = line;
            head.last = line;
        }
        slotOfLine[i] = static_cast<std::uint32_t>(slot);
    }
}

std::string_view CaseTextFile::Line(std::size_t index) const
{
    return index < lines.size() ? lines[index] : std::string_view();
}

bool CaseTextFile::FirstOfKey(std::string_view key, std::uint32_t& first) const
{
    const std::string_view head = HeadOfKey(key);
    if (head.empty()) return false;
    if (!indexBuilt) BuildIndex();
    first = FirstOfHash(HashOf(head));
    return true;
}

std::uint32_t CaseTextFile::FirstOfHash(std::uint64_t hash) const
{
    if (table.empty() || !HeadMayBePresent(hash)) return kNoLine;
    for (std::size_t slot = hash & (table.size() - 1); table[slot].hash != 0; slot = (slot + 1) & (table.size() - 1))
        if (table[slot].hash == hash) return table[slot].first;
    return kNoLine;
}

bool CaseTextFile::HeadMayBePresent(std::uint64_t hash) const
{
    return !present.empty() && (present[PresenceWord(hash, present.size())] & PresenceBit(hash)) != 0;
}

bool CaseTextFile::SoleHead(std::size_t line) const
{
    const std::uint32_t slot = slotOfLine[line];
    return slot != kNoLine && table[slot].first == table[slot].last;
}

std::string_view CaseTextFile::FindLineWithPrefix(std::string_view key)
{
    const auto hit = [&](std::size_t index) {
        position = afterLastHit = index + 1;
        return lines[index];
    };
    // A file written in the readers' order has the next key right here.
    if (position < lines.size() && !key.empty() && StartsWith(lines[position], key)) return hit(position);
    const std::string_view head = HeadOfKey(key);
    if (head.empty()) {
        for (int pass = 0; pass < 2; ++pass) {
            for (; position < lines.size(); ++position)
                if (StartsWith(lines[position], key)) return hit(position);
            if (pass == 0) position = 0;
        }
        return {};
    }
    // A line that begins with the key has the key's head, so a head that no
    // line has means a miss.
    if (!indexBuilt) BuildIndex();
    const std::uint64_t hash = HashOf(head);
    if (!HeadMayBePresent(hash)) {
        position = lines.size();
        return {};
    }
    // After a miss the search starts over from the top; the line after the
    // previous hit is still the first match when no other line has its head
    // (the key being that head, it cannot match another line).
    if (position == lines.size() && afterLastHit < lines.size() && SoleHead(afterLastHit) &&
        StartsWith(lines[afterLastHit], key))
        return hit(afterLastHit);
    // Lines from the read position on, then the whole file once more.
    const std::uint32_t first = FirstOfHash(hash);
    for (std::uint32_t line = first; line != kNoLine; line = nextSame[line])
        if (line >= position && StartsWith(lines[line], key)) return hit(line);
    for (std::uint32_t line = first; line != kNoLine && line < position; line = nextSame[line])
        if (StartsWith(lines[line], key)) return hit(line);
    position = lines.size();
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
    std::uint32_t first = kNoLine;
    if (indexBuilt && FirstOfKey(key, first)) {
        for (std::uint32_t line = first; line != kNoLine; line = nextSame[line])
            if (StartsWith(lines[line], key)) return lines[line];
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
