// The recompute pipeline that derives every value of an interview record
// that no person enters, and the two routines that fill answers from other
// data: the follow-up questionnaire carried into the regular items, and the
// map of the older 14 x 8 layout of the KV-SAS tests onto 10 x 6.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/types.h"

struct Befragung;

// Clears the derived values, then completeness, fact check, test completion
// and the scoring steps, in this order; after the prognosis the help sought
// is weighed with the count of psychological problems (its hint, and where
// its keys change, its classes and the prognosis once more).
void RecomputeInterviewScores(Befragung& record);
// The steps of RecomputeInterviewScores up to the item evaluation (derived
// values cleared, completeness, fact check, test completion, anamnesis
// items): every item value as the whole recompute leaves them, without the
// test scores, prognoses and summary texts.  The classes are those of the
// whole recompute too, but for the help sought (topic Y and the tallies
// over it), whose keys weigh the psychological problems that only the test
// scores and the prognosis give.
void EvaluateInterviewItems(Befragung& record);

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
