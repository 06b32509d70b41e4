// Each option the interview shows is stored as the digit that the letter,
// the hints, the indicators, the presets and the item classes read with the
// same meaning: answers given through the shown texts, run through the whole
// recompute of a record, and what each reader makes of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/options_data.h"
#include "documentation/report_test_fixture.h"
#include "exchange/dorak_conversions.h"
#include "shell/master_data.h"

namespace option_meaning_test {

using reporttest::ReportTest;

// Topics by their number.
constexpr int H = 1, B = 3, KA = 8, KV = 9, KL = 10, E = 16, A = 18, VS = 20, VF = 21, T = 24, FS = 29;

class OptionMeaning : public ReportTest {
protected:
    OptionMeaning() { Edition(true); }

    // The digit under which the interview shows `text` for item t/i, or -1.
    static int DigitOf(int t, int i, const std::string& text)
    {
        for (int k = 0; k <= 9; ++k)
            if (OptionTexts[t][i][k] == text) return k;
        return -1;
    }
    // A first interview of a sexual offender whose judgement was accepted,
    // with the answers given through the shown options, recomputed.
    Befragung& Answered(const std::vector<std::pair<std::pair<int, int>, std::string>>& shown)
    {
        InitCatalogue();
        Befragung& r = MakeInterview(0, "0042m0ebp.ani", "Max", "Muster");
        r.Delict = "s";
        r.Answers[KA][1] = "5";
        for (const auto& [item, text] : shown) {
            const int d = DigitOf(item.first, item.second, text);
            EXPECT_GE(d, 0) << text;
            r.Answers[item.first][item.second] =
                ItemTypes[item.first][item.second] == ItemTypeMultipleChoice ? " " + std::to_string(d)
                                                                              : std::to_string(d);
        }
        RecomputeInterviewScores(r);
        return r;
    }
    static bool Says(const std::vector<std::string>& lines, const std::string& part)
    {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(OptionMeaning, TheShownOptionsStandAtTheDigitsTheirRulesRead)
{
    const struct {
        int t, i, digit;
        const char* text;
    } shown[] = {
        {KA, 5, 0, "angemessen"},
        {KA, 5, 1, "zu milde"},
        {KA, 5, 2, "zu hart"},
        {KA, 6, 0, "weiblich"},
        {KA, 6, 1, "männlich"},
        {KA, 6, 2, "weibliche und männliche Opfer"},
        {KA, 6, 3, "es gab kein persönliches Opfer"},
        {KL, 9, 0, "sehr gut"},
        {KL, 9, 1, "überwiegend gut"},
        {KL, 9, 2, "mit Mühe"},
        {KL, 9, 3, "überhaupt nicht"},
        {KL, 15, 0, "gar nicht"},
        {KL, 15, 2, "gut (Freunde, Bekannte)"},
        {KL, 15, 3, "sehr gut (Familie, Verwandte)"},
        {H, 3, 7, "nichts davon zutreffend"},
        {H, 4, 7, "nichts davon zutreffend"},
        {E, 44, 7, "nichts davon zutreffend"},
        {E, 45, 7, "nichts davon zutreffend"},
        {B, 8, 1, "Vorbereitungskurse für eine Ausbildung"},
        {B, 8, 3, "abgeschlossene Lehre"},
        {B, 8, 5, "begonnenes Studium"},
        {B, 8, 7, "Promotion"},
        {VF, 5, 1, "Kunsttherapie"},
        {T, 6, 1, "Kunsttherapie"},
        {FS, 7, 1, "Kollegen der eigenen Einrichtung"},
        {FS, 8, 1, "Kollegen der eigenen Einrichtung"},
        {FS, 8, 3, "Betreuer"},
        {FS, 8, 4, "Hausarzt oder Psychiater"},
    };
    for (const auto& s : shown) EXPECT_EQ(DigitOf(s.t, s.i, s.text), s.digit) << s.text;
    // The lists of styles and reactions start at 1.
    for (const auto& [t, i] : {std::pair{H, 3}, std::pair{H, 4}, std::pair{E, 44}, std::pair{E, 45}})
        EXPECT_EQ(OptionTexts[t][i][0], "") << t << "/" << i;
}

// The attitude to the sentence: the letter's sentence, the hint of KA05 and
// the indicator "Gegen Verurteilung eingestellt" (LSI-R 53) read the answer
// as the client chose it.
TEST_F(OptionMeaning, TheAttitudeToTheSentence)
{
    const struct {
        const char* shown;
        const char* sentence;
        bool hint;
        int againstConviction;
    } cases[] = {
        {"angemessen", "Max Muster akzeptiert die Strafe. ", false, 0},
        {"zu milde", "Max Muster empfindet die Strafe als zu milde. ", true, 0},
        {"zu hart", "Max Muster fällt es schwer, die Strafe zu akzeptieren. ", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Befragung& r = Answered({{{KA, 5}, c.shown}});
        EXPECT_TRUE(Says(Lines(&WriteOffenceParagraph), c.sentence));
        EXPECT_EQ(r.ItemHints[KA][5].find("zu milde") != std::string::npos, c.hint) << r.ItemHints[KA][5];
        EXPECT_EQ(r.PrognosisResults.PrognosisIndicatorsSB[1][53], c.againstConviction);
    }
}

// The victims: the letter's sex sentence, Static 12 "männliche Opfer" and
// CPORT 6, and whether the interview asks for the victims' age.
TEST_F(OptionMeaning, TheVictimsSex)
{
    const struct {
        const char* shown;
        const char* sentence;   // empty: no sex sentence
        int maleVictims;
    } cases[] = {
        {"weiblich", "Die Opfer der Straftat waren weiblich", 0},
        {"männlich", "Die Opfer der Straftat waren männlich", 1},
        {"weibliche und männliche Opfer", "sowohl männlich als auch weiblich", 1},
        {"es gab kein persönliches Opfer", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Befragung& r = Answered({{{KA, 6}, c.shown}});
        const std::vector<std::string> lines = Lines(&WriteOffenceParagraph);
        if (*c.sentence) EXPECT_TRUE(Says(lines, c.sentence));
        else EXPECT_FALSE(Says(lines, "Die Opfer der Straftat"));
        EXPECT_EQ(r.PrognosisResults.PrognosisIndicatorsSB[4][12], c.maleVictims);
        EXPECT_EQ(r.PrognosisResults.PrognosisIndicatorsSB[11][6], c.maleVictims);
    }
}

// The circumstances of the offence: money and familiarity with the victim in
// the letter's list, and Static 10 and 11.
TEST_F(OptionMeaning, MoneyAndTheVictimKnownAtTheTimeOfTheOffence)
{
    const struct {
        const char* money;
        bool moneyProblems;
    } money[] = {{"sehr gut", false}, {"überwiegend gut", false}, {"mit Mühe", true}, {"überhaupt nicht", true}};
    for (const auto& c : money) {
        SCOPED_TRACE(c.money);
        Answered({{{KL, 9}, c.money}});
        EXPECT_EQ(Says(Lines(&WriteOffenceParagraph), "   - finanzielle Probleme"), c.moneyProblems);
    }
    const struct {
        const char* known;
        bool familiar;
        int notRelated, notAcquainted;   // Static 10 and 11
    } known[] = {
        {"gar nicht", false, 1, 1},
        {"flüchtig", false, 1, 1},
        {"gut (Freunde, Bekannte)", true, 1, 0},
        {"sehr gut (Familie, Verwandte)", true, 0, 0},
    };
    for (const auto& c : known) {
        SCOPED_TRACE(c.known);
        Befragung& r = Answered({{{KL, 15}, c.known}});
        EXPECT_EQ(Says(Lines(&WriteOffenceParagraph), "   - Vertrautheit mit dem Opfer"), c.familiar);
        EXPECT_EQ(r.PrognosisResults.PrognosisIndicatorsSB[4][10], c.notRelated);
        EXPECT_EQ(r.PrognosisResults.PrognosisIndicatorsSB[4][11], c.notAcquainted);
    }
}

// "nichts davon zutreffend" counts as no destructive style and no reaction.
TEST_F(OptionMeaning, NothingOfTheseCountsAsNone)
{
    const Befragung& none = Answered({{{H, 3}, "nichts davon zutreffend"},
                                      {{E, 44}, "nichts davon zutreffend"},
                                      {{E, 45}, "nichts davon zutreffend"}});
    EXPECT_EQ(none.ItemValuesSB[H][3][0], 0);
    EXPECT_EQ(none.ItemValuesSB[E][44][0], 0);
    EXPECT_EQ(none.ItemValuesSB[E][45][0], 0);
    const Befragung& beaten = Answered({{{H, 3}, "mit Schlägen"}});
    EXPECT_EQ(beaten.ItemValuesSB[H][3][0], 1);
}

// The keys: an oldest victim who is a child is no old victim (KE 7), a
// parent who never fulfilled a wish (H11 "nie") is a deficit, as is no
// therapy in the period (VF02, and with it DRP 53 on the therapist's side).
TEST_F(OptionMeaning, KeysClassTheValuesAsTheirRulesNameThem)
{
    Befragung& r = Answered({{{H, 11}, "nie"}, {{VS, 10}, "nie"}});
    r.Answers[KV][5] = "10";
    r.Answers[VF][2] = "0";
    RecomputeInterviewScores(r);
    EXPECT_EQ(r.ItemClassesSB[KV][5][0], 0);
    EXPECT_EQ(r.PrognosisResults.PrognosisIndicatorsSB[3][7], 0);
    EXPECT_EQ(r.ItemClassesSB[H][11][0], -1);
    EXPECT_EQ(r.ItemClassesSB[VS][10][0], -1);
    EXPECT_EQ(r.ItemClassesSB[VF][2][0], -1);
    r.Answers[KV][5] = "70";
    r.Answers[H][11] = "1";
    r.Answers[VS][10] = "1";
    r.Answers[VF][2] = "1";
    RecomputeInterviewScores(r);
    EXPECT_EQ(r.ItemClassesSB[KV][5][0], -1);
    EXPECT_EQ(r.PrognosisResults.PrognosisIndicatorsSB[3][7], 1);
    EXPECT_EQ(r.ItemClassesSB[H][11][0], 1);
    EXPECT_EQ(r.ItemClassesSB[VS][10][0], 1);
    EXPECT_EQ(r.ItemClassesSB[VF][2][0], 1);
}

// Art therapy: the master data preset it, and it counts as the fifth
// therapy form in the case descriptors.
TEST_F(OptionMeaning, ArtTherapyIsPresetAndCountedAsTheFifthTherapyForm)
{
    InitCatalogue();
    Befragung& r = MakeInterview(0, "0042m0tbp.ani", "Max", "Muster");
    r.TherapyForm = "t";
    PresetMasterDataAnswers(r);
    EXPECT_EQ(OptionTexts[VF][5][std::stoi(r.Answers[VF][5])], "Kunsttherapie");
    EXPECT_EQ(OptionTexts[T][6][std::stoi(r.Answers[T][6])], "Kunsttherapie");
    RecomputeInterviewScores(r);
    EXPECT_EQ(r.ItemValuesSB[0][15][0], 1);
    r.TherapyForm = "e";
    r.Answers[VF][5] = " " + std::to_string(DigitOf(VF, 5, "Sozial- oder Schuldnerberatung"));
    RecomputeInterviewScores(r);
    EXPECT_NE(r.ItemValuesSB[0][15][0], 1);
}

// The origin of the client (A01) and of the parents (A02) both offer the
// country itself as option 0, beside the same regions 1 to 8: the "0" the
// import gives a new case (and the completion of old cases gives an empty
// answer) is the country, as the interview shows and takes it.
TEST_F(OptionMeaning, TheCountryIsOptionZeroOfBothOrigins)
{
    InitCatalogue();
    ASSERT_FALSE(CountryName.empty());
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DigitOf(A, i, CountryName), 0);
        EXPECT_EQ(DigitOf(A, i, "Naher Osten, arabische Staaten, Nordafrika"), 8);
        EXPECT_EQ(DigitOf(A, i, ""), 9);   // nothing beyond the regions
    }
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(OptionTexts[A][2][k], OptionTexts[A][1][k]) << k;

    ClearCurrentCaseData();
    CurrentInterviewNumberText = "0";
    CurrentSetting = "a";
    ApplyPersonalDataFromItm(TDorakPersonal{});
    for (const char* key : {"A01", "A02"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(WorkingAnswer(key), "0");
        EXPECT_TRUE(CaseOffersOption(A, key[2] - '0', '0'));
    }
}

} // namespace option_meaning_test
