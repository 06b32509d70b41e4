// The topic bar, reading what the form shows into the working tables of the
// current case, and the two evaluation marks of the inspection.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/bounded.h"

void ShowTopicLabels();
void MarkTopicLabel(std::int32_t topic);
// The shown client answer into WorkingAnswers and WorkingExtraFields.
void ReadShownAnswer(std::int32_t topic, std::int32_t item);
// The shown fact-check verdict and corrected values into the working fact
// tables.
void ReadShownFactCheck(std::int32_t topic, std::int32_t item);

// What the shown item's controls mean as stored texts.  The store of a step
// and the read-back for the marks both go through these two, each with its
// own cells, so that the marks evaluate exactly what a step would store.
using TSupplementTexts = Bounded<std::string, 1, 8>;
struct TShownItemRead {
    // Bounded supplements whose text was no number; they were emptied.
    bool BadSupplement[9] = {};
    // Rating view, number item: the answer edit held no number (the value
    // was emptied), or it held one (the value took it).
    bool BadNumber = false;
    bool NumberRead = false;
};
// Client answering.  A single choice without a checked option and the
// number of a number item (which its edit's check stores) keep what the
// answer cell holds.
TShownItemRead ReadShownClientItem(std::int32_t topic, std::int32_t item, std::string& answer,
                                   TSupplementTexts& extras);
// The zeros of the client store in the supplements of an item with zero
// fill: answer "0" fills every bounded supplement with "0" (B09, N05 and the
// children's items of topic 16 take their first two from the edits, a "0"
// in the first becoming empty); another answer empties every bounded
// supplement holding "0" (not so for a number item; KA04 keeps its second), and
// P01's first when it holds "0".  The store applies it to what it takes, and
// a changed answer on the form to the supplement edits, so that the form
// shows what a step will store.
void ApplyClientZeroRules(std::int32_t topic, std::int32_t item, const std::string& answer, TSupplementTexts& extras);
// The zeros of the fact-check store in the therapist's supplements of an
// item with zero fill: value "0" fills every bounded supplement with "0"
// (B09 takes its first two from the edits, a "0" in the first becoming
// empty); another value empties P01's first when it holds "0", and no other
// zero.  The store applies it to what it takes, and a changed answer in the
// rating view to the supplement edits, so that the form shows what a step
// will store.
void ApplyFactZeroRules(std::int32_t topic, std::int32_t item, const std::string& value, TSupplementTexts& extras);
// Rating view: the verdict, and for "ja" and "nein" the corrected answer.
// Without a checked verdict the rating stays; with a rating other than 1 or
// -1 the value and the supplements stay as they are.
TShownItemRead ReadShownFactItem(std::int32_t topic, std::int32_t item, std::int32_t& rating, std::string& value,
                                 TSupplementTexts& extras);
// Whether the item shows its extra fields and keeps what is typed into them:
// an item with a follow-up question, and an open item, which is answered in
// its extra fields alone, follow-up question or not.  The display shows the
// block by it, and the stores and the free-text check take the edits by it.
bool ItemTakesExtraFields(std::int32_t topic, std::int32_t item);
// A supplement that holds a number (it has a lower or an upper bound).
bool ExtraFieldIsBounded(std::int32_t topic, std::int32_t item, std::int32_t field);
// The supplements of the item that the options or the wording of a later
// interview leave out (SupplementsLeftOutByWording for the open interview):
// the form does not show them, and both stores and the step that takes a
// confirmed answer over keep what the open interview holds in them.  The
// supplements hidden by a rule on the client's answers are not among them.
TSupplementRange SupplementsKeptUnshown(std::int32_t topic, std::int32_t item);
// Rebuilds the working tables for the item, evaluates it and colours the
// marks (inspection mode only; otherwise both marks are hidden).
void RefreshItemMarks(std::int32_t topic, std::int32_t item);
// Colours the mark of the same item in the first interview.
void ShowBaselineMark(std::int32_t topic, std::int32_t item);

// The label index of a topic's label (topic 29 is on Thema_28); 0 for the
// topics without a label.
std::int32_t TopicLabelIndex(std::int32_t topic);
// The answer text of the shown choice controls: the digit of the last
// checked single-choice option, or " k" for every ticked box in order.
std::string ShownSingleChoiceText();
std::string ShownMultipleChoiceText();
// The text a multiple choice is stored as, with the options `ticked`
// (0 .. 9): a blank before each ticked option's digit, in the order of the
// options (" 1 3 6").  The shown boxes are stored by it, and so is what the
// import adds to a multiple choice.
std::string MultipleChoiceText(const std::array<bool, 10>& ticked);
// The answer an open item is stored with: the number of its filled
// supplements.  Both views' stores write it, and so does the import beside
// the supplements it adds.
std::string OpenItemAnswer(const TSupplementTexts& extras);
// Whether the form lets the client choose option `option` (0 .. 9) of the
// item beyond the item offering it: in custody at the first interview there
// is a charge, so KA01's option 0 ("never charged") is disabled and
// unticked.  The shown KA01 and the import both go by it.
bool InterviewEnablesOption(std::int32_t topic, std::int32_t item, std::int32_t option, bool firstInterview,
                            bool inCustody);
