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
// values an item does not offer (TKeptCase, dorak_import.cpp).
#pragma once

#include <bitset>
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

// What the conversions tell the import besides the values they store.
// Which answers and extra fields they filled with a value of the file, as
// against a constant of a rule (the "0" of the leisure items past the
// activities the file counts, the "0" of every source of income, the
// migration answers of the last rules): the import names those of them
// that the interview's rules then empty or replace.  And the values of the
// file that no code of their rule turns into an answer (a number that gives
// none of B08's options, a code of index 20 that the table does not know),
// which are left out whole: the item key and the value as the file wrote it.
class TItmConversionNotes {
public:
    void NoteFromFile(std::int32_t topic, std::int32_t item, std::int32_t field);
    bool FromFile(std::int32_t topic, std::int32_t item, std::int32_t field) const;
    std::vector<std::pair<std::string, std::string>> Unmapped;

private:
    static std::size_t Bit(std::int32_t topic, std::int32_t item, std::int32_t field);
    std::bitset<31 * 61 * 9> fromFile;
};

// The personal values into the current case, with the rules of F09, F10 and
// F06 after index 16 and of A01, A02, A03 and A07 at the end.  A03 takes
// CurrentAgeYears only when ageKnown.  Returns the characters of value 5
// that are none of H03's options (the digits 0 to 6), each once, which were
// left out; empty when there were none.  B08 takes one of its options
// (value 12, or one less when above 1) and KA02 the options of a code of
// index 20; any other value goes into `notes` (when given) as unmapped.
std::string ApplyPersonalDataFromItm(const TDorakPersonal& values, bool ageKnown = true,
                                     TItmConversionNotes* notes = nullptr);
// The extra values of a family test ("KV-FAM" or "EFA (S)").
void ConvertFamilyTestFromItm(const TDorakExtras& values, TItmConversionNotes* notes = nullptr);
// The STAXI values a "KV-S" or "KV-Kind" file carries: X01 .. X04.
void ConvertStaxiFromItm(const TDorakExtras& values, TItmConversionNotes* notes = nullptr);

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
