// Small input helpers of the interview form and its German captions.
#pragma once

#include <string>

// True when the text is no number in the German number format (decimal
// comma; a point, being the thousands separator, is refused), is empty, or
// is one or three blanks.  Blanks around a number are ignored.
bool IsMissingOrNotNumber(const std::string& text);

// The text without any blank (code 32); tabs and every other character stay.
void RemoveBlanks(const std::string& text, std::string& result);

// Captions of the interview form's four buttons in the display language;
// the form takes them over whenever it shows an item.
struct TInterviewButtonCaptions {
    std::string OK = "Weiter";
    std::string Abbrechen = "Abbrechen";
    std::string Zurueck = "Zurück";
    std::string B_Hilfe = "Hilfe";
};
inline TInterviewButtonCaptions InterviewButtonCaptions{};

// The German help entry on the response types (help topic 3, entry 4).
const std::string& GermanResponseTypesHelpEntry();

// German button captions and the German help entry on the response types.
void SetGermanInterviewCaptions();

// The German entry of the language tables: derives the German item texts
// for the open interview (BuildGermanItemTexts).
void ApplyGermanItemTexts();
