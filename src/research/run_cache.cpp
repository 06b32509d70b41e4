#include "research/run_cache.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "groupstats/stat_record.h"
#include "research/sparse_record.h"

namespace {

// An entry is a series of segments over the active part in the order of
// ForEachActiveRun: the number of missing elements before the segment, the
// number of present elements in it (both as base-128 numbers), then their
// values as 8 bytes each.  Elements after the last segment are missing.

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
        out.append(reinterpret_cast<const char*>(runStart), runLength * sizeof(double));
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
        out.append(reinterpret_cast<const char*>(x.Values() + i), (j - i) * sizeof(double));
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
                std::memcpy(p + i, at, static_cast<std::size_t>(step) * sizeof(double));
                at += static_cast<std::size_t>(step) * sizeof(double);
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
            double value;
            std::memcpy(&value, at, sizeof value);
            at += sizeof value;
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
