/*
 * Checks the prognosis scale and evaluation label tables against literal German texts, indicator
 * counts and the empty slots after the last entry. The fixture tests only read the global tables
 * after InitTestCatalogue has restored them. The last test does without the fixture: it builds the
 * item catalogue, edits it in place and follows the edits through key removal and prefixing into
 * the indicator labels. Since those tables are shared by the whole process, it ends by building
 * the German catalogue again.
 */
#include "casedata/catalogue/prognosis_catalogue.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"

namespace {

class PrognosisCatalogueTest : public ::testing::Test {
protected:
    // Runs before each TEST_F, so these tests do not depend on their order.
    void SetUp() override { InitTestCatalogue(); }
};

TEST_F(PrognosisCatalogueTest, ElevenScalesWithCodesNamesAndIndicatorCounts)
{
    struct Row {
        const char* code;
        int indicators;
    };
    const Row rows[] = {{"LSI-R", 54}, {"PP", 14},  {"KE", 17},  {"Static", 12}, {"RSP", 8},  {"ESF", 15},
                        {"SIHB", 24},  {"DRP", 56}, {"GLM", 24}, {"RBI", 15},    {"CPORT", 7}};
    // The catalogue tables count from 1 and the plain array from 0, hence rows[k - 1]: scale 8 is
    // compared with rows[7], DRP with 56 indicators.
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(PrognosisScaleCodes[k], rows[k - 1].code);
        EXPECT_EQ(PrognosisIndicatorCounts[k], rows[k - 1].indicators);
        EXPECT_FALSE(PrognosisScaleNames[k].empty());
        EXPECT_FALSE(PrognosisScaleAltNames[k].empty());
    }
    // The hex escape ends at the R because R is no hex digit; a following letter from A to F would
    // be read as part of the escape.
    EXPECT_EQ(PrognosisScaleNames[1], "Level of Service Inventory\xE2\x80\x93Revised: Allgemeines Rückfallrisiko");
    EXPECT_EQ(PrognosisScaleAltNames[1], "Allgemeines Rückfallrisiko (nach LSI-R)");
    EXPECT_EQ(PrognosisScaleAltNames[2], PrognosisScaleNames[2]);
    EXPECT_EQ(PrognosisScaleAltNames[10], "Risikobelastung");
    EXPECT_TRUE(PrognosisScaleNames[7].starts_with("Sozialintegrativer Handlungsbedarf (nach "));
    EXPECT_TRUE(PrognosisScaleNames[7].ends_with(")"));
}

TEST_F(PrognosisCatalogueTest, IndicatorLabelsFillExactlyTheCountedSlots)
{
    // Checks both directions: scale 2 counts 14 indicators, so slots 1 to 14 must be filled and 15
    // to 60 empty. Scale 8 cannot be checked here because its copied labels are taken over even
    // when empty, whereas scales 6 and 7 then keep their built text.
    for (int k = 1; k <= 11; ++k) {
        if (k == 8) continue;   // its first 52 labels come from the anamnesis catalogue
        for (int j = 1; j <= 60; ++j)
            EXPECT_EQ(PrognosisIndicatorLabels[k][j].empty(), j > PrognosisIndicatorCounts[k]) << k << "/" << j;
    }
    EXPECT_EQ(PrognosisIndicatorLabels[1][1], "Mindestens 1 Vorstrafe");
    // The double blank belongs to the expected text; the comparison is exact.
    EXPECT_EQ(PrognosisIndicatorLabels[1][44], "Gesundheitliche  Probleme wg. Drogenkonsum");
    EXPECT_EQ(PrognosisIndicatorLabels[1][54], "Gegen Hilfe eingestellt");
    EXPECT_EQ(PrognosisIndicatorLabels[6][9], "Mangelhafte Problemlösebereitschaft");
    EXPECT_EQ(PrognosisIndicatorLabels[6][15], "Mangelhafte Empathie");
    EXPECT_EQ(PrognosisIndicatorLabels[7][1], "Gesundheit");
    EXPECT_EQ(PrognosisIndicatorLabels[7][24], "Mitgliedschaft in Vereinen/Gemeinden");
    // Indicators 53 to 56 lie behind the 52 copied ones, so they can be checked without the item
    // catalogue.
    EXPECT_EQ(PrognosisIndicatorLabels[8][53], "Therapieteilnahme");
    EXPECT_EQ(PrognosisIndicatorLabels[8][56], "Rückfälligkeit während der Therapie / Fortbestehen der Anlaßproblematik");
    EXPECT_EQ(PrognosisIndicatorLabels[8][57], "");
    EXPECT_EQ(PrognosisIndicatorLabels[11][7],
              "Dominanz von Jungen in Nacktbildern und sonstigen Darstellungen von Kindern");
}

TEST_F(PrognosisCatalogueTest, TrendWordsRunFromFallingToRising)
{
    EXPECT_EQ(TrendWord(0), "gleichbleibend");
    EXPECT_EQ(TrendWord(-5), "abfallend");
    EXPECT_EQ(TrendWord(5), "aufsteigend");
    EXPECT_EQ(TrendWord(-4), "abfallend, am Ende aufsteigend");
    EXPECT_EQ(TrendWord(6), "");
    EXPECT_EQ(TrendWord(-6), "");
    // Code 0 is stored at 0 + 6 = 6, the middle of the eleven words.
    EXPECT_EQ(TrendWords[6], "gleichbleibend");
    EXPECT_EQ(TrendLegend[2], "gleichbleibender Trend: 0 durchweg, 1 mit Höhen, -1 mit Tiefen, +/-2 mit Höhen und Tiefen");
}

TEST_F(PrognosisCatalogueTest, TrendSymbolsOfEveryClassAndOfOtherValues)
{
    const std::string dash = "\u2013";
    // Classes 2 and -2 share one symbol, so a symbol cannot be turned back into its class. The
    // last row holds a fraction and values beyond -5..+5, which must give an empty text.
    const struct { double trend; std::string symbol; } cases[] = {
        {5, "+++"}, {4, "++ " + dash}, {3, "+\\/+"}, {2, "=~="}, {1, "=+="}, {0, "==="},
        {-1, "=" + dash + "="}, {-2, "=~="}, {-3, dash + " /\\ " + dash}, {-4, dash + " " + dash + " +"},
        {-5, dash + " " + dash + " " + dash},
        {2.5, ""}, {6, ""}, {-6, ""}, {56789, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrendSymbol(c.trend), c.symbol) << c.trend;
    EXPECT_EQ(TrendSymbol(4), "++ \xE2\x80\x93");   // the en dash in UTF-8
}

TEST_F(PrognosisCatalogueTest, MethodSuggestionsOfSharedTopicsAndEmptySlots)
{
    EXPECT_EQ(TopicMethodSuggestions[20], TopicMethodSuggestions[21]);
    EXPECT_EQ(TopicMethodSuggestions[20], "\"Bilanzkörbe\", emotionale Konten, Timeline in die Zukunft");
    EXPECT_EQ(TopicMethodSuggestions[22], TopicMethodSuggestions[15]);
    EXPECT_EQ(TopicMethodSuggestions[23], TopicMethodSuggestions[12]);
    EXPECT_TRUE(TopicMethodSuggestions[1].ends_with("Arbeit mit dem \"inneren Kind\", Traumapädagogik, Kunst"));
    for (int t = 1; t <= 23; ++t) EXPECT_FALSE(TopicMethodSuggestions[t].empty()) << t;
    for (int t = 24; t <= 30; ++t) EXPECT_EQ(TopicMethodSuggestions[t], "") << t;
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(ScaleInterventionSuggestions[k].empty()) << k;
    for (int k = 6; k <= 11; ++k) EXPECT_EQ(ScaleInterventionSuggestions[k], "") << k;
}

TEST_F(PrognosisCatalogueTest, ScoreTypesSourcesAndDomainLabels)
{
    EXPECT_EQ(TestScoreTypeLabels[1][0], "RDQ");
    EXPECT_EQ(TestScoreTypeLabels[1][9], "SIT");
    EXPECT_EQ(TestScoreTypeLabels[1][10], "");
    // The score types of a row count from 0 and the domain codes from 1: domain 9, "Grad", sits at
    // index 8, which makes index 9 the first empty one.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(TestScoreTypeLabels[2][n - 1], Icd11DomainCodes[n]);
    EXPECT_EQ(TestScoreTypeLabels[2][9], "");
    for (int c = 0; c <= 20; ++c) EXPECT_EQ(TestScoreTypeLabels[3][c], "");
    EXPECT_EQ(Icd11DomainCodes[9], "Grad");
    EXPECT_EQ(Icd11DomainLabels[5], "6D11.3 Enthemmung/Disinhibtion");

    // The size counts bytes including the padding blanks, so trimming a code would break this.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(ScoreSourceCodes[n].size(), 6u) << n;
    EXPECT_EQ(ScoreSourceNames[3], TestTitles[4]);
    EXPECT_EQ(ScoreSourceNames[4], TestTitles[12]);
    EXPECT_EQ(ScoreSourceNames[5], "Sexualdelinquenz (MSI)");
    EXPECT_EQ(SexualOrientationLabels[18], "transsexuell");
    EXPECT_EQ(OffenceHistoryLabels[5], "Subjektive Risikoeinschätzung");
}

TEST(PrognosisIndicatorsOfItems, AreCopiedFromTheItemCatalogueAsItStands)
{
    // Must come first: the scale 8 labels checked below are copied from the item catalogue, so
    // this time the loop can include scale 8.
    InitCatalogue();
    for (int k = 1; k <= 11; ++k) {
        for (int j = 1; j <= 60; ++j)
            EXPECT_EQ(PrognosisIndicatorLabels[k][j].empty(), j > PrognosisIndicatorCounts[k]) << k << "/" << j;
    }
    EXPECT_EQ(PrognosisIndicatorLabels[8][1], "H01 Familienstand der Eltern");
    EXPECT_EQ(PrognosisIndicatorLabels[8][1], DerivedVariableLabels[1][1][0]);
    // Source 24 is component 4 of KA02. Scale 8 takes labels over whole, with their key, unlike
    // scales 6 and 7.
    EXPECT_EQ(PrognosisIndicatorLabels[8][24], "KA02_1 Monodeliktisch");
    EXPECT_EQ(PrognosisIndicatorLabels[8][25], "KA02_2 Kategorie der Deliktschwere");
    // The source keys here are W12 and W13: the number in a source key is the item's position in
    // its topic, not the number printed in its label.
    EXPECT_TRUE(PrognosisIndicatorLabels[8][51].starts_with("W04_3 "));
    EXPECT_TRUE(PrognosisIndicatorLabels[8][52].starts_with("W04_4 "));
    EXPECT_EQ(PrognosisIndicatorLabels[6][12], "Mangelhafte Kognitive Selbstwirksamkeit");
    EXPECT_EQ(PrognosisIndicatorLabels[7][1], "Gesundheit");
    EXPECT_EQ(PrognosisIndicatorLabels[7][20], "räumliches Umfeld");
    EXPECT_EQ(PrognosisIndicatorLabels[7][24], "Mitgliedschaft in Vereinen/Gemeinden");

    // Item 15 of topic 20 feeds indicator 9 of scale 6: the text up to the first blank is dropped
    // and "Mangelhafte " put in front.
    ItemLabels[20][15] = "VS15 Zuversicht";
    // Item 2 of topic 19 feeds indicator 1 of scale 7; it loses its key first and then the leading
    // "Handlungsbedarf: ", leaving "Wohlbefinden".
    ItemLabels[19][2] = "W02_1 Handlungsbedarf: Wohlbefinden";
    DerivedVariableLabels[1][1][0] = "H01 Familienstand";
    TopicNames[22] = "Sexualität (MSI)";
    // The expectations below rely on this order: edit, mark the change, then restore the test
    // catalogue, which copies the labels again.
    MarkCatalogueChanged();
    InitTestCatalogue();
    EXPECT_EQ(PrognosisIndicatorLabels[6][9], "Mangelhafte Zuversicht");
    EXPECT_EQ(PrognosisIndicatorLabels[7][1], "Wohlbefinden");
    EXPECT_EQ(PrognosisIndicatorLabels[8][1], "H01 Familienstand");
    EXPECT_EQ(ScoreSourceNames[5], "Sexualität (MSI)");

    // Undoes the edits for later tests in the same process and shows that no edited label survives
    // a rebuild.
    InitCatalogue();
    EXPECT_EQ(PrognosisIndicatorLabels[8][1], "H01 Familienstand der Eltern");
    EXPECT_EQ(ScoreSourceNames[5], "Sexualdelinquenz (MSI)");
}

} // namespace
