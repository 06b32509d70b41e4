/*
 * Runs the program's start-up steps once for each suite and then checks, through the hook tables
 * and the window registry, that commands, windows and services reach each other. The state after
 * start-up is copied into a snapshot and written back after each test, so a test may replace or
 * empty a hook without changing the next one. Folders, case data and norm tables are globals
 * outside that snapshot, and the tests that change them reset them at their end. Some tests drive
 * real forms through clicks, keys and a modal loop; others compare single slots or empty them to
 * see what the check reports.
 */
#include "app/program_wiring_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/wiring.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_protocol.h"
#include "casewindow/case_window.h"
#include "casewindow/therapist_view.h"
#include "casewindow/therapy_plan.h"
#include "casewindow/therapist_view_form.h"
#include "documentation/report_window.h"
#include "documentation/report_window_form.h"
#include "casewindow/therapy_plan_form.h"
#include "documentation/protocol_services.h"
#include "documentation/protocol_window.h"
#include "documentation/protocol_window_form.h"
#include "documentation/synopsis_window.h"
#include "documentation/synopsis_window_form.h"
#include "evaluation/evaluation_protocol.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/evaluation_window_qt.h"
#include "forms/window_registry.h"
#include "help/help_form.h"
#include "help/help_table.h"
#include "platform/qt_services_qt.h"
#include "interview/interview_form.h"
#include "interview/interview_form_links.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_summary.h"
#include "shell/form_links.h"
#include "shell/main_menu_form.h"
#include "shell/options_form.h"
#include "shell/main_menu_targets.h"
#include "shell/main_program_qt.h"
#include "shell/master_data.h"
#include "shell/record_search.h"
#include "shell/record_search_form.h"
#include "shell/shell_services.h"
#include "zvtest/real_ui.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace {

// The hook tables as the program's start-up left them.
struct WiringSnapshot {
    // The initialisers run when a snapshot is constructed, so constructing one is the act of
    // copying the tables. Each member needs its counterpart in Restore; a table added to only one
    // of the two would let a changed hook reach later tests.
    ScoringHooks scoring = ScoringServices();
    CatalogueHooks catalogue = CatalogueServices();
    CaseReaderHooks caseReader = CaseReaderServices();
    THelpHooks help = HelpServices();
    InterviewHooks interview = InterviewServices();
    TInterviewFormHooks interviewForm = InterviewFormServices();
    TMainMenuTargets mainMenu = MainMenuTargets();
    TRecordSearchHooks recordSearch = RecordSearchServices();
    TTestChoiceHooks testChoice = TestChoiceServices();
    TCaseWindowHooks caseWindow = CaseWindowServices();
    TCaseWindowLinks caseWindowLinks = CaseWindowLinks();
    TCaseProtocolHooks caseProtocol = CaseProtocolServices();
    TEvaluationWindowHooks evaluationWindow = EvaluationWindowHooks();
    TEvaluationProtocolServices evaluationProtocol = EvaluationProtocolServices();
    // The registry is copied like the hook tables, which lets a test unregister a window and get
    // it back from Restore without creating the form again.
    TWindowRegistry windows = Windows();
    TProtocolServices protocols = ProtocolServices();

    void Restore() const
    {
        ScoringServices() = scoring;
        CatalogueServices() = catalogue;
        CaseReaderServices() = caseReader;
        HelpServices() = help;
        InterviewServices() = interview;
        InterviewFormServices() = interviewForm;
        MainMenuTargets() = mainMenu;
        RecordSearchServices() = recordSearch;
        TestChoiceServices() = testChoice;
        CaseWindowServices() = caseWindow;
        CaseWindowLinks() = caseWindowLinks;
        CaseProtocolServices() = caseProtocol;
        EvaluationWindowHooks() = evaluationWindow;
        EvaluationProtocolServices() = evaluationProtocol;
        Windows() = windows;
        ProtocolServices() = protocols;
    }
};

// The program's start-up up to its first window: the wiring of main, the
// shell's services and the forms created once, as MainProgram does it.
class ProgramWiringTest : public ::testing::Test {
protected:
    // The snapshot comes last because the forms register themselves during CreateStartupForms,
    // which needs the main window as their owner. Taken earlier, it would lack those windows, and
    // the first Restore would drop them from the registry. The death tests are a suite of their
    // own under the alias, so these steps run again for them on the same static members.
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
        // The tables go back first, while the main window and its forms still exist; the snapshot
        // itself is released last because Restore reads from it.
        started->Restore();
        mainWindow.reset();
        started.reset();
    }
    // Runs after a failed test too, including one that an ASSERT left early, so a replaced hook
    // does not outlive its test.
    void TearDown() override { started->Restore(); }

    static inline std::unique_ptr<THauptM> mainWindow;
    static inline std::unique_ptr<WiringSnapshot> started;
};

using ProgramWiringDeathTest = ProgramWiringTest;

// Writes an interview with the given answers (topic, item, answer) into
// CurrentFolder.
void WriteInterview(const std::string& name, const std::vector<std::tuple<int, int, std::string>>& answers)
{
    // The callback fills the record for the file being written. CurrentInterviewNumber selects the
    // date: 0 gives 10.06.2020, another number 10.06.2021, so a later interview lies a year after
    // the first. Only the listed answers are set here; the remaining cells stay as
    // WriteMadeUpInterview hands them over.
    EXPECT_TRUE(WriteMadeUpInterview(name, [&](Befragung& r) {
        r.Surname = "Muster";
        r.FirstName = "Erika";
        r.BirthDate = "15.03.1980";
        r.InterviewDate = CurrentInterviewNumber == 0 ? "10.06.2020" : "10.06.2021";
        r.Delict = "g";
        for (const auto& [t, i, answer] : answers) r.Answers[t][i] = answer;
    })) << name;
}

// Five cases with two files each go through the real search form, with its high-risk box ticked.
// Two lose their later file during the run, which shows whether ratings of the case read before
// leak into the next one.
TEST_F(ProgramWiringTest, TheRecordSearchFindsTheHighRiskCaseByTheRiskLoadOfItsFiles)
{
    constexpr int KA = 8, KV = 9, W = 19, VS = 20, VF = 21, FS = 29;
    zvtest::ScriptedUi ui;
    zvtest::TempStartFolder folder;
    StartFolder = folder.Path();
    CurrentFolder = folder / "Aktuell";
    ArchiveModeFlag = false;
    // The catalogue is set up before the two norm entries below are written, since setting it up
    // later could replace them. With mean 20 and deviation 10, the usual T formula puts a share of
    // 20 % at T 50 and one of 30 % at T 60.
    InitCatalogue();
    ClearAllCaseData();
    // Violent offences, outpatient beginning: a share of 20 % is T 50.
    for (auto* table : {&T_MEA, &T_DEV}) {
        (*table)[5][4].prognose_vergleich_s[10] = table == &T_MEA ? 20 : 10;
        (*table)[5][4].prognose_vergleich_f[10] = table == &T_MEA ? 20 : 10;
    }
    // The offence (KA02) is known in every interview, so that a case whose
    // latest interview cannot be read would not get its course indicators
    // from the first interview if the case read before had left its ratings.
    const std::vector<std::tuple<int, int, std::string>> quiet = {
        {KA, 2, "3"}, {KV, 1, "0"},  {KV, 2, "0"},  {W, 28, "0"},
        {VS, 13, "0"}, {VF, 6, "0"}, {VF, 16, "0"}, {FS, 10, "0"}};
    // Differs from the quiet set by answering 3 instead of 0 on the five items of W, VS, VF and
    // FS, by adding the first KA item and by leaving out the KV items. KA item 2 is the same in
    // both, so the known offence does not separate the cases.
    const std::vector<std::tuple<int, int, std::string>> alarming = {
        {KA, 1, "1"}, {KA, 2, "3"}, {W, 28, "3"}, {VS, 13, "3"}, {VF, 6, "3"}, {VF, 16, "3"}, {FS, 10, "3"}};
    // The digit after the m tells the first interview (0) from the later one (1). The numbering
    // puts 0042m straight after 0041m and 0044m straight after 0043m, so each case that loses a
    // file follows a high-risk one. 0045m keeps both files and must not be found.
    WriteInterview("0041m0ebp.ani", quiet);
    WriteInterview("0041m1ebp.ani", alarming);   // high risk in its latest interview
    WriteInterview("0042m0ebp.ani", quiet);
    WriteInterview("0042m1ebp.ani", quiet);      // removed while the search runs
    WriteInterview("0043m0ebp.ani", quiet);
    WriteInterview("0043m1ebp.ani", alarming);   // high risk in its latest interview
    WriteInterview("0044m0ebp.ani", quiet);
    WriteInterview("0044m1ebp.ani", quiet);      // removed while the search runs
    WriteInterview("0045m0ebp.ani", quiet);
    WriteInterview("0045m1ebp.ani", quiet);      // low risk throughout

    // The later files of 0042m and 0044m disappear (another program removed
    // them) after the search has listed the folder.
    static void (*realEvaluate)(std::int32_t, std::int32_t) = nullptr;
    // The pointer is static because the replacement below has to be a lambda without captures to
    // fit a plain function pointer slot; such a lambda can still read a static local.
    realEvaluate = ScoringServices().EvaluateWorkingItem;
    ASSERT_NE(realEvaluate, nullptr);
    // The wrapper runs whenever the search evaluates an item, so the first call already removes
    // both files, before 0042m has its turn. It then passes the item on to the real routine, and
    // the ratings are computed as in the program.
    ScoringServices().EvaluateWorkingItem = [](std::int32_t t, std::int32_t i) {
        // With an error code, remove does not throw when the file is already gone, which is the
        // case from the second call on.
        std::error_code ec;
        std::filesystem::remove(CurrentFolder / "0042m1ebp.ani", ec);
        std::filesystem::remove(CurrentFolder / "0044m1ebp.ani", ec);
        realEvaluate(t, i);
    };

    TDatensatz_suchen* dialog = Datensatz_suchenWindow();
    ASSERT_NE(dialog, nullptr);
    // The widgets are found by object name, so renaming them in the form makes the ASSERTs below
    // fail instead of clicking on a null pointer.
    auto* high = dialog->findChild<QCheckBox*>(QStringLiteral("Auswahl_Hochgefahr"));
    auto* search = dialog->findChild<QAbstractButton*>(QStringLiteral("Suchen"));
    ASSERT_NE(high, nullptr);
    ASSERT_NE(search, nullptr);
    // Each click runs its connected handler before it returns. The box therefore has to be ticked
    // before the search button is clicked, and the hit list is complete on the next line.
    high->click();
    search->click();

    std::vector<std::string> hits;
    // The hit list counts from 1, so the loop runs from 1 up to and including SearchHitCount; zero
    // hits leave the vector empty.
    for (std::int32_t n = 1; n <= SearchHitCount; ++n) hits.push_back(HitFileNames[n]);
    // 0042m and 0044m are read right after a high-risk case; without their
    // later files they keep only what their first interviews say.
    EXPECT_EQ(hits, std::vector<std::string>({"0041m0ebp.ani", "0043m0ebp.ani"}));

    // The form is shared by the whole suite, and a second click unticks the box again. The norm
    // entries written above are marked as changed before the catalogue is set up anew, and the
    // folders are emptied last.
    high->click();
    ClearAllCaseData();
    MarkNormTablesChanged();
    InitCatalogue();
    CurrentFolder.clear();
    StartFolder.clear();
}

TEST_F(ProgramWiringTest, TheProgramFillsEverySlotItNeeds)
{
    // Comes before VerifyWiring because that call ends the process when a slot is empty; here the
    // failure message lists the missing names first.
    EXPECT_EQ(MissingWiring(), std::vector<std::string>{});
    VerifyWiring();   // returns
}

// The check has to run inside the modal loop that ShowModal starts. It is therefore queued with a
// zero timer beforehand and fires once that loop handles events.
TEST_F(ProgramWiringTest, TheTherapistViewShowsTheInterviewFormAboveItselfUntilTheFormCloses)
{
    TTherapeut* view = TherapeutWindow();
    TAnam_Eingabe* form = Anam_EingabeWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), mainWindow.get());
    bool checked = false;
    // While the therapist view waits in its modal loop, the interview form
    // shown without waiting comes above it and takes input until it closes.
    QTimer::singleShot(0, view, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), view);
        // Show returns at once, unlike ShowModal, so the following lines can look at the form
        // while it is open. A form without modality would be blocked by the modal view beneath it,
        // hence the application-modal state expected here.
        Windows().Show(TWindowId::Interview);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
        form->done(QDialog::Rejected);
        // The modality lasts only as long as the form is open; left in place, it would also apply
        // when the form is shown later from elsewhere.
        EXPECT_EQ(form->windowModality(), Qt::NonModal);
        checked = true;
        // Ends the loop in which ShowModal waits; without it the call below would not return.
        view->done(QDialog::Rejected);
    });
    Windows().ShowModal(TWindowId::TherapistView);
    // The expectations above sit in a queued function, so this flag proves that they ran at all.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(static_cast<bool>(CaseWindowLinks().Therapeutensicht_bearbeitenClick));
    EXPECT_TRUE(static_cast<bool>(CaseWindowLinks().HinweiseClick));
}

TEST_F(ProgramWiringTest, EveryWindowIsCreatedOnceAndRegistered)
{
    // Count is the end marker of the ids, so a newly added window id is included here without a
    // change to the test.
    for (int id = 0; id < static_cast<int>(TWindowId::Count); ++id)
        EXPECT_TRUE(Windows().Has(static_cast<TWindowId>(id))) << id;
}

// Escape and the close box run the window's own "Abbrechen"/"Beenden" with
// its steps; a window whose step refuses stays open with its message.
TEST_F(ProgramWiringTest, EscapeAndTheCloseBoxRunEachWindowsOwnCancelRule)
{
    zvtest::ScriptedUi ui;
    zvtest::TempStartFolder folder;
    StartFolder = folder.Path();
    CurrentFolder = folder / "Aktuell";
    std::filesystem::create_directories(CurrentFolder);
    ArchiveModeFlag = false;
    ClearAllCaseData();
    CurrentInterviewIndex = 0;
    static int writes = 0;
    static bool writeFails = false;
    // Takes the place of the real file writer. On failure it shows the message and returns false,
    // which the test-run window must take as a reason to stay open.
    InterviewServices().WriteInterviewFile = [](Befragung&) {
        ++writes;
        if (writeFails) zv::ShowMessage("Die Datei konnte nicht gespeichert werden.");
        return !writeFails;
    };
    auto field = [](TWindowId id, const char* name) {
        return dynamic_cast<QWidget*>(Windows().Find(id))->findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    const std::string searchEnd = "ZELVARION Aktuell: Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung";
    const std::string planQuestion = "ZELVARION Therapieplan|Der Therapieplan wurde geändert. Änderungen speichern?";
    // Prepare runs before the dialog is shown and Check after the attempt to close it. A row
    // without the last three values expects the window to close with no message and no question.
    struct Case {
        const char* What;
        TWindowId Id;
        std::function<void()> Prepare;
        std::function<void()> Check;   // after the window closed or stayed open
        bool StaysOpen = false;
        std::vector<std::string> Messages = {};
        std::vector<std::string> Questions = {};
    };
    const Case cases[] = {
        {"master data", TWindowId::MasterData, [] { NewClientFlag = true; }, [] { EXPECT_FALSE(NewClientFlag); }},
        {"topic choice", TWindowId::TopicChoice, [] {}, [] {}},
        {"record search", TWindowId::RecordSearch, [] { mainWindow->setWindowTitle(QStringLiteral("vorher")); },
         [&] { EXPECT_EQ(zv::FromQt(mainWindow->windowTitle()), searchEnd); }},
        {"options", TWindowId::Options, [] { WindowAs<TOptionen>(TWindowId::Options)->OpenOptionsDialog(); },
         [&] { EXPECT_TRUE(field(TWindowId::Options, "Benutzer_PW")->text().isEmpty()); }},
        // A typed code stays, after the question that asks whether it may go.
        {"options, typed code kept", TWindowId::Options,
         [&] { field(TWindowId::Options, "Benutzer_PW")->setText(QStringLiteral("x")); },
         [&] { EXPECT_EQ(field(TWindowId::Options, "Benutzer_PW")->text(), QStringLiteral("x")); }, true, {},
         {"ZELVARION|Eingaben verwerfen?"}},
        {"interview", TWindowId::Interview, [] { Anam_EingabeModel().CloseRequested = false; },
         [] { EXPECT_TRUE(Anam_EingabeModel().CloseRequested); }},
        {"test choice", TWindowId::TestChoice, [] {}, [] {}},
        {"test run", TWindowId::TestRun, [] { writes = 0; writeFails = false; }, [] { EXPECT_EQ(writes, 1); }},
        {"test run, failed write", TWindowId::TestRun, [] { writes = 0; writeFails = true; },
         [] { EXPECT_EQ(writes, 1); }, true, {"Die Datei konnte nicht gespeichert werden."}},
        {"case window", TWindowId::CaseWindow, [] { TherapyPlanModel().Modified = false; }, [] {}},
        {"case window, changed plan kept", TWindowId::CaseWindow, [] { TherapyPlanModel().Modified = true; },
         [] { EXPECT_TRUE(TherapyPlanModel().Modified); }, true, {}, {planQuestion}},
        {"therapist view", TWindowId::TherapistView, [] {}, [] {}},
        {"evaluation", TWindowId::Evaluation, [] { std::ofstream(CurrentFolder / EvaluationTempFileName) << "x"; },
         [] { EXPECT_FALSE(std::filesystem::exists(CurrentFolder / EvaluationTempFileName)); }},
        {"report", TWindowId::Report,
         [] {
             // An output stream does not create folders, so the parent folder has to exist first.
             // The stream is a temporary and closes at the end of its statement, so the file is
             // complete and no longer open when the window is closed.
             std::filesystem::create_directories(ReportTemporaryPath().parent_path());
             std::ofstream(ReportTemporaryPath()) << "x";
         },
         [] { EXPECT_FALSE(std::filesystem::exists(ReportTemporaryPath())); }},
    };
    const char* const ways[] = {"Escape", "close box"};
    // Once with the scripted answers, once with the program's own boxes,
    // each closed by Escape as soon as it shows.
    for (const bool realBoxes : {false, true}) {
        // Fourteen rows, two ways of closing and two kinds of boxes make 56 runs on the same
        // forms, so each Prepare has to set the state its row depends on, whatever the run before
        // left behind.
        for (const Case& c : cases) {
            for (const char* way : ways) {
                SCOPED_TRACE(std::string(c.What) + ", " + way + (realBoxes ? ", real boxes" : ""));
                auto* dialog = dynamic_cast<QDialog*>(Windows().Find(c.Id));
                ASSERT_NE(dialog, nullptr);
                c.Prepare();
                // show is used instead of exec so that control returns here and the test can send
                // the key or the close itself.
                dialog->show();
                // Dropping the record after show keeps only the boxes that the closing itself
                // brings up.
                ui.Clear();
                std::optional<zvtest::RealUi> real;
                // The real boxes exist only around the closing step; the reset further down ends
                // them before Check and the final Close run.
                if (realBoxes) real.emplace();
                if (std::string(way) == "Escape") QTest::keyClick(dialog, Qt::Key_Escape);
                else dialog->close();
                EXPECT_EQ(dialog->isVisible(), c.StaysOpen);
                if (realBoxes) {
                    // The real boxes are kept in one list, so the expected messages and questions
                    // are joined in that order. Erasing ten characters removes the bare title and
                    // its bar and leaves "Eingaben verwerfen?"; the therapy plan question has a
                    // longer title, does not match the prefix and stays whole.
                    std::vector<std::string> boxes = c.Messages;
                    boxes.insert(boxes.end(), c.Questions.begin(), c.Questions.end());
                    // The real boxes note a box titled "ZELVARION" by its text.
                    for (std::string& box : boxes)
                        if (box.rfind("ZELVARION|", 0) == 0) box.erase(0, 10);
                    EXPECT_EQ(real->boxes, boxes);
                } else {
                    EXPECT_EQ(ui.messages, c.Messages);
                    EXPECT_EQ(ui.questions, c.Questions);
                }
                real.reset();
                c.Check();
                // Hides the windows that refused to close as well, so the next run starts with a
                // closed dialog.
                Windows().Close(c.Id);   // the program's own close runs no rule
                EXPECT_FALSE(dialog->isVisible());
            }
        }
    }
    // The row with the changed plan leaves Modified set, which would make the case window ask its
    // question in a later test.
    TherapyPlanModel() = {};
    ClearAllCaseData();
    CurrentFolder.clear();
    StartFolder.clear();
}

TEST_F(ProgramWiringTest, TheCaseWindowOpensTheEvaluationWindowAndGivesItsCaption)
{
    ASSERT_NE(EinzelfallauswertungWindow(), nullptr);
    EXPECT_TRUE(static_cast<bool>(CaseWindowLinks().OpenEvaluationWindow));
    // Sets the title by window id through the registry and reads it back from the form itself,
    // which shows that both mean the same window.
    Windows().SetCaption(TWindowId::Evaluation, "Klient 0011w: Erstbefragung vom 10.06.2020");
    EXPECT_EQ(EinzelfallauswertungWindow()->windowTitle(), QStringLiteral("Klient 0011w: Erstbefragung vom 10.06.2020"));
}

TEST_F(ProgramWiringTest, TheCaseWindowsBerichteOpensTheRegisteredReportWindow)
{
    ASSERT_NE(BerichtWindow(), nullptr);
    // target returns null unless the slot holds exactly a plain function pointer. The test thus
    // checks which command is wired, and wrapping it in a lambda would fail here even if the
    // lambda called the same function.
    auto* const* command = CaseWindowLinks().BerichteClick.target<void (*)()>();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(*command, &RunReportsCommand);
    ASSERT_TRUE(static_cast<bool>(CaseWindowLinks().OpenHelpTopic));   // the report window's "Hilfe"
}

TEST_F(ProgramWiringTest, TermineOpensTheProtocolWindowAndItsEntriesReachThePlanPanelAndTheHelp)
{
    ASSERT_NE(TerminprotokollWindow(), nullptr);
    // The main window is the parent, so it also deletes this form when the suite ends.
    EXPECT_EQ(TerminprotokollWindow()->parent(), mainWindow.get());
    ASSERT_NE(CaseWindowLinks().Terminprotokoll_anlegenClick.target<void (*)()>(), nullptr);
    EXPECT_EQ(*CaseWindowLinks().Terminprotokoll_anlegenClick.target<void (*)()>(), &OpenAppointmentProtocols);
    EXPECT_EQ(ProtocolServices().SetupTherapyPlanGrids, &SetupTherapyPlanGrids);
    EXPECT_TRUE(static_cast<bool>(CaseWindowLinks().OpenHelpTopic));   // its "Hilfe"
}

TEST_F(ProgramWiringTest, TheCaseWindowsSynopseRunsTheSynopsisInItsRegisteredWindow)
{
    ASSERT_NE(SynopseWindow(), nullptr);
    // The null check must stop the test, because the next line dereferences the same result.
    ASSERT_NE(CaseWindowLinks().SynopseClick.target<void (*)()>(), nullptr);
    EXPECT_EQ(*CaseWindowLinks().SynopseClick.target<void (*)()>(), &RunSynopsisCommand);
    EXPECT_TRUE(static_cast<bool>(CaseWindowLinks().OpenHelpTopic));   // the synopsis window's help
    EXPECT_TRUE(static_cast<bool>(CaseWindowLinks().OpenHelpEntry));
}

TEST_F(ProgramWiringTest, TheProtocolFiguresReachTheItemWordingAndTheCaseSummary)
{
    EXPECT_EQ(InterviewServices().CollectRelapseHints, &CollectRelapseHints);
    // The two sources are not in the list behind MissingWiring, so an empty one would show up here
    // and not in the start-up check.
    EXPECT_TRUE(static_cast<bool>(RelapseHintSource()));
    EXPECT_TRUE(static_cast<bool>(ProtocolFigureSource()));
}

TEST_F(ProgramWiringTest, AnEmptiedSlotIsNamedAlone)
{
    struct Case {
        const char* name;
        void (*empty)();
    };
    // The names have to equal the text that the slot macro builds from its arguments, index and
    // brackets included. The registry row removes the window instead of clearing a pointer.
    const Case cases[] = {
        {"ScoringServices().EvaluateAnamnesisItems", [] { ScoringServices().EvaluateAnamnesisItems = nullptr; }},
        {"ScoringServices().ScoreTests", [] { ScoringServices().ScoreTests = nullptr; }},
        {"CatalogueServices().UpdateMainMenu", [] { CatalogueServices().UpdateMainMenu = nullptr; }},
        {"CatalogueServices().ApplyFactoryAccessCodes", [] { CatalogueServices().ApplyFactoryAccessCodes = nullptr; }},
        {"HelpServices().SupportContact", [] { HelpServices().SupportContact = nullptr; }},
        {"CaseReaderServices().ShowMasterDataOfRecord", [] { CaseReaderServices().ShowMasterDataOfRecord = nullptr; }},
        {"InterviewServices().ApplyLanguageItemTexts[5]", [] { InterviewServices().ApplyLanguageItemTexts[5] = nullptr; }},
        {"InterviewServices().ShowHelpEntry", [] { InterviewServices().ShowHelpEntry = nullptr; }},
        {"TestChoiceServices().PrepareTestChoice", [] { TestChoiceServices().PrepareTestChoice = nullptr; }},
        {"CaseWindowLinks().OpenHelpEntry", [] { CaseWindowLinks().OpenHelpEntry = nullptr; }},
        {"EvaluationWindowHooks().AcuteModeChanged", [] { EvaluationWindowHooks().AcuteModeChanged = nullptr; }},
        {"Windows().TestRun", [] { Windows().Unregister(*Windows().Find(TWindowId::TestRun)); }},
        {"InterviewServices().ShowTestCompletionLabels",
         [] { InterviewServices().ShowTestCompletionLabels = nullptr; }},
        {"CaseWindowLinks().Terminprotokoll_anlegenClick",
         [] { CaseWindowLinks().Terminprotokoll_anlegenClick = nullptr; }},
        {"ProtocolServices().SetupTherapyPlanGrids", [] { ProtocolServices().SetupTherapyPlanGrids = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the row before; otherwise the second row would already report two names.
        started->Restore();
        c.empty();
        // Comparing the whole list shows both that the emptied slot is noticed and that no other
        // slot is reported along with it.
        EXPECT_EQ(MissingWiring(), std::vector<std::string>{c.name});
    }
}

TEST_F(ProgramWiringDeathTest, VerifyWiringStopsAndNamesEveryEmptySlot)
{
    // In this style the child process starts the test program afresh and runs this test from its
    // beginning, so the start-up steps and the two assignments below happen there again. It does
    // not rely on a fork of a process that may already have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScoringServices().CountAppointmentAttendance = nullptr;
    RecordSearchServices().CheckFollowUpTotals = nullptr;
    // The pattern wants the two lines directly after one another, in the order of the slot list,
    // where the scoring slots come before those of the record search. The parentheses and dots are
    // escaped because the text is a regular expression.
    EXPECT_DEATH(VerifyWiring(), "wiring: ScoringServices\\(\\)\\.CountAppointmentAttendance is empty\n"
                                 "wiring: RecordSearchServices\\(\\)\\.CheckFollowUpTotals is empty\n");
}

} // namespace
