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
#include "zvtest/recording_window.h"

namespace casewindowtest {

class CaseWindowTest : public recordsearchtest::RecordSearchTest {
protected:
    CaseWindowTest()
    {
        ResetCaseWindowModel();
        CaseWindowLinks() = {};
        TCaseWindowLinks& links = CaseWindowLinks();
        links.OpenHelpTopic = [this](std::int32_t topic) { calls.push_back("topic " + std::to_string(topic)); };
        links.OpenHelpEntry = [this](std::int32_t topic, std::int32_t entry) {
            calls.push_back("entry " + std::to_string(topic) + "," + std::to_string(entry));
        };
        links.CompareAllInterviewsWithBaseline = [this](Befragung& r) {
            calls.push_back("compare " + r.InterviewNumberText);
        };
        // The topic choice syncs whenever client mode is applied; the tests
        // look at what the case window opens.
        topicChoiceStandIn.LogsSync = false;
        Windows().Register(TWindowId::CaseWindow, caseWindowStandIn);
        Windows().Register(TWindowId::MainWindow, mainWindowStandIn);
        Windows().Register(TWindowId::Evaluation, evaluationWindowStandIn);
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

    // The case window, the main window and the evaluation window as the
    // rules see them: a redraw, a close and a caption are recorded.
    class RecordingCaseWindow final : public TWindow {
    public:
        RecordingCaseWindow(CaseWindowTest& test, std::vector<std::string>* captionLog)
            : t(test), captions(captionLog)
        {
        }
        int ShowModal() override { return 0; }
        void Show() override {}
        void Close() override { t.calls.push_back("close"); }
        void Sync() override { ++t.redraws; }
        void SetCaption(const std::string& caption) override
        {
            if (captions) captions->push_back(caption);
        }
        bool IsShown() const override { return false; }

    private:
        CaseWindowTest& t;
        std::vector<std::string>* captions;
    };

    std::vector<std::string> mainCaptions;
    std::vector<std::string> evaluationCaptions;
    std::vector<std::string> calls;
    int redraws = 0;
    RecordingCaseWindow caseWindowStandIn{*this, nullptr};
    RecordingCaseWindow mainWindowStandIn{*this, &mainCaptions};
    RecordingCaseWindow evaluationWindowStandIn{*this, &evaluationCaptions};
    // The dialogs the window opens modally.
    zvtest::RecordingWindow masterDataStandIn{TWindowId::MasterData, "StammData", calls};
    zvtest::RecordingWindow topicChoiceStandIn{TWindowId::TopicChoice, "Themenauswahl", calls};
};

} // namespace casewindowtest
