// Topic 8 "Anlaßdelikt".
#include "casedata/catalogue/catalogue_data/offence_options.h"

namespace zv::catalogue {

namespace {

// Holds the questions on the offence that led to therapy, from the state of the proceedings
// through the sentence to the victim, and returns them as a view of a constant table. The offence
// categories come from a separate header because the previous convictions use the same list.
// Expected and actual sentence are asked with parallel option lists, so the two answers can be set
// side by side. Several entries define derived values, which are tied to their thresholds by
// number and not by label.
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "KA01 Urteilsstatus",
     .question = "KA01 Wie ist der Stand des Gerichtsverfahrens zum Delikt, das den Anlaß für Ihre Therapie bildet?",
     .options = {"Es liegt keine Anklage gegen mich vor.", "Ich bin noch nicht verurteilt worden.",
                 "Ich wurde verurteilt, aber ich bin in Berufung.", "Ich wurde verurteilt, aber ich bin in Revision.",
                 "Ich befinde mich im Wiederaufnahmeverfahren.", "Mein Urteil ist rechtskräftig und ich erkenne es an."},
     .keys = "D1>0 R=5 D2=4"},
    {.item = 2, .type = GM, .label = "KA02 Deliktschwere",
     .question = "KA02 Welches Delikt wird / wurde Ihnen vorgeworfen?", .hint = "[Mehrfachantworten möglich]",
     .options = kOffenceCategories,
     .followUp = "Was genau haben Sie getan? Warum? Wie kam es heraus? Wie alt waren Sie?", .extraCount = 3,
     .extras = "Meine Tat: |Beweggründe, Aufdeckung: |Mein Alter zur Tatzeit: ", .gmScaling = GmScalingMaximum,
     .keys = "R<4 D2>5; 3:D1<35 D2>55; 4:D1=0 R=1; 5:R<2 D2>3",
     .derived = "3:KA02_3 Alter Klient zum Tatzeitpunkt|4:KA02_1 Monodeliktisch|5:KA02_2 Kategorie der Deliktschwere"},
    {.item = 3, .type = GE, .label = "KA03 Straferwartung",
     .question = "KA03 Welche Strafe erwarten Sie / haben Sie vor dem Urteil erwartet? ",
     .options = {"Freispruch", "Geldstrafe, Arbeitsstunden o.ä.", "Freiheitsstrafe auf Bewährung",
                 "Zeitige (zeitlich befristete) Freiheitsstrafe", "Lebenslängliche Freiheitsstrafe",
                 "Freiheitsstrafe mit vorbehaltener Sicherungsverwahrung",
                 "Freiheitsstrafe mit anschließender Sicherungsverwahrung"},
     .followUp = "Wieviele Jahre Freiheitsstrafe erwarten Sie oder haben Sie erwartet?", .extras = "~0..15",
     .keys = "D1=0 R>0 D2>3; 1:R<3 D2>5; 2:D1<0 R=0 D2>0",
     .derived = "1:KA03_1 Höhe der Straferwartung (Jahre)|2:KA03_2 Realismus der Straferwartung"},
    {.item = 4, .type = GE, .label = "KA04 Strafhöhe", .question = "KA04 Welche Strafe haben Sie erhalten? ",
     .options = {"Freispruch", "Geldstrafe, Arbeitsstunden o.ä.", "Freiheitsstrafe auf Bewährung",
                 "Befristete Freiheitsstrafe", "Lebenslängliche Freiheitsstrafe",
                 "Freiheitsstrafe mit vorbehaltener Sicherungsverwahrung",
                 "Freiheitsstrafe mit anschließender Sicherungsverwahrung"},
     .followUp = "Zu wieviel Jahren Freiheitsstrafe wurden Sie verurteilt? Wieviele Jahre davon sind "
                 "Bewährungswiderruf?",
     .extraCount = 2, .extras = "Freiheitsstrafe insgesamt: ~0.5..15|davon Bewährungswiderruf: ~0..15",
     .keys = "R<3 D2>3; 1:R<2 D2>5; 2:R=0 D2>0",
     .derived = "1:K04_1 Höhe der Freiheitsstrafe (Jahre)|2:K04_2 Anteil Bewährungswiderruf (Jahre)"},
    {.item = 5, .type = GE, .label = "KA05 Gerechtigkeitsempfinden in Bezug auf das Urteil",
     .question = "KA05 Wie gerecht finden Sie das Urteil oder die erwartete Strafe?",
     .options = {"angemessen", "zu milde", "zu hart"}, .followUp = "Warum?", .keys = "D1<0 R=0 D2>1"},
    {.item = 6, .type = GE, .label = "KA06 Geschlecht des Opfers",
     .question = "KA06 Welches Geschlecht hatte das Opfer dieser Straftat?",
     .options = {"weiblich", "männlich", "weibliche und männliche Opfer", "es gab kein persönliches Opfer"},
     .keys = "R=0 D2>0"},
    {.item = 7, .type = DN, .label = "KA07 Alter des Opfers",
     .question = "KA07 Welches Alter hatte Ihr Opfer bei dieser Straftat (schätzungsweise)?  ",
     .followUp = "Wenn es mehrere Opfer gab: welche Altersspanne? Wie alt waren Sie selbst zu dieser Zeit?",
     .extraCount = 2, .extras = "Alter jüngstes Opfer: ~0..100|Alter ältestes Opfer: ~0..100|~0..100",
     .range = "0..100", .keys = "D1<14 R>17 D2>64; 1:D1<14 R>17; 2:D1<14 R>17",
     .derived = "1:KA07_1 jüngstes Opfer|2:KA07_2 ältestes Opfer"},
    {.item = 8, .type = GM, .label = "KA08 Bedeutung von \"Gesetzestreue\"",
     .question = "KA08 Wie wichtig ist es Ihnen, sich an die Gesetze zu halten?", .hint = "[Mehrfachantworten möglich]",
     .followUp = "Was möchten Sie zum Thema \"Anlaßdelikt\" ergänzen?", .extraCount = 3},
};

} // namespace

// The view covers the table exactly as written, with the array supplying the length. Since nothing
// is built at run time, the call needs no preparation and gives the same entries each time.
std::span<const ItemDef> TopicItemsKA() { return kItems; }

} // namespace zv::catalogue
