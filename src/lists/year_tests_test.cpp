// Which cases belong to a year, and which interview file the statistics read.
#include <gtest/gtest.h>

#include "lists/statistics_test_fixture.h"
#include "lists/year_tests.h"

namespace year_tests_test {

namespace fs = std::filesystem;
using statisticstest::Session;

class YearTests : public statisticstest::StatisticsTest {
protected:
    YearTests()
    {
        // Case 0012m has interviews 0 to 3, dated 2023, 2025, 2026 and 2026, and only interview 0
        // has sessions. Case 0044w starts at number 1, and the only date of 0077d cannot be read.
        WriteFiles({Interview("0012m0ebp.ani", "05.02.2023", {}, {Session("10.03.2023"), Session("11.11.2025")}),
                    Interview("0012m1ebp.ani", "01.07.2025"), Interview("0012m2ebp.ani", "15.01.2026"),
                    Interview("0012m3ebp.ani", "20.02.2026"), Interview("0044w1ebp.ani", "01.07.2025"),
                    Interview("0077d0ebp.ani", "kein Datum")});
        CurrentFolder = Folder();
    }
};

TEST_F(YearTests, LastInterviewOfTheYearCountsDownFromTheHighestNumber)
{
    // Interviews 3 and 2 are of 2026, so the count down from 3 stops at 1. The result is a
    // pattern, not a file name.
    EXPECT_EQ(LastInterviewFileInYear(2025, 3, "0012m"), "0012m1*.ani");
    EXPECT_EQ(LastInterviewFileInYear(2026, 3, "0012m"), "0012m3*.ani");
    EXPECT_EQ(LastInterviewFileInYear(2026, 2, "0012m"), "0012m2*.ani");
    EXPECT_EQ(LastInterviewFileInYear(2024, 3, "0012m"), "");
}

TEST_F(YearTests, InterviewYearsAreWholeYearsAndAnUnreadableDateIsInNoYear)
{
    struct Case {
        const char* Prefix;
        std::int32_t Year;
        bool Before, In;
    };
    // The year itself does not count as before: 2023 gives false, 2024 finds the interview of
    // 2023. The prefix 0012m2 narrows the question to one interview. 56789 is what DateTextYear
    // gives for an unreadable date, and even asking for that year finds nothing.
    const Case cases[] = {
        {"0012m", 2023, false, true},  {"0012m", 2024, true, false}, {"0012m2", 2026, false, true},
        {"0012m2", 2024, false, false}, {"0044w", 2025, false, true}, {"0077d", 2100, false, false},
        {"0077d", 56789, false, false}, {"001?", 2025, false, false}, {"0099m", 2025, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaseHasInterviewBeforeYear(c.Year, c.Prefix), c.Before) << c.Prefix << " " << c.Year;
        EXPECT_EQ(CaseHasInterviewInYear(c.Year, c.Prefix), c.In) << c.Prefix << " " << c.Year;
    }
}

TEST_F(YearTests, ProtocolYearsComeFromTheFirstInterviewOnly)
{
    // 2025 counts through the second session of interview 0, not through the date of interview 1.
    EXPECT_TRUE(CaseHasProtocolInYear(2025, "0012m"));
    EXPECT_TRUE(CaseHasProtocolInYear(2023, "0012m"));
    EXPECT_FALSE(CaseHasProtocolInYear(2024, "0012m"));
    EXPECT_FALSE(CaseHasProtocolInYear(2025, "0044w"));   // no first interview
    EXPECT_FALSE(CaseHasProtocolInYear(2025, "0077d"));   // no entries
}

TEST_F(YearTests, InterviewFileOfNumberGivesTheLowerCaseNameOfTheFirstMatch)
{
    fs::rename(Folder() / "0012m2ebp.ani", Folder() / "0012M2EBP.ani");
    EXPECT_EQ(InterviewFileOfNumber(2, "0012m"), "0012m2ebp.ani");
    EXPECT_EQ(InterviewFileOfNumber(4, "0012m"), "");
    EXPECT_EQ(InterviewFileOfNumber(-1, "0012m"), "");   // no code: not every file of the case
    EXPECT_EQ(InterviewFileOfNumber(1, "0044w"), "0044w1ebp.ani");
}

TEST(DateTextYear, TheYearStandsInCharactersSevenToTen)
{
    EXPECT_EQ(DateTextYear("07.03.2026"), 2026);
    EXPECT_EQ(DateTextYear("07.03.2026 10:00"), 2026);
    // Only characters 7 and 8 exist here, the "26" of 2026.
    EXPECT_EQ(DateTextYear("7.3.2026"), 26);
    // The umlaut takes two bytes in UTF-8 but counts as one character; a cut by bytes would give
    // ".202".
    EXPECT_EQ(DateTextYear("ä7.03.2026"), 2026);
    EXPECT_EQ(DateTextYear(""), 56789);
    EXPECT_EQ(DateTextYear("07.03.20x6"), 56789);
}

} // namespace year_tests_test
