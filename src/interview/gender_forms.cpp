/*
 * Overwrites catalogue cells with stored texts chosen by a gender letter, the therapist's table
 * first and the client's second, so a client row would win a shared cell.
 */
#include "interview/gender_forms.h"

#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "interview/interview_services.h"

namespace zv::wording {

// The reference points into the catalogue itself, so assigning to it changes the text.
std::string& GenderTextCell(const GenderText& row)
{
    switch (row.Slot) {
    case GenderSlot::Question: return QuestionTexts[row.Topic][row.Item];
    case GenderSlot::Label: return ItemLabels[row.Topic][row.Item];
    case GenderSlot::Option: break;
    }
    return OptionTexts[row.Topic][row.Item][row.Option];
}

void ApplyGenderTexts(std::span<const GenderText> table, const std::string& letter)
{
    const bool female = letter == "w";
    if (!female && letter != "d") return;
    for (const GenderText& row : table)
        if (const char* text = female ? row.Female : row.Double) GenderTextCell(row) = text;
}

std::string ApplyGenderForms(std::int32_t slot)
{
    // Both lookups share this string; the client's comes last because its letter is returned.
    std::string letter;
    TherapistGenderLetter(slot, letter);
    ApplyGenderTexts(TherapistGenderTexts(), letter);
    CallClientGenderLetter(slot, letter);
    ApplyGenderTexts(ClientGenderTexts(), letter);
    return letter;
}

} // namespace zv::wording
