// Topic 29 "Angaben zum Fall", filled in by the therapist.  The region and
// the places in FS02, FS04 and FS05 come from the options on every run.
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Provides ten constant items about the referral, the responsible institutions, the records and
// the risk as seen by the therapist. Answers are rated by position, counted from 0, and the
// direction differs between items. In FS01, R<2 covers the two voluntary ways in and D1>3 only the
// court order, with positions 2 and 3 in between; in FS10 "grün" meets R<1, "gelb" meets neither,
// "orange" and "rot" meet D1>1. The two answers of FS02 end in a space so that a place name can
// follow directly, and trimming them would run the words together.
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "FS01 Überweisungskontext",
     .question = "FS01 Wie hat der Klient Zugang zum Therapieangebot gefunden?",
     .options = {"durch eigene Initiative", "auf Empfehlung durch Angehörige, Freunde, Bekannte",
                 "auf Empfehlung der Vollzugsanstalt", "auf Empfehlung der Bewährungshilfe",
                 "nur durch gerichtlichen Beschluß (Therapieweisung)"},
     .keys = "D1>3 R<2"},
    {.item = 2, .type = GE, .label = "FS02 Herkunftsregion",
     .question = "FS02 Wo lebte der Klient, als er sich zur Therapie angemeldet hat?",
     .options = {"in ", "außerhalb von "}, .followUp = "In welchem Ort?"},
    {.item = 3, .type = GE, .label = "FS03 Form der letzten stationären Unterbringung",
     .question = "FS03 In welcher Einrichtung war / ist der Klient untergebracht?",
     .options = {"war noch nie in geschlossener Einrichtung untergebracht", "JVA: Regelvollzug", "JVA: Sozialtherapie",
                 "Sicherungsverwahrung", "Maßregelvollzug nach §64", "Maßregelvollzug nach §63"},
     .keys = "R=0 D2>2"},
    {.item = 4, .type = GE, .label = "FS04 Stationäre Zuständigkeit",
     .question = "FS04 Welche stationäre Einrichtung war / ist für den Klienten zuletzt zuständig?",
     .options = {"andere oder keine stationäre Einrichtung", "meine Station"},
     .followUp = "Wenn hier nicht aufgeführt: Welche Einrichtung?"},
    {.item = 5, .type = GE, .label = "FS05 Ambulante Zuständigkeit",
     .question = "FS05 Welche ambulante Einrichtung ist für den Klienten momentan zuständig?",
     .options = {"andere oder keine ambulante Einrichtung", "meine Praxis"},
     .followUp = "Wenn hier nicht aufgeführt: Welche Einrichtung?"},
    {.item = 6, .type = GM, .label = "FS06 Vorhandene Unterlagen",
     .question = "FS06 Welche Unterlagen sind zu dem Klienten vorhanden?", .hint = "[Mehrfachantworten möglich]",
     .options = {"keinerlei Unterlagen", "Aufnahmebogen", "Therapievereinbarung", "Gerichtsurteil", "Gutachten",
                 "Vollzugspläne", "Entlassungsbeschluß", "Schweigepflichtsentbindung"},
     .followUp = "Welche sonstigen Unterlagen?", .extraCount = 3, .gmScaling = GmScalingRankSum,
     .keys = "D1<4 R>9"},
    {.item = 7, .type = GM, .label = "FS07 Bisherige Behandler",
     .question = "FS07 Wer hat den Klienten bisher behandelt oder betreut?",
     .options = {"niemand", "Kollegen der eigenen Einrichtung", "Hausarzt, Psychiater oder Psychotherapeut",
                 "Beratungsstelle", "Klinik"},
     .followUp = "Wer genau? Wann?", .extraCount = 2, .gmScaling = GmScalingRankSum},
    {.item = 8, .type = GM, .label = "FS08 Aktuelle Behandler",
     .question = "FS08 Wer behandelt oder betreut den Klienten gegenwärtig außerdem?",
     .options = {"niemand", "Kollegen der eigenen Einrichtung", "Psychotherapeut oder Beratungsstelle",
                 "Betreuer", "Hausarzt oder Psychiater", "Vollzugsanstalt, Fachdienst",
                 "Bewährungshilfe, Führungsaufsicht"},
     .followUp = "Wer genau? Wie erreichbar?", .extraCount = 3, .extras = "Behandler: |Betreuer: |Bewährungshelfer: ",
     .gmScaling = GmScalingRankSum, .keys = "D1<1 R>0 D2>12"},
    {.item = 9, .type = DN, .label = "FS09 Zahl der Fallkonferenzen",
     .question = "FS09 Wieviele Fallkonferenzen mit dem Klienten wurden in diesem Jahr durchgeführt?",
     .followUp = "Wenn ja: Mit welchen Ergebnissen / Empfehlungen / Beschlüssen?", .extraCount = 4, .range = "0..100"},
    {.item = 10, .type = GE, .label = "FS10 Subjektive Risikobewertung",
     .question = "FS10 Wirkt der Klient auf mich gefährlich oder rückfallgefährdet?",
     .options = {"grün (keine Gefahr)", "gelb (latente Selbst- oder Fremdgefährdung)",
                 "orange (akute Gefährdung Dritter, Rückfallgefahr)", "rot (akute Gefährdung des Therapeuten)"},
     .followUp = "Wenn gelb, orange oder rot: Seit wann? Warum? Bis wann?", .extraCount = 4,
     .extras = "Festlegung am:|Anlaß, Gründe:|Aufhebung am:|Anlaß, Gründe:", .keys = "D1>1 R<1"},
};

} // namespace

// Callers get a view of the static entries, so text that varies per run has to be filled in on
// their side and not in this array. Keys of the multiple-choice items do not compare a plain
// number of ticks: FS06 has eight answers but a threshold of R>9, and FS08 has seven but D2>12. In
// FS08 a value of 13 satisfies both R>0 and D2>12. The four fields of FS10 repeat the name "Anlaß,
// Gründe:", so position tells them apart: the second belongs to the start of the rating, the
// fourth to its end.
std::span<const ItemDef> TopicItemsFS() { return kItems; }

} // namespace zv::catalogue
