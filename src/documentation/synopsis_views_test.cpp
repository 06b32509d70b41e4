/*
 * Drives the views the way a click does and compares the grid that results. Most tests write into
 * the open interview record or the catalogue, call Show with the name of a view button and read
 * rows, view name and percent label back; the text and width helpers are also called directly. The
 * expected numbers depend on the catalogue that the fixture sets up before each test, so several
 * tests first assert the labels or counts they build on. An edit of the catalogue has to come
 * before Show, since the rows are built at that moment.
 */
#include "documentation/synopsis_views.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "documentation/synopsis_test_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
using synopsistest::SynopsisFixture;

// --- compact view -------------------------------------------------------------------

class CompactView : public SynopsisFixture {};

TEST_F(CompactView, OneRowPerLabelledFacetWithTheTopicNameOnlyBesideFacetOne)
{
    // A topic whose first facet has no label shows its name nowhere.
    ASSERT_FALSE(SynopsisLabels[3][1].empty());
    // Facet 2 must be labelled, or topic 3 would have no row at all and the missing topic name
    // would prove nothing.
    ASSERT_FALSE(SynopsisLabels[3][2].empty());
    const std::string hiddenTopic = SynopsisLabels[3][0];
    SetLabelCell(SynopsisLabels[3][1], "");
    // Counted after the label above is emptied, so the number agrees with what the view reads; the
    // expected row count adds 1 for the header.
    int labelled = 0;
    for (int t = 1; t <= 20; ++t)
        for (int k = 1; k <= 30; ++k)
            if (!SynopsisLabels[t][k].empty()) ++labelled;
    Befragung& r = Record();
    r.SynopsisTexts[1][1] = "seit Mai 2024";
    r.SynopsisFlags[2][1][2] = 1;
    r.SynopsisFlags[1][1][3] = 1;   // the first flag table marks nothing here
    r.SynopsisCodes[0][0] = 64;

    Show("RB_Zusammenfassung");

    EXPECT_EQ(SynopsisViewName, "kompakt");
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Thema", "Facette", "aktueller Stand", "Quelle", "Trend"}));
    EXPECT_EQ(Grid().RowCount(), labelled + 1);
    EXPECT_EQ(Row(1), (std::vector<std::string>{SynopsisLabels[1][0], SynopsisLabels[1][1], "seit Mai 2024", "", ""}));
    EXPECT_EQ(Grid().Cell(0, 2), "");
    EXPECT_EQ(Grid().Cell(3, 2), "*");
    EXPECT_EQ(Grid().Cell(3, 3), "");
    EXPECT_EQ(FindRow(0, hiddenTopic), -1);
    // Every topic name stands exactly in the row of its first facet.
    const int glmRow = FindRow(1, SynopsisLabels[14][1]);
    ASSERT_GT(glmRow, 0);
    EXPECT_EQ(Grid().Cell(0, glmRow), SynopsisLabels[14][0]);
    EXPECT_EQ(Grid().Cell(0, glmRow + 1), "");
    EXPECT_EQ(Info(), "(64%)");
}

// The case summary writes a number between -1 and 1 without its zero
// (".33"); the synopsis shows it with it, in the summary's own style.
TEST_F(CompactView, ANumberBelowOneIsShownWithTheZeroBeforeItsPoint)
{
    struct Case {
        const char* summary;
        const char* shown;
    };
    // The untouched texts are those with a digit before the point or, as in "Teil .", none after
    // it; a comma is treated like a point.
    const Case cases[] = {
        {".33", "0.33"},
        {"seit .5 Jahren", "seit 0.5 Jahren"},
        {"-.25", "-0.25"},
        {"(Zeitraum: .33 - 1.5)", "(Zeitraum: 0.33 - 1.5)"},
        {"1.33 Jahre", "1.33 Jahre"},
        {"seit 10.06.2020", "seit 10.06.2020"},
        {"Kap. 3, Teil .", "Kap. 3, Teil ."},
        {",5", "0,5"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithZeroBeforePoint(c.summary), c.shown) << c.summary;

    Record().SynopsisTexts[1][1] = "seit .33 Jahren";
    Show("RB_Zusammenfassung");
    EXPECT_EQ(Grid().Cell(2, 1), "seit 0.33 Jahren");
}

TEST_F(CompactView, TrendColumnIsEmptyForTheFirstInterviewAndFilledForALaterOne)
{
    // Slot 0 is the first interview and must leave the column blank though its codes are set; slot
    // 3 stands for a later one. Rows 1 and 2 hold facets 1 and 2 of topic 1.
    for (const std::int32_t slot : {0, 3}) {
        Befragung& r = Open(slot);
        r.SynopsisDiffCodes[1][1] = 5;
        r.SynopsisDiffCodes[1][2] = -3;
        Show("RB_Zusammenfassung");
        const std::vector<std::string> trends = Column(4);
        if (slot == 0) {
            for (std::size_t row = 1; row < trends.size(); ++row) EXPECT_EQ(trends[row], "") << row;
        } else {
            EXPECT_EQ(trends[1], TrendSymbol(5));
            EXPECT_EQ(trends[2], TrendSymbol(-3));
            EXPECT_EQ(trends[1], "+++");
        }
    }
}

// --- item views ---------------------------------------------------------------------

class ItemViews : public SynopsisFixture {
protected:
    // Topic 1 keeps its first `items` items, topics 2..19 none, so that a
    // view has a known number of items.
    static void OnlyTopicOne(int items)
    {
        // The catalogue is marked before its tables are written, the order kept wherever these
        // tests write a table directly.
        MarkCatalogueChanged();
        TopicItemCounts[1] = items;
        for (int t = 2; t <= 19; ++t) TopicItemCounts[t] = 0;
    }
};

constexpr int H01 = 1, H02 = 2, H07 = 7, H09 = 9;

// Each case fills a cleared record and lists every row below the header that it must give, so a
// surplus row fails as well as a missing one. The topic name appears only in the cases that use
// H01, since it stands beside item 1 alone.
TEST_F(ItemViews, AnamnesisRowsOfClientAndTherapist)
{
    const std::string topic = TopicNames[1];
    const std::string parents = "Familienstand der Eltern";
    const std::string pets = "Pflege von Haustieren während der Kindheit";
    struct Case {
        const char* Name;
        std::function<void(Befragung&)> Fill;
        Rows Expected;
    };
    const Case cases[] = {
        {"the same answer on both sides",
         [](Befragung& r) {
             r.Answers[1][H01] = "2";
             r.FactValues[1][H01] = "2";
             // Each side keeps its own mark: equal answers become "=", yet "R" and "D" still stand
             // beside them.
             r.ItemClassesSB[1][H01][0] = 1;
             r.ItemClassesFacts[1][H01][0] = -1;
         },
         {{topic, parents, "verwitwet", "R", "=", "D"}}},
        {"an answer of the therapist alone",
         [](Befragung& r) {
             r.FactValues[1][H01] = "1";
             r.ItemClassesFacts[1][H01][0] = 1;
         },
         {{topic, parents, "", "", "geschieden / getrennt", "R"}}},
        {"the answer 0 lists none of its supplements",
         [](Befragung& r) {
             r.Answers[1][H09] = "0";
             r.ExtraFields[1][H09][1] = "Hund";
             r.ExtraFields[1][H09][2] = "7";
         },
         {{"", pets, "überhaupt nicht", "", "", ""}}},
        {"another answer lists its filled supplements and the therapist's differing one",
         [](Befragung& r) {
             r.Answers[1][H09] = "3";
             r.ExtraFields[1][H09][1] = "Hund";
             r.ItemClassesSB[1][H09][1] = -1;
             r.FactValues[1][H09] = "3";
             r.FactExtraFields[1][H09][1] = "Katze";
         },
         {{"", pets, "regelmäßig über längere Zeit", "", "=", ""},
          {"", " > " + ExtraFieldLabels[1][H09][1], "Hund", "D", "Katze", ""}}},
        {"a supplement without a label shows the follow-up question",
         [](Befragung& r) {
             // Digits 0 and 1 are two chosen options, so their two texts are joined in option
             // order. The supplement's row falls back on FollowUpQuestions because its label is
             // empty.
             r.Answers[1][H02] = "01";
             r.ExtraFields[1][H02][1] = "die Oma";
         },
         {{"", "Aufwachsen mit Bezugspersonen", "mit dem leiblichen Vater, mit der leiblichen Mutter", "", "", ""},
          {"", " > " + FollowUpQuestions[1][H02], "die Oma", "", "", ""}}},
        {"an open item shows its supplements while its first value is missing",
         [](Befragung& r) {
             r.Answers[1][H07] = "1";
             // A value other than 0 lets the open item show. Values 1 and 2 are left missing, so
             // the supplements are joined in the item's row and get no rows of their own.
             r.ItemValuesSB[1][H07][0] = 1;
             r.ExtraFields[1][H07][1] = "Ferien am Meer";
             r.ExtraFields[1][H07][2] = "Opa";
         },
         {{"", "Positive Kindheitserinnerungen", "Ferien am Meer, Opa", "", "", ""}}},
        {"a hint stands even when the item has no answer",
         [](Befragung& r) { r.ItemHints[1][H09] = "Bindung an Tiere erfragen"; },
         {{"", ">>> Bindung an Tiere erfragen", "", "", "", ""}}},
        {"single-choice answers that name no option show nothing",
         [](Befragung& r) {
             r.Answers[1][H01] = "7";          // option 7 has no text
             r.Answers[1][H09] = "x";          // no digit at all
             r.FactValues[1][H09] = "12";      // not one digit
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearCaseRecord(Record());
        Open(0);
        c.Fill(Record());
        Show("RB_Gesamtschau");
        EXPECT_EQ(SynopsisViewName, "Anamnese");
        ASSERT_GE(Grid().RowCount(), 1);
        EXPECT_EQ(Row(0), (std::vector<std::string>{"Thema", "Frage", "Selbstbild", "R/D", "Fremdbild", "R/D"}));
        Rows rows;
        for (int r = 1; r < Grid().RowCount(); ++r) rows.push_back(Row(r));
        EXPECT_EQ(rows, c.Expected);
    }
}

TEST_F(ItemViews, PercentCountsItemsAnsweredOnEitherSide)
{
    // Eight items make one answer 1 of 8, exactly 12.5 percent, which shows the rounding; two
    // answers are 2 of 8.
    OnlyTopicOne(8);
    Record().Answers[1][H01] = "2";
    Show("RB_Gesamtschau");
    EXPECT_EQ(Info(), "(12%)");   // 12.5 goes to the even neighbour

    Record().FactValues[1][H02] = "1";   // the therapist alone answered a second item
    Show("RB_Gesamtschau");
    EXPECT_EQ(Info(), "(25%)");

    Record().Answers[1][H09] = "x";      // no option: not answered
    Show("RB_Gesamtschau");
    EXPECT_EQ(Info(), "(25%)");
}

TEST_F(ItemViews, FourColumnViewsCountTheTherapistButShowOnlyTheClient)
{
    constexpr int TopicCaseData = 29, FS01 = 1, FS02 = 2;
    MarkCatalogueChanged();
    // Four items in the topic: the client answers FS01 and the therapist FS02, so 2 of 4 gives 50
    // percent, while only the client's answer gets a row below the header.
    TopicItemCounts[TopicCaseData] = 4;
    Record().Answers[TopicCaseData][FS01] = "1";
    Record().ItemClassesSB[TopicCaseData][FS01][0] = -1;
    Record().FactValues[TopicCaseData][FS02] = "1";

    Show("RB_FS");

    EXPECT_EQ(SynopsisViewName, "Angaben zum Fall");
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Thema", "Frage", "Einschätzung", "R/D"}));
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Row(1), (std::vector<std::string>{TopicNames[TopicCaseData], "Überweisungskontext",
                                                OptionTexts[TopicCaseData][FS01][1], "D"}));
    EXPECT_EQ(Info(), "(50%)");
}

TEST_F(ItemViews, TheSingleTopicViewsHaveTheirNamesAndHeaders)
{
    struct Case {
        const char* Button;
        const char* Name;
        const char* Third;
    };
    for (const Case& c : {Case{"RB_Verlauf", "Verlauf", "Einschätzung"}, Case{"RB_MSI", "MSI", "Wert"},
                          Case{"RB_Uebergang", "Uebergangscheck", "Einschätzung"},
                          Case{"RB_FS", "Angaben zum Fall", "Einschätzung"}}) {
        Show(c.Button);
        EXPECT_EQ(SynopsisViewName, c.Name);
        EXPECT_EQ(Grid().ColCount(), 4) << c.Button;
        EXPECT_EQ(Grid().Cell(2, 0), c.Third) << c.Button;
        EXPECT_EQ(Info(), "(0%)") << c.Button;
    }
    EXPECT_EQ(Grid().Cell(1, 0), "Frage");
    Show("RB_MSI");
    EXPECT_EQ(Grid().Cell(1, 0), "Skale");
}

// --- life course --------------------------------------------------------------------

TEST_F(ItemViews, LifeCourseRowPerItemAndAPercentThatCanExceedAHundred)
{
    constexpr int TopicLifeCourse = 26;
    // The row numbers and the percent below rest on these 36 items.
    ASSERT_EQ(TopicItemCounts[TopicLifeCourse], 36);
    Show("RB_Lebenslauf");
    EXPECT_EQ(SynopsisViewName, "Lebenslauf");
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Lebensphase", "Beschreibung"}));
    ASSERT_EQ(Grid().RowCount(), 37);
    EXPECT_EQ(Grid().Cell(0, 1), "Kleinkindalter: Höhe- und Tiefpunkte");
    for (const std::string& text : Column(1)) EXPECT_TRUE(text.empty() || text == "Beschreibung");
    EXPECT_EQ(Info(), "(0%)");

    // 36 + 4 = 40 filled supplements over 36 items.
    for (int i = 1; i <= 36; ++i) Record().ExtraFields[TopicLifeCourse][i][1] = "a" + std::to_string(i);
    // Slot 2 stays empty, so "a1, c" shows that a gap brings no second separator.
    for (int i = 1; i <= 4; ++i) Record().ExtraFields[TopicLifeCourse][i][3] = "c";
    Show("RB_Lebenslauf");
    EXPECT_EQ(Grid().Cell(1, 1), "a1, c");
    EXPECT_EQ(Grid().Cell(1, 36), "a36");
    EXPECT_EQ(Info(), "(111%)");
}

// --- Good-Lives-Model view ---------------------------------------------------------

class GoodLivesView : public SynopsisFixture {
protected:
    // Collects the rated items in the order in which FillGoodLivesView visits them, topic by
    // topic, so items[0] comes before items[1] in the grid too. The base SetUp has to run first,
    // as it sets up the catalogue read here.
    void SetUp() override
    {
        SynopsisFixture::SetUp();
        for (int t = 1; t <= 30; ++t)
            for (int i = 1; i <= TopicItemCounts[t]; ++i)
                if (GlmItem[t][i]) items.push_back({t, i});
        ASSERT_GE(items.size(), 2u);
    }
    // Sets the answer text together with value 0, which the view needs to see a rating. The value
    // is the last digit, so "01" gives 1; an empty string leaves the value as the clearing left
    // it, and that side reads "k.A.".
    static void Rate(Befragung& r, int t, int i, const std::string& self, const std::string& other)
    {
        r.Answers[t][i] = self;
        r.FactValues[t][i] = other;
        if (!self.empty()) r.ItemValuesSB[t][i][0] = self.back() - '0';
        if (!other.empty()) r.ItemValuesFB[t][i][0] = other.back() - '0';
    }
    struct Item {
        int T, I;
    };
    std::vector<Item> items;
};

TEST_F(GoodLivesView, OneRatedItemGivesOneRowWithoutTheScales)
{
    // The area is cut out of this label by position and the view skips items without the GlmItem
    // mark, so both are asserted first.
    ASSERT_EQ(ItemLabels[1][20], "H20 Bedeutung von \"Kindheitserinnerungen\"");
    ASSERT_TRUE(GlmItem[1][20]);
    Rate(Record(), 1, 20, "2", "3");

    Show("RB_GLM");

    EXPECT_EQ(SynopsisViewName, "GLM");
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Thema", "Selbstbild", "Fremdbild", "Diff", "Anmerkungen"}));
    ASSERT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Kindheitserinnerungen", "sehr wichtig", "äußerst wichtig", "?", ""}));
    EXPECT_EQ(Info(), "(" + std::to_string(SynopsisPercent(2, 2 * static_cast<long>(items.size()))) + "%)");
}

TEST_F(GoodLivesView, TwoRatedItemsAddTheSevenScaleRows)
{
    Befragung& r = Record();
    const Item first = items[0], second = items[1];
    Rate(r, first.T, first.I, "3", "1");
    r.ExtraFields[first.T][first.I][1] = "Familie";
    r.FactExtraFields[first.T][first.I][1] = "Familie";    // the same: no therapist note
    // The client holds options 0 and 1, value 1; the therapist has no value, so there is nothing
    // to compare and column 3 stays blank.
    Rate(r, second.T, second.I, "01", "");
    r.ExtraFields[second.T][second.I][2] = "Ruhe";
    // Slot 1 is empty on the client's side, so the therapist's text counts as different and joins
    // the client's own text after "; ".
    r.FactExtraFields[second.T][second.I][1] = "Arbeit";
    // Texts 101 to 114: the client's scales read 101 to 107, the therapist's 108 to 114, so a
    // wrong offset shows at once.
    for (int v = 1; v <= 14; ++v) r.SynopsisTexts[14][v] = std::to_string(100 + v);

    Show("RB_GLM");

    ASSERT_EQ(Grid().RowCount(), 1 + 2 + 1 + 7);
    EXPECT_EQ(Grid().Cell(1, 1), "äußerst wichtig");
    EXPECT_EQ(Grid().Cell(2, 1), "etwas wichtig");
    EXPECT_EQ(Grid().Cell(3, 1), "!");
    EXPECT_EQ(Grid().Cell(4, 1), "Familie");
    EXPECT_EQ(Grid().Cell(1, 2), "überhaupt nicht - etwas wichtig");
    EXPECT_EQ(Grid().Cell(2, 2), "k.A.");
    EXPECT_EQ(Grid().Cell(3, 2), "");
    EXPECT_EQ(Grid().Cell(4, 2), "Ruhe; Therapeut: Arbeit");
    EXPECT_EQ(Row(3), (std::vector<std::string>(5)));
    for (int v = 1; v <= 7; ++v) {
        const std::string& label = SynopsisLabels[14][v];
        // Guards the subtraction below, which would wrap round for a label under five bytes.
        ASSERT_GT(label.size(), 5u);
        EXPECT_EQ(Row(3 + v), (std::vector<std::string>{label.substr(0, label.size() - 5), std::to_string(100 + v),
                                                        std::to_string(107 + v), "", ""}));
    }
}

TEST_F(GoodLivesView, TherapistNoteWithoutClientTextAndTheAreaOfEveryLabel)
{
    struct Case {
        const char* Label;
        const char* Area;
    };
    // The key may have three or four characters, "Glück" holds a two-byte letter, and labels too
    // short for the prefix give an empty area.
    const Case cases[] = {
        {"H20 Bedeutung von \"Kindheitserinnerungen\"", "Kindheitserinnerungen"},
        {"KA20 Bedeutung von \"Straffreiheit\"", "Straffreiheit"},
        {"H20 Bedeutung von \"Glück\"", "Glück"},
        {"H20 zu kurz", ""},
        {"", ""},
    };
    Befragung& r = Record();
    // Only the therapist rates, so the row still appears, and the note starts with "Therapeut: "
    // without a leading "; " as there is no client text.
    Rate(r, 1, 20, "", "2");
    r.FactExtraFields[1][20][3] = "Fotos";
    for (const Case& c : cases) {
        MarkCatalogueChanged(ItemLabels[1][20]);
        ItemLabels[1][20] = c.Label;
        Show("RB_GLM");
        ASSERT_EQ(Grid().RowCount(), 2) << c.Label;
        EXPECT_EQ(Row(1), (std::vector<std::string>{c.Area, "k.A.", "sehr wichtig", "", "Therapeut: Fotos"}))
            << c.Label;
    }
}

// --- helpers ------------------------------------------------------------------------

TEST(SynopsisTexts, CharactersAreCountedNotBytes)
{
    // Three two-byte letters come first, so counting bytes would cut inside "ö" at byte 4.
    EXPECT_EQ(CharactersFrom("äöü-x", 4), "-x");
    EXPECT_EQ(CharactersFrom("abc", 4), "");
    EXPECT_EQ(WithoutLastCharacters("Glück\"", 1), "Glück");
    EXPECT_EQ(WithoutLastCharacters("Mü", 1), "M");
    EXPECT_EQ(WithoutLastCharacters("ab", 5), "");
}

TEST(SynopsisColumns, WideColumnsShareWhatTheNarrowOnesLeave)
{
    struct Case {
        std::vector<int> Content;
        std::vector<int> Expected;
    };
    // The expected widths fit one rule: a column is wide when its content exceeds 950 / (columns +
    // 1), and the wide ones share what the narrow ones leave of 950, each less 5. In the first
    // case the limit is 158.3, the narrow columns take 300, and 650 / 2 - 5 gives 320. In the
    // fourth, 849 / 2 - 5 is 419.5, rounded to 420.
    const Case cases[] = {
        {{100, 100, 100, 300, 400}, {100, 100, 100, 320, 320}},
        {{50, 50, 50, 50, 200}, {50, 50, 50, 50, 745}},      // 200 is above 950 / 6
        {{120, 150, 158}, {120, 150, 158}},                   // none wider than 237.5
        {{101, 400, 400}, {101, 420, 420}},                   // 419.5 goes to the even neighbour
        {{103, 400, 400}, {103, 418, 418}},                   // 418.5 likewise
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SynopsisColumnWidths(c.Content), c.Expected);
}

} // namespace
