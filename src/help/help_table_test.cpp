/*
 * Checks the filled help table and the ranges computed from it, without opening a window. The
 * fixture installs a support contact and fills the global HelpTable anew for each of its tests, so
 * a test may overwrite an entry. The tests then compare range positions with positions found in
 * Text(), or with offsets counted by hand. The last test uses only caller texts and needs no
 * fixture.
 */
#include "help/help_table.h"

#include <gtest/gtest.h>

namespace {

class HelpTableTest : public ::testing::Test {
protected:
    HelpTableTest()
    {
        // Must come before FillHelpTexts, which reads the contact while it builds the texts.
        HelpServices().SupportContact = [] { return std::string("service@zelvarion.example"); };
        FillHelpTexts();
    }
    // Takes the hook out again, so that it does not outlast the test.
    ~HelpTableTest() override { HelpServices() = {}; }
};

bool HasBoldRangeAt(const THelpDisplay& display, int start)
{
    for (const THelpFormatRange& r : display.Ranges)
        if (r.Start == start && r.Bold && r.Color == HelpColorMaroon) return true;
    return false;
}

int Count(const std::u32string& text, const std::u32string& word)
{
    int n = 0;
    // Continues after the whole word, so overlapping matches are not counted.
    for (auto at = text.find(word); at != std::u32string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

TEST_F(HelpTableTest, EveryEntryWithAHeadingMarkGetsABoldHeading)
{
    for (int topic = 1; topic <= 16; ++topic) {
        for (int entry = 1; entry <= 11; ++entry) {
            const std::string& text = HelpTable[topic][entry];
            if (text.empty()) continue;
            // These three entries are the rows with NoMark in the text table.
            const bool unmarked = (topic == 3 && entry == 6) || (topic == 6 && (entry == 1 || entry == 10));
            const THelpDisplay alone = HelpEntryDisplay(topic, entry);
            EXPECT_EQ(HasBoldRangeAt(alone, 0), !unmarked) << topic << "/" << entry;
            EXPECT_EQ(text.find("   ") != std::string::npos, !unmarked) << topic << "/" << entry;
        }
    }
    EXPECT_TRUE(HelpTable[14][0].empty());
    EXPECT_EQ(HelpTable[6][0], "Therapeutensicht   ");
    EXPECT_NE(HelpTable[0][6].find("service@zelvarion.example"), std::string::npos);
}

TEST_F(HelpTableTest, TopicDisplayFormatsTitleHeadingsAndEveryTip)
{
    const THelpDisplay display = HelpTopicDisplay(16);
    const std::u32string text = display.Text();
    ASSERT_FALSE(display.Ranges.empty());
    EXPECT_EQ(display.Ranges[0], (THelpFormatRange{0, 25, 14, HelpColorMaroon, false}));   // "Nutzerdefinierte Optionen"
    // One blank at the end, because the heading range is searched in that form.
    const auto heading = text.find(U"Passwörter einrichten ");
    EXPECT_TRUE(HasBoldRangeAt(display, static_cast<int>(heading)));

    int tips = 0, warnings = 0;
    for (const THelpFormatRange& r : display.Ranges) {
        if (r.Color == HelpColorOlive) {
            EXPECT_EQ(text.substr(static_cast<std::size_t>(r.Start), 5), U"Tipp:");
            ++tips;
        }
        if (r.Color == HelpColorRed) {
            EXPECT_EQ(text.substr(static_cast<std::size_t>(r.Start), 8), U"Achtung:");
            ++warnings;
        }
    }
    EXPECT_EQ(tips, Count(text, U"Tipp:"));
    EXPECT_EQ(warnings, Count(text, U"Achtung:"));
    EXPECT_GT(tips + warnings, 1);
}

TEST_F(HelpTableTest, EarlierOccurrenceOfAHeadingIsTheOneFormatted)
{
    const THelpDisplay topic = HelpTopicDisplay(6);
    const std::u32string text = topic.Text();
    // The body of entry 1 mentions the inspection followed by one blank, ahead of entry 9, whose
    // heading has three blanks.
    const auto first = text.find(U"Anamnese-Inspektion ");
    const auto own = text.find(U"Anamnese-Inspektion   ");
    ASSERT_NE(first, std::u32string::npos);
    ASSERT_LT(first, own);
    EXPECT_TRUE(HasBoldRangeAt(topic, static_cast<int>(first)));
    EXPECT_FALSE(HasBoldRangeAt(topic, static_cast<int>(own)));
    EXPECT_TRUE(HasBoldRangeAt(HelpEntryDisplay(6, 9), 0));
}

TEST_F(HelpTableTest, TopicDisplayHasOneEmptyParagraphPerSlot)
{
    const THelpDisplay empty = HelpTopicDisplay(14);
    // One empty paragraph for each of the slots 0 to 11.
    EXPECT_EQ(empty.Paragraphs, std::vector<std::string>(12, ""));
    EXPECT_TRUE(empty.Ranges.empty());

    const THelpDisplay topic = HelpTopicDisplay(5);   // title and three entries
    // 12 separators, the title and three entries make 16.
    ASSERT_EQ(topic.Paragraphs.size(), 16u);
    EXPECT_EQ(topic.Paragraphs[0], HelpTable[5][0]);
    EXPECT_EQ(topic.Paragraphs[1], "");
    EXPECT_EQ(topic.Paragraphs[2].rfind("Navigation   \n", 0), 0u);   // CR LF counts as one break
    EXPECT_TRUE(HelpEntryDisplay(14, 3).Paragraphs.empty());
}

TEST_F(HelpTableTest, AdjacentWordsAreHighlightedOnlyOnce)
{
    // The heading and its blanks take 13 characters and the break one, so the first "Tipp:" is at
    // 14. The second, at 19, is skipped, and the last is at 46.
    HelpTable[2][1] = "Einführung   \r\nTipp:Tipp: eins, Achtung: zwei; Tipp: drei";
    const THelpDisplay display = HelpEntryDisplay(2, 1);
    std::vector<int> tipStarts;
    for (const THelpFormatRange& r : display.Ranges)
        if (r.Color == HelpColorOlive) tipStarts.push_back(r.Start);
    EXPECT_EQ(tipStarts, (std::vector<int>{14, 46}));   // the second of "Tipp:Tipp:" is skipped
}

TEST(HelpMarks, CallerTextsGetTheirWordsMarked)
{
    const THelpDisplay no = TextWithNoMarksDisplay("Rückfall: nein\r\nHaft: ja, jahrelang");
    ASSERT_EQ(no.Ranges.size(), 3u);
    EXPECT_EQ(no.Ranges[0], (THelpFormatRange{9, 5, 10, HelpColorBlack, false}));
    EXPECT_EQ(no.Ranges[1], (THelpFormatRange{20, 3, 10, HelpColorRed, true}));
    // The search for " ja" resumes at 20 + 3 + 1 = 24, exactly on the blank before "jahrelang".
    EXPECT_EQ(no.Ranges[2], (THelpFormatRange{24, 3, 10, HelpColorRed, true}));   // " ja" of " jahrelang"

    const THelpDisplay marks = TextWithDeficitResourceMarksDisplay("Arbeit = Ressource; Schulden = Defizit");
    ASSERT_EQ(marks.Ranges.size(), 2u);
    // The ranges stand in the order of the Highlight calls and not of the text, so the later word
    // comes first.
    EXPECT_EQ(marks.Ranges[0], (THelpFormatRange{29, 9, 10, HelpColorBlack, false}));
    EXPECT_EQ(marks.Ranges[1], (THelpFormatRange{7, 11, 10, HelpColorOlive, true}));
    EXPECT_TRUE(TextWithNoMarksDisplay("").Paragraphs.empty());
}

} // namespace
