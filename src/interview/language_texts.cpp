/*
 * Lays the texts of one language table over the catalogue slots that the German texts share, and
 * over captions of the interview form. ApplyLanguageTable works from the general to the
 * particular: scales, single items, copied options, then the rules that depend on the client's
 * answers, the setting and the options, so a later step may overwrite an earlier one. The rules
 * share one context, filled once per run from the open record and the checked option. Texts
 * missing from a table mostly leave the slot as it stands. InstallLanguageItemTexts enters one
 * function per language choice, and the form reaches the tables through these entries.
 */
#include "interview/language_texts.h"

#include <array>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "help/help_table.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_texts.h"

namespace {

// A null text leaves the slot or caption as it is.
void Put(std::string& slot, const char* text)
{
    if (text) slot = text;
}

bool Shown(std::int32_t topic, std::int32_t item) { return CurrentTopic == topic && CurrentItem == item; }

// The option whose radio button is checked, -1 when none.
int ChosenOption()
{
    // Options 5 to 9 are reported as none. The rules below ask for no option above 4, so to them
    // both cases are the same.
    for (int k = 0; k <= 4; ++k)
        if (Anam_EingabeModel().Einfach[k].Checked) return k;
    return -1;
}

// The texts a scale and an item row have in common.
void WriteAnswerTexts(std::int32_t t, std::int32_t i, const char* hint, const std::array<const char*, 10>& options,
                      const char* followUp, const std::array<const char*, 8>& extras)
{
    Put(ItemHintTexts[t][i], hint);
    for (int k = 0; k <= 9; ++k) Put(OptionTexts[t][i][k], options[k]);
    Put(FollowUpQuestions[t][i], followUp);
    // Supplements are numbered from 1 in the catalogue and from 0 in the table, hence the shift:
    // field 8 takes extras[7].
    for (int f = 1; f <= 8; ++f) Put(ExtraFieldLabels[t][i][f], extras[f - 1]);
}

void WriteScale(const TLanguageScale& s)
{
    // Gives every item of the range the same hint, options, follow-up and supplement labels. The
    // questions and the two choice captions are left alone, as they belong to the single items.
    for (std::int32_t i = s.firstItem; i <= s.lastItem; ++i)
        WriteAnswerTexts(s.topic, i, s.hint, s.options, s.followUp, s.extras);
}

void WriteItem(const TLanguageItemText& r)
{
    Put(QuestionTexts[r.topic][r.item], r.question);
    WriteAnswerTexts(r.topic, r.item, r.hint, r.options, r.followUp, r.extras);
    Put(ItemChoiceCaptions[r.topic][r.item][0], r.choice0);
    Put(ItemChoiceCaptions[r.topic][r.item][1], r.choice1);
}

void WriteRows(std::span<const TLanguageItemText> rows)
{
    for (const TLanguageItemText& r : rows) WriteItem(r);
}

void CopyOptions(const TLanguageOptionCopy& c)
{
    // Copies what the source slots hold at this moment, empty texts included, so the source item
    // must already be in the target language when this runs.
    for (std::int32_t i = c.toFirstItem; i <= c.toLastItem; ++i)
        for (std::int32_t k = c.firstOption; k <= c.lastOption; ++k)
            OptionTexts[c.toTopic][i][k] = OptionTexts[c.fromTopic][c.fromItem][k];
}

std::string TwoDigits(std::int32_t n)
{
    std::string text;
    return NumberToStrZeroPad(2, text, n);
}

// What the rules know about the client: the open record (empty answers
// without one), the setting and the answers being entered.
struct TRuleContext {
    // Null while no client is open. The rules therefore go through the methods below and never
    // through this pointer.
    const Befragung* record = nullptr;
    int chosen = -1;
    bool rulesReadRecord = false;

    const std::string& Answer(std::int32_t t, std::int32_t i) const
    {
        // The method returns a reference, so the empty text must outlive the call. Being empty, it
        // equals neither "0" nor "1", and rules that wait for one of these do not fire without a
        // record.
        static const std::string none;
        return record ? record->Answers[t][i] : none;
    }
    const std::string& Extra(std::int32_t t, std::int32_t i, std::int32_t k) const
    {
        static const std::string none;
        return record ? record->ExtraFields[t][i][k] : none;
    }
    const std::string& RecordSetting() const { return record ? record->Setting : CurrentSetting; }
    // The setting of the current case, or the record's where the table
    // asks for it.
    const std::string& CaseSetting() const { return rulesReadRecord ? RecordSetting() : CurrentSetting; }
    // Comes from the same side as CaseSetting, so that a rule using both does not mix the stored
    // record with the answers being entered.
    const std::string& KH01() const { return rulesReadRecord ? Answer(11, 1) : WorkingAnswers[11][1]; }
    bool FollowUpInterview() const { return record && record->InterviewNumber > 0; }
};

// Both the catalogue slot and the caption on screen.
void SetSlotAndCaption(std::string& slot, std::string& caption, const char* text)
{
    if (!text) return;
    slot = text;
    caption = text;
}

std::string JoinedCaption(const std::string& name, const char* words)
{
    if (name.empty()) return words;
    return name + " " + words;
}

void ApplyWorkRules(const TLanguageDynamicTexts& d, const TRuleContext& c)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    // B09: the follow-up asks how long the client has been without work or in the job.
    if (Shown(3, 9))
        SetSlotAndCaption(FollowUpQuestions[3][9], f.L_Zusatzfrage.Caption,
                          c.chosen == 0 ? d.b09FollowUpNoWork : d.b09FollowUpWork);
    // A table with this hint decides the slot in both settings: outside "h" the hint is emptied,
    // even if an item row has just filled it. A table without it leaves the hint alone.
    if (d.b09HintStationary) ItemHintTexts[3][9] = c.CaseSetting() == "h" ? d.b09HintStationary : "";
    // B11 and B12 are asked while B09 is off the screen, so the stored answer decides here and not
    // the checked option. Only the captions change; the catalogue keeps the general wording.
    if (c.Answer(3, 9) == "0") {
        if (Shown(3, 11)) {
            Put(f.L_Frage.Caption, d.b11QuestionNoWork);
            Put(f.L_Zusatzfrage.Caption, d.b11FollowUpNoWork);
        }
        if (Shown(3, 12)) Put(f.L_Frage.Caption, d.b12QuestionNoWork);
    }
}

void ApplyLeisureRules(const TLanguageDynamicTexts& d, const TRuleContext& c)
{
    if (d.leisureQuestion)
        for (std::int32_t n = 1; n <= 10; ++n) {
            // The table's text follows the number directly and has to bring its own blank: item 3
            // gives "Z03" and then the text. The follow-up ends in the number without padding, as
            // in "3:".
            QuestionTexts[4][n] = "Z" + TwoDigits(n) + d.leisureQuestion;
            if (d.leisureFollowUp) FollowUpQuestions[4][n] = d.leisureFollowUp + std::to_string(n) + ":";
            for (int k = 1; k <= 3; ++k) Put(ExtraFieldLabels[4][n][k], d.leisureExtras[k - 1]);
            Put(ItemChoiceCaptions[4][n][0], d.leisureChoice0);
            Put(ItemChoiceCaptions[4][n][1], d.leisureChoice1);
        }
    // Help sought only once: one time, and the age then.
    if (CurrentTopic == 7 && CurrentItem >= 1 && CurrentItem <= 4 && c.chosen == 1 && d.onceAgeCaption) {
        // This overwrites whatever the first edit holds, and it happens on each run while option 1
        // is checked on items 1 to 4.
        Anam_EingabeModel().Zusatz[1].Text = "1";
        Anam_EingabeModel().L_Zusatztext[4].Caption = d.onceAgeCaption;
    }
}

void ApplyChargeRules(const TLanguageDynamicTexts& d, const TRuleContext& c)
{
    // KA01: option 0 in the first and in a later interview.
    if (Shown(8, 1) && d.neverCharged && d.noCharges)
        OptionTexts[8][1][0] = CurrentInterviewNumberText == "0" ? d.neverCharged : d.noCharges;
    // KA02, KA03: present tense while the charge is pending.
    const auto& tense = c.Answer(8, 1) == "1" ? d.chargePending : d.chargeSentenced;
    // Only a stored "1" counts as pending. Every other answer, also an empty one, takes the other
    // three texts.
    Put(QuestionTexts[8][2], tense[0]);
    Put(QuestionTexts[8][3], tense[1]);
    Put(FollowUpQuestions[8][3], tense[2]);
    if (Shown(8, 4))
        Put(Anam_EingabeModel().L_Zusatzfrage.Caption, c.chosen == 4 ? d.ka04FollowUpLife : d.ka04FollowUp);
}

void ApplyReleaseRules(const TLanguageDynamicTexts& d, const TRuleContext& c)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const bool criminality = CriminalityOptionFlag;
    if (d.ke01Released) {
        // The general wording goes in first and the two conditions may replace it. They exclude
        // each other, since one needs the setting "h" and the other "b". If the table lacks the
        // special text, the general one stays. An empty KH01 is not "0" and so passes the second
        // condition.
        std::string& q = QuestionTexts[12][1];
        q = d.ke01Released;
        if (TopicSelected[12] && c.CaseSetting() == "h")
            Put(q, criminality ? d.ke01WillBeReleasedDetention : d.ke01WillBeReleasedStationary);
        if (c.KH01() != "0" && c.CaseSetting() == "b")
            Put(q, criminality ? d.ke01ReleasedLastDetention : d.ke01ReleasedLastStationary);
    }
    if (Shown(12, 4)) {
        if (c.chosen == 1) Put(f.L_Zusatzfrage.Caption, criminality ? d.ke04Probation : d.ke04TrialPeriod);
        if (c.chosen == 2)
            Put(f.L_Zusatzfrage.Caption, criminality ? d.ke04Supervision : d.ke04SupervisionGeneral);
    }
    if (Shown(12, 5)) {
        // With no supplement fields the caption stays as it is; one field takes the singular text,
        // more than one the plural.
        const std::int32_t fields = ExtraFieldCounts[12][5];
        if (fields == 1) Put(f.L_Zusatzfrage.Caption, d.ke05One);
        else if (fields > 1) Put(f.L_Zusatzfrage.Caption, d.ke05Many);
    }
}

void ApplyPartnerRules(const TLanguageDynamicTexts& d, const TRuleContext& c)
{
    // The caption follows the option on screen, and with none checked it takes the text for living
    // together. The rows for separated clients follow the stored answer, so checking option 0 does
    // not bring them in by itself.
    if (Shown(14, 2)) Put(Anam_EingabeModel().L_Frage.Caption, c.chosen == 0 ? d.p02Separated : d.p02Together);
    if (c.Answer(14, 2) == "0") WriteRows(d.separatedRows);
}

// The five blocks of six items of topic 16, one per child.
void ApplyChildRules(const TLanguageDynamicTexts& d, const TRuleContext& c, const char* multipleHint)
{
    // A table without the first stem has no child texts at all, and item 33 is skipped with them.
    if (!d.childStem[0]) return;
    for (std::int32_t child = 1; child <= 5; ++child) {
        // First item of the child's block: 3, 9, 15, 21 or 27. The other five items are b + 1 to b
        // + 5, up to 32 for the fifth child.
        const std::int32_t b = 6 * child - 3;
        // The recorded name comes first, then the table's ordinal, then the number between prefix
        // and suffix. If none of these exists the name stays empty and the question consists of
        // prefix and stem.
        std::string name = c.Extra(16, b, 1);
        if (name.empty()) {
            if (d.childOrdinal[child - 1]) name = d.childOrdinal[child - 1];
            else if (d.childNumberPrefix)
                name = d.childNumberPrefix + std::to_string(child) + (d.childNumberSuffix ? d.childNumberSuffix : "");
        }
        const bool died = c.Extra(16, b, 4) == "0";
        for (std::int32_t j = 0; j <= 5; ++j) {
            const char* stem = d.childStem[j];
            if (died && j <= 3 && d.childStemPast[j]) stem = d.childStemPast[j];
            // The sixth question, on the relationship to the other parent, does not follow the
            // child's death. It turns to the past when the item before it, b + 4, is answered "0".
            if (j == 5 && d.childStemPast[5] && c.Answer(16, b + 4) == "0") stem = d.childStemPast[5];
            if (!stem) continue;
            std::string piece = std::string(d.childPrefix[j] ? d.childPrefix[j] : "") + name;
            // A name that brings its own leading blank does not double the one after the key.
            if (!piece.empty() && piece.front() == ' ') piece.erase(0, 1);
            // For child 3 named Mia, who has died, j = 0 gives "E15", a blank, "Mia" and the past
            // stem: "E15 Mia was ...".
            QuestionTexts[16][b + j] = "E" + TwoDigits(b + j) + " " + piece + stem;
        }
        for (int k = 0; k <= 1; ++k) Put(OptionTexts[16][b][k], d.childSexOptions[k]);
        for (int k = 0; k <= 3; ++k) Put(OptionTexts[16][b + 1][k], d.childKindOptions[k]);
        for (int k = 0; k <= 9; ++k) Put(OptionTexts[16][b + 2][k], d.childHomeOptions[k]);
        for (int k = 0; k <= 5; ++k) Put(OptionTexts[16][b + 3][k], d.childContactOptions[k]);
        Put(ItemHintTexts[16][b + 3], multipleHint);
        for (int k = 0; k <= 3; ++k) Put(OptionTexts[16][b + 4][k], d.childRelationOptions[k]);
        Put(ItemHintTexts[16][b + 5], d.childYearsHint);
        Put(FollowUpQuestions[16][b], died ? d.childFollowUpDied : d.childFollowUp);
        for (int k = 1; k <= 4; ++k) Put(ExtraFieldLabels[16][b][k], d.childExtras[k - 1]);
        if (d.childDied && d.childLives) {
            // The captions use the name from the working table, not the recorded one that the
            // questions use. While it is empty they show the words alone.
            const std::string& working = WorkingExtraFields[16][b][1];
            ItemChoiceCaptions[16][b][0] = JoinedCaption(working, d.childDied);
            ItemChoiceCaptions[16][b][1] = JoinedCaption(working, d.childLives);
        }
    }
    Put(ItemChoiceCaptions[16][33][0], d.childDied);
    Put(ItemChoiceCaptions[16][33][1], d.childLives);
}

void ApplyPlanRules(const TLanguageDynamicTexts& d, const TRuleContext& c)
{
    // Goes by the record's setting whatever the table asks for elsewhere. Anything but "h", an
    // empty setting too, takes the ambulant rows.
    WriteRows(c.RecordSetting() == "h" ? d.stationaryRows : d.ambulantRows);
    if (Shown(20, 1) && c.chosen >= 1 && c.chosen <= 4)
        Put(Anam_EingabeModel().L_Zusatztext[1].Caption, d.vs01Caption[c.chosen - 1]);
    if (d.vs14Both) {
        std::string& q = QuestionTexts[20][14];
        // The order matters where both conditions hold, because the probation officer is written
        // last: setting "h" with answer "0", or "b" with "1", ends with that wording. If neither
        // holds, the text naming both stays.
        q = d.vs14Both;
        const std::string& kh03 = c.Answer(11, 3);
        if (kh03 == "1" || c.RecordSetting() == "h") Put(q, d.vs14SpecialService);
        if (kh03 == "0" || c.RecordSetting() == "b") Put(q, d.vs14ProbationOfficer);
    }
}

// The captions and texts that follow the client's answers.
void ApplyDynamicRules(const TLanguageTable& table)
{
    const TLanguageDynamicTexts& d = table.dynamic;
    TRuleContext c;
    c.record = ClientIsOpen() ? &OpenRecord() : nullptr;
    c.chosen = ChosenOption();
    c.rulesReadRecord = table.rulesReadRecord;

    // Frequency items F04-F10: the first extra field names the time span.
    if (CurrentTopic == 2 && CurrentItem >= 4 && CurrentItem <= 10 && d.frequencyCaption[0]) {
        // Index 0 is the caption for no option and for options outside 1 to 3. It is also the sign
        // that the table has these captions at all.
        const int k = (c.chosen >= 1 && c.chosen <= 3) ? c.chosen : 0;
        if (d.frequencyCaption[k]) Anam_EingabeModel().L_Zusatztext[1].Caption = d.frequencyCaption[k];
    }
    ApplyWorkRules(d, c);
    ApplyLeisureRules(d, c);
    ApplyChargeRules(d, c);
    ApplyReleaseRules(d, c);
    ApplyPartnerRules(d, c);
    ApplyChildRules(d, c, table.multipleHint);
    ApplyPlanRules(d, c);

    // Follow-up interviews ask about what is new since the last one.
    if (c.FollowUpInterview()) {
        // Has to come after the rules above, because it writes slots they have filled, such as
        // KA01's option 0.
        WriteRows(d.followUpRows);
        Put(OptionTexts[8][1][0], d.noNewCharges);
        Put(TopicNames[8], d.followUpTopic8Name);
    }
}

} // namespace

void ApplyLanguageTable(const TLanguageTable& table)
{
    MarkCatalogueChanged();
    if (table.russianSizes) {
        Anam_EingabeModel().L_Legende.FontSize = 9;
        for (int f = 1; f <= 8; ++f) Anam_EingabeModel().L_Zusatztext[f].FontSize = 10;
    }
    InterviewButtonCaptions.OK = table.ok;
    InterviewButtonCaptions.Abbrechen = table.abort;
    InterviewButtonCaptions.Zurueck = table.back;
    InterviewButtonCaptions.B_Hilfe = table.help;
    // The four button captions are replaced in any case, while the help entry is kept unless the
    // table brings a text that is not empty.
    if (table.helpEntry && *table.helpEntry) HelpTable[3][4] = table.helpEntry;

    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= 60; ++i) {
            // Runs before the scales and item rows, so that an item of this kind can still get its
            // own options or hint from them.
            if (!GlmItem[t][i]) continue;
            for (int k = 0; k <= 3; ++k) Put(OptionTexts[t][i][k], table.glmScale[k]);
            Put(ItemHintTexts[t][i], table.multipleHint);
        }

    for (const TLanguageScale& s : table.scales) WriteScale(s);
    WriteRows(table.items);
    // The copies need the item rows in place, as they take their options from slots just
    // translated. The rules come last because they replace texts of those rows.
    for (const TLanguageOptionCopy& copy : table.optionCopies) CopyOptions(copy);
    ApplyDynamicRules(table);
}

void ApplyEnglishItemTexts() { ApplyLanguageTable(EnglishItemTextTable()); }
void ApplyFrenchItemTexts() { ApplyLanguageTable(FrenchItemTextTable()); }
void ApplySpanishItemTexts() { ApplyLanguageTable(SpanishItemTextTable()); }
void ApplyRussianItemTexts() { ApplyLanguageTable(RussianItemTextTable()); }
// No table is applied here, so the catalogue keeps the texts it had when this language was chosen.
void ApplyPortugueseItemTexts() { ShowLanguageNotYetAvailable(); }
void ApplyPolishItemTexts() { ShowLanguageNotYetAvailable(); }

void InstallLanguageItemTexts()
{
    auto& entries = InterviewServices().ApplyLanguageItemTexts;
    // The index is the language choice of the form, so the order must match it: 5 is Russian, and
    // 4 and 6 hold the two languages that only show a notice.
    entries[0] = &ApplyGermanItemTexts;
    entries[1] = &ApplyEnglishItemTexts;
    entries[2] = &ApplyFrenchItemTexts;
    entries[3] = &ApplySpanishItemTexts;
    entries[4] = &ApplyPortugueseItemTexts;
    entries[5] = &ApplyRussianItemTexts;
    entries[6] = &ApplyPolishItemTexts;
}
