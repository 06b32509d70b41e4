// The notation the indicator rules of the prognosis scales are written in.
//
// A rule reads one side of an interview: the self-report (SB: answers,
// supplements, SB values and classes) or the therapist view (FB: fact
// values, fact supplements, FB values and the fact-checked classes), and
// the same tables of the client's first interview.  Items are named by
// their key ("KA02"); a rule table resolves its keys once with ItemKey.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"
#include "scoring/first_interview.h"

namespace zv::scoring {

struct ItemRef {
    std::int32_t topic = 0;   // 0: the key names no item
    std::int32_t item = 0;
};

// The topic and item of a key: the topic code of the catalogue followed by
// the two-digit item number ("H01", "KA02", "MSI05").
ItemRef ItemKey(std::string_view key);

inline bool Known(double value) { return !IsMissing(value); }
inline bool Known(std::int32_t value) { return !IsMissing(value); }

// Deficits (class -1) and missing classes of a group of items.
struct ClassCount {
    int deficits = 0;
    int missing = 0;
    ClassCount& operator+=(ClassCount other)
    {
        deficits += other.deficits;
        missing += other.missing;
        return *this;
    }
};

class RuleSide {
public:
    RuleSide(Befragung& record, const Befragung& first, bool therapistView)
        : r_(record), first_(first), fb_(therapistView)
    {
    }

    bool TherapistView() const { return fb_; }
    bool LaterInterview() const { return r_.InterviewNumberText != "0"; }
    Word Age() const { return r_.AgeYears; }

    // v(X.n), c(X.n): the side's value and class tables.
    double v(ItemRef x, int component = 0) const { return Values(r_)[x.topic][x.item][component]; }
    std::int32_t c(ItemRef x, int component = 0) const { return Classes(r_)[x.topic][x.item][component]; }
    // vS, cS: the self-report tables, on either side; cF: the classes after the fact check.
    double vS(ItemRef x, int component = 0) const { return r_.ItemValuesSB[x.topic][x.item][component]; }
    std::int32_t cS(ItemRef x, int component = 0) const { return r_.ItemClassesSB[x.topic][x.item][component]; }
    std::int32_t cF(ItemRef x, int component = 0) const { return r_.ItemClassesFB[x.topic][x.item][component]; }
    // fv, fc, fa: the same of the first interview.
    double fv(ItemRef x, int component = 0) const { return Values(first_)[x.topic][x.item][component]; }
    std::int32_t fc(ItemRef x, int component = 0) const { return Classes(first_)[x.topic][x.item][component]; }
    bool fa(ItemRef x, char option) const;
    // a(X) has "d": the side's answer text holds the option digit.
    bool a(ItemRef x, char option) const;
    // x(X, k): supplement k of the side.
    const std::string& x(ItemRef item, int k) const
    {
        return (fb_ ? r_.FactExtraFields : r_.ExtraFields)[item.topic][item.item][k];
    }
    // T(t, s, d, i), S0(t, r, c), S3(t, r, c), SPT(r, c).
    std::int32_t T(int test, int situation, int scale, int item) const
    {
        return r_.TestAnswers[test][situation][scale][item];
    }
    double S0(int test, int row, int col) const;
    double S3(int test, int row, int col) const;
    std::int32_t SPT(int row, int col) const { return r_.SexualPreferenceTable[row][col]; }

    // The indicator j of scale k of this side, and its rating flag.
    std::int32_t& Indicator(int k, int j) const
    {
        return (fb_ ? r_.PrognosisResults.PrognosisIndicatorsFB : r_.PrognosisResults.PrognosisIndicatorsSB)[k][j];
    }
    Byte& RatedFlag(int k, int j) const { return r_.PrognosisResults.PrognosisIndicatorFlags[k][j]; }

    // The age an age rule reads: the 0 the header reader leaves when birth
    // and interview date do not fit counts as unknown, like 56789.
    Word RuleAge() const { return r_.AgeYears == 0 ? static_cast<Word>(MissingValue) : r_.AgeYears; }
    // The classes of the items first to last of one topic in the side's class
    // table (cS: the self-report table).
    ClassCount CountClasses(ItemRef first, ItemRef last, int component = 0) const
    {
        return CountIn(Classes(r_), first, last, component);
    }
    ClassCount CountClassesS(ItemRef first, ItemRef last, int component = 0) const
    {
        return CountIn(r_.ItemClassesSB, first, last, component);
    }
    const TPrognosisResults& Results() const { return r_.PrognosisResults; }
    // The first interview's self-report value, on either side.
    double fvS(ItemRef x, int component = 0) const { return first_.ItemValuesSB[x.topic][x.item][component]; }

private:
    static ClassCount CountIn(const TItemClassTable& table, ItemRef first, ItemRef last, int component)
    {
        ClassCount n;
        for (int i = first.item; i <= last.item; ++i) {
            const std::int32_t k = table[first.topic][i][component];
            if (IsMissing(k)) ++n.missing;
            else if (k == -1) ++n.deficits;
        }
        return n;
    }
    const TItemValueTable& Values(const Befragung& b) const { return fb_ ? b.ItemValuesFB : b.ItemValuesSB; }
    const TItemClassTable& Classes(const Befragung& b) const { return fb_ ? b.ItemClassesFacts : b.ItemClassesSB; }

    Befragung& r_;
    const Befragung& first_;
    bool fb_;

public:
    // The interview's therapy form and client sex; the side's whole answer
    // text of an item (for a rule that asks for one exact answer).
    const std::string& TherapyForm() const { return r_.TherapyForm; }
    const std::string& ClientSex() const { return r_.ClientSex; }
    const std::string& Answer(ItemRef x) const { return (fb_ ? r_.FactValues : r_.Answers)[x.topic][x.item]; }
};

// The three things a therapist-view row does when its own source is
// missing.  From SB: the FB indicator takes the SB indicator's value and its
// flag becomes 0.  Copy: the same for a row without a rule of its own.
// Flag 0: only the flag becomes 0.
void FbFromSb(Befragung& record, int k, int j);
void FbCopy(Befragung& record, int k, int j);
void FbFlagZero(Befragung& record, int k, int j);

} // namespace zv::scoring
