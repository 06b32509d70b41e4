// Paired matching for the evaluation and the effect-size runs: every
// treatment client (its first interview, therapy form other than "k") is
// paired with the first unused control-group file (form "k") whose key
// matches, the pairs are listed in a document and in "pm_list.txt", and the
// list stays in memory for the runs, which then count only listed clients.
//
// A criterion's key entry is what the full reading of the interview gives
// (ReadInterviewFile: the class of the item component, or the rounded
// offence severity), the reading a run makes of the file; the reading of a
// key ends where the key's classes are final (TReadingEnd: the item values,
// or with the therapy experience of the help sought the classes).  The key of a
// file depends on the file and the ticked criteria alone, so each file's
// key is read once per pairing, when a comparison first needs it (the age
// and sex from the header, the criteria only where the ages and sexes fit),
// and kept for every later search; the pairs are those of a search that
// reads every candidate's whole key anew.  The document tells how many of
// the files read for their criteria lack a value for a ticked criterion.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "casedata/derive/recompute.h"
#include "casedata/model/bounded.h"

class CaseTextFile;
struct Befragung;

// Client prefixes (client number and sex letter, at most 5 characters),
// entries 1 to 12000, empty when unused; pairs lie in consecutive entries,
// the treatment client first.  An index answers Contains as a search of the
// entries from 1 would.
class TPairingList {
public:
    static constexpr std::int32_t Size = 12000;

    const std::string& operator[](std::int32_t k) const { return entries[k]; }
    // The entry k := text (cut to 5 characters).
    void Set(std::int32_t k, const std::string& text);
    void Clear();
    // True when some entry equals the text (an empty text: some entry is
    // still empty).
    bool Contains(const std::string& text) const;
    // The number of non-empty entries.
    std::int32_t UsedCount() const { return used; }

private:
    Bounded<std::string, 1, Size> entries{};
    std::unordered_map<std::string, std::int32_t> counts;   // of the non-empty entries
    std::int32_t used = 0;
};

inline TPairingList PairingList;

// Entry 0 the age in whole years (+ 1000 for sex "w"), entries 1 to 10 the
// ticked criteria (56789 when not ticked or without a value).
using TPairingKey = Bounded<std::int32_t, 0, 10>;

// A case file's name and what it gives, parsed once.
struct TPairingName {
    std::string File;
    std::string ClientNumber, ClientSex;
    std::int32_t InterviewNumber = -1;
    std::string TherapyForm;
};
TPairingName ParsedPairingName(const std::string& fileName);

// Where the reading of a key ends: at the item values, which give every
// class but those of the help sought that the psychological problems weigh
// (Y01 to Y06), or, with a criterion of those ticked (the therapy
// experience, Y05), at the classes, which weigh them with the problems that
// the test scores and the prognosis give.  The therapy motivation (Y07)
// keeps its class of the item values.
TReadingEnd KeyReadingEnd();
// Entries 1 to 10 of a key from the record of its file, read at least up
// to KeyReadingEnd (nullptr: a file that could not be read, whose ticked
// criteria have no value).  False when a ticked criterion has no value.
bool KeyCriteriaOf(const Befragung* record, TPairingKey& key);

// The readings of the files whose criteria the pairing compares.  A run
// that pairs hands the pairing readings of its own (its walk then takes
// what they read, so that the run reads each file once); without them the
// pairing reads each file by itself (TPairingOwnReadings).
class TPairingReadings {
public:
    virtual ~TPairingReadings();
    // Entry 0 of the file's key from its header, which stays in the
    // current-case data.  Called once per file and pairing.
    virtual std::int32_t ReadAgeAndSex(const TPairingName& file);
    // Entries 1 to 10 of the file's key (KeyCriteriaOf); false when a
    // ticked criterion has no value.  Called once per file and pairing.
    virtual bool ReadCriteria(const TPairingName& file, TPairingKey& key) = 0;
    // The pairing ends with this many pairs.
    virtual void Finished(std::int32_t pairs) { (void)pairs; }
};

// The pairing's own readings: each file as a run reads it, up to
// KeyReadingEnd, a first interview into slot 0 and a later one into a
// scratch record (with its client's first interview in slot 0 where the key
// needs the prognosis); `Read` sees every record read.  Both readings of a
// file (its header and its criteria) take the text `TextOf` gives.
class TPairingOwnReadings : public TPairingReadings {
public:
    TPairingOwnReadings();
    ~TPairingOwnReadings() override;
    std::int32_t ReadAgeAndSex(const TPairingName& file) override;
    bool ReadCriteria(const TPairingName& file, TPairingKey& key) override;
    // Without a pair the run reads nothing after the pairing, and what its
    // documents show of the last case read (the labels of the synopsis rows
    // its case summary gives) comes from the pairing's last reading: that
    // reading goes on from its record to the whole reading.
    void Finished(std::int32_t pairs) override;

protected:
    virtual void Read(const TPairingName& file, const Befragung& record)
    {
        (void)file;
        (void)record;
    }
    // The file as read from disk, at hand for a reading of it; nullptr: the
    // reading reads the file itself (also a file that cannot be read, whose
    // reading then tells so).
    virtual CaseTextFile* TextOf(const TPairingName& file)
    {
        (void)file;
        return nullptr;
    }

private:
    const Befragung* ReadForKey(const TPairingName& file);

    std::unique_ptr<Befragung> scratch;   // made at the first reading
    Befragung* lastRead = nullptr;        // the record of the last reading, and its file
    std::string lastName;
};

// The key of a case file of the current folder by its name: the header's
// age and sex, and with criteria ticked the file read as a run reads it, up
// to the end the key needs (a first interview into slot 0, a later one with
// its client's first interview in slot 0 where the key needs the
// prognosis).  The header stays in the current-case data.
void PairingKeyOf(const std::string& fileName, TPairingKey& key);
// Ages at most 15 apart (so "w" never meets another sex; "m" and "d" are
// alike) and every ticked criterion known and equal on both sides.
bool KeysMatch(TPairingKey a, TPairingKey b);
bool PairIdUsed(const std::string& prefix);

// Pairs the clients of the current folder into PairingList and writes the
// document "ZV_Paired_Matching.doc" (in archive mode
// "ZV_Paired_Matching_Archiv.doc") and "pm_list.txt".  False when one of
// them could not be written (its message shown, the previous file kept);
// the list then holds the pairs found.  The run after it loads its first
// client afresh (ReloadClientFlag).
bool RunPairedMatching(std::int32_t fileCount, TPairingReadings* readings = nullptr);

// Fills PairingList from "pm_list.txt" of the current folder: every line of
// 1 to 5 characters, up to 12000.  Without the file the message
// PairedMatchingListMissingText and the list unchanged.  False, the German
// message shown and the list unchanged, when the file is there but cannot
// be read whole: the run that wanted it stops.
bool ReadPairedMatchingList();
// The same from the file's text.
void ReadPairedMatchingListText(std::string_view text);

// The pairs of a run as the window's choice asks: with "Paired Matching"
// ticked, the list read (ReadPairedMatchingList) when the existing list is
// to be used, else paired anew (RunPairedMatching).  False when that failed
// and the run is to stop; true without paired matching.
bool PreparePairs(std::int32_t fileCount, TPairingReadings* readings = nullptr);

inline constexpr const char* PairedMatchingListMissingText = "Keine Paired-Matching-Liste im Verzeichnis!";
inline constexpr const char* PairedMatchingListName = "pm_list.txt";
