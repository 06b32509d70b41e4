// Topic 24 "Therapiebeendigung", filled in by the therapist.
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Describes ten closing questions as constant data and exposes them through one accessor. The keys
// of single-choice items refer to answers by position, counted from 0, so the order of options is
// part of the rating. T08 shows it: R<3 covers the first three regular endings, D2>3 covers the
// five kinds of "Abbruch" from position 4 on, and position 3, the move or death of the client,
// falls under neither. An answer added in the middle shifts these borders, so options and keys
// must be edited together.
const ItemDef kItems[] = {
    {.item = 1, .type = DN, .label = "T01 Anzahl der Therapietermine",
     .question = "T01 Wieviele Therapietermine hat der Klient insgesamt wahrgenommen?", .range = "0..*",
     .keys = "D1<5 R>19"},
    {.item = 2, .type = DN, .label = "T02 Dauer der Therapie", .question = "T02 Wie lange hat die Therapie gedauert?",
     .hint = "Jahre", .range = "*..age-12", .keys = "D1<0.5 R>1"},
    {.item = 3, .type = GM, .label = "T03 Therapiemethoden", .question = "T03 In welchen Formen fand die Therapie statt?",
     .hint = "[Mehrfachantworten möglich]",
     .options = {"keine therapeutischen Gespräche", "Einzeltherapie", "Gruppe G", "Gruppe A", "Familientherapie",
                 "Sonstige"},
     .gmScaling = GmScalingCount, .keys = "D1<1 R>1"},
    {.item = 4, .type = GM, .label = "T04 Therapieumfeld", .question = "T04 In welchem Umfeld fand die Therapie statt?",
     .options = {"stationär", "Übergang: stationär – ambulant", "ambulant, in der Praxis (Komm-Struktur)",
                 "ambulant, aufsuchend, niederschwellig"}},
    {.item = 5, .type = GM, .label = "T05 Therapierichtung", .question = "T05 Welcher Therapierichtung folgte die Therapie?",
     .options = {"keine bestimmte", "verhaltenstherapeutisch", "tiefenpsychologisch", "systemisch",
                 "integrativ oder gemischt"}},
    {.item = 6, .type = GM, .label = "T06 Ergänzende therapeutische Angebote",
     .question = "T06 Welche ergänzenden Angebote hat der Klient während der Therapie genutzt?",
     .options = {"keine", "Kunsttherapie", "Sozial- oder Schuldnerberatung", "Suchtberatung",
                 "Arbeits- oder Ausbildungsförderung", "Freizeit- oder Selbsthilfegruppe"},
     .gmScaling = GmScalingCount, .keys = "D1<1.5 R>1.5"},
    {.item = 7, .type = GE, .label = "T07 Rückfälligkeit während der Therapie",
     .question = "T07 Inwieweit sind während der Therapie Anzeichen für einen Rückfall bekannt geworden?",
     .options = {"überhaupt nicht", "Verdacht auf Rückfall, Weisungsverstoß",
                 "Anzeige, Anklage, Verurteilung aus anderem Anlaß", "Anzeige, Anklage, Verurteilung aus einschlägigem Anlaß",
                 "Unterbringung (Haft, Klinik) aus einschlägigem Anlaß"},
     .followUp = "Was ist vorgefallen?", .keys = "R=0 D2>0"},
    {.item = 8, .type = GE, .label = "T08 Beendigungsgründe", .question = "T08 Aus welchen Gründen ist die Therapie beendet worden?",
     .options = {"Begleitete Überleitung an andere Therapeuten / Einrichtung", "Beendigung entsprechend Behandlungsplan / Auftrag ",
                 "Auslaufen der Führungsaufsicht / Bewährungszeit ", "Umzug, Zuständigkeitswechsel oder Klient ist verstorben",
                 "Abbruch, denn Klient ist nicht mehr erschienen", "sonstige Gründe für Abbruch seitens des Klienten ",
                 "Abbruch, denn ich fühle mich durch Klienten bedroht", "sonstige Gründe für Abbruch seitens des Therapeuten ",
                 "Abbruch wegen Inhaftierung / stationärer Unterbringung"},
     .followUp = "Wenn Weiterverweisung oder Abbruch: Aus welchen Gründen? Was ist vorgefallen?", .extraCount = 3,
     .keys = "R<3 D2>3"},
    {.item = 9, .type = GE, .label = "T09 Information der Fachaufsicht",
     .question = "T09 Wurde die zuständige Fachaufsicht über die Beendigung informiert?",
     .hint = "[z.B. Bewährungshilfe, Führungsaufsicht]",
     .options = {"nicht nötig", "nein, noch nicht", "ja, mündlich", "ja, schriftlich"}, .keys = "D1=1 R>1"},
    {.item = 10, .type = GE, .label = "T10 Anmerkungen und Besprechung der Beendigung im Team",
     .question = "T10 Wurde die Beendigung im Team besprochen?",
     .options = {"nicht nötig", "nein", "ja"}, .followUp = "Mit welchem Ergebnis? Was ist noch anzumerken?",
     .extraCount = 2, .extras = "Ergebnis: |Anmerkungen: ", .keys = "D1=1 R=2"},
};

} // namespace

// Gives a view of the static array without copying it; the entries stand in order of their item
// number, so item n is at index n-1. Some bounds in them are not plain numbers: "*" leaves a side
// open, and "age-12" in T02 depends on the client, so for an age of 40 the upper limit is 28
// years. T03 leaves a value of exactly 1 outside both thresholds, whereas T06 splits at 1.5, so
// that 1 goes to D1, 2 goes to R and no whole number lies between.
std::span<const ItemDef> TopicItemsT() { return kItems; }

} // namespace zv::catalogue
