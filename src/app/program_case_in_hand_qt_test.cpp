// The case in hand through the program's real windows: a run over the case
// folder leaves no case in hand under a number or with data that are no
// longer its own, and a window that holds what the therapist typed asks
// before a change of the case takes it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casegen/case_generator.h"
#include "casedata/casefile/case_service.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casewindow/therapy_plan.h"
#include "documentation/protocol_save.h"
#include "forms/event_watch_qt.h"
#include "forms/window_registry.h"
#include "lists/batch_tool_form.h"
#include "lists/task_planner_form.h"
#include "research/groupstat_form.h"
#include "platform/atomic_file.h"
#include "platform/qt_services_qt.h"
#include "shell/form_links.h"
#include "shell/master_data_form.h"
#include "shell/shell_state.h"

namespace programtest {
namespace case_in_hand_test {

// The program's windows over a start folder of their own; the tools this
// file opens closed again at its end, developer mode off.
class CaseInHandForms : public TWindowsOverOwnFolder {
public:
    CaseInHandForms() = default;
    ~CaseInHandForms()
    {
        for (const TWindowId id : {TWindowId::MasterData, TWindowId::BatchTool, TWindowId::TaskPlanner})
            Windows().Close(id);
        DeveloperModeFlag = false;
    }
    CaseInHandForms(const CaseInHandForms&) = delete;
    CaseInHandForms& operator=(const CaseInHandForms&) = delete;

    static TStammData& MasterData() { return *StammDataWindow(); }
    template <class W>
    static W* Control(QWidget& window, const char* name)
    {
        W* widget = window.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void Enter(QWidget& window, const char* name, const std::string& text)
    {
        QLineEdit* edit = Control<QLineEdit>(window, name);
        edit->clear();
        QTest::keyClicks(edit, zv::ToQt(text));
        emit edit->editingFinished();
    }
    static void Press(QWidget& window, const char* name) { Control<QAbstractButton>(window, name)->click(); }

    // "Klienten > Neuer Klient", a woman typed with the number and name
    // given; nothing saved.
    static void TypeNewClient(THauptM& menu, const std::string& number, const std::string& surname)
    {
        menu.MenuDateiNeu->trigger();
        TStammData& dialog = MasterData();
        ASSERT_TRUE(dialog.isVisible());
        Enter(dialog, "Name_Proband", surname);
        Enter(dialog, "Vorname", "Lea");
        Enter(dialog, "Geburtstag", "03.05.1990");
        Enter(dialog, "Geburtsort", "Hamm");
        Press(dialog, "Prob_w");
        Enter(dialog, "Proband_nr", number);
        Enter(dialog, "Adresse_Proband", "Rosenweg 7, Hamm");
        Enter(dialog, "Tel_Proband", "02381 55501");
        Enter(dialog, "eMail_Proband", "lea@example.org");
        Enter(dialog, "Num_Vorgespraeche", "1");
        Press(dialog, "RB_ambulant");
        Press(dialog, "RB_Ort_1");
        Press(dialog, "RB_Einzel");
        Enter(dialog, "Bearbeiter", "Dr. Brenner");
        Press(dialog, "Ther_w");
        Enter(dialog, "Datum", "10.06.2020");
    }
    // The same, saved: the new client's case window is left at once.
    void SaveNewClient(THauptM& menu, const std::string& number, const std::string& surname)
    {
        TypeNewClient(menu, number, surname);
        OnModalWindows({{"Anam_bearbeiten", &Escape}});
        Press(MasterData(), "Stammdaten_OK");
        zv::SetModalHook(nullptr);
        shown.clear();
    }
    // In the record search: every client listed, the one of this surname
    // ticked.
    static void ChooseClient(QDialog& search, const char* surname)
    {
        QLineEdit* edit = Control<QLineEdit>(search, "Such_Name_Eingabe");
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        for (QLabel* label : search.findChildren<QLabel*>())
            if (label->objectName().startsWith(QStringLiteral("Name_Liste_")) && label->isVisibleTo(&search) &&
                label->text().startsWith(QString::fromUtf8(surname)))
                QTest::mouseClick(label, Qt::LeftButton);
    }
    static void OpenClient(QDialog& search, const char* surname)
    {
        ChooseClient(search, surname);
        Press(search, "Oeffnen");
    }
    // The record search's step: the client of this surname opened, and the
    // search left once the case window is.
    static std::function<void(QDialog&)> OpensAndLeaves(const char* surname)
    {
        return [surname](QDialog& search) {
            OpenClient(search, surname);
            Escape(search);
        };
    }
    // "Befragungen öffnen": the client of this surname opened, its case
    // window and the search left again.
    void OpenThroughTheRecordSearch(THauptM& menu, const char* surname)
    {
        OnModalWindows({{"Datensatz_suchen", OpensAndLeaves(surname)}, {"Anam_bearbeiten", &Escape}});
        menu.MenuAnamOffnen->trigger();
        zv::SetModalHook(nullptr);
        shown.clear();
    }
    // The planner's due tasks listed ("Terminplaner", "Starten").
    static TTerminplaner& StartedPlanner(THauptM& menu)
    {
        menu.MenuTermine->trigger();
        TTerminplaner& planner = *TerminplanerWindow();
        EXPECT_TRUE(planner.isVisible());
        Press(planner, "Starten");
        return planner;
    }
    // A click on the case's key in the planner's grid.
    static void ClickInPlanner(TTerminplaner& planner, const char* key)
    {
        QTableWidget* grid = Control<QTableWidget>(planner, "Termine");
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0) != nullptr && grid->item(r, 0)->text() == QString::fromUtf8(key)) {
                emit grid->cellClicked(r, 0);
                return;
            }
        ADD_FAILURE() << key << " is not in the planner's grid";
    }

    std::vector<std::string> CaseFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Aktuell"))
            if (entry.path().extension() == ".ani") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The step on the one modal window the command shows.
    static void InTheModalWindow(QAction& command, const std::function<void(QDialog&)>& step)
    {
        zv::SetModalHook([&step](QDialog& dialog) {
            dialog.show();
            step(dialog);
            dialog.hide();
            return int(QDialog::Rejected);
        });
        command.trigger();
        zv::SetModalHook(nullptr);
    }
};

const std::string DiscardQuestion = "|Eingaben verwerfen?";
const std::string PlanQuestion = "ZELVARION Therapieplan|Der Therapieplan wurde geändert. Änderungen speichern?";

bool AskedToDiscard(const std::vector<std::string>& questions)
{
    return questions.size() == 1 && questions[0].size() > DiscardQuestion.size() &&
           questions[0].compare(questions[0].size() - DiscardQuestion.size(), DiscardQuestion.size(),
                                DiscardQuestion) == 0;
}

// Client 0051w opened from the record search and its case window left;
// "Entwicklermodus > Konvertierungen > Umbenennen".  The case in hand goes
// with the files it was read from: "Einzelauswertung" asks for an interview
// and opens the record search, and nothing is ever written under the old
// number.  A client number of digits (start "7", number "001") opens there
// under its new number, and the master data saved in its case window write
// that number's file alone; the start "a" and number "99" give a
// name the record search does not open.
TEST_F(ProgramFormsTest, AfterTheRenamingOfTheCaseInHandNothingIsWrittenUnderItsOldNumber)
{
    struct TRow {
        const char* start;
        const char* number;
        const char* renamed;   // the file afterwards
        bool opens;
    };
    const TRow rows[] = {{"a", "99", "a99w0ebp.ani", false}, {"7", "001", "7001w0ebp.ani", true}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.renamed);
        CaseInHandForms forms;
        forms.SaveNewClient(*mainWindow, "0051", "Ostner");
        ASSERT_EQ(forms.CaseFiles(), std::vector<std::string>{"0051w0ebp.ani"});
        forms.OpenThroughTheRecordSearch(*mainWindow, "Ostner");
        ASSERT_EQ(ClientFilePrefix, "0051w");

        DeveloperModeFlag = true;
        mainWindow->Umbenennen->trigger();
        TVollstaendigkeitpruefen& tool = *VollstaendigkeitpruefenWindow();
        ASSERT_TRUE(tool.isVisible());
        CaseInHandForms::Enter(tool, "Startzeichen", row.start);
        CaseInHandForms::Enter(tool, "Startzahl", row.number);
        ui.Clear();
        ui.QueueYesNo(true);   // "Soll die 1 Datei wie aufgelistet umbenannt werden?"
        CaseInHandForms::Press(tool, "Start_Umbenennen");
        EXPECT_EQ(forms.CaseFiles(), std::vector<std::string>{row.renamed});
        EXPECT_FALSE(ClientIsOpen());
        EXPECT_EQ(ClientFilePrefix, "");
        EXPECT_EQ(CurrentFileName, "");

        // With the tool still open.
        std::vector<std::string> captions;
        forms.OnModalWindows({
            {"Datensatz_suchen", CaseInHandForms::OpensAndLeaves("Ostner")},
            {"Anam_bearbeiten",
             [&](QDialog& caseWindow) {
                 captions.push_back(zv::FromQt(caseWindow.windowTitle()));
                 CaseInHandForms::Press(caseWindow, "Stammdaten_bearbeiten");
                 CaseInHandForms::Escape(caseWindow);
             }},
            {"StammData", [](QDialog& dialog) { CaseInHandForms::Press(dialog, "Stammdaten_OK"); }},
        });
        ui.Clear();
        mainWindow->menuAuswertung->trigger();
        zv::SetModalHook(nullptr);
        EXPECT_EQ(forms.CaseFiles(), std::vector<std::string>{row.renamed});
        EXPECT_EQ(ui.messages.empty() ? "" : ui.messages[0], "Wählen Sie zuerst eine Befragung aus!");
        if (row.opens) {
            EXPECT_EQ(forms.shown, (std::vector<std::string>{"Datensatz_suchen", "Anam_bearbeiten", "StammData"}));
            EXPECT_EQ(ui.messages.size(), 1u);
            ASSERT_EQ(captions.size(), 1u);
            EXPECT_NE(captions[0].find("7001w - Ostner"), std::string::npos) << captions[0];
            EXPECT_EQ(captions[0].find("0051"), std::string::npos) << captions[0];
            EXPECT_EQ(ClientFilePrefix, "7001w");
        } else {
            EXPECT_EQ(forms.shown, std::vector<std::string>{"Datensatz_suchen"});
            EXPECT_FALSE(ClientIsOpen());
        }
    }
}

// Every run over the case folder closes the case in hand, whatever it does
// to its files: afterwards "Einzelauswertung" finds no interview open, and a
// window of the old case left on screen is gone.
TEST_F(ProgramFormsTest, EveryRunOverTheCaseFolderClosesTheCaseInHand)
{
    struct TRun {
        const char* name;
        std::function<void(THauptM&)> run;
        bool deletes = false;   // client 0052m's file
        // The main caption afterwards: a command's own, or none for the
        // caption of no open case (the case in hand's is gone).
        const char* caption = nullptr;
    };
    const auto pressInTool = [](const char* start) {
        QDialog& tool = *VollstaendigkeitpruefenWindow();
        EXPECT_TRUE(tool.isVisible());
        CaseInHandForms::Press(tool, start);
    };
    const TRun runs[] = {
        {"Anonymisieren",
         [&](THauptM& menu) {
             menu.Anonymisieren->trigger();
             pressInTool("Start_Anonymisieren");
         }},
        {"Fehlercheck_bestätigen",
         [](THauptM& menu) {
             DeveloperModeFlag = true;
             menu.FC_bestaetigen->trigger();
         }},
        {"Terminplaner", [](THauptM& menu) { CaseInHandForms::StartedPlanner(menu); }},
        {"Befragungen öffnen, Suche!",
         [](THauptM& menu) {
             CaseInHandForms::InTheModalWindow(*menu.MenuAnamOffnen,
                                               [](QDialog& search) { CaseInHandForms::Press(search, "Suchen"); });
         }},
        {"Befragungen öffnen, Löschen of another client",
         [](THauptM& menu) {
             CaseInHandForms::InTheModalWindow(*menu.MenuAnamOffnen, [](QDialog& search) {
                 CaseInHandForms::ChooseClient(search, "Brandt");
                 CaseInHandForms::Press(search, "Loeschen");
                 CaseInHandForms::Press(search, "Button_loeschen_ja");
             });
         },
         true},
        {"Befragungen öffnen, Löschen of the case in hand",
         [](THauptM& menu) {
             CaseInHandForms::InTheModalWindow(*menu.MenuAnamOffnen, [](QDialog& search) {
                 CaseInHandForms::ChooseClient(search, "Ostner");
                 CaseInHandForms::Press(search, "Loeschen");
                 CaseInHandForms::Press(search, "Button_loeschen_ja");
             });
         }},
        {"Befragungen öffnen, Fall archivieren of the case in hand",
         [](THauptM& menu) {
             CaseInHandForms::InTheModalWindow(*menu.MenuAnamOffnen, [](QDialog& search) {
                 CaseInHandForms::ChooseClient(search, "Ostner");
                 CaseInHandForms::Press(search, "Archivieren");
             });
         }},
        {"Evaluation: Kriterienerfüllung",
         [](THauptM& menu) {
             menu.Eva_Summen->trigger();
             QDialog& statistics = *GroupstatWindow();
             EXPECT_TRUE(statistics.isVisible());
             CaseInHandForms::Press(statistics, "Start_Summen");
             Windows().Close(TWindowId::Groupstat);
         }},
        {"Fall- und Jahresstatistik",
         [](THauptM& menu) {
             CaseInHandForms::InTheModalWindow(*menu.MenuJahresstat, [](QDialog& statistics) {
                 CaseInHandForms::Press(statistics, "Basis_Alle");
                 CaseInHandForms::Press(statistics, "OK");
             });
         },
         false, "ZELVARION Aktuell: Auswertungen"},
    };
    for (const TRun& run : runs) {
        SCOPED_TRACE(run.name);
        CaseInHandForms forms;
        programtest::WriteFolderInterview("0051w0ebp.ani", "Ostner", "Olga");
        programtest::WriteFolderInterview("0052m0ebp.ani", "Brandt", "Bernd");
        forms.OpenThroughTheRecordSearch(*mainWindow, "Ostner");
        ASSERT_EQ(ClientFilePrefix, "0051w");
        Windows().Show(TWindowId::Synopsis);   // a window of the case left on screen
        ASSERT_TRUE(Windows().IsShown(TWindowId::Synopsis));
        // "Einzelauswertung" shows the case window, which names the case in
        // the main caption.
        forms.OnModalWindows({{"Anam_bearbeiten", &CaseInHandForms::Escape}});
        mainWindow->menuAuswertung->trigger();
        zv::SetModalHook(nullptr);
        forms.shown.clear();
        ASSERT_NE(zv::FromQt(mainWindow->windowTitle()).find("0051w - Ostner"), std::string::npos);

        ui.Clear();
        ui.QueuePassword("qorvu");   // the administrator code, where the command asks it
        run.run(*mainWindow);
        EXPECT_EQ(zv::FromQt(mainWindow->windowTitle()), run.caption ? run.caption : NoCaseOpenCaption());
        EXPECT_FALSE(ClientIsOpen());
        EXPECT_EQ(ClientFilePrefix, "");
        EXPECT_EQ(CurrentFileName, "");
        EXPECT_FALSE(Windows().IsShown(TWindowId::Synopsis));
        const std::vector<std::string> files = forms.CaseFiles();
        EXPECT_EQ(std::count(files.begin(), files.end(), "0052m0ebp.ani"), run.deletes ? 0 : 1);

        forms.OnModalWindows({});
        ui.Clear();
        mainWindow->menuAuswertung->trigger();
        zv::SetModalHook(nullptr);
        EXPECT_EQ(forms.shown, std::vector<std::string>{"Datensatz_suchen"});
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Wählen Sie zuerst eine Befragung aus!"});
    }
}

// The new client typed and left open; client 0005 opened meanwhile, through
// the record search and through the planner.  Its case window's "Stammdaten"
// shows the dialog held for the new client under the new client's own
// caption, not as 0005's master data; "Übernehmen" saves the new client, and
// 0005's file stays as it was.
TEST_F(ProgramFormsTest, TheDialogHeldForANewClientShowsItsOwnCaptionOverAnotherCase)
{
    enum TRoad { RecordSearch, Planner };
    for (const TRoad road : {RecordSearch, Planner}) {
        SCOPED_TRACE(road == RecordSearch ? "record search" : "planner");
        CaseInHandForms forms;
        programtest::WriteFolderInterview("0005m0ebp.ani", "Ostner", "Oskar");
        const std::string caseFile = forms.folder.ReadFile("Aktuell/0005m0ebp.ani");
        CaseInHandForms::TypeNewClient(*mainWindow, "0099", "Neumann");

        std::string caption = "not shown", name;
        int caseWindows = 0;
        forms.OnModalWindows({
            {"Datensatz_suchen", CaseInHandForms::OpensAndLeaves("Ostner")},
            {"Anam_bearbeiten",
             [&](QDialog& caseWindow) {
                 if (++caseWindows == 1) CaseInHandForms::Press(caseWindow, "Stammdaten_bearbeiten");
                 if (caseWindow.isVisible()) CaseInHandForms::Escape(caseWindow);
             }},
            {"StammData",
             [&](QDialog& dialog) {
                 caption = zv::FromQt(dialog.windowTitle());
                 name = zv::FromQt(CaseInHandForms::Control<QLineEdit>(dialog, "Name_Proband")->text());
                 CaseInHandForms::Press(dialog, "Stammdaten_OK");
             }},
        });
        if (road == RecordSearch) {
            mainWindow->MenuAnamOffnen->trigger();
        } else {
            TTerminplaner& planner = CaseInHandForms::StartedPlanner(*mainWindow);
            CaseInHandForms::ClickInPlanner(planner, "0005m");
        }
        zv::SetModalHook(nullptr);
        EXPECT_EQ(caption, "ZELVARION Aktuell: Erstbefragung anlegen");
        EXPECT_EQ(name, "Neumann");
        // 0005's, which shows the new client once it is saved.
        EXPECT_EQ(caseWindows, 1);
        EXPECT_EQ(forms.recursive, std::vector<std::string>{});
        EXPECT_EQ(forms.CaseFiles(), (std::vector<std::string>{"0005m0ebp.ani", "0099w0ebp.ani"}));
        EXPECT_EQ(forms.folder.ReadFile("Aktuell/0005m0ebp.ani"), caseFile);
        EXPECT_EQ(ClientFilePrefix, "0099w");
    }
}

// The case window's plan changed in the plan panel while the new client
// typed and left open comes back above it and is saved: the plan asks its
// own question before the case goes.  "Abbrechen" keeps everything (the plan
// changed, 0005 in hand, the dialog with its typing, no file written);
// "Ja" saves the plan into 0005's file, and then the new client.
TEST_F(ProgramFormsTest, AChangedPlanAsksBeforeTheCaseInHandGoes)
{
    CaseInHandForms forms;
    programtest::WriteFolderInterview("0005m0ebp.ani", "Ostner", "Oskar");
    CaseInHandForms::TypeNewClient(*mainWindow, "0099", "Neumann");
    std::vector<std::string> questionsOnCancel;
    bool keptOnCancel = false;
    int caseWindows = 0;
    forms.OnModalWindows({
        {"Datensatz_suchen", CaseInHandForms::OpensAndLeaves("Ostner")},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             if (++caseWindows > 1) return;   // the new client's
             CaseInHandForms::Press(caseWindow, "Therapieplan");
             QTableWidget* own = CaseInHandForms::Control<QTableWidget>(caseWindow, "Tabelle_2");
             own->item(0, 0)->setText(QStringLiteral("Eigenes Thema"));
             own->item(0, 1)->setText(QStringLiteral("50"));
             CaseInHandForms::Press(caseWindow, "B_Uebernehmen");
             ASSERT_TRUE(TherapyPlanModel().Modified);

             // The dialog held for the new client above the case window, as
             // the usage code brings it back after client mode.
             Windows().Show(TWindowId::MasterData);
             ui.Clear();
             ui.QueueYesNoCancel(zv::TAnswer::Cancel);
             CaseInHandForms::Press(CaseInHandForms::MasterData(), "Stammdaten_OK");
             questionsOnCancel = ui.questions;
             keptOnCancel = TherapyPlanModel().Modified && ClientFilePrefix == "0005m" && caseWindow.isVisible() &&
                            CaseInHandForms::MasterData().isVisible() &&
                            CaseInHandForms::MasterData().HoldsTypedInput() &&
                            forms.CaseFiles() == std::vector<std::string>{"0005m0ebp.ani"};

             ui.Clear();
             ui.QueueYesNoCancel(zv::TAnswer::Yes);
             CaseInHandForms::Press(CaseInHandForms::MasterData(), "Stammdaten_OK");
             EXPECT_EQ(ui.questions, std::vector<std::string>{PlanQuestion});
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(questionsOnCancel, std::vector<std::string>{PlanQuestion});
    EXPECT_TRUE(keptOnCancel);
    EXPECT_EQ(caseWindows, 1);   // 0005's, which shows the new client once it is saved
    EXPECT_EQ(forms.recursive, std::vector<std::string>{});
    EXPECT_EQ(forms.CaseFiles(), (std::vector<std::string>{"0005m0ebp.ani", "0099w0ebp.ani"}));
    EXPECT_EQ(ClientFilePrefix, "0099w");
    auto first = std::make_unique<Befragung>();
    ASSERT_TRUE(ReadInterviewFile("0005m0ebp.ani", *first));
    EXPECT_EQ(TherapyPlan[2][1], "Eigenes Thema");   // the plan read with 0005's first interview
}

// An appointment entry typed in client 0005's protocol while the new
// client typed and left open comes back above it and is saved: the
// protocol asks before its typing goes with the case.  "Nein" keeps
// everything (the typed entry on screen, 0005 in hand, the dialog with its
// typing, no file written); "Ja" lets the entry go, and the new client is
// saved.
TEST_F(ProgramFormsTest, ATypedAppointmentEntryAsksBeforeTheCaseInHandGoes)
{
    CaseInHandForms forms;
    programtest::WriteFolderInterview("0005m0ebp.ani", "Ostner", "Oskar");
    const auto fileText = [] { return zv::ReadFileBytes(CurrentFolder / "0005m0ebp.ani").value_or(""); };
    const std::string before = fileText();
    CaseInHandForms::TypeNewClient(*mainWindow, "0099", "Neumann");
    std::vector<std::string> questionsOnNo, questionsOnYes;
    bool keptOnNo = false, closedOnYes = false;
    int caseWindows = 0;
    forms.OnModalWindows({
        {"Datensatz_suchen", CaseInHandForms::OpensAndLeaves("Ostner")},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             if (++caseWindows > 1) return;   // the new client's
             CaseInHandForms::Press(caseWindow, "Terminprotokoll_anlegen");
         }},
        {"Terminprotokoll",
         [&](QDialog& protocol) {
             CaseInHandForms::Enter(protocol, "Themen1", "Schlaf");
             ASSERT_TRUE(dynamic_cast<TZvDialog&>(protocol).HoldsTypedInput());
             Windows().Show(TWindowId::MasterData);
             ui.Clear();
             CaseInHandForms::Press(CaseInHandForms::MasterData(), "Stammdaten_OK");   // "Nein" by default
             questionsOnNo = ui.questions;
             keptOnNo = protocol.isVisible() && ClientFilePrefix == "0005m" &&
                        CaseInHandForms::Control<QLineEdit>(protocol, "Themen1")->text() == QStringLiteral("Schlaf") &&
                        CaseInHandForms::MasterData().isVisible() &&
                        CaseInHandForms::MasterData().HoldsTypedInput() &&
                        forms.CaseFiles() == std::vector<std::string>{"0005m0ebp.ani"};

             ui.Clear();
             ui.QueueYesNo(true);
             CaseInHandForms::Press(CaseInHandForms::MasterData(), "Stammdaten_OK");
             questionsOnYes = ui.questions;
             closedOnYes = !protocol.isVisible();
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_TRUE(AskedToDiscard(questionsOnNo)) << (questionsOnNo.empty() ? "" : questionsOnNo[0]);
    EXPECT_TRUE(keptOnNo);
    EXPECT_TRUE(AskedToDiscard(questionsOnYes)) << (questionsOnYes.empty() ? "" : questionsOnYes[0]);
    EXPECT_TRUE(closedOnYes);
    EXPECT_EQ(forms.CaseFiles(), (std::vector<std::string>{"0005m0ebp.ani", "0099w0ebp.ani"}));
    EXPECT_EQ(ClientFilePrefix, "0099w");
    EXPECT_EQ(fileText(), before);   // the entry went nowhere
}

// A next interview of client 0005 typed in the master data and not saved; a
// run over the case folder (the planner's list) would close the interview
// it starts from, so that the typing could not be saved any more: the
// dialog asks first.  "Nein" keeps the typing and nothing runs; "Ja" lets
// it go, and the list runs.
TEST_F(ProgramFormsTest, TypedMasterDataOfTheCaseInHandAskBeforeARunClosesIt)
{
    CaseInHandForms forms;
    forms.SaveNewClient(*mainWindow, "0005", "Ostner");
    forms.OnModalWindows({{"Datensatz_suchen", [](QDialog& search) {
                               CaseInHandForms::ChooseClient(search, "Ostner");
                               CaseInHandForms::Press(search, "Neu_Anlegen");
                               CaseInHandForms::Escape(search);
                           }}});
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    TStammData& dialog = CaseInHandForms::MasterData();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(zv::FromQt(dialog.windowTitle()), "ZELVARION Stammdaten und Befragung einrichten");
    CaseInHandForms::Enter(dialog, "Bearbeiter", "Dr. Weber");
    ASSERT_TRUE(dialog.HoldsTypedInput());

    mainWindow->MenuTermine->trigger();
    TTerminplaner& planner = *TerminplanerWindow();
    ui.Clear();
    CaseInHandForms::Press(planner, "Starten");   // "Nein" by default
    EXPECT_TRUE(AskedToDiscard(ui.questions)) << (ui.questions.empty() ? "" : ui.questions[0]);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(CaseInHandForms::Control<QLineEdit>(dialog, "Bearbeiter")->text(), QStringLiteral("Dr. Weber"));
    EXPECT_EQ(ClientFilePrefix, "0005w");
    EXPECT_TRUE(CaseInHandForms::Control<QPushButton>(planner, "Starten")->isVisible());   // it did not run

    ui.Clear();
    ui.QueueYesNo(true);
    CaseInHandForms::Press(planner, "Starten");
    EXPECT_TRUE(AskedToDiscard(ui.questions)) << (ui.questions.empty() ? "" : ui.questions[0]);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(CaseInHandForms::Control<QPushButton>(planner, "Starten")->isVisible());   // it ran
    EXPECT_FALSE(ClientIsOpen());
    EXPECT_EQ(forms.CaseFiles(), std::vector<std::string>{"0005w0ebp.ani"});
}

// Client 0012m's first interview open in the case window; client mode
// switched on in the topic choice; the client clicks interview "1" and
// gives a wrong code.  The radio stays on the interview in hand, which the
// caption names.
TEST_F(ProgramFormsTest, AfterAWrongCodeTheInterviewRadioShowsTheInterviewInHand)
{
    CaseInHandForms forms;
    programtest::WriteFolderInterview("0012m0ebp.ani", "Muster", "Erik");
    programtest::WriteFolderInterview("0012m1ebp.ani", "Muster", "Erik");
    bool firstTicked = false, secondTicked = true;
    std::string caption;
    forms.OnModalWindows({
        {"Datensatz_suchen",
         [](QDialog& search) {
             CaseInHandForms::ChooseClient(search, "Muster");
             for (QLabel* label : search.findChildren<QLabel*>())
                 if (label->objectName().startsWith(QStringLiteral("Kennzeichen_Liste_")) &&
                     label->isVisibleTo(&search) && label->text() == QStringLiteral("0ebp"))
                     QTest::mouseClick(label, Qt::LeftButton);
             CaseInHandForms::Press(search, "Oeffnen");
             CaseInHandForms::Escape(search);
         }},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             CaseInHandForms::Press(caseWindow, "Themen_bearbeiten");
             ASSERT_TRUE(ClientModeFlag);
             ui.Clear();
             ui.QueuePassword("falsch");
             QTest::mouseClick(CaseInHandForms::Control<QRadioButton>(caseWindow, "Befrag_1"), Qt::LeftButton);
             EXPECT_EQ(ui.questions.size(), 1u);
             EXPECT_TRUE(ClientModeFlag);
             firstTicked = CaseInHandForms::Control<QRadioButton>(caseWindow, "Befrag_0")->isChecked();
             secondTicked = CaseInHandForms::Control<QRadioButton>(caseWindow, "Befrag_1")->isChecked();
             caption = zv::FromQt(caseWindow.windowTitle());
         }},
        {"Themenauswahl",
         [](QDialog& choice) { CaseInHandForms::Press(choice, "Einstellung_Klientenmodus"); }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(CurrentInterviewIndex, 0);
    EXPECT_TRUE(firstTicked);
    EXPECT_FALSE(secondTicked);
    EXPECT_NE(caption.find("Erstbefragung"), std::string::npos) << caption;
}

// The new client typed and left open without its e-mail; client 0005 opened
// meanwhile.  "Übernehmen" of the held dialog is refused, and the refusal
// changes nothing: 0005 stays in hand with its case window, its header and
// its caption, and no file is written.  With the e-mail typed, the new client
// is saved.
TEST_F(ProgramFormsTest, ARefusedSaveOfANewClientHeldOverAnotherCaseChangesNothing)
{
    CaseInHandForms forms;
    programtest::WriteFolderInterview("0005m0ebp.ani", "Ostner", "Oskar");
    const std::string caseFile = forms.folder.ReadFile("Aktuell/0005m0ebp.ani");
    CaseInHandForms::TypeNewClient(*mainWindow, "0099", "Neumann");
    CaseInHandForms::Enter(CaseInHandForms::MasterData(), "eMail_Proband", "");

    std::vector<std::string> refusal;
    bool keptTheCase = false;
    std::string caption;
    int caseWindows = 0;
    forms.OnModalWindows({
        {"Datensatz_suchen", CaseInHandForms::OpensAndLeaves("Ostner")},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             if (++caseWindows > 1) return;   // the new client's
             caption = zv::FromQt(mainWindow->windowTitle());
             TStammData& dialog = CaseInHandForms::MasterData();
             Windows().Show(TWindowId::MasterData);
             ui.Clear();
             CaseInHandForms::Press(dialog, "Stammdaten_OK");
             refusal = ui.messages;
             keptTheCase = caseWindow.isVisible() && ClientFilePrefix == "0005m" && CurrentSurname == "Ostner" &&
                           CurrentFileName == "0005m0ebp.ani" && Interviews[0].Surname == "Ostner" &&
                           zv::FromQt(mainWindow->windowTitle()) == caption && dialog.isVisible() &&
                           CaseInHandForms::Control<QLineEdit>(dialog, "Name_Proband")->text() ==
                               QStringLiteral("Neumann") &&
                           forms.CaseFiles() == std::vector<std::string>{"0005m0ebp.ani"};

             CaseInHandForms::Enter(dialog, "eMail_Proband", "lea@example.org");
             ui.Clear();
             CaseInHandForms::Press(dialog, "Stammdaten_OK");
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_NE(caption.find("0005m - Ostner"), std::string::npos) << caption;
    EXPECT_EQ(refusal, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});
    EXPECT_TRUE(keptTheCase);
    EXPECT_EQ(caseWindows, 1);   // 0005's, which shows the new client once it is saved
    EXPECT_EQ(forms.recursive, std::vector<std::string>{});
    EXPECT_EQ(forms.CaseFiles(), (std::vector<std::string>{"0005m0ebp.ani", "0099w0ebp.ani"}));
    EXPECT_EQ(forms.folder.ReadFile("Aktuell/0005m0ebp.ani"), caseFile);
    EXPECT_EQ(ClientFilePrefix, "0099w");
}

// The planner started in "Aktuell", then "Ins Archiv wechseln": the planner
// that listed the clients of "Aktuell" is gone.
TEST_F(ProgramFormsTest, TheFolderSwitchClosesThePlannerOfTheOtherFolder)
{
    CaseInHandForms forms;
    programtest::WriteFolderInterview("0005m0ebp.ani", "Ostner", "Oskar");
    TTerminplaner& planner = CaseInHandForms::StartedPlanner(*mainWindow);
    ASSERT_TRUE(planner.isVisible());
    mainWindow->Verzeichniswechsel->trigger();
    EXPECT_TRUE(ArchiveModeFlag);
    EXPECT_FALSE(planner.isVisible());
    mainWindow->Verzeichniswechsel->trigger();
    EXPECT_FALSE(ArchiveModeFlag);
}

// Generated clients 0001 to 0003 (seed 3, general edition), with plans and
// appointment protocols; every case file of the folder with its bytes.
class GeneratedClients {
public:
    GeneratedClients()
    {
        casegen::Options options;
        options.Seed = 3;
        options.Criminality = false;
        for (int client = 1; client <= 3; ++client) {
            casegen::WriteClient(client, options);
            surnames.push_back(Interviews[0].Surname);
        }
        ClearAllCaseData();
        files = Files();
    }
    static std::map<std::string, std::string> Files()
    {
        std::map<std::string, std::string> bytes;
        for (const auto& entry : std::filesystem::directory_iterator(CurrentFolder))
            bytes[entry.path().filename().string()] = zv::ReadFileBytes(entry.path()).value_or("unreadable");
        return bytes;
    }
    // The files whose bytes differ from the generated ones, or that came or
    // went since.
    std::vector<std::string> Changed() const
    {
        const std::map<std::string, std::string> now = Files();
        std::vector<std::string> changed;
        for (const auto& [name, bytes] : now)
            if (const auto was = files.find(name); was == files.end() || was->second != bytes) changed.push_back(name);
        for (const auto& [name, bytes] : files)
            if (now.count(name) == 0) changed.push_back(name);
        return changed;
    }
    std::vector<std::string> surnames;
    std::map<std::string, std::string> files;
};

// "Neuer Klient", one click on "Geschlecht: m", "Abbrechen" and "Ja" at
// "Eingaben verwerfen?", then "Einzelauswertung": no case is in hand, so it
// asks for an interview and opens the record search, on a fresh start and
// after a case was open; no case file changes.
TEST_F(ProgramFormsTest, AfterACancelledNewClientEinzelauswertungAsksForAnInterview)
{
    for (const bool fromAnOpenCase : {false, true}) {
        SCOPED_TRACE(fromAnOpenCase ? "from an open case" : "fresh start");
        CaseInHandForms forms;
        const GeneratedClients clients;
        if (fromAnOpenCase) {
            forms.OpenThroughTheRecordSearch(*mainWindow, clients.surnames[1].c_str());
            ASSERT_EQ(ClientFilePrefix.substr(0, 4), "0002");
        }

        mainWindow->MenuDateiNeu->trigger();
        ASSERT_TRUE(CaseInHandForms::MasterData().isVisible());
        CaseInHandForms::Press(CaseInHandForms::MasterData(), "Prob_m");
        ui.Clear();
        ui.QueueYesNo(true);   // "Eingaben verwerfen?"
        CaseInHandForms::Press(CaseInHandForms::MasterData(), "Abbrechen");
        ASSERT_FALSE(CaseInHandForms::MasterData().isVisible());
        EXPECT_EQ(CurrentFileName, "");
        EXPECT_EQ(zv::FromQt(mainWindow->windowTitle()), NoCaseOpenCaption());

        forms.OnModalWindows({});
        ui.Clear();
        mainWindow->menuAuswertung->trigger();
        zv::SetModalHook(nullptr);
        EXPECT_EQ(forms.shown, std::vector<std::string>{"Datensatz_suchen"});
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Wählen Sie zuerst eine Befragung aus!"});
        EXPECT_EQ(clients.Changed(), std::vector<std::string>{});
    }
}

// A case window on screen with no case in hand (as no command opens it any
// more): its plan's "Speichern" and its appointment protocol, left by
// Escape, find no client's file, say so and write none.
TEST_F(ProgramFormsTest, WithoutACaseInHandTheCaseWindowsSavesFindNoClientsFile)
{
    CaseInHandForms forms;
    const GeneratedClients clients;
    forms.OnModalWindows({});
    OpenCaseWindow();
    EXPECT_EQ(forms.shown, std::vector<std::string>{});

    forms.OnModalWindows({
        {"Anam_bearbeiten",
         [](QDialog& caseWindow) {
             CaseInHandForms::Press(caseWindow, "Therapieplan");
             CaseInHandForms::Press(caseWindow, "Speichern");
             CaseInHandForms::Press(caseWindow, "Terminprotokoll_anlegen");
         }},
        {"Terminprotokoll", &CaseInHandForms::Escape},
    });
    ui.Clear();
    Windows().ShowModal(TWindowId::CaseWindow);
    zv::SetModalHook(nullptr);
    EXPECT_EQ(forms.shown, (std::vector<std::string>{"Anam_bearbeiten", "Terminprotokoll"}));
    const auto said = [&](const std::string& text) {
        return std::find(ui.messages.begin(), ui.messages.end(), text) != ui.messages.end();
    };
    EXPECT_TRUE(said("Es ist kein Klient geöffnet: Therapieplan kann nicht gespeichert werden!"));
    EXPECT_FALSE(said("Therapieplan gespeichert!"));
    EXPECT_EQ(clients.Changed(), std::vector<std::string>{});

    // The protocol's save as its buttons run it once an entry is complete.
    ui.Clear();
    EXPECT_FALSE(SaveProtocols());
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Es ist kein Klient geöffnet: Terminprotokolle kann nicht gespeichert werden!"});
    EXPECT_EQ(AppointmentProtocolCount, 0);
    EXPECT_EQ(clients.Changed(), std::vector<std::string>{});
    Windows().Close(TWindowId::AppointmentProtocolWindow);
}

// Client 0002w with the interviews 0, 1 and 2; its first interview opened
// through the record search, the case window's "Stammdaten", "Geschlecht"
// corrected to "männlich", "Übernehmen".  Every interview of the client
// follows under the new key: the case window offers the three interviews,
// the record search lists them under "0002", and the follow-up opens
// without a word about a missing first interview.
TEST_F(ProgramFormsTest, TheFirstInterviewsCorrectedSexTakesEveryInterviewOfTheClientAlong)
{
    CaseInHandForms forms;
    for (const char* name : {"0002w0ebp.ani", "0002w1ebp.ani", "0002w2ebp.ani"})
        programtest::WriteFolderInterview(name, "Ostner", "Olga");
    const auto chooseInterview = [](QDialog& search, const char* code) {
        CaseInHandForms::ChooseClient(search, "Ostner");
        for (QLabel* label : search.findChildren<QLabel*>())
            if (label->objectName().startsWith(QStringLiteral("Kennzeichen_Liste_")) && label->isVisibleTo(&search) &&
                label->text() == QString::fromUtf8(code))
                QTest::mouseClick(label, Qt::LeftButton);
    };
    std::vector<bool> offered;
    int caseWindows = 0;
    forms.OnModalWindows({
        {"Datensatz_suchen",
         [&](QDialog& search) {
             chooseInterview(search, "0ebp");
             CaseInHandForms::Press(search, "Oeffnen");
             CaseInHandForms::Escape(search);
         }},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             if (++caseWindows == 1) {
                 CaseInHandForms::Press(caseWindow, "Stammdaten_bearbeiten");
                 for (const char* name : {"Befrag_0", "Befrag_1", "Befrag_2"})
                     offered.push_back(CaseInHandForms::Control<QRadioButton>(caseWindow, name)->isVisible() &&
                                       CaseInHandForms::Control<QRadioButton>(caseWindow, name)->isEnabled());
             }
             CaseInHandForms::Escape(caseWindow);
         }},
        {"StammData",
         [](QDialog& dialog) {
             // What the files written for the test leave out, then the sex.
             CaseInHandForms::Enter(dialog, "Geburtsort", "Hamm");
             CaseInHandForms::Enter(dialog, "Adresse_Proband", "Rosenweg 7, Hamm");
             CaseInHandForms::Enter(dialog, "Tel_Proband", "02381 55501");
             CaseInHandForms::Enter(dialog, "eMail_Proband", "olga@example.org");
             CaseInHandForms::Enter(dialog, "Num_Vorgespraeche", "1");
             CaseInHandForms::Press(dialog, "RB_ambulant");
             CaseInHandForms::Press(dialog, "RB_Ort_1");
             CaseInHandForms::Press(dialog, "RB_Einzel");
             CaseInHandForms::Enter(dialog, "Bearbeiter", "Dr. Brenner");
             CaseInHandForms::Press(dialog, "Ther_w");
             CaseInHandForms::Press(dialog, "Prob_m");
             CaseInHandForms::Press(dialog, "Stammdaten_OK");
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_EQ(forms.CaseFiles(), (std::vector<std::string>{"0002m0ebp.ani", "0002m1ebp.ani", "0002m2ebp.ani"}));
    EXPECT_EQ(offered, (std::vector<bool>{true, true, true}));

    std::vector<std::string> numbers;
    std::string caption;
    ui.Clear();
    forms.OnModalWindows({
        {"Datensatz_suchen",
         [&](QDialog& search) {
             chooseInterview(search, "1ebp");
             for (QLabel* label : search.findChildren<QLabel*>())
                 if (label->objectName().startsWith(QStringLiteral("Num_Liste_")) && label->isVisibleTo(&search))
                     numbers.push_back(zv::FromQt(label->text()));
             CaseInHandForms::Press(search, "Oeffnen");
             CaseInHandForms::Escape(search);
         }},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             caption = zv::FromQt(caseWindow.windowTitle());
             CaseInHandForms::Escape(caseWindow);
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(numbers, (std::vector<std::string>{"0002", "0002", "0002"}));
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_NE(caption.find("0002m - Ostner"), std::string::npos) << caption;
    EXPECT_EQ(ClientFilePrefix, "0002m");
}

// The new client typed and left open; client 0005 opened meanwhile and its
// case window's "Stammdaten" bringing the dialog back; a double click on
// "Übernehmen".  The first click saves the new client, and the case window
// on screen goes on with it (no second wait for a window waited for
// already); the second click reaches no window beneath the dialog.
// 0005's file stays as it was.
TEST_F(ProgramFormsTest, ADoubleClickOnTheSaveOfANewClientHeldOverAnotherCaseReachesNoWindowBeneath)
{
    CaseInHandForms forms;
    programtest::WriteFolderInterview("0005m0ebp.ani", "Ostner", "Oskar");
    const std::string caseFile = forms.folder.ReadFile("Aktuell/0005m0ebp.ani");
    CaseInHandForms::TypeNewClient(*mainWindow, "0099", "Neumann");

    int pressesBeneath = 0;
    std::string captionAfterSave;
    int caseWindows = 0;
    QDialog* caseWindowShown = nullptr;
    // A mouse event of the given time (the desktop's times tell a double
    // click), at a place on the screen.
    const auto send = [](QWidget& to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons, quint64 time) {
        QMouseEvent event(type, QPointF(to.mapFromGlobal(at)), QPointF(at), Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(&to, &event);
    };
    forms.OnModalWindows({
        {"Datensatz_suchen", CaseInHandForms::OpensAndLeaves("Ostner")},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             caseWindowShown = &caseWindow;
             if (++caseWindows == 1) CaseInHandForms::Press(caseWindow, "Stammdaten_bearbeiten");
             captionAfterSave = zv::FromQt(caseWindow.windowTitle());
             if (caseWindow.isVisible()) CaseInHandForms::Escape(caseWindow);
         }},
        {"StammData",
         [&](QDialog& dialog) {
             QPushButton* ok = CaseInHandForms::Control<QPushButton>(dialog, "Stammdaten_OK");
             const QPoint at = ok->mapToGlobal(ok->rect().center());
             constexpr quint64 start = 4'000'000'000;
             send(*ok, QEvent::MouseButtonPress, at, Qt::LeftButton, start);
             send(*ok, QEvent::MouseButtonRelease, at, Qt::NoButton, start + 60);
             ASSERT_FALSE(dialog.isVisible());
             // The second click of the double click, where the first one was.
             QWidget* beneath = QApplication::widgetAt(at);
             if (beneath == nullptr || beneath->window() == &dialog) beneath = caseWindowShown;
             ASSERT_NE(beneath, nullptr);
             zv::TEventWatch watch([&](QObject*, QEvent* event) {
                 if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
                     ++pressesBeneath;
                 return false;
             });
             beneath->installEventFilter(&watch);
             send(*beneath, QEvent::MouseButtonPress, at, Qt::LeftButton, start + 150);
             send(*beneath, QEvent::MouseButtonRelease, at, Qt::NoButton, start + 210);
             beneath->removeEventFilter(&watch);
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(pressesBeneath, 0);
    EXPECT_EQ(forms.recursive, std::vector<std::string>{});
    EXPECT_NE(captionAfterSave.find("0099w - Neumann"), std::string::npos) << captionAfterSave;
    EXPECT_EQ(forms.CaseFiles(), (std::vector<std::string>{"0005m0ebp.ani", "0099w0ebp.ani"}));
    EXPECT_EQ(forms.folder.ReadFile("Aktuell/0005m0ebp.ani"), caseFile);
    EXPECT_EQ(ClientFilePrefix, "0099w");
}

// The new client typed and left open; client 0005 opened meanwhile; the new
// client's file cannot be written (a folder holds its name).  The save
// fails and 0005 stays in hand: its case window, header and caption, the
// file it names there; the dialog keeps the typing.
TEST_F(ProgramFormsTest, ANewClientsSaveThatCannotBeWrittenKeepsTheCaseInHand)
{
    CaseInHandForms forms;
    programtest::WriteFolderInterview("0005m0ebp.ani", "Ostner", "Oskar");
    std::filesystem::create_directory(forms.folder.Path() / "Aktuell" / "0099w0ebp.ani");
    CaseInHandForms::TypeNewClient(*mainWindow, "0099", "Neumann");
    bool keptTheCase = false;
    std::string caption;
    forms.OnModalWindows({
        {"Datensatz_suchen", CaseInHandForms::OpensAndLeaves("Ostner")},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             caption = zv::FromQt(caseWindow.windowTitle());
             Windows().Show(TWindowId::MasterData);
             ui.Clear();
             CaseInHandForms::Press(CaseInHandForms::MasterData(), "Stammdaten_OK");
             keptTheCase = caseWindow.isVisible() && ClientFilePrefix == "0005m" && CurrentSurname == "Ostner" &&
                           CurrentFileName == "0005m0ebp.ani" && Interviews[0].Surname == "Ostner" &&
                           Interviews[0].FileName == "0005m0ebp.ani" &&
                           zv::FromQt(caseWindow.windowTitle()) == caption &&
                           CaseInHandForms::MasterData().isVisible();
             EXPECT_EQ(ui.messages.size(), 1u);
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_TRUE(keptTheCase);
    EXPECT_EQ(forms.CaseFiles(), (std::vector<std::string>{"0005m0ebp.ani", "0099w0ebp.ani"}));
    EXPECT_TRUE(std::filesystem::is_directory(forms.folder.Path() / "Aktuell" / "0099w0ebp.ani"));
}

} // namespace case_in_hand_test
} // namespace programtest
