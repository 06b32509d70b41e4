/*
 * Builds the texts that the test run shows. PrepareItemTexts fills the catalogue, lays the wording
 * variants for the open client over it and ends in ApplyDisplayLanguage, which resets fonts and
 * calls the table of the chosen language. The steps write to the same global catalogue and form
 * model, so a later one replaces what an earlier one wrote, and their order matters.
 */
#include "tests/test_item_texts.h"

#include <string>
#include <vector>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "help/help_table.h"
#include "interview/interview_services.h"
#include "tests/test_run_model.h"
#include "tests/texts/german_variants.h"

namespace {

using zv::testvariants::SlotVariant;

constexpr std::int32_t TopicI = 15, ItemOrientation = 10;   // I10 "Sexuelle Orientierung"
constexpr std::int32_t TestSem = 10, SemChildScale = 2;

enum class Column { MaleWithMalePartner, LetterW, FemaleWithFemalePartner };

// Null and empty mean different things in a slot: null leaves the current text alone, while an
// empty text asks for the base wording.
const char* Wording(const SlotVariant& slot, Column column)
{
    switch (column) {
    case Column::MaleWithMalePartner: return slot.maleWithMalePartner;
    case Column::LetterW: return slot.letterW;
    case Column::FemaleWithFemalePartner: return slot.femaleWithFemalePartner;
    }
    return nullptr;
}

// Writes one column of the slot table; the empty text puts back the base
// wording taken before the first variant was written.
void ApplyColumn(Column column, const std::vector<std::string>& baseWording)
{
    MarkTestCatalogueChanged();
    const auto slots = zv::testvariants::PartnerSlots();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const char* text = Wording(slots[k], column);
        if (text == nullptr) continue;
        // baseWording runs parallel to PartnerSlots, so k must index both. If one column changed
        // slot k and the next holds "" there, the base text returns instead of the first variant.
        TestItemTexts[slots[k].test][slots[k].scale][slots[k].item] = *text ? std::string(text) : baseWording[k];
    }
}

void ApplyFeminineOtherRatings()
{
    MarkTestCatalogueChanged();
    const auto sexual = zv::testvariants::SexualBehaviourOtherFeminine();
    // Rows are padded with null, which ends them early. The tables count from 0 and the catalogue
    // from 1, so sexual[0][0] lands in TestItemTexts[12][1][1].
    for (std::size_t s = 0; s < sexual.size(); ++s)
        for (std::size_t i = 0; i < sexual[s].size() && sexual[s][i]; ++i)
            TestItemTexts[12][static_cast<std::int32_t>(s + 1)][static_cast<std::int32_t>(i + 1)] = sexual[s][i];
    TestSituationTexts[13][1] = zv::testvariants::FamilyRelationsOtherSituationFeminine;
    TestSituationTexts[14][1] = zv::testvariants::PsychicStabilityOtherSituationFeminine;
    const auto psychic = zv::testvariants::PsychicStabilityOtherFeminine();
    for (std::size_t s = 0; s < psychic.size(); ++s)
        for (std::size_t i = 0; i < psychic[s].size() && psychic[s][i]; ++i)
            TestItemTexts[14][static_cast<std::int32_t>(s + 1)][static_cast<std::int32_t>(i + 1)] = psychic[s][i];
}

// The ten controls whose reading direction, font and size every language
// table starts from.
struct TResetFont {
    TRunControl TTestdarbietungState::*Control;
    std::int32_t Answer;   // >= 0: Antwort_<n> instead of Control
    std::int32_t Size;
};
constexpr TResetFont ResetFonts[] = {
    {&TTestdarbietungState::Label_Situation, -1, 14}, {&TTestdarbietungState::Label_Reaktion, -1, 14},
    {nullptr, 0, 11},
    {nullptr, 1, 11},
    {nullptr, 2, 11},
    {nullptr, 3, 11},
    {&TTestdarbietungState::Weiter, -1, 11},
    {&TTestdarbietungState::Zurueck, -1, 11},
    {&TTestdarbietungState::Abbrechen, -1, 10},
    {&TTestdarbietungState::Hilfe, -1, 10},
};

} // namespace

// Returns the entry by reference, so a caller can also replace it. The index is not checked here
// and must lie between 0 and DisplayLanguageCount - 1.
TDisplayLanguageTable& DisplayLanguageTable(std::int32_t index)
{
    static TDisplayLanguageTable tables[DisplayLanguageCount] = {
        &ApplyGermanDisplayTexts,    &ApplyEnglishDisplayTexts, &ApplyFrenchDisplayTexts,  &ApplySpanishDisplayTexts,
        &ApplyPortugueseDisplayTexts, &ApplyRussianDisplayTexts, &ApplyPolishDisplayTexts,  &ApplyTurkishDisplayTexts,
        &ApplyArabicDisplayTexts,    &ApplyPersianDisplayTexts, &ApplyVietnameseDisplayTexts};
    return tables[index];
}

void ExcludeScalesThatDoNotApply(Befragung& record)
{
    // The scale on children's sexuality applies to sexual offences only.
    if (record.Delict != "s")
        for (std::int32_t item = 1; item <= 8; ++item) record.TestAnswers[TestSem][1][SemChildScale][item] = 8;
}

void PrepareItemTexts()
{
    const bool open = ClientIsOpen();
    if (open) ExcludeScalesThatDoNotApply(Interviews[CurrentInterviewIndex]);

    // Comes before all changes of wording, because the base texts collected below are read from
    // this catalogue.
    InitTestCatalogue();
    if (!CriminalityOptionFlag) {
        MarkTestCatalogueChanged();
        TestSituationTexts[4][1] = "In meiner Vergangenheit:";
        TestSituationTexts[12][1] = "In der Vergangenheit:";
    }

    if (open) {
        const Befragung& record = Interviews[CurrentInterviewIndex];
        const bool samePartner = record.Answers[TopicI][ItemOrientation] == "2";
        // Must be collected before the first ApplyColumn, otherwise a variant would be kept as
        // base wording.
        std::vector<std::string> baseWording;
        for (const SlotVariant& slot : zv::testvariants::PartnerSlots())
            baseWording.push_back(TestItemTexts[slot.test][slot.scale][slot.item]);

        // The columns are applied in a fixed order and the later one wins. A woman with a female
        // partner and the letter "w" first gets the LetterW texts, then the partner column on top.
        if (record.ClientSex == "m" && samePartner) ApplyColumn(Column::MaleWithMalePartner, baseWording);
        // Stays empty unless the call fills it, and then no feminine wording is applied.
        std::string letter;
        CallClientGenderLetter(CurrentInterviewIndex, letter);
        if (letter == "w") {
            ApplyColumn(Column::LetterW, baseWording);
            ApplyFeminineOtherRatings();
        }
        if (record.ClientSex == "w" && samePartner) ApplyColumn(Column::FemaleWithFemalePartner, baseWording);
    }

    ApplyDisplayLanguage();
}

void ApplyDisplayLanguage()
{
    TTestdarbietungState& form = TestdarbietungModel();
    // Every language starts from the same direction, font and sizes, so a table sets only what
    // differs and nothing of the previous language remains.
    form.RightToLeft = false;
    for (const TResetFont& reset : ResetFonts) {
        TRunControl& control = reset.Control ? form.*(reset.Control) : form.Antwort[reset.Answer];
        control.RightToLeft = false;
        control.FontSize = reset.Size;
        control.FontName = RunFontName;
    }
    const std::int32_t index = form.SprachauswahlIndex;
    // An index outside the list, such as -1 for no selection, keeps the captions as they are,
    // though the fonts above are already reset.
    if (index < 0 || index >= DisplayLanguageCount) return;
    if (TDisplayLanguageTable table = DisplayLanguageTable(index)) table();
}

void ApplyGermanDisplayTexts()
{
    TTestdarbietungState& form = TestdarbietungModel();
    const char* answers[4] = {"nie", "manchmal", "oft", "(fast) immer"};
    for (int k = 0; k <= 3; ++k) form.Antwort[k].Caption = answers[k];
    form.Weiter.Caption = "Weiter";
    form.Abbrechen.Caption = "Abbrechen";
    form.Zurueck.Caption = "Zurück";
    form.Hilfe.Caption = "Hilfe";
    // Other languages may have replaced these help entries, so German writes its own back.
    for (std::int32_t entry = 6; entry <= 8; ++entry) HelpTable[4][entry] = GermanHelpEntry(4, entry);
}
