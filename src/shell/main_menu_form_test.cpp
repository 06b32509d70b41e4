#include "shell/main_menu_form.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "forms/colours_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/main_menu_targets.h"
#include "shell/options_form.h"
#include "shell/shell_test_fixture.h"
#include "shell/user_options.h"
#include "zvtest/real_ui.h"
#include "zvtest/recording_window.h"

namespace {

using shelltest::ShellTest;
namespace fs = std::filesystem;

// Chooses a menu item that opens a sub-menu as the user does: a click on it
// in the menu bar, or in its menu opened by pointing; lets its command run
// from the event loop, then closes the menus.
void ChooseMenu(QMainWindow& window, QMenu& menu)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAction* item = menu.menuAction();
    item->setVisible(true);   // the developer sub-menu shows only in a developer build
    QMenuBar* bar = window.menuBar();
    if (bar->actions().contains(item)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
    } else {
        QMenu* holder = nullptr;
        for (QObject* object : item->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(object)) holder = m;
        ASSERT_NE(holder, nullptr) << menu.objectName().toStdString();
        holder->popup(window.geometry().center());
        QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(item).center());
        QTest::qWait(50);   // the sub-menu opens after a delay, when it has items
    }
    QCoreApplication::processEvents();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

const std::string AdminPrompt = "Passwort|Geben Sie das Passwort für Administratoren von ZELVARION ein!";
const std::string UsagePrompt = "Passwort|Geben Sie das Passwort für die Benutzung von ZELVARION ein!";

class MainMenuTest : public ShellTest {
protected:
    MainMenuTest()
    {
        MainMenuTargets() = {};
        MainMenuTargets().OpenEvaluationDialog = [this] { calls.push_back("Evaluation"); };
        MainMenuTargets().OpenClientOverview = [this] { calls.push_back("Klientenübersicht"); };
        recordSearch.OnShowModal = [this] { calls.push_back("Suche"); };
        MainMenuTargets().ShowExportDialog = [this] { calls.push_back("Export"); };
        Windows().Register(TWindowId::MainWindow, window);
        NewClientFlag = false;
        FactCheckModeFlag = false;
        CurrentFileName.clear();
    }
    ~MainMenuTest() override
    {
        CurrentInterviewIndex = MissingValue;
        ClientFilePrefix.clear();
        MainMenuTargets() = {};
        zv::SetModalHook(nullptr);
    }

    THauptM window;
    // The windows the commands open: the options dialog itself and the
    // record search as a stand-in.
    TOptionen& optionsDialog = CreateRegisteredWindow<TOptionen>(TWindowId::Options, &window);
    zvtest::StandInWindow recordSearch{TWindowId::RecordSearch};
    std::vector<std::string> calls;
};

TEST_F(MainMenuTest, EveryProtectedCommandAsksTheAdministratorCodeAgain)
{
    ui.QueuePassword("qorvu");
    ui.QueuePassword("qorvu");
    window.Eva_Summen->trigger();
    window.Eva_Summen->trigger();
    EXPECT_EQ(ui.questions, (std::vector<std::string>{AdminPrompt, AdminPrompt}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Evaluation", "Evaluation"}));

    ui.Clear();
    ui.QueuePassword("falsch");
    window.MenuExport->trigger();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Falsches Passwort!"});
    EXPECT_EQ(calls.size(), 2u);

    ui.Clear();
    ui.QueuePassword("brunexol");
    ChooseMenu(window, *window.Entwicklerversion);
    ASSERT_TRUE(DeveloperModeFlag);
    ui.Clear();
    window.Eva_Summen->trigger();
    window.MenuExport->trigger();
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"Evaluation", "Evaluation", "Evaluation", "Export"}));
    window.Entwicklermodus_beenden->trigger();
    EXPECT_FALSE(DeveloperModeFlag);
}

// In client mode developer mode grants nothing: every command behind the
// administrator code asks its first code as in a delivered build (the usage
// code where the command leaves client mode, else the administrator code),
// and a wrong answer runs nothing.
TEST_F(MainMenuTest, InClientModeDeveloperModeGrantsNoCommandItsAdministratorRight)
{
    MainMenuTargets().OpenEffectSizeDialog = [this] { calls.push_back("Effektstärken"); };
    MainMenuTargets().OpenCorrelationDialog = [this] { calls.push_back("Korrelationen"); };
    MainMenuTargets().WriteItemList = [this] { calls.push_back("Itemliste"); };
    zv::SetModalHook([this](QDialog& dialog) {
        calls.push_back(dialog.objectName().toStdString());
        return 0;
    });
    struct Case {
        QAction* THauptM::* command;
        bool leavesClientMode;   // asks the usage code first
    };
    const Case cases[] = {{&THauptM::Eva_Summen, false},   {&THauptM::Eva_Effekte, false},
                          {&THauptM::Korrelationen, false}, {&THauptM::MenuOptionen, false},
                          {&THauptM::MenuExport, true},     {&THauptM::Itemliste, true}};
    for (const Case& c : cases) {
        const std::string name = (window.*c.command)->objectName().toStdString();
        SCOPED_TRACE(name);
        DeveloperModeFlag = true;
        ClientModeFlag = true;
        AdminRightFlag = false;
        ui.Clear();
        ui.QueuePassword("falsch");
        (window.*c.command)->trigger();
        EXPECT_EQ(ui.questions, std::vector<std::string>{c.leavesClientMode ? UsagePrompt : AdminPrompt});
        EXPECT_FALSE(AdminRightFlag);
        EXPECT_TRUE(ClientModeFlag);
        EXPECT_TRUE(calls.empty()) << calls.front();
        // Outside client mode developer mode grants the right as before.
        calls.clear();
        ClientModeFlag = false;
        ui.Clear();
        (window.*c.command)->trigger();
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_EQ(calls.size(), 1u);
        calls.clear();
    }
    DeveloperModeFlag = false;
}

TEST_F(MainMenuTest, ClientModeWithAWrongCodeStopsCommandsAfterTheirFirstSteps)
{
    ClientModeFlag = true;
    NewClientFlag = true;
    ui.QueuePassword("falsch");
    window.Klientenlist->trigger();
    EXPECT_FALSE(NewClientFlag);   // set before the client-mode test
    EXPECT_TRUE(ClientModeFlag);
    EXPECT_TRUE(calls.empty());

    NewClientFlag = true;
    ui.QueuePassword("falsch");
    window.MenuAnamOffnen->trigger();
    EXPECT_TRUE(NewClientFlag);    // stopped before its flags
    EXPECT_TRUE(calls.empty());

    // The options and the group statistics ask only the administrator code.
    ui.Clear();
    ui.QueuePassword("qorvu");
    window.Eva_Summen->trigger();
    EXPECT_EQ(ui.questions, std::vector<std::string>{AdminPrompt});
    EXPECT_TRUE(ClientModeFlag);
    EXPECT_EQ(calls, std::vector<std::string>{"Evaluation"});

    // Help, manual and archive switch need no code.
    ui.Clear();
    zv::SetModalHook([](QDialog&) { return 0; });
    window.Hilfe_Uebersicht->trigger();
    window.Handbuch->trigger();
    window.Verzeichniswechsel->trigger();
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(desktop.opened, std::vector<fs::path>{folder.Path() / "Handbuch" / "ZELVARION Handbuch.pdf"});

    ui.QueuePassword("3917");
    window.Klientenlist->trigger();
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

    window.Katamliste->trigger();
    window.Anonymisieren->trigger();
    EXPECT_TRUE(AnonymiseModeFlag);
    window.Faelle_im_Verzeichnis->trigger();
    window.Vollstaendigkeit_im_Verzeichnis->trigger();
    window.MenuTermine->trigger();
    EXPECT_TRUE(PlannerTasksModeFlag && !PlannerClientListModeFlag && !PlannerRiskListModeFlag);
    window.Risikolist->trigger();
    EXPECT_TRUE(!PlannerTasksModeFlag && !PlannerClientListModeFlag && PlannerRiskListModeFlag);
    window.MenuJahresstat->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION Aktuell: Auswertungen"));
    window.itm_to_ani->trigger();
    window.MenuDateiNeu->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION Aktuell: Erstbefragung anlegen"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Layout", "Katamnese", "Layout", "Anonymisieren", "Layout",
                                               "Fallzuordnung", "Layout", "Vollständigkeit", "Planer", "Risiko",
                                               "Statistik", "Import", "Neu"}));
}

TEST_F(MainMenuTest, ArchiveSwitchCreatesTheArchiveAndSwitchesBack)
{
    window.Verzeichniswechsel->trigger();
    EXPECT_TRUE(ArchiveModeFlag);
    EXPECT_EQ(CurrentFolder, folder.Path() / "Archiv");
    EXPECT_TRUE(fs::is_directory(folder / "Archiv"));
    EXPECT_EQ(window.Verzeichniswechsel->text(), QStringLiteral("Zu den aktuellen Fällen wechseln"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION 2.68 Archiv - Katamnese und Auswertung beendeter Fälle"));

    window.MenuDateiNeu->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION Archiv: Erstbefragung anlegen"));
    EXPECT_TRUE(NewClientFlag && NewInterviewFlag && ReloadClientFlag);

    window.Verzeichniswechsel->trigger();
    EXPECT_FALSE(ArchiveModeFlag);
    EXPECT_EQ(CurrentFolder, folder.Path() / "Aktuell");
    EXPECT_EQ(window.Verzeichniswechsel->text(), QStringLiteral("Ins Archiv wechseln"));
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("ZELVARION 2.68 Aktuell - Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung"));
}

TEST_F(MainMenuTest, EvaluationWithoutAnOpenInterviewOpensTheRecordSearch)
{
    NewClientFlag = true;
    window.menuAuswertung->trigger();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Wählen Sie zuerst eine Befragung aus!"});
    EXPECT_EQ(calls, std::vector<std::string>{"Suche"});
    EXPECT_FALSE(NewClientFlag);
}

TEST_F(MainMenuTest, DeveloperCommandsNeedDeveloperMode)
{
    EXPECT_FALSE(window.Entwicklerversion->menuAction()->isVisible());
    window.T_Werte->trigger();
    window.Umbenennen->trigger();
    window.FC_bestaetigen->trigger();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Nur im Entwicklermodus!", "Nur im Entwicklermodus!"}));
}

TEST_F(MainMenuTest, PointingAlongTheMenusRunsNothingAndAClickRunsTheCommand)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setWindowTitle(QStringLiteral("vorher"));
    QMenuBar* bar = window.menuBar();
    auto centre = [bar](QMenu* menu) { return bar->actionGeometry(menu->menuAction()).center(); };
    // The menu bar opened on "Statistiken" (no steps of its own), then the
    // pointer along "Datenqualität" (its steps would set the caption) and
    // "Extras".
    QTest::mouseClick(bar, Qt::LeftButton, {}, centre(window.MenuKlientenliste));
    ASSERT_TRUE(window.MenuKlientenliste->isVisible());
    for (QMenu* menu : {window.MenuQualitaet, window.MenuItem6}) {
        // The pointer in small steps onto the item, as a hand moves it.
        QWidget* popup = QApplication::activePopupWidget();
        const QPoint from = bar->mapToGlobal(bar->actionGeometry(bar->activeAction()).center());
        const QPoint to = bar->mapToGlobal(centre(menu));
        for (int step = 1; step <= 8; ++step) {
            const QPoint at = from + (to - from) * step / 8;
            QMouseEvent move(QEvent::MouseMove, popup->mapFromGlobal(at), at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(popup, &move);
        }
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menu->objectName().toStdString();
    }
    EXPECT_EQ(zv::FromQt(window.windowTitle()), "vorher");
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(ui.messages.empty());
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();

    // Chosen, "Datenqualität" runs its steps.
    ChooseMenu(window, *window.MenuQualitaet);
    EXPECT_EQ(zv::FromQt(window.windowTitle()), "ZELVARION Aktuell: Auswertungen");
}

// The user at the real menus: keys and clicks through the event loop, the
// program's own boxes answered by a timer.
class MenuUser {
public:
    explicit MenuUser(THauptM& mainWindow) : window(mainWindow) {}

    // A key to the open menu, else to the menu bar while it has the keys,
    // else to the main window (its menu bar's letters), active again after
    // a box as the window system makes it; then what the key posted runs.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* to = QApplication::activePopupWidget();
        if (to == nullptr) {
            window.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            to = window.menuBar()->hasFocus() ? static_cast<QWidget*>(window.menuBar()) : &window;
        }
        QTest::keyClick(to, key, modifiers);
        QCoreApplication::processEvents();   // as the event loop between two keys
    }
    // A click on the item in the menu bar or in the menu open on top; then
    // what the click posted runs.
    void Click(QAction* item)
    {
        QMenuBar* bar = window.menuBar();
        if (bar->actions().contains(item)) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        } else {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << item->objectName().toStdString();
            ASSERT_TRUE(menu->actions().contains(item)) << item->objectName().toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        }
        QCoreApplication::processEvents();
    }
    // Runs the event loop until the condition holds (the menus open, the
    // commands run and their boxes are answered).
    static bool Until(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 2000); }
    static bool Open(const QMenu* menu)
    {
        return Until([menu] { return menu->isVisible() && QApplication::activeModalWidget() == nullptr; });
    }
    // Escape until no menu is open and the menu bar has let the keys go.
    void CloseMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        if (window.menuBar()->hasFocus()) QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    }

private:
    THauptM& window;
};

// The maker's build: every run of the catalogue shows the developer
// sub-menu, for as long as it lives; then the menus close and the modes end.
class TDeveloperBuild {
public:
    TDeveloperBuild(THauptM& window, MenuUser& menuUser) : user(menuUser)
    {
        CatalogueServices().UpdateMainMenu = [] { DeveloperMenuVisible = true; };
        DeveloperMenuVisible = true;
        window.ApplyMenuVisibility();
    }
    ~TDeveloperBuild()
    {
        user.CloseMenus();
        ClientModeFlag = false;
        DeveloperModeFlag = false;
        CatalogueServices().UpdateMainMenu = updateMainMenu;
        InitCatalogue();
    }
    TDeveloperBuild(const TDeveloperBuild&) = delete;
    TDeveloperBuild& operator=(const TDeveloperBuild&) = delete;

private:
    MenuUser& user;
    void (*const updateMainMenu)() = CatalogueServices().UpdateMainMenu;
};

// Every menu entry that is itself a command runs from the event loop once
// the menus have closed, chosen by keys or by mouse; its sub-menu is open
// again afterwards.  So the developer sub-menu asks its code (a wrong one,
// then the right one) and its commands can be reached, and the program
// goes on.
TEST_F(MainMenuTest, CommandEntriesRunOnceTheMenusHaveClosedByKeysAndByMouse)
{
    MenuUser user(window);
    const TDeveloperBuild developerBuild(window, user);
    TMainMenuTargets& targets = MainMenuTargets();
    targets.ResetBatchToolLayout = [this] { calls.push_back("Layout"); };
    targets.OpenRenameTool = [this] { calls.push_back("Umbenennen"); };
    targets.OpenNormStatisticsDialog = [this] { calls.push_back("Normwerte"); };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::string developerPrompt = "Passwort|Geben Sie das Passwort für den ZELVARION-Entwicklermodus ein!";
    zvtest::RealUi real;
    auto boxes = [&real](std::size_t count) {
        return MenuUser::Until([&real, count] { return real.boxes.size() >= count; });
    };

    // By keys: Alt+X, Up, Right; a wrong code, then the right one.
    for (const char* answer : {"falsch", "brunexol"}) {
        SCOPED_TRACE(std::string("keys, code ") + answer);
        real.boxes.clear();
        real.QueueAnswer(answer);
        user.Key(Qt::Key_X, Qt::AltModifier);
        ASSERT_TRUE(MenuUser::Open(window.MenuItem6));
        user.Key(Qt::Key_Up);
        user.Key(Qt::Key_Right);
        const bool right = std::string(answer) == "brunexol";
        ASSERT_TRUE(boxes(right ? 1 : 2));
        ASSERT_TRUE(MenuUser::Open(window.Entwicklerversion));
        EXPECT_EQ(real.boxes, right ? std::vector<std::string>{developerPrompt}
                                    : (std::vector<std::string>{developerPrompt, "Falsches Passwort!"}));
        EXPECT_EQ(DeveloperModeFlag, right);
        if (!right) user.CloseMenus();
    }
    // On to "Konvertierungen" (its steps) and "Umbenennen": each menu opens
    // again with its first entry active.
    window.setWindowTitle(QStringLiteral("vorher"));
    user.Key(Qt::Key_Right);
    ASSERT_TRUE(MenuUser::Until([&] { return calls == std::vector<std::string>{"Layout"}; }));
    ASSERT_TRUE(MenuUser::Open(window.Konvertierung));
    EXPECT_EQ(zv::FromQt(window.windowTitle()), "ZELVARION Konvertierungen");
    for (int k = 0; k < 2; ++k) user.Key(Qt::Key_Down);
    user.Key(Qt::Key_Return);
    EXPECT_TRUE(MenuUser::Until([&] { return calls.size() == 2; }));
    user.CloseMenus();

    // By mouse: the code asked again once developer mode ended, then
    // "Normwertetabelle erstellen", "Konvertierungen" and "Umbenennen".
    user.Click(window.MenuItem6->menuAction());
    ASSERT_TRUE(MenuUser::Open(window.MenuItem6));
    user.Click(window.Entwicklerversion->menuAction());
    ASSERT_TRUE(MenuUser::Open(window.Entwicklerversion));
    user.Click(window.Entwicklermodus_beenden);
    ASSERT_TRUE(MenuUser::Until([] { return !DeveloperModeFlag; }));
    real.boxes.clear();
    real.QueueAnswer("brunexol");
    user.Click(window.MenuItem6->menuAction());
    ASSERT_TRUE(MenuUser::Open(window.MenuItem6));
    user.Click(window.Entwicklerversion->menuAction());
    ASSERT_TRUE(boxes(1));
    ASSERT_TRUE(MenuUser::Open(window.Entwicklerversion));
    EXPECT_EQ(real.boxes, std::vector<std::string>{developerPrompt});
    EXPECT_TRUE(DeveloperModeFlag);
    user.Click(window.T_Werte);
    ASSERT_TRUE(MenuUser::Until([&] { return calls.size() == 3; }));
    user.Click(window.MenuItem6->menuAction());
    ASSERT_TRUE(MenuUser::Open(window.MenuItem6));
    user.Click(window.Entwicklerversion->menuAction());
    ASSERT_TRUE(MenuUser::Open(window.Entwicklerversion));
    user.Click(window.Konvertierung->menuAction());
    ASSERT_TRUE(MenuUser::Until([&] { return calls.size() == 4; }));
    ASSERT_TRUE(MenuUser::Open(window.Konvertierung));
    user.Click(window.Umbenennen);
    ASSERT_TRUE(MenuUser::Until([&] { return calls.size() == 5; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"Layout", "Umbenennen", "Normwerte", "Layout", "Umbenennen"}));
    EXPECT_EQ(real.boxes, std::vector<std::string>{developerPrompt});

    // The other command entries, each by keys and by mouse: "Datenqualität"
    // asks the usage code in client mode, "Einzelauswertung" and "Über
    // ZELVARION" show their boxes; "Klienten" runs the catalogue.
    struct Entry {
        const char* name;
        QAction* item;
        QMenu* menu;                 // the sub-menu open again afterwards
        std::vector<Qt::Key> keys;   // the first with Alt
        bool clientMode;
        std::vector<std::string> shown;
    };
    const std::string about = THauptM::AboutText();
    const Entry entries[] = {
        {"Klienten", window.menuAnam->menuAction(), window.menuAnam, {Qt::Key_K}, false, {}},
        {"Datenqualität", window.MenuQualitaet->menuAction(), window.MenuQualitaet, {Qt::Key_D}, true,
         {UsagePrompt, "Falsches Passwort!"}},
        {"Einzelauswertung", window.menuAuswertung, nullptr, {Qt::Key_E}, false,
         {"Wählen Sie zuerst eine Befragung aus!"}},
        // From the first menu to the left: the last entry of the bar.
        {"Über ZELVARION", window.Ueber_ZV, nullptr, {Qt::Key_K, Qt::Key_Left, Qt::Key_Return}, false, {about}},
    };
    for (const Entry& entry : entries) {
        for (const bool byKeys : {true, false}) {
            SCOPED_TRACE(std::string(entry.name) + (byKeys ? " by keys" : " by mouse"));
            ClientModeFlag = entry.clientMode;
            real.boxes.clear();
            calls.clear();
            if (byKeys) {
                user.Key(entry.keys.front(), Qt::AltModifier);
                for (std::size_t k = 1; k < entry.keys.size(); ++k) user.Key(entry.keys[k]);
            } else {
                user.Click(entry.item);
            }
            EXPECT_TRUE(boxes(entry.shown.size()));
            if (entry.menu != nullptr) EXPECT_TRUE(MenuUser::Open(entry.menu));
            else EXPECT_TRUE(MenuUser::Until([] { return QApplication::activeModalWidget() == nullptr; }));
            EXPECT_EQ(real.boxes, entry.shown);
            if (std::string(entry.name) == "Einzelauswertung") {
                EXPECT_EQ(calls, std::vector<std::string>{"Suche"});
            }
            EXPECT_EQ(ClientModeFlag, entry.clientMode);
            user.CloseMenus();
        }
    }
    EXPECT_TRUE(window.isVisible());
}

// A menu opened by keys (its letter with Alt, or Right from the entry that
// holds it) has its first entry active, whether it opens at once ("Extras",
// "Hilfe") or runs its own steps first and opens again ("Klienten",
// "Datenqualität", in the maker's build "Entwicklermodus" and
// "Konvertierungen"); so Enter chooses the first entry, Down the second,
// and Right opens the first entry's menu.
TEST_F(MainMenuTest, AMenuOpenedByKeysHasItsFirstEntryActive)
{
    MenuUser user(window);
    const TDeveloperBuild developerBuild(window, user);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    zvtest::RealUi real;
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys;   // the first with Alt
        QMenu* menu;
        QAction* first;
    };
    const Case cases[] = {
        {"Klienten", {Qt::Key_K}, window.menuAnam, window.MenuDateiNeu},
        {"Datenqualität", {Qt::Key_D}, window.MenuQualitaet, window.Faelle_im_Verzeichnis},
        {"Extras", {Qt::Key_X}, window.MenuItem6, window.Verzeichniswechsel},
        {"Hilfe", {Qt::Key_H}, window.Hilfe_Start, window.Hilfe_Uebersicht},
        // The last entry of "Extras", which asks the developer code.
        {"Entwicklermodus", {Qt::Key_X, Qt::Key_Up, Qt::Key_Right}, window.Entwicklerversion,
         window.Konvertierung->menuAction()},
        {"Konvertierungen", {Qt::Key_X, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right}, window.Konvertierung,
         window.FC_bestaetigen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        real.QueueAnswer("brunexol");
        user.Key(c.keys.front(), Qt::AltModifier);
        for (std::size_t k = 1; k < c.keys.size(); ++k) {
            ASSERT_TRUE(MenuUser::Until([] { return QApplication::activeModalWidget() == nullptr; }));
            user.Key(c.keys[k]);
        }
        ASSERT_TRUE(MenuUser::Open(c.menu));
        EXPECT_EQ(c.menu->activeAction(), c.first);
        user.CloseMenus();
    }

    // "Neuer Klient" and "Befragungen öffnen" by keys alone.
    MainMenuTargets().StartNewClient = [this] { calls.push_back("Neuer Klient"); };
    for (const bool down : {false, true}) {
        calls.clear();
        user.Key(Qt::Key_K, Qt::AltModifier);
        ASSERT_TRUE(MenuUser::Open(window.menuAnam));
        if (down) user.Key(Qt::Key_Down);
        user.Key(Qt::Key_Return);
        EXPECT_TRUE(MenuUser::Until([&] { return !calls.empty(); }));
        EXPECT_EQ(calls, std::vector<std::string>{down ? "Suche" : "Neuer Klient"});
        user.CloseMenus();
    }
}

// "Extras > Optionen > Speichern" by keys and the box "Nutzerdefinierte
// Optionen gespeichert!" confirmed with Enter: once the box and the options
// have closed, the main window has the keyboard again, and its next key
// opens a menu.
TEST_F(MainMenuTest, AfterTheSavedOptionsTheKeysAreTheMainWindowsAgain)
{
    MenuUser user(window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    zvtest::RealUi real;
    real.QueueAnswer("qorvu");
    real.OnBox = [](QWidget& box) {
        if (qobject_cast<QMessageBox*>(&box) != nullptr) QTest::keyClick(&box, Qt::Key_Return);
    };
    // Enter in the options' first field saves them, once they have the keys.
    QTimer typist;
    bool saved = false;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (saved || QApplication::activeModalWidget() != &optionsDialog || QApplication::activeWindow() != &optionsDialog)
            return;
        saved = true;
        EXPECT_EQ(optionsDialog.focusWidget(), optionsDialog.Benutzer_PW);
        QTest::keyClick(optionsDialog.focusWidget(), Qt::Key_Return);
    });
    typist.start(5);
    user.Key(Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(MenuUser::Open(window.MenuItem6));
    user.Key(Qt::Key_Up);   // from the first entry to the last: "Optionen"
    ASSERT_EQ(window.MenuItem6->activeAction(), window.MenuOptionen);
    user.Key(Qt::Key_Return);
    ASSERT_TRUE(MenuUser::Until([&] { return saved && !optionsDialog.isVisible() && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(real.boxes.back(), "Nutzerdefinierte Optionen gespeichert!");

    // The key goes where the desktop sends it, after the events before it.
    EXPECT_TRUE(MenuUser::Until([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }));
    QWindow* keyboard = QGuiApplication::focusWindow();
    ASSERT_NE(keyboard, nullptr);
    QTest::keyClick(keyboard, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(MenuUser::Open(window.menuAnam));
    user.CloseMenus();
}

TEST_F(MainMenuTest, RiskListFollowsTheOffenderOption)
{
    EXPECT_FALSE(window.Risikolist->isVisible());
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n002: 1\r\n");
    LoadUserOptions();
    ChooseMenu(window, *window.menuAnam);
    EXPECT_TRUE(window.Risikolist->isVisible());
}

TEST_F(MainMenuTest, AboutAndEndNeedNoCatalogue)
{
    NewClientFlag = true;
    window.Ueber_ZV->trigger();
    EXPECT_FALSE(NewClientFlag);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("\n\nVersion: 2.68\n\nSystemvoraussetzungen:\n\n- System:"), std::string::npos);
    EXPECT_EQ(ui.messages[0].rfind("ZELVARION unterstützt Sie", 0), 0u);
    // It says what this build needs: Linux, any start folder, no drive letter.
    EXPECT_NE(ui.messages[0].find("- System: Linux"), std::string::npos);
    EXPECT_NE(ui.messages[0].find("aus jedem Startordner"), std::string::npos);
    for (const char* stale : {"Windows", "Laufwerk", "iOS"}) EXPECT_EQ(ui.messages[0].find(stale), std::string::npos) << stale;
    window.show();
    window.MenuAnamBeenden->trigger();
    EXPECT_EQ(ui.messages.back(), "Ende...");
    EXPECT_FALSE(window.isVisible());
}

// Ending the program is a way out of client mode: "Beenden" and the close
// box ask the usage code, and a wrong code keeps the program running in
// client mode.
TEST_F(MainMenuTest, EndingInClientModeAsksTheUsageCode)
{
    window.show();
    ClientModeFlag = true;
    ui.QueuePassword("falsch");
    window.MenuAnamBeenden->trigger();
    EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Falsches Passwort!"});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(ClientModeFlag);

    ui.Clear();
    ui.QueuePassword("falsch");
    EXPECT_FALSE(window.close());
    EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(ClientModeFlag);

    ui.Clear();
    ui.QueuePassword("3917");
    window.MenuAnamBeenden->trigger();
    EXPECT_FALSE(ClientModeFlag);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Ende..."});
    EXPECT_FALSE(window.isVisible());

    // The close box with the right code.
    window.show();
    ClientModeFlag = true;
    ui.Clear();
    ui.QueuePassword("3917");
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(ClientModeFlag);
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
    window.MenuOptionen->trigger();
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

// --- every command through the menu -------------------------------------------

// Forwards to the scripted interface and writes each message and code prompt
// into the command log.
class LoggingUi final : public zv::UiServices {
public:
    LoggingUi(zv::UiServices& forwardTo, std::vector<std::string>& commandLog) : inner(forwardTo), log(commandLog) {}
    void ShowMessage(const std::string& text) override
    {
        log.push_back("message " + text);
        inner.ShowMessage(text);
    }
    bool AskYesNo(const std::string& caption, const std::string& text, zv::TAnswer safe) override
    {
        log.push_back("question " + text);
        return inner.AskYesNo(caption, text, safe);
    }
    std::string AskPassword(const std::string& caption, const std::string& prompt) override
    {
        if (prompt.find("Administratoren") != std::string::npos) log.push_back("admin code");
        else if (prompt.find("Benutzung") != std::string::npos) log.push_back("usage code");
        else if (prompt.find("Entwicklermodus") != std::string::npos) log.push_back("developer code");
        else log.push_back("code " + prompt);
        return inner.AskPassword(caption, prompt);
    }
    std::string AskText(const std::string& caption, const std::string& prompt, const std::string& defaultText) override
    {
        log.push_back("text " + prompt);
        return inner.AskText(caption, prompt, defaultText);
    }
    void SetProgress(int position, int maximum) override { inner.SetProgress(position, maximum); }
    void ProcessPendingEvents() override { inner.ProcessPendingEvents(); }

private:
    zv::UiServices& inner;
    std::vector<std::string>& log;
};

std::vector<std::string>* catalogueLog = nullptr;

// A menu command, what it asks and does, and the flags it leaves.
struct CommandCase {
    const char* name;   // object name of the item
    // Its entry steps in order: R catalogue, n NewClientFlag off before the
    // client-mode check, L leave client mode, A administrator code (asked
    // after a catalogue run of its own), D only in developer mode (M: else
    // "Nur im Entwicklermodus!").
    const char* steps;
    std::vector<std::string> then;   // what follows the steps, in order
    const char* flags = "";          // flags afterwards: Name+ on, Name- off
    const char* title = nullptr;     // window caption afterwards
    bool developerMode = false;      // run in developer mode
    const char* openFile = "";       // the file of the case in hand before (none: no case in hand)
};

const std::string Catalogue = "catalogue";

std::vector<CommandCase> CommandCases()
{
    return {
        {"menuAnam", "R", {}},
        {"MenuDateiNeu", "RL", {"StartNewClient"}, "FactCheck- Open- New+ Interview+ Reload+",
         "ZELVARION Aktuell: Erstbefragung anlegen"},
        {"MenuAnamOffnen", "RL", {"OpenRecordSearch"}, "New- Interview- FactCheck-"},
        {"Klientenlist", "RnL", {"OpenClientOverview"}, "New- List+ Tasks- Risk- Reload+"},
        {"Katamliste", "RL", {"ResetBatchToolLayout", "ShowFollowUpList"}, "Reload+ New- Tasks- FollowUp+"},
        {"Risikolist", "RnL", {"OpenRiskLoadList"}, "New- Risk+ Tasks- List- Reload+"},
        {"MenuTermine", "RnL", {"OpenTaskPlanner"}, "New- Tasks+ List- Risk- Reload+"},
        {"MenuAnamBeenden", "L", {"message Ende..."}},
        {"menuAuswertung", "RL", {"message Wählen Sie zuerst eine Befragung aus!", "OpenRecordSearch"},
         "New- Interview- FactCheck-"},
        {"menuAuswertung", "RL", {"OpenCaseWindow"}, "New- Interview-", nullptr, false, "Klient_0.zv"},
        {"MenuKlientenliste", "", {}},
        {"MenuJahresstat", "RL", {"ShowCaseStatistics"}, "Reload+ List- Tasks-", "ZELVARION Aktuell: Auswertungen"},
        {"Eva_Summen", "RA", {"OpenEvaluationDialog"}, "Reload+ New-"},
        {"Eva_Effekte", "A", {"OpenEffectSizeDialog"}, "Reload+ New-"},
        {"Korrelationen", "RA", {"OpenCorrelationDialog"}, "Reload+ New-"},
        {"MenuQualitaet", "RL", {}, "Reload+", "ZELVARION Aktuell: Auswertungen"},
        {"Faelle_im_Verzeichnis", "RL", {"ResetBatchToolLayout", "ShowCaseAssignmentCheck"}, "Reload+ New- Tasks-"},
        {"Vollstaendigkeit_im_Verzeichnis", "RL", {"ResetBatchToolLayout", "ShowCompletenessCheck"},
         "New- Reload+"},
        {"MenuItem6", "", {}},
        {"Verzeichniswechsel", "", {}, "Open- New- Interview- Archive+",
         "ZELVARION 2.68 Archiv - Katamnese und Auswertung beendeter Fälle"},
        {"itm_to_ani", "RL", {"OpenImportDialog"}, "New-"},
        {"MenuExport", "RLA", {"ShowExportDialog"}, "Reload+ New-"},
        {"Itemliste", "RLA", {"WriteItemList"}, "Reload+ New-"},
        {"Anonymisieren", "L", {"ResetBatchToolLayout", "OpenAnonymiseTool"}, "Reload+ New- Anonymise+"},
        {"MenuOptionen", "RA", {"dialog Optionen"}},
        {"Entwicklerversion", "R", {Catalogue, "developer code"}, "Developer+"},
        {"Konvertierung", "D", {"ResetBatchToolLayout"}, "Reload+", "ZELVARION Konvertierungen", true},
        {"FC_bestaetigen", "D", {"RunAddFactCheck"}, "Reload+ New-", nullptr, true},
        {"Beendigungen", "D", {"RunGeneralConversion"}, "Reload+ New-", nullptr, true},
        {"Umbenennen", "M", {"OpenRenameTool"}, "Reload+ New-", nullptr, true},
        {"Kind_TAT_retten", "D", {"RunTransferKvQuestionnaires"}, "Reload+ New-", nullptr, true},
        {"T_Werte", "M", {"OpenNormStatisticsDialog"}, "Reload+ New-", nullptr, true},
        {"Entwicklermodus_beenden", "", {}, "Developer-", nullptr, true},
        {"Hilfe_Start", "", {}},
        {"Hilfe_Uebersicht", "", {"help 0"}},
        {"Handbuch", "", {"open ZELVARION Handbuch.pdf"}},
        {"Hilfethemen", "", {}},
        {"H_Stammdaten", "", {"help 1"}},
        {"H_Select", "", {"help 2"}},
        {"H_Anamnese", "", {"help 3"}},
        {"H_Testen", "", {"help 4"}},
        {"H_Einzelfallfenster", "", {"help 5"}},
        {"H_Therapeutensicht", "", {"help 6"}},
        {"H_Einzelauswertung", "", {"help 7"}},
        {"H_Synopse", "", {"help 8"}},
        {"H_Therapieplan", "", {"help 9"}},
        {"H_Termine", "", {"help 10"}},
        {"H_Berichte", "", {"help 11"}},
        {"H_Jahresstatistik", "", {"help 12"}},
        {"H_Listen", "", {"help 13"}},
        {"H_Extras", "", {"help 15"}},
        {"H_Optionen", "", {"help 16"}},
        {"Ueber_ZV", "nL", {"message " + THauptM::AboutText()}, "New-"},
    };
}

class MainMenuCommandTest : public MainMenuTest {
protected:
    MainMenuCommandTest()
    {
        const std::pair<const char*, std::function<void()> TMainMenuTargets::*> recorded[] = {
            {"StartNewClient", &TMainMenuTargets::StartNewClient},
            {"OpenClientOverview", &TMainMenuTargets::OpenClientOverview},
            {"OpenRiskLoadList", &TMainMenuTargets::OpenRiskLoadList},
            {"OpenTaskPlanner", &TMainMenuTargets::OpenTaskPlanner},
            {"ShowFollowUpList", &TMainMenuTargets::ShowFollowUpList},
            {"ShowCaseAssignmentCheck", &TMainMenuTargets::ShowCaseAssignmentCheck},
            {"ShowCompletenessCheck", &TMainMenuTargets::ShowCompletenessCheck},
            {"ShowCaseStatistics", &TMainMenuTargets::ShowCaseStatistics},
            {"OpenEvaluationDialog", &TMainMenuTargets::OpenEvaluationDialog},
            {"OpenEffectSizeDialog", &TMainMenuTargets::OpenEffectSizeDialog},
            {"OpenCorrelationDialog", &TMainMenuTargets::OpenCorrelationDialog},
            {"OpenNormStatisticsDialog", &TMainMenuTargets::OpenNormStatisticsDialog},
            {"OpenImportDialog", &TMainMenuTargets::OpenImportDialog},
            {"ShowExportDialog", &TMainMenuTargets::ShowExportDialog},
            {"WriteItemList", &TMainMenuTargets::WriteItemList},
            {"OpenAnonymiseTool", &TMainMenuTargets::OpenAnonymiseTool},
            {"OpenRenameTool", &TMainMenuTargets::OpenRenameTool},
            {"RunAddFactCheck", &TMainMenuTargets::RunAddFactCheck},
            {"RunGeneralConversion", &TMainMenuTargets::RunGeneralConversion},
            {"RunTransferKvQuestionnaires", &TMainMenuTargets::RunTransferKvQuestionnaires},
            {"ResetBatchToolLayout", &TMainMenuTargets::ResetBatchToolLayout},
        };
        for (const auto& [name, slot] : recorded) {
            const std::string entry = name;
            MainMenuTargets().*slot = [this, entry] { log.push_back(entry); };
        }
        // The record search and the case window.
        recordSearch.OnShowModal = [this] { log.push_back("OpenRecordSearch"); };
        caseWindow.OnShowModal = [this] { log.push_back("OpenCaseWindow"); };
        zv::SetUi(&logging);
        catalogueLog = &log;
        windowHook = CatalogueServices().UpdateMainMenu;
        CatalogueServices().UpdateMainMenu = [] {
            catalogueLog->push_back(Catalogue);
            if (THauptM* current = HauptMWindow()) current->ApplyMenuVisibility();
        };
        zv::SetModalHook([this](QDialog& dialog) {
            if (auto* help = dynamic_cast<THilfe*>(&dialog)) {
                const std::u32string text = help->Hilfe_Anzeige->toPlainText().toStdU32String();
                int topic = 0;
                while (topic <= 16 && HelpTopicDisplay(topic).Text() != text) ++topic;
                log.push_back("help " + std::to_string(topic));
            } else {
                log.push_back("dialog " + dialog.objectName().toStdString());
            }
            return 0;
        });
    }
    ~MainMenuCommandTest() override
    {
        CatalogueServices().UpdateMainMenu = windowHook;
        catalogueLog = nullptr;
        zv::SetUi(&ui);
    }

    struct Flag {
        const char* name;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    static std::vector<Flag> Flags()
    {
        auto flag = [](const char* name, bool& value) {
            return Flag{name, [&value] { return value; }, [&value](bool on) { value = on; }};
        };
        return {
            flag("Reload", ReloadClientFlag), flag("New", NewClientFlag), flag("Interview", NewInterviewFlag),
            flag("FactCheck", FactCheckModeFlag), flag("Tasks", PlannerTasksModeFlag),
            flag("List", PlannerClientListModeFlag), flag("Risk", PlannerRiskListModeFlag),
            flag("FollowUp", FollowUpListModeFlag), flag("Anonymise", AnonymiseModeFlag),
            flag("Archive", ArchiveModeFlag), flag("Developer", DeveloperModeFlag),
            // An open client: the interview number of the open interview.
            Flag{"Open", [] { return !OpenInterviewNumberText.empty(); },
                 [](bool on) { OpenInterviewNumberText = on ? "0" : ""; }},
        };
    }

    // Runs the command with every flag set to `before` and, when `failAt`
    // names one of its steps, that step failing: a wrong code for L and A,
    // developer mode off for D and M.
    void RunCase(const CommandCase& c, bool before, char failAt)
    {
        const std::string steps = c.steps;
        SCOPED_TRACE(std::string(c.name) + (c.openFile[0] ? " with an open interview" : "") +
                     (before ? ", flags on" : ", flags off") +
                     (failAt ? std::string(", failing at ") + failAt : std::string()));
        for (const Flag& f : Flags()) f.set(before);
        ArchiveModeFlag = false;
        CurrentFolder = folder.Path() / "Aktuell";
        DeveloperModeFlag = c.developerMode && failAt != 'D' && failAt != 'M';
        ClientModeFlag = true;
        CurrentFileName = c.openFile;
        // A case in hand is an open interview of a known client, not a
        // file name alone.
        CurrentInterviewIndex = c.openFile[0] ? 0 : MissingValue;
        ClientFilePrefix = c.openFile[0] ? "0001m" : "";
        window.setWindowTitle(QStringLiteral("vorher"));
        log.clear();
        ui.Clear();

        // What the steps show, up to the failing one.
        std::vector<std::string> expected;
        std::map<std::string, bool> after;
        for (const Flag& f : Flags()) after[f.name] = f.get();
        bool stopped = false;
        for (const char step : steps) {
            const bool fails = step == failAt;
            if (step == 'R') expected.push_back(Catalogue);
            if (step == 'n') after["New"] = false;
            if (step == 'L') {
                expected.push_back("usage code");
                ui.QueuePassword(fails ? "falsch" : "3917");
            }
            if (step == 'A') {
                expected.insert(expected.end(), {Catalogue, "admin code"});
                ui.QueuePassword(fails ? "falsch" : "qorvu");
            }
            if (fails && (step == 'L' || step == 'A')) expected.push_back("message Falsches Passwort!");
            if (fails && step == 'M') expected.push_back("message Nur im Entwicklermodus!");
            if (fails) {
                stopped = true;
                break;
            }
        }
        ASSERT_EQ(stopped, failAt != 0);
        if (!stopped) {
            for (const std::string& entry : c.then) {
                expected.push_back(entry);
                if (entry == "developer code") ui.QueuePassword("brunexol");
            }
            std::istringstream flags(c.flags);
            for (std::string word; flags >> word;) after[word.substr(0, word.size() - 1)] = word.back() == '+';
        }
        // Every catalogue run ends the batch tool's modes, unless the
        // command sets them afterwards.
        if (std::find(expected.begin(), expected.end(), Catalogue) != expected.end()) {
            for (const char* mode : {"FollowUp", "Anonymise"})
                if (stopped || std::string(c.flags).find(std::string(mode) + "+") == std::string::npos)
                    after[mode] = false;
        }

        if (QMenu* menu = window.findChild<QMenu*>(QString::fromLatin1(c.name))) {
            ChooseMenu(window, *menu);
        } else {
            QAction* action = window.findChild<QAction*>(QString::fromLatin1(c.name));
            ASSERT_NE(action, nullptr);
            action->trigger();
        }
        for (const fs::path& file : desktop.opened) log.push_back("open " + file.filename().string());
        desktop.opened.clear();

        EXPECT_EQ(log, expected);
        for (const Flag& f : Flags()) EXPECT_EQ(f.get(), after[f.name]) << f.name;
        // Every command with L ahead of A passes it before A can fail.
        const bool leftClientMode = steps.find('L') != std::string::npos && (!stopped || failAt == 'A');
        EXPECT_EQ(ClientModeFlag, !leftClientMode);
        EXPECT_EQ(window.windowTitle().toStdString(), !stopped && c.title ? c.title : "vorher");
    }

    std::vector<std::string> log;
    LoggingUi logging{ui, log};
    zvtest::StandInWindow caseWindow{TWindowId::CaseWindow};
    void (*windowHook)() = nullptr;
};

TEST_F(MainMenuCommandTest, EveryItemRunsItsStepsFlagsAndTarget)
{
    std::set<std::string> tested;
    for (const CommandCase& c : CommandCases()) {
        tested.insert(c.name);
        for (const bool before : {false, true}) {
            RunCase(c, before, 0);
            for (const char step : std::string(c.steps))
                if (step == 'L' || step == 'A' || step == 'D' || step == 'M') RunCase(c, before, step);
        }
    }

    // Every item of the menu has its case above.
    std::set<std::string> items;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            items.insert(action->objectName().toStdString());
            if (action->menu()) collect(action->menu()->actions());
        }
    };
    collect(window.menuBar()->actions());
    EXPECT_EQ(items, tested);
}

} // namespace
