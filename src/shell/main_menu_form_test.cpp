#include "shell/main_menu_form.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>

#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "platform/qt_services_qt.h"
#include "shell/help_form.h"
#include "shell/main_menu_targets.h"
#include "shell/options_form.h"
#include "shell/shell_test_fixture.h"
#include "shell/user_options.h"

namespace {

using shelltest::ShellTest;
namespace fs = std::filesystem;

const std::string AdminPrompt = "Passwort|Geben Sie das Passwort für Administratoren von ZELVARION ein!";
const std::string UsagePrompt = "Passwort|Geben Sie das Passwort für die Benutzung von ZELVARION ein!";

class MainMenuTest : public ShellTest {
protected:
    MainMenuTest()
    {
        MainMenuTargets() = {};
        MainMenuTargets().OpenEvaluationDialog = [this] { calls.push_back("Evaluation"); };
        MainMenuTargets().OpenClientOverview = [this] { calls.push_back("Klientenübersicht"); };
        MainMenuTargets().OpenRecordSearch = [this] { calls.push_back("Suche"); };
        MainMenuTargets().ShowExportDialog = [this] { calls.push_back("Export"); };
        NewClientFlag = false;
        FactCheckModeFlag = false;
        CurrentFileName.clear();
    }
    ~MainMenuTest() override
    {
        MainMenuTargets() = {};
        zv::SetModalHook(nullptr);
    }

    THauptM window;
    std::vector<std::string> calls;
};

TEST_F(MainMenuTest, EveryProtectedCommandAsksTheAdministratorCodeAgain)
{
    ui.QueuePassword("qorvu");
    ui.QueuePassword("qorvu");
    window.Eva_SummenClick();
    window.Eva_SummenClick();
    EXPECT_EQ(ui.questions, (std::vector<std::string>{AdminPrompt, AdminPrompt}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Evaluation", "Evaluation"}));

    ui.Clear();
    ui.QueuePassword("falsch");
    window.MenuExportClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Falsches Passwort!"});
    EXPECT_EQ(calls.size(), 2u);

    ui.Clear();
    ui.QueuePassword("brunexol");
    window.EntwicklerversionClick();
    ASSERT_TRUE(DeveloperModeFlag);
    ui.Clear();
    window.Eva_SummenClick();
    window.MenuExportClick();
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"Evaluation", "Evaluation", "Evaluation", "Export"}));
    window.Entwicklermodus_beendenClick();
    EXPECT_FALSE(DeveloperModeFlag);
}

TEST_F(MainMenuTest, ClientModeWithAWrongCodeStopsCommandsAfterTheirFirstSteps)
{
    ClientModeFlag = true;
    NewClientFlag = true;
    ui.QueuePassword("falsch");
    window.KlientenlistClick();
    EXPECT_FALSE(NewClientFlag);   // set before the client-mode test
    EXPECT_TRUE(ClientModeFlag);
    EXPECT_TRUE(calls.empty());

    NewClientFlag = true;
    ui.QueuePassword("falsch");
    window.MenuAnamOffnenClick();
    EXPECT_TRUE(NewClientFlag);    // stopped before its flags
    EXPECT_TRUE(calls.empty());

    // The options and the group statistics ask only the administrator code.
    ui.Clear();
    ui.QueuePassword("qorvu");
    window.Eva_SummenClick();
    EXPECT_EQ(ui.questions, std::vector<std::string>{AdminPrompt});
    EXPECT_TRUE(ClientModeFlag);
    EXPECT_EQ(calls, std::vector<std::string>{"Evaluation"});

    // Help, manual and archive switch need no code.
    ui.Clear();
    zv::SetModalHook([](QDialog&) { return 0; });
    window.Hilfe_UebersichtClick();
    window.HandbuchClick();
    window.VerzeichniswechselClick();
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(desktop.opened, std::vector<fs::path>{folder.Path() / "Handbuch" / "ZELVARION Handbuch.pdf"});

    ui.QueuePassword("3917");
    window.KlientenlistClick();
    EXPECT_FALSE(ClientModeFlag);
    EXPECT_TRUE(PlannerClientListModeFlag);
    EXPECT_TRUE(ReloadClientFlag);
    EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
}

TEST_F(MainMenuTest, ItemListIsWrittenBehindTheAdministratorCode)
{
    const fs::path list = folder.Path() / "Export" / "ZV_Itemliste.doc";
    ui.QueuePassword("falsch");
    window.Itemliste->trigger();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Falsches Passwort!"});
    EXPECT_FALSE(fs::exists(list));

    ui.Clear();
    NewClientFlag = true;
    ui.QueuePassword("qorvu");
    window.Itemliste->trigger();
    EXPECT_EQ(ui.questions, std::vector<std::string>{AdminPrompt});
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Itemliste im Ordner \"Export\" gespeichert!"});
    EXPECT_TRUE(ReloadClientFlag);
    EXPECT_FALSE(NewClientFlag);
    const std::string text = folder.ReadFile("Export/ZV_Itemliste.doc");
    EXPECT_EQ(text.rfind("ZELVARION Itemliste vom ", 0), 0u);
    EXPECT_NE(text.find("\r\n1$H01 Familienstand der Eltern$"), std::string::npos);
}

TEST_F(MainMenuTest, CommandsSetTheirFlagsAndCallTheirTargetsInOrder)
{
    TMainMenuTargets& t = MainMenuTargets();
    auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    t.ResetBatchToolLayout = record("Layout");
    t.ShowFollowUpList = [this] {
        EXPECT_TRUE(FollowUpListModeFlag);
        calls.push_back("Katamnese");
    };
    t.OpenAnonymiseTool = [this] {
        EXPECT_FALSE(AnonymiseModeFlag);   // switched on once the tool is open
        calls.push_back("Anonymisieren");
    };
    t.ShowCaseAssignmentCheck = record("Fallzuordnung");
    t.ShowCompletenessCheck = record("Vollständigkeit");
    t.OpenTaskPlanner = record("Planer");
    t.OpenRiskLoadList = record("Risiko");
    t.ShowCaseStatistics = record("Statistik");
    t.OpenImportDialog = record("Import");
    t.StartNewClient = record("Neu");

    window.KatamlisteClick();
    window.AnonymisierenClick();
    EXPECT_TRUE(AnonymiseModeFlag);
    window.Faelle_im_VerzeichnisClick();
    window.Vollstaendigkeit_im_VerzeichnisClick();
    window.MenuTermineClick();
    EXPECT_TRUE(PlannerTasksModeFlag && !PlannerClientListModeFlag && !PlannerRiskListModeFlag);
    window.RisikolistClick();
    EXPECT_TRUE(!PlannerTasksModeFlag && !PlannerClientListModeFlag && PlannerRiskListModeFlag);
    window.MenuJahresstatClick();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION Aktuell: Auswertungen"));
    window.importClick();
    window.MenuDateiNeuClick();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION Aktuell: Erstbefragung anlegen"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Layout", "Katamnese", "Layout", "Anonymisieren", "Layout",
                                               "Fallzuordnung", "Layout", "Vollständigkeit", "Planer", "Risiko",
                                               "Statistik", "Import", "Neu"}));
}

TEST_F(MainMenuTest, ArchiveSwitchCreatesTheArchiveAndSwitchesBack)
{
    window.VerzeichniswechselClick();
    EXPECT_TRUE(ArchiveModeFlag);
    EXPECT_EQ(CurrentFolder, folder.Path() / "Archiv");
    EXPECT_TRUE(fs::is_directory(folder / "Archiv"));
    EXPECT_EQ(window.Verzeichniswechsel->text(), QStringLiteral("Zu den aktuellen Fällen wechseln"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION 2.68 Archiv - Katamnese und Auswertung beendeter Fälle"));

    window.MenuDateiNeuClick();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION Archiv: Erstbefragung anlegen"));
    EXPECT_TRUE(NewClientFlag && NewInterviewFlag && ReloadClientFlag);

    window.VerzeichniswechselClick();
    EXPECT_FALSE(ArchiveModeFlag);
    EXPECT_EQ(CurrentFolder, folder.Path() / "Aktuell");
    EXPECT_EQ(window.Verzeichniswechsel->text(), QStringLiteral("Ins Archiv wechseln"));
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("ZELVARION 2.68 Aktuell - Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung"));
}

TEST_F(MainMenuTest, EvaluationWithoutAnOpenInterviewOpensTheRecordSearch)
{
    NewClientFlag = true;
    window.menuAuswertungClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Wählen Sie zuerst eine Befragung aus!"});
    EXPECT_EQ(calls, std::vector<std::string>{"Suche"});
    EXPECT_FALSE(NewClientFlag);
}

TEST_F(MainMenuTest, DeveloperCommandsNeedDeveloperMode)
{
    EXPECT_FALSE(window.Entwicklerversion->menuAction()->isVisible());
    window.T_WerteClick();
    window.UmbenennenClick();
    window.FC_bestaetigenClick();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Nur im Entwicklermodus!", "Nur im Entwicklermodus!"}));
}

TEST_F(MainMenuTest, RiskListFollowsTheOffenderOption)
{
    EXPECT_FALSE(window.Risikolist->isVisible());
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n002: 1\r\n");
    LoadUserOptions();
    window.menuAnamClick();
    EXPECT_TRUE(window.Risikolist->isVisible());
}

TEST_F(MainMenuTest, AboutAndEndNeedNoCatalogue)
{
    NewClientFlag = true;
    window.Ueber_ZVClick();
    EXPECT_FALSE(NewClientFlag);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("\n\nVersion: 2.68\n\nSystemvoraussetzungen:\n\n- System:"), std::string::npos);
    EXPECT_EQ(ui.messages[0].rfind("ZELVARION unterstützt Sie", 0), 0u);
    window.show();
    window.MenuAnamBeendenClick();
    EXPECT_EQ(ui.messages.back(), "Ende...");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainMenuTest, OptionsDialogSavesMaskedCodesBehindTheAdministratorCode)
{
    bool shown = false;
    zv::SetModalHook([&](QDialog& dialog) {
        auto& options = dynamic_cast<TOptionen&>(dialog);
        shown = true;
        EXPECT_EQ(options.windowTitle(), QStringLiteral("ZELVARION Nutzerdefinierte Optionen"));
        EXPECT_EQ(options.Benutzer_PW->echoMode(), QLineEdit::Password);
        EXPECT_EQ(options.Experten_PW->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(options.Benutzer_PW->text().isEmpty());
        EXPECT_TRUE(options.P_DG->isHidden());
        options.Opt_Krimi_Version->setChecked(true);
        EXPECT_FALSE(options.P_DG->isHidden());

        // Right-clicking a label shows its help entry.
        emit options.L_Staat->customContextMenuRequested(QPoint(1, 1));
        EXPECT_EQ(ui.messages.back(), HelpTable[16][11]);

        options.Benutzer_PW->setText(QStringLiteral("gleich"));
        options.Experten_PW->setText(QStringLiteral("gleich"));
        options.Speichern->click();
        EXPECT_EQ(ui.messages.back(), "Bitte geben Sie zwei unterschiedliche Passwörter ein!");
        EXPECT_FALSE(fs::exists(folder / "Essential/useropt.zv"));

        options.Experten_PW->setText(QStringLiteral("anders"));
        options.Ort_Name[3]->setText(QStringLiteral("Außenstelle"));
        options.Ort_Kurz[3]->setText(QStringLiteral("Äa"));
        options.RB_stat[3]->setChecked(true);
        options.Speichern->click();
        return options.result();
    });
    ui.QueuePassword("qorvu");
    window.MenuOptionenClick();
    ASSERT_TRUE(shown);
    EXPECT_EQ(ui.messages.back(), "Nutzerdefinierte Optionen gespeichert!");
    const std::string file = folder.ReadFile("Essential/useropt.zv");
    EXPECT_NE(file.find("\r\n002: 1\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n012: Außenstelle\r\n013: Ä\r\n014: 0\r\n"), std::string::npos);
    EXPECT_EQ(file.find("gleich"), std::string::npos);
    EXPECT_EQ(file.find("anders"), std::string::npos);
    LoadUserOptions();
    EXPECT_TRUE(AccessCodeMatches(UserAccessCode, "gleich"));
    EXPECT_TRUE(AccessCodeMatches(AdminAccessCode, "anders"));
}

TEST_F(MainMenuTest, EveryHelpTopicAndEntryIsShownWithItsFormatting)
{
    int windows = 0;
    zv::SetModalHook([&](QDialog& dialog) {
        auto& help = dynamic_cast<THilfe&>(dialog);
        ++windows;
        EXPECT_EQ(help.windowTitle(), QStringLiteral("ZELVARION Hilfe"));
        return 0;
    });
    for (int topic = 0; topic <= 16; ++topic) {
        const THelpDisplay display = HelpTopicDisplay(topic);
        THilfe help;
        help.ShowDisplay(display);
        QTextDocument* document = help.Hilfe_Anzeige->document();
        EXPECT_EQ(document->toPlainText().toStdU32String(), display.Text()) << topic;
        for (const THelpFormatRange& range : display.Ranges) {
            QTextCursor cursor(document);
            cursor.setPosition(range.Start + 1);
            const QTextCharFormat format = cursor.charFormat();
            EXPECT_EQ(format.fontPointSize(), range.PointSize) << topic << " at " << range.Start;
            if (range.Bold) {
                EXPECT_EQ(format.fontWeight(), QFont::Bold) << topic << " at " << range.Start;
            }
            EXPECT_EQ(format.foreground().color(), zv::ColorFromBgr(range.Color)) << topic << " at " << range.Start;
        }
        for (int entry = 0; entry <= 11; ++entry) ShowHelpEntry(topic, entry);
        window.HelpTopicClick(topic);
    }
    EXPECT_EQ(windows, 17 * 13);

    THilfe marks;
    marks.ShowDisplay(TextWithNoMarksDisplay("Haft: ja"));
    QTextCursor cursor(marks.Hilfe_Anzeige->document());
    cursor.setPosition(6);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

} // namespace
