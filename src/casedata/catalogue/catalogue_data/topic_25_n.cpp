// Topic 25 "Katamnese (Nachbefragung)": the follow-up after the end of
// therapy, filled in by the therapist; the key in brackets names the item
// of the first interview it repeats.
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Combines shared answer lists, a macro for the seven contact questions and written-out entries
// into one table of twenty follow-up items. The constants keep repeated questions alike, so an
// edit to one of them changes each item that uses it. Items 3 to 19 carry this pair of captions,
// which lets the therapist mark an answer as not obtainable instead of leaving it open. N01, N02
// and N20 do without it. The '|' separates the two captions and must not occur inside either text.
constexpr const char* kFound = "Angabe konnte nicht ermittelt werden|Angabe konnte ermittelt werden";
// Ordered from no contact to daily contact. The items using it have no thresholds but pol = +1, so
// the direction of the scale rests on this order.
constexpr Options kContact{"überhaupt nicht", "im Jahr", "im Monat", "in der Woche", "täglich"};
// Used by N15 and N16 with the keys "R<3 D2>4". Counted from 0, positions 0 to 2 meet R<3, "pro
// Woche" at 5 meets D2>4, and "pro Quartal" and "pro Monat" lie between the two.
constexpr Options kFrequentUse{"bisher nicht im Katamnesezeitraum", "einmalig", "pro Jahr", "pro Quartal",
                               "pro Monat", "pro Woche"};
// Three answers for N17 and N18, whose keys "R<2 D2>1" leave no gap: "einmalig" at position 1
// still counts under R, "mehrmals" at 2 under D2.
constexpr Options kRareUse{"bisher nicht im Katamnesezeitraum", "einmalig", "mehrmals"};
// Belongs to N15 and N16. "~" introduces the range of a numeric field, and the third field has
// none because it takes text. The lower bound 0.001 rules out a duration of zero while allowing a
// few days; for an age of 40, age-14 caps it at 26 years. N17 and N18 spell out their own fields
// since they allow 1..30 for the count.
constexpr const char* kUseFields =
    "Wie oft: ~1..10|Wie lange [Jahre]: ~0.001..age-14|Was war Anlaß / Diagnose: ";

// Fixes pol and captions for items 6 to 12, so a contact question with other answers or with keys
// has to be written out instead.
#define ZV_CONTACT(n, lbl, q) \
    {.item = n, .type = GE, .label = lbl, .question = q, .options = kContact, .pol = +1, .captions = kFound}

// Designated initialisers must follow the order in which ItemDef declares its members, so a field
// added to an entry goes in the same place as in its neighbours. In N05 the same number of years
// is rated in opposite ways: three years without work meet "1:D2>2", three years in work meet
// "2:R>2". Its prefixes 1 and 2 pair keys with derived and follow the order of extras. Thresholds
// can also overlap, as in N13, where an income of 10000 satisfies both R>1499 and D2>9999.
const ItemDef kItems[] = {
    {.item = 1, .type = DN, .label = "N01 Dauer des Katamnesezeitraums",
     .question = "N01 Wie lange ist die Therapie bereits abgeschlossen?  ", .hint = "Jahre", .range = "0..age-14"},
    {.item = 2, .type = GE, .label = "N02 (VF16) Rückfälligkeit während der Katamnese",
     .question = "N02 Inwieweit sind im Katamnesezeitraum Anzeichen für einen Rückfall bekannt geworden?",
     .options = {"überhaupt nicht", "Verdacht auf Rückfall, Weisungsverstoß",
                 "Anzeige, Anklage, Verurteilung aus anderem Anlaß ", "Anzeige Anklage, Verurteilung aus einschlägigem Anlaß",
                 "Unterbringung (Haft, Klinik) aus einschlägigem Anlaß"},
     .followUp = "Was ist vorgefallen?", .keys = "R=0 D2>0"},
    {.item = 3, .type = DN, .label = "N03 Zahl weiterer BZR-Einträge",
     .question = "N03 Wieviele Einträge sind in das BZR während des Katamnesezeitraums hinzugekommen?",
     .followUp = "Wieviele Einträge davon beziehen sich auf einschlägige Rückfälle?", .extras = "~0..*",
     .range = "0..*", .keys = "R=0 D2>0", .captions = kFound},
    {.item = 4, .type = GE, .label = "N04 (F18) Wohnform", .question = "N04 Wo lebt der Klient gegenwärtig?",
     .options = {"auf der Straße", "in einer Obdachlosen- / Notunterkunft",
                 "in einer staatlichen Einrichtung (Klinik, JVA, Asylheim)", "im Betreuten Wohnen",
                 "bei Eltern / Verwandten", "bei Freunden", "in WG / Untermiete", "in einer Mietwohnung",
                 "im Wohneigentum (Eigentumswohnung, eigenes Haus)"},
     .keys = "D1<3 R>5", .captions = kFound},
    {.item = 5, .type = GE, .label = "N05 (B09) Momentane Berufstätigkeit", .question = "N05 Momentan hat der Klient ...",
     .options = {"keine Arbeit oder Rente", "Ein-Euro-Job, Arbeitsgelegenheit, Umschulung o.ä.",
                 "eine befristete Tätigkeit, Schule oder Ausbildung",
                 "eine unbefristete Tätigkeit oder Selbständigkeit"},
     .followUp = "Wieviele Jahre ist der Klient arbeitslos oder in Arbeit?", .extraCount = 2,
     .extras = "Arbeitslos seit [Jahre]: ~0..age-14|In Arbeit seit [Jahre]: ~0..age-14",
     .keys = "D1<1 R>1; 1:R<1 D2>2; 2:D1<1 R>2",
     .derived = "1:N05 (B09)-1 Dauer der aktuellen Arbeitslosigkeit|2:N05 (B09)-2 Dauer der aktuellen Arbeitstätigkeit",
     .captions = kFound},
    ZV_CONTACT(6, "N06 (F04) Kontakt zu Eltern", "N06 Wie oft hat der Klient Kontakt zu seinen Eltern?"),
    ZV_CONTACT(7, "N07 (F05) Kontakt zu Geschwistern", "N07 Wie oft hat der Klient Kontakt zu seinen Geschwistern?"),
    ZV_CONTACT(8, "N08 (F06) Kontakt zum Partner", "N08 Wie oft hat der Klient Kontakt zu seinem Partner?"),
    ZV_CONTACT(9, "N09 (F07) Kontakt zu den Kindern", "N09 Wie oft hat der Klient Kontakt zu seinen Kindern?"),
    ZV_CONTACT(10, "N10 (F08) Kontakt zu sonstigen Verwandten",
               "N10 Wie oft hat der Klient Kontakt zu sonstigen Verwandten?"),
    ZV_CONTACT(11, "N11 (F09) Kontakt zu Freunden", "N11 Wie oft hat der Klient Kontakt zu seinen Freunden?"),
    ZV_CONTACT(12, "N12 (F10) Kontakt zu Bekannten", "N12 Wie oft hat der Klient Kontakt zu seinen Bekannten?"),
    {.item = 13, .type = DN, .label = "N13 (G02) Monatliches Einkommen (netto)",
     .question = "N13 Wie hoch ist momentan das monatliche Einkommen des Klienten insgesamt?", .hint = "Euro",
     .range = "0..*", .keys = "D1<750 R>1499 D2>9999", .captions = kFound},
    {.item = 14, .type = DN, .label = "N14 (G03) Schuldenstand",
     .question = "N14 Wie hoch sind momentan die Schulden des Klienten?", .hint = "Euro", .range = "0..*",
     .keys = "R<1000 D2>9999", .captions = kFound},
    {.item = 15, .type = GE, .label = "N15 (Y01) Inanspruchnahme psychologischer Beratung",
     .question = "N15 Wie oft hat der Klient psychologische Beratung in Anspruch genommen?", .options = kFrequentUse,
     .followUp = "Wie oft ungefähr in der angegebenen Zeitspanne? Wie lange? Warum?", .extraCount = 3,
     .extras = kUseFields, .keys = "R<3 D2>4", .captions = kFound},
    {.item = 16, .type = GE, .label = "N16 (Y02) Inanspruchnahme ambulanter Therapie",
     .question = "N16 Wie oft hat der Klient ambulante Psychotherapie oder Psychiater in Anspruch genommen?",
     .options = kFrequentUse, .followUp = "Wie oft ungefähr in der angegebenen Zeitspanne? Wie lange? Warum?",
     .extraCount = 3, .extras = kUseFields, .keys = "R<3 D2>4", .captions = kFound},
    {.item = 17, .type = GE, .label = "N17 (Y03) Inanspruchnahme Tagesklinik",
     .question = "N17 Wie oft hat der Klient eine Tagesklinik in Anspruch genommen?", .options = kRareUse,
     .followUp = "Wie oft? Wie lange? Warum?", .extraCount = 3,
     .extras = "Wie oft: ~1..30|Wie lange [Jahre]: ~0.001..age-14|Was war Anlaß / Diagnose: ", .keys = "R<2 D2>1",
     .captions = kFound},
    {.item = 18, .type = GE, .label = "N18 (Y04) Inanspruchnahme stationärer Therapie",
     .question = "N18 Wie oft hat der Klient stationäre Therapie (Psychiatrie, Suchtklinik) in Anspruch genommen?",
     .options = kRareUse, .followUp = "Wie oft? Wie lange? Warum?", .extraCount = 3,
     .extras = "Wie oft: ~1..30|Wie lange [Jahre]: ~0.001..age-14|Was war Anlaß / Diagnose: ", .keys = "R<2 D2>1",
     .captions = kFound},
    {.item = 19, .type = GE, .label = "N19 (M01) Bewertung der Unterstützung durch den Klienten",
     .question = "N19 Wie hilfreich fand der Klient die therapeutische Unterstützung rückblickend?",
     .options = {"hatte bisher noch keine", "hat ihm nicht weitergeholfen", "hat ihm etwas weitergeholfen",
                 "war für ihn überwiegend hilfreich", "war voll und ganz hilfreich für ihn"},
     .followUp = "Was war hilfreich? Was hat gestört?", .extraCount = 2,
     .extras = "Hilfreich war: |Gestört hat: ", .keys = "D1=1 R>2", .captions = kFound},
    {.item = 20, .type = GM, .label = "N20 Katamnesequellen",
     .question = "N20 Wer hat die Auskünfte zur Katamnese gegeben?", .hint = "[Mehrfachantworten möglich]",
     .options = {"Klient", "nahe Angehörige (z.B. Partner, Eltern)", "Bewährungshilfe, Justiz, Ämter",
                 "Freunde oder Bekannte des Klienten", "sonstige"},
     .followUp = "Wer genau hat Auskunft erteilt? Was möchten Sie zur Katamnese ergänzen?", .extraCount = 4,
     .gmScaling = GmScalingCount},
};

#undef ZV_CONTACT

} // namespace

// Returns a view of all twenty entries in item order; the array outlives each caller's use of it
// during the run.
std::span<const ItemDef> TopicItemsN() { return kItems; }

} // namespace zv::catalogue
