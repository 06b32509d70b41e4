// The test texts of the open client, rebuilt before every shown test item:
// the scale that does not apply is excluded, the German catalogue is
// reloaded and adapted to the client's gender and partner, and the display
// language chosen on the presentation form is applied.
#pragma once

#include <cstdint>

struct Befragung;

// Works on the open interview (Interviews[CurrentInterviewIndex]) and the
// presentation form's model; nothing is cached between calls.
void PrepareItemTexts();

// The test cells that do not apply to the interview marked excluded (8),
// whatever they held, as the first shown test item marks them: the scale
// on children's sexuality of "SEM" for any offence but a sexual one.
void ExcludeScalesThatDoNotApply(Befragung& record);

// Left to right, the reset fonts and sizes, then the language table of the
// form's Sprachauswahl index; an index without a table changes nothing more.
void ApplyDisplayLanguage();

// The language table of German: the eight captions and the help entries 6
// to 8 of help topic 4.
void ApplyGermanDisplayTexts();

// The language tables of the other ten display languages, by index 1..10.
// Each starts from the German texts and reset fonts that ApplyDisplayLanguage
// leaves, sets the captions, fonts and reading direction of the form, and
// overwrites the text slots it knows; every other slot stays German.
void ApplyEnglishDisplayTexts();
void ApplyFrenchDisplayTexts();
void ApplySpanishDisplayTexts();
void ApplyPortugueseDisplayTexts();
void ApplyRussianDisplayTexts();
void ApplyPolishDisplayTexts();
void ApplyTurkishDisplayTexts();
void ApplyArabicDisplayTexts();
void ApplyPersianDisplayTexts();
void ApplyVietnameseDisplayTexts();

// The language tables by display-language index 0..10; index 0 is German.
// An empty slot leaves the German texts.
using TDisplayLanguageTable = void (*)();
TDisplayLanguageTable& DisplayLanguageTable(std::int32_t index);
