// The German help texts, one table row per entry.
#include "help/help_table.h"

namespace {

// One help entry as it stands in the source. Topic and Entry say which slot of HelpTable it fills,
// and RowText builds the stored string from the other three members. The rows are initialised by
// position, so reordering the members or inserting one in the middle shifts the meaning of every
// row below. A slot should have one row only: with two, FillHelpTexts would keep the last while
// GermanHelpEntry would return the first, and the two would disagree.
struct THelpRow {
    // First index into HelpTable, which runs from 0 to 16. The rows use neither 0, whose
    // paragraphs FillHelpTexts writes directly, nor 14, which has no entries. A new topic would
    // need a wider table, a longer TopicTitles and a wider range in the validity check of the
    // display functions.
    std::int32_t Topic;
    // Second index, 1 to 11. Slot 0 holds the title, and because the rows are stored after the
    // titles, a row with 0 would replace it. The numbers run on from 1 within a topic; a gap would
    // show as an extra empty paragraph in the topic display. Topics 7 and 16 already use all
    // eleven slots.
    std::int32_t Entry;
    // RowText makes a std::string of this pointer, so a row has to give a real literal here. It
    // must not contain three blanks in a row, because the display ends the heading at the first
    // such run. The umlauts are decoded as UTF-8 when the display is computed, so the literals
    // have to be compiled as UTF-8.
    const char* Heading;   // nullptr: topic 0's plain paragraphs and the titles
    // The words "Tipp:" and "Achtung:" in here are coloured by an exact search, so spelling,
    // capitals and colon matter, and two of them need at least one character between them. Three
    // blanks in the body of an unmarked row would turn everything before them into a heading. If a
    // body names a later heading of its topic followed by a blank, the bold range of the topic
    // display lands on that mention: entry 1 of topic 6 does this with the heading of entry 9.
    const char* Body;
    // Decides whether RowText puts three blanks after the heading. Those blanks are the sole sign
    // by which the display recognises a heading, so with false it finds none and adds no heading
    // range. Highlighted words in the body are coloured either way.
    bool HeadingMark;      // false: the first line is shown like body text
};

// Named values for HeadingMark, so that the end of a long row tells how its first line is shown.
constexpr bool Mark = true;
// Used by the rows 3/6, 6/1 and 6/10. The test of the bold headings lists the same three as
// exceptions, so a change here has to be made there as well.
constexpr bool NoMark = false;

// clang-format off
constexpr THelpRow HelpRows[] = {
    // --- topic 1 -----------------------------------------------------------
    {1, 1, "Neuer Klient", "Über das Menü \"Klienten\" und \"Neuer Klient\" legen Sie die Erstbefragung eines Klienten an. Zuerst erfassen Sie die Stammdaten; mit \"Übernehmen\" wird die Befragung gespeichert und das Bearbeitungsfenster geöffnet.", Mark},
    {1, 2, "Die Stammdaten", "Zu den Stammdaten gehören Name, Geburtsdatum, Geschlecht, ZV-Nummer, Befragungsnummer, Setting, Ausführungsort, Therapieform und Deliktgruppe. Fehlt beim Speichern eine Pflichtangabe, wird ihre Beschriftung rot markiert. Tipp: Zu vielen Beschriftungen zeigt ein Rechtsklick einen Hinweis.", Mark},
    {1, 3, "Besonderheiten in den Stammdaten der Erstbefragung", "Nur in der Erstbefragung werden die persönlichen Angaben des Klienten vollständig erfasst; spätere Befragungen übernehmen sie. Änderungen an Name oder Geburtsdatum nehmen Sie deshalb in der Erstbefragung vor.", Mark},
    {1, 4, "Kontrollgruppe", "Befragungen von Personen einer Kontrollgruppe werden mit der Therapieform \"Keine Therapie (KG)\" angelegt; das Bearbeitungsfenster nennt sie \"Kontrollgruppe (keine Therapie)\". Sie gehen in die Gruppenstatistik ein; die Fall- und Jahresstatistik zählt sie in einer eigenen Zeile \"Kontrollgruppe\".", Mark},
    {1, 5, "Beendigung", "Zum Ende der Therapie legen Sie eine Befragung mit der Therapieform \"Beendigung\" an. Sie schließt den Behandlungsverlauf ab und ist die Grundlage für die Katamnese.", Mark},
    {1, 6, "Katamnese", "Nachbefragungen nach dem Ende der Therapie legen Sie als neue Befragung mit der Therapieform \"Nachbefragung\" an. Tipp: Hat der Klient bereits eine Befragung zur Beendigung, ist \"Nachbefragung\" für jede weitere Befragung schon gewählt.", Mark},
    {1, 7, "Das Datensatzkennzeichen", "Aus ZV-Nummer, Geschlecht, Befragungskennung, Therapieform, Setting und Ausführungsort bildet ZELVARION das Kennzeichen der Befragung, das zugleich der Dateiname ist. Es wird nach jeder Änderung der Stammdaten neu gebildet.", Mark},
    {1, 8, "Weitere Angaben zum Fall", "Ist \"Weitere Angaben zum Fall\" angekreuzt, öffnet sich nach dem Speichern der Fragebogen zu den Falldaten (Thema FS). Tipp: Diese Angaben können Sie auch später im Bearbeitungsfenster ergänzen.", Mark},
    // --- topic 2 -----------------------------------------------------------
    {2, 1, "Einführung", "Im Fenster \"Befragung suchen und öffnen\" finden Sie alle Befragungen des aktuellen Verzeichnisses. Sie können nach Name, ZV-Nummer und weiteren Merkmalen suchen und die gewählte Befragung öffnen.", Mark},
    {2, 2, "Angaben zur Vollständigkeit der Befragung", "Zu jedem Treffer stehen die Zahl der Terminprotokolle (ZV), die bearbeiteten Anteile von Anamnese und Tests in Prozent, die Zahl der Themen des Therapieplans (TZ) und die bearbeiteten Anteile von Angaben zum Fall (FS), Behandlungsverlauf (VF), Fehlercheck (FC) und Fremdbildern (FB). So erkennen Sie auf einen Blick, wo noch Angaben fehlen.", Mark},
    {2, 3, "Filter", "Ist \"Filter\" angekreuzt, schränken Sie die Suche ein, zum Beispiel nach Geschlecht, Therapieform oder Setting, auf die Erstbefragung (\"Beginn\") oder die letzte Befragung (\"letzte Befr\"), auf die Klienten der Jahresstatistik oder nach der Farbampel. Tipp: Ohne Suchbegriff werden alle Befragungen angezeigt, die den Filtern entsprechen.", Mark},
    {2, 4, "Löschen", "Eine Befragung wird erst nach einer Sicherheitsabfrage gelöscht. Achtung: Gelöschte Befragungen lassen sich nicht wiederherstellen.", Mark},
    {2, 5, "Fall archivieren", "Abgeschlossene Fälle verschieben Sie mit \"Fall archivieren\" in das Archiv; im Archiv holt \"Fall reaktivieren\" sie zurück. Archivierte Fälle bleiben für Katamnese und Auswertung erhalten.", Mark},
    {2, 6, "Öffnen", "\"Öffnen\" lädt alle Befragungen des Klienten und zeigt die gewählte im Bearbeitungsfenster. Ist die Option \"Widersprüche anzeigen\" eingeschaltet, werden dabei typische Widersprüche gemeldet.", Mark},
    {2, 7, "Neue Befragung anlegen", "Für einen vorhandenen Klienten legen Sie hier eine weitere Befragung an, etwa eine Zwischenbilanz, die Beendigung oder eine Katamnese. Die Stammdaten werden aus der Erstbefragung übernommen.", Mark},
    // --- topic 3 -----------------------------------------------------------
    {3, 1, "Themenauswahl", "Wählen Sie die Themen der Anamnese, die der Klient beantworten soll. \"Screening: Kurzform\" beschränkt die Befragung auf die wichtigsten Fragen. Tipp: Ist \"Tests und Checks\" angekreuzt, öffnet \"OK\" statt der Anamnese die Testauswahl.", Mark},
    {3, 2, "Steuerung des Ablaufes der Anamnese", "Die Fragen werden einzeln nacheinander gezeigt. Mit \"Weiter\" wird die Antwort geprüft und gespeichert, mit \"Zurück\" gelangen Sie zur vorigen Frage. Die Befragung kann jederzeit unterbrochen und später fortgesetzt werden.", Mark},
    {3, 3, "Fenster zur Beantwortung der Fragen", "Oben steht die Frage, darunter die Antwortmöglichkeiten und, wo nötig, Felder für ergänzende Angaben. Im Klientenmodus sind die Funktionen des Therapeuten ausgeblendet.", Mark},
    {3, 4, "Antwortmöglichkeiten", "Je nach Frage wählen Sie eine Antwort, mehrere Antworten, tragen eine Zahl ein oder schreiben eine freie Angabe. Eine Zahl außerhalb des erlaubten Bereichs wird rot markiert.", Mark},
    {3, 5, "Besonderheiten bei einzelnen Anamnesefragen", "Manche Fragen erscheinen nur, wenn eine frühere Antwort sie betrifft, etwa die Fragen zu Kindern. Achtung: Wird eine frühere Antwort geändert, können dadurch Fragen entfallen.", Mark},
    {3, 6, "Fragen zur persönlichen Bedeutung des jeweiligen Themas (GLM-Fragen)", "Am Ende vieler Themen wird gefragt, wie wichtig das Thema dem Klienten persönlich ist. Diese Angaben gehen in die Einschätzung der Grundbedürfnisse ein.", NoMark},
    // --- topic 4 -----------------------------------------------------------
    {4, 1, "Einführung", "Die Tests und Checklisten beschreiben das Verhalten des Klienten in typischen Situationen. Jede Aussage wird auf einer vierstufigen Skala nach ihrer Häufigkeit beantwortet.", Mark},
    {4, 2, "Testbatterien", "Eine Testbatterie stellt die passenden Tests für eine Klientengruppe zusammen, zum Beispiel für Klienten mit oder ohne Kinder. Tipp: Die Auswahl einer Batterie lässt sich danach von Hand ergänzen.", Mark},
    {4, 3, "Testauswahl", "Kreuzen Sie die Tests an, die bearbeitet werden sollen. Hinter jedem Test steht, zu welchem Anteil er bereits beantwortet ist.", Mark},
    {4, 4, "Screening", "Das Screening ist eine verkürzte Testfolge für einen ersten Überblick. Es ersetzt nicht die vollständigen Tests.", Mark},
    {4, 5, "Klientenmodus", "Im Klientenmodus kann der Klient die Tests selbst bearbeiten; die Funktionen des Therapeuten sind ausgeblendet. Achtung: Der Klientenmodus wird nur mit dem Benutzer-Passwort wieder verlassen.", Mark},
    {4, 6, "Zur Beantwortung der Testfragen", "Jede Aussage wird einzeln gezeigt. Klicken Sie auf die Antwort, die am besten zutrifft; danach erscheint die nächste Aussage.", Mark},
    {4, 7, "Korrekturen", "Mit \"Zurück\" kehren Sie zur vorigen Aussage zurück und können die Antwort ändern. Bereits gespeicherte Antworten bleiben erhalten, bis sie geändert werden.", Mark},
    {4, 8, "Sprache wechseln", "Vor und während der Darbietung lässt sich die Sprache der Aussagen wechseln. Die Antworten bleiben dabei erhalten.", Mark},
    // --- topic 5 -----------------------------------------------------------
    {5, 1, "Navigation", "Im Fallarbeitsfenster wählen Sie oben die Befragung des Klienten, mit der Sie arbeiten wollen. Die Schaltflächen führen zu Anamnese, Tests, Auswertung und Dokumentation.", Mark},
    {5, 2, "Was können Sie im Fallarbeitsfenster tun?", "Sie können die Stammdaten bearbeiten, die Anamnese fortsetzen, Tests durchführen, die Therapeutensicht erfassen, Termine protokollieren, Therapiepläne und Berichte erstellen und die Ergebnisse auswerten.", Mark},
    {5, 3, "Farbampeln und Steckbrief", "Die linke Farbampel zeigt, ob konkrete Rückfallhinweise vorliegen, die rechte die Einschätzung der Rückfallgefährdung durch den Therapeuten/Beurteiler. Ein Klick auf die Farbampeln zeigt den ZELVARION Steckbrief: in der Version für Straftäter zuerst das Anlaßdelikt der Erstbefragung, dann Lebenssituation, Verhaltens-, Bewältigungs- und Kompensationsmuster der gewählten Befragung und die Einschätzung der subjektiven Gefährlichkeit. Im Klientenmodus sind die Farbampeln und die Risikostufen RBI und DRP ausgeblendet. Tipp: Die Ampeln werden nach jeder Änderung neu berechnet.", Mark},
    // --- topic 6 -----------------------------------------------------------
    {6, 1, "Einführung", "In der Therapeutensicht ergänzen Sie die Selbstauskunft des Klienten um Ihre eigene Einschätzung. Sie können den Fehlercheck durchführen, Fremdbilder erfassen oder über die Anamnese-Inspektion die Antworten des Klienten durchsehen.", NoMark},
    {6, 2, "Behandlungsverlauf aus Therapeutensicht (VF)", "Hier beurteilen Sie den Verlauf der Behandlung seit der letzten Befragung. Die Angaben gehen in die Zwischenbilanz ein.", Mark},
    {6, 3, "Beendigung (T)", "Zum Abschluss der Therapie beurteilen Sie Erfolg und Stand der Behandlung. Diese Angaben sind die Grundlage der Katamnese.", Mark},
    {6, 4, "Katamnese-Nachbefragung (N)", "Der Katamnesebogen erfasst die Entwicklung des Klienten nach dem Ende der Therapie, zum Beispiel erneute Straftaten oder Behandlungen.", Mark},
    {6, 5, "Angaben zum Fall (FS)", "Hier tragen Sie Angaben zum Fall ein, die nicht vom Klienten stammen, etwa aus Akten oder Berichten.", Mark},
    {6, 6, "Fehlercheck (FC)", "Im Fehlercheck prüfen Sie die Angaben des Klienten anhand Ihrer Kenntnis des Falles: stimmig, unstimmig oder ohne Beleg. Unstimmige Angaben können Sie korrigieren. Tipp: Die Auswertung zeigt Selbstbild und geprüfte Angaben nebeneinander.", Mark},
    {6, 7, "Fremdbilder (FB)", "Fremdbilder sind Tests, die Sie oder Angehörige über den Klienten ausfüllen. Im Klientenmodus sind sie nicht zugänglich.", Mark},
    {6, 8, "Einschätzung der Primärmotive des Klienten (GLM)", "Hier schätzen Sie ein, welche Grundbedürfnisse für den Klienten im Vordergrund stehen. Die Einschätzung ergänzt die GLM-Fragen der Anamnese.", Mark},
    {6, 9, "Anamnese-Inspektion", "Die Inspektion zeigt die Antworten des Klienten Frage für Frage, ohne sie zu verändern. Achtung: Änderungen sind nur im Fehlercheck möglich.", Mark},
    {6, 10, "Sexualdelinquenz (MSI)", "Die Ergebnisse des Multiphasic Sex Inventory werden hier übertragen und gehen in die Auswertung der Sexualdelinquenz ein.", NoMark},
    // --- topic 7 -----------------------------------------------------------
    {7, 1, "ZELVARION-Philosophie für die Auswertung", "ZELVARION betrachtet Ressourcen und Defizite gemeinsam und situationsbezogen. Nicht einzelne Werte, sondern ihr Zusammenspiel gibt Hinweise für die Therapie.", Mark},
    {7, 2, "Der Ressourcen-Defizite-Quotient (RDQ)", "Der RDQ setzt die Ressourcen eines Bereichs ins Verhältnis zu seinen Defiziten. Er reicht von 0 bis 200; 100 bedeutet ein ausgeglichenes Verhältnis, Werte über 100 zeigen ein Übergewicht der Ressourcen, Werte unter 100 ein Übergewicht der Defizite.", Mark},
    {7, 3, "Das Auswertungs-Cockpit", "Das Cockpit zeigt die Ergebnisse der gewählten Befragung in Tabellen und einer Grafik. Vergleichsgruppe und Bezugszeitpunkt wählen Sie rechts, sobald \"T-Werte\" angekreuzt ist.", Mark},
    {7, 4, "Auswertung der Tests und Checklisten", "Für jeden Test werden Ressourcen- und Defizitanteile, RDQ, Dimensionen und Stärken-Schwächen-Verteilungen berechnet. Tipp: Ein Klick auf eine Zeile zeigt die Einzelheiten.", Mark},
    {7, 5, "Auswertung der Anamneseangaben", "Die Angaben der Anamnese werden je Thema als Ressource, Defizit oder neutral eingestuft und zu einem RDQ des Themas zusammengefasst.", Mark},
    {7, 6, "Prognoseschätzungen", "Aus Anamnese und Tests werden Prognoseskalen und der Risikobelastungsindex berechnet. Achtung: Die Schätzungen ersetzen keine fachliche Prognosebegutachtung.", Mark},
    {7, 7, "Optionen „DiffBase“, „DiffLast“ und „SB - FB“", "\"DIFFBase\" zeigt die Veränderung gegenüber der Erstbefragung, \"DIFFLast\" gegenüber der vorigen Befragung und \"SB - FB\" den Unterschied zwischen Selbstbild und Fremdbild.", Mark},
    {7, 8, "Option „T -Werte“", "Mit dieser Option werden die Ergebnisse als T-Werte gegenüber der gewählten Vergleichsgruppe gezeigt. Werte zwischen 40 und 60 liegen im mittleren Bereich.", Mark},
    {7, 9, "Option „AKUT“", "Die Option ersetzt die Tabellen der Tests und der Anamnese durch ein Diagramm der Termine eines Zeitraums (\"von\" und \"bis\"): für jeden Termin mit einem persönlichen Eindruck oder einem Ereignis einen Balken mit dem Eindruck auf der Skala des RDQ, dazu den Mittelwert, eine Trendlinie und die Ereignisse. \"ipsativ\" zeigt die Abweichungen vom Mittelwert. Ereignisse, für deren Beschriftung der Platz nicht reicht, werden unter dem Diagramm gezählt; ihre Texte zeigt der Hinweis des Diagramms.", Mark},
    {7, 10, "Ergebnisse protokollieren", "Die Auswertung wird als Dokument im Ordner \"Auswertungen\" gespeichert und kann in Berichte übernommen werden.", Mark},
    {7, 11, "Drucken", "Die Auswertung wird im Querformat gedruckt. Wählen Sie im Druckdialog den Drucker aus.", Mark},
    // --- topic 8 -----------------------------------------------------------
    {8, 1, "Einführung, Kompakt", "Die Synopse stellt die Themen eines Falles über alle Befragungen hinweg zusammen. Die Ansicht \"Kompakt\" zeigt nur die wichtigsten Merkmale.", Mark},
    {8, 2, "Komplett", "Die vollständige Ansicht zeigt alle erfassten Merkmale der Befragungen.", Mark},
    {8, 3, "Lebenslauf", "Der Lebenslauf fasst die biografischen Angaben des Klienten in zeitlicher Reihenfolge zusammen.", Mark},
    {8, 4, "GLM", "Hier sehen Sie die Einschätzungen der Grundbedürfnisse aus Sicht des Klienten und des Therapeuten.", Mark},
    {8, 5, "FS - Weitere Angaben zum Fall", "Die Angaben zum Fall aus Akten und Berichten werden hier zusammengestellt.", Mark},
    {8, 6, "Übergang", "Der Übergang zeigt die Lage des Klienten beim Wechsel zwischen stationärer und ambulanter Behandlung.", Mark},
    {8, 7, "Verlauf", "Der Verlauf zeigt, wie sich die Merkmale von Befragung zu Befragung verändert haben.", Mark},
    {8, 8, "Beendigung", "Hier stehen die Angaben zum Abschluss der Therapie.", Mark},
    {8, 9, "MSI", "Die Ergebnisse des Multiphasic Sex Inventory im Überblick.", Mark},
    {8, 10, "Längsschnitt", "Der Längsschnitt stellt ausgewählte Werte aller Befragungen nebeneinander. Tipp: Die Synopse lässt sich als Dokument speichern.", Mark},
    // --- topic 9 -----------------------------------------------------------
    {9, 1, "Themenvorschläge von ZELVARION", "Aus den Defiziten der Auswertung schlägt ZELVARION Themen für die Therapie vor. Die Vorschläge sind nach ihrer Gewichtung geordnet.", Mark},
    {9, 2, "Eigene Themenvorschläge", "Sie können eigene Themen ergänzen und Vorschläge streichen. Tipp: Eigene Themen erhalten eine Gewichtung von 10 bis 99 wie die Vorschläge.", Mark},
    {9, 3, "Die Aufstellung des Therapieplans", "Für jedes Thema legen Sie Gewichtung, Methoden und Stand fest. Der Plan wird als Dokument im Ordner \"Plaene\" gespeichert.", Mark},
    // --- topic 10 ----------------------------------------------------------
    {10, 1, "Navigation", "Mit \"Zurück\" und \"Weiter\" blättern Sie durch die Termine eines Falles; beim letzten Termin heißt \"Weiter\" \"Neuer Eintrag\" und legt einen weiteren Termin an. \"Termin löschen\" entfernt den gezeigten Termin.", Mark},
    {10, 2, "Datum", "Das Datum des Termins tragen Sie als TT.MM.JJJJ ein; ein neuer Eintrag zeigt das heutige Datum. Achtung: Ein ungültiges Datum wird bei der Prüfung des Eintrags rot markiert und muss korrigiert werden.", Mark},
    {10, 3, "Ausführungsorte", "Wählen Sie den Ort, an dem der Termin stattfand. Die Orte legen Sie in den Optionen fest.", Mark},
    {10, 4, "Therapie- und Kontaktform", "Hier halten Sie fest, ob es sich um Einzel-, Gruppen- oder Familientherapie oder einen anderen Kontakt handelte.", Mark},
    {10, 5, "Fallbesprechungen, Stellungnahmen", "Auch Fallbesprechungen und Stellungnahmen ohne den Klienten können protokolliert werden; sie zählen nicht als Therapiestunde.", Mark},
    {10, 6, "Art des Kontakts", "Vermerken Sie, wie der Kontakt stattfand: kein Kontakt, Präsenz, Telefonat, Video, Kurznachrichten oder Brief, eMail.", Mark},
    {10, 7, "Ereignisse", "Besondere Ereignisse seit dem letzten Termin, etwa Krisen oder Regelverstöße, werden hier eingetragen.", Mark},
    {10, 8, "Persönlicher Eindruck und Akutmodus", "Hier beschreiben Sie Ihren Eindruck vom Klienten. Sind Akutmodi eingeschaltet, erfassen Sie zusätzlich akute Risikomerkmale.", Mark},
    {10, 9, "Themen, Interventionen und Therapieplan aktualiseren", "Die Themen des Termins und die Interventionen können in den Therapieplan übernommen werden. Tipp: So bleibt der Stand des Plans aktuell.", Mark},
    {10, 10, "Exportieren", "Die Protokolle eines Falles werden als Dokument im Ordner \"Termine\" gespeichert.", Mark},
    // --- topic 11 ----------------------------------------------------------
    {11, 1, "Prinzipien", "Der Bericht wird aus Textbausteinen zusammengesetzt, die auf den Ergebnissen des Falles beruhen. Achtung: Jeder Vorschlag ist vor der Verwendung fachlich zu prüfen.", Mark},
    {11, 2, "Praktische Handhabung", "Wählen Sie den Adressaten und die Abschnitte des Berichts aus; der Text wird aus den gewählten Textbausteinen neu zusammengestellt und im Fenster angezeigt. \"Speichern\" legt ihn im Ordner \"Berichte\" ab; dort kann das gespeicherte Dokument mit jeder Textverarbeitung weiter bearbeitet werden.", Mark},
    {11, 3, "Textbausteine", "Die Textbausteine beschreiben Ressourcen, Defizite, Verlauf und Prognose in sachlicher Form. Tipp: Eigene Formulierungen ergänzen Sie nach dem Speichern im Dokument im Ordner \"Berichte\".", Mark},
    // --- topic 12 ----------------------------------------------------------
    {12, 1, "Einführung", "Die Fall- und Jahresstatistik zählt Fälle und Termine in bis zu drei Spalten nebeneinander: \"Alle Fälle\", \"Aktive Fälle\" und die Fälle eines Bezugsjahres (\"Jahr:\"). Die Zeilen gliedern die Fälle nach Aufnahme, Beendigung, Geschlecht, Deliktgruppe, Risikobelastung und Ausführungsort, die Termine nach Art des Kontakts und Therapieform. \"Auswerten\" startet die Zählung.", Mark},
    {12, 2, "Auswertungsvoraussetzungen und Fehlerprotokoll", "Befragungen, die zu wenig ausgefüllt sind, werden nicht gezählt und im Fehlerprotokoll aufgeführt. Tipp: Prüfen Sie vor der Statistik die Vollständigkeit der Befragungen.", Mark},
    {12, 3, "Klientenliste und Terminübersicht", "Zu jeder Statistik gehört eine Liste der gezählten Klienten und ihrer Termine.", Mark},
    {12, 4, "Ergebnisse der Jahresstatistik", "Die Ergebnisse werden in einer Tabelle gezeigt und im Ordner \"Statistiken\" gespeichert.", Mark},
    // --- topic 13 ----------------------------------------------------------
    {13, 1, "Einführung", "Die Listen geben einen Überblick über alle Fälle des aktuellen Verzeichnisses.", Mark},
    {13, 2, "Klientenübersicht", "Die Klientenübersicht zeigt jeden Klienten mit seinen Befragungen und deren Stand.", Mark},
    {13, 3, "Katamneseliste", "Die Katamneseliste nennt die Klienten, deren Nachbefragung fällig ist. Tipp: Die Liste wird im Ordner \"Listen\" gespeichert.", Mark},
    {13, 4, "Risikobelastung (optional)", "Diese Liste zeigt für jeden Klienten des Verzeichnisses, in der Reihenfolge der Fallübersicht, die Risikobelastung (RBI, DRP und subjektive Einschätzung) seiner letzten Befragung, darunter die Kennzahlen aller Klienten. Ein Klick auf einen Spaltenkopf ordnet die Zeilen der Klienten aufsteigend nach dieser Spalte, ein weiterer Klick auf denselben Spaltenkopf kehrt die Reihenfolge um; die Kennzahlen bleiben darunter stehen. Spalten mit Zahlen werden nach dem Wert der Zahlen geordnet, die übrigen nach ihrem Text; leere Zellen stehen in beiden Richtungen am Ende. Die Liste steht nur zur Verfügung, wenn die Option \"Kriminalität\" eingeschaltet ist.", Mark},
    {13, 5, "Terminplaner", "Der Terminplaner zeigt fällige Aufgaben wie Zwischenbilanzen, Beendigungen und Katamnesen.", Mark},
    // --- topic 15 ----------------------------------------------------------
    {15, 1, "„Ins Archiv wechseln“ bzw. „Zu den aktuellen Fällen wechseln“", "Damit wechseln Sie zwischen den aktuellen Fällen und dem Archiv der abgeschlossenen Fälle. Alle Listen, Suchen und Statistiken beziehen sich danach auf das gewählte Verzeichnis.", Mark},
    {15, 2, "Import", "Der Import übernimmt Befragungsdateien aus DORAK und ordnet sie den Fällen zu.", Mark},
    {15, 3, "Export", "Der Export schreibt die Befragungen als Tabellen für Statistikprogramme oder im Format von DORAK. Achtung: Exportierte Daten enthalten Angaben zu Klienten; behandeln Sie sie vertraulich.", Mark},
    {15, 4, "Anonymisieren", "Beim Anonymisieren werden Kopien der Befragungen ohne persönliche Angaben angelegt, etwa zur Weitergabe an den Kundendienst. Die Originale bleiben unverändert.", Mark},
    // --- topic 16 ----------------------------------------------------------
    {16, 1, "Einführung", "In den Optionen passen Sie ZELVARION an Ihre Einrichtung an. Die Einstellungen werden im Ordner \"Essential\" gespeichert und gelten ab dem nächsten Befehl.", Mark},
    {16, 2, "Angaben zur Kriminalität", "Ist \"Kriminalität\" angekreuzt, enthalten Anamnese, Auswertungen und Listen die Fragen und Formulierungen für die Straftäterbehandlung. Ohne diese Option gilt die Fassung für die allgemeine Klientel.", Mark},
    {16, 3, "SOUND aktivieren", "Mit dieser Option spielt ZELVARION beim Start, bei falschen Passwörtern und beim Speichern der Optionen kurze Töne.", Mark},
    {16, 4, "Widersprüche aufzeigen", "Ist die Option eingeschaltet, sucht ZELVARION beim Öffnen einer Befragung nach typischen Widersprüchen in den Angaben und meldet sie.", Mark},
    {16, 5, "Akutmodi abfragen", "Mit dieser Option enthalten die Terminprotokolle eine Seite für akute Risikomerkmale.", Mark},
    {16, 6, "Passwörter einrichten", "Das Benutzer-Passwort schützt den Programmstart und den Klientenmodus, das Experten-Passwort die Optionen, den Export, die Itemliste und die Gruppenauswertungen im Menü \"Statistiken\" (Kriterienerfüllung, Differenzen und Effektstärken, Korrelationen). Die gespeicherten Passwörter werden nicht angezeigt; ein leeres Feld behält das bisherige Passwort. Achtung: Beide Passwörter müssen sich unterscheiden.", Mark},
    {16, 7, "Region / Bundesland", "Tragen Sie die Region ein, in der Ihre Einrichtung liegt. Sie erscheint in den Fragen zum Wohnort.", Mark},
    {16, 8, "Ausführungsorte", "Legen Sie bis zu 15 Orte der Behandlung mit einem Kennbuchstaben fest und geben Sie an, ob dort ambulant oder stationär behandelt wird. Tipp: Der Kennbuchstabe wird Teil des Dateinamens.", Mark},
    {16, 9, "Bezeichnung der Therapieformen", "Hier benennen Sie die fünf Therapieformen so, wie sie in Ihrer Einrichtung heißen.", Mark},
    {16, 10, "Bezeichnung der Hauptdeliktgruppen", "Hier benennen Sie die drei Hauptdeliktgruppen. Die Gruppe \"Ohne Tatvorwurf\" ist fest vorgegeben.", Mark},
    {16, 11, "Staat", "Tragen Sie den Staat ein, in dem Ihre Einrichtung liegt. Davon hängen einzelne Fragen zu Herkunft und Schule ab.", Mark},
};

// The position in this list is the topic number, so a title may not be removed or moved: the empty
// one at 14 keeps 15 and 16 in their places. The size 17 matches the topics 0 to 16. An entry too
// many would not compile, but one too few would leave a null pointer at the end, which must not be
// assigned to a string. Blanks at the end of a title count in its range: the title of topic 6 has
// 16 letters and three blanks, so its range is 19 characters long.
constexpr const char* TopicTitles[17] = {
    "Hilfefunktionen von ZELVARION",
    "Stammdaten - Anlegen eines ZV-Datensatzes",
    "Datensätze suchen und vorhandene Befragung öffnen",
    "Anamnese: Auswahl der Themen und Durchführung",
    "Tests auswählen und durchführen",
    "Das Fallarbeitsfenster (Menü „Einzelauswertung“)",
    "Therapeutensicht   ",
    "Einzelauswertung - das Auswertungs-Cockpit",
    "Synopse",
    "Therapieplanung mit ZELVARION",
    "Terminprotokolle",
    "Berichte - Formulierungsvorschläge für Stellungnahmen u.ä.",
    "Jahresstatistik",
    "Listen und fallbezogene Übersichtsdarstellungen",
    "",
    "Extras",
    "Nutzerdefinierte Optionen",
};
// clang-format on

std::string RowText(const THelpRow& row)
{
    // Heading, mark, line break and body in the form the display expects. For entry 1 of topic 5
    // this gives "Navigation", three blanks, CR LF and then the body; the display later turns CR
    // LF into one break and makes "Navigation " with one blank bold. The number of blanks must
    // agree with the search in FormatHeading, otherwise no heading is found. The leading
    // std::string makes the plus signs join strings instead of adding pointers, and the brackets
    // are needed because plus binds more tightly than the conditional.
    return std::string(row.Heading) + (row.HeadingMark ? "   \r\n" : "\r\n") + row.Body;
}

// Empty until the shell has installed its services.
std::string SupportContact()
{
    // Looked up afresh on each call, so a hook installed or replaced since the last fill is used
    // by the next one.
    const THelpHooks& hooks = HelpServices();
    // The pointer is null until a hook is set, and calling it then would be undefined, so it is
    // tested first. Without a hook the contact sentence is still written, with nothing between
    // "E-Mail: " and the full stop.
    return hooks.SupportContact ? hooks.SupportContact() : std::string();
}

} // namespace

// Returns the one shared set of hooks by reference, so callers install a hook by assigning through
// it, and assigning an empty THelpHooks takes it out again. Setting a hook changes no text by
// itself: the table shows the new contact only after the next FillHelpTexts.
THelpHooks& HelpServices()
{
    // Created on the first call, so it can be used even while other global objects are still being
    // initialised, whatever their order. The language guards this creation against concurrent
    // first calls, but not later writes to the member, so a hook should be installed before other
    // threads read it.
    static THelpHooks hooks;
    // The object lives until the program ends, so callers may keep the reference.
    return hooks;
}

// Builds the whole table from the constants of this file and the support contact. The steps go
// from general to particular: empty all slots, set the titles, write topic 0, then store the rows.
// It can be called again at any time to restore the texts or to take over a new contact, and it
// discards whatever was written into the table in between. Until the first call the displays have
// nothing but empty entries to show, so it must run before any help is opened. The hook for the
// contact should be installed earlier still.
void FillHelpTexts()
{
    // Comes first because the steps below write only the slots that have a text. Slots without
    // one, such as entry 9 of topic 1, would otherwise keep what an earlier caller had put there.
    FillAll(HelpTable, std::string());
    // Covers slot 0 of every topic. The upper limit has to stay equal to the last index of
    // TopicTitles, a plain array that does not check its index.
    for (std::int32_t topic = 0; topic <= 16; ++topic) HelpTable[topic][0] = TopicTitles[topic];

    // The entries of topic 0 are plain paragraphs: they contain no run of three blanks, so the
    // display gives them no heading range. The adjacent literals are joined by the compiler into
    // one string without a line break, so the blank between two words has to stand at the end of a
    // piece. The piece that ends in "Schwächen-" has none on purpose, because the word goes on in
    // the next piece.
    HelpTable[0][1] =
        "ZELVARION unterstützt Sie bei Anamnese, Diagnostik, Prognose und Therapieplanung. Neben den "
        "herkömmlichen Testwerten berechnet es \"Ressourcen-Defizite-Quotienten\" (RDQ), \"Ressourcen- und "
        "Defizitanteile\" (REA und DEA), \"Situative Belastungswerte\" (SBW) und \"Stärken-Schwächen-"
        "Verteilungen\" (SSV) und leitet daraus Prognoseschätzungen ab.";
    // Topic 0 uses the entries 1 to 6, and 7 to 11 stay empty. Its display therefore has 19
    // paragraphs: the title, six texts and the 12 separators.
    HelpTable[0][2] =
        "Orientierung zu den zahlreichen Funktionen finden Sie im Nutzerhandbuch (als pdf im Ordner \"Handbuch\").";
    // Leads in to the two items that follow. The blank at the end is harmless, as it takes three
    // in a row to mark a heading.
    HelpTable[0][3] = "In ZELVARION selbst sind zahlreiche Hilfestellungen implementiert: ";
    // The hyphen is ordinary text, since the display knows only paragraphs and character ranges
    // and no lists. Each item has an entry of its own, so an empty paragraph separates it from the
    // next when the topic is shown.
    HelpTable[0][4] = "- Auf vielen Seiten finden Sie einen \"Hilfe\"-Button: Damit öffnen Sie den Überblick zu allen "
                      "Hilfethemen für diese Seite.";
    // Like the item before it, this has to keep its place after entry 3, because the topic display
    // goes strictly by entry number.
    HelpTable[0][5] = "- Wenn Sie die Beschriftungen mit der rechten Maustaste anklicken, finden Sie häufig hinterlegte "
                      "Hilfestellungen - probieren Sie es!";
    // The contact is copied into the text here, at the moment of filling, so a hook installed
    // afterwards has no effect until the table is filled again. SupportContact returns a
    // std::string, which is what allows the literals on both sides to be joined with plus. The
    // test of the table looks for the contact in exactly this entry, so moving the sentence to
    // another slot means changing the test too.
    HelpTable[0][6] = "Bei Fragen wenden Sie sich an unseren Kundendienst per E-Mail: " +
                      SupportContact() +
                      ". Bitte nennen Sie eine Rückrufnummer. Wir helfen bei der Installation, der Anwendung und der "
                      "Interpretation anonymisierter Ergebnisse.";

    // The rows carry their own indices, so their order in the list does not matter as long as no
    // slot occurs twice. They touch neither the titles nor topic 0, because their topics and
    // entries both start at 1. The CR LF that RowText writes is stored as it is and becomes a
    // single break only when a display is computed.
    for (const THelpRow& row : HelpRows) HelpTable[row.Topic][row.Entry] = RowText(row);
}

// Builds the text from the rows and does not look at HelpTable, so it works before FillHelpTexts
// has run and is not affected by later changes to the table. The result has the stored form, with
// the blanks of a marked heading and CR LF. Titles and the paragraphs of topic 0 are not rows, so
// asking for them gives an empty string even though the filled table has a text there.
std::string GermanHelpEntry(std::int32_t topic, std::int32_t entry)
{
    // A plain search from the top that stops at the first match, which is enough because each slot
    // has a single row. The arguments are only compared and never used as an index, so numbers
    // outside the table are allowed.
    for (const THelpRow& row : HelpRows)
        if (row.Topic == topic && row.Entry == entry) return RowText(row);
    // Reached when no row matches, for example for entry 9 of topic 1, which has eight entries, or
    // for a negative number. Callers can't tell these cases apart by the result.
    return {};
}
