// The master-data dialog's right-click help: one text for each label that has
// one.
#include <string>
#include <utility>

#include "help/help_table.h"
#include "shell/master_data.h"

// Takes the object name of the control that was right-clicked and returns its help text as a
// string of its own. The one name whose text lies in the general help table is dealt with first;
// every other name is looked up in the local list. The name must match exactly, including upper
// and lower case, so renaming a label in the dialog without renaming it here makes its help
// disappear with no error.
std::string MasterDataContextHelp(const std::string& control)
{
    // Built once at the first call and then shared by all later ones; the entries only point to
    // string literals, which last as long as the program. The pieces of a text in neighbouring
    // quotes are joined without anything between them, so each piece needs its own space at the
    // end where a word ends. Line ends in the source do not show; a break in the shown text needs
    // "\n", as in the text for Label17. The order of the entries does not matter as long as no
    // name occurs twice.
    static const std::pair<const char*, const char*> texts[] = {
        {"Label_Datum", "Wird bei Klick automatisch auf das aktuelle Datum gesetzt, kann aber manuell geändert werden."},
        {"L_Ort", "Die Auswahl an Orten entspricht Ihren Vorgaben in den nutzerdefinierten Optionen."},
        {"L_Setting", "In ZELVARION wird grundsätzlich zwischen ambulanter und stationärer bzw. intramuraler "
                      "Behandlung unterschieden."},
        {"L_Delikt", "Die Auswahl entspricht Ihren Vorgaben in den nutzerdefinierten Optionen, falls Sie die Angaben "
                     "zur Kriminalität in den Optionen aktiviert haben. "},
        {"L_Vorgespraeche",
         "Hier können Sie die Zahl der Vorgespräche mit dem Klienten eintragen, bevor Sie begonnen haben, einen "
         "ZV-Datensatz für ihn/sie einzurichten und die Termin in ZELVARION dokumentiert haben. Die Zahl der "
         "Vorgespräche wird in der Jahresstatistik für das Jahr des Therapiebeginns berücksichtigt."},
        {"Label17",
         "Unter dieser Kennzeichnung speichert ZELVARION die Befragung im Ordner \"Aktuell\" (bzw. \"Archiv\"). Die "
         "Anzeige ist rein zu Ihrer Information gedacht, Sie können den Dateinamen nicht editieren. Er besitzt "
         "folgende Struktur:\n\n"
         "ZV-Nr. + Geschlecht + Nr. der Befrag + Therapieform + Setting + Ort + „.ani“ \n\n"
         "Beispielweise steht \"011m3ebb.ani“ für Ihren elften Klienten, der männlich ist, zum dritten Mal befragt, "
         "die letzte Zeit in ambulanter Einzeltherapie in Berlin betreut wurde. Das Kürzel „b“ für den Ort entspricht "
         "dabei den Abkürzungen für die Ausführungsorte, die Sie in den nutzerdefinierten Einstellungen festgelegt "
         "haben. Ab der zehnten Zwischenbilanz wird die Nummer der Befragung durch einen Buchstaben in "
         "alphabetischer Reihenfolge dargestellt, um die Struktur und Stelligkeit des Datensatzkennzeichens zu "
         "erhalten. "},
        {"Label_Anamnum",
         "Fortlaufende Nummer bei wiederholter Befragung. Die Erstbefragung automatisch mit \"0\" codiert. Die erste "
         "Zwischenbilanz mit \"1\" usw. ZELVARION schlägt beim Anlagen einer neuen Befragung automatisch die "
         "nächsthöhere Befragungsnummer vor und prüft, ob die Nummer bereits einmal verwendet wurde."},
        {"Label_Probandnr",
         "Die ZELVARION-Nummer (ZV-Nr.) begleitet diesen Klienten oder Probanden sein \"ganzes Leben in ZELVARION\": "
         "sie kann dreistellig (000…999) oder vierstellig (0000…9999) sein. Empfehlenswert ist es, zunächst mit der "
         "Vergabe von dreistelligen Nummern zu beginnen. Sollten Sie diese - mit dem 1001. Klienten - ausgeschöpft "
         "haben, können Sie zur Vergabe von vierstelligen Nummern wechseln. ZELVARION gibt die Nummern nicht "
         "automatisch vor, prüft aber, ob sie bereits einmal verwendet wurde, um Doppelungen zu vermeiden."},
        {"Label_Bearbeiter",
         "Hier können Sie Ihren Namen oder Ihr Kürzel eintragen. Er erscheint dann in dieser Form in den von "
         "ZELVARION erstellten \"Berichten\" und in der Klientenübersicht. Der Eintrag erweist sich als besonders "
         "hilfreich, wenn Sie in einem Team oder einer Gemeinschaftspraxis arbeiten. Die Geschlechtszugehörigkeit "
         "und Geschlechtsidentität des Therapeuten wird lediglich erfaßt, um Items zum Behandlungsverlauf "
         "gendergerecht zu formulieren, es hat für die Auswertung keine Bedeutung."},
        {"Label_Fallstatistik", "Wenn Sie die Aufnahme in die \"Jahresstatistik\" bejahen, wird dieser Fall als "
                                "\"aktiv\" in der Jahresstatistik ausgewertet."},
        {"Label_Gestorben",
         "Tragen Sie hier das Todesjahr des Klienten ein, falls er im Laufe der Therapie verstirbt. Der Eintrag "
         "erfolgt in der Erstbefragung und wird automatisch in die nachfolgenden Datensätze des Klienten übernommen. "
         "Damit registriert Zelvarion, daß der Klient verstorben ist, und mahnt im \"Terminplaner\" keine weiteren "
         "Befragungen mehr an."},
        {"Label_Geschlecht",
         "Die Eintragung der Geschlechtszugehörigkeit orientiert sich an den amtlichen Vorgaben auf der "
         "Geburtsurkunde und meint das biologische Geschlecht - unter \"divers\" ist hier die biologische "
         "Intersexualität zu verstehen, also Personen, die sich nicht eindeutig dem männlichen oder weiblichen "
         "Geschlecht zuordnen lassen - dies betrifft ca. 0.2% der Bevölkerung (Prävalenz) oder 0.007% der "
         "Neugeborenen (Inzidenz); als \"divers\" gelten auch Personen, bei denen der standesamtliche Eintrag zum "
         "Geschlecht fehlt. Unter \"nonbinär\" werden hier alle Spielarten für Geschlechtsidentitäten aus dem "
         "Transgender-Spektrum zusammengefaßt (z.B. transgender, queer, fluid, pangender, bigender, demigender, "
         "agender, abinär), und zwar unabhhängig von einer diversen Geschlechtszuschreibung. Davon zu unterscheiden "
         "ist „transsexuell“ als Bezeichnung für Personen, die binär von Frau zu Mann oder von Mann zu Frau wechseln "
         "- diese Kennzeichnung kann also für Personen mit der Geschlechtszuschreibung \"divers\" nicht vergeben "
         "werden; in Zelvarion beschreibt die binäre Geschlechtszugehörigkeit von Transsexuellen stets das "
         "ursprüngliche biologische Geschlecht, so meint z.B. die ZV-Codierung \"männlich transsexuell\" eine "
         "sogenannte \"transFrau\". Die Angaben zur Geschlechtszugehörigkeit und zur Geschlechtsidentität werden "
         "berücksichtigt in der Anamnese zum Therapieverlauf (VS, VF, FS, T, N), im Steckbrief, in der Synopse, in "
         "der Übersicht zur sexuellen Orientierung sowie in den Textvorschlägen der Berichte. Bei nonbinären "
         "Personen erscheint in der Bildschirmkopfzeile ein Sternchen an der Fallbezeichnung, zwei Sternchen "
         "erscheinen bei transsexuellen Probanden. "},
        {"L_Form",
         "Die Auswahl an Therapieformen entspricht Ihren Vorgaben in den nutzerdefinierten Optionen. Nicht ändern "
         "können Sie \"Beendigung\", \"Katamnese\" und \"Kontrollgruppe\". Erstbefragungen werden grundsätzlich in "
         "Form von \"Einzelgesprächen\" o.ä. angelegt, es sei denn der Proband gehört zur \"Kontrollgruppe\", d.h. "
         "nimmt an keiner therapeutischen Behandlung teil. Wenn der Klient nach der Aufnahme beispielsweise eine "
         "therapeutische Gruppe besucht, legen Sie eine erste Zwischenbilanz an, in der Sie die zutreffende "
         "Therapieform markieren können."},
    };
    // This text is taken from the shared help table by its position, so an entry inserted or moved
    // there must be followed up in these two indexes. As the check stands before the search, an
    // entry for FS_Oeffnen added to the list above would never be used.
    if (control == "FS_Oeffnen") return HelpTable[1][8];
    // A plain search from the top, at most one pass over a short list for each right click. The
    // reference avoids copying the pairs. If a name were entered twice, the first text would win
    // and the second would never show.
    for (const auto& [name, text] : texts) {
        // Compares the characters, not the addresses, because one side is a std::string.
        // "Label_Datum" therefore finds the first entry wherever the caller's string came from,
        // while "label_datum" finds none.
        if (control == name) return text;
    }
    // A control without a help text gives an empty string and no error, so the caller can tell by
    // empty() that there is nothing to show. An empty control name ends here as well, since no
    // entry has an empty name.
    return {};
}
