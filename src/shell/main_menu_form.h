// The main window THauptM with the main menu and its command handlers.
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;
class TOptionen;

class THauptM : public QMainWindow {
    Q_OBJECT
public:
    explicit THauptM(QWidget* parent = nullptr);
    ~THauptM() override;

    // The options dialog the "Optionen" command shows (created once by the
    // main program; the window makes its own when none is given).
    void SetOptionsForm(TOptionen* form) { optionsForm = form; }
    TOptionen* OptionsForm();

    // Shows "Risikobelastung" while the offender option is on and the
    // developer sub-menu only in a developer build.
    void ApplyMenuVisibility();

    // The window shown while the program runs (for the catalogue's menu
    // update); null when there is none.
    static THauptM* Current();

    // --- command handlers ---------------------------------------------------
    void menuAnamClick();
    void MenuDateiNeuClick();
    void MenuAnamOffnenClick();
    void KlientenlistClick();
    void KatamlisteClick();
    void RisikolistClick();
    void MenuTermineClick();
    void MenuAnamBeendenClick();
    void menuAuswertungClick();
    void MenuJahresstatClick();
    void Eva_SummenClick();
    void Eva_EffekteClick();
    void KorrelationenClick();
    void MenuQualitaetClick();
    void Faelle_im_VerzeichnisClick();
    void Vollstaendigkeit_im_VerzeichnisClick();
    void VerzeichniswechselClick();
    void importClick();
    void MenuExportClick();
    void ItemlisteClick();
    void AnonymisierenClick();
    void MenuOptionenClick();
    void EntwicklerversionClick();
    void KonvertierungClick();
    void FC_bestaetigenClick();
    void BeendigungenClick();
    void UmbenennenClick();
    void Kind_TAT_rettenClick();
    void T_WerteClick();
    void Entwicklermodus_beendenClick();
    void Hilfe_UebersichtClick();
    void HandbuchClick();
    void HelpTopicClick(int topic);
    void Ueber_ZVClick();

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

private:
    // The common entry steps of the commands.
    void RunCatalogue();
    bool ClientModeLeft();
    bool AdministratorGranted();
    bool DeveloperModeOn(bool withMessage);
    void CaptionWithFolder(const QString& what);

    TOptionen* optionsForm = nullptr;
    TOptionen* ownOptionsForm = nullptr;
};
