// The item texts of the other interview languages.
//
// Each language is one table of rows that overwrite, in place, the
// client-facing texts of the catalogue (question, hint, options, follow-up
// question, extra-field captions, the two alternative captions), plus the
// captions of the form's four buttons, the help entry on the response types
// and the answer scales written over ranges of items.  A text left null in a
// row keeps what the catalogue held (the German wording); an empty text
// empties the slot.  The therapist's side (item labels, evaluations) is never
// touched.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct TLanguageItemText {
    std::int32_t topic = 0;
    std::int32_t item = 0;
    const char* question = nullptr;
    const char* hint = nullptr;
    std::array<const char*, 10> options{};
    const char* followUp = nullptr;
    std::array<const char*, 8> extras{};   // fields 1..8
    const char* choice0 = nullptr;
    const char* choice1 = nullptr;
};

// An answer scale written to a range of items of one topic.  A null option
// keeps what the slot held (so a scale can take options copied earlier).
struct TLanguageScale {
    std::int32_t topic = 0;
    std::int32_t firstItem = 0;
    std::int32_t lastItem = 0;
    std::array<const char*, 10> options{};
    const char* hint = nullptr;
    const char* followUp = nullptr;
    std::array<const char*, 8> extras{};   // fields 1..8
};

// Options repeated from another item: options firstOption..lastOption of the
// source are copied to the same option numbers of the target items, after
// the table's rows were written, so the copy takes the translated source.
struct TLanguageOptionCopy {
    std::int32_t fromTopic = 0;
    std::int32_t fromItem = 0;
    std::int32_t toTopic = 0;
    std::int32_t toFirstItem = 0;
    std::int32_t toLastItem = 0;
    std::int32_t firstOption = 0;
    std::int32_t lastOption = 9;
};

// The texts the rules put on the item according to the client's answers,
// the setting and the options.  Each comment gives the English text as the
// example of the wording.  A null text leaves the rule out.  "Caption" means
// a caption set directly on the item on screen; the other texts go into the
// catalogue slots.  Designated initialisers must follow this order.
struct TLanguageDynamicTexts {
    // F04-F10 shown: caption of the first extra field by the chosen option
    // (0 or 4 "Frequency: ", 1 "How often per year?", 2 per month, 3 per week).
    std::array<const char*, 4> frequencyCaption{};

    // B09 shown: follow-up question of B09 and its caption, with option 0
    // ("no work or retired") chosen "How many years have you been unemployed
    // or retired?", otherwise "How many years are you busy in this job?".
    const char* b09FollowUpNoWork = nullptr;
    const char* b09FollowUpWork = nullptr;
    // Hint of B09 in a stationary setting ("h"): a bracketed note that work in
    // prison or in the clinic counts as temporary work.  Empty elsewhere.
    const char* b09HintStationary = nullptr;
    // B11 and B12 shown while the record's answer to B09 is "0" (no work):
    // question caption "B11 How often have you found your work boring?" and
    // follow-up caption "In which professions have you been active?";
    // question caption "B12 How have you got along with your colleagues and
    // superiors?".
    const char* b11QuestionNoWork = nullptr;
    const char* b11FollowUpNoWork = nullptr;
    const char* b12QuestionNoWork = nullptr;

    // Z01-Z10: the question is "Z", the two-digit number, then this text
    // (" What do you do in your free time? In which clubs or groups? "); the
    // follow-up is this text, the number without leading zero and ":"
    // ("Leisure time activity "); three extra-field captions (what, where /
    // with whom, since when); the alternative captions 0 "I have no other
    // leisure activities" and 1 "I have other free time activities".
    const char* leisureQuestion = nullptr;
    const char* leisureFollowUp = nullptr;
    std::array<const char*, 3> leisureExtras{};
    const char* leisureChoice0 = nullptr;
    const char* leisureChoice1 = nullptr;

    // Y01-Y04 shown with option 1 ("once") chosen: the first extra field is
    // set to "1" and the caption of the fourth reads "Your age: ".
    const char* onceAgeCaption = nullptr;

    // KA01 shown: option 0 in the first interview "There are never charges
    // against me.", in a later one "There are no charges against me."
    const char* neverCharged = nullptr;
    const char* noCharges = nullptr;
    // In a follow-up interview option 0 of KA01 finally reads "There are no
    // new charges against me." (written after the rule above).
    const char* noNewCharges = nullptr;
    // Questions KA02, KA03 and the follow-up of KA03: while the charge is
    // pending (the record's answer to KA01 is "1") in the present
    // ("KA02 Which offense is you accused of?"), otherwise in the past
    // ("KA02 Which offense were you accused of?").  [0] KA02 question,
    // [1] KA03 question, [2] KA03 follow-up.
    std::array<const char*, 3> chargePending{};
    std::array<const char*, 3> chargeSentenced{};
    // KA04 shown: follow-up caption "How many years imprisonment? How many
    // years of that is parole revocation?"; with option 4 (life
    // imprisonment) chosen "How many years of that is parole revocation?".
    const char* ka04FollowUp = nullptr;
    const char* ka04FollowUpLife = nullptr;

    // KE01 question, in this order of precedence from weakest to strongest:
    // always "KE01 When were you released from your last detention?"; topic
    // 12 chosen and setting "h": "KE01 When will you be released from
    // detention?" (criminality option on) or "KE01 When will you be released
    // from stationary stay?" (off); then, when the working answer to KH01 is
    // not "0" and the setting is "b": "KE01 When were you released from last
    // detention?" (on) or "KE01 When were you released from last stationary
    // stay?" (off).
    const char* ke01Released = nullptr;
    const char* ke01WillBeReleasedDetention = nullptr;
    const char* ke01WillBeReleasedStationary = nullptr;
    const char* ke01ReleasedLastDetention = nullptr;
    const char* ke01ReleasedLastStationary = nullptr;
    // KE04 shown: follow-up caption for option 1 and option 2, with the
    // criminality option on ("How long does your probation last?", "How long
    // does your supervision take?") and off ("How long is your trial
    // period?", "How long does your supervision last?").
    const char* ke04Probation = nullptr;
    const char* ke04Supervision = nullptr;
    const char* ke04TrialPeriod = nullptr;
    const char* ke04SupervisionGeneral = nullptr;
    // KE05 shown: follow-up caption with one extra field "What requirement
    // have you been given?", with more "What requirements have you been
    // given?".
    const char* ke05One = nullptr;
    const char* ke05Many = nullptr;

    // P02 shown: question caption with option 0 (separated) chosen
    // "P02 I am from my partner:", otherwise "P02 I am currently living with
    // my partner:".
    const char* p02Separated = nullptr;
    const char* p02Together = nullptr;
    // Rows written when the record's answer to P02 is "0": the past tense of
    // P02 ("P02 I am from my partner:"), P03-P06, P07-P13 ("P07 How often
    // have you argued with your partner about:"), P14-P19 and I09.
    std::span<const TLanguageItemText> separatedRows;

    // The five child blocks of topic 16 (E03-E08, E09-E14, ... E27-E32).
    // The child is named by its first name (extra field 1 of the block's
    // first item) or, without one, by the ordinal phrase ("your first child"
    // .. "your fifth child").  A table without ordinals names the child by
    // its number between childNumberPrefix and childNumberSuffix.
    std::array<const char*, 5> childOrdinal{};
    const char* childNumberPrefix = nullptr;
    const char* childNumberSuffix = nullptr;
    // Question of block item j (0..5): the key, a blank, childPrefix[j], the
    // name, then childStem[j] ("E03 " + name + " is ...", "E04 On " + name +
    // ": It is", ": Where does it live?", ": Your contact to him", ": Your
    // relationship to the other parent", ": Duration of your relationship
    // with the other parent").  When the block's field "Living:" is "0",
    // items 0-3 take childStemPast (" was ...", ": It was", ": Where did it
    // live?", ": How your contact to him has been?"); childStemPast[5], when
    // given, is used for item 5 when the answer to item 4 is "0".
    std::array<const char*, 6> childPrefix{};
    std::array<const char*, 6> childStem{};
    std::array<const char*, 6> childStemPast{};
    // Options of the block items 0-4, the hint of item 5 ("years").  Item 3
    // also gets the multiple-answer hint.
    std::array<const char*, 2> childSexOptions{};       // "a daughter", "a son"
    std::array<const char*, 4> childKindOptions{};      // own, step, adopted, foster child
    std::array<const char*, 10> childHomeOptions{};     // the ten places it lives
    std::array<const char*, 6> childContactOptions{};   // the six kinds of contact
    std::array<const char*, 4> childRelationOptions{};  // no contact .. partnership
    const char* childYearsHint = nullptr;
    // Follow-up of item 0: "What is the name of your child? How old is it?",
    // when the field "Living:" is "0" "What is the name of the child? How old
    // was it when it died? What did it die of?"; captions of its four extra
    // fields "First name:", "Age:", "Cause of death:", "Living:".
    const char* childFollowUp = nullptr;
    const char* childFollowUpDied = nullptr;
    std::array<const char*, 4> childExtras{};
    // Alternative captions of item 0: the child's first name, a blank and
    // these words (alone without a name, and alone for E33): 0 "has already
    // died", 1 "lives".
    const char* childDied = nullptr;
    const char* childLives = nullptr;

    // Topic 19 by the record's setting: rows written when it is "h"
    // (stationary) and when it is not.  They hold the hints of W05, W13,
    // W15, W18-W21, W24, W25, W27 and the questions W17, W19, W26, for
    // example W05 "(in case of loosening)" or empty, W18 "(detention room,
    // accommodation)" or "(apartment, accommodation, shared flat)".
    std::span<const TLanguageItemText> stationaryRows;
    std::span<const TLanguageItemText> ambulantRows;

    // VS01 shown with option 1-4 chosen: caption of the first extra field
    // (per year, per quarter, per month, per week: "How often per year?").
    std::array<const char*, 4> vs01Caption{};
    // VS14 question: "VS14 How satisfied is your probation officer / special
    // service with your development?"; when the record's answer to KH03 is
    // "1" or the setting is "h": "... your special service ..."; then, when
    // the answer to KH03 is "0" or the setting is "b": "... your probation
    // officer ...".
    const char* vs14Both = nullptr;
    const char* vs14SpecialService = nullptr;
    const char* vs14ProbationOfficer = nullptr;

    // Follow-up interviews (interview number above 0): rows written last,
    // after all other rules: the follow-up of B11 ("What is your job now?"),
    // S01-S07 asked about recent use with option 0 "not at all", Y01-Y04
    // (questions, option 0, follow-ups), the KA01 question (a new charge),
    // the follow-up of KA08, the questions KH02, P01 and E47, and where the
    // table words them so E34, E35, E37 with their follow-ups.
    std::span<const TLanguageItemText> followUpRows;
    // Topic name 8 in follow-up interviews ("Nuevo delito"); null keeps it.
    const char* followUpTopic8Name = nullptr;
};

struct TLanguageTable {
    const char* ok = "";
    const char* abort = "";
    const char* back = "";
    const char* help = "";
    const char* helpEntry = "";          // help topic 3, entry 4
    std::array<const char*, 4> glmScale{};
    const char* multipleHint = "";
    std::span<const TLanguageScale> scales;
    std::span<const TLanguageItemText> items;
    std::span<const TLanguageOptionCopy> optionCopies;
    TLanguageDynamicTexts dynamic;
    bool russianSizes = false;           // smaller legend and extra-field captions
    // The rules take the setting and the answer to KH01 from the open record
    // instead of the current case and the answers being entered.
    bool rulesReadRecord = false;
};

// The tables, one source file each.
const TLanguageTable& EnglishItemTextTable();
const TLanguageTable& FrenchItemTextTable();
const TLanguageTable& SpanishItemTextTable();
const TLanguageTable& RussianItemTextTable();

// Applies one table to the catalogue and the form.
void ApplyLanguageTable(const TLanguageTable& table);

// German: ApplyGermanItemTexts (interview_input.h).
void ApplyEnglishItemTexts();
void ApplyFrenchItemTexts();
void ApplySpanishItemTexts();
void ApplyPortugueseItemTexts();
void ApplyRussianItemTexts();
void ApplyPolishItemTexts();

// Registers the seven entries with the interview form's language choice.
void InstallLanguageItemTexts();
