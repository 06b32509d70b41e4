/*
 * Drives InitCatalogue through its inputs (option values, client age, working answers, mode flags)
 * and compares the global tables it fills with literal texts and numbers or with a copy taken
 * earlier. The fixture brings these globals to a known state and runs the initialiser before each
 * test, so a test starts from finished tables, changes an input or damages a cell, runs again and
 * looks at the result. Options reach the initialiser through a loader hook that reads OptionValues
 * instead of a file. Because the tables are shared by all tests, inputs that the fixture does not
 * reset must be put back by the test that sets them.
 */
#include "casedata/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/test_catalogue.h"
#include <cstdlib>
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "zvtest/fixed_clock.h"

namespace {

// Everything the initialiser writes that a second run must reproduce.
struct Snapshot {
    // The item catalogue is held and compared as a whole, so a table added to it is covered
    // without a change here. The label and selection tables further down are separate globals; a
    // new one needs a member, a line in Take and a line in ExpectSame.
    TItemCatalogue Items;
    TTopicTable Topics;
    Bounded<Bounded<Byte, 1, 60>, 1, 30> Selected{}, ShortForm{};
    Bounded<std::string, 1, 117> CaseStatistics{};
    Bounded<Bounded<std::string, 0, 30>, 1, 20> Synopsis{};
    Bounded<Bounded<std::string, 1, 15>, 0, 42> ProtocolValues{};
    Bounded<std::string, 1, 22> StatisticsGroups{};
    std::string SettingLegend;
};

// Copies the values and not references, so a snapshot keeps its contents while later steps
// overwrite the globals. It is built on the heap because it holds a full copy of the catalogue.
std::unique_ptr<Snapshot> Take()
{
    auto s = std::make_unique<Snapshot>();
    s->Items = ItemCatalogue;
    s->Topics = TopicTable;
    s->Selected = ItemSelected;
    s->ShortForm = ShortFormSelection;
    s->CaseStatistics = CaseStatisticsLabels;
    s->Synopsis = SynopsisLabels;
    s->ProtocolValues = ProtocolValueLabels;
    s->StatisticsGroups = StatisticsGroupNames;
    s->SettingLegend = SettingLegendText;
    return s;
}

// Each table has its own check, so a failure names the table that differs, and since EXPECT_TRUE
// does not stop the test the remaining tables are still compared. Of the topic table the names and
// the item counts take part.
void ExpectSame(const Snapshot& a, const Snapshot& b)
{
    EXPECT_TRUE(a.Items == b.Items);
    EXPECT_TRUE(a.Topics.TopicNames == b.Topics.TopicNames);
    EXPECT_TRUE(a.Topics.TopicItemCounts == b.Topics.TopicItemCounts);
    EXPECT_TRUE(a.Selected == b.Selected);
    EXPECT_TRUE(a.ShortForm == b.ShortForm);
    EXPECT_TRUE(a.CaseStatistics == b.CaseStatistics);
    EXPECT_TRUE(a.Synopsis == b.Synopsis);
    EXPECT_TRUE(a.ProtocolValues == b.ProtocolValues);
    EXPECT_TRUE(a.StatisticsGroups == b.StatisticsGroups);
    EXPECT_EQ(a.SettingLegend, b.SettingLegend);
}

// Stands in for the options file reader: interprets OptionValues the way
// the reader does, so the steps after the options load can be driven.
void LoadOptionsFromValues()
{
    // A flag is on for the exact text "1"; an empty value and "0" both turn it off.
    CriminalityOptionFlag = OptionValues[2] == "1";
    ShowContradictionsFlag = OptionValues[59] == "1";
    AcuteModesFlag = OptionValues[60] == "1";
    RegionName = OptionValues[5];
    CountryName = OptionValues[61];
    // Each place takes three consecutive values: name, code and ambulant flag. Place 1 uses 6, 7
    // and 8, place 3 uses 12, 13 and 14, and place 15 ends at 50, just before the therapy forms.
    for (int k = 1; k <= 15; ++k) {
        Places[k] = OptionValues[3 * k + 3];
        // On an empty value substr(0, 1) gives an empty string and does not throw, so a place
        // without a code is allowed.
        PlaceCodes[k] = OptionValues[3 * k + 4].substr(0, 1);
        PlaceAmbulantFlags[k] = OptionValues[3 * k + 5] == "1";
    }
    // Therapy forms are read from values 51 to 55, and the offence groups in the next line from 56
    // to 58.
    for (int k = 1; k <= 5; ++k) TherapyFormNames[k] = OptionValues[50 + k];
    for (int k = 1; k <= 3; ++k) DelictGroupNames[k] = OptionValues[55 + k];
    DelictGroupNames[4] = OptionValues[99];   // lets a test try to set group 4
}

// Criminality option on, as most tests read the forensic wording.
void SetForensicOptions() { OptionValues[2] = "1"; }

// A clean state: no case, no options, no modes.
class CatalogueTest : public ::testing::Test {
protected:
    // As a member the clock is fixed before SetUp runs the initialiser. The year bounds expected
    // below, such as 2024, depend on this date.
    zvtest::FixedClock clock{2024, 3, 7};

    // The hook is a global, so it is taken out again; otherwise code that runs after these tests
    // would still load its options from OptionValues.
    void TearDown() override { CatalogueServices().LoadUserOptions = nullptr; }

    // Clears the inputs first and runs the initialiser last, because the tables are computed from
    // what the inputs hold at that moment. The hook must be in place before the run, or the
    // forensic option would not reach CriminalityOptionFlag. WorkingItemValuesSB and
    // WorkingItemValuesFB are not reset here.
    void SetUp() override
    {
        CatalogueServices().LoadUserOptions = LoadOptionsFromValues;
        CurrentAgeYears = 0;
        FactCheckModeFlag = GlmRatingModeFlag = ShortFormFlag = false;
        for (auto& t : WorkingExtraFields)
            for (auto& i : t) i.Fill(std::string());
        OptionValues.Fill(std::string());
        RegionName.clear();
        CountryName.clear();
        Places.Fill(std::string());
        TherapyFormNames.Fill(std::string());
        DelictGroupNames.Fill(std::string());
        SetForensicOptions();
        InitCatalogue();
        InitCatalogue();
    }

    // Two runs are needed where a text is built from the options of the previous run, as the
    // country wording is: the first run loads the new option, the second writes the texts with it.
    static void Run()
    {
        InitCatalogue();
        InitCatalogue();
    }

    // Finds the topic by building the key of every item in topics 1 to 29 and comparing, so the
    // tests can name items by key and need no topic numbers. An unknown key fails the test but
    // still returns 1, a valid index, so the following lines can run.
    static std::int32_t T(const char* key)
    {
        for (std::int32_t t = 1; t <= 29; ++t)
            for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i)
                if (ItemKey(t, i) == key) return t;
        ADD_FAILURE() << key;
        return 1;
    }
    // Skips the letters and reads the rest as a decimal number, so "KA08" gives 8 despite the
    // leading zero. The key must contain a digit.
    static std::int32_t I(const char* key) { return std::atoi(key + std::string(key).find_first_of("0123456789")); }
};

TEST_F(CatalogueTest, TopicTableHoldsTheItemCountsOfEveryTopic)
{
    // Code and count are pinned for every topic because together they decide the item keys. Topic
    // 30 has no code and no items, which makes ItemIsDefined false for any item in it.
    const struct {
        int Topic;
        const char* Code;
        int Count;
    } kTopics[] = {{0, "SUM", 20}, {1, "H", 20},   {2, "F", 22},  {3, "B", 14},   {4, "Z", 14},  {5, "S", 9},
                   {6, "G", 12},   {7, "Y", 7},    {8, "KA", 8},  {9, "KV", 20},  {10, "KL", 18}, {11, "KH", 11},
                   {12, "KE", 6},  {13, "M", 8},   {14, "P", 20}, {15, "I", 14},  {16, "E", 49}, {17, "R", 8},
                   {18, "A", 8},   {19, "W", 31},  {20, "VS", 22}, {21, "VF", 47}, {22, "MSI", 8}, {23, "U", 31},
                   {24, "T", 10},  {25, "N", 20},  {26, "L", 36}, {27, "X", 39},  {28, "FC", 1}, {29, "FS", 10},
                   {30, "", 0}};
    int total = 0;
    for (const auto& t : kTopics) {
        EXPECT_EQ(TopicCodes[t.Topic], t.Code) << t.Topic;
        EXPECT_EQ(TopicItemCounts[t.Topic], t.Count) << t.Code;
        // The 20 rows of topic 0 are statistics labels and not questions, so they stay out of the
        // sum; with them it would be 543.
        if (t.Topic > 0) total += t.Count;
    }
    EXPECT_EQ(total, 523);
    EXPECT_EQ(TopicNames[30], "");
    EXPECT_EQ(TopicNames[8], "Anlaßdelikt");
    // Topic 1 has 20 items, so 21 is the first number past its end.
    EXPECT_FALSE(ItemIsDefined(1, 21));
    EXPECT_EQ(ItemKey(8, 8), "KA08");
}

TEST_F(CatalogueTest, TwoRunsLeaveEveryTableIdentical)
{
    // SetUp has already run the initialiser twice, so this copy shows the settled state that one
    // further run must reproduce.
    const auto first = Take();
    InitCatalogue();
    const auto second = Take();
    ExpectSame(*first, *second);
}

TEST_F(CatalogueTest, RestoredTablesEqualAFreshBuildAfterTheWordingChanged)
{
    const auto before = Take();

    // Damages the tables in two ways, by the wording of a later interview and by a direct write,
    // and expects a normal run to undo both.
    ApplyFollowUpWording();
    QuestionTexts[1][1] = "geändert";
    InitCatalogue();
    const auto restored = Take();
    ExpectSame(*before, *restored);

    // Without the image the next run has to build the tables anew. Comparing this result with the
    // same copy as the restored one shows that both ways lead to equal tables.
    DiscardCatalogueImage();
    InitCatalogue();
    const auto fresh = Take();
    ExpectSame(*before, *fresh);
}

TEST_F(CatalogueTest, CellsDeclaredOneByOneAreRestored)
{
    const auto before = Take();
    // Writes cells of different element types (texts, weights, signs, counts, floats) and declares
    // each after writing it, so the restore is tried on each of these types. With count 1 there
    // are 6 declarations, with 2000 there are 2005, although no more than 6 different cells are
    // touched.
    const auto writeCells = [](int count) {
        QuestionTexts[8][2] = "KA02 geändert";
        MarkCatalogueChanged(QuestionTexts[8][2]);
        DeficitArea1Weights[2][9][0] = 0;
        MarkCatalogueChanged(DeficitArea1Weights[2][9][0]);
        DeficitArea1Signs[2][9][0] = -1;
        MarkCatalogueChanged(DeficitArea1Signs[2][9][0]);
        ExtraFieldCounts[12][5] = 2;
        MarkCatalogueChanged(ExtraFieldCounts[12][5]);
        ExtraMax[25][5][1] = 9.5f;
        MarkCatalogueChanged(ExtraMax[25][5][1]);
        // The same cell declared many times over.
        for (int n = 0; n < count; ++n) {
            ItemHintTexts[3][9] = "Hinweis " + std::to_string(n);
            MarkCatalogueChanged(ItemHintTexts[3][9]);
        }
    };
    // A few cells, and more cells than are restored one by one.
    for (int count : {1, 2000}) {
        writeCells(count);
        InitCatalogue();
        ExpectSame(*before, *Take());
    }
    // A cell outside the item catalogue declares the whole of it changed.
    writeCells(1);
    // This write has no mark of its own. It comes back because the mark below names a cell of the
    // topic table, which lies outside the item catalogue.
    OptionTexts[1][1][0] = "geändert";
    TopicNames[8] = "geändert";
    MarkCatalogueChanged(TopicNames[8]);
    InitCatalogue();
    ExpectSame(*before, *Take());
#if defined(ZV_BOUNDS_CHECK)
    // The block runs in a child process, so the damaged cells do not reach the tests that follow.
    // The declared cells come first and must be accepted; the undeclared write to
    // DeficitArea2Weights has to stop the run with a message that names this table.
    EXPECT_DEATH(
        {
            writeCells(1);
            DeficitArea2Weights[2][9][0] = 3;
            InitCatalogue();
        },
        "DeficitArea2Weights was written without MarkCatalogueChanged");
#endif
}

// Telling rows: every text, option, extra field and bound as written.
TEST_F(CatalogueTest, TellingRowsReadAsWritten)
{
    // The key is for finding the item and need not match the number printed in the question: U31
    // reads "U6" and X19 starts with "IPDE". Lists are compared as far as they go, so an empty
    // list leaves the options or captions of that row unchecked, while an empty string demands an
    // empty cell.
    const struct Row {
        const char* Key;
        const char* Question;
        const char* Hint;
        std::vector<std::string> Options;   // 0.. in order; "" = not offered
        const char* FollowUp;
        int ExtraCount;
        std::vector<std::string> Extras;    // captions 1..
    } kRows[] = {
        {"H01", "H01 Wie war der Familienstand Ihrer Eltern:", "[während Ihrer Kindheit und Jugend]",
         {"waren nie als Paar zusammen", "geschieden / getrennt", "verwitwet", "eine Lebensgemeinschaft", "verheiratet"},
         "", 1, {""}},
        {"H09", "H09 Wie intensiv haben Sie sich als Kind selbst um Haustiere gekümmert?", "",
         {"überhaupt nicht", "hin und wieder", "oft, aber unregelmäßig", "regelmäßig über längere Zeit"},
         "Welches Haustier? Wie alt waren Sie? Wie wichtig war es Ihnen, sich um Ihr Tier zu kümmern?", 3,
         {"Haustier: ", "mein Alter (Beginn): ", "Bedeutung für mich: "}},
        {"F04", "F04 Wie oft haben Sie Kontakt zu Ihren Eltern (Treffen, Telefon, Brief etc.)?", "",
         {"überhaupt nicht", "im Jahr", "im Monat", "in der Woche", "täglich"},
         "Wie oft ungefähr in der angegebenen Zeitspanne?", 1, {"Häufigkeit: "}},
        {"B11", "B11 Wie oft finden Sie Ihre Arbeit langweilig?  ", "", {"nie", "manchmal", "oft", "(fast) immer"},
         "In welchen Berufen waren Sie bereits tätig? Welchen Beruf üben Sie jetzt aus?", 2, {}},
        {"Z07", "Z07 Womit beschäftigen Sie sich in der Freizeit? In welchen Vereinen oder Gruppen?", "",
         {"", "pro Monat", "pro Woche", "pro Tag"}, "Freizeitbeschäftigung 7:", 3,
         {"Welche Beschäftigung: ", "In welchem Alter begonnen: ", "Wieviele Stunden: "}},
        {"G02", "G02 Wie hoch ist momentan Ihr monatliches Einkommen insgesamt?", "Euro", {},
         "Woher beziehen Sie Ihr monatliches Einkommen?", 8,
         {"Erspartes: ", "Schwarzarbeit: ", "Wohn-, Taschengeld, Rente: ", "Arbeitslosengeld II (Bürgergeld): ",
          "Arbeitslosengeld I: ", "Lohn oder Gehalt: ", "Selbständige Tätigkeit: ", "Aktien, Vermietung etc.: "}},
        {"KV09", "KV09 Wofür wurden Sie zum ersten Mal vom Gericht verurteilt?", "[Mehrfachantworten möglich]",
         {"Ordnungswidrigkeiten / Leistungserschleichung", "Fahren ohne Führerschein / kein Unterhalt"},
         "Meine erste Vorstrafe:", 3, {"Lebensjahr: ", "meine Tat: ", "Urteil: "}},
        {"KE03", "KE03 Wurden Sie vorzeitig entlassen?", "",
         {"nein, ich war bis Strafende inhaftiert", "ja, zwischen 2/3 und Strafende (\"Reststrafe\")"}, "", 1, {}},
        {"E08", "E08 Angaben zum 1. Kind: Dauer Ihrer Beziehung zum anderen Elternteil:", "Jahre", {}, "", 1, {}},
        {"E33", "E33 Bitte notieren Sie Angaben zu Ihren weiteren Kindern:", "", {},
         "Wie heißen sie? Wie alt sind sie? Wo leben sie? Welchen Kontakt haben sie zu Ihnen?", 6,
         {"Vornamen: ", "Alter: ", "Wohnaufenthalt: ", "Kontakt: ", "Todesursache: ", "Lebend: "}},
        {"W30", "W30 Was sind Ihre persönlichen Fähigkeiten und Stärken, die Ihnen dabei helfen?", "", {}, "", 8,
         {"    1. ", "    2. ", "    3. ", "    4. ", "    5. ", "    6. ", "    7. ", "    8. "}},
        {"VF02", "VF02 In welcher Form fanden die Therapie im Beurteilungszeitraum überwiegend statt?", "",
         {"keine Therapie (z.B. KG oder Beendigungsphase)", "Einzeltherapie", "Gruppe G", "Gruppe A",
          "Familientherapie", "Sonstige"},
         "Welcher Evaluationsstufe entspricht dies im gewählten Setting?", 1, {"Evaluationsstufe Setting: "}},
        {"MSI03", "MSI Vergewaltigung - Gesamtwert", "[wird automatisch berechnet]", {}, "", 5,
         {"Phantasien: ", "Herumsuchen: ", "sex. Übergriffe: ", "erschwerter sex. Angriff: ", "Sado-Masochismus: "}},
        {"U31", "U6 Was möchten Sie zum Thema \"Übergangsmanagement\" ergänzen?", "", {}, "", 4, {}},
        {"N03", "N03 Wieviele Einträge sind in das BZR während des Katamnesezeitraums hinzugekommen?", "", {},
         "Wieviele Einträge davon beziehen sich auf einschlägige Rückfälle?", 1, {""}},
        {"X19", "IPDE narzißtisch-paranoid", "", {}, "", 1, {}},
        {"FS10", "FS10 Wirkt der Klient auf mich gefährlich oder rückfallgefährdet?", "",
         {"grün (keine Gefahr)", "gelb (latente Selbst- oder Fremdgefährdung)",
          "orange (akute Gefährdung Dritter, Rückfallgefahr)", "rot (akute Gefährdung des Therapeuten)"},
         "Wenn gelb, orange oder rot: Seit wann? Warum? Bis wann?", 4,
         {"Festlegung am:", "Anlaß, Gründe:", "Aufhebung am:", "Anlaß, Gründe:"}},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.Key);
        const auto t = T(r.Key), i = I(r.Key);
        EXPECT_EQ(QuestionTexts[t][i], r.Question);
        EXPECT_EQ(ItemHintTexts[t][i], r.Hint);
        // Options count from 0, the answer digit: for H01, k = 4 is "verheiratet". Extra field
        // captions count from 1, hence the f + 1 further down.
        for (std::size_t k = 0; k < r.Options.size(); ++k) EXPECT_EQ(OptionTexts[t][i][k], r.Options[k]) << k;
        EXPECT_EQ(FollowUpQuestions[t][i], r.FollowUp);
        EXPECT_EQ(ExtraFieldCounts[t][i], r.ExtraCount);
        for (std::size_t f = 0; f < r.Extras.size(); ++f) EXPECT_EQ(ExtraFieldLabels[t][i][f + 1], r.Extras[f]) << f;
    }
    EXPECT_EQ(ItemLabels[T("L15")][15], "L08 Erste schulische Erfahrungen: Höhe- und Tiefpunkte");
    EXPECT_EQ(ItemLabels[T("W03")][3], "W02_2 Handlungsbedarf: psychische Stabilität");
    // The last index selects the part of the item: 0 is the item itself, as for H01 below, and
    // higher numbers are its extra fields.
    EXPECT_EQ(DerivedVariableLabels[T("KA02")][2][3], "KA02_3 Alter Klient zum Tatzeitpunkt");
    // The number in a label is part of its text and can differ from the index: part 2 of Z05 reads
    // "Z05_1", and E15 reads "E03_2". Code that needs the cell must use the indexes and not parse
    // the label.
    EXPECT_EQ(DerivedVariableLabels[T("Z05")][5][2], "Z05_1 Alter Beginn Freizeitbeschäftigung 05");
    EXPECT_EQ(DerivedVariableLabels[T("E15")][15][2], "E03_2 Alter 3. Kind");
    EXPECT_EQ(DerivedVariableLabels[T("G02")][2][4], "G02_4 Einkommensquelle Arbeitslosengeld II (Bürgergeld): ");
    EXPECT_EQ(DerivedVariableLabels[T("H01")][1][0], "H01 Familienstand der Eltern");
    EXPECT_EQ(ExtraFieldDefaults[T("G02")][2][8], "0");
    EXPECT_EQ(ItemChoiceCaptions[T("N15")][15][0], "Angabe konnte nicht ermittelt werden");
    EXPECT_EQ(ItemChoiceCaptions[T("FC01")][1][1], "Alle offenen Fehlerchecks als plausibel bestätigen");
}

TEST_F(CatalogueTest, BoundsFollowTheClientsAgeAndTheYear)
{
    // No case loaded: every bound written as age is 0.
    EXPECT_EQ(OpenMin[1][17], 0.0f);
    // With age 0 the bounds collapse to 0, while the default of S01 becomes the text "777" in
    // place of an age.
    EXPECT_EQ(OpenMax[1][17], 0.0f);
    EXPECT_EQ(ExtraMax[4][1][2], 0.0f);
    EXPECT_EQ(ExtraFieldDefaults[5][1][3], "777");

    CurrentAgeYears = 40;
    // One run is enough here, since the age is read directly and does not pass through the
    // options.
    InitCatalogue();
    // 40 - 14 = 26.
    EXPECT_EQ(OpenMax[3][10], 26.0f);            // B10: age-14
    EXPECT_EQ(ExtraMax[4][1][2], 40.0f);         // Z01 age of starting
    EXPECT_EQ(ExtraMin[4][1][3], 0.1f);          // Z01 hours per unit
    EXPECT_EQ(ExtraMax[5][1][3], 41.0f);         // S01 until the age of: age+1
    EXPECT_EQ(ExtraFieldDefaults[5][1][3], "40");
    // Year of birth plus 14, taken from the fixed clock: 2024 - 40 + 14 = 1998.
    EXPECT_EQ(ExtraMin[12][1][3], 1998.0f);      // KE01 year the client turned 14
    EXPECT_EQ(ExtraMax[12][1][3], 2024.0f);
    EXPECT_EQ(ExtraMax[1][9][2], 18.0f);         // fixed bounds stay
    // A missing value as upper bound means that there is none, so code that compares with it must
    // test IsMissing first.
    EXPECT_TRUE(IsMissing(OpenMax[1][6]));       // H06 1..unbounded
    EXPECT_EQ(OpenMin[1][6], 1.0f);
    CurrentAgeYears = 0;
}

TEST_F(CatalogueTest, LeisureItemsOfferOptionsOneToThreeOnly)
{
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ItemTypes[4][i], ItemTypeChoiceNumber);
        // Options 0 and 4 are empty, so ItemOffersOption refuses the digits '0' and '4' for these
        // items and accepts '3'.
        EXPECT_EQ(OptionTexts[4][i][0], "");
        EXPECT_EQ(OptionTexts[4][i][3], "pro Tag");
        EXPECT_EQ(OptionTexts[4][i][4], "");
        EXPECT_EQ(ItemChoiceCaptions[4][i][1], "Ich habe weitere Freizeitbeschäftigungen");
    }
    EXPECT_EQ(FactCheckable[4][3], 1);
    EXPECT_EQ(FactCheckable[4][4], 0);
}

TEST_F(CatalogueTest, ChildCaptionsNameTheChildOfTheCurrentCase)
{
    // Without a name the caption keeps the blank that would follow it. The name is read from extra
    // field 1 of the child's item at the time of the run, so a changed name appears after the next
    // InitCatalogue.
    EXPECT_EQ(ItemChoiceCaptions[16][3][0], " ist bereits gestorben");
    WorkingExtraFields[16][3][1] = "Lena";
    WorkingExtraFields[16][27][1] = "Tim";
    InitCatalogue();
    EXPECT_EQ(ItemChoiceCaptions[16][3][0], "Lena ist bereits gestorben");
    EXPECT_EQ(ItemChoiceCaptions[16][3][1], "Lena lebt");
    EXPECT_EQ(ItemChoiceCaptions[16][27][1], "Tim lebt");
    // Item 33 stands for the further children together, and its caption starts without the blank
    // of the captions that carry a name.
    EXPECT_EQ(ItemChoiceCaptions[16][33][0], "ist bereits gestorben");
}

TEST_F(CatalogueTest, GoodLivesItemsShareOneDefinition)
{
    // The items are listed by key because their place in the topic varies: F has two of them, 21
    // and 22, and I12 is followed by two more items. An item that joins the group has to be added
    // here.
    const char* keys[] = {"H20", "F21", "F22", "B14", "Z14", "S09", "G12", "Y07",
                          "KA08", "M08", "P20", "I12", "E49", "R08", "A08", "W31"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const auto t = T(key), i = I(key);
        EXPECT_EQ(GlmItem[t][i], 1);
        EXPECT_EQ(ItemTypes[t][i], ItemTypeMultipleChoice);
        EXPECT_EQ(GmScaling[t][i], GmScalingMean);
        EXPECT_EQ(FactCheckable[t][i], 1);
        EXPECT_EQ(ExtraFieldCounts[t][i], 3);
        EXPECT_EQ(OptionTexts[t][i][3], "äußerst wichtig");
        // Options run from 0 to 3, so the cell after the last one must be empty.
        EXPECT_EQ(OptionTexts[t][i][4], "");
        EXPECT_EQ(DeficitArea1Signs[t][i][0], -1);
        EXPECT_EQ(DeficitArea1Weights[t][i][0], 1.0);
        EXPECT_EQ(FourthAreaSigns[t][i][0], +1);
        EXPECT_EQ(FourthAreaWeights[t][i][0], 2.0);
        EXPECT_EQ(DeficitArea2Weights[t][i][0], 2.5);
    }
    EXPECT_EQ(GoodLivesScaleLabels[7], "GM");
    EXPECT_EQ(DerivedVariableLabels[19][31][1], "GLM RDQ ");
}

TEST_F(CatalogueTest, ScoringKeysOfTheTellingRows)
{
    // Two states must be kept apart. A missing sign always comes with a missing weight in these
    // rows, whereas sign 0 comes with a real number, as in H05 with 0 and 0. Comp is the part of
    // the item, so F02 is scored separately for its parts 1 and 2.
    const struct {
        const char* Key;
        int Comp;
        int D1Sign, RSign, D2Sign;
        double D1, R, D2;
    } kKeys[] = {
        {"H01", 0, -1, +1, MissingValue, 2, 2, MissingValueD},
        {"H05", 0, 0, +1, +1, 0, 1, 4},
        {"H17", 0, -1, MissingValue, MissingValue, 13, MissingValueD, MissingValueD},
        {"F02", 1, 0, +1, MissingValue, 0, 2, MissingValueD},
        {"F02", 2, +1, 0, MissingValue, 1, 0, MissingValueD},
        {"S01", 0, MissingValue, -1, +1, MissingValueD, 49, 360},
        {"G02", 0, -1, +1, +1, 750, 1499, 9999},
        {"KA02", 3, -1, MissingValue, +1, 35, MissingValueD, 55},
        {"KV09", 1, -1, MissingValue, +1, 25, MissingValueD, 59},
        {"MSI01", 1, -1, +1, MissingValue, 24, 27, MissingValueD},
        {"FS10", 0, +1, -1, MissingValue, 1, 1, MissingValueD},
    };
    for (const auto& k : kKeys) {
        SCOPED_TRACE(std::string(k.Key) + "/" + std::to_string(k.Comp));
        const auto t = T(k.Key), i = I(k.Key);
        EXPECT_EQ(DeficitArea1Signs[t][i][k.Comp], k.D1Sign);
        EXPECT_EQ(ResourceAreaSigns[t][i][k.Comp], k.RSign);
        EXPECT_EQ(DeficitArea2Signs[t][i][k.Comp], k.D2Sign);
        EXPECT_EQ(DeficitArea1Weights[t][i][k.Comp], k.D1);
        EXPECT_EQ(ResourceAreaWeights[t][i][k.Comp], k.R);
        EXPECT_EQ(DeficitArea2Weights[t][i][k.Comp], k.D2);
    }
    // Open items carry no keys.
    EXPECT_EQ(DeficitArea1Signs[1][7][0], MissingValue);
    EXPECT_EQ(ResourceAreaSigns[1][7][0], MissingValue);
}

TEST_F(CatalogueTest, WithoutOptionsTheDefaultsApplyAfterTheTextsWereBuiltForensic)
{
    // SetUp left the tables in the forensic wording; clearing all values now makes the criminality
    // flag false and lets the defaults fill the empty names.
    OptionValues.Fill(std::string());
    InitCatalogue();
    EXPECT_FALSE(CriminalityOptionFlag);
    EXPECT_FALSE(ShowContradictionsFlag);
    EXPECT_FALSE(AcuteModesFlag);
    EXPECT_FALSE(RiskListMenuVisible);
    EXPECT_EQ(Places[1], "meine Praxis");
    EXPECT_EQ(PlaceCodes[1], "p");
    EXPECT_TRUE(PlaceAmbulantFlags[1]);
    EXPECT_EQ(Places[2], "meine Station");
    EXPECT_EQ(PlaceCodes[2], "s");
    EXPECT_FALSE(PlaceAmbulantFlags[2]);
    EXPECT_EQ(RegionName, "meinem Bundesland");
    EXPECT_EQ(CountryName, "Deutschland");
    // This text is joined from the region name after the options are loaded, so the default region
    // shows up in the same run.
    EXPECT_EQ(OptionTexts[29][2][1], "außerhalb von meinem Bundesland");
    // The ambulant flag decides where a place is offered: the station, flag off, becomes option 1
    // of item 4, and the practice, flag on, option 1 of item 5.
    EXPECT_EQ(OptionTexts[29][4][1], "meine Station");
    EXPECT_EQ(OptionTexts[29][5][1], "meine Praxis");
    EXPECT_EQ(OptionTexts[21][2][4], "Familientherapie");
    EXPECT_EQ(DelictGroupNames[2], "Sexualdelikt");
}

TEST_F(CatalogueTest, GeneralClienteleWordingComesAndGoesWithTheOption)
{
    OptionValues[2] = "0";
    // A single run switches the wording, because it is applied after the options are loaded.
    InitCatalogue();
    EXPECT_EQ(TopicNames[11], "Krankenhausaufenthalt/Unterbringung");
    EXPECT_EQ(QuestionTexts[11][1], "KH01 Wie oft befanden Sie sich in Ihrem Leben in einer stationären Unterbringung?");
    EXPECT_EQ(ItemLabels[25][3], "N03 Zahl weiterer Registereinträge");
    EXPECT_EQ(OptionTexts[24][8][2], "Auslaufen der Erpobungszeit ");
    // The switch changes more than texts: this count goes from 3 to 1, and the sign checked next
    // from 0 to +1. Each such cell must return when the option comes back.
    EXPECT_EQ(ExtraFieldCounts[29][6], 1);
    EXPECT_EQ(ResourceAreaSigns[11][4][0], +1);
    EXPECT_EQ(DeficitArea2Signs[11][4][0], +1);
    EXPECT_EQ(TestSituationTexts[4][1], "In meiner Vergangenheit:");
    // Forensic entries are emptied and not removed, so the other groups keep their index, as group
    // 3 does below.
    EXPECT_EQ(ComparisonGroupNames[4], "");
    EXPECT_EQ(ComparisonGroupNames[3], "Frauen allgemein");
    EXPECT_EQ(StatisticsGroupNames[8], "");
    EXPECT_EQ(CaseStatisticsLabels[15], "");
    EXPECT_EQ(CaseStatisticsLabels[31], "Stationär Untergebracht");
    EXPECT_EQ(SynopsisLabels[11][1], "");
    EXPECT_EQ(SynopsisLabels[13][1], "");
    // The derived variable label keeps its forensic text even with the option off.
    EXPECT_EQ(DerivedVariableLabels[11][1][0], "KH01 Zahl bisheriger Freiheitsstrafen");

    OptionValues[2] = "1";
    InitCatalogue();
    EXPECT_EQ(TopicNames[11], "Freiheitsentzug");
    EXPECT_EQ(QuestionTexts[11][1], "KH01 Wie oft wurden Sie in Ihrem Leben zu einer Freiheitsstrafe verurteilt?");
    EXPECT_EQ(ExtraFieldCounts[29][6], 3);
    EXPECT_EQ(ResourceAreaSigns[11][4][0], 0);
    EXPECT_EQ(ComparisonGroupNames[4], "Gesamtstichprobe Straftäter");
    EXPECT_EQ(CaseStatisticsLabels[15], "Gewaltdelikt");
    EXPECT_TRUE(RiskListMenuVisible);
}

TEST_F(CatalogueTest, CountryOptionIsNormalisedAndDecidesTheLanguageWording)
{
    // The short form is turned into the full name, and the texts use that name: A03 ends in
    // "Schweiz" and not in "CH".
    OptionValues[61] = "CH";
    Run();
    EXPECT_EQ(CountryName, "Schweiz");
    EXPECT_TRUE(MultilingualCountryFlag);
    EXPECT_EQ(OptionTexts[18][1][0], "Schweiz");
    EXPECT_EQ(ItemLabels[18][3], "A03 Dauer des Aufenthaltes in Schweiz");
    EXPECT_EQ(QuestionTexts[18][7], "A07 Wie gut beherrschen Sie die deutsche Sprache?");
    EXPECT_EQ(QuestionTexts[3][3], "B03 Welche Note hatten Sie meistens in Deutsch?");

    OptionValues[61] = "Frankreich";
    Run();
    EXPECT_FALSE(MultilingualCountryFlag);
    EXPECT_EQ(QuestionTexts[18][7], "A07 Wie gut beherrschen Sie die Landessprache in Frankreich?");
    EXPECT_EQ(QuestionTexts[3][3], "B03 Welche Note hatten Sie meistens in Ihrer Muttersprache?");

    // A client from abroad (origin option 1) in a German-speaking country.
    OptionValues[61] = "";
    // An empty country option falls back to Deutschland, so the country flag is true here. The
    // origin answer alone clears LanguageItemFlag, and B03 then asks for the native language. The
    // answer is set in both value tables.
    WorkingItemValuesSB[18][1][0] = 1;
    WorkingItemValuesFB[18][1][0] = 1;
    Run();
    EXPECT_TRUE(MultilingualCountryFlag);
    EXPECT_FALSE(LanguageItemFlag);
    EXPECT_EQ(QuestionTexts[3][3], "B03 Welche Note hatten Sie meistens in Ihrer Muttersprache?");
    // SetUp does not reset these answers, so without this the origin would change the wording in
    // later tests.
    WorkingItemValuesSB[18][1][0] = MissingValueD;
    WorkingItemValuesFB[18][1][0] = MissingValueD;
}

TEST_F(CatalogueTest, OptionsShapeLabelTables)
{
    // Value 12 is the name of place 3 (3 * 3 + 3), and value 14 its ambulant flag (3 * 3 + 5).
    OptionValues[12] = "Tagesklinik Nord";   // place 3
    OptionValues[14] = "1";
    OptionValues[56] = "Gewalt";
    OptionValues[99] = "Mein Name";         // offence group 4 is not an option
    InitCatalogue();
    // One place feeds several tables, and some of them add "(Region)" before the name while others
    // show it plain. A renamed place therefore has to reach every one of these cells.
    EXPECT_EQ(AppointmentTypeLabels[5], "- (Region) Tagesklinik Nord");
    EXPECT_EQ(CaseStatisticsLabels[54], "- Tagesklinik Nord");
    EXPECT_EQ(CaseStatisticsLabels[85], "- (Region) Tagesklinik Nord");
    EXPECT_EQ(OptionTexts[29][5][2], "Tagesklinik Nord");
    // The loader did store "Mein Name" in group 4, so this text shows that the initialiser writes
    // the fixed name after the options are loaded.
    EXPECT_EQ(DelictGroupNames[4], "Ohne Tatvorwurf");
    EXPECT_EQ(ItemLabels[0][8], "Gewalt");
    EXPECT_EQ(StatisticsGroupNames[7], "Therapieteilnehmer: Gewalt");
    EXPECT_EQ(ItemLabels[0][1], "Zahl der Termine");
    EXPECT_EQ(DerivedVariableLabels[0][1][0], "Termine");
    // The legend is assembled with the names of the therapy forms. None is set here, so the five
    // default names appear, and a changed default name must be changed here too.
    EXPECT_EQ(SettingLegendText,
              "a - aufsuchend, b - ambulant, h - intramural; E - Einzeltherapie; G - Gruppe G; A - Gruppe A; "
              "F - Familientherapie; T - Sonstige; I - Fallbesprechung; 0 - Bezugstherapeut, 1 Cotherapeut, "
              "2 BWH, 3 FA, 4 JVA, 5 Sonstige");
    EXPECT_EQ(RelapseCriteriaLabels[5], "Terminprotokoll: Rückfallverdacht");
    EXPECT_EQ(ClientListTable[12][0], "zuständige amb. Einrichtung ");
}

TEST_F(CatalogueTest, ItemSelectionSurvivesTheRatingModes)
{
    ItemSelected[1][1] = 0;
    // In the fact check mode the run leaves the user's selection alone, so the 0 survives; once
    // the mode is off, the next run selects the item again.
    FactCheckModeFlag = true;
    InitCatalogue();
    EXPECT_EQ(ItemSelected[1][1], 0);
    FactCheckModeFlag = false;
    InitCatalogue();
    EXPECT_EQ(ItemSelected[1][1], 1);
    EXPECT_EQ(ShortFormSelection[1][3], 1);    // listed
    EXPECT_EQ(ShortFormSelection[1][7], 0);
    // Item 36 is the last of topic L, so the selection has to reach the end of the topic.
    EXPECT_EQ(ShortFormSelection[26][36], 1);  // whole topic L
}

// The label tables are kept from run to run while their options stay; a
// marked change brings their texts back, and the checked build stops at a
// table written without the mark.
TEST_F(CatalogueTest, LabelTablesAreKeptWhileTheirOptionsStay)
{
    // Writes straight into two label tables. The call without an argument then declares everything
    // changed, so the next run refills them although no option differs.
    ContactTypeNames[2] = "geändert";
    StatisticsGroupNames[2] = "geändert";
    MarkCatalogueChanged();
    InitCatalogue();
    EXPECT_EQ(ContactTypeNames[2], "Präsenz");
    EXPECT_EQ(StatisticsGroupNames[2], "Therapieteilnehmer: insgesamt");
    EXPECT_EQ(SynopsisLabels[15][9], "Präsenz");

    // No mark is needed here: the therapy form is one of the remembered inputs, and a new value
    // alone makes the label tables count as out of date. Clearing it again brings back the default
    // name in the same way.
    OptionValues[51] = "Einzelgespräch";
    InitCatalogue();
    EXPECT_EQ(StatisticsGroupNames[10], "Therapieteilnehmer: Einzelgespräch");
    EXPECT_EQ(AppointmentTypeLabels[18], "* Einzelgespräch");
    OptionValues[51].clear();
    InitCatalogue();
    EXPECT_EQ(StatisticsGroupNames[10], "Therapieteilnehmer: Einzeltherapie");
#if defined(ZV_BOUNDS_CHECK)
    // With the options unchanged the label tables are kept, so the run would leave this write in
    // place; the verification finds the difference and stops. The write happens in a child process
    // and does not affect this one.
    EXPECT_DEATH(
        {
            CaseStatisticsLabels[1] = "geändert";
            InitCatalogue();
        },
        "CaseStatisticsLabels was written without MarkCatalogueChanged");
#endif
}

// A label cell written on its own comes back with the next run, also when
// it was written twice or when the options changed in between.
TEST_F(CatalogueTest, LabelCellsWrittenOneByOneAreRestored)
{
    InitCatalogue();
    // These are copies, so they keep the original texts while the cells are overwritten.
    const std::string first = SynopsisLabels[17][3], second = SynopsisLabels[11][1];
    SetLabelCell(SynopsisLabels[17][3], first + " (teilweise)");
    // The second write must not replace the remembered original: the run has to return to the text
    // before the first write, and not to the one ending in "(teilweise)".
    SetLabelCell(SynopsisLabels[17][3], "noch einmal");
    SetLabelCell(SynopsisLabels[11][1], "Neues Delikt");
    EXPECT_EQ(SynopsisLabels[17][3], "noch einmal");
    InitCatalogue();   // the verification of the checked build passes
    EXPECT_EQ(SynopsisLabels[17][3], first);
    EXPECT_EQ(SynopsisLabels[11][1], second);

    SetLabelCell(SynopsisLabels[17][3], "geändert");
    // Now the options differ as well, so the whole tables are due for a refill. The cell must end
    // with its original text on this way too.
    OptionValues[51] = "Einzelgespräch";
    InitCatalogue();
    EXPECT_EQ(SynopsisLabels[17][3], first);
    OptionValues[51].clear();
    SetLabelCell(SynopsisLabels[17][3], "geändert");
    // Combines a single cell write with a mark for all label tables, again expecting the original
    // text.
    MarkLabelTablesChanged();
    InitCatalogue();
    EXPECT_EQ(SynopsisLabels[17][3], first);
}

TEST_F(CatalogueTest, FollowUpWordingLastsUntilTheNextRun)
{
    // Applying the wording twice must give the same result as once, so a caller need not know
    // whether it is already in force.
    ApplyFollowUpWording();
    ApplyFollowUpWording();
    EXPECT_EQ(TopicNames[8], "Neues Delikt");
    EXPECT_EQ(QuestionTexts[8][1], "KA01 Gibt es einen neuen Tatvorwurf (Anzeige/Anklage) gegen Sie?");
    EXPECT_EQ(ExtraFieldCounts[5][1], 1);
    // The later interview reduces S01 from three extra fields to one, and the bound of field 2 is
    // cleared along with it.
    EXPECT_TRUE(IsMissing(ExtraMax[5][1][2]));
    EXPECT_EQ(OptionTexts[5][1][0], "überhaupt nicht");
    // Items that the later interview leaves out are deselected; the next plain run selects them
    // again, as checked for B02 below.
    EXPECT_EQ(ItemSelected[3][2], 0);
    EXPECT_EQ(ItemSelected[18][1], 0);

    InitCatalogue();
    EXPECT_EQ(TopicNames[8], "Anlaßdelikt");
    EXPECT_EQ(QuestionTexts[8][1],
              "KA01 Wie ist der Stand des Gerichtsverfahrens zum Delikt, das den Anlaß für Ihre Therapie bildet?");
    EXPECT_EQ(ExtraFieldCounts[5][1], 3);
    EXPECT_EQ(ItemSelected[3][2], 1);

    // With the fact check mode on, the new wording is still written but the selection stays as it
    // was, so B02 remains selected.
    FactCheckModeFlag = true;
    ApplyFollowUpWording();
    EXPECT_EQ(ItemSelected[3][2], 1);
    EXPECT_EQ(QuestionTexts[5][1], "S01 Wieviel Bier trinken Sie in letzter Zeit?");
    FactCheckModeFlag = false;
    // Runs once more with the mode off, so the tables are left in the wording of the first
    // interview.
    InitCatalogue();
}

} // namespace
