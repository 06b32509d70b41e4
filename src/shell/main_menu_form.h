// The main window THauptM with the main menu.  Every menu command is a row
// of one table (main_menu_form.cpp): the common steps it runs, the flags it
// sets and its target.  A command runs when its action is triggered (the
// menus have closed then) or, for an item with a sub-menu, each time the
// user chooses it: once the menus have closed, after which its sub-menu
// opens again.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <functional>
#include <string>

#include "forms/window_registry.h"
#include "shell/main_menu_targets.h"

class QAction;
class QCloseEvent;
class QMenu;

// The registry's TWindowId::MainWindow: its caption is the program's, and
// closing it ends the program.
class THauptM : public QMainWindow, public TWindow {
    Q_OBJECT
public:
    explicit THauptM(QWidget* parent = nullptr);
    ~THauptM() override;

    // Shows "Risikobelastung" while the offender option is on and the
    // developer sub-menu only in a developer build.
    void ApplyMenuVisibility();

    // As a window of the registry: shown maximised, without waiting.
    int ShowModal() override;
    void Show() override;
    void Close() override;
    void Sync() override {}
    void SetCaption(const std::string& caption) override;
    std::string ShownCaption() const override;
    bool IsShown() const override { return isVisible(); }

    // Shows a help topic (the entries of "Hilfethemen" and "Einführung ").
    void HelpTopicClick(int topic);

    // The text of the about box.
    static std::string AboutText();

    QMenu* menuAnam = nullptr;
    QAction* MenuDateiNeu = nullptr;
    QAction* MenuAnamOffnen = nullptr;
    QAction* Klientenlist = nullptr;
    QAction* Katamliste = nullptr;
    QAction* Risikolist = nullptr;
    QAction* MenuTermine = nullptr;
    QAction* MenuAnamBeenden = nullptr;
    QAction* menuAuswertung = nullptr;
    QMenu* MenuKlientenliste = nullptr;
    QAction* MenuJahresstat = nullptr;
    QAction* Eva_Summen = nullptr;
    QAction* Eva_Effekte = nullptr;
    QAction* Korrelationen = nullptr;
    QMenu* MenuQualitaet = nullptr;
    QAction* Faelle_im_Verzeichnis = nullptr;
    QAction* Vollstaendigkeit_im_Verzeichnis = nullptr;
    QMenu* MenuItem6 = nullptr;
    QAction* Verzeichniswechsel = nullptr;
    QAction* itm_to_ani = nullptr;
    QAction* MenuExport = nullptr;
    QAction* Itemliste = nullptr;
    QAction* Anonymisieren = nullptr;
    QAction* MenuOptionen = nullptr;
    QMenu* Entwicklerversion = nullptr;
    QMenu* Konvertierung = nullptr;
    QAction* FC_bestaetigen = nullptr;
    QAction* Beendigungen = nullptr;
    QAction* Umbenennen = nullptr;
    QAction* Kind_TAT_retten = nullptr;
    QAction* T_Werte = nullptr;
    QAction* Entwicklermodus_beenden = nullptr;
    QMenu* Hilfe_Start = nullptr;
    QAction* Hilfe_Uebersicht = nullptr;
    QAction* Handbuch = nullptr;
    QMenu* Hilfethemen = nullptr;
    QAction* Ueber_ZV = nullptr;

protected:
    // Notes the sub-menu of a command that the user chooses (a click, Return
    // or its mnemonic) on the menu bar and in the menus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ending the program asks the usage code while client mode is on.
    void closeEvent(QCloseEvent* event) override;
    // Shown as a window of its own (not maximised), it fits the free area
    // of its screen, as soon as it shows and again once the desktop has
    // framed it.
    bool event(QEvent* event) override;

private:
    // The frame the desktop gave it when it last fitted itself.
    QMargins seenFrame;

    // The steps a command runs before its target, in this order: the
    // catalogue, the client-mode and code checks (a failed check ends the
    // command), then the flags, the batch-tool layout, the target and the
    // command's own work.
    enum Step : unsigned {
        Catalogue = 1u << 0,        // InitCatalogue (tables, options, menu)
        NotNewFirst = 1u << 1,      // NewClientFlag off, even when the next check stops
        LeaveClient = 1u << 2,      // leave client mode; stop while it stays on
        Administrator = 1u << 3,    // the administrator code; stop without the right
        Developer = 1u << 4,        // only in developer mode, else nothing
        DeveloperNotice = 1u << 5,  // only in developer mode, else "Nur im Entwicklermodus!"
        NoFactCheck = 1u << 6,      // FactCheckModeFlag off
        NewClient = 1u << 7,        // open client closed; NewClientFlag, NewInterviewFlag on
        Reload = 1u << 8,           // ReloadClientFlag on
        NotNew = 1u << 9,           // NewClientFlag off
        NoNewInterview = 1u << 10,  // NewInterviewFlag off
        BatchLayout = 1u << 11,     // the batch-tool layout reset before the target
        FollowUpList = 1u << 12,    // FollowUpListModeFlag on before the target
        AnonymiseMode = 1u << 13,   // AnonymiseModeFlag on after the target
    };

    // The planner flags a command sets: one of the three modes (the other
    // two off), or only some of them off.
    enum class PlannerMode { Unchanged, Tasks, ClientList, RiskList, NoTasks, NoTasksNoClientList };

    // One item of the main menu.  An item with a sub-menu runs its command
    // each time the user chooses it (a click, Return or its key) and the
    // sub-menu opens, never when pointing along the menus opens it; an item
    // without steps, target or work only opens its sub-menu.
    struct TCommand {
        QMenu* THauptM::* in = nullptr;     // the menu it sits in; none: the menu bar
        const char* name = nullptr;         // object name
        const char* caption = nullptr;
        QMenu* THauptM::* menu = nullptr;   // for an item with a sub-menu
        QAction* THauptM::* action = nullptr;
        const char* hint = nullptr;
        unsigned steps = 0;
        PlannerMode planner = PlannerMode::Unchanged;
        const char* folderTitle = nullptr;  // window caption "ZELVARION Aktuell: " (or "Archiv: ") + this
        const char* title = nullptr;        // whole window caption
        std::function<void()> TMainMenuTargets::* target = nullptr;
        void (THauptM::*work)() = nullptr;  // what the command does itself, last
    };
    static const TCommand Commands[];
    // The command sub-menu the user chose and that has not opened yet, and
    // whether by keys.
    QMenu* chosenMenu = nullptr;
    bool chosenByKeys = false;
    void NoteChosen(QAction* action, bool byKeys);

    void Run(const TCommand& command);
    // A command chosen in the menus: run from the event loop once the menus
    // have closed; its sub-menu, if it has one, opens again afterwards
    // (chosen by keys, with its first entry active).
    void RunOnceTheMenusClosed(const TCommand& command, bool byKeys);
    void OpenMenu(QMenu& menu, bool firstEntryActive);
    void SetPlannerMode(PlannerMode mode);

    // The common entry steps of the commands.
    void RunCatalogue();
    bool ClientModeLeft();
    bool AdministratorGranted();
    bool DeveloperModeOn(bool withMessage);
    void CaptionWithFolder(const QString& what);

    // The work of the commands that do more than the common steps.
    void EndProgram();
    void OpenRecordSearchCommand();
    void EvaluateOpenInterview();
    void SwitchWorkingFolder();
    void ShowOptionsDialog();
    void AskDeveloperCode();
    void EndDeveloperMode();
    void ShowIntroduction();
    void OpenManual();
    void ShowAbout();
};

// The main window registered as TWindowId::MainWindow (nullptr before).
THauptM* HauptMWindow();
