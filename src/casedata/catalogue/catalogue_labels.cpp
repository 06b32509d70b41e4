// The label tables of the catalogue initialiser.
#include <string>

#if defined(ZV_BOUNDS_CHECK)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#endif
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue_steps.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/options_data.h"
#include "casedata/catalogue/prognosis_catalogue.h"

namespace zv::catalogue {

namespace {

// A label with its wording for a general clientele (nullptr: the same).
struct LabelRow {
    // Subscript in the target table, not the position in the list, so a list may leave gaps, as
    // kCaseStatisticsRows does at 5 and at 15 to 18.
    int Index;
    const char* Text;
    // An empty string is not the same as nullptr: it blanks the cell in the general wording, as it
    // does for code 7, "TG G".
    const char* General = nullptr;
};

// Writes only the subscripts named in rows. Other cells keep what they held, so a table with gaps
// needs Clear first. Each Index has to lie within the bounds of the table.
template <class Table, std::size_t N>
void FillRows(Table& table, const LabelRow (&rows)[N])
{
    const bool general = !CriminalityOptionFlag;
    // With the option off, event 10 of kProtocolEvents becomes "Regelverstoß", while event 9 has
    // no General and keeps "Tod Nahestehender".
    for (const LabelRow& r : rows) table[r.Index] = general && r.General != nullptr ? r.General : r.Text;
}

// Empties the whole table before a refill. Without it, cells that the fill skips, such as those of
// an unnamed place or of a delict group with the option off, would keep the text of an earlier
// run.
template <class Table>
void Clear(Table& table)
{
    FillAll(table, std::string());
}

// Makes the FillRows choice for a single text set in code. There is no nullptr fallback here, so
// both wordings have to be given.
const char* Crim(const char* forensic, const char* general)
{
    return CriminalityOptionFlag ? forensic : general;
}

// The prognosis scale of the risk load: its indicators 1..12 name the
// risk-load indicators, 13..15 the degrees of the subjective risk.
constexpr long kRiskLoadScale = 10;

// PersonalityRisk
const LabelRow kPersonalityRisk[] = {
    {1, "Narzissmus"},
    {2, "Psychische Probleme"},
    {3, "Sadismus"},
    {4, "Machiavellismus"},
};

// ChildImageRating
const LabelRow kChildImageRating[] = {
    {1, "1 - harmlos (gewöhnliche Kinderbilder)"},
    {2, "2 - nackt (gewöhnliche Nacktheit von Kindern, z.B. am Strand)"},
    {3, "3 - erotisch (fokussierte Aufnahme (teilweise) nackter Kinder)"},
    {4, "4 - Posieren (Kinder, die sich bewusst einer Pose hingeben)"},
    {5, "5 - erotisches Posieren (sexuell aufreizende Bilder von Kindern)"},
    {6, "6 - ausgeprägt erotisches Posieren (Fokus auf dem Genitalbereich)"},
    {7, "7 - sexuelle Handlungen eines Kindes (ohne Erwachsene)"},
    {8, "8 - Übergriff oder Berührung durch Erwachsene"},
    {9, "9 - schwerer Übergriff (insb. Oral-, Vaginal- oder Analverkehr)"},
    {10, "10 - Sadismus oder Zoophilie (z.B. Fesseln, Schläge, mit Tieren)"},
};

// Impression
const LabelRow kImpression[] = {
    {1, "konstruktiv"},
    {2, "feindselig"},
    {3, "psychisch stabil"},
    {4, "emotional belastet"},
    {5, "sozial unterstützt"},
    {6, "negativ beeinflußt"},
    {7, "sachorientiert"},
    {8, "sexualisiert"},
    {9, "abstinent / maßvoller Konsum"},
    {10, "mißbraucht Alkohol / Drogen"},
    {11, "hält Abstand zu potentiellen Opfern"},
    {12, "sucht Kontakt zu potentiellen Opfern"},
    {13, "akzeptiert Kontrolle"},
    {14, "lehnt Kontrolle ab"},
    {15, "neugierig, aufgeschlossen"},
    {16, "verletzlich, leicht kränkbar"},
    {17, "gelassen, zufrieden"},
    {18, "ärgerlich, wütend"},
    {19, "spontan, lustig"},
    {20, "impulsiv, launisch"},
    {21, "gesellig, kontaktfreudig"},
    {22, "einsam, isoliert"},
    {23, "achtet auf eigene Grenzen"},
    {24, "grenzenlos oder überkritisch"},
    {25, "beteiligt, schwingungsfähig"},
    {26, "kühl, emotional distanziert"},
    {27, "geistig beweglich, lebendig"},
    {28, "oberflächlich, starrköpfig"},
    {29, "selbstbestimmt, willensstark"},
    {30, "unterwürfig, devot"},
    {31, "selbstsicher, souverän"},
    {32, "bedrohlich, aggressiv"},
    {33, "lösungsorientiert, pragmatisch"},
    {34, "jammernd, pessimistisch"},
    {35, "respektvoll, wertschätzend"},
    {36, "überheblich, eingebildet"},
    {37, "unterstützend, fair, gerecht"},
    {38, "rachsüchtig, einschüchternd"},
    {39, "ehrlich, aufrichtig"},
    {40, "hinterhältig, berechnend"},
    {41, "rücksichtsvoll, freundlich"},
    {42, "rücksichtlos, skrupellos"},
    {43, "vertrauensvoll, wohlwollend"},
    {44, "pedantisch, spitzfindig"},
};

// BehaviourPattern
const LabelRow kBehaviourPattern[] = {
    {9, "Abstinenz oder maßvoller Genußmittelkonsum"},
    {10, "Mißbrauch von Alkohol oder Drogen"},
    {11, "Abstandhalten gegenüber potentiellen Opfern"},
    {12, "Kontaktsuche zu potentiellen Opfern"},
    {13, "Akzeptanz von Kontrolle"},
    {14, "Ablehnung von Kontrolle"},
    {15, "Neugier"},
    {16, "Verletzlichkeit"},
    {17, "Gelassenheit"},
    {18, "Gereiztheit"},
    {19, "Spontanität"},
    {20, "Impulsivität"},
    {21, "Umgänglichkeit"},
    {22, "sozialer Rückzug"},
    {23, "Achtsamkeit in Bezug auf eigene Grenzen"},
    {24, "Unklarheit in Bezug auf eigene Grenzen"},
    {25, "emotionale Beteiligung"},
    {26, "emotionale Distanziertheit"},
    {27, "mentale Beweglichkeit"},
    {28, "mentale Selbstberuhigung"},
    {29, "Selbstbestimmtheit"},
    {30, "Bereitwilligkeit im Erdulden"},
    {31, "Selbstsicherheit"},
    {32, "Aggressivität"},
    {33, "Pragmatismus"},
    {34, "Problembefangenheit"},
    {35, "Empathie und Wertschätzung"},
    {36, "narzißtische Selbstüberhöhung"},
    {37, "Fairness"},
    {38, "Rachebedürfnis"},
    {39, "Aufrichtigkeit und Ehrlichkeit"},
    {40, "Neigung zum betrügerischen Manipulieren"},
    {41, "Rücksichtnahme"},
    {42, "Skrupellosigkeit"},
    {43, "Wohlwollen"},
    {44, "Kontrollzwang"},
};

// LifeEventCourse
const LabelRow kLifeEventCourse[] = {
    {1, "Anzahl relevanter Termine (N)"},
    {2, "RDQ Durchschnitt"},
    {3, "positive Lebensereignisse"},
    {4, "negative Lebensereignisse"},
    {5, "ambivalente Lebensereignisse"},
    {6, "Häufungen positiver Lebensereignisse"},
    {7, "Häufungen negativer Lebensereignisse"},
    {8, "Häufungen ambivalenter Lebensereignisse"},
    {9, "RDQ Trend"},
    {10, "Entlassung"},
    {11, "Arbeit gefunden"},
    {12, "Partner gefunden"},
    {13, "Schwanger/Geburt"},
    {14, "Arbeit verloren"},
    {15, "Trennung/Scheidung"},
    {16, "Krankheit/Unfall"},
    {17, "Opfer von Straftat"},
    {18, "Tod Nahestehender"},
    {19, "Rückfallverdacht", "Regelverstoß"},
    {20, "Anzeige allgemein", "Selbstgefährdung"},
    {21, "Anzeige einschlägig", "Fremdgefährdung"},
    {22, "Verurteilung", "Krisenintervention"},
    {23, "Inhaftierung", "stationäre Behandlung"},
    {24, "Sonstige"},
};

// ContactType
const LabelRow kContactType[] = {
    {1, "kein Kontakt"},
    {2, "Präsenz"},
    {3, "Telefonat, Video"},
    {4, "Kurznachrichten"},
    {5, "Brief, eMail"},
};

// AppointmentProtocolTitle
const LabelRow kAppointmentProtocolTitle[] = {
    {0, "Nr."},
    {1, "Datum"},
    {2, "Setting"},
    {3, "Ort"},
    {4, "Methode"},
    {5, "Anzahl K"},
    {6, "Teilnahme Index"},
    {7, "Klienten"},
    {8, "Anzahl P"},
    {9, "Funktion"},
    {10, "Professionelle"},
    {11, "Themen"},
    {12, "Themen"},
    {13, "Themen"},
    {14, "Interventionen "},
    {15, "Interventionen "},
    {16, "Interventionen "},
    {17, "Kontaktart"},
    {18, "Ereignis"},
    {19, "Eindruck: konstruktiv vs. feindselig"},
    {20, "Eindruck: psychisch stabil vs. emotional belastet"},
    {21, "Eindruck: sozial unterstützt vs. sozial isoliert oder negativ beeinflußt"},
    {22, "Eindruck: sachlich vs. sexualisiert"},
    {23, "Eindruck: abstinent oder kontrolliert vs. mißbraucht Substanzen"},
    {24, "Eindruck: auf Abstand  vs. in Kontakt zu potentiellen Opfern"},
    {25, "Eindruck: Akzeptanz vs. Ablehnung von Kontrolle"},
    {26, "Frühe Muster: behütetes vs. vulnerables Kind"},
    {27, "Frühe Muster: glückliches vs. ärgerliches Kind"},
    {28, "Frühe Muster: verspieltes vs. impulsives Kind"},
    {29, "Frühe Muster: bindungssicheres vs. einsames Kind"},
    {30, "Frühe Muster: stabiles vs. instabiles Eltern-Introjekt"},
    {31, "Bewältigungsmuster: interessierter Mitfühler vs. distanzierter Selbstbeschützer"},
    {32, "Bewältigungsmuster: Erkunder und Entdecker vs. distanzierter Selbstberuhiger, -stimulierer"},
    {33, "Bewältigungsmuster: authentischer Orientierer vs. bereitwilliger Erdulder"},
    {34, "Bewältigungsmuster: souveräner Beschützer vs. ärgerlicher Selbstbeschützer"},
    {35, "Bewältigungsmuster: pragmatischer Problemlöser vs. klagender Selbstbeschützer"},
    {36, "Kompensationsmuster: respektvoller Kollege vs. narzißtischer Selbstüberhöher"},
    {37, "Kompensationsmuster: fairer Beurteiler vs. schikanierender Angreifer"},
    {38, "Kompensationsmuster: aufrichtiger Partner vs. betrügender Manipulierer"},
    {39, "Kompensationsmuster: rücksichtsvoller Helfer vs. kaltblütiger Kämpfer"},
    {40, "Kompensationsmuster: wohlwollende Vertrauensperson vs. übermäßiger Kontrollierer"},
};

// StatisticsRelapseCriterion
const LabelRow kStatisticsRelapseCriterion[] = {
    {1, "allgemeine Rückfälligkeit"},
    {2, "einschlägige Rückfälligkeit"},
    {3, "neuer BZR-Eintrag", "neuer Registereintrag"},
    {4, "einschlägiger BZR-Eintrag", "einschlägiger Registereintrag"},
    {5, "in Haft / Klinik", "in stationärer Unterbringung"},
    {6, "eigener Wohnraum"},
    {7, "Erwerbsarbeit"},
    {8, "Einkommen >1000 Euro"},
    {9, "Schuldenfreiheit"},
    {10, "angemessener Kontakt zu den Eltern"},
    {11, "Kontakt zu Freunden, Bekannten"},
    {12, "Partnerschaft"},
    {13, "Kontakt zu eigenen Kindern"},
    {14, "Inanspruchnahme von Hilfen"},
    {15, "Akzeptanz therapeutischer Unterstützung"},
};

// PairedMatchingCriterion
const LabelRow kPairedMatchingCriterion[] = {
    {1, "Alter und Geschlecht"},
    {2, "Herkunftsfamilie"},
    {3, "Ausbildung"},
    {4, "Erwerbsarbeit"},
    {5, "Wohnform"},
    {6, "Zahl der Kinder"},
    {7, "Suchtmittelkonsum"},
    {8, "Therapieerfahrung"},
    {9, "Therapiemotivation"},
    {10, "Vorstrafen"},
    {11, "Deliktschwere"},
};

// The list ends at 16, but FillSynopsisLabels copies subscripts 1 to 18. Entries 17 and 18 are
// blank there because the table is cleared before this list is applied.
const LabelRow kAcuteCourse[] = {
    {1, "Anzahl relevanter Termine (N)"},
    {2, "RDQ Durchschnitt"},
    {3, "RDQ Minimum"},
    {4, "RDQ Maximum"},
    {5, "Gesamteindruck \"akut\" (<=65)"},
    {6, "Gesamteindruck \"gefährdet\" (66-85)"},
    {7, "Gesamteindruck \"latent\" (86-105)"},
    {8, "Gesamteindruck \"mittel\" (106-154)"},
    {9, "Gesamteindruck \"stabil\" (155-185)"},
    {10, "Gesamteindruck \"sehr stabil\" (>=185)"},
    {11, "RDQ Trend"},
    {12, "Psychosoziale Verfassung"},
    {13, "Gefährdung & Compliance"},
    {14, "Wirksamkeit früher Muster"},
    {15, "Bewältigungsmuster"},
    {16, "Kompensationsmuster"},
};

// Positions matter outside this list: FillStatisticsLabels reads events 10 to 14 back as relapse
// criteria 5 to 9. The same fifteen events also stand in kLifeEventCourse, nine subscripts higher
// (10 to 24), so a reworded event has to be changed in both lists.
const LabelRow kProtocolEvents[] = {
    {1, "Entlassung"},          {2, "Arbeit gefunden"},     {3, "Partner gefunden"},
    {4, "Schwanger/Geburt"},    {5, "Arbeit verloren"},     {6, "Trennung/Scheidung"},
    {7, "Krankheit/Unfall"},    {8, "Opfer von Straftat"},  {9, "Tod Nahestehender"},
    {10, "Rückfallverdacht", "Regelverstoß"},
    {11, "Anzeige allgemein", "Selbstgefährdung"},
    {12, "Anzeige einschlägig", "Fremdgefährdung"},
    {13, "Verurteilung", "Krisenintervention"},
    {14, "Inhaftierung", "stationäre Behandlung"},
    {15, "Sonstige"},
};

// Also serves ComparisonGroupName, which searches this list by Index when the filled table has no
// text for a group.
const LabelRow kComparisonGroups[] = {
    {1, "Vergleichsgruppe allgemein"}, {2, "Männer allgemein"}, {3, "Frauen allgemein"},
    {4, "Gesamtstichprobe Straftäter", ""}, {5, "Gewaltstraftäter", ""}, {6, "Sexualstraftäter", ""},
    {7, "Maßregel, Sicherungsverwahrung", ""}, {8, "Rückfallfreie Täter", ""}, {9, "Rückfalltäter", ""},
};

// Short codes under the same subscripts as the names that FillStatisticsLabels composes: 2 to 6
// and 15 to 19 are the subgroups, 7 to 9 and 20 to 22 the delict groups, 10 to 14 the therapy
// forms. A change of layout has to be made in both places.
const LabelRow kStatisticsGroupCodes[] = {
    {1, "all"},        {2, "TG all"},     {3, "TG m"},       {4, "TG w"},       {5, "TG >=22 J."},
    {6, "TG <22 J."},  {7, "TG G", ""},   {8, "TG S", ""},   {9, "TG O", ""},   {10, "TG Einzel"},
    {11, "TG Gruppe G"}, {12, "TG Gruppe A"}, {13, "TG Fam"}, {14, "TG Sonst"}, {15, "KG all"},
    {16, "KG m"},      {17, "KG w"},      {18, "KG >=22 J."}, {19, "KG <22 J."}, {20, "KG G", ""},
    {21, "KG S", ""},  {22, "KG O", ""},
};

// Holds the rows with constant text only. FillCaseStatisticsLabels closes the gaps: 5 from the
// region, 15 to 18 from the delict groups, 32 to 46 and 52 to 66 from the places. It also adds
// rows 77 to 116 behind the list.
const LabelRow kCaseStatisticsRows[] = {
    {1, "Fälle insgesamt (N)"}, {2, "Übernahmen Vorjahr"}, {3, "Neuaufnahmen"}, {4, "Übernahmen intern"},
    {6, "Aufnahmebögen"}, {7, "Therapievereinbarungen"}, {8, "Juristische Unterlagen", "Sonstige Unterlagen"},
    {9, "Beendet: regulär"}, {10, "Beendet: irregulär"}, {11, "Katamnesen"}, {12, "Kontrollgruppe"},
    {13, "Männlich"}, {14, "Weiblich"}, {19, "Risikobelastung", ""},
    {20, "Akut gefährlich"}, {21, "Rückfallgefährdet"}, {22, "Latent gefährlich"},
    {23, "Freiwillige Teilnahme"}, {24, "Auf Empfehlung"}, {25, "Gerichtliche Weisungen", "Auf amtliche Weisung"},
    {26, "Vorherige externe Hilfen"}, {27, "Co-Betreuung intern"}, {28, "Parallele externe Hilfen"},
    {29, "Parallele medizin. Hilfen"}, {30, "Fallbesprechungen"}, {31, "Inhaftierte", "Stationär Untergebracht"},
    {47, "Sozialtherapie", "Allgemeinpsychiatrie"}, {48, "(Vorbehaltene) SV"},
    {49, "Lockerung, Offener Vollzug", "Lockerung"}, {50, "Haftentlassungen", "Entlassungen"},
    {51, "Ambulante Betreuung"},
    {67, "Ohne vorherige Haft", "Ohne vorherige Unterbringung"}, {68, "Unter Bewährung", "In Erprobungsphase"},
    {69, "Unter Führungsaufsicht", "Unter staatlicher Aufsicht"}, {70, "Ehemals Sotha", "Ehemals Psychiatrie"},
    {71, "Ehemals SV"}, {72, "Ehemals Maßregelvollzug §64"}, {73, "Ehemals Maßregelvollzug §63"},
    {74, "Rückfälle allgemein"}, {75, "Rückfälle einschlägig"}, {76, "Termine insgesamt"},
};

// These titles have one wording for both clienteles. FillCaseStatisticsLabels copies Text
// directly, so a General entry added here would have no effect.
const LabelRow kClientListTitles[] = {
    {1, "ZV-Nr."}, {2, "aktiv"}, {3, "Klient"}, {4, "Adresse, Tel., eMail"}, {5, "Bezugstherapeut"},
    {6, "Beginn"}, {7, "Deliktgruppe"}, {8, "Risikobelastung (SB/FB)"}, {9, "subj Gefährlichkeit"},
    {10, "zuständige stat. Einrichtung"}, {11, "letzter Aufenthalt"}, {12, "zuständige amb. Einrichtung "},
    {13, "juristischer Status"}, {14, "Beendigung"},
};

// Synopsis rows: facet 0 is the row title.  Rows and facets built from
// other tables are filled in FillSynopsisLabels.
struct SynopsisRow {
    int Row;
    int Facet;
    const char* Text;
    // Follows the rule of LabelRow: nullptr keeps Text, an empty string blanks the cell.
    const char* General = nullptr;
};

// Row 2 lacks facets 1 to 4, row 10 facets 8 to 16, row 13 facets 1 to 5 and row 15 facets 8 to
// 12, and rows 16 to 18 have only their title. The derived texts go there, and they are written
// after this list, so a constant placed in one of those cells would be overwritten.
const SynopsisRow kSynopsisRows[] = {
    {1, 0, "Terminwahrnehmung"}, {1, 1, "Therapiedauer (Jahre)"}, {1, 2, "Anzahl bisheriger Termine"},
    {1, 3, "unentschuldigt gefehlt"}, {1, 4, "aktuelle Terminfrequenz/Monat"},
    {2, 0, "Motivation"}, {2, 5, "erlebte Anregung und Hilfe"}, {2, 6, "Belastung durch die Gespräche"},
    {2, 7, "gewünschte Terminfrequenz/Monat"},
    {3, 0, "Biographisches"}, {3, 1, "Alter"}, {3, 2, "Broken Home"}, {3, 3, "Zahl der Geschwister"},
    {3, 4, "Geschwisterposition"}, {3, 5, "Hinweise auf Traumatisierung"}, {3, 6, "Geschlechtsidentität"},
    {3, 7, "Geschlechtliche Orientierung"}, {3, 8, "Sexuelle Präferenzen"},
    {4, 0, "Partnerschaft"}, {4, 1, "Zahl der bisherigen Partnerschaften"}, {4, 2, "aktueller Beziehungsstatus"},
    {4, 3, "Dauer der letzten Partnerschaft"},
    {5, 0, "Familie"}, {5, 1, "Zahl der (betreuten) Kinder"}, {5, 2, "Probleme mit Sorgerecht/Umgangsrecht"},
    {5, 3, "Inanspruchnahme von Jugendhilfe"},
    {6, 0, "Umfeld"}, {6, 1, "Wohnung / Unterbringung"},
    {6, 2, "nichtkriminelle Freunde & Bekannte", "Freunde & Bekannte"}, {6, 3, "kriminelle Freunde & Bekannte", ""},
    {6, 4, "Soziale Kontakte"}, {6, 5, "Soziale Unterstützung"},
    {7, 0, "Ausbildung, Beruf"}, {7, 1, "Schulbildung"}, {7, 2, "Berufsausbildung"}, {7, 3, "Momentan in Arbeit"},
    {7, 4, "Arbeitslos insgesamt"},
    {8, 0, "Freizeit"}, {8, 1, "Zahl der Hobbys"}, {8, 2, "Regelmäßigkeit der Hobbys"},
    {9, 0, "Geld, Finanzen"}, {9, 1, "Einkommen"}, {9, 2, "Schuldenstand"}, {9, 3, "Schuldenabbau"},
    {10, 0, "persönliche Charakteristik"}, {10, 1, "Konfliktfähigkeit (RDQ KV-S)"},
    {10, 2, "Persönlichkeitsanteil (KV-S)"}, {10, 3, "Situationsanteil (KV-S)"}, {10, 4, "psychische Probleme"},
    {10, 5, "Dunkle Tetrade"}, {10, 6, "kritischer Konsum"}, {10, 7, "Riskante Sexualpräferenzen"},
    {11, 0, "Delinquenz", ""}, {11, 1, "Anlaßdelikt", ""}, {11, 2, "Stand des Verfahrens", ""},
    {11, 3, "Vorstrafen", ""}, {11, 4, "Zahl bisheriger Inhaftierungen", ""}, {11, 5, "letztes Urteil", ""},
    {11, 6, "Art des Vollzugs", ""}, {11, 7, "COPINE", ""}, {11, 8, "Häufigkeit KiPo-Konsum (Std/Woche)", ""},
    {12, 0, "Status und Rückfallhinweise"}, {12, 1, "Entlassungsdatum"}, {12, 2, "rechtlicher Status"},
    {12, 3, "Dauer", "Dauer Erprobungsphase"}, {12, 4, "Auflagen"}, {12, 5, "Rückfallhinweise"},
    {12, 6, "Subjektive Gefährlichkeit"}, {12, 7, "Dynamische Rückfallprädiktoren (DRP)"},
    {13, 0, "Risikobelastung (RBI)", ""}, {13, 6, "Risikoklasse", ""},
    {14, 0, "GLM Grundbedürfnisse"}, {14, 1, "GLM RDQ (SB)"}, {14, 2, "moderate Motive (SB)"},
    {14, 3, "Blockaden (SB)"}, {14, 4, "Extreme (SB)"}, {14, 5, "fehlende Ressourcen (SB)"},
    {14, 6, "hoher Handlungsbedarf (SB)"}, {14, 7, "Gefährdungsmuster (SB)"}, {14, 8, "GLM RDQ (FB)"},
    {14, 9, "moderate Motive  (FB)"}, {14, 10, "Blockaden  (FB)"}, {14, 11, "Extreme (FB)"},
    {14, 12, "fehlende Ressourcen (FB)"}, {14, 13, "hoher Handlungsbedarf (FB)"},
    {14, 14, "Gefährdungsmuster (FB)"},
    {15, 0, "Therapieverlauf"}, {15, 1, "Zahl der Therapieziele"}, {15, 2, "Bearbeitungsstand"},
    {15, 3, "Arbeitsbeziehung Klientensicht"}, {15, 4, "Arbeitsbeziehung Therapeutensicht"},
    {15, 5, "Handlungsbedarf Klientensicht"}, {15, 6, "Handlungsbedarf Therapeutensicht"},
    {15, 7, "Zahl der Kontakte"},
    {16, 0, "Lebensereignisse"},
    {17, 0, "Persönlicher Eindruck in den Terminen"},
    {18, 0, "AKUT Verlauf der Termine"},
};

// Copies from ContactTypeNames, LifeEventCourseLabels and AcuteCourseLabels, so these must be
// filled beforehand; called earlier, it would pick up blank or outdated texts.
void FillSynopsisLabels()
{
    Clear(SynopsisLabels);
    const bool general = !CriminalityOptionFlag;
    // The FillRows choice written out for a target with two subscripts. With the option off, row
    // 11 ends up blank throughout, title included, because each of its entries has an empty
    // General.
    for (const SynopsisRow& r : kSynopsisRows)
        SynopsisLabels[r.Row][r.Facet] = general && r.General != nullptr ? r.General : r.Text;
    // Five therapy forms share four facets: forms 2 and 3 are joined in facet 2, so form 4 lands
    // in facet 3 and form 5 in facet 4. Facets 5 to 7 of this row come from the constants.
    SynopsisLabels[2][1] = TherapyFormNames[1];
    SynopsisLabels[2][2] = TherapyFormNames[2] + ", " + TherapyFormNames[3];
    SynopsisLabels[2][3] = TherapyFormNames[4];
    SynopsisLabels[2][4] = TherapyFormNames[5];
    // Contact types take facets 8 to 12, directly behind the constant facet 7, "Zahl der
    // Kontakte".
    for (int k = 1; k <= 5; ++k) SynopsisLabels[15][7 + k] = ContactTypeNames[k];
    for (int k = 1; k <= 24; ++k) SynopsisLabels[16][k] = LifeEventCourseLabels[k];
    // Row 17 has 22 numbered facets in five blocks: 1 to 5, 6 and 7, 8 to 12, 13 to 17 and 18 to
    // 22. In the last loop k = 3 writes facets 10, 15 and 20.
    for (int k = 1; k <= 5; ++k) SynopsisLabels[17][k] = "Psychosoziale Verfassung " + std::to_string(k);
    for (int k = 1; k <= 2; ++k) SynopsisLabels[17][5 + k] = "Gefährdung & Compliance " + std::to_string(k);
    for (int k = 1; k <= 5; ++k) {
        SynopsisLabels[17][7 + k] = "Frühe Muster " + std::to_string(k);
        SynopsisLabels[17][12 + k] = "Bewältigungsmuster " + std::to_string(k);
        SynopsisLabels[17][17 + k] = "Kompensationsmuster " + std::to_string(k);
    }
    for (int k = 1; k <= 18; ++k) SynopsisLabels[18][k] = AcuteCourseLabels[k];
    // Rows taken from the test catalogue (built earlier in the same run).
    for (int k = 1; k <= 9; ++k) SynopsisLabels[10][7 + k] = Icd11DomainLabels[k];
    // With the option off, these facets stay blank from the Clear above, in step with the title
    // and facet 6 of row 13, whose general wording is empty.
    if (CriminalityOptionFlag)
        for (int k = 1; k <= 5; ++k) SynopsisLabels[13][k] = OffenceHistoryLabels[k];
}

} // namespace

// Sets the short labels of topic 0 and copies them to the derived variables. It has to run before
// FillTopicZeroLabelsSecondPass, which rewords ItemLabels but leaves DerivedVariableLabels alone.
// Afterwards entry 1 reads "Zahl der Termine" as an item and still "Termine" as a derived
// variable.
void FillTopicZeroLabelsFirstPass(TItemCatalogue& c)
{
    auto& l = c.ItemLabels[0];
    l.Fill(std::string());
    l[1] = "Termine";
    l[2] = "Alter";
    l[3] = "Geschlecht (Klient)";
    l[4] = "Geschlecht (Therapeut)";
    l[5] = "intramural";
    l[6] = "ambulant";
    // Names 1 and 2 change places: label 7 takes name 2, label 8 takes name 1. The second pass
    // uses the same order, and the two have to agree.
    l[7] = DelictGroupNames[2];
    l[8] = DelictGroupNames[1];
    l[9] = DelictGroupNames[3];
    l[10] = DelictGroupNames[4];
    for (int k = 1; k <= 5; ++k) l[10 + k] = TherapyFormNames[k];
    l[16] = "Kontrollgruppe";
    l[17] = "Beendigung";
    l[18] = "Katamnese";
    // Takes 19 and 20 along too. They are blank from the Fill above, so the copy also removes any
    // text left in those derived labels.
    for (int i = 1; i <= 20; ++i) c.DerivedVariableLabels[0][i][0] = l[i];
}

// Assigns entries 1 to 20 one by one and has no Fill, so the rest of the row is left as it is. Run
// before the first pass, its wording would be lost.
void FillTopicZeroLabelsSecondPass(TItemCatalogue& c)
{
    auto& l = c.ItemLabels[0];
    l[1] = "Zahl der Termine";
    l[2] = "Alter";
    l[3] = "Geschlecht Proband";
    l[4] = "Geschlecht Therapeut";
    l[5] = "Befragung stationär";
    l[6] = "ambulante Befragung";
    l[7] = DelictGroupNames[2];
    l[8] = DelictGroupNames[1];
    l[9] = DelictGroupNames[3];
    // A fixed text here, whereas the first pass uses DelictGroupNames[4]; that name remains in the
    // label of the derived variable.
    l[10] = "ohne Tatvorwurf";
    for (int k = 1; k <= 5; ++k) l[10 + k] = TherapyFormNames[k];
    l[16] = "KG (keine Therapie)";
    l[17] = "Beendigung";
    l[18] = "Katamnese";
    l[19].clear();
    l[20].clear();
}

void FillGoodLivesScaleLabels()
{
    static const char* const kScales[7] = {"RDQ", "MM", "BL", "EX", "PR", "HH", "GM"};
    // kScales counts from 0 and the table from 1, so label 1 is "RDQ" and label 7 is "GM".
    for (int k = 1; k <= 7; ++k) GoodLivesScaleLabels[k] = kScales[k - 1];
}

// The list runs from 0, the heading, to 5 without a gap, so each run replaces all six cells
// whichever wording they held before.
void FillReportAddressees()
{
    static const LabelRow kAddressees[] = {
        {0, "Berichte"}, {1, "JVA (Fachdienst)", "stat. Einrichtung"}, {2, "BWH / FA", "ambul. Fachdienst"},
        {3, "Gericht"}, {4, "Staatsanwaltschaft", "Aufsichtsbehörde"}, {5, "Sonstige"},
    };
    FillRows(ReportAddressees, kAddressees);
}

// First of the three label steps. Places, therapy forms, prognosis indicators, ICD-11 domains and
// the offence history must be in place before it runs. FillStatisticsLabels and
// FillCaseStatisticsLabels read its results and have to come after it.
void FillLabelTablesOfOtherSubsystems()
{
    FillReportAddressees();
    // Tables filled without a Clear rely on their list naming each row in use. Dropping a row from
    // such a list would leave its old text standing, so add a Clear in that case.
    FillRows(PersonalityRiskLabels, kPersonalityRisk);
    FillRows(ChildImageRatingLabels, kChildImageRating);
    FillRows(ImpressionLabels, kImpression);
    // Patterns 1 to 8 reuse the impression wording, which is why ImpressionLabels is filled first.
    // kBehaviourPattern starts at 9 and leaves these eight intact.
    for (int k = 1; k <= 8; ++k) BehaviourPatternLabels[k] = ImpressionLabels[k];
    FillRows(BehaviourPatternLabels, kBehaviourPattern);
    Clear(AcuteCourseLabels);
    FillRows(AcuteCourseLabels, kAcuteCourse);
    FillRows(LifeEventCourseLabels, kLifeEventCourse);
    FillRows(ContactTypeNames, kContactType);
    for (int k = 1; k <= 12; ++k) RiskLoadIndicatorNames[k] = PrognosisIndicatorLabels[kRiskLoadScale][k];
    // Shifted by 12: indicator 13 becomes word 1 and indicator 15 becomes word 3.
    for (int k = 1; k <= 3; ++k) SubjectiveRiskWords[k] = PrognosisIndicatorLabels[kRiskLoadScale][12 + k];

    static const char* const kPlanColumns[6] = {"Beginn", "Thema", "Gewichtung", "Methode, Kommentar",
                                                "Bearbeitungsstand", "Beendet"};
    for (int k = 1; k <= 6; ++k) TherapyPlanColumnTitles[k] = kPlanColumns[k - 1];
    TherapyMethodLegend = "[A - Anamnese erheben, B - Bagatellisierung, D - Defizitreduktion, FS - Fremd- vs. "
                          "Selbstbild, P - Prognose, R - Ressourcentransfer, T - Therapieverlauf]";

    Clear(AppointmentProtocolTitles);
    FillRows(AppointmentProtocolTitles, kAppointmentProtocolTitle);

    Clear(ProtocolValueLabels);
    // The first subscript selects a block of values: 1 settings, 2 places, 3 therapy forms, 5
    // attendance, 8 roles, 9 events. Blocks not assigned below stay blank after the Clear.
    auto& v = ProtocolValueLabels;
    v[1][1] = "ambulant";
    v[1][2] = "aufsuchend";
    v[1][3] = Crim("intramural", "stationär");
    // Unnamed places are copied as blanks, so value k keeps standing for place k.
    for (int k = 1; k <= 15; ++k) v[2][k] = Places[k];
    for (int k = 1; k <= 5; ++k) v[3][k] = TherapyFormNames[k];
    v[3][6] = "Fallbesprechung";
    v[5][1] = "hat teilgenommen";
    v[5][2] = "entschuldigt abwesend";
    v[5][3] = "unentschuldigt gefehlt";
    v[8][1] = "Bezugstherapeut";
    v[8][2] = "Co-Therapeut";
    v[8][3] = Crim("BWH", "ambul. Dienste");
    v[8][4] = Crim("FA", "Fachaufsicht");
    v[8][5] = Crim("Fachdienst JVA", "stat. Dienste");
    v[8][6] = "Sonstige";
    FillRows(v[9], kProtocolEvents);

    static const char* const kFormLetters[5] = {"E - ", "G - ", "A - ", "F - ", "T - "};
    // Assigned rather than appended, so a repeated run starts the legend afresh. The pieces after
    // it are appended and depend on this order.
    SettingLegendText = Crim("a - aufsuchend, b - ambulant, h - intramural; ",
                             "a - aufsuchend, b - ambulant, h - stationär; ");
    // For k = 2 this adds "G - ", the name of form 2 and "; ". The letters count from 0, the forms
    // from 1.
    for (int k = 1; k <= 5; ++k) SettingLegendText += kFormLetters[k - 1] + TherapyFormNames[k] + "; ";
    // The digits are one below the subscripts of v[8]: 0 is v[8][1], "Bezugstherapeut", and 5 is
    // v[8][6], "Sonstige". With the option off, digits 2 to 4 are left out of the legend, but 5
    // keeps its number.
    SettingLegendText += "I - Fallbesprechung; 0 - Bezugstherapeut, 1 Cotherapeut, ";
    if (CriminalityOptionFlag) SettingLegendText += "2 BWH, 3 FA, 4 JVA, ";
    SettingLegendText += "5 Sonstige";

    // Entries 1 to 4 become 1 and the rest 0. The full reset comes first so that a 1 set elsewhere
    // in the table since the last fill does not survive.
    RelapseHintCodes.Fill(Byte{0});
    for (int k = 1; k <= 4; ++k) RelapseHintCodes[k] = 1;

    Clear(ComparisonGroupNames);
    FillRows(ComparisonGroupNames, kComparisonGroups);

    // Has to stay behind the fills of the contact types, the life events and the acute course,
    // since it copies from all three.
    FillSynopsisLabels();
}

// Second label step. It needs block 9 of ProtocolValueLabels from
// FillLabelTablesOfOtherSubsystems, as well as the therapy forms and delict groups.
void FillStatisticsLabels()
{
    static const char* const kSubgroups[5] = {"insgesamt", "Männer", "Frauen", "Erwachsene", "Jugendliche"};
    Clear(StatisticsGroupNames);
    StatisticsGroupNames[1] = "Befragte insgesamt";
    // Each pass writes into three blocks: k = 1 sets names 2, 15 and 10. With name 1 that covers 1
    // to 6 and 10 to 19. The gaps 7 to 9 and 20 to 22 belong to the delict groups and stay blank
    // with the option off.
    for (int k = 1; k <= 5; ++k) {
        StatisticsGroupNames[1 + k] = std::string("Therapieteilnehmer: ") + kSubgroups[k - 1];
        StatisticsGroupNames[14 + k] = std::string("Kontrollgruppe: ") + kSubgroups[k - 1];
        StatisticsGroupNames[9 + k] = "Therapieteilnehmer: " + TherapyFormNames[k];
    }
    if (CriminalityOptionFlag)
        for (int k = 1; k <= 3; ++k) {
            StatisticsGroupNames[6 + k] = "Therapieteilnehmer: " + DelictGroupNames[k];
            StatisticsGroupNames[19 + k] = "Kontrollgruppe: " + DelictGroupNames[k];
        }
    Clear(StatisticsGroupCodes);
    FillRows(StatisticsGroupCodes, kStatisticsGroupCodes);
    FillRows(StatisticsRelapseCriteria, kStatisticsRelapseCriterion);
    Clear(PairedMatchingCriteria);
    FillRows(PairedMatchingCriteria, kPairedMatchingCriterion);
    // Criteria 10 and 11, "Vorstrafen" and "Deliktschwere", apply to the forensic wording only.
    // They are blanked after the fill, so the numbering of the others does not move.
    if (!CriminalityOptionFlag) {
        PairedMatchingCriteria[10].clear();
        PairedMatchingCriteria[11].clear();
    }
    RelapseCriteriaLabels[1] = "allgemeiner Rückfallverdacht";
    RelapseCriteriaLabels[2] = "einschlägiger Rückfallverdacht";
    RelapseCriteriaLabels[3] = "Verurteilung aus einschlägigem Anlaß";
    RelapseCriteriaLabels[4] = "Haft / Klinik aus einschlägigem Anlaß";
    // Criterion k takes event k + 5: criterion 5 reads event 10, "Rückfallverdacht" or
    // "Regelverstoß" depending on the option, and criterion 9 reads event 14.
    for (int k = 5; k <= 9; ++k) RelapseCriteriaLabels[k] = "Terminprotokoll: " + ProtocolValueLabels[9][k + 5];
}

// Third label step. It completes the appointment types first because the case statistics copy them
// at the end, and it needs ContactTypeNames from the first step.
void FillCaseStatisticsLabels()
{
    // Kinds of appointments.
    Clear(AppointmentTypeLabels);
    auto& a = AppointmentTypeLabels;
    a[2] = "* Vorgespräche";
    // Place k belongs at 2 + k, whether or not the places before it have a name: place 4 is at 6
    // even if place 3 is empty. An unnamed place leaves its cell blank.
    for (int k = 1; k <= 15; ++k)
        if (!Places[k].empty()) a[2 + k] = (PlaceAmbulantFlags[k] ? "- (Region) " : "- ") + Places[k];
    for (int k = 1; k <= 5; ++k) a[17 + k] = "* " + TherapyFormNames[k];
    // Positions 23 to 26 stay blank with the option off; the entries from 27 on do not move up.
    if (CriminalityOptionFlag)
        for (int k = 1; k <= 4; ++k) a[22 + k] = "- " + DelictGroupNames[k];
    a[27] = "* Kontrollgruppe";
    a[28] = "* Hausbesuche";
    a[29] = Crim("* ambulante Termine mit Inhaftierten", "* ambulante Termine stationär Untergebrachter");
    a[30] = Crim("- Kontakte bei Fallbesprechungen intramural mit Klient",
                 "- Kontakte bei Fallbesprechungen stationär mit Klient");
    a[31] = Crim("- Kontakte bei Fallbesprechungen intramural ohne Klient",
                 "- Kontakte bei Fallbesprechungen stationär ohne Klient");
    a[32] = "- Kontakte bei Fallbesprechungen ambulant mit Klient";
    a[33] = "- Kontakte bei Fallbesprechungen ambulant ohne Klient";
    a[34] = Crim("* unentschuldigt gefehlt intramural", "* unentschuldigt gefehlt stationär");
    a[35] = "* unentschuldigt gefehlt ambulant";

    // Rows of the case and year statistics.
    Clear(CaseStatisticsLabels);
    auto& s = CaseStatisticsLabels;
    FillRows(s, kCaseStatisticsRows);
    // Set in code because the text depends on RegionName, which is therefore one of the
    // LabelInputs.
    s[5] = "Nicht aus " + RegionName;
    if (CriminalityOptionFlag)
        for (int k = 1; k <= 4; ++k) s[14 + k] = DelictGroupNames[k];
    // A named place gets a row in exactly one of two blocks, chosen by its flag: place 4 goes to
    // row 35, or to row 55 if it is ambulatory. Its row in the other block stays blank.
    for (int k = 1; k <= 15; ++k) {
        if (!Places[k].empty() && !PlaceAmbulantFlags[k]) s[31 + k] = "- " + Places[k];
        if (!Places[k].empty() && PlaceAmbulantFlags[k]) s[51 + k] = "- " + Places[k];
    }
    for (int k = 1; k <= 5; ++k) s[76 + k] = "- " + ContactTypeNames[k] + " (%)";
    // Appends the finished appointment types from row 82 on: type 2 becomes row 82 and type 27, "*
    // Kontrollgruppe", row 107. A text put into a after this loop would be missing from the
    // statistics.
    for (int k = 2; k <= 36; ++k) s[80 + k] = a[k];

    // Writes column 0 only, the titles. The other columns are not touched, which is why the table
    // is not cleared here.
    for (const LabelRow& r : kClientListTitles) ClientListTable[r.Index][0] = r.Text;
}

namespace {

// What the label tables above are built from besides their constant texts.
struct LabelInputs {
    // The members are copies of values the three label steps read from elsewhere. A step that
    // starts to read a further source needs a member here and a line in TakeLabelInputs; otherwise
    // a change of that source would still compare equal and the tables would stay outdated.
    bool Criminality = false;
    Bounded<std::string, 1, 15> PlaceNames{};
    Bounded<bool, 1, 15> Ambulant{};
    Bounded<std::string, 1, 5> TherapyForms{};
    Bounded<std::string, 1, 4> DelictGroups{};
    std::string Region;
    Bounded<std::string, 1, 9> Icd11Domains{};
    Bounded<std::string, 1, 5> OffenceHistory{};
    Bounded<std::string, 1, 15> RiskLoadIndicators{};

    // Defaulted, so the comparison goes member by member and takes in new members by itself.
    friend bool operator==(const LabelInputs&, const LabelInputs&) = default;
};

// Assigns into the caller's object instead of returning a new one, so memory its strings already
// own can be used again.
void TakeLabelInputs(LabelInputs& in)
{
    in.Criminality = CriminalityOptionFlag;
    in.PlaceNames = Places;
    in.Ambulant = PlaceAmbulantFlags;
    in.TherapyForms = TherapyFormNames;
    in.DelictGroups = DelictGroupNames;
    in.Region = RegionName;
    in.Icd11Domains = Icd11DomainLabels;
    in.OffenceHistory = OffenceHistoryLabels;
    // Covers both uses of the scale: 1 to 12 for RiskLoadIndicatorNames and 13 to 15 for
    // SubjectiveRiskWords.
    for (int k = 1; k <= 15; ++k) in.RiskLoadIndicators[k] = PrognosisIndicatorLabels[kRiskLoadScale][k];
}

// The rule behind the memo: while Built is true, a cell of the label tables either holds its text
// from the last fill or is listed below with that text. A write that goes past SetLabelCell breaks
// this unless MarkLabelTablesChanged is called.
struct LabelMemo {
    bool Built = false;   // the tables hold what the inputs below give
    LabelInputs Inputs;
    // Cells written since, with the text the fill gave them.
    std::vector<std::pair<std::string*, std::string>> ChangedCells;
    // The same record for Byte cells. kMaxChangedLabelCells limits each of the two lists
    // separately.
    std::vector<std::pair<Byte*, Byte>> ChangedFlags;
};

// More written cells than this and a whole fill is cheaper.
constexpr std::size_t kMaxChangedLabelCells = 32;

// One memo for the whole program, created on first use. The global functions that write cells and
// the ones that decide about a refill both work on it.
LabelMemo& Memo()
{
    static LabelMemo memo;
    return memo;
}

#if defined(ZV_BOUNDS_CHECK)
// Every table the three label steps write.
#define ZV_LABEL_TABLES(X)                                                                                   \
    X(ReportAddressees) X(PersonalityRiskLabels) X(ChildImageRatingLabels) X(ImpressionLabels)               \
    X(BehaviourPatternLabels) X(AcuteCourseLabels) X(LifeEventCourseLabels) X(ContactTypeNames)              \
    X(RiskLoadIndicatorNames) X(SubjectiveRiskWords)                                                          \
    X(TherapyPlanColumnTitles) X(TherapyMethodLegend) X(AppointmentProtocolTitles) X(ProtocolValueLabels)     \
    X(SettingLegendText) X(RelapseHintCodes) X(ComparisonGroupNames) X(SynopsisLabels)                        \
    X(StatisticsGroupNames) X(StatisticsGroupCodes) X(StatisticsRelapseCriteria) X(PairedMatchingCriteria)    \
    X(RelapseCriteriaLabels) X(AppointmentTypeLabels) X(CaseStatisticsLabels)

// Gets one member per table in ZV_LABEL_TABLES, typed after the global table and named with a
// trailing underscore. A new label table has to be added to that macro, or
// VerifyLabelTablesAreCurrent will not compare it. Client list titles are kept apart because only
// column 0 of ClientListTable comes from the label steps.
struct LabelTablesCopy {
#define ZV_COPY_MEMBER(name) std::remove_cvref_t<decltype(::name)> name##_{};
    ZV_LABEL_TABLES(ZV_COPY_MEMBER)
#undef ZV_COPY_MEMBER
    Bounded<std::string, 0, 14> ClientListTitles_{};
};

// Copies by value, so the result stays unchanged when the tables are filled again afterwards.
void TakeLabelTables(LabelTablesCopy& copy)
{
#define ZV_TAKE(name) copy.name##_ = ::name;
    ZV_LABEL_TABLES(ZV_TAKE)
#undef ZV_TAKE
    for (int c = 0; c <= 14; ++c) copy.ClientListTitles_[c] = ClientListTable[c][0];
}
#endif

} // namespace

} // namespace zv::catalogue

// Gives the text of the filled table if there is one, otherwise the constant text from
// kComparisonGroups. Before the first fill, group 2 thus already yields "Männer allgemein".
std::string ComparisonGroupName(int group)
{
    // The range test has to come first, since the subscript is only valid inside the table's
    // bounds.
    if (decltype(ComparisonGroupNames)::InRange(group) && !ComparisonGroupNames[group].empty())
        return ComparisonGroupNames[group];
    for (const auto& r : zv::catalogue::kComparisonGroups)
        if (r.Index == group) return r.Text;
    // Reached for a number the list does not know, such as 0 or 10; the caller gets an empty
    // string.
    return {};
}

// Gives up the memo so that LabelTablesAreCurrent returns false until the next
// RememberLabelInputs. The lists are emptied because a whole fill replaces the texts they would
// restore. Needed after writing label cells directly instead of through SetLabelCell.
void MarkLabelTablesChanged()
{
    zv::catalogue::NoteCatalogueChange();
    zv::catalogue::Memo().Built = false;
    zv::catalogue::Memo().ChangedCells.clear();
    zv::catalogue::Memo().ChangedFlags.clear();
}

namespace {

// Remembers the cell's text from the last fill the first time it is written.
template <class T>
void RememberLabelCell(std::vector<std::pair<T*, T>>& changed, T& cell)
{
    if (!zv::catalogue::Memo().Built) return;   // the next run fills every table anyway
    // A cell already listed is left alone: its entry holds the text of the fill, and a second one
    // would record an intermediate text. The search is linear but covers at most 32 entries.
    for (const auto& c : changed)
        if (c.first == &cell) return;
    // The 33rd different cell ends the bookkeeping. The call empties the list behind changed and
    // clears Built, so later writes return at the top until the tables have been filled again.
    if (changed.size() >= zv::catalogue::kMaxChangedLabelCells) {
        MarkLabelTablesChanged();
        return;
    }
    // Reserves the full limit once. Clearing a vector keeps its capacity, so later rounds do not
    // allocate the list again.
    if (changed.capacity() == 0) changed.reserve(zv::catalogue::kMaxChangedLabelCells);
    // Stores the address and a copy of the present text. The caller must therefore write only
    // afterwards, and the cell has to stay at that address until it is restored or the list is
    // cleared.
    changed.emplace_back(&cell, cell);
}

} // namespace

// The way to change a single label between two fills: it reports the change and records the old
// text before writing, so the next run can undo this cell without rebuilding all tables.
void SetLabelCell(std::string& cell, const std::string& text)
{
    // An equal text counts as no change: nothing is reported, and no place in the list is used up.
    if (cell == text) return;
    zv::catalogue::NoteCatalogueChange();
    RememberLabelCell(zv::catalogue::Memo().ChangedCells, cell);
    cell = text;
}

// The same sequence for Byte cells, with the old value going into ChangedFlags.
void SetLabelCell(Byte& cell, Byte value)
{
    if (cell == value) return;
    zv::catalogue::NoteCatalogueChange();
    RememberLabelCell(zv::catalogue::Memo().ChangedFlags, cell);
    cell = value;
}

namespace zv::catalogue {

// True means that a new fill would produce the same texts as the last one. It does not mean the
// cells are untouched: those written through SetLabelCell still differ until
// RestoreChangedLabelCells has run.
bool LabelTablesAreCurrent()
{
    // Kept between calls so that the strings can reuse their memory; TakeLabelInputs overwrites
    // each member before the comparison.
    thread_local LabelInputs now;
    TakeLabelInputs(now);
    return Memo().Built && Memo().Inputs == now;
}

// Belongs after the three label steps. It reads the inputs at the time of the call, so none of
// them may change between the fill and here, or the memo would vouch for texts built from older
// values. The lists start empty because the tables now hold the fresh fill.
void RememberLabelInputs()
{
    TakeLabelInputs(Memo().Inputs);
    Memo().Built = true;
    Memo().ChangedCells.clear();
    Memo().ChangedFlags.clear();
}

// Brings the tables back to the state of the last fill, which is enough when LabelTablesAreCurrent
// is true. Built stays set, so the memo remains valid afterwards.
void RestoreChangedLabelCells()
{
    // Writes to the cells directly, since SetLabelCell would report a change and search the very
    // list being walked. Each cell occurs once, so the order does not matter. The texts are moved
    // out, and the entries are unusable until the lists are cleared below.
    for (auto& [cell, original] : Memo().ChangedCells) *cell = std::move(original);
    for (auto& [flag, original] : Memo().ChangedFlags) *flag = original;
    Memo().ChangedCells.clear();
    Memo().ChangedFlags.clear();
}

// Does its work only with ZV_BOUNDS_CHECK and is empty otherwise. It compares the tables with a
// fresh fill and aborts on a difference. Cells still listed as changed would count as differences,
// so RestoreChangedLabelCells has to run before it.
void VerifyLabelTablesAreCurrent()
{
#if defined(ZV_BOUNDS_CHECK)
    // On the heap, because a copy holds all label tables at once.
    const auto before = std::make_unique<LabelTablesCopy>();
    TakeLabelTables(*before);
    // The steps keep their dependency order, as the later two read tables of the first. The fill
    // overwrites the live tables, which is why their earlier state was copied before.
    FillLabelTablesOfOtherSubsystems();
    FillStatisticsLabels();
    FillCaseStatisticsLabels();
    const auto after = std::make_unique<LabelTablesCopy>();
    TakeLabelTables(*after);
    bool same = true;
// Compares one table and prints its name on a difference. It only clears same, so all differing
// tables are listed before the program aborts.
#define ZV_CHECK(name)                                                                                      \
    if (!(before->name##_ == after->name##_)) {                                                            \
        std::fprintf(stderr, "InitCatalogue: %s was written without MarkCatalogueChanged()\n", #name);     \
        same = false;                                                                                        \
    }
    ZV_LABEL_TABLES(ZV_CHECK)
    ZV_CHECK(ClientListTitles)
#undef ZV_CHECK
    if (!same) std::abort();
#endif
}

} // namespace zv::catalogue
