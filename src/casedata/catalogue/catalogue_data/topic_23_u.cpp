// Topic 23 "Übergangsmanagement": the tasks of the transition from custody
// or a stay into the community.
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Builds thirty-one items, thirty of them from one macro that supplies the same answers, follow-up
// question, note fields and keys, so that an entry states just its number, label and question. A
// change to one of the shared constants reaches all thirty tasks at once. The position of an
// answer matters: counted from 0, R<2 in the macro takes in "nicht nötig" and "bereits erledigt",
// and D2>1 takes in "noch offen". Reordering these answers without adapting the keys would rate
// finished tasks as open ones.
constexpr Options kTask{"nicht nötig", "bereits erledigt", "noch offen"};
constexpr const char* kTaskFollowUp =
    "Wer ist dafür mein Ansprechpartner? Wer kann mir dabei helfen? Sonstige Anmerkungen?";
// Three parts split by '|', which must agree with extraCount = 3 in the macro. They carry no "~"
// range, unlike numeric fields, since names and remarks are entered here.
constexpr const char* kTaskFields = "Ansprechpartner: |Wer hilft mir dabei: |Sonstiges: ";

// Expands to one braced initialiser, so each use must be followed by a comma in the table. The
// arguments are pasted in unchanged as string literals; a comma inside the quotes does not split
// an argument. The macro is undefined after the table and stays out of code further down.
#define ZV_TASK(n, lbl, q) \
    {.item = n, .type = GE, .label = lbl, .question = q, .options = kTask, .followUp = kTaskFollowUp, \
     .extraCount = 3, .extras = kTaskFields, .keys = "R<2 D2>1"}

// The item number runs on through the whole table, while the key in the label restarts with each
// group. U1 has six tasks and U2 seven, so U3-1 is item 6+7+1 = 14. A task inserted in the middle
// shifts the numbers of all later items. The closing item is written out because it has neither
// answers nor keys.
const ItemDef kItems[] = {
    ZV_TASK(1, "U1-1 Eigene Wohnung suchen", "U1-1 Wohnen: Eigene Wohnung suchen"),
    ZV_TASK(2, "U1-2 WG suchen", "U1-2 Wohnen: WG suchen"),
    ZV_TASK(3, "U1-3 Ambulant betreutes Wohnen suchen", "U1-3 Wohnen: Ambulant betreutes Wohnen suchen"),
    ZV_TASK(4, "U1-4 WBS beantragen", "U1-4 Wohnen: Wohnberechtigungsschein (WBS) beantragen"),
    ZV_TASK(5, "U1-5 Erstausstattung beantragen", "U1-5 Wohnen: Erstausstattung beantragen"),
    ZV_TASK(6, "U1-6 Möbel beschaffen", "U1-6 Wohnen: Möbel beschaffen"),
    ZV_TASK(7, "U2-1 Kontakt zum Arbeitsamt, Jobcenter, ARGE", "U2-1 Arbeit: Kontakt zum Arbeitsamt, Jobcenter, ARGE"),
    ZV_TASK(8, "U2-2 Privater Arbeitsvermittler, Zeitarbeitsfirmen",
            "U2-2 Arbeit: Privater Arbeitsvermittler, Zeitarbeitsfirmen"),
    ZV_TASK(9, "U2-3 ALG I beantragen", "U2-3 Arbeit: Arbeitslosengeld I beantragen"),
    ZV_TASK(10, "U2-4 ALG II beantragen (Bürgergeld)", "U2-4 Arbeit: Arbeitslosengeld II (Bürgergeld) beantragen"),
    ZV_TASK(11, "U2-5 Antrag nach SGB XII", "U2-5 Arbeit: Antrag auf Leistungen nach SGB XII stellen"),
    ZV_TASK(12, "U2-6 Ehrenamtliche Tätigkeit", "U2-6 Arbeit: Ehrenamtliche Tätigkeit suchen"),
    ZV_TASK(13, "U2-7 Kontakt zu Freizeiteinrichtungen", "U2-7 Freizeit: Kontakt zu Freizeiteinrichtungen aufnehmen"),
    ZV_TASK(14, "U3-1 Einwohnermeldeamt", "U3-1 Behörden: Anmeldung beim Einwohnermeldeamt"),
    ZV_TASK(15, "U3-2 Bewährungshilfe", "U3-2 Behörden: Kontakt zur Bewährungshilfe"),
    ZV_TASK(16, "U3-3 Polizei ", "U3-3 Behörden: Meldung bei der Polizei"),
    ZV_TASK(17, "U3-4 Sozialamt ", "U3-4 Behörden: Kontakt zum Sozialamt"),
    ZV_TASK(18, "U3-5 IHK ", "U3-5 Behörden: Kontakt zur IHK oder Handwerkskammer"),
    ZV_TASK(19, "U4-1 Ausweis, Reisepass beantragen ", "U4-1 Unterlagen: Ausweis, Reisepass beantragen"),
    ZV_TASK(20, "U4-2 Schulabschlußzeugnis", "U4-2 Unterlagen: Schulabschlußzeugnis beschaffen"),
    ZV_TASK(21, "U4-3 Berufsabschlußzeugnis", "U4-3 Unterlagen: Berufsabschlußzeugnis beschaffen"),
    ZV_TASK(22, "U4-4 Arbeitszeugnisse", "U4-4 Unterlagen: Arbeitszeugnisse beschaffen"),
    ZV_TASK(23, "U4-5 Tätigkeitsnachweis für JVA-Zeit", "U4-5 Unterlagen: Tätigkeitsnachweis für die Zeit in der JVA"),
    ZV_TASK(24, "U4-6 Zertifikate und  Qualifikationsnachweise (Umschulungen u.ä.)",
            "U4-6 Unterlagen: Zertifikate und Qualifikationsnachweise (Umschulungen u.ä.) beschaffen"),
    ZV_TASK(25, "U5-1 Krankenkasse und Chip-Karte", "U5-1 Gesundheit: Krankenkasse und Chip-Karte"),
    ZV_TASK(26, "U5-2 Hausarzt suchen", "U5-2 Gesundheit: Hausarzt suchen"),
    ZV_TASK(27, "U5-3 Facharzt kontaktieren", "U5-3 Gesundheit: Facharzt kontaktieren"),
    ZV_TASK(28, "U5-4 Reha-Antrag stellen", "U5-4 Gesundheit: Reha-Antrag stellen"),
    ZV_TASK(29, "U5-5 Drogenberatung, Drogenarzt aufsuchen", "U5-5 Gesundheit: Drogenberatung, Drogenarzt aufsuchen"),
    ZV_TASK(30, "U5-6 Überweisung in Klinik", "U5-6 Gesundheit: Überweisung in eine Klinik"),
    {.item = 31, .type = OF, .label = "U6 Anmerkungen zum Thema \"Übergangsmanagement\"",
     .question = "U6 Was möchten Sie zum Thema \"Übergangsmanagement\" ergänzen?", .extraCount = 4},
};

#undef ZV_TASK

} // namespace

// The view covers the expanded macro entries and the closing item alike, 31 in all, and stays
// valid because the array has static storage.
std::span<const ItemDef> TopicItemsU() { return kItems; }

} // namespace zv::catalogue
