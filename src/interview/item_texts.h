// The German wording of the interview form and the small text checks of its
// input: what runs before every item is shown and after every change.
#pragma once

#include <string>

#include "interview/interview_input.h"

// The checks call the missing-number test by this name.
inline bool NumberMissingOrInvalid(const std::string& text) { return IsMissingOrNotNumber(text); }
// The text without blanks, as a value.
std::string WithoutBlanks(const std::string& text);

// Registers the item texts of the other interview languages.
void InstallInterviewTextServices();

// The wording of the open interview for the item about to be shown: in
// German the catalogue is rebuilt first; then the client-adapted rewriting,
// the derived answers, the short form and, in a later interview, the
// follow-up wording; another display language is applied last.
void BuildGermanItemTexts();
// The same for the therapist's fact check and rating (no language table,
// no short form).
void BuildGermanItemTextsFactCheck();
// Applies the display language chosen in the language list (index > 0).
void ApplyInterviewLanguage();

// Portuguese and Polish have no texts yet.  Their notice "Noch nicht
// implementiert!" is shown once per choice of the language, although the
// texts are derived several times for every item shown.
void ShowLanguageNotYetAvailable();
// A new choice in the language list shows the notice again.
void RearmLanguageNotice();
