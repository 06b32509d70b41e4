#include "shell/main_menu_form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/item_list.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "platform/desktop.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/help_form.h"
#include "shell/main_menu_targets.h"
#include "shell/options_form.h"
#include "shell/screen_scaling_qt.h"
#include "shell/shell_state.h"

namespace fs = std::filesystem;

namespace {

THauptM* currentWindow = nullptr;

void Call(const std::function<void()>& target)
{
    if (target) target();
}

template <typename Handler>
QAction* AddCommand(QWidget* owner, QMenu* menu, const char* name, const QString& caption, THauptM* window,
                    Handler handler)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    QObject::connect(action, &QAction::triggered, window, handler);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* AddSubMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

THauptM::THauptM(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("HauptM"));
    QFont font(QStringLiteral("Zapf Humanist 601"));
    font.setPixelSize(13);
    setFont(font);
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("HauptM_Flaeche"));
    setCentralWidget(centre);
    zv::SetBackgroundBgr(*centre, 12247777);
    resize(1024, 700);

    QMenuBar* bar = menuBar();

    menuAnam = AddMenu(bar, "menuAnam", QStringLiteral("&Klienten"));
    connect(menuAnam, &QMenu::aboutToShow, this, &THauptM::menuAnamClick);
    MenuDateiNeu = AddCommand(this, menuAnam, "MenuDateiNeu", QStringLiteral("&Neuer Klient"), this,
                              &THauptM::MenuDateiNeuClick);
    MenuDateiNeu->setToolTip(QStringLiteral("Stammdaten und Themenwahl für neue Anamnese festlegen"));
    MenuDateiNeu->setStatusTip(MenuDateiNeu->toolTip());
    MenuAnamOffnen = AddCommand(this, menuAnam, "MenuAnamOffnen", QStringLiteral("&Befragungen öffnen"), this,
                                &THauptM::MenuAnamOffnenClick);
    Klientenlist = AddCommand(this, menuAnam, "Klientenlist", QStringLiteral("Klientenübersicht"), this,
                              &THauptM::KlientenlistClick);
    Katamliste =
        AddCommand(this, menuAnam, "Katamliste", QStringLiteral("Katamneseliste"), this, &THauptM::KatamlisteClick);
    Risikolist =
        AddCommand(this, menuAnam, "Risikolist", QStringLiteral("Risikobelastung"), this, &THauptM::RisikolistClick);
    MenuTermine = AddCommand(this, menuAnam, "MenuTermine", QStringLiteral("&Terminplaner"), this,
                             &THauptM::MenuTermineClick);
    MenuAnamBeenden = AddCommand(this, menuAnam, "MenuAnamBeenden", QStringLiteral("Be&enden"), this,
                                 &THauptM::MenuAnamBeendenClick);

    menuAuswertung = bar->addAction(QStringLiteral("&Einzelauswertung"));
    menuAuswertung->setObjectName(QStringLiteral("menuAuswertung"));
    connect(menuAuswertung, &QAction::triggered, this, &THauptM::menuAuswertungClick);

    MenuKlientenliste = AddMenu(bar, "MenuKlientenliste", QStringLiteral("&Statistiken"));
    MenuJahresstat = AddCommand(this, MenuKlientenliste, "MenuJahresstat",
                                QStringLiteral("&Fall- und Jahresstatistik: Klienten, Kontakte"), this,
                                &THauptM::MenuJahresstatClick);
    Eva_Summen = AddCommand(this, MenuKlientenliste, "Eva_Summen", QStringLiteral("&Evaluation: Kriterienerfüllung"),
                            this, &THauptM::Eva_SummenClick);
    Eva_Effekte = AddCommand(this, MenuKlientenliste, "Eva_Effekte", QStringLiteral("&Differenzen und Effektstärken"),
                             this, &THauptM::Eva_EffekteClick);
    Korrelationen = AddCommand(this, MenuKlientenliste, "Korrelationen",
                               QStringLiteral("&Zusammenhänge: Korrelationen"), this, &THauptM::KorrelationenClick);

    MenuQualitaet = AddMenu(bar, "MenuQualitaet", QStringLiteral("&Datenqualität"));
    connect(MenuQualitaet, &QMenu::aboutToShow, this, &THauptM::MenuQualitaetClick);
    Faelle_im_Verzeichnis = AddCommand(this, MenuQualitaet, "Faelle_im_Verzeichnis",
                                       QStringLiteral("&Fallzuordnung prüfen"), this,
                                       &THauptM::Faelle_im_VerzeichnisClick);
    Vollstaendigkeit_im_Verzeichnis = AddCommand(this, MenuQualitaet, "Vollstaendigkeit_im_Verzeichnis",
                                                 QStringLiteral("&Vollständigkeit prüfen"), this,
                                                 &THauptM::Vollstaendigkeit_im_VerzeichnisClick);

    MenuItem6 = AddMenu(bar, "MenuItem6", QStringLiteral("E&xtras"));
    Verzeichniswechsel = AddCommand(this, MenuItem6, "Verzeichniswechsel", QStringLiteral("Ins Archiv wechseln"), this,
                                    &THauptM::VerzeichniswechselClick);
    itm_to_ani = AddCommand(this, MenuItem6, "itm_to_ani", QStringLiteral("&Import"), this, &THauptM::importClick);
    MenuExport = AddCommand(this, MenuItem6, "MenuExport", QStringLiteral("&Export"), this, &THauptM::MenuExportClick);
    Itemliste = AddCommand(this, MenuItem6, "Itemliste", QStringLiteral("Item&liste"), this, &THauptM::ItemlisteClick);
    Anonymisieren = AddCommand(this, MenuItem6, "Anonymisieren", QStringLiteral("&Anonymisieren"), this,
                               &THauptM::AnonymisierenClick);
    MenuOptionen =
        AddCommand(this, MenuItem6, "MenuOptionen", QStringLiteral("&Optionen"), this, &THauptM::MenuOptionenClick);
    Entwicklerversion = AddSubMenu(MenuItem6, "Entwicklerversion", QStringLiteral("Entwickler&modus"));
    connect(Entwicklerversion, &QMenu::aboutToShow, this, &THauptM::EntwicklerversionClick);
    Konvertierung = AddSubMenu(Entwicklerversion, "Konvertierung", QStringLiteral("&Konvertierungen"));
    connect(Konvertierung, &QMenu::aboutToShow, this, &THauptM::KonvertierungClick);
    FC_bestaetigen = AddCommand(this, Konvertierung, "FC_bestaetigen", QStringLiteral("Fehlercheck_bestätigen"), this,
                                &THauptM::FC_bestaetigenClick);
    Beendigungen = AddCommand(this, Konvertierung, "Beendigungen", QStringLiteral("Beendigungen"), this,
                              &THauptM::BeendigungenClick);
    Umbenennen = AddCommand(this, Konvertierung, "Umbenennen", QStringLiteral("Umbenennen"), this,
                            &THauptM::UmbenennenClick);
    Kind_TAT_retten = AddCommand(this, Konvertierung, "Kind_TAT_retten", QStringLiteral("Kind_TAT_retten"), this,
                                 &THauptM::Kind_TAT_rettenClick);
    T_Werte = AddCommand(this, Entwicklerversion, "T_Werte", QStringLiteral("&Normwertetabelle erstellen"), this,
                         &THauptM::T_WerteClick);
    Entwicklermodus_beenden = AddCommand(this, Entwicklerversion, "Entwicklermodus_beenden",
                                         QStringLiteral("&Entwicklermodus beenden"), this,
                                         &THauptM::Entwicklermodus_beendenClick);

    Hilfe_Start = AddMenu(bar, "Hilfe_Start", QStringLiteral("&Hilfe"));
    Hilfe_Uebersicht = AddCommand(this, Hilfe_Start, "Hilfe_Uebersicht", QStringLiteral("Einführung "), this,
                                  &THauptM::Hilfe_UebersichtClick);
    Handbuch = AddCommand(this, Hilfe_Start, "Handbuch", QStringLiteral("Handbuch öffnen"), this,
                          &THauptM::HandbuchClick);
    Hilfethemen = AddSubMenu(Hilfe_Start, "Hilfethemen", QStringLiteral("Hilfethemen"));
    struct HelpCommand {
        const char* name;
        const char* caption;
        int topic;
    };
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
        const int topic = command.topic;
        AddCommand(this, Hilfethemen, command.name, QString::fromUtf8(command.caption), this,
                   [this, topic] { HelpTopicClick(topic); });
    }

    Ueber_ZV = bar->addAction(QStringLiteral("Über ZELVARION"));
    Ueber_ZV->setObjectName(QStringLiteral("Ueber_ZV"));
    connect(Ueber_ZV, &QAction::triggered, this, &THauptM::Ueber_ZVClick);

    ApplyMenuVisibility();
    currentWindow = this;
    // Every run of the catalogue initialiser sets the menu's visibility.
    CatalogueServices().UpdateMainMenu = [] {
        if (THauptM* window = THauptM::Current()) window->ApplyMenuVisibility();
    };
    ScaleFormForDpi(*this);
}

THauptM::~THauptM()
{
    if (currentWindow == this) currentWindow = nullptr;
    delete ownOptionsForm;
}

THauptM* THauptM::Current() { return currentWindow; }

TOptionen* THauptM::OptionsForm()
{
    if (optionsForm) return optionsForm;
    if (!ownOptionsForm) ownOptionsForm = new TOptionen(this);
    return ownOptionsForm;
}

void THauptM::ApplyMenuVisibility()
{
    Risikolist->setVisible(RiskListMenuVisible);
    Entwicklerversion->menuAction()->setVisible(DeveloperMenuVisible);
}

// --- common entry steps -------------------------------------------------------

void THauptM::RunCatalogue()
{
    InitCatalogue();
    ApplyMenuVisibility();
}

bool THauptM::ClientModeLeft()
{
    LeaveClientMode();
    return !ClientModeFlag;
}

bool THauptM::AdministratorGranted()
{
    AdminRightFlag = false;
    AskAdminPassword();
    ApplyMenuVisibility();
    return AdminRightFlag;
}

bool THauptM::DeveloperModeOn(bool withMessage)
{
    if (DeveloperModeFlag) return true;
    if (withMessage) zv::ShowMessage("Nur im Entwicklermodus!");
    return false;
}

void THauptM::CaptionWithFolder(const QString& what)
{
    setWindowTitle(QStringLiteral("ZELVARION ") + (ArchiveModeFlag ? QStringLiteral("Archiv: ") : QStringLiteral("Aktuell: ")) +
                   what);
}

// --- Klienten -----------------------------------------------------------------

void THauptM::menuAnamClick() { RunCatalogue(); }

void THauptM::MenuDateiNeuClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    FactCheckModeFlag = false;
    CloseOpenClient();
    NewClientFlag = true;
    ReloadClientFlag = true;
    NewInterviewFlag = true;
    CaptionWithFolder(QStringLiteral("Erstbefragung anlegen"));
    Call(MainMenuTargets().StartNewClient);
}

void THauptM::MenuAnamOffnenClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    NewClientFlag = false;
    NewInterviewFlag = false;
    FactCheckModeFlag = false;
    Call(MainMenuTargets().OpenRecordSearch);
}

void THauptM::KlientenlistClick()
{
    RunCatalogue();
    NewClientFlag = false;
    if (!ClientModeLeft()) return;
    PlannerClientListModeFlag = true;
    PlannerTasksModeFlag = false;
    PlannerRiskListModeFlag = false;
    ReloadClientFlag = true;
    Call(MainMenuTargets().OpenClientOverview);
}

void THauptM::KatamlisteClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    PlannerTasksModeFlag = false;
    Call(MainMenuTargets().ResetBatchToolLayout);
    FollowUpListModeFlag = true;
    Call(MainMenuTargets().ShowFollowUpList);
}

void THauptM::RisikolistClick()
{
    RunCatalogue();
    NewClientFlag = false;
    if (!ClientModeLeft()) return;
    PlannerRiskListModeFlag = true;
    PlannerTasksModeFlag = false;
    PlannerClientListModeFlag = false;
    ReloadClientFlag = true;
    Call(MainMenuTargets().OpenRiskLoadList);
}

void THauptM::MenuTermineClick()
{
    RunCatalogue();
    NewClientFlag = false;
    if (!ClientModeLeft()) return;
    PlannerTasksModeFlag = true;
    PlannerClientListModeFlag = false;
    PlannerRiskListModeFlag = false;
    ReloadClientFlag = true;
    Call(MainMenuTargets().OpenTaskPlanner);
}

void THauptM::MenuAnamBeendenClick()
{
    zv::ShowMessage("Ende...");
    close();
}

void THauptM::menuAuswertungClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    if (!CurrentFileName.empty()) {
        NewClientFlag = false;
        NewInterviewFlag = false;
        Call(MainMenuTargets().OpenCaseWindow);
        return;
    }
    zv::ShowMessage("Wählen Sie zuerst eine Befragung aus!");
    NewClientFlag = false;
    NewInterviewFlag = false;
    FactCheckModeFlag = false;
    Call(MainMenuTargets().OpenRecordSearch);
}

// --- Statistiken --------------------------------------------------------------

void THauptM::MenuJahresstatClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    ReloadClientFlag = true;
    CaptionWithFolder(QStringLiteral("Auswertungen"));
    PlannerClientListModeFlag = false;
    PlannerTasksModeFlag = false;
    Call(MainMenuTargets().ShowCaseStatistics);
}

void THauptM::Eva_SummenClick()
{
    RunCatalogue();
    if (!AdministratorGranted()) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().OpenEvaluationDialog);
}

void THauptM::Eva_EffekteClick()
{
    if (!AdministratorGranted()) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().OpenEffectSizeDialog);
}

void THauptM::KorrelationenClick()
{
    RunCatalogue();
    if (!AdministratorGranted()) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().OpenCorrelationDialog);
}

// --- Datenqualität ------------------------------------------------------------

void THauptM::MenuQualitaetClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    ReloadClientFlag = true;
    CaptionWithFolder(QStringLiteral("Auswertungen"));
}

void THauptM::Faelle_im_VerzeichnisClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    PlannerTasksModeFlag = false;
    Call(MainMenuTargets().ResetBatchToolLayout);
    Call(MainMenuTargets().ShowCaseAssignmentCheck);
}

void THauptM::Vollstaendigkeit_im_VerzeichnisClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    NewClientFlag = false;
    ReloadClientFlag = true;
    Call(MainMenuTargets().ResetBatchToolLayout);
    Call(MainMenuTargets().ShowCompletenessCheck);
}

// --- Extras -------------------------------------------------------------------

void THauptM::VerzeichniswechselClick()
{
    CloseOpenClient();
    const bool toArchive = !ArchiveModeFlag;
    const fs::path target = StartFolder / (toArchive ? "Archiv" : "Aktuell");
    std::error_code ec;
    if (!fs::is_directory(target, ec)) fs::create_directory(target, ec);
    if (!fs::is_directory(target, ec)) {
        zv::ShowMessage("Das Verzeichnis \"" + target.string() + "\" kann nicht geöffnet werden.");
        return;
    }
    CurrentFolder = target;
    ArchiveModeFlag = toArchive;
    if (toArchive) {
        Verzeichniswechsel->setText(QStringLiteral("Zu den aktuellen Fällen wechseln"));
        setWindowTitle(QStringLiteral("ZELVARION 2.68 Archiv - Katamnese und Auswertung beendeter Fälle"));
    } else {
        Verzeichniswechsel->setText(QStringLiteral("Ins Archiv wechseln"));
        setWindowTitle(
            QStringLiteral("ZELVARION 2.68 Aktuell - Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung"));
    }
}

void THauptM::importClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    NewClientFlag = false;
    Call(MainMenuTargets().OpenImportDialog);
}

void THauptM::MenuExportClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    if (!AdministratorGranted()) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().ShowExportDialog);
}

void THauptM::ItemlisteClick()
{
    RunCatalogue();
    if (!ClientModeLeft()) return;
    if (!AdministratorGranted()) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    WriteItemList();
}

void THauptM::AnonymisierenClick()
{
    if (!ClientModeLeft()) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().ResetBatchToolLayout);
    Call(MainMenuTargets().OpenAnonymiseTool);
    AnonymiseModeFlag = true;
}

void THauptM::MenuOptionenClick()
{
    RunCatalogue();
    if (!AdministratorGranted()) return;
    TOptionen* form = OptionsForm();
    form->OpenOptionsDialog();
    zv::ExecModal(*form);
}

// --- developer sub-menu -------------------------------------------------------

void THauptM::EntwicklerversionClick()
{
    RunCatalogue();
    EnterDeveloperMode();
}

void THauptM::KonvertierungClick()
{
    if (!DeveloperModeOn(false)) return;
    ReloadClientFlag = true;
    setWindowTitle(QStringLiteral("ZELVARION Konvertierungen"));
    Call(MainMenuTargets().ResetBatchToolLayout);
}

void THauptM::FC_bestaetigenClick()
{
    if (!DeveloperModeOn(false)) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().RunAddFactCheck);
}

void THauptM::BeendigungenClick()
{
    if (!DeveloperModeOn(false)) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().RunGeneralConversion);
}

void THauptM::UmbenennenClick()
{
    if (!DeveloperModeOn(true)) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().OpenRenameTool);
}

void THauptM::Kind_TAT_rettenClick()
{
    if (!DeveloperModeOn(false)) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().RunTransferKvQuestionnaires);
}

void THauptM::T_WerteClick()
{
    if (!DeveloperModeOn(true)) return;
    ReloadClientFlag = true;
    NewClientFlag = false;
    Call(MainMenuTargets().OpenNormStatisticsDialog);
}

void THauptM::Entwicklermodus_beendenClick() { LeaveDeveloperMode(); }

// --- Hilfe --------------------------------------------------------------------

void THauptM::Hilfe_UebersichtClick() { ShowHelpTopic(0); }

void THauptM::HandbuchClick()
{
    zv::DesktopServices().OpenDocument(StartFolder / "Handbuch" / "ZELVARION Handbuch.pdf");
}

void THauptM::HelpTopicClick(int topic) { ShowHelpTopic(topic); }

std::string THauptM::AboutText()
{
    const std::string gap = "\n\n";
    std::string text =
        "ZELVARION unterstützt Sie bei der ressourcenorientierten und situativen Diagnostik, bei anamnestischen "
        "Befragungen, der Auswertung und Interpretation der Testergebnisse, der Erstellung von Therapieplänen, "
        "Risiko- und Prognoseeinschätzung, der Therapiedokumentation sowie beim Abfassen von Therapieberichten und "
        "therapeutischen Stellungnahmen." + gap;
    text += "Version: 2.68" + gap;
    text += "Systemvoraussetzungen:\n\n"
            "- System: Windows XP, 7, 8, 10, 11 oder höher; iOS ist mit Boot Camp oder Parallels Desktop möglich \n"
            "- Arbeitsspeicher: RAM 500 MB oder höher \n"
            "- Festplatte: mind. 50 MB freier Speicherplatz \n"
            "- Eingabe: Testeingabe über Touchscreen (z.B. Tablet) bequem möglich, für die Anamnese, Auswertung und "
            "Dokumentation wird eine Tastatur empfohlen " + gap;
    text += "ZELVARION benötigt Zugriff auf Laufwerk C. Installieren Sie ZELVARION nicht in den Programme-Ordner von "
            "Windows. Die Bildschirmauflösung sollte 1024 x 768 und die Schriftgröße 96 dpi betragen (entspricht den "
            "üblichen Einstellungen unter Windows). " + gap;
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

void THauptM::Ueber_ZVClick()
{
    NewClientFlag = false;
    if (!ClientModeLeft()) return;
    zv::ShowMessage(AboutText());
}
