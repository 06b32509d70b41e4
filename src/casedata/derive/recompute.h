// The recompute pipeline that derives every value of an interview record
// that no person enters, and the two routines that fill answers from other
// data: the follow-up questionnaire carried into the regular items, and the
// map of the older 14 x 8 layout of the KV-SAS tests onto 10 x 6.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/types.h"

struct Befragung;

// How far a reading derives the values of its record.  The steps are those
// of the whole recompute, in its order, up to the end its use names:
//
//   1. for a later interview the client's first interview into slot 0,
//      which the prognosis reads and, where it holds the client, the items'
//      rules (from ItemClasses on);
//   2. the answers the evaluation completes, the derived values cleared
//      (each table once: a table that a later step sets whole is cleared by
//      that step), completeness, fact check, test completion and the items
//      (ItemValues ends here);
//   3. the test scores, the prognosis and the help sought weighed with the
//      count of psychological problems they give (ItemClasses ends here);
//   4. where that changed the classes the prognosis once more, the
//      attendance of the open client and the case summary texts (Whole).
enum class TReadingEnd : std::uint8_t {
    // Every item value as the whole recompute leaves it, and every class
    // but those of the help sought (topic Y and the tallies over it), whose
    // keys weigh the psychological problems that only the test scores and
    // the prognosis give; no test score, prognosis or summary text.
    ItemValues,
    // Every item class as the whole recompute leaves it; the test scores
    // too, the prognosis as it stood before the help sought was weighed.
    ItemClasses,
    // Every derived value.
    Whole,
};

// Clears the derived values, then completeness, fact check, test completion
// and the scoring steps, in this order, up to the end given (above).
void RecomputeInterviewScores(Befragung& record, TReadingEnd end = TReadingEnd::Whole);

// For a follow-up record (therapy form "n") copies the answers of topic N
// into the items they stand for; other records stay unchanged.
void DeriveDefaultAnswers(Befragung& record);
// The same on the tables of the current case (or any other set of them).
struct TDerivedAnswerTables {
    TItemTexts& Answers;
    TItemExtraTexts& Extras;
    TFactRating& Ratings;
};
void DeriveDefaultAnswers(const std::string& therapyForm, const std::string& delict, const TDerivedAnswerTables& tables);

// A fact-checkable item the therapist rated consistent (1) carries the
// client's answer and supplements as its corrected values, as the
// evaluation gives them; every other item stays.
void TakeOverConsistentFact(std::int32_t topic, std::int32_t item, const TItemTexts& answers,
                            const TItemExtraTexts& extras, const TFactRating& ratings, TItemTexts& factValues,
                            TItemExtraTexts& factExtras);

// The new place of an old KV-SAS cell (old scale 1..14, old item 1..8): new
// scale 1..10 and item 1..6, both 0 when the cell has no counterpart.
void MapLegacySasCell(std::int32_t oldScale, std::int32_t oldItem, std::int32_t& newScale, std::int32_t& newItem,
                      bool& reversed);
