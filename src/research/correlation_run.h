// The correlation run: Pearson's r of every element of the statistics
// record with each reference variable of the ticked criteria, per
// comparison group 1 to 9 and reference time point 1 to 7, with its level
// and count, one document per criterion (correlation_reports.h).
//
// The first walk reads, scores and compares each included interview once
// and keeps its record and its reference values; the deviations walk
// replays the kept records, and so does the collection of the reference
// variables: one replay adds up the cross products of a block of them (all
// of a criterion as far as CorrelationProductsBound allows) in the cells
// the documents print (correlation_products.h), and the tables end as the
// single collection walk of the last one leaves them.  Without the cache
// each reference variable has its own walk over the files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "casedata/model/bounded.h"
#include "research/stat_variables.h"

struct Befragung;

// The reference variable's mean and standard deviation per comparison group
// and time point, while its correlations are collected.
inline Bounded<Bounded<double, 1, 7>, 1, 9> ReferenceVariableMeans{};
inline Bounded<Bounded<double, 1, 7>, 1, 9> ReferenceVariableDeviations{};

// The comparison groups 1..7 of an included interview of the client being
// read (bit g for group g), by the offence letter and sex of the client's
// first interview in slot 0 (first_interview_groups.h); without it in the
// folder the letter is empty, and the interview counts for group 4 only.
std::uint32_t CorrelationGroupsOf();

// A reference variable of a criterion.
struct TReferenceVariable {
    int Criterion = 0;          // index into CorrelationCriteria
    TStatVariable Variable;
    std::string Label;          // the section's reference label
    std::string ProgressText;   // the text of Info while it is collected
    bool Collected = true;      // false: a situation of a test with one situation
};
// The reference variables of criterion c (index into CorrelationCriteria)
// in their order.
std::vector<TReferenceVariable> ReferenceVariablesOf(int criterion);

enum class TCorrelationOutcome : std::uint8_t {
    Saved,          // every ticked criterion's document written
    NothingToDo,    // too few files, no criterion or no interviews chosen: the reason in Info
    WriteFailed,    // a document could not be written: its message shown
};

// The whole run over fileCount counted files.
TCorrelationOutcome RunCorrelations(std::int32_t fileCount);

// The reasons the run saves nothing.
inline constexpr const char* TooFewFilesText =
    "Zu wenige Befragungen: Korrelationen brauchen mindestens 10 Befragungen, nichts gespeichert.";
inline constexpr const char* NoCriterionText = "Kein Bezugskriterium gewählt: nichts berechnet, nichts gespeichert.";
inline constexpr const char* NoSelectionText =
    "Keine Befragungszeitpunkte gewählt (Beginn, Ende, Katam oder alle): nichts berechnet, nichts gespeichert.";
