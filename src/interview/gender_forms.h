// The female and the double forms of the item wording: the therapist's form
// in the client's rating of the therapist and two answer options, the
// client's form in the topics the therapist fills in about the client.
// Every form is a complete stored text; the base wording (letter "m") is
// the catalogue's own.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zv::wording {

enum class GenderSlot : std::int8_t { Question, Label, Option };

struct GenderText {
    GenderSlot Slot;
    std::int32_t Topic, Item;
    std::int32_t Option;     // GenderSlot::Option only
    const char* Female;      // letter "w"; nullptr keeps the base text
    const char* Double;      // letter "d"; nullptr keeps the base text
};

std::span<const GenderText> TherapistGenderTexts();
std::span<const GenderText> ClientGenderTexts();

// The catalogue cell a row writes.
std::string& GenderTextCell(const GenderText& row);

// Writes the forms of one letter ("w" or "d"; "m" and any other letter write
// nothing).
void ApplyGenderTexts(std::span<const GenderText> table, const std::string& letter);

// The therapist's table, then the client's, by the gender letters of the
// open interview.  Returns the client's letter, which later wording uses.
std::string ApplyGenderForms(std::int32_t slot);

} // namespace zv::wording
