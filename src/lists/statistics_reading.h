// How the statistics read the items and protocols of an interview file.
//
// Each interview file a collector call needs is read from disk once and all
// its items are taken from that one reading (after one catalogue set-up).
// The item-by-item reading (ReadItemFromFile per item, ReadAppointmentLines
// for the protocols) gives the same working values and stays for the test
// that compares the two.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// True: read item by item, re-opening the file for each item.
inline bool StatisticsItemByItemReading = false;

struct TItemKey {
    std::int32_t Topic;
    std::int32_t Item;
};

// One interview file of a case, by its bare (lower-case) name.  A file that
// cannot be read shows one message; every later read of the object gives
// false without another.
class TStatisticsFile {
public:
    explicit TStatisticsFile(std::string name);
    ~TStatisticsFile();
    TStatisticsFile(const TStatisticsFile&) = delete;
    TStatisticsFile& operator=(const TStatisticsFile&) = delete;

    const std::string& Name() const { return name; }
    // The items into the working tables, evaluated, in the order given.
    bool ReadItems(std::span<const TItemKey> items);
    // The appointment protocols into ScannedAppointmentProtocols, as
    // ReadAppointmentLines reads them.
    bool ReadProtocols();
    bool Unreadable() const { return failed; }
    // True once, the first time it is asked after the file failed: the one
    // hint about it is written then.
    bool NoteFailure()
    {
        if (!failed || noted) return false;
        noted = true;
        return true;
    }

private:
    bool Open();

    struct Text;
    std::string name;
    std::unique_ptr<Text> text;
    bool failed = false;
    bool noted = false;
};
