// Fixture of the report: the case-window fixture (start folder, scripted UI,
// fixed clock), a fresh report window model, links that record what the
// window asks of the desktop, and interviews made up in their slots.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casewindow/case_window_test_fixture.h"
#include "documentation/report_text.h"
#include "documentation/report_window.h"
#include "forms/window_registry.h"
#include "scoring/scoring_engine.h"
#include "zvtest/temp_start_folder.h"

namespace reporttest {

class ReportTest : public casewindowtest::CaseWindowTest {
protected:
    ReportTest()
    {
        InstallScoringEngine();
        ResetReportWindowModel();
        Windows().Register(TWindowId::Report, reportWindowStandIn);
        CriminalityOptionFlag = false;
        ClearCaseTables();
    }
    ~ReportTest() override
    {
        ResetReportWindowModel();
        ClearCaseTables();
        CriminalityOptionFlag = false;
    }

    // The edition as the options file sets it, with the catalogue built
    // anew from it.
    void Edition(bool forensic)
    {
        folder.WriteFile("Essential/useropt.zv", std::string("x\r\n\r\n002: ") + (forensic ? "1" : "0") + "\r\n");
        InitCatalogue();
        ASSERT_EQ(CriminalityOptionFlag, forensic);
    }

    static void ClearCaseTables()
    {
        for (int c = 1; c <= 6; ++c)
            for (int row = 0; row <= 200; ++row) TherapyPlan[c][row].clear();
        TherapyPlanRowCount = 0;
        for (int c = 0; c <= 43; ++c)
            for (int e = 0; e <= 1000; ++e) AppointmentProtocols[c][e].clear();
        AppointmentProtocolCount = 0;
        FillAll(ReportCounters, 0);
    }

    // Slot n as a loaded interview of the client named by the file name,
    // with a plain header; it becomes the open interview and the latest
    // one of the client when it is the highest so far.
    static Befragung& MakeInterview(int n, const std::string& fileName, const std::string& first = "Erika",
                                    const std::string& surname = "Beispiel")
    {
        Befragung& r = Interviews[n];
        StartMadeUpRecord(r, fileName);
        ClearDerivedValues(r);
        r.Loaded = true;
        r.FirstName = first;
        r.Surname = surname;
        r.BirthDate = "03.04.1975";
        r.InterviewDate = "10.06.2025";
        r.Therapist = "Dr. A";
        r.TherapistSex = "w";
        r.Delict = "n";
        ClientFilePrefix = r.ClientNumber + r.ClientSex;
        CurrentInterviewIndex = n;
        OpenInterviewNumberText = r.InterviewNumberText;
        if (n > InterviewCount) InterviewCount = n;
        return r;
    }

    // The derived values the clearing of a record leaves alone.
    static void ClearDerivedValues(Befragung& r)
    {
        FillAll(r.TestScoreDifferences, MissingValueD);
        FillAll(r.ItemDiffCodesA, MissingValue);
        FillAll(r.ItemDiffCodesB, MissingValue);
        FillAll(r.SynopsisTexts, std::string());
        FillAll(r.SynopsisFlags, Byte{0});
        FillAll(r.TopicCompleteness, MissingValue);
        FillAll(r.TopicFactCheckedPercent, MissingValue);
        r.FactCheckStats = {};
    }

    static Befragung& Open() { return Interviews[CurrentInterviewIndex]; }

    // The lines one block writes for the open interview.
    static std::vector<std::string> Lines(void (*write)(TReportContext&))
    {
        TReportText out;
        TReportContext c(Open(), Interviews[0], Interviews[InterviewCount], out);
        write(c);
        return out.Lines();
    }
    // The one line a block writes as its first line after its heading, or
    // the first line of a block without heading.
    static std::string FirstLine(void (*write)(TReportContext&), std::size_t index = 0)
    {
        const std::vector<std::string> lines = Lines(write);
        return index < lines.size() ? lines[index] : "<no line " + std::to_string(index) + ">";
    }

    // The report window as the rules see it: its modal show, its close and
    // its redraws are recorded, and the text as it lay on disk while the
    // window showed (empty when there was none).
    class RecordingReportWindow final : public TWindow {
    public:
        explicit RecordingReportWindow(ReportTest& test) : t(test) {}
        int ShowModal() override
        {
            t.calls.push_back("Bericht");
            const std::filesystem::path file = ReportTemporaryPath();
            t.textWhileShown = std::filesystem::exists(file) ? zvtest::ReadWholeFile(file) : std::string();
            return 0;
        }
        void Show() override {}
        void Close() override { t.calls.push_back("Bericht schließen"); }
        void Sync() override { ++t.reportRedraws; }
        void SetCaption(const std::string&) override {}
        bool IsShown() const override { return false; }

    private:
        ReportTest& t;
    };

    int reportRedraws = 0;
    std::string textWhileShown;
    RecordingReportWindow reportWindowStandIn{*this};
};

inline bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

} // namespace reporttest
