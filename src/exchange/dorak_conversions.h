// The conversions between the DORAK value arrays and the answers of an
// interview.  DORAK and ZELVARION record overlapping biographical facts in
// different codes: the personal values (the "$$" lines of an itm file) go
// both ways, the extra values (the "Z" lines) only into the case on import.
//
// On import every rule stores into an answer or an extra field of the
// current case's working tables only while it is empty, unless its comment
// says "always".  What the case held before the import keeps its value all
// the same: the import run takes back whatever the rules wrote over it, and
// it stores what they add as the interview stores it, leaving out the
// values an item does not offer (TKeptCase, dorak_import_case.h).  Each rule
// tells which value of the file it takes and what it makes of it, stored or
// not (TItmConversionNotes), so that the import can name every value of the
// file its case does not take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "casedata/model/bounded.h"

struct Befragung;

using TDorakPersonal = Bounded<std::string, 1, 32>;   // pa_dorak: 1 .. 30 carry values
using TDorakExtras = Bounded<std::string, 1, 200>;    // zusatz_dorak

// The personal values of the interview in the slot CurrentInterviewIndex,
// with the item values its reading evaluated.  The items are not evaluated
// again: the answers they rest on stay as read, and a second evaluation
// would reset what the reading derived after it (the values of the wishes
// topic's last item that the prognosis writes, the hints that rest on the
// synopsis), which the client's later interviews are computed from.
TDorakPersonal FillDorakPersonalData();
// The same for a record (its item values as they stand).
TDorakPersonal DorakPersonalDataOf(const Befragung& record);

// A value of the itm file as the conversions read it: the personal value
// of index k (the line "$$k"), or the extra value n (the line "Zn").
struct TItmValueId {
    char Kind = 0;   // 'P' or 'Z'; 0 for none: a constant of a rule
    std::int32_t Index = 0;
    friend auto operator<=>(const TItmValueId&, const TItmValueId&) = default;
};
inline constexpr TItmValueId PersonalValue(std::int32_t k) { return {'P', k}; }
inline constexpr TItmValueId ExtraValue(std::int32_t n) { return {'Z', n}; }
// The questionnaire line n (from 0) of the file, read as kind k (0 .. 5,
// the order of TItmQuestionnaire).
inline constexpr TItmValueId QuestionnaireValue(std::int32_t k, std::int32_t n) { return {'X', k * 100000 + n}; }
// "$$12", "Z70".
std::string ItmValueLabel(const TItmValueId& id);

// What a rule of the conversions makes of a value of the file for one
// answer (Field 0) or extra field (1 .. 8) of the current case: the text it
// stores there, or would store where the field is not empty; for H02 and
// H03, whose rules add options to the set an answer holds, the option
// digits the answer is to hold.  `Turned`: the rule makes the text of the
// value, or the field is not where the value goes as it stands (P01 from
// P02's value, the contacts F09 from the number of friends), even where the
// text is the same as the file's.
// `Derived`: the field is one a further rule derives from the value (the
// contacts F09 from the number of friends, H13 from the family's taboos),
// not the value's own.  `Excluded`: for H02, the option digits the answer
// is to hold none of (a code "0", Value then empty).
struct TItmIntent {
    TItmValueId From;
    std::int32_t Topic = 0, Item = 0, Field = 0;
    std::string Value;
    bool Options = false;
    bool Turned = false;
    bool Derived = false;
    std::string Excluded = {};
};

// What the conversions tell the import besides the values they store:
// for every value of the file they read, what its rules make of it in
// which fields (a later rule that stores into the same field replacing what
// an earlier one made), and the values no code of their rule turns into an
// answer (a number that gives none of B08's options, a code of index 20
// that the table does not know), left out whole: the item they are about
// ("B08"; the value's line where it is about several) beside the value.
// The import accounts for every value of the file by them.
class TItmConversionNotes {
public:
    void Intend(TItmIntent intent);
    // A later store into the field: what earlier rules made of it is gone.
    void Replace(std::int32_t topic, std::int32_t item, std::int32_t field);

    std::vector<TItmIntent> Intents;
    struct TUnmapped {
        TItmValueId From;
        std::string About;
    };
    std::vector<TUnmapped> Unmapped;
    // A field a rule derives from another field that a value of the file
    // fills (F09 from F02): when the import leaves the source out, the
    // derived field goes with it.
    struct TDerivation {
        std::int32_t Topic, Item, Field;
        std::int32_t SourceTopic, SourceItem, SourceField;
    };
    std::vector<TDerivation> Derivations;
    // What a rule would give where no value of the file gives an answer (a
    // default for an empty value: A01 "0", H02 "01" from codes that name no
    // option): left out of the case, named by the field and the value.
    struct TDefault {
        TItmValueId From;   // the value whose rule it is, none for a constant
        std::int32_t Topic, Item;
        std::string Value;
    };
    std::vector<TDefault> Defaults;
    // Whether the defaults are left out (the import into an interview that
    // holds what it holds); else they are stored as the rules give them.
    bool KeepDefaultsOut = false;
    // The lines of the file other than "$$" and "Z" lines that the notes
    // name (the questionnaire lines), by their id: the line's label
    // ("$$$1", "FKK:") and the value as the file wrote it.
    struct TLine {
        TItmValueId Id;
        std::string Label, Value;
    };
    std::vector<TLine> Lines;
};

// The one reading of a DORAK value as a number: a whole number (optional
// sign and digits) is read without its leading zeros and its plus sign, so
// "07" is the number 7 for every index as "7" is; any other text stays as
// the file wrote it.
std::string DorakNumberReading(const std::string& text);

// The personal values into the current case, with the rules of F09, F10 and
// F06 after index 16 and of A01, A02, A03 and A07 at the end.  A03 takes
// CurrentAgeYears only when ageKnown.  Every value but H03's (a set of
// option digits) and the free text of KV06 is read by DorakNumberReading.
// H03 takes the options of value 5, B08 one of its options (value 12, or
// one less when above 1), KA02 the options of a code of index 20 and
// Z01 .. Z10 the count of index 13 (0 to 10, more counting as 10); any other
// such value goes into `notes` (when given) as unmapped and leaves its
// items as an empty value leaves them.
void ApplyPersonalDataFromItm(const TDorakPersonal& values, bool ageKnown = true,
                              TItmConversionNotes* notes = nullptr);
// The extra values of a family test ("KV-FAM" or "EFA (S)").
void ConvertFamilyTestFromItm(const TDorakExtras& values, TItmConversionNotes* notes = nullptr);
// The STAXI values a "KV-S" or "KV-Kind" file carries: X01 .. X04.
void ConvertStaxiFromItm(const TDorakExtras& values, TItmConversionNotes* notes = nullptr);

// Whether the current case's interview lets the client choose option c of
// the item: the catalogue offers it, and the form enables it for the case's
// interview number and setting.  The conversions and the import decide by it.
bool CaseOffersOption(std::int32_t topic, std::int32_t item, char c);

// An item of the current case's working tables by its key ("F04") and, for
// field 1 .. 8, its extra field; an unknown key is a programming error.
std::string& WorkingAnswer(std::string_view key);
std::string& WorkingExtra(std::string_view key, int field);

// The whole-number reading of DORAK's values: optional sign and digits,
// anything else 0.
std::int32_t WholeNumberOr0(std::string_view text);
// The number with a decimal point; anything that is not wholly such a
// number (a decimal comma included) 0.
double DecimalNumberOr0(std::string_view text);
