#include "app/program_wiring_qt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/derive/scoring_hooks.h"
#include "casewindow/case_window.h"
#include "casewindow/therapist_view.h"
#include "casewindow/therapist_view_form.h"
#include "help/help_table.h"
#include "interview/interview_form.h"
#include "interview/interview_form_links.h"
#include "interview/interview_input.h"
#include "interview/interview_services.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_summary.h"
#include "shell/form_links.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_targets.h"
#include "shell/main_program_qt.h"
#include "shell/master_data.h"
#include "shell/record_search.h"
#include "shell/shell_services.h"

namespace {

// The hook tables as the program's start-up left them.
struct WiringSnapshot {
    ScoringHooks scoring = ScoringServices();
    CatalogueHooks catalogue = CatalogueServices();
    CaseReaderHooks caseReader = CaseReaderServices();
    ClientScanHooks clientScan = ClientScanServices();
    THelpHooks help = HelpServices();
    InterviewHooks interview = InterviewServices();
    InterviewTextHooks interviewText = InterviewTextServices();
    TInterviewFormHooks interviewForm = InterviewFormServices();
    TMainMenuTargets mainMenu = MainMenuTargets();
    TRecordSearchHooks recordSearch = RecordSearchServices();
    TTestChoiceHooks testChoice = TestChoiceServices();
    void (*masterDataClose)() = MasterDataDialogClose;

    void Restore() const
    {
        ScoringServices() = scoring;
        CatalogueServices() = catalogue;
        CaseReaderServices() = caseReader;
        ClientScanServices() = clientScan;
        HelpServices() = help;
        InterviewServices() = interview;
        InterviewTextServices() = interviewText;
        InterviewFormServices() = interviewForm;
        MainMenuTargets() = mainMenu;
        RecordSearchServices() = recordSearch;
        TestChoiceServices() = testChoice;
        MasterDataDialogClose = masterDataClose;
    }
};

// The program's start-up up to its first window: the wiring of main, the
// shell's services and the forms created once, as MainProgram does it.
class ProgramWiringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WireProgram();
        InstallShellServices();
        mainWindow = std::make_unique<THauptM>();
        CreateStartupForms(*mainWindow);
        started = std::make_unique<WiringSnapshot>();
    }
    static void TearDownTestSuite()
    {
        started->Restore();
        mainWindow.reset();
        started.reset();
    }
    void TearDown() override { started->Restore(); }

    static inline std::unique_ptr<THauptM> mainWindow;
    static inline std::unique_ptr<WiringSnapshot> started;
};

using ProgramWiringDeathTest = ProgramWiringTest;

TEST_F(ProgramWiringTest, TheProgramFillsEverySlotItNeeds)
{
    EXPECT_EQ(MissingWiring(), std::vector<std::string>{});
    VerifyWiring();   // returns
}

TEST_F(ProgramWiringTest, TheTherapistViewShowsTheInterviewFormAboveItselfUntilTheFormCloses)
{
    ASSERT_NE(TherapeutForm(), nullptr);
    ASSERT_TRUE(TherapistViewLinks().ShowModal);
    ASSERT_TRUE(TherapistViewLinks().ShowInterviewForm);
    TherapistViewLinks().ShowInterviewForm();
    TAnam_Eingabe& form = Anam_Eingabe();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowModality(), Qt::ApplicationModal);
    static_cast<QDialog&>(form).done(QDialog::Rejected);
    EXPECT_EQ(form.windowModality(), Qt::NonModal);
    EXPECT_TRUE(static_cast<bool>(CaseWindowLinks().Therapeutensicht_bearbeitenClick));
    EXPECT_TRUE(static_cast<bool>(CaseWindowLinks().HinweiseClick));
}

TEST_F(ProgramWiringTest, TheProtocolFiguresReachTheItemWordingAndTheCaseSummary)
{
    EXPECT_EQ(InterviewServices().CollectRelapseHints, &CollectRelapseHints);
    EXPECT_TRUE(static_cast<bool>(RelapseHintSource()));
    EXPECT_TRUE(static_cast<bool>(ProtocolFigureSource()));
}

TEST_F(ProgramWiringTest, AnEmptiedSlotIsNamedAlone)
{
    struct Case {
        const char* name;
        void (*empty)();
    };
    const Case cases[] = {
        {"ScoringServices().EvaluateAnamnesisItems", [] { ScoringServices().EvaluateAnamnesisItems = nullptr; }},
        {"ScoringServices().ScoreTests", [] { ScoringServices().ScoreTests = nullptr; }},
        {"CatalogueServices().UpdateMainMenu", [] { CatalogueServices().UpdateMainMenu = nullptr; }},
        {"CatalogueServices().ApplyFactoryAccessCodes", [] { CatalogueServices().ApplyFactoryAccessCodes = nullptr; }},
        {"HelpServices().SupportContact", [] { HelpServices().SupportContact = nullptr; }},
        {"CaseReaderServices().ShowMasterDataOfRecord", [] { CaseReaderServices().ShowMasterDataOfRecord = nullptr; }},
        {"InterviewServices().ApplyLanguageItemTexts[5]", [] { InterviewServices().ApplyLanguageItemTexts[5] = nullptr; }},
        {"InterviewServices().ShowHelpEntry", [] { InterviewServices().ShowHelpEntry = nullptr; }},
        {"InterviewFormServices().ShowModal", [] { InterviewFormServices().ShowModal = nullptr; }},
        {"MainMenuTargets().OpenRecordSearch", [] { MainMenuTargets().OpenRecordSearch = nullptr; }},
        {"RecordSearchServices().SetMainCaption", [] { RecordSearchServices().SetMainCaption = nullptr; }},
        {"MasterDataDialogClose", [] { MasterDataDialogClose = nullptr; }},
        {"TestChoiceServices().PrepareTestChoice", [] { TestChoiceServices().PrepareTestChoice = nullptr; }},
        {"InterviewServices().ShowTestCompletionLabels",
         [] { InterviewServices().ShowTestCompletionLabels = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started->Restore();
        c.empty();
        EXPECT_EQ(MissingWiring(), std::vector<std::string>{c.name});
    }
}

TEST_F(ProgramWiringDeathTest, VerifyWiringStopsAndNamesEveryEmptySlot)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScoringServices().CountAppointmentAttendance = nullptr;
    MainMenuTargets().StartNewClient = nullptr;
    EXPECT_DEATH(VerifyWiring(), "wiring: ScoringServices\\(\\)\\.CountAppointmentAttendance is empty\n"
                                 "wiring: MainMenuTargets\\(\\)\\.StartNewClient is empty\n");
}

} // namespace
