// The ten language tables besides German: captions, fonts and reading
// direction of the presentation form, then the language's rows of texts.
#include <string>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "help/help_table.h"
#include "tests/test_item_texts.h"
#include "tests/test_run_model.h"
#include "tests/texts/display_rows.h"

namespace zv::displaytexts {

namespace {

// Indexes into Answers of the open interview record; OpenClientConditions compares the cell they
// name, Answers[15][10], with "2".
constexpr std::int32_t TopicI = 15, ItemOrientation = 10;   // I10 "Sexuelle Orientierung"
constexpr std::int32_t HelpTopicTests = 4;

// Decides whether a row counts for the current client and option. NotMale covers every sex other
// than "m", so "w", "d" and an empty entry in the record all take those rows.
bool Holds(When when, const Conditions& c)
{
    switch (when) {
    case When::Always: return true;
    case When::NotMale: return !c.male;
    case When::MaleSameSex: return c.maleSameSex;
    case When::CriminalityOff: return !c.criminality;
    }
    return false;
}

// Here row.test is the target test and row.sub the source test, not a situation or scale. The copy
// takes what the source holds at that moment, so a copy row has to follow the rows that fill its
// source, and later rows may still overwrite single copied slots.
void Copy(const Row& row)
{
    const std::int32_t to = row.test, from = row.sub;
    switch (row.slot) {
    case Slot::CopyItems:
        // Both loops run to the target's counts, so source entries beyond them stay behind; for a
        // copy from test 1 to test 2 the limits are TestScaleCounts[2] and TestItemCounts[2].
        for (std::int32_t s = 1; s <= TestScaleCounts[to]; ++s)
            for (std::int32_t i = 1; i <= TestItemCounts[to]; ++i) {
                TestItemTexts[to][s][i] = TestItemTexts[from][s][i];
                TestItemKinds[to][s][i] = TestItemKinds[from][s][i];
            }
        break;
    case Slot::CopyScaleTexts:
        for (std::int32_t s = 1; s <= TestScaleCounts[to]; ++s) {
            TestScaleNames[to][s] = TestScaleNames[from][s];
            TestScalePoles[to][s] = TestScalePoles[from][s];
            TestScaleShortNames[to][s] = TestScaleShortNames[from][s];
            TestScaleCodes[to][s] = TestScaleCodes[from][s];
        }
        break;
    case Slot::CopySituations:
        for (std::int32_t k = 1; k <= TestSituationCounts[to]; ++k) TestSituationTexts[to][k] = TestSituationTexts[from][k];
        break;
    default: break;
    }
}

} // namespace

// Rows take effect in list order, and a later one overwrites an earlier one for the same slot. A
// conditional wording therefore has to stand after its Always row: for a client who is not male
// both rows hold, and the second one stays.
void ApplyRows(std::span<const Row> rows, const Conditions& conditions)
{
    MarkTestCatalogueChanged();
    for (const Row& row : rows) {
        if (!Holds(row.when, conditions)) continue;
        // What k means depends on the slot: a situation, a scale, a help entry or, for the copy
        // slots, the source test.
        const std::int32_t t = row.test, k = row.sub;
        switch (row.slot) {
        case Slot::SituationText: TestSituationTexts[t][k] = row.text; break;
        case Slot::SituationLabel: TestSituationLabels[t][k] = row.text; break;
        case Slot::SituationLetter: TestSituationLetters[t][k] = row.text; break;
        case Slot::ScaleName: TestScaleNames[t][k] = row.text; break;
        case Slot::ScalePole: TestScalePoles[t][k] = row.text; break;
        case Slot::ScaleShortName: TestScaleShortNames[t][k] = row.text; break;
        case Slot::ScaleCode: TestScaleCodes[t][k] = row.text; break;
        case Slot::ItemText: TestItemTexts[t][k][row.item] = row.text; break;
        case Slot::HelpEntry:
            // Heading, three blanks and a line break precede the body. A null body leaves just the
            // heading line, while row.text must be set, since std::string cannot be built from
            // null.
            HelpTable[HelpTopicTests][k] = std::string(row.text) + "   \r\n" + (row.body ? row.body : "");
            break;
        case Slot::CopyItems:
        case Slot::CopyScaleTexts:
        case Slot::CopySituations: Copy(row); break;
        }
    }
}

namespace {

// The open client's facts.  Sex and orientation come from the open
// interview itself: the working tables of the case hold it only after the
// interview form has been opened.
Conditions OpenClientConditions()
{
    Conditions c;
    // Filled before the client check, so the option also counts when no client is open.
    c.criminality = CriminalityOptionFlag;
    // Returning here keeps CurrentInterviewIndex from being used as an index when there is no open
    // client.
    if (!ClientIsOpen()) return c;
    const Befragung& record = Interviews[CurrentInterviewIndex];
    c.male = record.ClientSex == "m";
    // An answer of "2" counts only together with sex "m"; with "w" and "2" both flags are false
    // and the NotMale rows apply.
    c.maleSameSex = c.male && record.Answers[TopicI][ItemOrientation] == "2";
    return c;
}

// Reset writes nothing, so fonts, sizes and direction must already be back at their starting
// values when this is called; Unicode likewise changes the font name and leaves sizes and
// direction as they are.
void SetFonts(FontSet font)
{
    TTestdarbietungState& form = TestdarbietungModel();
    TRunControl* controls[] = {&form.Label_Situation, &form.Label_Reaktion, &form.Antwort[0], &form.Antwort[1],
                               &form.Antwort[2],      &form.Antwort[3],     &form.Weiter,     &form.Abbrechen,
                               &form.Zurueck,         &form.Hilfe};
    switch (font) {
    case FontSet::Reset: return;
    case FontSet::Unicode:
        for (TRunControl* c : controls) c->FontName = "Arial Unicode MS";
        return;
    case FontSet::RightToLeft:
        for (TRunControl* c : controls) c->RightToLeft = true;
        form.Label_Situation.FontSize = form.Label_Reaktion.FontSize = 18;
        for (int k = 0; k <= 3; ++k) form.Antwort[k].FontSize = 14;
        form.Weiter.FontSize = form.Zurueck.FontSize = 14;
        form.Abbrechen.FontSize = form.Hilfe.FontSize = 13;
        for (TRunControl* c : controls) c->FontName = "Times New Roman";
        return;
    }
}

// The captions are positional: 0 to 3 are the answers, then Weiter, Abbrechen, Zurueck and Hilfe.
// Client and option are read once per call, so a later change to either shows only after the texts
// are applied again.
void Apply(const Language& language)
{
    TTestdarbietungState& form = TestdarbietungModel();
    for (int k = 0; k <= 3; ++k) form.Antwort[k].Caption = language.captions[static_cast<std::size_t>(k)];
    form.Weiter.Caption = language.captions[4];
    form.Abbrechen.Caption = language.captions[5];
    form.Zurueck.Caption = language.captions[6];
    form.Hilfe.Caption = language.captions[7];
    SetFonts(language.font);
    ApplyRows(language.rows, OpenClientConditions());
}

} // namespace
} // namespace zv::displaytexts

using namespace zv::displaytexts;

void ApplyEnglishDisplayTexts()
{
    Apply({{"never", "sometimes", "often", "(nearly) always", "Next", "Abort", "Back", "Help"}, FontSet::Reset,
           EnglishRows()});
}

void ApplyFrenchDisplayTexts()
{
    Apply({{"jamais", "quelquefois", "souvent", "(presque) toujours", "suivant", "quitter", "retour", "Aide"},
           FontSet::Reset, FrenchRows()});
}

void ApplySpanishDisplayTexts()
{
    Apply({{"nunca", "algunas veces", "a menudo", "(casi) siempre", "Siguiente", "Abortar", "Atrás", "Ayuda"},
           FontSet::Reset, SpanishRows()});
}

void ApplyPortugueseDisplayTexts()
{
    Apply({{"não, nunca", "às vezes", "frequentemente", "(quase) sempre", "Próximo", "Abortar", "Voltar", "Ajuda"},
           FontSet::Reset, PortugueseRows()});
}

void ApplyRussianDisplayTexts()
{
    Apply({{"никогда", "иногда", "часто", "(почти) всегда", "следующий", "прервать", "назад", "помощь"},
           FontSet::Unicode, RussianRows()});
}

void ApplyPolishDisplayTexts()
{
    Apply({{"nigdy", "czasami", "często", "(prawie) zawsze", "Następny", "Zakończ", "Wstecz", "Pomoc"},
           FontSet::Unicode, PolishRows()});
}

void ApplyTurkishDisplayTexts()
{
    Apply({{"asla", "bazen", "sıklıkla", "(neredeyse) her zaman", "sonraki", "iptal et", "geri", "Yardım"},
           FontSet::Unicode, TurkishRows()});
}

void ApplyArabicDisplayTexts()
{
    Apply({{"أبداً", "بعض الأحيان", "غالبا", "تقريبا دائما", "متابعة", "إحباط", "عودة", "مساعدة"},
           FontSet::RightToLeft, ArabicRows()});
}

void ApplyPersianDisplayTexts()
{
    Apply({{"هرگز", "گاهی", "غالبا", "تقریبا همیشه", "بعد", "سقط کن", "بازگشت", "کمک"}, FontSet::RightToLeft,
           PersianRows()});
}

void ApplyVietnameseDisplayTexts()
{
    Apply({{"không bao giờ", "đôi khi", "thường xuyên", "(gần như) luôn luôn", "thêm nữa", "huỷ bỏ", "trở lại",
            "Cứu giúp"},
           FontSet::Unicode, VietnameseRows()});
}
