#include "scoring/appointment_protocol_figures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_steps.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "scoring/case_summary.h"
#include "scoring/impression_indices.h"

namespace {

using Marks = std::vector<std::pair<int, std::string>>;   // (pair, code)

// The date value a slot of a later interview has for a date.
Single DateDecimal(int day, int month, int year)
{
    return static_cast<Single>(year) + static_cast<Single>(month - 1) / 12.0f + static_cast<Single>(day) / 365.0f;
}

class ProtocolFiguresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        ClearAllCaseData();
        TodayYear = 2026;
        Interviews[0].InterviewYear = 2019;
        CurrentInterviewIndex = 0;
    }
    void TearDown() override
    {
        RelapseHintSource() = nullptr;
        ProtocolFigureSource() = nullptr;
        CurrentInterviewIndex = MissingValue;
        CriminalityOptionFlag = true;
        ClearAllCaseData();
        MarkCatalogueChanged();
        InitCatalogue();
    }

    // Appends a protocol entry and returns its number; unless told, the
    // client was met in person, so that an attended entry shows its
    // impressions.
    int Add(const std::string& date, const std::string& participation = "1", const Marks& marks = {},
            const std::string& events = "", const std::string& contact = "2")
    {
        const int e = ++AppointmentProtocolCount;
        AppointmentProtocols[0][e] = std::to_string(e);
        AppointmentProtocols[1][e] = date;
        AppointmentProtocols[6][e] = participation;
        for (const auto& [pair, code] : marks) AppointmentProtocols[ImpressionPairColumn(pair)][e] = code;
        AppointmentProtocols[25][e] = events;
        AppointmentProtocols[26][e] = contact;
        return e;
    }
    // An attended protocol whose impression index is 100 + 100 * (a - b) / (a + b):
    // a pairs at the first, b at the second pole.
    int AddWithIndex(const std::string& date, int a, int b)
    {
        Marks m;
        int p = 8;
        for (int i = 0; i < a; ++i) m.emplace_back(p++, "1");
        for (int i = 0; i < b; ++i) m.emplace_back(p++, "-1");
        return Add(date, "1", m);
    }
};

TEST_F(ProtocolFiguresTest, DateValuesAndThePeriodsOfTheSlots)
{
    ASSERT_TRUE(ProtocolDateValue("12.03.2024").has_value());
    EXPECT_EQ(*ProtocolDateValue("12.03.2024"), 2024.0f + 3.0f / 13.0f);
    for (const char* noDate : {"", "3.2024", "12.03.202", "12.xx.2024", "12.03.20a4"}) {
        SCOPED_TRACE(noDate);
        EXPECT_FALSE(ProtocolDateValue(noDate).has_value());
    }

    // Slot 0: from the first interview's year to the year after today.
    const TProtocolPeriod first = ProtocolPeriodOfSlot(0);
    EXPECT_EQ(first.Start, 2019.0f);
    EXPECT_EQ(first.End, 2027.0f);
    // A later interview of 15.03.2024: the year before it.
    Interviews[3].InterviewDateDecimal = DateDecimal(15, 3, 2024);
    const TProtocolPeriod later = ProtocolPeriodOfSlot(3);
    struct Case {
        const char* date;
        bool inFirst, inLater;
    };
    const Case cases[] = {
        {"12.03.2024", true, false},   // early March 2024 lies after 15.03.2024 by date value
        {"20.03.2023", true, true},
        {"28.02.2024", true, true},
        {"10.02.2023", true, false},
        {"31.12.2018", false, false},
        {"01.01.2027", false, false},   // 2027 + 1/13 lies after the end
        {"01.12.2027", false, false},
        {"2024", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(first.Holds(c.date), c.inFirst);
        EXPECT_EQ(later.Holds(c.date), c.inLater);
    }
    // A slot outside the table has no period; one without an interview date
    // holds no protocol date either.
    for (std::int32_t k : {-1, 27, MissingValue, 5}) EXPECT_FALSE(ProtocolPeriodOfSlot(k).Holds("12.03.2024")) << k;
}

TEST_F(ProtocolFiguresTest, TrendCodeOfASeries)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        double lastThree;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"three values", {100, 100, 100}, 300, MissingValue},
        {"flat", {100, 100, 100, 100}, 300, -1},                // up 0 < down 0 + 2
        {"flat, four high later", {100, 100, 100, 111, 111, 111, 111}, 305, 1},
        {"a rise of exactly 10 is flat", {100, 100, 100, 100}, 310, -1},
        {"flat, two high later", {100, 100, 100, 111, 111}, 305, 0},
        {"rising, none far off", {100, 100, 100, 100}, 311, 3},
        {"rising, two high", {100, 100, 100, 120, 120}, 360, 2},
        {"rising, three high", {100, 100, 100, 120, 120, 120}, 360, 5},
        {"falling", {100, 100, 100, 80}, 240, -5},
        {"falling, three high", {100, 100, 100, 120, 120, 120}, 289, -3},
        {"falling, two high", {100, 100, 100, 120, 120}, 289, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProtocolTrendCode(c.values.data(), c.values.size(), c.lastThree), c.expected);
    }
}

TEST_F(ProtocolFiguresTest, ImpressionSummaryOfAPeriod)
{
    // Entry 1: both poles of pair 4; index 100.
    Add("05.03.2024", "1", {{4, "0"}});
    SummariseAppointmentProtocols(0);
    EXPECT_EQ(ProtocolPeriodSummary[0], 1);
    EXPECT_EQ(ProtocolPairShares[7], 100);
    EXPECT_EQ(ProtocolPairShares[8], 100);
    EXPECT_EQ(ProtocolPeriodSummary[11], 0);   // the balance of pairs 1..5 stays
    EXPECT_EQ(ProtocolPeriodSummary[10], MissingValue);
    EXPECT_EQ(ProtocolPeriodSummary[16], 2019);
    EXPECT_EQ(ProtocolPeriodSummary[17], 2027);

    // Entries the summary passes over: not attended, no index, outside the period.
    Add("06.03.2024", "0", {{1, "1"}});
    Add("07.03.2024", "-1", {{1, "1"}});
    Add("08.03.2024", "1", {{1, "x"}});
    Add("09.03.2018", "1", {{1, "1"}});
    Add("09.03", "1", {{1, "1"}});
    // Entry 7: pair 1 first pole, pair 6 second pole (first two characters count).
    Add("10.04.2024", "1", {{1, "1"}, {6, "-1 "}, {3, "-1"}});
    SummariseAppointmentProtocols(0);
    const auto& s = ProtocolPeriodSummary;
    EXPECT_EQ(s[0], 2);
    // Entry 7 has a whole-cell index of 1 against 1 (pair 6's cell is not "-1").
    EXPECT_EQ(s[1], 100);
    EXPECT_EQ(s[2], 100);
    EXPECT_EQ(s[3], 100);
    EXPECT_EQ(s[6], 2);                      // 85 < x <= 105
    EXPECT_EQ(ProtocolPairShares[1], 100);   // pair 1: one mark, positive
    EXPECT_EQ(ProtocolPairShares[2], 0);
    EXPECT_EQ(ProtocolPairShares[11], 0);    // pair 6: one mark, negative
    EXPECT_EQ(ProtocolPairShares[12], 100);
    EXPECT_EQ(ProtocolPairShares[7], 100);   // pair 4 still marked once, with both poles
    EXPECT_EQ(ProtocolPairShares[3], 0);     // pair 2 unmarked
    EXPECT_EQ(ProtocolPairShares[4], 0);
    EXPECT_EQ(s[11], 0);                     // (+1 - 1) * 100 / 5 / 2
    EXPECT_EQ(s[12], -25);                   // -1 * 100 * 0.5 / 2
    EXPECT_EQ(s[13], 0);

    // Shares round half to even: pair 9 marked in 8 protocols, 1 positive = 12.5 %.
    ClearAllCaseData();
    TodayYear = 2026;
    Interviews[0].InterviewYear = 2019;
    Add("01.01.2024", "1", {{9, "1"}});
    for (int i = 0; i < 7; ++i) Add("01.01.2024", "1", {{9, "-1"}});
    SummariseAppointmentProtocols(0);
    EXPECT_EQ(ProtocolPairShares[17], 12);
    EXPECT_EQ(ProtocolPairShares[18], 88);
    EXPECT_EQ(s[13], -15);   // (1 - 7) * 100 / 5 / 8
}

TEST_F(ProtocolFiguresTest, ClassesAndTrendOfTheImpressionIndices)
{
    // Indices made of a pairs at the first and b at the second pole, in
    // entry order: 0, 40, 50, 75, 100, 120, 150, 160, 200.
    const std::pair<int, int> made[] = {{0, 1}, {2, 8}, {1, 3}, {3, 5}, {1, 1}, {3, 2}, {3, 1}, {4, 1}, {1, 0}};
    const int expectedCounts[6] = {3, 1, 1, 2, 1, 1};
    int n = 0;
    for (const auto& [a, b] : made) {
        AddWithIndex("01.06.2024", a, b);
        SummariseAppointmentProtocols(0);
        ++n;
        // Three protocols give statistics but no trend; the fourth enables it.
        if (n <= 3) EXPECT_EQ(ProtocolPeriodSummary[10], MissingValue) << n;
        else EXPECT_NE(ProtocolPeriodSummary[10], MissingValue) << n;
    }
    for (int c = 0; c < 6; ++c) EXPECT_EQ(ProtocolPeriodSummary[4 + c], expectedCounts[c]) << c;
    EXPECT_EQ(ProtocolPeriodSummary[2], 0);
    EXPECT_EQ(ProtocolPeriodSummary[3], 200);
    EXPECT_NEAR(ProtocolPeriodSummary[1], 895.0 / 9.0, 1e-9);
    // The first three average 30; the six later ones above 40 count up, none
    // below 20 counts down.  The backward scan takes 200, 160 and 150.
    EXPECT_EQ(ProtocolPeriodSummary[10], 5);

    // The backward scan ignores the period: three low protocols after it
    // turn the same period into a falling one.
    for (int i = 0; i < 3; ++i) AddWithIndex("01.06.2030", 0, 1);
    SummariseAppointmentProtocols(0);
    EXPECT_EQ(ProtocolPeriodSummary[0], 9);
    EXPECT_EQ(ProtocolPeriodSummary[10], -3);
}

TEST_F(ProtocolFiguresTest, ImpressionClassBoundsAreInclusiveAsNamed)
{
    struct Case {
        double x;
        int slot;
    };
    // The class bounds: <= 65, <= 85, <= 105, < 155, < 185, >= 185.
    const Case cases[] = {{65, 4}, {65.01, 5}, {85, 5}, {105, 6}, {105.01, 7}, {154.99, 7},
                          {155, 8}, {184.99, 8}, {185, 9}, {200, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ImpressionClassSlot(c.x), c.slot);
    }
}

TEST_F(ProtocolFiguresTest, RelapseHintsAndLifeEventsOfAPeriod)
{
    // No protocols: nothing collected.
    CollectRelapseHints(0);
    EXPECT_EQ(RelapseHintText, "k.A.");
    EXPECT_EQ(RelapseHintLevel, MissingValue);
    EXPECT_EQ(LifeEventSummary[0], MissingValueD);

    // Protocols without a ticked event (or only "kein") count nothing.
    Add("01.02.2024", "1", {}, "0");
    Add("02.02.2024", "1", {}, "");
    CollectRelapseHints(0);
    EXPECT_EQ(RelapseHintText, "k.A.");
    EXPECT_EQ(RelapseHintLevel, MissingValue);

    // Life events, none of the relapse events; participation is not asked.
    Add("03.02.2024", "-1", {}, " 1 5");
    Add("04.02.2024", "0", {}, " 2 3 4 6 7 8");
    CollectRelapseHints(0);
    EXPECT_EQ(RelapseHintText, "keine Rückfallhinweise");
    EXPECT_EQ(RelapseHintLevel, 0);
    const auto& s = LifeEventSummary;
    EXPECT_EQ(s[0], 2);
    EXPECT_EQ(s[2], 4);   // events 1 to 4
    EXPECT_EQ(s[3], 4);   // events 5 to 8
    EXPECT_EQ(s[4], 2);   // both protocols tick both kinds
    EXPECT_EQ(s[5], 1);   // more than two favourable: the second
    EXPECT_EQ(s[6], 1);
    EXPECT_EQ(s[7], 1);
    EXPECT_EQ(s[8], MissingValue);
    for (int v = 1; v <= 15; ++v) EXPECT_EQ(s[8 + v], v <= 8 ? 1 : 0) << v;

    // Two relapse events: the higher level, both hints with their dates.
    Add("05.03.2024", "1", {}, " a");
    Add("06.04.2024", "1", {}, " 9 d");
    CollectRelapseHints(0);
    EXPECT_EQ(RelapseHintLevel, 4);
    EXPECT_EQ(RelapseHintText, "Rückfallverdacht am 05.03.2024, Verurteilung am 06.04.2024");
    EXPECT_EQ(s[0], 4);
    EXPECT_EQ(s[18], 1);   // event 10
    EXPECT_EQ(s[21], 1);   // event 13
    EXPECT_NE(s[8], MissingValue);

    // A later interview's period leaves out what lies before it.
    Interviews[2].InterviewDateDecimal = DateDecimal(15, 5, 2024);
    Interviews[2].InterviewYear = 2024;
    CollectRelapseHints(2);
    EXPECT_EQ(RelapseHintText, "Rückfallverdacht am 05.03.2024, Verurteilung am 06.04.2024");
    Interviews[2].InterviewDateDecimal = DateDecimal(1, 4, 2024);
    CollectRelapseHints(2);
    EXPECT_EQ(RelapseHintLevel, 1);
    EXPECT_EQ(RelapseHintText, "Rückfallverdacht am 05.03.2024");
}

TEST_F(ProtocolFiguresTest, RelapseLabelsFollowTheCriminalityOption)
{
    Add("12.03.2024", "1", {}, " b");
    struct Case {
        bool criminality;
        const char* text;
    };
    for (const Case& c : {Case{true, "Anzeige allgemein am 12.03.2024"}, Case{false, "Selbstgefährdung am 12.03.2024"}}) {
        SCOPED_TRACE(c.criminality);
        CriminalityOptionFlag = c.criminality;
        zv::catalogue::FillLabelTablesOfOtherSubsystems();
        MarkLabelTablesChanged();
        CollectRelapseHints(0);
        EXPECT_EQ(RelapseHintLevel, 2);
        EXPECT_EQ(RelapseHintText, c.text);
    }
}

TEST_F(ProtocolFiguresTest, TheOtherLifeEventAndItsTexts)
{
    const int e1 = Add("01.05.2024", "1", {}, " f");
    AppointmentProtocols[27][e1] = "Umzug";
    AppointmentProtocols[28][e1] = "1";
    const int e2 = Add("02.05.2024", "1", {}, " f");
    AppointmentProtocols[27][e2] = "Umzug";
    const int e3 = Add("03.05.2024", "1", {}, " 1 f");
    AppointmentProtocols[27][e3] = "Heirat";
    AppointmentProtocols[28][e3] = "1";
    CollectRelapseHints(0);
    EXPECT_EQ(OtherEventText, "Umzug, Heirat");
    EXPECT_EQ(LifeEventSummary[23], 3);
    // Entry 1 and 3 favourable, entry 2 critical.
    EXPECT_EQ(LifeEventSummary[2], 3);
    EXPECT_EQ(LifeEventSummary[3], 1);
    EXPECT_EQ(RelapseHintCodes[15], 1);
    EXPECT_EQ(RelapseHintText, "keine Rückfallhinweise");

    // An empty text is never contained: it adds a separator.
    const int e4 = Add("04.05.2024", "1", {}, " f");
    (void)e4;
    CollectRelapseHints(0);
    EXPECT_EQ(OtherEventText, "Umzug, Heirat, ");
}

TEST_F(ProtocolFiguresTest, ContactTypesOfAPeriod)
{
    CountInterviewProtocolsInPeriod(0);
    for (int v = 0; v <= 5; ++v) EXPECT_EQ(ProtocolCountsInPeriod[v], 0) << v;

    Add("01.01.2010", "1", {}, "", "2");
    CountInterviewProtocolsInPeriod(0);
    EXPECT_EQ(ProtocolCountsInPeriod[0], 0);
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(ProtocolCountsInPeriod[v], MissingValue) << v;

    Add("01.01.2024", "1", {}, "", "2");
    Add("02.01.2024", "0", {}, "", "2");
    Add("03.01.2024", "1", {}, "", "7");
    Add("04.01.2024", "1", {}, "", "");
    Add("05.01.2024", "1", {}, "", "5");
    CountInterviewProtocolsInPeriod(0);
    const std::int32_t expected[6] = {4, 0, 2, 0, 0, 1};
    for (int v = 0; v <= 5; ++v) EXPECT_EQ(ProtocolCountsInPeriod[v], expected[v]) << v;

    // The scanned case's table in a given period.
    ScannedProtocolCount = 2;
    ScannedAppointmentProtocols[1][1] = "01.06.2023";
    ScannedAppointmentProtocols[26][1] = "3";
    ScannedAppointmentProtocols[1][2] = "01.06.2024";
    ScannedAppointmentProtocols[26][2] = "3";
    CountCaseProtocolsInPeriod(2023, 2024);
    EXPECT_EQ(ProtocolCountsInPeriod[0], 1);
    EXPECT_EQ(ProtocolCountsInPeriod[3], 1);
    EXPECT_EQ(ProtocolCountsInPeriod[2], 0);
    ScannedProtocolCount = MissingValue;
    CountCaseProtocolsInPeriod(2023, 2024);
    EXPECT_EQ(ProtocolCountsInPeriod[0], 0);
    EXPECT_EQ(ProtocolCountsInPeriod[3], 0);
}

TEST_F(ProtocolFiguresTest, PersonalityRiskFlags)
{
    // Clearing a case leaves the indicators as they are: they go back after the test.
    const auto kept = std::make_unique<TPrognosisResults>(Interviews[0].PrognosisResults);
    struct Case {
        const char* name;
        std::vector<Marks> protocols;
        std::vector<std::pair<int, std::int32_t>> sbSet, fbSet;
        Byte f1, f2, f3, f4;
        std::int32_t result;
    };
    const Case cases[] = {
        {"no data at all", {}, {}, {}, 213, 213, 213, 213, MissingValue},
        {"indicators without protocols", {}, {{10, 1}, {7, 0}, {9, 0}}, {}, 1, 0, 0, 213, MissingValue},
        {"indicators and a favourable protocol", {{{20, "1"}}}, {{10, 0}, {9, 0}}, {{7, 1}}, 0, 1, 0, 0, 1},
        {"pair 18 only at its second pole raises nothing",
         {{{18, "-1"}, {20, "1"}}}, {{10, 0}, {7, 0}, {9, 0}}, {}, 0, 0, 0, 0, 0},
        {"pair 18 leaning negative with both poles",
         {{{18, "1"}, {20, "1"}}, {{18, "-1"}}, {{18, "-1"}}}, {{10, 0}, {7, 0}, {9, 0}}, {}, 1, 0, 0, 0, 1},
        {"pairs 21, 19 and 22 at their second pole",
         {{{21, "-1"}, {19, "-1"}, {22, "-1"}}}, {}, {}, 213, 1, 1, 1, MissingValue},
        {"pair 20 leaning negative", {{{20, "-1"}}, {{20, "0"}}}, {{10, 0}, {7, 0}, {9, 0}}, {}, 0, 0, 0, 1, 1},
        {"both poles equal do not lean", {{{21, "0"}, {19, "0"}, {20, "0"}}}, {{10, 0}, {7, 0}, {9, 0}}, {},
         0, 0, 0, 0, 0},
        {"all raised", {{{18, "0"}, {22, "-1"}}, {{18, "-1"}}}, {{7, 1}}, {{10, 1}, {9, 1}}, 1, 1, 1, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllCaseData();
        // The slot after the clearing (a reference from before it may not be written).
        Befragung& rec = Interviews[0];
        auto& sb = rec.PrognosisResults.PrognosisIndicatorsSB[2];
        auto& fb = rec.PrognosisResults.PrognosisIndicatorsFB[2];
        TodayYear = 2026;
        CurrentInterviewIndex = 0;
        rec.InterviewYear = 2019;
        for (int i = 1; i <= 14; ++i) sb[i] = fb[i] = MissingValue;
        for (const auto& [i, v] : c.sbSet) sb[i] = v;
        for (const auto& [i, v] : c.fbSet) fb[i] = v;
        for (const Marks& m : c.protocols) Add("01.02.2024", "1", m);
        EXPECT_EQ(ComputePersonalityRiskFlags(rec), c.result);
        EXPECT_EQ(PersonalityRiskFlags[1], c.f1);
        EXPECT_EQ(PersonalityRiskFlags[2], c.f2);
        EXPECT_EQ(PersonalityRiskFlags[3], c.f3);
        EXPECT_EQ(PersonalityRiskFlags[4], c.f4);
    }
    Interviews[0].PrognosisResults = *kept;
}

TEST_F(ProtocolFiguresTest, TheCaseSummaryShowsTheFiguresOfTheOpenInterviewsPeriod)
{
    InstallAppointmentProtocolFigures();
    OpenInterviewNumberText = "0";
    Befragung& rec = Interviews[0];
    rec.InterviewNumberText = "0";
    rec.InterviewNumber = 0;
    rec.TherapyForm = "e";
    Add("01.02.2024", "1", {{1, "1"}}, " 1", "2");
    Add("01.03.2024", "1", {{1, "-1"}, {2, "-1"}}, " c", "3");
    Add("01.04.2024", "0", {}, "", "2");
    BuildCaseSummaryTexts(rec);
    EXPECT_EQ(rec.SynopsisValues[15][7], 3);
    EXPECT_EQ(rec.SynopsisTexts[15][7], "3 (Zeitraum: 2019 - 2027)");
    EXPECT_EQ(rec.SynopsisTexts[15][9], "67%");
    EXPECT_EQ(rec.SynopsisValues[16][1], 2);
    EXPECT_EQ(rec.SynopsisValues[18][1], 2);
    EXPECT_EQ(rec.SynopsisValues[18][2], 100);   // mean, minimum and maximum of 200 and 0
    EXPECT_EQ(rec.SynopsisValues[18][3], 0);
    EXPECT_EQ(rec.SynopsisValues[18][4], 200);
    EXPECT_EQ(rec.SynopsisValues[17][1], 0);   // pair 1: 50 % against 50 %
    EXPECT_EQ(rec.SynopsisValues[17][2], -100);
    // The relapse-hint facet takes the protocol level and its text.
    EXPECT_NE(rec.SynopsisTexts[12][5].find("Anzeige einschlägig am 01.03.2024"), std::string::npos)
        << rec.SynopsisTexts[12][5];
}

} // namespace
