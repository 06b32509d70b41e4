// Fixture of the test-choice and test-run tests: an open client in slot 0
// with open answer cubes, the scripted user interface, a recording sound
// player, a stand-in evaluation that sets the two values the choice reads
// (E01 and S08.2), a case-file writer that records and can fail, and fresh
// models of both forms with the choice's part of the client-mode lock.
#pragma once

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "help/help_table.h"
#include "interview/interview_form_links.h"
#include "interview/interview_services.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "tests/test_choice.h"
#include "tests/test_run.h"
#include "tests/test_run_model.h"
#include "zvtest/recording_sound.h"
#include "zvtest/recording_window.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace teststest {

// Topic numbers for ItemValuesSB: E01 is [16][1][0] and S08.2 is [5][8][2].
inline constexpr std::int32_t TopicE = 16, TopicS = 5, TopicI = 15;

struct Stand {
    double children = MissingValue;         // E01 as the evaluation gives it
    double substanceRating = MissingValue;  // S08.2 of the self-report
    bool writeSucceeds = true;
    int writes = 0;
    std::vector<std::string> calls;         // forms opened and closed, in order
    bool therapistKvSas = false, therapistPsy = false, therapistEfa = false;
    bool criminalityOption = true;          // what the options file holds
};
// The hooks are lambdas without captures and reach the current fixture's stand through this
// pointer.
inline Stand* ActiveStand = nullptr;

// The null test lets a hook that fires when no fixture exists do nothing.
inline void Call(const std::string& what)
{
    if (ActiveStand) ActiveStand->calls.push_back(what);
}

// The program's flags, records and service tables are global, so the constructor sets them afresh
// for each case and the destructor clears the hooks, whose lambdas would otherwise use a stand
// that is gone.
class TestsTest : public ::testing::Test {
protected:
    TestsTest()
    {
        // Set first, since the hooks installed below go through it.
        ActiveStand = &stand;
        StartFolder = folder.Path();
        CurrentFolder = folder / "Aktuell";
        CriminalityOptionFlag = true;
        SoundFlag = false;
        ClientModeFlag = false;
        OtherRatingRunFlag = false;
        AnamnesisAfterTestsFlag = false;
        TestsFirstFlag = false;
        MultilingualCountryFlag = true;
        LanguageItemFlag = true;
        // The catalogue hooks are kept and put back by the destructor, because only
        // LoadUserOptions is replaced; the other service tables are simply emptied.
        savedCatalogueHooks = CatalogueServices();
        // Installed before InitCatalogue, so that an options load there takes the stand's value.
        CatalogueServices().LoadUserOptions = [] { CriminalityOptionFlag = ActiveStand->criminalityOption; };
        InitCatalogue();
        FillHelpTexts();
        // Clearing comes before the record is filled, or it would wipe the client data below.
        ClearAllCaseData();
        CurrentInterviewIndex = 0;
        Befragung& r = Interviews[0];
        r.Surname = "Muster";
        r.FirstName = "Max";
        r.BirthDate = "01.02.1980";
        r.InterviewDate = "03.04.2025";
        r.FileName = "0011m0bsa.ani";
        r.ClientSex = "m";
        r.Delict = "s";
        for (std::int32_t t = 1; t <= 20; ++t) ResetRecordAnswers(t, r);

        ResetTestChoiceModel();
        ResetTestdarbietung();
        lockTarget = AddClientModeLockTarget(&ApplyTestChoiceClientModeLock);

        ScoringServices() = {};
        ScoringServices().EvaluateAnamnesisItems = [](Befragung& record) {
            record.ItemValuesSB[TopicE][1][0] = ActiveStand->children;
            record.ItemValuesSB[TopicS][8][2] = ActiveStand->substanceRating;
        };
        InterviewServices() = {};
        InterviewServices().WriteInterviewFile = [](Befragung&) {
            ++ActiveStand->writes;
            if (!ActiveStand->writeSucceeds) zv::ShowMessage("Die Datei konnte nicht gespeichert werden.");
            return ActiveStand->writeSucceeds;
        };
        InterviewServices().ComputeRecordCompleteness = [](Befragung&) { Call("completeness"); };
        InterviewServices().ComputeFactCheckStats = [](Befragung&) { Call("factcheck"); };
        InterviewFormServices() = {};
        InterviewFormServices().ShowInterviewItem = [](std::int32_t t, std::int32_t i) {
            Call("item " + std::to_string(t) + "." + std::to_string(i));
        };
        interviewWindow.OnShowModal = [] { Call("interview"); };
        runWindow.OnShowModal = [] { Call("run shown"); };
        runWindow.OnClose = [] { Call("run closed"); };
        choiceWindow.OnClose = [] { Call("choice closed"); };
        TestChoiceServices() = {};
        TestChoiceServices().TherapistViewBoxTicked = [](const char* box) {
            const std::string b = box;
            return (b == "KV_SAS_F" && ActiveStand->therapistKvSas) || (b == "PSY_F" && ActiveStand->therapistPsy) ||
                   (b == "EFA_F" && ActiveStand->therapistEfa);
        };
    }
    // This body runs before the members are destroyed, so stand is still valid while the hooks are
    // taken out; the pointer is cleared last.
    ~TestsTest() override
    {
        RemoveClientModeLockTarget(lockTarget);
        CatalogueServices() = savedCatalogueHooks;
        ScoringServices() = {};
        InterviewServices() = {};
        InterviewFormServices() = {};
        TestChoiceServices() = {};
        ClearAllCaseData();
        CurrentInterviewIndex = MissingValue;
        ClientModeFlag = false;
        OtherRatingRunFlag = false;
        AnamnesisAfterTestsFlag = false;
        SoundFlag = false;
        CriminalityOptionFlag = false;
        ResetTestChoiceModel();
        ResetTestdarbietung();
        ActiveStand = nullptr;
    }

    static Befragung& Record() { return Interviews[0]; }
    // Changing a box through this reference runs no handler, unlike Click.
    static TControlState& Box(const std::string& name) { return TestauswahlModel()[name]; }
    static bool Ticked(const std::string& name) { return TestauswahlModel()[name].Checked; }
    // A click as the form delivers it: the box changes, then its handlers.
    static void Click(const std::string& name, bool checked = true)
    {
        SetTestChoiceBox(name, checked);
        TestChoiceClick(name);
    }
    // Every used cell of a test set to a code.
    static void FillTest(std::int32_t test, std::int32_t code)
    {
        // The counts differ from test to test, so only cells the test uses are written; cells
        // outside keep their value.
        for (std::int32_t s = 1; s <= TestSituationCounts[test]; ++s)
            for (std::int32_t sc = 1; sc <= TestScaleCounts[test]; ++sc)
                for (std::int32_t i = 1; i <= TestItemCounts[test]; ++i) Record().TestAnswers[test][s][sc][i] = code;
    }
    // Only the given tests chosen, with every subset box ticked.
    static void ChooseOnly(std::initializer_list<std::int32_t> tests)
    {
        // All 15 choice boxes are cleared first, so tests chosen by an earlier call do not remain.
        for (std::int32_t t = 1; t <= 15; ++t) Box(TestBoxOfTest(t)).Checked = false;
        for (std::int32_t t : tests) Box(TestBoxOfTest(t)).Checked = true;
        // Ticks the numbered subset boxes. The last character must be a digit, so KV_S_3 and
        // KV_Fam_1 pass while a name like KV_SAS_F does not; the cast is there because isdigit is
        // undefined for negative char values.
        for (const std::string& name : TestauswahlModel().Names())
            if (name.rfind("KV_S_", 0) == 0 || name.rfind("KV_SAS_", 0) == 0 || name.rfind("KV_Fam_", 0) == 0)
                if (name.size() <= 10 && std::isdigit(static_cast<unsigned char>(name.back())))
                    Box(name).Checked = true;
        // The boxes were set without their handlers, so the selection must be taken over
        // explicitly.
        ReadTestSelection();
    }
    static std::string Position()
    {
        const TRunPosition& p = RunPosition;
        return std::to_string(p.Test) + "." + std::to_string(p.Situation) + "." + std::to_string(p.Scale) + "." +
               std::to_string(p.Item);
    }

    zvtest::TempStartFolder folder;
    zvtest::ScriptedUi ui;
    zvtest::RecordingSound sound;
    Stand stand;
    int lockTarget = 0;
    // The windows the rules open and close.
    zvtest::StandInWindow interviewWindow{TWindowId::Interview};
    zvtest::StandInWindow runWindow{TWindowId::TestRun};
    zvtest::StandInWindow choiceWindow{TWindowId::TestChoice};
    CatalogueHooks savedCatalogueHooks;
};

} // namespace teststest
