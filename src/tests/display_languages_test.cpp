/*
 * Checks the ten translated row tables in two ways: by reading the rows themselves and by looking
 * at the catalogue, help table and form after a language has been shown. The helpers turn a table
 * into the set of slots it writes or into the text expected for one condition. The fixture writes
 * the client's facts into the open record, selects a language and has the texts prepared; the
 * result lands in shared tables that the next language overwrites. A test therefore keeps copies
 * of the German or English state it wants to compare with, and sets client and option before it
 * shows a language.
 */
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/open_case.h"
#include "tests/test_item_texts.h"
#include "tests/tests_test_fixture.h"
#include "tests/texts/display_rows.h"

namespace {

using teststest::TestsTest;
using namespace zv::displaytexts;

using SlotKey = std::tuple<int, int, int>;   // test, situation or scale or help entry, item

// The numbers are those Show puts into SprachauswahlIndex and those that index LanguageNames.
// German, 0, has no row table, so it and any unknown number give an empty span, and a loop over it
// does nothing.
std::span<const Row> RowsOf(int language)
{
    switch (language) {
    case 1: return EnglishRows();
    case 2: return FrenchRows();
    case 3: return SpanishRows();
    case 4: return PortugueseRows();
    case 5: return RussianRows();
    case 6: return PolishRows();
    case 7: return TurkishRows();
    case 8: return ArabicRows();
    case 9: return PersianRows();
    case 10: return VietnameseRows();
    }
    return {};
}

// Indexed by language number with German at 0; the names label failures through SCOPED_TRACE.
const char* const LanguageNames[] = {"German",  "English", "French",  "Spanish", "Portuguese", "Russian",
                                     "Polish",  "Turkish", "Arabic",  "Persian", "Vietnamese"};

// The slots a table writes directly, by kind (copies left out).
std::map<Slot, std::set<SlotKey>> WrittenSlots(int language)
{
    // The sets merge rows for the same slot, so an item with an Always, a NotMale and a
    // MaleSameSex row counts once. The totals expected below are therefore slots, not rows.
    std::map<Slot, std::set<SlotKey>> written;
    for (const Row& row : RowsOf(language))
        if (row.text) written[row.slot].insert({row.test, row.sub, row.item});
    return written;
}

// The text a table gives a slot under one condition, the default row when
// none of that condition exists.
const char* RowText(int language, Slot slot, int test, int sub, int item, When when = When::Always)
{
    // A row with the wanted condition replaces whatever was found before, whereas an Always row is
    // taken only while nothing has been found, so the order of the two does not matter. With
    // Always as the wanted condition the last such row wins, as it does in ApplyRows. Null means
    // that no row fits.
    const char* text = nullptr;
    for (const Row& row : RowsOf(language))
        if (row.slot == slot && row.test == test && row.sub == sub && row.item == item &&
            (row.when == when || (row.when == When::Always && !text)))
            text = row.text;
    return text;
}

class DisplayLanguagesTest : public TestsTest {
protected:
    // Changes the record alone; the texts follow at the next Show, so this has to be called first.
    static void Client(const char* sex, const char* orientation)
    {
        Record().ClientSex = sex;
        Record().Answers[teststest::TopicI][10] = orientation;
    }
    static void Show(int language)
    {
        TestdarbietungModel().SprachauswahlIndex = language;
        PrepareItemTexts();
    }
    // Returned by value, because TestCatalogue itself is overwritten by the next Show. German
    // remains the shown language afterwards.
    static TTestCatalogue German()
    {
        Show(0);
        return TestCatalogue;
    }
};

// Compares each language with the German state in both directions: the slots a table writes are
// counted, and a slot that changed must have been written or copied.
TEST_F(DisplayLanguagesTest, EveryTableWritesItsSlotsAndLeavesTheRestGerman)
{
    const TTestCatalogue german = German();
    // The help entries are not in the catalogue copy, so they are saved separately, while German
    // is still shown. Entry 6 goes to index 0 and entry 8 to index 2.
    const std::string germanHelp[3] = {HelpTable[4][6], HelpTable[4][7], HelpTable[4][8]};

    for (int language = 1; language <= 10; ++language) {
        SCOPED_TRACE(LanguageNames[language]);
        const bool english = language == 1;
        // Not const, because the lookup by slot further down uses operator[], which adds an empty
        // set for a kind the table does not write.
        auto written = WrittenSlots(language);
        std::map<Slot, std::size_t> counts;
        for (const auto& [slot, keys] : written) counts[slot] = keys.size();
        // Russian, Turkish and Arabic write one situation label that the other tables besides
        // English do not have.
        const bool testLabel = language == 5 || language == 7 || language == 8;
        const std::map<Slot, std::size_t> expected =
            english ? std::map<Slot, std::size_t>{{Slot::ItemText, 496},      {Slot::SituationText, 24},
                                                  {Slot::SituationLabel, 26}, {Slot::SituationLetter, 9},
                                                  {Slot::ScaleName, 68},      {Slot::ScaleShortName, 68},
                                                  {Slot::ScalePole, 62},      {Slot::ScaleCode, 45},
                                                  {Slot::HelpEntry, 3}}
            : testLabel ? std::map<Slot, std::size_t>{{Slot::ItemText, 398},  {Slot::SituationText, 22},
                                                      {Slot::HelpEntry, 3},   {Slot::ScaleName, 6},
                                                      {Slot::ScaleShortName, 6}, {Slot::SituationLabel, 1}}
                        : std::map<Slot, std::size_t>{{Slot::ItemText, 398},     {Slot::SituationText, 22},
                                                      {Slot::HelpEntry, 3},      {Slot::ScaleName, 6},
                                                      {Slot::ScaleShortName, 6}};
        // Whole maps are compared, so a kind that is missing from the expected list fails as well,
        // for example a scale code in the French table.
        EXPECT_EQ(counts, expected);
        for (const Row& row : RowsOf(language))
            if (row.text) {
                EXPECT_STRNE(row.text, "") << row.test << "." << int(row.sub) << "." << int(row.item);
                if (row.slot == Slot::HelpEntry) {
                    // Null needs its own check: EXPECT_STRNE treats a null pointer as different
                    // from "" and would let a missing body pass.
                    ASSERT_NE(row.body, nullptr);
                    EXPECT_STRNE(row.body, "");
                }
            }
        if (!english) {
            for (const auto& [slot, keys] : written) {
                if (slot == Slot::HelpEntry) continue;
                // Outside English, tests 12 to 14 get no rows, and test 2 gets situation texts
                // only, since its items come from test 1 by copy.
                for (const auto& [t, k, i] : keys) EXPECT_TRUE((t != 2 || slot == Slot::SituationText) && (t <= 11 || t == 15)) << t;
            }
        }

        // With "m" and "1" neither NotMale nor MaleSameSex holds, so the default wordings are the
        // ones compared here.
        Client("m", "1");
        Show(language);
        // Tells whether a slot may differ from German. Copy rows are not in the written set, so
        // their targets are named here: tests 2, 3, 12, 13 and 14 in English, and just the items
        // of test 2 elsewhere.
        auto allowed = [&](Slot slot, int t, int k, int i) {
            if (written[slot].count({t, k, i})) return true;
            if (english) return t == 2 || t == 3 || t == 12 || t == 13 || t == 14;
            return t == 2 && slot == Slot::ItemText;
        };
        // Pointers to members let one loop read the same table from the live catalogue and from
        // the German copy.
        const std::pair<Slot, const TTestSubTexts TTestCatalogue::*> subTables[] = {
            {Slot::SituationText, &TTestCatalogue::SituationTexts},
            {Slot::SituationLabel, &TTestCatalogue::SituationLabels},
            {Slot::SituationLetter, &TTestCatalogue::SituationLetters},
            {Slot::ScaleName, &TTestCatalogue::ScaleNames},
            {Slot::ScalePole, &TTestCatalogue::ScalePoles},
            {Slot::ScaleShortName, &TTestCatalogue::ScaleShortNames},
            {Slot::ScaleCode, &TTestCatalogue::ScaleCodes}};
        // Runs to 20 rather than to the counts of each test, so a text written beyond those counts
        // is noticed too.
        for (int t = 1; t <= 20; ++t)
            for (int k = 1; k <= 20; ++k) {
                for (const auto& [slot, table] : subTables)
                    if ((TestCatalogue.*table)[t][k] != (german.*table)[t][k]) {
                        // Slots without an item are looked up with item 0, so their rows must
                        // carry 0 there to be found.
                        EXPECT_TRUE(allowed(slot, t, k, 0)) << int(slot) << " " << t << "." << k;
                    }
                for (int i = 1; i <= 20; ++i) {
                    if (TestItemTexts[t][k][i] != german.ItemTexts[t][k][i]) {
                        EXPECT_TRUE(allowed(Slot::ItemText, t, k, i)) << t << "." << k << "." << i;
                    }
                    // Kinds are only ever copied: test 2 takes those of test 1.
                    if (t != 2) {
                        EXPECT_EQ(TestItemKinds[t][k][i], german.ItemKinds[t][k][i]);
                    }
                }
            }
        for (int s = 1; s <= TestScaleCounts[2]; ++s)
            for (int i = 1; i <= TestItemCounts[2]; ++i) {
                EXPECT_EQ(TestItemKinds[2][s][i], TestItemKinds[1][s][i]) << s << "." << i;
                EXPECT_EQ(TestItemTexts[2][s][i], TestItemTexts[1][s][i]) << s << "." << i;
            }
        // Whole entries are compared here, so not a single text of these tests may change outside
        // English.
        if (!english)
            for (int t = 12; t <= 14; ++t) {
                EXPECT_EQ(TestSituationTexts[t], german.SituationTexts[t]) << t;
                EXPECT_EQ(TestScaleNames[t], german.ScaleNames[t]) << t;
                EXPECT_EQ(TestItemTexts[t], german.ItemTexts[t]) << t;
            }
        // The codes and letters a table writes are the German ones.
        for (const auto& [t, k, i] : written[Slot::ScaleCode]) EXPECT_EQ(TestScaleCodes[t][k], german.ScaleCodes[t][k]);
        for (const auto& [t, k, i] : written[Slot::SituationLetter])
            EXPECT_EQ(TestSituationLetters[t][k], german.SituationLetters[t][k]);
        for (int entry = 6; entry <= 8; ++entry) {
            // This shows just that the text changed and that the separator is in it; the exact
            // English headings are checked after the loop.
            EXPECT_NE(HelpTable[4][entry], germanHelp[entry - 6]) << entry;
            EXPECT_NE(HelpTable[4][entry].find("   \r\n"), std::string::npos) << entry;
        }
    }
    // English copies test 1's scale texts to tests 2 and 3, test 4's to 12,
    // test 6's to 13 and test 7's to 14.
    const std::pair<int, int> copies[] = {{2, 1}, {3, 1}, {12, 4}, {13, 6}, {14, 7}};
    for (const auto& [to, from] : copies)
        for (int s = 1; s <= TestScaleCounts[to]; ++s) {
            // The loop above ended with Vietnamese, so English has to be shown again before its
            // copies are compared.
            Show(1);
            EXPECT_EQ(TestScaleNames[to][s], TestScaleNames[from][s]) << to;
            EXPECT_EQ(TestScalePoles[to][s], TestScalePoles[from][s]) << to;
            EXPECT_EQ(TestScaleShortNames[to][s], TestScaleShortNames[from][s]) << to;
            EXPECT_EQ(TestScaleCodes[to][s], TestScaleCodes[from][s]) << to;
        }
    // Samples with fixed wording, which also catch rows that sit in the wrong slot. The client is
    // still the male one set above, hence "He" and "excites him".
    Show(1);
    EXPECT_EQ(TestSituationTexts[1][1], "When I am left alone with the problems by someone");
    EXPECT_EQ(TestItemTexts[1][1][1], "I feel offended");
    EXPECT_EQ(TestItemTexts[3][1][1], "I was offended");
    EXPECT_EQ(TestSituationTexts[2][1], "When I come into contact with a child");
    EXPECT_EQ(TestSituationTexts[13][1], "He");
    EXPECT_EQ(TestItemTexts[12][1][1], "Being intimate with someone excites him.");
    EXPECT_EQ(TestSituationLabels[12][1], "past sexuality (F)");
    EXPECT_EQ(TestScaleNames[15][1], "6D11.0 Negative Affectivity");
    EXPECT_EQ(TestScaleShortNames[15][1], "Negative Affectivity");
    const char* headings[] = {"To answer the test questions", "Corrections", "Change language"};
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the entry begins with the heading and its separator.
    for (int entry = 6; entry <= 8; ++entry)
        EXPECT_EQ(HelpTable[4][entry].rfind(std::string(headings[entry - 6]) + "   \r\n", 0), 0u) << entry;
}

// The expected captions are written out here instead of being taken from the code under test, so
// an accidental change to one of them fails.
TEST_F(DisplayLanguagesTest, CaptionsFontsAndDirectionOfEachLanguage)
{
    struct Case {
        int language;
        std::vector<std::string> captions;
        const char* font;
        bool rightToLeft;
    };
    // The order matters for what is covered: Vietnamese follows Arabic and Persian, so it fails if
    // the larger sizes or the reading direction stay behind from them.
    const Case cases[] = {
        {1, {"never", "sometimes", "often", "(nearly) always", "Next", "Abort", "Back", "Help"}, "Zapf Humanist 601", false},
        {2, {"jamais", "quelquefois", "souvent", "(presque) toujours", "suivant", "quitter", "retour", "Aide"},
         "Zapf Humanist 601", false},
        {3, {"nunca", "algunas veces", "a menudo", "(casi) siempre", "Siguiente", "Abortar", "Atrás", "Ayuda"},
         "Zapf Humanist 601", false},
        {4, {"não, nunca", "às vezes", "frequentemente", "(quase) sempre", "Próximo", "Abortar", "Voltar", "Ajuda"},
         "Zapf Humanist 601", false},
        {5, {"никогда", "иногда", "часто", "(почти) всегда", "следующий", "прервать", "назад", "помощь"},
         "Arial Unicode MS", false},
        {6, {"nigdy", "czasami", "często", "(prawie) zawsze", "Następny", "Zakończ", "Wstecz", "Pomoc"},
         "Arial Unicode MS", false},
        {7, {"asla", "bazen", "sıklıkla", "(neredeyse) her zaman", "sonraki", "iptal et", "geri", "Yardım"},
         "Arial Unicode MS", false},
        {8, {"أبداً", "بعض الأحيان", "غالبا", "تقريبا دائما", "متابعة", "إحباط", "عودة", "مساعدة"}, "Times New Roman",
         true},
        {9, {"هرگز", "گاهی", "غالبا", "تقریبا همیشه", "بعد", "سقط کن", "بازگشت", "کمک"}, "Times New Roman", true},
        {10, {"không bao giờ", "đôi khi", "thường xuyên", "(gần như) luôn luôn", "thêm nữa", "huỷ bỏ", "trở lại",
              "Cứu giúp"},
         "Arial Unicode MS", false},
    };
    TTestdarbietungState& f = TestdarbietungModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageNames[c.language]);
        Show(c.language);
        // Same order as the captions of a case: four answers, then Weiter, Abbrechen, Zurueck and
        // Hilfe.
        const std::vector<std::string> captions = {f.Antwort[0].Caption, f.Antwort[1].Caption, f.Antwort[2].Caption,
                                                   f.Antwort[3].Caption, f.Weiter.Caption,     f.Abbrechen.Caption,
                                                   f.Zurueck.Caption,    f.Hilfe.Caption};
        EXPECT_EQ(captions, c.captions);
        // Right to left takes larger sizes; the other languages keep the reset ones.
        const std::pair<const TRunControl*, std::pair<int, int>> sizes[] = {
            {&f.Label_Situation, {14, 18}}, {&f.Label_Reaktion, {14, 18}}, {&f.Antwort[0], {11, 14}},
            {&f.Antwort[1], {11, 14}},      {&f.Antwort[2], {11, 14}},     {&f.Antwort[3], {11, 14}},
            {&f.Weiter, {11, 14}},          {&f.Zurueck, {11, 14}},        {&f.Abbrechen, {10, 13}},
            {&f.Hilfe, {10, 13}}};
        // The first size is for left to right and the second for right to left: Weiter is expected
        // at 11 in Polish and at 14 in Persian.
        for (const auto& [control, size] : sizes) {
            EXPECT_EQ(control->FontName, c.font);
            EXPECT_EQ(control->RightToLeft, c.rightToLeft);
            EXPECT_EQ(control->FontSize, c.rightToLeft ? size.second : size.first);
        }
    }
}

TEST_F(DisplayLanguagesTest, VariantsFollowTheOpenClient)
{
    // The slots of tests 1 to 11 with a wording for a client who is not male.
    const std::map<int, std::set<SlotKey>> feminine = {
        {1, {{10, 3, 4}, {10, 3, 6}}},
        {2, {{8, 1, 3}, {10, 1, 7}, {10, 3, 4}, {10, 3, 6}}},
        {3, {{4, 10, 5}, {6, 1, 1}, {10, 3, 4}, {10, 3, 6}}},
        {4, {{10, 3, 4}, {10, 3, 6}}},
        {5, {{1, 1, 2}, {1, 7, 4}, {3, 13, 1}, {4, 10, 6}, {10, 3, 4}, {10, 3, 6}}},
        {6, {{10, 3, 4}, {10, 3, 6}}},
        {7, {{10, 3, 4}, {10, 3, 6}}},
        {8, {{1, 1, 1},  {1, 1, 2},  {1, 3, 1},   {1, 3, 3},   {1, 4, 1},   {1, 4, 4},  {1, 6, 1},  {1, 8, 3},
             {1, 9, 3},  {1, 10, 1}, {1, 11, 2},  {1, 12, 3},  {1, 13, 1},  {1, 14, 1}, {1, 17, 3}, {3, 1, 1},
             {3, 1, 2},  {3, 3, 1},  {3, 3, 3},   {3, 4, 1},   {3, 4, 4},   {3, 6, 1},  {3, 8, 3},  {3, 9, 3},
             {3, 10, 1}, {3, 11, 2}, {3, 12, 3},  {3, 14, 1},  {3, 14, 4},  {3, 17, 3}, {4, 5, 2},  {5, 7, 1},
             {9, 1, 2},  {9, 1, 4},  {10, 3, 4},  {10, 3, 6}}},
        {9, {{10, 3, 4}, {10, 3, 6}}},
        {10, {{10, 3, 4}, {10, 3, 6}}},
    };
    // Item 10.3.5 has a same-sex wording but appears in no feminine set above, so a client who is
    // not male gets its default text.
    const std::set<SlotKey> sameSex = {{10, 3, 4}, {10, 3, 5}, {10, 3, 6}};
    for (int language = 1; language <= 10; ++language) {
        SCOPED_TRACE(LanguageNames[language]);
        std::set<SlotKey> femRows, sameRows;
        for (const Row& row : RowsOf(language)) {
            // Tests above 11 are left out of the map; two of their English texts are sampled at
            // the end of this test.
            if (row.when == When::NotMale && row.test <= 11) femRows.insert({row.test, row.sub, row.item});
            if (row.when == When::MaleSameSex) sameRows.insert({row.test, row.sub, row.item});
        }
        EXPECT_EQ(femRows, feminine.at(language));
        EXPECT_EQ(sameRows, sameSex);

        struct Who {
            const char* sex;
            const char* orientation;
            bool feminineWording, sameSexWording;
        };
        // The pairs "w" with "2" and "d" with "2" show that the orientation has no effect unless
        // the sex is "m", and that "d" takes the same wording as "w".
        for (const Who& who : {Who{"m", "1", false, false}, Who{"m", "2", false, true}, Who{"w", "2", true, false},
                               Who{"d", "2", true, false}, Who{"w", "1", true, false}}) {
            SCOPED_TRACE(std::string(who.sex) + who.orientation);
            Client(who.sex, who.orientation);
            Show(language);
            for (const auto& [t, s, i] : feminine.at(language)) {
                const When when = who.feminineWording ? When::NotMale : When::Always;
                // For this client 10.3.4 and 10.3.6 carry the same-sex wording, not the default
                // expected here; the next loop checks them.
                if (who.sameSexWording && sameSex.count({t, s, i})) continue;
                EXPECT_EQ(TestItemTexts[t][s][i], RowText(language, Slot::ItemText, t, s, i, when)) << t << s << i;
            }
            for (const auto& [t, s, i] : sameSex) {
                // Same-sex wording comes first, then the feminine one where the language has it,
                // then the default. For "w" this gives the NotMale row for 10.3.4 and the Always
                // row for 10.3.5.
                const char* expected = who.sameSexWording ? RowText(language, Slot::ItemText, t, s, i, When::MaleSameSex)
                                       : who.feminineWording && feminine.at(language).count({t, s, i})
                                           ? RowText(language, Slot::ItemText, t, s, i, When::NotMale)
                                           : RowText(language, Slot::ItemText, t, s, i);
                EXPECT_EQ(TestItemTexts[t][s][i], expected) << t << s << i;
            }
        }
        // The shorter first situation of test 4 without the criminality option.
        for (bool option : {true, false}) {
            // The flag is read while the texts are prepared, so each value needs its own Show.
            CriminalityOptionFlag = option;
            Show(language);
            const char* longText = RowText(language, Slot::SituationText, 4, 1, 0);
            const char* shortText = RowText(language, Slot::SituationText, 4, 1, 0, When::CriminalityOff);
            // RowText falls back to the default row, so a table without a CriminalityOff row would
            // give the same text twice and fail here.
            EXPECT_STRNE(longText, shortText);
            EXPECT_EQ(TestSituationTexts[4][1], option ? longText : shortText);
            if (language == 1) {
                // English test 12 has the same first situation as test 4 and must change along
                // with it.
                EXPECT_EQ(TestSituationTexts[12][1], TestSituationTexts[4][1]);
            }
        }
        // Set again so that the next language starts with the option on.
        CriminalityOptionFlag = true;
    }
    Client("d", "2");
    Show(1);
    EXPECT_EQ(TestItemTexts[10][3][4], "The woman should take the lead during sex.");
    EXPECT_EQ(TestSituationTexts[13][1], "She");
    EXPECT_EQ(TestItemTexts[12][1][1], "Being intimate with someone excites her.");
    Client("m", "2");
    Show(1);
    EXPECT_EQ(TestItemTexts[10][3][4], "One should take the lead during sex.");
    EXPECT_EQ(TestItemTexts[10][3][6], "Hardcore sex is fun when the other person resists.");
}

// For test 15 the scale poles and codes must stay German in all ten languages, while names,
// situation and items change.
TEST_F(DisplayLanguagesTest, PersonalityDomainsKeepEnglishNamesAndGermanPoles)
{
    const TTestCatalogue german = German();
    Show(1);
    // Copies, since the loop below overwrites the live tables with every language.
    const TTestSubTexts englishNames = TestScaleNames, englishShort = TestScaleShortNames;
    const std::string englishSituation = TestSituationTexts[15][1], englishItem = TestItemTexts[15][1][1];
    for (int language = 1; language <= 10; ++language) {
        SCOPED_TRACE(LanguageNames[language]);
        Show(language);
        // Russian and Arabic have scale names of their own; the other languages besides English
        // show the English ones.
        const bool englishWords = language != 1 && language != 5 && language != 8;
        for (int s = 1; s <= 6; ++s) {
            EXPECT_EQ(TestScalePoles[15][s], german.ScalePoles[15][s]);
            EXPECT_EQ(TestScaleCodes[15][s], german.ScaleCodes[15][s]);
            EXPECT_NE(TestScaleNames[15][s], german.ScaleNames[15][s]);
            // Compared with itself English would always match, while englishWords is false for it.
            if (language == 1) continue;
            // Comparing two truth values tests both directions: Turkish names must equal the
            // English ones, and Russian names must differ from them.
            EXPECT_EQ(TestScaleNames[15][s] == englishNames[15][s], englishWords) << s;
            EXPECT_EQ(TestScaleShortNames[15][s] == englishShort[15][s], englishWords) << s;
        }
        if (language == 1) continue;
        EXPECT_NE(TestSituationTexts[15][1], englishSituation);
        EXPECT_NE(TestSituationTexts[15][1], german.SituationTexts[15][1]);
        EXPECT_NE(TestItemTexts[15][1][1], englishItem);
        EXPECT_NE(TestItemTexts[15][1][1], german.ItemTexts[15][1][1]);
        // The same three languages for which the first test expects one situation label.
        const bool label = language == 5 || language == 7 || language == 8;
        EXPECT_EQ(TestSituationLabels[15][1] != german.SituationLabels[15][1], label);
    }
    // The loop ended with Vietnamese, so Turkish has to be shown again for its label.
    Show(7);
    EXPECT_EQ(TestSituationLabels[15][1], "Personality problem (PID-5 BF+ M)");
}

// Sets the working tables and the open record against each other, so that the wording reveals
// which of the two was read.
TEST_F(DisplayLanguagesTest, SameSexWordingComesFromTheOpenInterview)
{
    // A case opened from the record search: the working tables are empty.
    CurrentClientSex.clear();
    WorkingAnswers[teststest::TopicI][10].clear();
    Client("m", "2");
    Show(1);
    EXPECT_EQ(TestItemTexts[10][3][4], "One should take the lead during sex.");
    EXPECT_EQ(TestItemTexts[10][3][5], "When two men get to know each other, they end up having sex at some point.");

    // Working tables left from another case do not decide either.
    CurrentClientSex = "m";
    WorkingAnswers[teststest::TopicI][10] = "2";
    // The record now says "1" while the working tables say "2"; the default wording below proves
    // that the record decides.
    Client("m", "1");
    Show(1);
    EXPECT_EQ(TestItemTexts[10][3][4], "The man should take the lead during sex.");
    CurrentClientSex.clear();
    // Emptied again so that the values planted above are not left behind.
    WorkingAnswers[teststest::TopicI][10].clear();
}

} // namespace
