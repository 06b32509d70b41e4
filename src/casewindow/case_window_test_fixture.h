// Fixture of the case window: the record-search fixture (start folder,
// scripted UI, case files written with the system's writer), a fresh window
// model and links that record what the window asks of other windows.
#pragma once

#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/client_scan.h"
#include "casewindow/case_window.h"
#include "forms/window_registry.h"
#include "shell/record_search_test_fixture.h"

namespace casewindowtest {

class CaseWindowTest : public recordsearchtest::RecordSearchTest {
protected:
    CaseWindowTest()
    {
        ResetCaseWindowModel();
        CaseWindowLinks() = {};
        TCaseWindowLinks& links = CaseWindowLinks();
        links.SetMainWindowCaption = [this](const std::string& caption) { mainCaptions.push_back(caption); };
        links.SetEvaluationWindowCaption = [this](const std::string& caption) { evaluationCaptions.push_back(caption); };
        links.ShowMasterDataModal = [this] { calls.push_back("StammData"); };
        links.ShowTopicChoiceModal = [this] { calls.push_back("Themenauswahl"); };
        links.ShowHelpTopic = [this](std::int32_t topic) { calls.push_back("topic " + std::to_string(topic)); };
        links.ShowHelpEntry = [this](std::int32_t topic, std::int32_t entry) {
            calls.push_back("entry " + std::to_string(topic) + "," + std::to_string(entry));
        };
        links.CompareAllInterviewsWithBaseline = [this](Befragung& r) {
            calls.push_back("compare " + r.InterviewNumberText);
        };
        Windows().Register(TWindowId::CaseWindow, caseWindowStandIn);
        RunFlagsOff();
    }
    ~CaseWindowTest() override
    {
        Windows().Clear();
        CaseWindowLinks() = {};
        ResetCaseWindowModel();
        ClientModeFlag = false;
    }

    static void RunFlagsOff()
    {
        TestsFirstFlag = false;
        AnamnesisAfterTestsFlag = false;
        OtherRatingRunFlag = false;
    }

    // Reads one of the client's files into its slot and makes it the open
    // interview, as the record search's "Öffnen" leaves it.
    void OpenInterview(const std::string& name)
    {
        ParseCaseFileName(name);
        const std::int32_t n = CurrentInterviewNumber;
        ASSERT_TRUE(ReadInterviewFile(name, Interviews[n])) << name;
        CurrentInterviewIndex = n;
        OpenInterviewNumberText = InterviewCodeFromNumber(n);
        ClientFilePrefix = Interviews[n].ClientNumber + Interviews[n].ClientSex;
        ui.Clear();
        ui.lastProgress = -1;
    }

    // A click on an interview button as the form passes it on.
    static void ClickInterview(std::int32_t n)
    {
        Anam_bearbeitenModel().SetChecked(InterviewButtonName(n), true);
        CaseWindowClick(InterviewButtonName(n));
    }

    static const TControlState& Control(const std::string& name) { return Anam_bearbeitenModel()[name]; }

    // The case window as the rules see it: a redraw and a close are
    // recorded.
    class RecordingCaseWindow final : public TWindow {
    public:
        explicit RecordingCaseWindow(CaseWindowTest& test) : t(test) {}
        int ShowModal() override { return 0; }
        void Show() override {}
        void Close() override { t.calls.push_back("close"); }
        void Sync() override { ++t.redraws; }
        void SetCaption(const std::string&) override {}
        bool IsShown() const override { return false; }

    private:
        CaseWindowTest& t;
    };

    std::vector<std::string> mainCaptions;
    std::vector<std::string> evaluationCaptions;
    std::vector<std::string> calls;
    int redraws = 0;
    RecordingCaseWindow caseWindowStandIn{*this};
};

} // namespace casewindowtest
