#include "interview/language_texts.h"

#include <string>

#include "casedata/catalogue.h"
#include "casedata/stammdaten.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "platform/ui_services.h"
#include "shell/help_table.h"

namespace {

void Put(std::string& slot, const char* text)
{
    if (text) slot = text;
}

bool Shown(std::int32_t topic, std::int32_t item) { return CurrentTopic == topic && CurrentItem == item; }

// The option whose radio button is checked, -1 when none.
int ChosenOption()
{
    for (int k = 0; k <= 4; ++k)
        if (AnamEingabe.Einfach[k].Checked) return k;
    return -1;
}

void WriteScale(const TLanguageScale& s)
{
    for (std::int32_t i = s.firstItem; i <= s.lastItem; ++i) {
        for (int k = 0; k <= 9; ++k) Put(OptionTexts[s.topic][i][k], s.options[k]);
        Put(ItemHintTexts[s.topic][i], s.hint);
        Put(FollowUpQuestions[s.topic][i], s.followUp);
    }
}

void WriteItem(const TLanguageItemText& r)
{
    Put(QuestionTexts[r.topic][r.item], r.question);
    Put(ItemHintTexts[r.topic][r.item], r.hint);
    for (int k = 0; k <= 9; ++k) Put(OptionTexts[r.topic][r.item][k], r.options[k]);
    Put(FollowUpQuestions[r.topic][r.item], r.followUp);
    for (int f = 1; f <= 8; ++f) Put(ExtraFieldLabels[r.topic][r.item][f], r.extras[f - 1]);
    Put(ItemChoiceCaptions[r.topic][r.item][0], r.choice0);
    Put(ItemChoiceCaptions[r.topic][r.item][1], r.choice1);
}

// The captions that follow the answer of the item on screen.
void ApplyDynamicRules(const TLanguageDynamicTexts& d)
{
    const int chosen = ChosenOption();
    // Frequency items F04-F10: the first extra field names the time span.
    if (CurrentTopic == 2 && CurrentItem >= 4 && CurrentItem <= 10 && d.frequencyCaption[0]) {
        const int k = (chosen >= 1 && chosen <= 3) ? chosen : 0;
        if (d.frequencyCaption[k]) AnamEingabe.L_Zusatztext[1].Caption = d.frequencyCaption[k];
    }
    // KA01: option 0 in the first and in a later interview.
    if (Shown(8, 1) && d.neverCharged && d.noCharges)
        OptionTexts[8][1][0] = CurrentInterviewNumberText == "0" ? d.neverCharged : d.noCharges;
}

} // namespace

void ApplyLanguageTable(const TLanguageTable& table)
{
    MarkCatalogueChanged();
    if (table.russianSizes) {
        AnamEingabe.L_Legende.FontSize = 9;
        for (int f = 1; f <= 8; ++f) AnamEingabe.L_Zusatztext[f].FontSize = 10;
    }
    InterviewButtonCaptions.OK = table.ok;
    InterviewButtonCaptions.Abbrechen = table.abort;
    InterviewButtonCaptions.Zurueck = table.back;
    InterviewButtonCaptions.B_Hilfe = table.help;
    if (table.helpEntry && *table.helpEntry) HelpTable[3][4] = table.helpEntry;

    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= 60; ++i) {
            if (!GlmItem[t][i]) continue;
            for (int k = 0; k <= 3; ++k) Put(OptionTexts[t][i][k], table.glmScale[k]);
            Put(ItemHintTexts[t][i], table.multipleHint);
        }

    for (const TLanguageScale& s : table.scales) WriteScale(s);
    for (const TLanguageItemText& r : table.items) WriteItem(r);
    ApplyDynamicRules(table.dynamic);

    // In a later interview the charges asked about are the new ones.
    if (ClientIsOpen() && OpenRecord().InterviewNumber > 0 && Shown(8, 1) && table.dynamic.noNewCharges)
        OptionTexts[8][1][0] = table.dynamic.noNewCharges;
}

void ApplyEnglishItemTexts() { ApplyLanguageTable(EnglishItemTextTable()); }
void ApplyFrenchItemTexts() { ApplyLanguageTable(FrenchItemTextTable()); }
void ApplySpanishItemTexts() { ApplyLanguageTable(SpanishItemTextTable()); }
void ApplyRussianItemTexts() { ApplyLanguageTable(RussianItemTextTable()); }
void ApplyPortugueseItemTexts() { zv::ShowMessage("Noch nicht implementiert!"); }
void ApplyPolishItemTexts() { zv::ShowMessage("Noch nicht implementiert!"); }

void InstallLanguageItemTexts()
{
    auto& entries = InterviewServices().ApplyLanguageItemTexts;
    entries[0] = &ApplyGermanItemTexts;
    entries[1] = &ApplyEnglishItemTexts;
    entries[2] = &ApplyFrenchItemTexts;
    entries[3] = &ApplySpanishItemTexts;
    entries[4] = &ApplyPortugueseItemTexts;
    entries[5] = &ApplyRussianItemTexts;
    entries[6] = &ApplyPolishItemTexts;
}
