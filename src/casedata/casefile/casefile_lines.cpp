#include "casedata/casefile/casefile_lines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

namespace {

std::uint64_t Load64(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

std::uint64_t Load32(const char* at)
{
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

// The first `size` bytes of both texts are equal.  Keys and heads are short:
// they are compared eight bytes at a time, the last word overlapping the
// one before.
inline bool SameBytes(const char* a, const char* b, std::size_t size)
{
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8)
            if (Load64(a + i) != Load64(b + i)) return false;
        return Load64(a + size - 8) == Load64(b + size - 8);
    }
    if (size >= 4) return Load32(a) == Load32(b) && Load32(a + size - 4) == Load32(b + size - 4);
    for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

inline bool StartsWith(std::string_view line, std::string_view key)
{
    // Most lines of a scan differ from the key in the first character.
    return line.size() >= key.size() && (key.empty() || line[0] == key[0]) &&
           SameBytes(line.data(), key.data(), key.size());
}

// The index of the first colon among `size` bytes, or npos: eight bytes at a
// time, by the zero-byte test on the bytes xor ':' (whose lowest marked byte
// is exact), the last word overlapping the one before.
inline std::size_t FirstColon(const char* p, std::size_t size)
{
    static_assert(std::endian::native == std::endian::little, "the lowest byte of a word comes first");
    const auto colons = [](std::uint64_t word) {
        const std::uint64_t x = word ^ 0x3A3A3A3A3A3A3A3Aull;
        return (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
    };
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8)
            if (const std::uint64_t m = colons(Load64(p + i))) return i + (std::countr_zero(m) >> 3);
        if (const std::uint64_t m = colons(Load64(p + size - 8))) return size - 8 + (std::countr_zero(m) >> 3);
        return std::string_view::npos;
    }
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] == ':') return i;
    return std::string_view::npos;
}

// The key's "word:" head when the key is such a head (its only colon is its
// last character), optionally followed by one blank; empty otherwise.
inline std::string_view HeadOfKey(std::string_view key)
{
    std::size_t end = key.size();
    if (end >= 2 && key[end - 1] == ' ') --end;
    if (end == 0 || FirstColon(key.data(), end) != end - 1) return {};
    return key.substr(0, end);
}

// Eight bytes at a time with a final mix; the last bytes are read as one
// word (overlapping the previous one) or, for short texts, in two halves.
// The hash lives only while a file is open.
inline std::uint64_t HashOf(std::string_view text)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
    const char* p = text.data();
    const std::size_t size = text.size();
    std::uint64_t last = 0;
    if (size >= 8) {
        for (std::size_t n = size; n > 8; p += 8, n -= 8) {
            h = (h ^ Load64(p)) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        last = Load64(text.data() + size - 8);
    } else if (size >= 4) {
        last = Load32(p) | (Load32(p + size - 4) << 32);
    } else if (size > 0) {
        last = std::uint64_t{static_cast<unsigned char>(p[0])} |
               std::uint64_t{static_cast<unsigned char>(p[size / 2])} << 8 |
               std::uint64_t{static_cast<unsigned char>(p[size - 1])} << 16;
    }
    h = (h ^ last) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 31;
    h *= 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    return h;
}

// The group of a text that is not empty: its first character and the kind
// of its second (0 digit, 1 letter, 2 other, 3 none).
constexpr auto kKindOfCharacter = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (unsigned c = 0; c < 256; ++c)
        kinds[c] = c - '0' < 10u ? 0 : (c | 0x20u) - 'a' < 26u ? 1 : 2;
    return kinds;
}();

inline std::size_t GroupOf(std::string_view text)
{
    const std::size_t kind = text.size() > 1 ? kKindOfCharacter[static_cast<unsigned char>(text[1])] : 3;
    return static_cast<unsigned char>(text[0]) * 4u + kind;
}

// The tag of a hash in the table: 21 bits of the hash, the group and a set
// lowest bit (0 marks an unused slot).
inline std::uint32_t TagOf(std::uint64_t hash, std::size_t group)
{
    return static_cast<std::uint32_t>(hash >> 43) << 11 | static_cast<std::uint32_t>(group) << 1 | 1u;
}

// Word and bit of a hash in the presence bits (the word count is a power
// of two).
// Line starts that begin with one of up to four letters: the place after
// the first line feed at or after `from` that is followed by one of them,
// or npos.  Sixteen places at a time, or thirty-two where the processor
// has the wider registers.
constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);

inline bool IsOneOf(char c, const char (&letters)[4])
{
    return c == letters[0] || c == letters[1] || c == letters[2] || c == letters[3];
}

std::size_t NextLineStartScalar(const char* data, std::size_t from, std::size_t length, const char (&letters)[4])
{
    for (std::size_t p = from; p + 1 < length; ++p)
        if (data[p] == '\n' && IsOneOf(data[p + 1], letters)) return p + 1;
    return kNoPlace;
}

#if defined(__SSE2__)
std::size_t NextLineStartSse2(const char* data, std::size_t from, std::size_t length, const char (&letters)[4])
{
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i l0 = _mm_set1_epi8(letters[0]), l1 = _mm_set1_epi8(letters[1]);
    const __m128i l2 = _mm_set1_epi8(letters[2]), l3 = _mm_set1_epi8(letters[3]);
    std::size_t i = from;
    for (; i + 17 <= length; i += 16) {
        const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
        const __m128i letterAt = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b1, l0), _mm_cmpeq_epi8(b1, l1)),
                                              _mm_or_si128(_mm_cmpeq_epi8(b1, l2), _mm_cmpeq_epi8(b1, l3)));
        const unsigned mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(b0, lineFeed), letterAt)));
        if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask)) + 1;
    }
    return NextLineStartScalar(data, i, length, letters);
}
#endif

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ZV_LINE_SCAN_AVX2 1
__attribute__((target("avx2"))) std::size_t NextLineStartAvx2(const char* data, std::size_t from, std::size_t length,
                                                              const char (&letters)[4])
{
    const __m256i lineFeed = _mm256_set1_epi8('\n');
    const __m256i l0 = _mm256_set1_epi8(letters[0]), l1 = _mm256_set1_epi8(letters[1]);
    const __m256i l2 = _mm256_set1_epi8(letters[2]), l3 = _mm256_set1_epi8(letters[3]);
    std::size_t i = from;
    for (; i + 33 <= length; i += 32) {
        const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
        const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 1));
        const __m256i letterAt =
            _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(b1, l0), _mm256_cmpeq_epi8(b1, l1)),
                            _mm256_or_si256(_mm256_cmpeq_epi8(b1, l2), _mm256_cmpeq_epi8(b1, l3)));
        const auto mask = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(b0, lineFeed), letterAt)));
        if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask)) + 1;
    }
    return NextLineStartScalar(data, i, length, letters);
}
#endif

using NextLineStartFunction = std::size_t (*)(const char*, std::size_t, std::size_t, const char (&)[4]);

NextLineStartFunction ChooseNextLineStart()
{
#if defined(ZV_LINE_SCAN_AVX2)
    if (__builtin_cpu_supports("avx2")) return &NextLineStartAvx2;
#endif
#if defined(__SSE2__)
    return &NextLineStartSse2;
#else
    return &NextLineStartScalar;
#endif
}

std::size_t NextLineStartWithLetter(const char* data, std::size_t from, std::size_t length, const char (&letters)[4])
{
    static const NextLineStartFunction next = ChooseNextLineStart();
    return next(data, from, length, letters);
}

// Line starts whose first two bytes lie in two sets of ASCII bytes.  A set
// is kept as sixteen bytes by the low half of a byte: bit h of entry l is set
// when the byte 16 * h + l is in the set, so that the bytes of a text are
// tested sixteen or thirty-two at a time by two table look-ups.
struct AsciiSet {
    std::uint8_t low[16] = {};
    bool Add(unsigned char c)
    {
        if (c >= 0x80) return false;
        low[c & 15] = static_cast<std::uint8_t>(low[c & 15] | 1u << (c >> 4));
        return true;
    }
    bool Has(unsigned char c) const { return c < 0x80 && (low[c & 15] >> (c >> 4) & 1u) != 0; }
};

// Calls at(begin) for each line start after a line feed at or after `from`
// whose first byte lies in `first` and whose second lies in `second`, in
// order, as long as at() returns true; returns false when it stopped.
template <class F>
bool EachLineStartInSetsScalar(const char* data, std::size_t from, std::size_t length, const AsciiSet& first,
                               const AsciiSet& second, F&& at)
{
    for (std::size_t p = from; p + 2 < length; ++p)
        if (data[p] == '\n' && first.Has(static_cast<unsigned char>(data[p + 1])) &&
            second.Has(static_cast<unsigned char>(data[p + 2])) && !at(p + 1))
            return false;
    return true;
}

#if defined(ZV_LINE_SCAN_AVX2)
// The line starts of the sets among the line feeds in the blocks of
// thirty-two places from `from` on, as long as a block lies before `to` and
// two bytes after its last place lie in the text: their places less `from`
// are written to `starts` (at most `to - from + 31` of them), their count is
// returned and `from` moved past the last block looked at.  The scan keeps
// no callback in its loop, so its registers stay its own.
__attribute__((target("avx2"), noinline)) std::size_t LineStartsInSetsAvx2(const char* data, std::size_t& from,
                                                                          std::size_t to, std::size_t length,
                                                                          const AsciiSet& first,
                                                                          const AsciiSet& second,
                                                                          std::uint32_t* starts)
{
    const __m256i lineFeed = _mm256_set1_epi8('\n');
    const __m256i lowNibble = _mm256_set1_epi8(0x0F);
    const __m256i zero = _mm256_setzero_si256();
    // Bit h for a high half h below 8; the bytes from 0x80 on are in no set.
    const __m256i highBits = _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16,
                                              32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i firstLow =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first.low)));
    const __m256i secondLow =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(second.low)));
    // All bits set in the bytes not in the set.
#define ZV_OUTSIDE_SET(bytes, low)                                                                                   \
    _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(low, _mm256_and_si256(bytes, lowNibble)),              \
                                       _mm256_shuffle_epi8(highBits,                                                \
                                                           _mm256_and_si256(_mm256_srli_epi16(bytes, 4), lowNibble))), \
                      zero)
    const std::size_t base = from;
    std::size_t count = 0;
    std::size_t i = from;
    for (; i < to && i + 34 <= length; i += 32) {
        const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
        const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 1));
        const __m256i b2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 2));
        const __m256i outside = _mm256_or_si256(ZV_OUTSIDE_SET(b1, firstLow), ZV_OUTSIDE_SET(b2, secondLow));
        for (auto mask = static_cast<std::uint32_t>(
                 _mm256_movemask_epi8(_mm256_andnot_si256(outside, _mm256_cmpeq_epi8(b0, lineFeed))));
             mask != 0; mask &= mask - 1)
            starts[count++] = static_cast<std::uint32_t>(i - base + static_cast<std::size_t>(std::countr_zero(mask)) + 1);
    }
#undef ZV_OUTSIDE_SET
    from = i;
    return count;
}
#endif

template <class F>
bool EachLineStartInSets(const char* data, std::size_t from, std::size_t length, const AsciiSet& first,
                         const AsciiSet& second, F&& at)
{
#if defined(ZV_LINE_SCAN_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        // A chunk of the text at a time: its line starts are found first,
        // then handed to at().
        constexpr std::size_t kChunk = 2048;
        std::uint32_t starts[kChunk + 32];
        while (from + 34 <= length) {
            const std::size_t base = from;
            const std::size_t count = LineStartsInSetsAvx2(data, from, base + kChunk, length, first, second, starts);
            for (std::size_t k = 0; k < count; ++k)
                if (!at(base + starts[k])) return false;
        }
    }
#endif
    return EachLineStartInSetsScalar(data, from, length, first, second, at);
}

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
    std::vector<std::uint8_t> soleHeadLength;
    std::vector<std::uint64_t> present;
    std::vector<std::uint32_t> groupLast;
    std::vector<std::uint32_t> groupSize;
    std::vector<std::uint32_t> previousInGroup;
    std::vector<std::uint64_t> groupIndexed;
    std::vector<TextPart> textParts;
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
    soleHeadLength.swap(other.soleHeadLength);
    present.swap(other.present);
    groupLast.swap(other.groupLast);
    groupSize.swap(other.groupSize);
    previousInGroup.swap(other.previousInGroup);
    groupIndexed.swap(other.groupIndexed);
    textParts.swap(other.textParts);
}

CaseTextFile::CaseTextFile()
{
    Storage& spare = SpareStorage();
    if (!spare.filled) return;
    SwapBuffers(spare);
    spare.filled = false;
    length = 0;
    Reset();
}

CaseTextFile::~CaseTextFile()
{
    Storage& spare = SpareStorage();
    if (spare.filled) return;
    SwapBuffers(spare);
    spare.filled = true;
}

namespace {

// Reads the whole file into the buffer, whose size is its capacity (grown
// as needed and never shrunk, so that reading file after file neither
// allocates nor clears memory); returns false when the file cannot be read
// and sets `length` to the bytes read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& buffer, std::size_t& length)
{
    length = 0;
    if (buffer.size() < 4096) buffer.resize(1 << 16);
    if constexpr (std::is_same_v<std::filesystem::path::value_type, char>) {
        // Unbuffered, so that every read goes straight into the buffer.
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (in == nullptr) return false;
        std::setvbuf(in, nullptr, _IONBF, 0);
        bool ok = true;
        for (;;) {
            if (length == buffer.size()) buffer.resize(buffer.size() * 2);
            const std::size_t got = std::fread(buffer.data() + length, 1, buffer.size() - length, in);
            length += got;
            if (got == 0 || std::feof(in) != 0 || std::ferror(in) != 0) {
                ok = std::ferror(in) == 0;
                break;
            }
        }
        std::fclose(in);
        return ok;
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        for (;;) {
            if (length == buffer.size()) buffer.resize(buffer.size() * 2);
            in.read(buffer.data() + length, static_cast<std::streamsize>(buffer.size() - length));
            length += static_cast<std::size_t>(in.gcount());
            if (!in) return !in.bad();
        }
    }
}

} // namespace

bool CaseTextFile::Open(const std::filesystem::path& path)
{
    const bool read = ReadWholeFile(path, text, length);
    // A file that cannot be read leaves no lines.
    if (!read) length = 0;
    Reset();
    return read;
}

void CaseTextFile::OpenText(std::string content)
{
    text = std::move(content);
    length = text.size();
    Reset();
}

void CaseTextFile::Reset()
{
    lines.clear();
    splitTo = 0;
    position = afterLastHit = 0;
    positionInText = false;
    positionAt = afterLastHitAt = 0;
    scannedInText = 0;
    textPartCount = 0;
    lastTextPart = 0;
    indexReady = false;
}

void CaseTextFile::SplitUpTo(std::size_t lineCount) const
{
    if (splitTo >= length || lines.size() >= lineCount) return;
    // A first guess of the line count; the buffers keep their room from file
    // to file.
    if (lines.empty()) lines.reserve(lineCount < 4096 ? lineCount : length / 24 + 16);
    const char* const data = text.data();
    std::size_t from = splitTo;   // where the next line begins
    // A line ends at LF, without the CR before it.
    const auto lineEndingAt = [&](std::size_t newline) {
        std::size_t stop = newline;
        if (stop > from && data[stop - 1] == '\r') --stop;
        lines.emplace_back(data + from, stop - from);
        from = newline + 1;
    };
    std::size_t i = from;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a mask of the line feeds among them.
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; i + 16 <= length && lines.size() < lineCount; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lineFeed)));
        for (; mask != 0 && lines.size() < lineCount; mask &= mask - 1)
            lineEndingAt(i + static_cast<std::size_t>(std::countr_zero(mask)));
        if (mask != 0) {   // enough lines: the next one begins after the last line feed taken
            splitTo = from;
            return;
        }
    }
#endif
    while (lines.size() < lineCount) {
        const void* newline = i < length ? std::memchr(data + i, '\n', length - i) : nullptr;
        if (newline == nullptr) break;
        i = static_cast<std::size_t>(static_cast<const char*>(newline) - data);
        lineEndingAt(i++);
    }
    if (lines.size() >= lineCount) {
        splitTo = from;
        return;
    }
    // The last line needs no line feed.
    if (from < length) {
        std::size_t stop = length;
        if (data[stop - 1] == '\r') --stop;
        lines.emplace_back(data + from, stop - from);
    }
    splitTo = length;
}

namespace {

// The line that begins at `begin`, without its line end.
std::string_view LineAt(const char* data, std::size_t length, std::size_t begin)
{
    const void* newline = std::memchr(data + begin, '\n', length - begin);
    std::size_t end = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - data) : length;
    if (end > begin && data[end - 1] == '\r') --end;
    return std::string_view(data + begin, end - begin);
}

// The first line that begins with the key among the lines that begin at
// `from` (a line start) or later and before `to`; npos without one.  The
// key must lie within the line, not run into its CR.
std::size_t FirstLineWithKey(const char* data, std::size_t length, std::size_t from, std::size_t to,
                             std::string_view key)
{
    const auto beginsLine = [&](std::size_t begin) {
        return length - begin >= key.size() && std::memcmp(data + begin, key.data(), key.size()) == 0 &&
               LineAt(data, length, begin).size() >= key.size();
    };
    if (to > length) to = length;
    if (from >= to || key.empty()) return kNoPlace;
    if (beginsLine(from)) return from;
    // A line feed at i begins the line at i + 1, which lies before `to`
    // when i + 1 < to.  A line feed followed by the key's first two
    // characters, sixteen places at a time; each candidate is compared
    // whole.
    std::size_t i = from;
#if defined(__SSE2__)
    if (key.size() >= 2) {
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const __m128i first = _mm_set1_epi8(key[0]);
        const __m128i second = _mm_set1_epi8(key[1]);
        for (; i + 18 <= length && i + 16 < to; i += 16) {
            const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
            const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 2));
            const __m128i hit = _mm_and_si128(_mm_cmpeq_epi8(b0, lineFeed),
                                              _mm_and_si128(_mm_cmpeq_epi8(b1, first), _mm_cmpeq_epi8(b2, second)));
            for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit)); mask != 0; mask &= mask - 1) {
                const std::size_t begin = i + static_cast<std::size_t>(std::countr_zero(mask)) + 1;
                if (beginsLine(begin)) return begin;
            }
        }
    }
#endif
    for (; i + 1 < to; ++i) {
        const void* newline = std::memchr(data + i, '\n', to - 1 - i);
        if (newline == nullptr) break;
        i = static_cast<std::size_t>(static_cast<const char*>(newline) - data);
        if (beginsLine(i + 1)) return i + 1;
    }
    return kNoPlace;
}

} // namespace

std::string_view CaseTextFile::FindInUnsplitPart(std::string_view key) const
{
    const std::size_t begin = FirstLineWithKey(text.data(), length, splitTo, length, key);
    return begin == kNoPlace ? std::string_view() : LineAt(text.data(), length, begin);
}

namespace {

// The part of a key that the keys of its item share: the item key and the
// underscore after it ("FS10_"); the whole key without an underscore.
std::string_view PartOfKey(std::string_view key)
{
    const std::size_t underscore = key.find('_');
    return key.substr(0, underscore == std::string_view::npos ? key.size() : underscore + 1);
}

} // namespace

const CaseTextFile::TextPart* CaseTextFile::CollectedPartOf(std::string_view key) const
{
    // The keys of one item come one after the other, and the items in the
    // order their parts were collected in: the part of the last key and the
    // one after it are tried first.  A part that ends in its only underscore
    // is the part of every key that begins with it.
    for (std::size_t k = lastTextPart; k < textPartCount && k <= lastTextPart + 1; ++k) {
        const std::string& p = textParts[k].Part;
        if (!p.empty() && p.back() == '_' && key.size() >= p.size() && SameBytes(key.data(), p.data(), p.size())) {
            lastTextPart = k;
            return &textParts[k];
        }
    }
    const std::string_view part = PartOfKey(key);
    for (std::size_t k = 0; k < textPartCount; ++k) {
        const std::string& p = textParts[k].Part;
        if (p.size() == part.size() && SameBytes(p.data(), part.data(), part.size())) {
            lastTextPart = k;
            return &textParts[k];
        }
    }
    return nullptr;
}

const CaseTextFile::TextPart& CaseTextFile::CollectLinesOf(std::string_view part)
{
    TextPart& wanted = NewTextPart(part);
    const char* const data = text.data();
    for (std::size_t begin = FirstLineWithKey(data, length, 0, length, part); begin != kNoPlace;) {
        wanted.Lines.push_back(begin);
        const void* newline = std::memchr(data + begin, '\n', length - begin);
        if (newline == nullptr) break;
        begin = FirstLineWithKey(data, length, static_cast<std::size_t>(static_cast<const char*>(newline) - data) + 1,
                                 length, part);
    }
    scannedInText += length;
    return wanted;
}

CaseTextFile::TextPart& CaseTextFile::NewTextPart(std::string_view part)
{
    if (textPartCount == textParts.size()) textParts.emplace_back();
    TextPart& entry = textParts[textPartCount++];
    entry.Part.assign(part);
    entry.Lines.clear();
    return entry;
}

void CaseTextFile::CollectItemLines(std::span<const std::string_view> keys)
{
    if (indexReady) return;
    // The parts not collected yet, by their first four bytes (or two, for a
    // part shorter than four).  A part of one byte, or one with a line end
    // in it, is left to the search of its keys.
    thread_local std::vector<std::pair<std::uint32_t, std::size_t>> wanted;   // first four bytes, part
    thread_local std::vector<std::pair<std::uint32_t, std::size_t>> shortParts;   // first two bytes, part
    wanted.clear();
    shortParts.clear();
    thread_local std::vector<std::uint64_t> pairBits(65536 / 64);
    const auto pairAt = [](const char* at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[1]) << 8);
    };
    AsciiSet firsts, seconds;
    bool ascii = true;
    for (const std::string_view key : keys) {
        const std::string_view part = PartOfKey(key);
        if (part.size() < 2 || part.find_first_of("\r\n") != std::string_view::npos) continue;
        if (CollectedPartOf(part) != nullptr) continue;
        NewTextPart(part);
        if (part.size() >= 4) wanted.emplace_back(static_cast<std::uint32_t>(Load32(part.data())), textPartCount - 1);
        else shortParts.emplace_back(pairAt(part.data()), textPartCount - 1);
        const std::uint16_t pair = pairAt(part.data());
        pairBits[pair >> 6] |= std::uint64_t{1} << (pair & 63);
        ascii = firsts.Add(static_cast<unsigned char>(part[0])) && seconds.Add(static_cast<unsigned char>(part[1])) &&
                ascii;
    }
    if (wanted.empty() && shortParts.empty()) return;
    std::sort(wanted.begin(), wanted.end());
    std::sort(shortParts.begin(), shortParts.end());
    // The runs of `wanted` with the same four bytes, found by those bytes
    // in an open-addressing table at most half full (an unused slot has an
    // empty run).
    struct WordRun {
        std::uint32_t word = 0, begin = 0, end = 0;
    };
    thread_local std::vector<WordRun> runs;
    std::size_t runSlots = 16;
    while (runSlots < 2 * wanted.size()) runSlots *= 2;
    runs.assign(runSlots, WordRun{});
    const int runShift = 32 - std::countr_zero(runSlots);
    const auto slotOf = [runShift](std::uint32_t word) {
        return static_cast<std::size_t>((word * 0x9E3779B1u) >> runShift);
    };
    for (std::size_t k = 0; k < wanted.size();) {
        std::size_t end = k + 1;
        while (end < wanted.size() && wanted[end].first == wanted[k].first) ++end;
        std::size_t slot = slotOf(wanted[k].first);
        while (runs[slot].end != 0) slot = (slot + 1) & (runSlots - 1);
        runs[slot] = {wanted[k].first, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(end)};
        k = end;
    }
    const char* const data = text.data();
    // A line start whose first bytes are those of a part: each part of
    // those bytes that the line begins with takes it.  The lines come in
    // order, so each part's lines are ascending.
    const auto takeIfPart = [&](std::size_t begin, const std::vector<std::pair<std::uint32_t, std::size_t>>& parts,
                                std::uint32_t bytes) {
        auto it = std::lower_bound(parts.begin(), parts.end(), std::pair<std::uint32_t, std::size_t>(bytes, 0));
        for (; it != parts.end() && it->first == bytes; ++it) {
            TextPart& part = textParts[it->second];
            if (length - begin >= part.Part.size() && SameBytes(data + begin, part.Part.data(), part.Part.size()))
                part.Lines.push_back(begin);
        }
    };
    const auto atLineStart = [&](std::size_t begin) {
        if (length - begin < 2) return true;
        const std::uint16_t pair = pairAt(data + begin);
        if ((pairBits[pair >> 6] >> (pair & 63) & 1u) == 0) return true;
        if (length - begin >= 4 && !wanted.empty()) {
            const auto word = static_cast<std::uint32_t>(Load32(data + begin));
            for (std::size_t slot = slotOf(word); runs[slot].end != 0; slot = (slot + 1) & (runSlots - 1)) {
                if (runs[slot].word != word) continue;
                for (std::uint32_t k = runs[slot].begin; k < runs[slot].end; ++k) {
                    TextPart& part = textParts[wanted[k].second];
                    if (length - begin >= part.Part.size() &&
                        SameBytes(data + begin, part.Part.data(), part.Part.size()))
                        part.Lines.push_back(begin);
                }
                break;
            }
        }
        if (!shortParts.empty()) takeIfPart(begin, shortParts, pair);
        return true;
    };
    atLineStart(0);
    if (ascii) {
        // The line starts of the parts' first two bytes are found thirty-two
        // places at a time, so that the lines of other items are passed over
        // without a look at each.
        EachLineStartInSets(data, 0, length, firsts, seconds, atLineStart);
    } else {
        for (const void* feed = std::memchr(data, '\n', length); feed != nullptr;) {
            const std::size_t begin = static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
            atLineStart(begin);
            feed = begin < length ? std::memchr(data + begin, '\n', length - begin) : nullptr;
        }
    }
    // The bits are cleared for the next file.
    for (const auto& parts : {std::cref(wanted), std::cref(shortParts)})
        for (const auto& [bytes, part] : parts.get()) {
            const std::uint16_t pair = pairAt(textParts[part].Part.data());
            pairBits[pair >> 6] = 0;
        }
    scannedInText += length;
}

void CaseTextFile::PlacePositionInText()
{
    if (positionInText) return;
    positionInText = true;
    const char* const data = text.data();
    const auto placeOf = [&](std::size_t line) {
        return line < lines.size() ? static_cast<std::size_t>(lines[line].data() - data) : length;
    };
    // A read position off the first line was set by a search through the
    // lines, which split the whole file.
    positionAt = position == 0 ? 0 : placeOf(position);
    afterLastHitAt = afterLastHit == 0 ? 0 : placeOf(afterLastHit);
}

std::string_view CaseTextFile::FindInText(const TextPart& part, std::string_view key)
{
    const char* const data = text.data();
    // The read position as a place in the text.
    PlacePositionInText();
    // The key's bytes at a line start; a key with a line end in it (which
    // no line holds) compared with the line itself.
    const bool keyHasLineEnd = std::any_of(key.begin(), key.end(), [](char c) { return c == '\r' || c == '\n'; });
    const auto beginsWithKey = [&](std::size_t begin) {
        if (length - begin < key.size() || !SameBytes(data + begin, key.data(), key.size())) return false;
        return !keyHasLineEnd || LineAt(data, length, begin).starts_with(key);
    };
    // From the read position on, then from the top up to it, among the
    // lines of the key's part.
    const std::vector<std::size_t>& candidates = part.Lines;
    const auto later = std::lower_bound(candidates.begin(), candidates.end(), positionAt);
    auto found = std::find_if(later, candidates.end(), beginsWithKey);
    if (found == candidates.end()) {
        found = std::find_if(candidates.begin(), later, beginsWithKey);
        if (found == later) found = candidates.end();
    }
    if (found == candidates.end()) {
        positionAt = length;
        return {};
    }
    const std::string_view line = LineAt(data, length, *found);
    // The line ends at its line feed, or at a CR before it.
    std::size_t next = *found + line.size();
    if (next < length && data[next] == '\r') ++next;
    positionAt = afterLastHitAt = next < length ? next + 1 : length;
    return line;
}

void CaseTextFile::FindLinesWithPrefixes(std::span<const std::string_view> keys, std::span<std::string_view> found)
{
    const std::size_t count = std::min(keys.size(), found.size());
    // The keys of a collected part that ends in its underscore; the part
    // of every key that begins with it.
    const TextPart* const part = !indexReady && count > 0 && !keys[0].empty() ? CollectedPartOf(keys[0]) : nullptr;
    if (part == nullptr || part->Part.empty() || part->Part.back() != '_') {
        for (std::size_t k = 0; k < count; ++k) found[k] = FindLineWithPrefix(keys[k]);
        return;
    }
    const std::size_t partIndex = static_cast<std::size_t>(part - textParts.data());
    const std::string_view partText = part->Part;
    const char* const data = text.data();
    // The part's lines, each with where it ends (before a CR at its line
    // feed), where the next line begins and the length of its "word:" head
    // (0 without a colon).  A key whose only colon is its last character
    // and that has no line end in it begins exactly the lines whose head it
    // is.
    struct PartLine {
        std::size_t begin, end, next, head;
    };
    thread_local std::vector<PartLine> partLines;
    bool classified = false;
    const auto classify = [&] {
        partLines.clear();
        for (const std::size_t begin : part->Lines) {
            const void* newline = std::memchr(data + begin, '\n', length - begin);
            std::size_t end = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - data) : length;
            const std::size_t next = newline ? end + 1 : length;
            if (end > begin && data[end - 1] == '\r') --end;
            const std::size_t colon = FirstColon(data + begin, end - begin);
            partLines.push_back({begin, end, next, colon == std::string_view::npos ? 0 : colon + 1});
        }
        classified = true;
    };
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view key = keys[k];
        if (key.size() < partText.size() || !SameBytes(key.data(), partText.data(), partText.size())) {
            found[k] = FindLineWithPrefix(key);
            continue;
        }
        lastTextPart = partIndex;
        const bool head = FirstColon(key.data(), key.size()) == key.size() - 1 &&
                          std::none_of(key.begin(), key.end(), [](char c) { return c == '\r' || c == '\n'; });
        if (!head) {
            found[k] = FindInText(*part, key);
            continue;
        }
        PlacePositionInText();
        if (!classified) classify();
        // From the read position on, then from the top.
        const PartLine* hit = nullptr;
        for (const PartLine& line : partLines)
            if (line.head == key.size() && SameBytes(data + line.begin, key.data(), key.size())) {
                if (hit == nullptr) hit = &line;
                if (line.begin >= positionAt) {
                    hit = &line;
                    break;
                }
            }
        if (hit == nullptr) {
            positionAt = length;
            found[k] = {};
            continue;
        }
        positionAt = afterLastHitAt = hit->next;
        found[k] = std::string_view(data + hit->begin, hit->end - hit->begin);
    }
}

std::size_t CaseTextFile::LineBeginningAt(std::size_t at) const
{
    if (at >= length) return lines.size();
    const char* const data = text.data();
    const auto found = std::lower_bound(lines.begin(), lines.end(), at, [data](std::string_view line, std::size_t place) {
        return static_cast<std::size_t>(line.data() - data) < place;
    });
    return static_cast<std::size_t>(found - lines.begin());
}

void CaseTextFile::ResolvePosition() const
{
    if (!positionInText) return;
    SplitAll();
    position = LineBeginningAt(positionAt);
    afterLastHit = LineBeginningAt(afterLastHitAt);
    positionInText = false;
}

void CaseTextFile::PrepareKeyIndex() const
{
    if (indexReady) return;
    SplitAll();
    indexReady = true;
    // At most every line has a head; the table stays at most half full.
    const std::size_t count = lines.size();
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    static_assert(std::is_trivial_v<Head>);
    table.resize(size);
    std::memset(table.data(), 0, size * sizeof(Head));   // every slot unused
    present.assign(size / 8, 0);                          // 8 bits per slot
    nextSame.resize(count);
    soleHeadLength.assign(count, 0);
    groupLast.assign(kGroups, kNoLine);
    groupSize.assign(kGroups, 0);
    previousInGroup.resize(count);
    groupIndexed.assign(kGroups / 64, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (lines[i].empty()) continue;
        const std::size_t group = GroupOf(lines[i]);
        previousInGroup[i] = groupLast[group];
        groupLast[group] = static_cast<std::uint32_t>(i);
        ++groupSize[group];
    }
}

bool CaseTextFile::GroupIndexed(std::string_view head) const
{
    const std::size_t group = GroupOf(head);
    return indexReady && (groupIndexed[group / 64] >> (group % 64) & 1u) != 0;
}

void CaseTextFile::IndexGroupOf(std::string_view head) const
{
    PrepareKeyIndex();
    const std::size_t group = GroupOf(head);
    std::uint64_t& indexed = groupIndexed[group / 64];
    const std::uint64_t bit = std::uint64_t{1} << (group % 64);
    if ((indexed & bit) != 0) return;
    indexed |= bit;
    // From the last line of the group to the first, each line goes to the
    // front of its chain, so every chain runs in line order.
    const std::size_t size = table.size();
    for (std::uint32_t i = groupLast[group]; i != kNoLine; i = previousInGroup[i]) {
        const std::string_view line = lines[i];
        // A head of one character (the colon alone) does not tell the
        // group of the lines that begin with it; such keys are scanned for.
        const std::size_t colon = FirstColon(line.data(), line.size());
        if (colon == std::string_view::npos || colon == 0) continue;
        const std::size_t headLength = colon + 1;
        const std::uint64_t h = HashOf(line.substr(0, headLength));
        present[PresenceWord(h, present.size())] |= PresenceBit(h);
        const std::uint32_t tag = TagOf(h, group);
        std::size_t slot = h & (size - 1);
        while (table[slot].tag != 0 && table[slot].tag != tag) slot = (slot + 1) & (size - 1);
        Head& entry = table[slot];
        if (entry.tag == 0) {
            entry = {tag, i};
            nextSame[i] = kNoLine;
            if (headLength < 256) soleHeadLength[i] = static_cast<std::uint8_t>(headLength);
        } else {
            nextSame[i] = entry.first;
            soleHeadLength[entry.first] = 0;
            entry.first = i;
        }
    }
}

std::uint32_t CaseTextFile::FirstOfHead(std::string_view head) const
{
    const std::uint64_t hash = HashOf(head);
    if (table.empty() || !HeadMayBePresent(hash)) return kNoLine;
    const std::uint32_t tag = TagOf(hash, GroupOf(head));
    for (std::size_t slot = hash & (table.size() - 1); table[slot].tag != 0; slot = (slot + 1) & (table.size() - 1))
        if (table[slot].tag == tag) return table[slot].first;
    return kNoLine;
}

bool CaseTextFile::HeadMayBePresent(std::uint64_t hash) const
{
    return !present.empty() && (present[PresenceWord(hash, present.size())] & PresenceBit(hash)) != 0;
}

bool CaseTextFile::IsSoleLineOfKey(std::size_t line, std::string_view key) const
{
    // A line that begins with the key has the key's colon where its own head
    // ends, so the key is that head when it ends there or one blank later.
    const std::size_t head = soleHeadLength[line];
    return head != 0 && (key.size() == head || (key.size() == head + 1 && key.back() == ' ')) &&
           StartsWith(lines[line], key);
}

std::string_view CaseTextFile::FindLineWithPrefix(std::string_view key)
{
    // A file not indexed: the keys of an item (a reader of one item) are
    // found among the lines of the item, which one scan of the text finds,
    // as long as such scans have looked at less than twice the file.
    if (!indexReady && !key.empty()) {
        const TextPart* part = CollectedPartOf(key);
        if (part == nullptr && scannedInText < 2 * length) part = &CollectLinesOf(PartOfKey(key));
        if (part != nullptr) return FindInText(*part, key);
    }
    ResolvePosition();
    SplitAll();
    // A file written in the readers' order has the next key right here.
    if (position < lines.size() && !key.empty() && StartsWith(lines[position], key)) return TakeLine(position);
    // After a miss the search starts over from the top; the line after the
    // previous hit is still the first match when no other line has its head
    // and the key is that head (it cannot match another line then).
    if (position == lines.size() && afterLastHit < lines.size() && indexReady && IsSoleLineOfKey(afterLastHit, key))
        return TakeLine(afterLastHit);
    const std::string_view head = HeadOfKey(key);
    if (head.size() < 2) {   // no head, or one that is not indexed
        for (int pass = 0; pass < 2; ++pass) {
            for (; position < lines.size(); ++position)
                if (StartsWith(lines[position], key)) return TakeLine(position);
            if (pass == 0) position = 0;
        }
        return {};
    }
    // A line that begins with the key has the key's head, so a head that no
    // line has means a miss.
    IndexGroupOf(head);
    const std::uint32_t first = FirstOfHead(head);
    // Lines from the read position on, then the whole file once more.
    for (std::uint32_t line = first; line != kNoLine; line = nextSame[line])
        if (line >= position && StartsWith(lines[line], key)) return TakeLine(line);
    for (std::uint32_t line = first; line != kNoLine && line < position; line = nextSame[line])
        if (StartsWith(lines[line], key)) return TakeLine(line);
    position = lines.size();
    return {};
}

std::string_view CaseTextFile::FindLineWithPrefixAt(std::string_view key, std::size_t column)
{
    ResolvePosition();
    SplitAll();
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
    // The header keys stand at the top: the first lines are scanned.  Past
    // them, once the index is prepared, a head key is looked up in the index
    // when its group is indexed already or small; otherwise the scan goes
    // on.  Either way the result is the first line of the file that begins
    // with the key.
    constexpr std::size_t kTopLines = 64;
    SplitUpTo(kTopLines);
    const std::size_t top = std::min(lines.size(), kTopLines);
    for (std::size_t i = 0; i < top; ++i)
        if (StartsWith(lines[i], key)) return lines[i];
    // In a file not split to its end, the lines split and then the text
    // itself are searched.
    if (splitTo < length) {
        for (std::size_t i = top; i < lines.size(); ++i)
            if (StartsWith(lines[i], key)) return lines[i];
        return FindInUnsplitPart(key);
    }
    const std::string_view head = HeadOfKey(key);
    if (head.size() >= 2 && lines.size() > top && indexReady) {
        const std::size_t group = GroupOf(head);
        if (GroupIndexed(head) || groupSize[group] * 8 < lines.size()) {
            IndexGroupOf(head);
            for (std::uint32_t line = FirstOfHead(head); line != kNoLine; line = nextSame[line])
                if (StartsWith(lines[line], key)) return lines[line];
            return {};
        }
    }
    for (std::size_t i = top; i < lines.size(); ++i)
        if (StartsWith(lines[i], key)) return lines[i];
    return {};
}

void CaseTextFile::FindFromTop(std::span<const std::string_view> keys, std::span<std::string_view> found) const
{
    for (std::string_view& line : found) line = {};
    const std::size_t count = std::min(keys.size(), found.size());
    if (splitTo >= length) {
        for (std::size_t k = 0; k < count; ++k) found[k] = FindFromTop(keys[k]);
        return;
    }
    // The keys still open.  A line is looked at only when its first two
    // characters (or its first, for a key of one) are those of an open key,
    // as a small table of their hashes tells.
    constexpr std::size_t kTable = 1024;
    const auto hashOf = [](unsigned char first, unsigned char second) {
        return (static_cast<std::size_t>(first) * 67 + second) % kTable;
    };
    bool pairOfSome[kTable] = {};
    bool singleOfSome[256] = {};
    std::size_t open = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view key = keys[k];
        if (key.empty()) {
            found[k] = Line(0);
            continue;
        }
        if (key.size() == 1) singleOfSome[static_cast<unsigned char>(key[0])] = true;
        else pairOfSome[hashOf(static_cast<unsigned char>(key[0]), static_cast<unsigned char>(key[1]))] = true;
        ++open;
    }
    // A line (cut out before its line end) checked against the open keys.
    const auto take = [&](std::string_view line) {
        for (std::size_t k = 0; k < count; ++k)
            if (found[k].data() == nullptr && !keys[k].empty() && StartsWith(line, keys[k])) {
                found[k] = line;
                --open;
            }
    };
    const auto candidate = [&](const char* begin, std::size_t room) {
        if (room == 0) return false;
        const auto first = static_cast<unsigned char>(begin[0]);
        return singleOfSome[first] ||
               (room >= 2 && pairOfSome[hashOf(first, static_cast<unsigned char>(begin[1]))]);
    };
    // The header keys stand among the first lines: those are split and
    // looked at first.
    SplitUpTo(32);
    for (std::size_t i = 0; i < lines.size() && open > 0; ++i)
        if (candidate(lines[i].data(), lines[i].size())) take(lines[i]);
    if (open == 0) return;
    // The text not split yet: every line start, its line cut out only for a
    // candidate.
    const char* const data = text.data();
    const auto atLineStart = [&](std::size_t begin) {
        if (begin >= length || !candidate(data + begin, length - begin)) return;
        const void* newline = std::memchr(data + begin, '\n', length - begin);
        std::size_t end = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - data) : length;
        if (end > begin && data[end - 1] == '\r') --end;
        take(std::string_view(data + begin, end - begin));
    };
    atLineStart(splitTo);
    // The first characters of the open keys, each once.  When there are
    // few, only the line starts that begin with one of them are looked at
    // (the header keys that a file lacks are looked for through its whole
    // text, and few lines of the items begin with one of their letters);
    // else every line start is.
    char firsts[4] = {};
    std::size_t firstCount = 0;
    bool fewFirsts = true;
    for (std::size_t k = 0; k < count && fewFirsts; ++k) {
        if (found[k].data() != nullptr || keys[k].empty()) continue;
        const char first = keys[k][0];
        if (std::find(firsts, firsts + firstCount, first) != firsts + firstCount) continue;
        if (firstCount == std::size(firsts)) fewFirsts = false;
        else firsts[firstCount++] = first;
    }
    if (fewFirsts && firstCount > 0) {
        // Unused places repeat the first letter.
        for (std::size_t f = firstCount; f < std::size(firsts); ++f) firsts[f] = firsts[0];
        for (std::size_t begin = NextLineStartWithLetter(data, splitTo, length, firsts); begin != kNoPlace && open > 0;
             begin = NextLineStartWithLetter(data, begin, length, firsts))
            atLineStart(begin);
        return;
    }
    std::size_t i = splitTo;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; i + 16 <= length && open > 0; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lineFeed))); mask != 0;
             mask &= mask - 1)
            atLineStart(i + static_cast<std::size_t>(std::countr_zero(mask)) + 1);
    }
#endif
    for (; i < length && open > 0; ++i)
        if (data[i] == '\n') atLineStart(i + 1);
}

std::string ValueAfterKey(std::string_view line, std::string_view key)
{
    return std::string(ValueViewAfterKey(line, key.size()));
}
