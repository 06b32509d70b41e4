#include "research/run_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "groupstats/stat_record.h"
#include "research/sparse_record.h"

namespace {

// An entry is a series of segments over the active part in the order of
// ForEachActiveRun: the number of missing elements before the segment, the
// number of present elements in it (both as base-128 numbers), then their
// values (PutValue).  Elements after the last segment are missing.

void PutCount(std::string& out, std::uint32_t n)
{
    while (n >= 0x80) {
        out.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
}

std::uint32_t TakeCount(const char*& at)
{
    std::uint32_t n = 0;
    int shift = 0;
    for (;;) {
        const auto byte = static_cast<unsigned char>(*at++);
        n |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return n;
        shift += 7;
    }
}

// A value: a whole number of at most 2^29 in magnitude (most values of a
// record are classes, answers and counts) as the base-128 number of its
// zigzag code times 2, one or a few bytes; any other value (a fraction, a
// negative zero, one beyond that) as the number 1 and its 8 bytes.  Either
// way the value comes back bit for bit.
constexpr double WholeBound = 536870912.0;   // 2^29

void PutValue(std::string& out, double v)
{
    if (std::fabs(v) < WholeBound && std::trunc(v) == v && !(v == 0.0 && std::signbit(v))) {
        const auto whole = static_cast<std::int32_t>(v);
        const auto zigzag = (static_cast<std::uint32_t>(whole) << 1) ^ static_cast<std::uint32_t>(whole >> 31);
        PutCount(out, zigzag << 1);
        return;
    }
    PutCount(out, 1);
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

double TakeValue(const char*& at)
{
    const std::uint32_t code = TakeCount(at);
    if ((code & 1u) == 0) {
        const std::uint32_t zigzag = code >> 1;
        const auto whole = static_cast<std::int32_t>((zigzag >> 1) ^ (~(zigzag & 1u) + 1u));
        return static_cast<double>(whole);
    }
    double v;
    std::memcpy(&v, at, sizeof v);
    at += sizeof v;
    return v;
}

void PutValues(std::string& out, const double* values, std::uint32_t n)
{
    for (std::uint32_t i = 0; i < n; ++i) PutValue(out, values[i]);
}

void Encode(const TStatRecord& record, std::string& out)
{
    out.clear();
    std::uint32_t gap = 0;
    const double* runStart = nullptr;   // the present elements not yet written
    std::uint32_t runLength = 0;
    auto flush = [&] {
        if (runLength == 0) return;
        PutCount(out, gap);
        PutCount(out, runLength);
        PutValues(out, runStart, runLength);
        gap = 0;
        runLength = 0;
    };
    ForEachActiveRun(
        [&](int n, const double* p) {
            // A segment never spans two runs of the walk: the runs need not
            // lie next to each other in the record.
            for (int i = 0; i < n; ++i) {
                if (p[i] == MissingValueD) {
                    flush();
                    ++gap;
                } else {
                    if (runLength == 0) runStart = p + i;
                    ++runLength;
                }
            }
            flush();
        },
        record);
}

// The same entry from the present elements and their positions: a segment
// for every series of adjacent positions (it may span runs of the walk,
// which Decode follows element by element).
void EncodePresent(const TPresentFields& x, std::string& out)
{
    out.clear();
    const std::size_t n = x.Size();
    std::uint32_t next = 0;   // the position after the last element written
    std::size_t i = 0;
    while (i < n) {
        const std::uint32_t start = x.Position(i);
        std::size_t j = i + 1;
        while (j < n && x.Position(j) == x.Position(j - 1) + 1) ++j;
        PutCount(out, start - next);
        PutCount(out, static_cast<std::uint32_t>(j - i));
        PutValues(out, x.Values() + i, static_cast<std::uint32_t>(j - i));
        next = x.Position(j - 1) + 1;
        i = j;
    }
}

void Decode(const char* at, const char* end, TStatRecord& record)
{
    SetStatRecordMissing(record);
    std::uint32_t skip = 0;
    std::uint32_t take = 0;
    auto next = [&] {
        if (at == end) {
            skip = ~std::uint32_t{0};
            take = 0;
            return;
        }
        skip = TakeCount(at);
        take = TakeCount(at);
    };
    next();
    ForEachActiveRun(
        [&](int n, double* p) {
            int i = 0;
            while (i < n) {
                if (skip > 0) {
                    const auto step = static_cast<int>(std::min<std::uint32_t>(skip, static_cast<std::uint32_t>(n - i)));
                    skip -= static_cast<std::uint32_t>(step);
                    i += step;
                    continue;
                }
                const auto step = static_cast<int>(std::min<std::uint32_t>(take, static_cast<std::uint32_t>(n - i)));
                for (int j = 0; j < step; ++j) p[i + j] = TakeValue(at);
                take -= static_cast<std::uint32_t>(step);
                i += step;
                if (take == 0) next();
            }
        },
        record);
}

// The same entry as its present elements, placed by the layout.
void DecodePresent(const char* at, const char* end, const TActiveLayout& layout, TPresentFields& present)
{
    present.Clear();
    std::size_t position = 0;
    while (at != end) {
        position += TakeCount(at);
        const std::uint32_t take = TakeCount(at);
        for (std::uint32_t i = 0; i < take; ++i, ++position) {
            const double value = TakeValue(at);
            present.Add(static_cast<std::uint32_t>(position), layout.Place(position), value);
        }
    }
}

} // namespace

TRunCache::TRunCache() = default;
TRunCache::~TRunCache() = default;

bool TRunCache::Add(const TStatRecord& record)
{
    if (broken) return false;
    Encode(record, encoded);
    return Keep();
}

bool TRunCache::Add(const TPresentFields& present)
{
    if (broken) return false;
    if (!present.HasPositions()) throw std::logic_error("present elements without their positions");
    EncodePresent(present, encoded);
    return Keep();
}

bool TRunCache::Keep()
{
    Entry entry;
    entry.size = encoded.size();
    if (memoryBytes + encoded.size() <= RunCacheMemoryBound) {
        entry.bytes = encoded;
        memoryBytes += encoded.size();
    } else {
        if (!file) file.reset(std::tmpfile());
        if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
            broken = true;
            return false;
        }
        entry.inFile = true;
        entry.offset = std::ftell(file.get());
        if (entry.offset < 0 || std::fwrite(encoded.data(), 1, encoded.size(), file.get()) != encoded.size()) {
            broken = true;
            return false;
        }
        fileBytes += encoded.size();
    }
    entries.push_back(std::move(entry));
    return true;
}

const std::string& TRunCache::Bytes(std::size_t index) const
{
    const Entry& entry = entries.at(index);
    if (!entry.inFile) return entry.bytes;
    buffer.resize(entry.size);
    if (std::fseek(file.get(), entry.offset, SEEK_SET) != 0 ||
        std::fread(buffer.data(), 1, entry.size, file.get()) != entry.size) {
        // The file the cache wrote itself cannot be read back: the record is
        // lost, which no later walk may hide.
        throw std::runtime_error("Der Zwischenspeicher der Statistik konnte nicht gelesen werden.");
    }
    return buffer;
}

void TRunCache::Load(std::size_t index, TStatRecord& record) const
{
    const std::string& bytes = Bytes(index);
    Decode(bytes.data(), bytes.data() + bytes.size(), record);
}

void TRunCache::LoadPresent(std::size_t index, const TActiveLayout& layout, TPresentFields& present) const
{
    const std::string& bytes = Bytes(index);
    DecodePresent(bytes.data(), bytes.data() + bytes.size(), layout, present);
}
