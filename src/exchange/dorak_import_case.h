// What the import keeps of a case it takes an itm file into, and the notes
// of its log on the values of the file that the case does not take.  Only
// the import (dorak_import.cpp) uses it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/dorak_conversions.h"
#include "exchange/dorak_itm.h"

// Items of a list joined as German lists them ("a, b und c").
std::string ListText(const std::vector<std::string>& items);

// One answer (Extra 0) or extra field (1 .. 8) of the current case's
// working tables.
struct TField {
    std::int32_t Topic, Item, Extra;
    friend auto operator<=>(const TField&, const TField&) = default;
};

// Why the import left an addition out of its case.
enum class TLeftOutReason {
    NotOffered,      // no option the case's interview lets the client choose
    NumberRefused,   // a number the interview does not take
    TextRefused,     // a free text the interview does not take
    Clash,           // the interview's rules would change what the case holds
    RulesEmptied,    // the interview's rules empty it
    RulesReplaced,   // the interview's rules replace it
    NoAnswer,        // an extra field whose item the case does not answer
    SourceLeftOut,   // derived from a field whose addition was left out
    OwnExport,       // the file is the program's own export of the interview
};

// What the import keeps of a case: the one rule for every itm file it takes
// into a case.  The import adds what the case lacks and never changes or
// removes an answer or extra field the case holds; what it adds is written
// as the interview writes it and holds only values the items offer and
// numbers the interview takes; and of what it adds it writes only what the
// interview can hold beside what the case holds, as the completion of a
// reading and the interview's rules leave it standing, so that a step of
// the interview saving the case, or the next import of the same file,
// changes nothing.  What it leaves out it keeps with the reason, for the log
// to name the values of the file that are not in the case; an answer left
// out takes the extra fields added to its item with it, and an extra field
// comes only with its item's answer (an open item, which is answered in its
// extra fields, is given the number of them filled, as the interview gives
// it).
//
// What a case holds is a found interview as its reading completes it; a
// new case holds nothing (not the defaults of its name either), so all its
// file brings goes in as the rules leave it.  The rules run once over the
// case with every addition, and only where they would change a held field
// do they run again, to find the additions that clash and leave out those
// alone: first each of the few additions of the changed fields' items and
// topics, one at a time beside the clashes found before it (a clash next to
// what it changes, as an answer that hides the items after it, is found in
// as many runs as its place, and so is one such clash in each of several
// topics), then, for the clashes left, by doubling and halving the run of
// additions left out from the front of those in question (one among a
// hundred in at most about fourteen runs).  A file without a clash runs the
// rules once.
// Then what the rules left of the additions is looked at: a number the
// interview would refuse under the bounds the rules give, an extra field
// whose answer the rules emptied, and an addition that the rules emptied or
// replaced, are kept with their reason; only when that leaves something out
// do the rules run once more.
class TKeptCase {
public:
    // Made over the case before the itm values go into it: `holds`, whether
    // what it holds is kept (a found interview; a new case holds nothing).
    // The case is written as `rules` (the completion of a reading with the
    // interview's rules after it) and then `complete` (that completion
    // again) leave it; the second completion changes no held field that
    // the rules left, so the search for clashes runs only the first.
    TKeptCase(bool holds, std::function<void()> rulesOverCase, std::function<void()> completeCase);
    ~TKeptCase();
    TKeptCase(const TKeptCase&) = delete;
    TKeptCase& operator=(const TKeptCase&) = delete;

    // The case with the itm values in it, settled, over the catalogue built
    // for the case's age; what it left out, and why, is kept for Reason.
    // `derivations`: the fields a rule derived from another, which go when
    // the addition of their source is left out (a value left out derives
    // nothing).
    void Settle(const std::vector<TItmConversionNotes::TDerivation>& derivations = {});
    // After Settle: every addition left out, the case back as it was before
    // the itm values went into it (a found interview whose own export the
    // file is: what the file carries was made from the case and adds
    // nothing true to it).  True when that left anything out.
    bool LeaveOutEveryAddition();
    // What the case held before the itm values went into it; nullptr for a
    // field it did not hold (every field of a new case).
    const std::string* Held(const TField& f) const;
    // Why the last Settle left an addition out, if it did.
    std::optional<TLeftOutReason> Reason(const TField& f) const;

private:
    struct TState;
    std::unique_ptr<TState> state;
};

// The notes on the values of the file that the case does not take, as the
// case stands after it was settled: every value its conversions read is in
// the case as its rules make it, or named here once, as the file wrote it,
// with the reason.  `notKept`: the personal lines the reader kept no value of.
// `unread`: the numbers of the "Z" lines with a value that no conversion
// reads, named in one note.
std::vector<std::string> NotesOnFileValues(const TItmConversionNotes& conversion, const TDorakPersonal& personal,
                                           const TDorakExtras& extras, const std::vector<TItmValueNotKept>& notKept,
                                           const TKeptCase& kept, const std::vector<std::int32_t>& unread = {});
// Whether the case holds what the rule makes of the value for the field.
bool IntentInCase(const TItmIntent& intent);
