/*
 * Builds the main window's menus from one table and runs each chosen command through one function.
 * A table row names the entry, the steps to take first and the hook or method that does the work;
 * Run goes through these in a fixed order and stops when a question on the way is refused. Plain
 * entries run directly when triggered. An entry that both opens a sub-menu and has steps needs
 * more: the event filter notes that it was really chosen, the command runs from the event loop
 * once the menus have closed, and then the sub-menu is opened again.
 */
#include "shell/main_menu_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <filesystem>
#include <vector>

#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/item_list.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "forms/colours_qt.h"
#include "forms/dialog_qt.h"
#include "help/help_form.h"
#include "platform/desktop.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "shell/main_menu_targets.h"
#include "shell/master_data.h"
#include "shell/record_search.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

// An empty std::function throws when called, so a target that nobody has installed is skipped here
// and its menu entry does nothing further.
void Call(const std::function<void()>& target)
{
    if (target) target();
}

} // namespace

// The main menu in the order shown.  The steps run in the order of the Step
// enumeration (see Run); "Anonymisieren" and "Differenzen und Effektstärken"
// leave out the catalogue: the administrator code and the anonymising tool
// run it themselves, and the tool's run would clear AnonymiseModeFlag, so the
// command sets it after opening the tool.
const THauptM::TCommand THauptM::Commands[] = {
    {.name = "menuAnam", .caption = "&Klienten", .menu = &THauptM::menuAnam, .steps = Catalogue},
    {.in = &THauptM::menuAnam, .name = "MenuDateiNeu", .caption = "&Neuer Klient", .action = &THauptM::MenuDateiNeu,
     .hint = "Stammdaten und Themenwahl für neue Anamnese festlegen",
     .steps = Catalogue | LeaveClient | NoFactCheck | NewClient | Reload, .folderTitle = "Erstbefragung anlegen",
     .target = &TMainMenuTargets::StartNewClient},
    {.in = &THauptM::menuAnam, .name = "MenuAnamOffnen", .caption = "&Befragungen öffnen",
     .action = &THauptM::MenuAnamOffnen, .steps = Catalogue | LeaveClient | NotNew | NoNewInterview | NoFactCheck,
     .work = &THauptM::OpenRecordSearchCommand},
    {.in = &THauptM::menuAnam, .name = "Klientenlist", .caption = "Klientenübersicht",
     .action = &THauptM::Klientenlist, .steps = Catalogue | NotNewFirst | LeaveClient | Reload,
     .planner = PlannerMode::ClientList, .target = &TMainMenuTargets::OpenClientOverview},
    {.in = &THauptM::menuAnam, .name = "Katamliste", .caption = "Katamneseliste", .action = &THauptM::Katamliste,
     .steps = Catalogue | LeaveClient | Reload | NotNew | BatchLayout | FollowUpList,
     .planner = PlannerMode::NoTasks, .target = &TMainMenuTargets::ShowFollowUpList},
    {.in = &THauptM::menuAnam, .name = "Risikolist", .caption = "Risikobelastung", .action = &THauptM::Risikolist,
     .steps = Catalogue | NotNewFirst | LeaveClient | Reload, .planner = PlannerMode::RiskList,
     .target = &TMainMenuTargets::OpenRiskLoadList},
    {.in = &THauptM::menuAnam, .name = "MenuTermine", .caption = "&Terminplaner", .action = &THauptM::MenuTermine,
     .steps = Catalogue | NotNewFirst | LeaveClient | Reload, .planner = PlannerMode::Tasks,
     .target = &TMainMenuTargets::OpenTaskPlanner},
    {.in = &THauptM::menuAnam, .name = "MenuAnamBeenden", .caption = "Be&enden", .action = &THauptM::MenuAnamBeenden,
     .steps = LeaveClient, .work = &THauptM::EndProgram},

    {.name = "menuAuswertung", .caption = "&Einzelauswertung", .action = &THauptM::menuAuswertung,
     .steps = Catalogue | LeaveClient, .work = &THauptM::EvaluateOpenInterview},

    {.name = "MenuKlientenliste", .caption = "&Statistiken", .menu = &THauptM::MenuKlientenliste},
    {.in = &THauptM::MenuKlientenliste, .name = "MenuJahresstat",
     .caption = "&Fall- und Jahresstatistik: Klienten, Kontakte", .action = &THauptM::MenuJahresstat,
     .steps = Catalogue | LeaveClient | Reload, .planner = PlannerMode::NoTasksNoClientList,
     .folderTitle = "Auswertungen", .target = &TMainMenuTargets::ShowCaseStatistics},
    {.in = &THauptM::MenuKlientenliste, .name = "Eva_Summen", .caption = "&Evaluation: Kriterienerfüllung",
     .action = &THauptM::Eva_Summen, .steps = Catalogue | Administrator | Reload | NotNew,
     .target = &TMainMenuTargets::OpenEvaluationDialog},
    {.in = &THauptM::MenuKlientenliste, .name = "Eva_Effekte", .caption = "&Differenzen und Effektstärken",
     .action = &THauptM::Eva_Effekte, .steps = Administrator | Reload | NotNew,
     .target = &TMainMenuTargets::OpenEffectSizeDialog},
    {.in = &THauptM::MenuKlientenliste, .name = "Korrelationen", .caption = "&Zusammenhänge: Korrelationen",
     .action = &THauptM::Korrelationen, .steps = Catalogue | Administrator | Reload | NotNew,
     .target = &TMainMenuTargets::OpenCorrelationDialog},

    {.name = "MenuQualitaet", .caption = "&Datenqualität", .menu = &THauptM::MenuQualitaet,
     .steps = Catalogue | LeaveClient | Reload, .folderTitle = "Auswertungen"},
    {.in = &THauptM::MenuQualitaet, .name = "Faelle_im_Verzeichnis", .caption = "&Fallzuordnung prüfen",
     .action = &THauptM::Faelle_im_Verzeichnis, .steps = Catalogue | LeaveClient | Reload | NotNew | BatchLayout,
     .planner = PlannerMode::NoTasks, .target = &TMainMenuTargets::ShowCaseAssignmentCheck},
    {.in = &THauptM::MenuQualitaet, .name = "Vollstaendigkeit_im_Verzeichnis", .caption = "&Vollständigkeit prüfen",
     .action = &THauptM::Vollstaendigkeit_im_Verzeichnis,
     .steps = Catalogue | LeaveClient | NotNew | Reload | BatchLayout,
     .target = &TMainMenuTargets::ShowCompletenessCheck},

    {.name = "MenuItem6", .caption = "E&xtras", .menu = &THauptM::MenuItem6},
    {.in = &THauptM::MenuItem6, .name = "Verzeichniswechsel", .caption = "Ins Archiv wechseln",
     .action = &THauptM::Verzeichniswechsel, .work = &THauptM::SwitchWorkingFolder},
    {.in = &THauptM::MenuItem6, .name = "itm_to_ani", .caption = "&Import", .action = &THauptM::itm_to_ani,
     .steps = Catalogue | LeaveClient | NotNew, .target = &TMainMenuTargets::OpenImportDialog},
    {.in = &THauptM::MenuItem6, .name = "MenuExport", .caption = "&Export", .action = &THauptM::MenuExport,
     .steps = Catalogue | LeaveClient | Administrator | Reload | NotNew,
     .target = &TMainMenuTargets::ShowExportDialog},
    {.in = &THauptM::MenuItem6, .name = "Itemliste", .caption = "Item&liste", .action = &THauptM::Itemliste,
     .steps = Catalogue | LeaveClient | Administrator | Reload | NotNew,
     .target = &TMainMenuTargets::WriteItemList},
    {.in = &THauptM::MenuItem6, .name = "Anonymisieren", .caption = "&Anonymisieren",
     .action = &THauptM::Anonymisieren, .steps = LeaveClient | Reload | NotNew | BatchLayout | AnonymiseMode,
     .target = &TMainMenuTargets::OpenAnonymiseTool},
    {.in = &THauptM::MenuItem6, .name = "MenuOptionen", .caption = "&Optionen", .action = &THauptM::MenuOptionen,
     .steps = Catalogue | Administrator, .work = &THauptM::ShowOptionsDialog},
    {.in = &THauptM::MenuItem6, .name = "Entwicklerversion", .caption = "Entwickler&modus",
     .menu = &THauptM::Entwicklerversion, .steps = Catalogue, .work = &THauptM::AskDeveloperCode},
    {.in = &THauptM::Entwicklerversion, .name = "Konvertierung", .caption = "&Konvertierungen",
     .menu = &THauptM::Konvertierung, .steps = Developer | Reload | BatchLayout,
     .title = "ZELVARION Konvertierungen"},
    {.in = &THauptM::Konvertierung, .name = "FC_bestaetigen", .caption = "Fehlercheck_bestätigen",
     .action = &THauptM::FC_bestaetigen, .steps = Developer | Reload | NotNew,
     .target = &TMainMenuTargets::RunAddFactCheck},
    {.in = &THauptM::Konvertierung, .name = "Beendigungen", .caption = "Beendigungen",
     .action = &THauptM::Beendigungen, .steps = Developer | Reload | NotNew,
     .target = &TMainMenuTargets::RunGeneralConversion},
    {.in = &THauptM::Konvertierung, .name = "Umbenennen", .caption = "Umbenennen", .action = &THauptM::Umbenennen,
     .steps = DeveloperNotice | Reload | NotNew, .target = &TMainMenuTargets::OpenRenameTool},
    {.in = &THauptM::Konvertierung, .name = "Kind_TAT_retten", .caption = "Kind_TAT_retten",
     .action = &THauptM::Kind_TAT_retten, .steps = Developer | Reload | NotNew,
     .target = &TMainMenuTargets::RunTransferKvQuestionnaires},
    {.in = &THauptM::Entwicklerversion, .name = "T_Werte", .caption = "&Normwertetabelle erstellen",
     .action = &THauptM::T_Werte, .steps = DeveloperNotice | Reload | NotNew,
     .target = &TMainMenuTargets::OpenNormStatisticsDialog},
    {.in = &THauptM::Entwicklerversion, .name = "Entwicklermodus_beenden", .caption = "&Entwicklermodus beenden",
     .action = &THauptM::Entwicklermodus_beenden, .work = &THauptM::EndDeveloperMode},

    {.name = "Hilfe_Start", .caption = "&Hilfe", .menu = &THauptM::Hilfe_Start},
    {.in = &THauptM::Hilfe_Start, .name = "Hilfe_Uebersicht", .caption = "Einführung ",
     .action = &THauptM::Hilfe_Uebersicht, .work = &THauptM::ShowIntroduction},
    {.in = &THauptM::Hilfe_Start, .name = "Handbuch", .caption = "Handbuch öffnen", .action = &THauptM::Handbuch,
     .work = &THauptM::OpenManual},
    {.in = &THauptM::Hilfe_Start, .name = "Hilfethemen", .caption = "Hilfethemen", .menu = &THauptM::Hilfethemen},

    {.name = "Ueber_ZV", .caption = "Über ZELVARION", .action = &THauptM::Ueber_ZV,
     .steps = NotNewFirst | LeaveClient, .work = &THauptM::ShowAbout},
};

THauptM::THauptM(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("HauptM"));
    QFont font(QStringLiteral("Zapf Humanist 601"));
    // The size is given in pixels, not points, so the dpi setting of the screen does not change
    // it.
    font.setPixelSize(13);
    setFont(font);
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("HauptM_Flaeche"));
    setCentralWidget(centre);
    zv::SetBackgroundBgr(*centre, 12247777);
    resize(1024, 700);

    QMenuBar* bar = menuBar();
    // A row's parent menu is read from the member that an earlier row filled, so a menu's row must
    // stand above the rows of its entries. Konvertierung, for example, needs Entwicklerversion,
    // which in turn needs MenuItem6.
    for (const TCommand& command : Commands) {
        QMenu* in = command.in ? this->*command.in : nullptr;
        const QString name = QString::fromLatin1(command.name);
        const QString caption = QString::fromUtf8(command.caption);
        // A menu row without steps, target or work, such as "Hilfe_Start", only holds entries; it
        // needs neither the signal nor the event filter below.
        const bool runs = command.steps != 0 || command.target || command.work;
        // The handlers keep this pointer for the life of the window; that works because the table
        // is static.
        const TCommand* row = &command;
        if (command.menu) {
            QMenu* menu = in ? in->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            this->*command.menu = menu;
            // aboutToShow also fires when the pointer merely passes over the entry, so it counts
            // only if NoteChosen has recorded this menu. The record is cleared before the command
            // is queued; when OpenMenu shows the menu again afterwards, the handler returns at
            // once and the command does not run twice. The filter goes on the widget that holds
            // the entry, because that is where the click or key arrives. Installing it again on
            // the same widget does not make it run twice.
            if (runs) {
                connect(menu, &QMenu::aboutToShow, this, [this, row, menu] {
                    if (chosenMenu != menu) return;   // opened by pointing along the menus
                    chosenMenu = nullptr;
                    RunOnceTheMenusClosed(*row, chosenByKeys);
                });
                (in ? static_cast<QWidget*>(in) : bar)->installEventFilter(this);
            }
            continue;
        }
        QAction* action = nullptr;
        if (in) {
            action = new QAction(caption, this);
            in->addAction(action);
        } else {
            action = bar->addAction(caption);
        }
        action->setObjectName(name);
        if (command.hint) {
            action->setToolTip(QString::fromUtf8(command.hint));
            action->setStatusTip(action->toolTip());
        }
        this->*command.action = action;
        connect(action, &QAction::triggered, this, [this, row] { Run(*row); });
    }

    struct HelpCommand {
        const char* name;
        const char* caption;
        int topic;
    };
    // The topic numbers are written out because they do not follow the position: "Extras" is the
    // fourteenth row but topic 15. Topic 0 is opened by ShowIntroduction.
    static const HelpCommand helpCommands[] = {
        {"H_Stammdaten", "Stammdaten", 1},
        {"H_Select", "Datensatz suchen", 2},
        {"H_Anamnese", "Anamnese", 3},
        {"H_Testen", "Testdurchführung", 4},
        {"H_Einzelfallfenster", "Das Bearbeitungsfenster", 5},
        {"H_Therapeutensicht", "Therapeutensicht", 6},
        {"H_Einzelauswertung", "Einzelauswertung", 7},
        {"H_Synopse", "Synopse", 8},
        {"H_Therapieplan", "Therapieplanung", 9},
        {"H_Termine", "Terminprotokolle", 10},
        {"H_Berichte", "Berichte", 11},
        {"H_Jahresstatistik", "Jahresstatistik", 12},
        {"H_Listen", "Listen", 13},
        {"H_Extras", "Extras", 15},
        {"H_Optionen", "Optionen", 16},
    };
    for (const HelpCommand& command : helpCommands) {
        auto* action = new QAction(QString::fromUtf8(command.caption), this);
        action->setObjectName(QString::fromLatin1(command.name));
        // Hilfethemen was set by its row in the loop above, so this loop has to come second.
        Hilfethemen->addAction(action);
        const int topic = command.topic;
        connect(action, &QAction::triggered, this, [this, topic] { HelpTopicClick(topic); });
    }

    // Needs Risikolist and Entwicklerversion, so it comes after the table has been worked through.
    ApplyMenuVisibility();
}

// HauptMWindow finds the window through the registry, so the entry has to go before the object
// does.
THauptM::~THauptM() { Windows().Unregister(*this); }

void THauptM::NoteChosen(QAction* action, bool byKeys)
{
    // A click beside the entries gives a null action, and plain entries have no sub-menu. Both
    // leave the last note as it is; it is compared with a particular menu before it has any
    // effect.
    if (action == nullptr || action->menu() == nullptr) return;
    chosenMenu = action->menu();
    chosenByKeys = byKeys;
}

// Only watches: whatever it notes, the event goes on to the bar or menu, which opens and closes as
// usual. By the table, the watched widgets are the menu bar, MenuItem6 and Entwicklerversion, the
// ones holding a sub-menu entry that also runs something.
bool THauptM::eventFilter(QObject* watched, QEvent* event)
{
    auto* bar = qobject_cast<QMenuBar*>(watched);
    auto* menu = qobject_cast<QMenu*>(watched);
    if (bar == nullptr && menu == nullptr) return QMainWindow::eventFilter(watched, event);
    // QMenuBar and QMenu offer these functions under the same names but share no base class that
    // declares them, hence the two small wrappers. Exactly one of `bar` and `menu` is set from
    // here on.
    auto actionAt = [&](const QPoint& at) { return bar ? bar->actionAt(at) : menu->actionAt(at); };
    auto active = [&] { return bar ? bar->activeAction() : menu->activeAction(); };
    // Hidden and disabled entries are passed over, so a letter cannot choose the developer menu
    // while it is not shown. Null when nothing matches, which NoteChosen accepts.
    auto byMnemonic = [&](const QKeySequence& key) -> QAction* {
        for (QAction* action : static_cast<QWidget*>(watched)->actions())
            if (action->isVisible() && action->isEnabled() && QKeySequence::mnemonic(action->text()) == key)
                return action;
        return nullptr;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // The press chooses; in a menu, the release runs the command when the
        // sub-menu has not opened since (it was open already, or it opens
        // later or not at all).
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        QAction* action = actionAt(mouse->position().toPoint());
        // The record still being there at the release means that aboutToShow has not used it up.
        // The release then takes over the run and clears the record, so that a sub-menu opening
        // late does not start the command again. On the menu bar only the press counts.
        if (event->type() == QEvent::MouseButtonPress) {
            NoteChosen(action, false);
        } else if (menu && action && action->menu() && chosenMenu == action->menu()) {
            chosenMenu = nullptr;
            // Each menu member belongs to one row, so at most one command starts here.
            for (const TCommand& command : Commands)
                if (command.menu && this->*command.menu == action->menu()) RunOnceTheMenusClosed(command, false);
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: NoteChosen(active(), true); break;
        // Up and Down open a menu from the bar, while inside a menu they only move along the
        // entries.
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (bar) NoteChosen(active(), true);
            break;
        // Right is the reverse case: inside a menu it opens the sub-menu, on the bar it moves to
        // the neighbouring entry.
        case Qt::Key_Right:
            if (menu) NoteChosen(active(), true);
            break;
        default:
            // Inside an open menu the letter alone chooses, but QKeySequence::mnemonic reports it
            // with Alt. For "Entwickler&modus" it gives Alt+M, so a typed "m" is raised to "M" and
            // joined with Alt before comparing. Keys without text, such as Shift, must be left
            // out, since at(0) needs a character.
            if (menu && !key->text().isEmpty())
                NoteChosen(byMnemonic(QKeySequence(QKeyCombination(
                               Qt::AltModifier, static_cast<Qt::Key>(key->text().at(0).toUpper().unicode())))),
                           true);
        }
        break;
    }
    // Alt with a letter reaches the widget as a shortcut event that already carries the whole key
    // sequence.
    case QEvent::Shortcut: NoteChosen(byMnemonic(static_cast<QShortcutEvent*>(event)->key()), true); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool THauptM::event(QEvent* event)
{
    // The base class goes first, so the fitting below works on the state the event has left.
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
        FitToFreeArea(*this);
        // Once it is mapped, with the frame it has then.
        QMetaObject::invokeMethod(this, [this] { FitToFreeArea(*this); }, Qt::QueuedConnection);
        break;
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        // The frame margins may become known or change only after the window is on screen, and no
        // event of their own reports it, so these frequent events are used to look. There is no
        // window handle before the native window exists. The new margins are stored before the
        // fitting is queued: if the fitting moves the window, the Move that follows finds them
        // equal and queues nothing more.
        if (windowHandle() != nullptr && windowHandle()->frameMargins() != seenFrame) {
            seenFrame = windowHandle()->frameMargins();
            QMetaObject::invokeMethod(this, [this] { FitToFreeArea(*this); }, Qt::QueuedConnection);
        }
        break;
    default: break;
    }
    return handled;
}

// Null while no main window is registered, or when the registered one is of another class; callers
// have to check.
THauptM* HauptMWindow() { return dynamic_cast<THauptM*>(Windows().Find(TWindowId::MainWindow)); }

// Despite the name it does not wait: the window is shown and 0 returned at once, with no event
// loop of its own.
int THauptM::ShowModal()
{
    Show();
    return 0;
}

void THauptM::Show()
{
    showMaximized();
    raise();
}

void THauptM::Close() { close(); }

void THauptM::SetCaption(const std::string& caption) { setWindowTitle(zv::ToQt(caption)); }

// NoteCaseInHand compares this text with the caption ShowCaseCaption set last. A title that a
// command has set meanwhile differs, and is therefore kept when the case is closed.
std::string THauptM::ShownCaption() const { return zv::FromQt(windowTitle()); }

void THauptM::ApplyMenuVisibility()
{
    // The flags are only read here, so whoever changes one must call this again before the menu
    // shows it. A sub-menu is hidden through its menuAction, the entry in the menu above; the
    // QMenu itself is the popup.
    Risikolist->setVisible(RiskListMenuVisible);
    Entwicklerversion->menuAction()->setVisible(DeveloperMenuVisible);
}

// --- common entry steps -------------------------------------------------------

void THauptM::RunCatalogue()
{
    // The visibility flags are read again after the initialiser, so the menus agree with whatever
    // it left in them.
    InitCatalogue();
    ApplyMenuVisibility();
}

bool THauptM::ClientModeLeft()
{
    // The flag decides, not the call: if client mode is still on afterwards, Run gives the command
    // up.
    LeaveClientMode();
    return !ClientModeFlag;
}

bool THauptM::AdministratorGranted()
{
    // Cleared before asking, so a right granted for an earlier command does not carry over. The
    // menus are brought up to date whatever the answer was.
    AdminRightFlag = false;
    AskAdminPassword();
    ApplyMenuVisibility();
    return AdminRightFlag;
}

bool THauptM::DeveloperModeOn(bool withMessage)
{
    // Rows with the step DeveloperNotice explain the refusal in a box; rows with Developer end
    // without a word.
    if (DeveloperModeFlag) return true;
    if (withMessage) zv::ShowMessage("Nur im Entwicklermodus!");
    return false;
}

void THauptM::CaptionWithFolder(const QString& what)
{
    // With the archive off and "Auswertungen" passed in, the title reads "ZELVARION Aktuell:
    // Auswertungen".
    setWindowTitle(QStringLiteral("ZELVARION ") + (ArchiveModeFlag ? QStringLiteral("Archiv: ") : QStringLiteral("Aktuell: ")) +
                   what);
}

// --- the runner ---------------------------------------------------------------

void THauptM::Run(const TCommand& command)
{
    const unsigned steps = command.steps;
    if (steps & Catalogue) RunCatalogue();
    // This comes before the questions, NotNew after them. If client mode is not left,
    // "Klientenübersicht" has already cleared NewClientFlag, while "Befragungen öffnen" leaves it
    // as it was.
    if (steps & NotNewFirst) NewClientFlag = false;
    // From here to the developer check a refusal ends the command before its titles, planner flags
    // and target are touched. The order also decides which question the user sees first: client
    // mode, then the administrator code.
    if ((steps & LeaveClient) && !ClientModeLeft()) return;
    if ((steps & Administrator) && !AdministratorGranted()) return;
    if ((steps & (Developer | DeveloperNotice)) && !DeveloperModeOn((steps & DeveloperNotice) != 0)) return;

    if (steps & NoFactCheck) FactCheckModeFlag = false;
    if (steps & NewClient) {
        if (!CloseOpenClient()) return;   // clears NewClientFlag and NewInterviewFlag
        NewClientFlag = true;
        NewInterviewFlag = true;
    }
    if (steps & Reload) ReloadClientFlag = true;
    if (steps & NotNew) NewClientFlag = false;
    if (steps & NoNewInterview) NewInterviewFlag = false;
    // Flags and titles are set before the target is called, since a target may open a window that
    // works with them straight away.
    SetPlannerMode(command.planner);
    if (command.folderTitle) CaptionWithFolder(QString::fromUtf8(command.folderTitle));
    if (command.title) setWindowTitle(QString::fromUtf8(command.title));

    if (steps & BatchLayout) Call(MainMenuTargets().ResetBatchToolLayout);
    // Set ahead of the target, which therefore already finds it on; AnonymiseModeFlag below is the
    // one flag set afterwards.
    if (steps & FollowUpList) FollowUpListModeFlag = true;
    // The hook is looked up at the moment of the click, so it may be installed after this window
    // was built. No row has both a target and work of its own.
    if (command.target) Call(MainMenuTargets().*command.target);
    if (command.work) (this->*command.work)();
    if (steps & AnonymiseMode) AnonymiseModeFlag = true;
}

void THauptM::RunOnceTheMenusClosed(const TCommand& command, bool byKeys)
{
    // Run inside the menu's own handling of the key or click that chose it,
    // a command's box would run its event loop under the open menu, which
    // does not survive it.  The command runs from the event loop instead,
    // after the menus have closed; then its sub-menu opens again, so that
    // the user goes on where the choice was.
    const TCommand* row = &command;
    // The queued call outlives this function, so it takes the pointer to the static row and not
    // the reference. Open menus are closed from the topmost down until no menu is left as the
    // active popup.
    QMetaObject::invokeMethod(
        this,
        [this, row, byKeys] {
            while (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) open->close();
            Run(*row);
            // The sub-menu stays closed when the command has ended the program's window or when a
            // modal window is up, which would block the menu.
            if (row->menu && isVisible() && QApplication::activeModalWidget() == nullptr)
                OpenMenu(*(this->*row->menu), byKeys);
        },
        Qt::QueuedConnection);
}

// For Konvertierung the chain is MenuItem6, Entwicklerversion, Konvertierung. It ends at the top
// because the parent of the first menu is the menu bar, which is no QMenu.
void THauptM::OpenMenu(QMenu& menu, bool firstEntryActive)
{
    // The menus from the menu bar down to this one, each opened from the one
    // above it.
    std::vector<QMenu*> chain{&menu};
    while (auto* above = qobject_cast<QMenu*>(chain.front()->parentWidget())) chain.insert(chain.begin(), above);
    // One hidden link is enough to give up: the command just run may have switched a menu off, and
    // its sub-menus must not appear without it.
    for (const QMenu* item : chain)
        if (!item->menuAction()->isVisible()) return;
    menuBar()->setActiveAction(chain.front()->menuAction());
    // Making an entry active opens its sub-menu. Each level must be visible before the next is
    // tried, so the walk stops where a menu did not open.
    for (std::size_t k = 1; k < chain.size() && chain[k - 1]->isVisible(); ++k)
        chain[k - 1]->setActiveAction(chain[k]->menuAction());
    // Opened by keys, a menu has its first entry active, as the platform
    // opens every menu by keys (the key that moves there opens nothing).
    if (firstEntryActive && menu.isVisible() && menu.activeAction() == nullptr) {
        // Sent directly and handled before sendEvent returns, so the event may live on the stack.
        // It also passes the event filter, which ignores Down inside a menu and so does not take
        // it for a choice.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &down);
    }
}

void THauptM::SetPlannerMode(PlannerMode mode)
{
    // Tasks, ClientList and RiskList exclude each other: one flag goes on and the other two off.
    // The two "No" modes switch off only the flags they name, so PlannerRiskListModeFlag keeps its
    // value there.
    switch (mode) {
    case PlannerMode::Unchanged:
        return;
    case PlannerMode::Tasks:
    case PlannerMode::ClientList:
    case PlannerMode::RiskList:
        PlannerTasksModeFlag = mode == PlannerMode::Tasks;
        PlannerClientListModeFlag = mode == PlannerMode::ClientList;
        PlannerRiskListModeFlag = mode == PlannerMode::RiskList;
        return;
    case PlannerMode::NoTasksNoClientList:
        PlannerClientListModeFlag = false;
        PlannerTasksModeFlag = false;
        return;
    case PlannerMode::NoTasks:
        PlannerTasksModeFlag = false;
        return;
    }
}

// --- the commands' own work ---------------------------------------------------

void THauptM::EndProgram()
{
    zv::ShowMessage("Ende...");
    // Leads to closeEvent, so this menu entry and the button in the window frame both depend on
    // ProgramMayEnd.
    close();
}

void THauptM::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the program: in client mode only with the code.
    if (ProgramMayEnd()) event->accept();
    else event->ignore();
}

void THauptM::EvaluateOpenInterview()
{
    // A file name alone is no case: the master data's preview of a new
    // client's name is left behind by its "Abbrechen".
    if (CaseIsInHand()) {
        // Cleared before the case window opens: it is modal, and a clearing placed after the call
        // would come only once the user had closed it.
        NewClientFlag = false;
        NewInterviewFlag = false;
        OpenCaseWindow();
        return;
    }
    zv::ShowMessage("Wählen Sie zuerst eine Befragung aus!");
    NewClientFlag = false;
    NewInterviewFlag = false;
    FactCheckModeFlag = false;
    // With no case in hand the user is taken straight to the search, with the new-client,
    // new-interview and fact-check modes off.
    OpenRecordSearch();
}

// The table's work entries are methods of this class, so the shared function needs this small
// wrapper, as do several commands below.
void THauptM::OpenRecordSearchCommand() { OpenRecordSearch(); }

// The client is closed first, because its files belong to the folder being left; if that is
// refused, nothing changes. A failure further down keeps the old folder and mode, but the client
// is closed by then.
void THauptM::SwitchWorkingFolder()
{
    if (!CloseOpenClient()) return;
    const bool toArchive = !ArchiveModeFlag;
    const fs::path target = StartFolder / (toArchive ? "Archiv" : "Aktuell");
    std::error_code ec;
    // Only the last folder level is created, so StartFolder has to exist. The error_code forms do
    // not throw; the second is_directory test alone decides whether the switch goes on.
    if (!fs::is_directory(target, ec)) fs::create_directory(target, ec);
    if (!fs::is_directory(target, ec)) {
        zv::ShowMessage("Das Verzeichnis \"" + target.string() + "\" kann nicht geöffnet werden.");
        return;
    }
    // Folder and flag have to change together: the files come from CurrentFolder, while
    // CaptionWithFolder and the next switch go by ArchiveModeFlag.
    CurrentFolder = target;
    ArchiveModeFlag = toArchive;
    // The planner lists the clients of the folder it was started in; a click
    // there would look for them in the other one.
    Windows().Close(TWindowId::TaskPlanner);
    if (toArchive) {
        // The entry names the way back, since it always leads to the other folder.
        Verzeichniswechsel->setText(QStringLiteral("Zu den aktuellen Fällen wechseln"));
        setWindowTitle(QStringLiteral("ZELVARION 2.68 Archiv - Katamnese und Auswertung beendeter Fälle"));
    } else {
        Verzeichniswechsel->setText(QStringLiteral("Ins Archiv wechseln"));
        setWindowTitle(
            QStringLiteral("ZELVARION 2.68 Aktuell - Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung"));
    }
}

void THauptM::ShowOptionsDialog() { Windows().ShowModal(TWindowId::Options); }

// Runs when the sub-menu is chosen, before it is opened again. Its commands check
// DeveloperModeFlag themselves, except the one that ends the mode, so an open sub-menu alone gives
// no access to them.
void THauptM::AskDeveloperCode() { EnterDeveloperMode(); }

void THauptM::EndDeveloperMode() { LeaveDeveloperMode(); }

void THauptM::ShowIntroduction() { ShowHelpTopic(0); }

void THauptM::OpenManual()
{
    zv::DesktopServices().OpenDocument(ManualFile());
}

void THauptM::HelpTopicClick(int topic) { ShowHelpTopic(topic); }

void THauptM::ShowAbout() { zv::ShowMessage(AboutText()); }

std::string THauptM::AboutText()
{
    const std::string gap = "\n\n";
    // Neighbouring literals are joined before the + applies, so the gap follows the whole
    // paragraph.
    std::string text =
        "ZELVARION unterstützt Sie bei der ressourcenorientierten und situativen Diagnostik, bei anamnestischen "
        "Befragungen, der Auswertung und Interpretation der Testergebnisse, der Erstellung von Therapieplänen, "
        "Risiko- und Prognoseeinschätzung, der Therapiedokumentation sowie beim Abfassen von Therapieberichten und "
        "therapeutischen Stellungnahmen." + gap;
    // The same number stands in the two window titles of SwitchWorkingFolder; a new version has to
    // be entered in all three places.
    text += "Version: 2.68" + gap;
    text += "Systemvoraussetzungen:\n\n"
            "- System: Linux (64 Bit) mit grafischer Oberfläche (X11 oder Wayland) und den Bibliotheken von Qt 6 \n"
            "- Arbeitsspeicher: RAM 500 MB oder höher \n"
            "- Festplatte: mind. 50 MB freier Speicherplatz \n"
            "- Eingabe: Testeingabe über Touchscreen (z.B. Tablet) bequem möglich, für die Anamnese, Auswertung und "
            "Dokumentation wird eine Tastatur empfohlen " + gap;
    text += "ZELVARION läuft aus jedem Startordner, der den Ordner \"Essential\" enthält; es benötigt Lese- und "
            "Schreibrechte in diesem Startordner, denn dort legt es die Fallordner \"Aktuell\" und \"Archiv\" und "
            "die Ordner seiner Dokumente an. Die Bildschirmauflösung sollte mindestens 1024 x 768 betragen; eine "
            "andere Schriftgröße als 96 dpi gleicht ZELVARION aus. " + gap;
    text += "Unser Dank gilt den Therapeutinnen und Therapeuten, den Klientinnen und Klienten und den Einrichtungen, "
            "die mit ihren Erfahrungen, Anregungen und anonymisierten Daten zur Entwicklung und zu den "
            "Vergleichswerten von ZELVARION beigetragen haben." + gap;
    text += "Haftungsausschluß: Mit der Installation und Verwendung von ZELVARION erkennen Sie an, daß die Urheber von "
            "ZELVARION nicht für Fehler haften, die die diagnostischen und anamnestischen Hinweise, die Sie von "
            "ZELVARION erhalten und die Sie Ihrer Interpretation zugrunde legen, beinhalten können. ZELVARION versteht "
            "sich als Hilfsmittel im therapeutischen Prozeß, kann die persönliche Expertise des nach den geltenden "
            "fachlichen Standards ausgebildeten Therapeuten, Diagnostikers oder Gutachters jedoch keinesfalls "
            "ersetzen.";
    return text;
}
