// Every reader that prints or counts the impressions, the impression index
// with its hint, or the other life event of an appointment-protocol entry
// reads the entry as its state shows it: an entry that did not meet the
// client in person or by telephone or video has no impressions, and the
// other life event counts only where it is ticked, whatever the cells of an
// older file or a tool hold.
#include <gtest/gtest.h>

#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "documentation/protocol_export.h"
#include "evaluation/acute_chart.h"
#include "lists/statistics_documents.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/impression_indices.h"

namespace {

class ProtocolEntryReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        ClearAllCaseData();
        TodayYear = 2026;
        Interviews[0].InterviewYear = 2019;
        CurrentInterviewIndex = 0;
        CurrentSurname = "Berger";
        CurrentFirstName = "Anton";
    }
    void TearDown() override
    {
        ClearAllCaseData();
        CurrentInterviewIndex = MissingValue;
        CurrentSurname.clear();
        CurrentFirstName.clear();
        InitCatalogue();
    }

    // Entry 1 of the open case and of the case scanned last, with all 22
    // pairs at both poles (index 68.75) and the other life event "Umzug",
    // negative, in its cells.
    static void PutEntry(const std::string& participation, const std::string& contact, const std::string& events)
    {
        for (TAppointmentProtocolTable* table : {&AppointmentProtocols, &ScannedAppointmentProtocols}) {
            TAppointmentProtocolTable& t = *table;
            for (int c = 0; c <= 43; ++c) t[c][1].clear();
            t[0][1] = "1";
            t[ProtocolDateColumn][1] = "05.03.2024";
            t[2][1] = "b";
            t[4][1] = "e";
            t[5][1] = "1";
            t[ProtocolParticipationColumn][1] = participation;
            t[ProtocolContactTypeColumn][1] = contact;
            t[ProtocolLifeEventColumn][1] = events;
            t[ProtocolOtherEventTextColumn][1] = "Umzug";
            t[ProtocolOtherEventValenceColumn][1] = "0";
            for (int p = 1; p <= 22; ++p) t[ImpressionPairColumn(p)][1] = "0";
        }
        AppointmentProtocolCount = 1;
        ScannedProtocolCount = 1;
    }

    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(ProtocolEntryReaders, EachReaderReadsTheEntryAsItsStateShowsIt)
{
    struct State {
        const char* Name;
        const char* Participation;
        const char* Contact;
        const char* Events;
        bool Impressions;   // the acute-mode panel shows
        bool OtherEvent;    // the other life event is ticked
    };
    const State states[] = {
        {"met in person", "1", "2", " 1 f", true, true},
        {"by telephone or video", "1", "3", " 1 f", true, true},
        {"met in person, other event not ticked", "1", "2", " 1", true, false},
        {"excused", "0", "2", " 1", false, false},
        {"excused, other event ticked", "0", "2", " f", false, true},
        {"unexcused", "-1", "2", " 1", false, false},
        {"no contact", "1", "1", " 1", false, false},
        {"short messages", "1", "4", " 1", false, false},
        {"letter or e-mail", "1", "5", " 1", false, false},
        {"no kind of contact", "1", "", " 1", false, false},
    };
    const std::string impressions = ImpressionLabels[1] + " & " + ImpressionLabels[2];
    const std::string index = FormatNumber(2, 68.75);
    const std::string hint = "hoch gefährdet: Krisenintervention";
    for (const State& s : states) {
        SCOPED_TRACE(s.Name);
        PutEntry(s.Participation, s.Contact, s.Events);

        // The printed lines: the case statistics' appointment list and the
        // protocols' export.
        const std::string exported = ProtocolExportText();
        const std::string exportLine = exported.substr(exported.rfind("\r\n", exported.size() - 3) + 2);
        for (const auto& [reader, line] : {std::pair{"appointment list", AppointmentListLine(1, "Berger, Anton", "Dr. A")},
                                           std::pair{"export", exportLine}}) {
            SCOPED_TRACE(reader);
            EXPECT_EQ(Has(line, impressions), s.Impressions) << line;
            EXPECT_EQ(Has(line, "$" + index + " $"), s.Impressions) << line;
            EXPECT_EQ(Has(line, hint), s.Impressions) << line;
            EXPECT_EQ(Has(line, "Umzug (negativ)"), s.OtherEvent) << line;
            EXPECT_EQ(Has(line, "(negativ)"), s.OtherEvent) << line;
        }

        // The counts: the acute-mode figures of the case summary, the acute
        // chart of the evaluation and the relapse hints.
        SummariseAppointmentProtocols(0);
        EXPECT_EQ(ProtocolPeriodSummary[0] == 1.0, s.Impressions);
        EXPECT_EQ(ProtocolPairShares[1] != 0, s.Impressions);
        EXPECT_EQ(BuildAcuteChart(2000, 2100, false).RatedCount, s.Impressions ? 1 : 0);
        CollectRelapseHints(0);
        EXPECT_EQ(Has(OtherEventText, "Umzug"), s.OtherEvent) << OtherEventText;
    }
}

} // namespace
