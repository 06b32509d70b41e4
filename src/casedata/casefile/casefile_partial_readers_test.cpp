/*
 * Checks the partial readers by writing a small case file, or filling an interview slot, calling
 * one reader and comparing the shared working or scanned tables with the expected values. Readers
 * report through those tables rather than through return values, so several tests first plant old
 * content there and expect it to be replaced. The scoring hook and the recorded user messages
 * serve as further evidence of what a reader did.
 */
#include "casedata/casefile/casefile_partial_readers.h"

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"

namespace {

class PartialReaders : public CaseFileTest {
protected:
    void PutBody(const std::string& name, const std::string& body)
    {
        // The marker "Anamnese" must stand between the first two "$", because the header reader
        // takes anything else there as scrambled text.
        PutCaseFile(name, "$Anamnese$" + name + "$Muster, Max$01.03.1980$01.06.2024$\r\nAlter: 44;3\r\n" + body);
    }
};

TEST_F(PartialReaders, CompletenessFromTheSummaryAndTopicLines)
{
    std::string body = "Vollständigkeit Anamnese insgesamt: 80% (8 von 10),  Tests & Checks: 10%\r\n";
    for (int t = 1; t <= 29; ++t) {
        std::string name = TopicNames[t];
        if (t == 29) name = "Angaben zur Fallstatistik";   // the topic's older name
        // Only topics 1 to 20 and 26 get 100, which gives the 2100 behind the client's 95; a 70
        // counted by mistake would change that result.
        const int percent = (t == 23) ? 0 : (t <= 20 || t == 26) ? 100 : 70;
        body += "\r\n" + name + " (" + std::to_string(percent) + "%)\r\n";
        if (t <= 20 && t != 13) body += "Fehlercheck: 0 von 3 Fakten geprüft\r\n";
    }
    PutBody("0012m0ebp.ani", body);
    CurrentInterviewNumberText = "0";
    CurrentDelict = "g";
    CurrentTherapyForm = "e";
    ASSERT_TRUE(ReadCompletenessFromFile("0012m0ebp.ani"));
    // Index 0 holds the overall figure, so the 10% later on the same line must not be taken for
    // it.
    EXPECT_EQ(WorkingTopicCompleteness[0], 80);
    EXPECT_EQ(WorkingTopicCompleteness[5], 100);
    EXPECT_EQ(WorkingTopicCompleteness[8], 100);
    EXPECT_EQ(WorkingTopicCompleteness[28], 70);   // found at its own line, not at a fact-check line
    EXPECT_EQ(WorkingTopicCompleteness[29], 70);
    EXPECT_EQ(WorkingClientCompleteness, 95);     // 2100 / 22
    EXPECT_EQ(WorkingTherapistCompleteness, 70);  // topic 29 only
}

TEST_F(PartialReaders, CompletenessOfAWrittenFile)
{
    Befragung& r = Interviews[1];
    r.FileName = "0012m1ebp.ani";
    r.InterviewNumberText = "1";
    for (int i = 1; i <= TopicItemCounts[1]; ++i) r.Answers[1][i] = "1";
    for (int i = 1; i <= TopicItemCounts[5]; ++i) r.Answers[5][i] = "1";
    ASSERT_TRUE(WriteInterviewFile(r));
    CurrentInterviewNumberText = "1";
    ReadCompletenessFromFile("0012m1ebp.ani");
    // The expected percents are those the record holds after writing, so this compares writer and
    // reader without fixed numbers.
    for (int t = 0; t <= 29; ++t) EXPECT_EQ(WorkingTopicCompleteness[t], r.TopicCompleteness[t]) << t;
}

// The hook's lambda captures nothing and reaches the test's local list through this pointer.
std::vector<std::pair<int, int>>* g_evaluated = nullptr;

TEST_F(PartialReaders, SingleItemsAreReadAndEvaluated)
{
    // In ReadItemLines a rating of -1 is what leads on to the "_Fakt" keys; with another rating
    // the fact cells keep their content.
    PutBody("0012m1ebp.ani",
            "KA01_Variable: 5\r\nKA01_Zusatz_1: x\r\nKA01_Fakt_Bewertung: -1\r\nKA01_Variable_Fakt: 1\r\n");
    WorkingAnswers[8][1] = "old";
    WorkingFactExtraFields[8][1][1] = "kept";
    std::vector<std::pair<int, int>> evaluated;
    g_evaluated = &evaluated;
    ScoringHooks& hooks = ScoringServices();
    const ScoringHooks saved = hooks;
    hooks.EvaluateWorkingItem = [](std::int32_t t, std::int32_t i) { g_evaluated->emplace_back(t, i); };
    ASSERT_TRUE(ReadItemFromFile("0012m1ebp.ani", 8, 1));
    // Item 2 has no line in the file, yet the read succeeds, leaves an empty answer and still
    // evaluates the item.
    ASSERT_TRUE(ReadItemFromFile("0012m1ebp.ani", 8, 2));
    hooks = saved;
    g_evaluated = nullptr;
    EXPECT_EQ(WorkingAnswers[8][1], "5");
    EXPECT_EQ(WorkingFactRatings[8][1], -1);
    EXPECT_EQ(WorkingFactValues[8][1], "1");
    EXPECT_EQ(WorkingFactExtraFields[8][1][1], "");   // read: the line is missing
    EXPECT_EQ(WorkingAnswers[8][2], "");
    EXPECT_EQ(evaluated, (std::vector<std::pair<int, int>>{{8, 1}, {8, 2}}));
}

TEST_F(PartialReaders, ProtocolsAndCounts)
{
    std::string body = "ZV_Zahl: 12\r\n";
    // Dates run without a gap to 999, as an entry without a date ends the protocol list.
    for (int n = 1; n <= 999; ++n) body += "TERM0_" + std::to_string(n) + ": 01.01.2024\r\n";
    body += "TERM1_999: 10:00\r\nTERM4_3: e\r\nTERM9_3: 3\r\nTERM9_4: 1\r\n";
    PutBody("0012m0ebp.ani", body);
    ASSERT_TRUE(ReadAppointmentLines("0012m0ebp.ani"));
    EXPECT_EQ(ScannedProtocolCount, 999);
    EXPECT_EQ(ScannedAppointmentProtocols[4][3], "I");
    EXPECT_EQ(ScannedAppointmentProtocols[4][4], "");

    // Emptied so that the "10:00" expected below can only come from the second reader.
    ScannedAppointmentProtocols[1][999].clear();
    ReadPlanAndAppointmentCounts("0012m0*.ani");
    EXPECT_EQ(ScannedPlanRowCount, 12);
    EXPECT_EQ(ScannedProtocolCount, 999);
    EXPECT_EQ(ScannedAppointmentProtocols[1][999], "10:00");

    ui.Clear();
    // The counts still stand at 12 and 999 here, so the zeros prove a reset.
    ReadPlanAndAppointmentCounts("0099m0*.ani");
    EXPECT_EQ(ScannedPlanRowCount, 0);
    EXPECT_EQ(ScannedProtocolCount, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PartialReaders, FlaggedItemsComeFromALoadedSlot)
{
    Befragung& r = Interviews[2];
    // The test writes no case file, so the answers must come from the slot.
    r.Loaded = true;
    int marked = 0;
    for (int t = 1; t <= 24; ++t)
        for (int i = 1; i <= 60; ++i)
            if (SynopsisItem[t][i]) {
                r.Answers[t][i] = "7";
                ++marked;
            }
    LoadFlaggedItemsOfInterview("0012m2zbp.ani", 2);
    int copied = 0;
    for (int t = 1; t <= 24; ++t)
        for (int i = 1; i <= 60; ++i)
            if (WorkingAnswers[t][i] == "7") ++copied;
    EXPECT_EQ(copied, marked);
}

} // namespace
