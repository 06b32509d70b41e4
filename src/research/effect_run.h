// The differences and effect sizes run: every interview file of the working
// folder read whole, sorted into the statistics groups 1 to 22 and one
// evaluation time point (EZ 0 to 8), and per group and time point the
// count, mean and standard deviation of every element of the statistics
// record, kept in the run's samples (EffectSamples, group_samples.h) and
// filled into StatCounts, StatMeans and StatDeviations when those are read;
// then the comparisons of the effect documents (effect_reports.h).
//
// The first walk reads, scores and compares each file once and keeps the
// interview's record; the second walk (the deviations) replays the kept
// records.  Both add only the present elements of a record.
//
// With a pairing made anew the run reads each file of a paired client from
// disk once: the pairing's readings (TEffectPairingReadings) read the
// header and the criteria of a file from one text and keep it, and the
// first walk takes the kept text of a paired client's file instead of
// reading the file again.  What the walk takes is what its own disk read
// gives: the bytes of the file, which no step of the run changes.  The walk
// makes everything else of the file itself, as for a file it reads from
// disk: its lines and key index from those bytes, the header, and the
// record in the walk's own context (the client's slots, slot 0, the
// comparison with the first interview), so no value of the pairing's
// reading (into slot 0 or a scratch record, up to the key's end) enters
// the record.  A file the pairing could not read is read by the walk, with
// its message, as without a pairing.  Read from disk again are a file of a
// client without a pair that the pairing looked at (the walk reads its
// header; its text is not kept, see below) and a first interview that the
// prognosis of a later interview's key fetches by itself (a criterion of
// the help sought).

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "casedata/casefile/casefile_lines.h"
#include "research/paired_matching.h"

struct Befragung;

// The groups 1..22 of an interview read into its slot of Interviews (bit g
// for group g).  Group 1 takes an interview when the client's first
// interview (slot 0) names an offence (its delict is not "n"); the treatment
// side's sex and age groups and the control side's age groups read the
// first interview too.  Without it in the folder slot 0 is empty: no delict
// (group 1), no sex (no sex group of the treatment side) and the age 0 (the
// groups under 22).
std::uint32_t EffectGroupsOf(const Befragung& interview);

// The comparisons within a group between a later and an earlier time point.
struct TLongitudinalComparison {
    const char* Title;
    int Later;
    int Earlier;
};
inline constexpr std::array<TLongitudinalComparison, 13> LongitudinalComparisons = {{
    {"Nachbefragungen stationär vs. Beginn stationär", 1, 0},
    {"Ende stationär vs. Beginn stationär", 2, 0},
    {"Katamnese 1 vs. Ende stationär", 6, 2},
    {"Katamnese 2 vs. Ende stationär", 7, 2},
    {"Katamnese 3 vs. Ende stationär", 8, 2},
    {"Beginn ambulant vs. Beginn stationär", 3, 0},
    {"Nachbefragungen ambulant vs. Beginn ambulant", 4, 3},
    {"Ende ambulant vs. Beginn stationär", 5, 0},
    {"Ende ambulant vs. Ende stationär", 5, 2},
    {"Ende ambulant vs. Beginn ambulant", 5, 3},
    {"Katamnese 1 vs. Ende ambulant", 6, 5},
    {"Katamnese 2 vs. Ende ambulant", 7, 5},
    {"Katamnese 3 vs. Ende ambulant", 8, 5},
}};

// The pairing's readings within the effect run: its own readings, each
// file read from disk once for its header and its criteria, its text kept
// for the run's walk (see above).
//
// How much the kept texts hold: at most the bytes of the case files the
// pairing reads, each file once, so never more than the folder's case files
// (about 9 KB a file: some 73 MB over 8,000 generated files).  The pairing
// reads the first interview of every treatment client and every file of the
// control clients as far as it needs them (the header, the criteria), and
// which clients get a pair, and so whose files the walk takes, is known
// only when the pairing ends; until then every file it read is kept.  When
// it ends the texts of the files whose client has no pair are let go, so
// from then on the texts held are at most those of the paired clients'
// files, and they fall file by file as the walk takes (and lets go) each.
// The records, tables and documents of the run hold none of these bytes.
class TEffectPairingReadings : public TPairingOwnReadings {
public:
    TEffectPairingReadings();
    ~TEffectPairingReadings() override;
    void Finished(std::int32_t pairs) override;
    // The kept text of the file into `text` (true, and let go here), or
    // nothing (false: the walk reads the file).
    bool TakeText(const std::string& name, CaseTextFile& text);

protected:
    CaseTextFile* TextOf(const TPairingName& file) override;

private:
    struct TKept {
        std::string Prefix;   // client number and sex letter
        std::string Bytes;
    };
    std::unordered_map<std::string, TKept> kept;   // by file name
    // The file of the pairing's last reading, for its next one.
    CaseTextFile current;
    std::string currentName;
};

// The run over fileCount counted files.  With paired matching only the
// clients of the pairing list (stored, or made anew) take part.  False when
// a new pairing could not be saved (its message shown; the tables stay
// cleared).
bool RunEffectStatistics(std::int32_t fileCount);
