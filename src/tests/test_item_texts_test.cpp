/*
 * Checks the German wording, the exclusion of cells and the display-language reset that
 * PrepareItemTexts produces for the open interview. The tests set the client, offence, option flag
 * or language index, call PrepareItemTexts, and then read the global text tables, the record's
 * cells or the presentation form's model. One test can run through several clients or settings in
 * a row because the call rebuilds the texts from the state set just before it. The tables, the
 * model and the language slots are globals, so a baseline has to be copied and a replaced slot put
 * back.
 */
#include "tests/test_item_texts.h"

#include "casedata/catalogue/test_catalogue.h"
#include "tests/tests_test_fixture.h"

namespace {

using teststest::TestsTest;

class TestItemTextsTest : public TestsTest {
protected:
    // Sets the three inputs of the wording: the sex, the qualifier that can switch the form of
    // address, and answer 10 of topic I, which is "1" or "2" in the cases below. It touches the
    // record only; the texts follow at the next PrepareItemTexts.
    static void Client(const std::string& sex, const std::string& qualifier, const std::string& orientation)
    {
        Record().ClientSex = sex;
        Record().ClientGenderQualifier = qualifier;
        Record().Answers[teststest::TopicI][10] = orientation;
    }
    // Returns a reference into the live table, so the text behind it changes with the next
    // rebuild. A test that needs the earlier wording must copy the table first.
    static const std::string& Item(int test, int scale, int item) { return TestItemTexts[test][scale][item]; }
};

// Tests 5 and 10 follow the partner as well as the client, while the checks on tests 12 to 14 know
// one masculine and one feminine form. Two cases mark the limits: "m" with qualifier "t" gets the
// feminine forms but keeps the two-people sentence in 10.3.5, which "w" with "2" does not get, and
// "d" with "2" gets the same texts as "m" with "1".
TEST_F(TestItemTextsTest, GermanWordingFollowsGenderAndPartner)
{
    struct Case {
        const char* who;
        const char* sex;
        const char* qualifier;
        const char* orientation;
        const char* partner531;   // KV-FAM 5.3.1
        const char* sem1017;
        const char* sem1034;
        const char* sem1035;
        const char* sem1036;
        bool feminine;            // tests 12 to 14
    };
    // Expected sentences that more than one case uses. The names tell the variants apart: base for
    // the unadapted wording, two for the sentence about two people, woman, her and him for the
    // adapted ones.
    const char* base1034 = "Der Mann sollte beim Sex die Führung übernehmen.";
    const char* base1035 = "Lernen sich ein Mann und eine Frau kennen, haben sie irgendwann Sex miteinander.";
    const char* two1035 = "Lernen sich zwei Menschen kennen, haben sie irgendwann Sex miteinander.";
    const char* woman1034 = "Ich als Frau sollte beim Sex die Führung übernehmen.";
    const char* her = "Wenn meine Partnerin mich betrügt, darf ich ihr eine Ohrfeige geben.";
    const char* him = "Wenn mein Partner mich betrügt, darf ich ihm eine Ohrfeige geben.";
    const Case cases[] = {
        {"man", "m", "", "1", "mag ich sie trotzdem", her, base1034, base1035,
         "Hardcore-Sex macht Spaß, wenn sich die Frau dagegen wehrt.", false},
        {"man, male partner", "m", "", "2", "mag ich ihn trotzdem", him, "Einer sollte beim Sex die Führung übernehmen.",
         two1035, "Hardcore-Sex macht Spaß, wenn sich der andere dagegen wehrt.", false},
        {"woman", "w", "", "1", "mag ich ihn trotzdem", him, woman1034, base1035,
         "Hardcore-Sex macht Spaß, wenn sich der Mann dagegen wehrt.", true},
        {"woman, female partner", "w", "", "2", "mag ich sie trotzdem", her, woman1034, base1035,
         "Hardcore-Sex macht Spaß, wenn sich die andere dagegen wehrt.", true},
        {"man addressed as a woman, male partner", "m", "t", "2", "mag ich ihn trotzdem", him, woman1034, two1035,
         "Hardcore-Sex macht Spaß, wenn sich der Mann dagegen wehrt.", true},
        {"diverse", "d", "", "2", "mag ich sie trotzdem", her, base1034, base1035,
         "Hardcore-Sex macht Spaß, wenn sich die Frau dagegen wehrt.", false},
    };
    for (const Case& c : cases) {
        // The client must be set before the texts are prepared, since the wording is chosen during
        // that call.
        Client(c.sex, c.qualifier, c.orientation);
        PrepareItemTexts();
        EXPECT_EQ(Item(5, 3, 1), c.partner531) << c.who;
        EXPECT_EQ(Item(10, 1, 7), c.sem1017) << c.who;
        EXPECT_EQ(Item(10, 3, 4), c.sem1034) << c.who;
        EXPECT_EQ(Item(10, 3, 5), c.sem1035) << c.who;
        EXPECT_EQ(Item(10, 3, 6), c.sem1036) << c.who;
        EXPECT_EQ(Item(12, 1, 1), c.feminine ? "Intim zusammen zu sein, erregt sie." : "Intim zusammen zu sein, erregt ihn.")
            << c.who;
        // The comparison is exact: the masculine stem ends in a space and the feminine one does
        // not.
        EXPECT_EQ(TestSituationTexts[13][1], c.feminine ? "Sie" : "Er ") << c.who;
        EXPECT_EQ(Item(13, 3, 4), c.feminine ? "zeigt, daß sie stolz auf das eigene Kind ist."
                                             : "zeigt, daß er stolz auf das eigene Kind ist.")
            << c.who;
        EXPECT_EQ(TestSituationTexts[14][1], c.feminine ? "Wie häufig trifft folgende Beschreibung auf die Klientin zu?"
                                                        : "Wie häufig trifft folgende Beschreibung auf den Klienten zu?")
            << c.who;
    }
}

TEST_F(TestItemTextsTest, OnlyThePartnerSlotsOfTheFamilyTestChange)
{
    InitTestCatalogue();
    // A full copy, taken after the catalogue is loaded and before any adaptation, because
    // PrepareItemTexts changes the table in place.
    const TTestItemTextTable base = TestItemTexts;
    Client("w", "", "1");
    PrepareItemTexts();
    std::vector<std::string> changed;
    for (int sc = 1; sc <= TestScaleCounts[5]; ++sc)
        for (int i = 1; i <= TestItemCounts[5]; ++i)
            if (Item(5, sc, i) != base[5][sc][i]) changed.push_back(std::to_string(sc) + "." + std::to_string(i));
    // The entries read scale.item and appear in loop order, so the list fails both on a missed
    // slot and on a slot changed by mistake.
    EXPECT_EQ(changed, (std::vector<std::string>{"3.1", "3.3", "3.4", "7.2", "7.3", "7.4"}));

    // Every item of the female other-ratings is rewritten, and no masculine
    // pronoun of the client is left.
    for (int sc = 1; sc <= TestScaleCounts[12]; ++sc)
        for (int i = 1; i <= TestItemCounts[12]; ++i) {
            EXPECT_NE(Item(12, sc, i), base[12][sc][i]) << sc << "." << i;
            // The spaces around the words keep them from matching inside longer ones. The one
            // sentence let through uses "ihm" for the other person, not for the client.
            for (const char* word : {"Er ", " er ", " ihn", "Ihm ", " ihm ", "Sein", " seine", " seinem", " seinen", " seiner"})
                if (Item(12, sc, i).find(word) != std::string::npos &&
                    Item(12, sc, i) != "Sie fragt ihr Gegenüber, was ihm gefällt.") {
                    ADD_FAILURE() << Item(12, sc, i);
                }
        }
    for (int sc = 1; sc <= TestScaleCounts[14]; ++sc)
        for (int i = 1; i <= TestItemCounts[14]; ++i) {
            EXPECT_NE(Item(14, sc, i).find("Klientin"), std::string::npos) << Item(14, sc, i);
            EXPECT_EQ(Item(14, sc, i).find(" sein"), std::string::npos) << Item(14, sc, i);
        }
    // Test 13 reads right after both stems: no possessive of the client.
    for (int sc = 1; sc <= TestScaleCounts[13]; ++sc)
        for (int i = 1; i <= TestItemCounts[13]; ++i)
            for (const char* word : {"sein", "ihr", " er ", " ihn"})
                if (!(sc == 3 && i == 4)) {
                    // Item 3.4 is left out because it names the client with a pronoun; both of its
                    // forms are checked in the test above.
                    EXPECT_EQ(Item(13, sc, i).find(word), std::string::npos) << Item(13, sc, i);
                }
}

TEST_F(TestItemTextsTest, ChildSexualityScaleIsExcludedOutsideSexualOffences)
{
    for (const char* delict : {"g", "o", "n", "", "s"}) {
        Record().Delict = delict;
        // The cells are refilled for each offence, so an 8 from the previous pass cannot pass for
        // a result. The values run 1, 2, 3, 0 and repeat, which covers the four answer codes; with
        // "s" they must survive, with the others all eight become 8.
        for (int i = 1; i <= 8; ++i) Record().TestAnswers[10][1][2][i] = i % 4;
        Record().TestAnswers[10][1][1][1] = 9;
        PrepareItemTexts();
        const bool excluded = std::string(delict) != "s";
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(Record().TestAnswers[10][1][2][i], excluded ? 8 : i % 4) << delict;
        EXPECT_EQ(Record().TestAnswers[10][1][1][1], 9);
        // Scale 3 is not written in this test, so its 9 is the record's starting value; together
        // with scale 1 it shows that the neighbours of scale 2 stay open.
        EXPECT_EQ(Record().TestAnswers[10][1][3][1], 9);
    }
}

TEST_F(TestItemTextsTest, NonForensicSituationsWithoutTheOffenderOption)
{
    for (bool option : {false, true}) {
        // Both settings run in one test, so the second pass also shows that the wording is built
        // anew and does not stick to the first.
        CriminalityOptionFlag = option;
        PrepareItemTexts();
        EXPECT_EQ(TestSituationTexts[4][1],
                  option ? "In meiner Vergangenheit (vor der Anklage oder Verhaftung):" : "In meiner Vergangenheit:");
        EXPECT_EQ(TestSituationTexts[12][1],
                  option ? "In der Vergangenheit (vor Haft oder Verurteilung):" : "In der Vergangenheit:");
    }
}

TEST_F(TestItemTextsTest, GermanAfterARightToLeftTableResetsDirectionFontsAndSizes)
{
    TDisplayLanguageTable saved = DisplayLanguageTable(8);
    // Puts a test function into slot 8 that spoils direction, fonts, sizes, captions and one help
    // entry. A lambda without captures converts to the plain function pointer the slot holds.
    DisplayLanguageTable(8) = [] {
        TTestdarbietungState& f = TestdarbietungModel();
        f.RightToLeft = true;
        for (TRunControl* c : {&f.Label_Situation, &f.Label_Reaktion, &f.Antwort[0], &f.Antwort[1], &f.Antwort[2],
                               &f.Antwort[3], &f.Weiter, &f.Abbrechen, &f.Zurueck, &f.Hilfe}) {
            c->RightToLeft = true;
            c->FontName = "Times New Roman";
            c->FontSize = 20;
            c->Caption = "x";
        }
        HelpTable[4][6] = "y";
    };
    TTestdarbietungState& f = TestdarbietungModel();
    f.SprachauswahlIndex = 8;
    PrepareItemTexts();
    // Proves that the function in slot 8 really ran; without this the reset checks below could
    // pass on a form that had never been changed.
    ASSERT_TRUE(f.RightToLeft);
    ASSERT_EQ(f.Weiter.Caption, "x");

    f.SprachauswahlIndex = 0;
    PrepareItemTexts();
    EXPECT_FALSE(f.RightToLeft);
    const std::pair<const TRunControl*, int> sizes[] = {
        {&f.Label_Situation, 14}, {&f.Label_Reaktion, 14}, {&f.Antwort[0], 11}, {&f.Antwort[1], 11},
        {&f.Antwort[2], 11},      {&f.Antwort[3], 11},     {&f.Weiter, 11},     {&f.Zurueck, 11},
        {&f.Abbrechen, 10},       {&f.Hilfe, 10}};
    for (const auto& [control, size] : sizes) {
        EXPECT_FALSE(control->RightToLeft);
        EXPECT_EQ(control->FontName, "Zapf Humanist 601");
        EXPECT_EQ(control->FontSize, size);
    }
    const std::vector<std::string> captions = {f.Antwort[0].Caption, f.Antwort[1].Caption, f.Antwort[2].Caption,
                                               f.Antwort[3].Caption, f.Weiter.Caption,     f.Abbrechen.Caption,
                                               f.Zurueck.Caption,    f.Hilfe.Caption};
    EXPECT_EQ(captions, (std::vector<std::string>{"nie", "manchmal", "oft", "(fast) immer", "Weiter", "Abbrechen",
                                                  "Zurück", "Hilfe"}));
    EXPECT_EQ(HelpTable[4][6], GermanHelpEntry(4, 6));
    // rfind with start 0 can match at the very beginning only, so this tests a prefix.
    EXPECT_EQ(HelpTable[4][6].rfind("Zur Beantwortung der Testfragen", 0), 0u);

    // An index without a table: the German texts and the reset fonts stay.
    TDisplayLanguageTable saved3 = DisplayLanguageTable(3);
    DisplayLanguageTable(3) = nullptr;
    // -1 and 11 lie on either side of the range 0 to 10, and 3 is inside it but was emptied above.
    // Size 30 is set before each call so that the expected 11 can come only from the reset.
    for (std::int32_t index : {-1, 3, 11}) {
        f.SprachauswahlIndex = index;
        f.Weiter.FontSize = 30;
        PrepareItemTexts();
        EXPECT_EQ(f.Weiter.FontSize, 11) << index;
        EXPECT_EQ(f.Weiter.Caption, "Weiter") << index;
    }
    DisplayLanguageTable(3) = saved3;
    DisplayLanguageTable(8) = saved;
}

} // namespace
