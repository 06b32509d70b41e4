// The statistics records of the interviews that a run counted, kept for the
// run's later walks, so that those walks need not read, score and compare
// every case file again.
//
// A record is kept as the present elements of its active part (every
// element that is not 56789) with their exact double values, in the order
// of ForEachActiveRun; loading it back gives the record element for element
// (missing elements 56789).  The records stay in memory up to a bound and
// go beyond it into an unnamed temporary file of the system's temporary
// folder, which the system removes when the cache is destroyed or the
// program ends in any way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct TStatRecord;
class TActiveLayout;
class TPresentFields;

// The bound of the memory the records of one run take before they go into
// the temporary file (256 MiB; tests make it small).
inline std::size_t RunCacheMemoryBound = std::size_t{256} << 20;

class TRunCache {
public:
    TRunCache();
    ~TRunCache();
    TRunCache(const TRunCache&) = delete;
    TRunCache& operator=(const TRunCache&) = delete;

    // Keeps the record as entry Count(); false when it could not be kept
    // (the temporary file could not be made or written): the cache is then
    // broken and keeps nothing more.
    bool Add(const TStatRecord& record);
    // The same from the record's present elements, which must carry their
    // positions (TPresentFields::From).
    bool Add(const TPresentFields& present);
    std::size_t Count() const { return entries.size(); }
    bool Broken() const { return broken; }
    // Entry `index` into the record (its active part).
    void Load(std::size_t index, TStatRecord& record) const;
    // Entry `index` as its present elements, placed by the layout of the
    // run that kept it.
    void LoadPresent(std::size_t index, const TActiveLayout& layout, TPresentFields& present) const;

    // What the entries take in memory and in the temporary file.
    std::size_t MemoryBytes() const { return memoryBytes; }
    std::size_t FileBytes() const { return fileBytes; }

private:
    const std::string& Bytes(std::size_t index) const;
    // Keeps `encoded` as the next entry.
    bool Keep();

    struct Entry {
        std::string bytes;        // the encoded record, when it is kept in memory
        bool inFile = false;
        long offset = 0;          // else its place in the temporary file
        std::size_t size = 0;
    };
    struct FileCloser {
        void operator()(std::FILE* f) const
        {
            if (f != nullptr) std::fclose(f);
        }
    };

    std::vector<Entry> entries;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::size_t memoryBytes = 0;
    std::size_t fileBytes = 0;
    bool broken = false;
    mutable std::string buffer;                  // one entry read back from the file
    std::string encoded;                         // the entry being added
};
