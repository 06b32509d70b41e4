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

// An answer scale written to a range of items of one topic.
struct TLanguageScale {
    std::int32_t topic = 0;
    std::int32_t firstItem = 0;
    std::int32_t lastItem = 0;
    std::array<const char*, 10> options{};
    const char* hint = nullptr;
    const char* followUp = nullptr;
};

// The captions the dynamic rules put on the item on screen.
struct TLanguageDynamicTexts {
    // F04-F10: caption of the first extra field by the chosen option
    // (0/4, per year, per month, per week).
    std::array<const char*, 4> frequencyCaption{};
    // D8: option 0 of KA01 in the first interview and in a later one.
    const char* neverCharged = nullptr;
    const char* noCharges = nullptr;
    const char* noNewCharges = nullptr;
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
    TLanguageDynamicTexts dynamic;
    bool russianSizes = false;           // smaller legend and extra-field captions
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
