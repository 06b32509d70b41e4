// Plausibility checks across the interviews of a case: a follow-up's recent
// counts that equal the first interview's lifetime totals, and the open
// interview's self-report, fact check and master data that contradict each
// other.  Both return a numbered list of notes for the therapist, or the
// empty text when nothing stands out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Collects notes as "1) a; 2) b; ..." behind a heading that is written
// only when there is a note.
class TNoteList {
public:
    void Add(const std::string& note);
    bool Empty() const { return count == 0; }
    std::string Text(const std::string& heading) const { return count == 0 ? std::string() : heading + notes; }

private:
    std::string notes;
    std::int32_t count = 0;
};

// The follow-up in slot k against the first interview in slot 0; the empty
// text for k <= 0 or a slot out of range.
std::string CheckFollowUpTotals(std::int32_t slot);

// One item of the interview being checked, as a fresh read of it gives it:
// the evaluated self-report and fact-check values (56789 when missing) and
// whether it has an answer or a fact value at all.
struct TCheckedItem {
    double SB = 56789;
    double FB = 56789;
    bool HasAnswerOrFact = false;
};

struct TConsistencyCase {
    std::string Setting;               // "h" stationary, "b" ambulant offender care, ...
    std::string TherapyForm;           // "z" termination, "n" follow-up after the end, ...
    std::string InterviewNumberText;   // "0" for the first interview
    bool Criminality = false;          // the offender version
};

// The rules of the consistency check on items taken from `item` (read as the
// rules need them) and topic 24's completeness from `terminationCompleteness`
// (asked only for a termination).
std::string CaseConsistencyText(const TConsistencyCase& c, const std::function<TCheckedItem(int topic, int item)>& item,
                                const std::function<std::int32_t()>& terminationCompleteness);

// The check on the current case: reads CurrentFileName once and takes every
// item from that reading.  A file that cannot be read is reported once by the
// reader and gives the empty text.
std::string CheckCaseConsistency();
