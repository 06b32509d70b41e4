// Tab through every window of the program as its start-up leaves it: the
// first stops of each follow the order in which its controls are listed
// for it, a column or a panel whole before the next, a radio group once.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QTest>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"

namespace programtest {
namespace {

constexpr std::size_t StopsChecked = 8;

// The window's first Tab stops in the chain it gets when it shows, hidden
// and disabled ones too, so that what other tests left open or ticked does
// not matter: a radio group is one stop, named by its first button; a
// control without a name is none of the form's own.
std::vector<std::string> FirstStops(QDialog& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.hide();
    std::vector<std::string> stops;
    std::set<const QButtonGroup*> groups;
    for (QWidget* w = window.nextInFocusChain(); w != &window && stops.size() < StopsChecked; w = w->nextInFocusChain()) {
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const QButtonGroup* group = button != nullptr ? button->group() : nullptr;
        if (group != nullptr && group->exclusive()) {
            if (!groups.insert(group).second) continue;
        } else if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() != nullptr) {
            continue;
        }
        if (w->objectName().isEmpty()) continue;   // none of the form's own controls
        stops.push_back(w->objectName().toStdString());
    }
    return stops;
}

TEST_F(ProgramFormsTest, TabRunsThroughEveryWindowInTheOrderOfItsControls)
{
    using Stops = std::vector<std::string>;
    const std::map<std::string, Stops> expected = {
        {"Optionen",
         {"Abbrechen", "Speichern", "Opt_Krimi_Version", "Opt_ZV_Sound", "Opt_ZV_Widerspruch", "Opt_ZV_Akutmodi",
          "Benutzer_PW", "Experten_PW"}},
        // The answers first (then the language choice and the buttons).
        {"Anam_Eingabe",
         {"Einfach_0", "Mehrfach_0", "Mehrfach_1", "Mehrfach_2", "Mehrfach_3", "Mehrfach_4", "Mehrfach_5",
          "Mehrfach_6"}},
        // The person, the interview, then the treatment beside them, then
        // the therapist (the dialog's table).
        {"StammData",
         {"Name_Proband", "Vorname", "Geburtstag", "Geburtsort", "Prob_m", "Proband_nr", "Prob_non", "Prob_trans"}},
        {"Themenauswahl",
         {"Thema_H", "Thema_F", "Thema_B", "Thema_Z", "Thema_S", "Thema_G", "Thema_Y", "Thema_KA"}},
        {"Datensatz_suchen",
         {"Such_Name_Eingabe", "Suchen", "CB_Filter", "Auswahl_mann", "Auswahl_weib", "Auswahl_div", "Auswahl_Ende",
          "Auswahl_Katam"}},
        {"Anam_bearbeiten",
         {"Befrag_0", "Stammdaten_bearbeiten", "Themen_bearbeiten", "Tests_bearbeiten", "Therapeutensicht_bearbeiten",
          "Auswertung_starten", "Synopse", "Therapieplan"}},
        {"testauswahl", {"Bat_A_O", "KV_S", "KV_S_1", "KV_S_2", "KV_S_3", "KV_S_4", "KV_S_5", "KV_S_6"}},
        {"testdarbietung",
         {"Antwort_0", "Antwort_1", "Antwort_2", "Antwort_3", "Zurueck", "Abbrechen", "Hilfe", "Weiter"}},
        // The therapist's column, then the column of the other ratings.
        {"Therapeut",
         {"Thema_VF", "Katam_T", "Katam_N", "Thema_FS", "FC_All", "FC_Krim", "FC_GLM", "KV_SAS_F"}},
        // Each area whole: its choice, then its grid.
        {"Einzelfallauswertung",
         {"RB_RDQ", "Tabelle_Tests", "RB_Anam_SB", "Tabelle_Anam", "RB_Prognose_SB", "Tabelle_Prognose", "CB_Diff",
          "CB_Diff_last"}},
        {"Bericht",
         {"Bericht_Anzeige", "RB_1", "CB_Setting", "CB_Anam", "CB_Tests", "CB_Deli", "CB_Prognose", "CB_Verlauf"}},
        {"Terminprotokoll",
         {"RB_Therapieplan_ja", "Datum", "RB_ambulant", "RB_Ort_1", "RB_Einzel", "Klienten_wieviele", "Klienten_wer",
          "RB_Teilnahme_Klient_ja"}},
        {"Synopse", {"RB_Zusammenfassung", "B_Hilfe", "Speichern", "Beenden", "Syn_Tabelle"}},
        // The renaming inputs, the row of buttons from the left, the
        // results beside them (here before them, where the round began).
        {"Vollstaendigkeitpruefen",
         {"Ergebnisse", "Startzeichen", "Startzahl", "Abbrechen", "B_Hilfe", "Start_Umbenennen", "Start_Katamliste",
          "Start_Anonymisieren"}},
        {"Groupstat",
         {"Pairedmatch", "Kurzform", "pm_list", "ZV_Code", "Abbrechen", "Hilfe", "Start", "Start_Summen"}},
        // Down each column of the data box.
        {"Datenexport",
         {"CB_RDQ_Tests", "CB_SBW", "CB_DIM", "CB_SSW", "CB_RDQ_Anam_SB", "CB_RDQ_Anam_FB", "CB_Item", "CB_Item_RD"}},
        {"Import", {"RB_0", "OK", "Abbrechen", "Hilfe"}},
        {"Fallstat",
         {"Basis_Alle", "Basis_aktiv", "Basis_Jahr", "Referenzjahr", "StringGrid_Fallstat", "OK", "Fehler_Anzeigen",
          "KL_Anzeigen"}},
        {"Terminplaner", {"B_Hilfe", "Starten", "Beenden", "Termine"}},
    };
    std::set<std::string> seen;
    for (QDialog* dialog : mainWindow->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        const std::string name = dialog->objectName().toStdString();
        SCOPED_TRACE(name);
        const auto it = expected.find(name);
        if (it == expected.end()) {
            ADD_FAILURE() << "no Tab order listed for this window";
            continue;
        }
        seen.insert(name);
        EXPECT_EQ(FirstStops(*dialog), it->second);
    }
    EXPECT_EQ(seen.size(), expected.size());
}

} // namespace
} // namespace programtest
