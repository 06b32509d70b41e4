// Topic 11 "Freiheitsentzug" (for a general clientele: stationary stays).
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Describes questions about imprisonment as constant rows, starting with past sentences and
// relatives in custody and going on to the present term, its form, work, discipline and
// relaxations. TopicItemsKH exposes the table, and no code here interprets it. The order of the
// answers goes with pol: KH07 climbs from "nie" to a further charge and has -1, while KH09 climbs
// from no relaxation to open prison and has +1. KH02 permits several answers and sets
// GmScalingMaximum, so a new entry belongs at its place between "niemand" and
// "Sicherungsverwahrung", not simply at the end.
const ItemDef kItems[] = {
    {.item = 1, .type = DN, .label = "KH01 Zahl bisheriger Freiheitsstrafen",
     .question = "KH01 Wie oft wurden Sie in Ihrem Leben zu einer Freiheitsstrafe verurteilt?", .range = "0..100",
     .keys = "R=0 D2>1"},
    {.item = 2, .type = GM, .label = "KH02 Inhaftierungen von Angehörigen",
     .question = "KH02 Waren oder sind nahe Verwandte von Ihnen (Großeltern, Eltern, Geschwister, Kinder) in Haft?",
     .hint = "[Mehrfachantworten möglich]",
     .options = {"niemand", "im Gewahrsam oder Arrest", "Ersatzfreiheitsstrafe", "bis zu einem Jahr",
                 "bis zu zwei Jahren", "bis zu vier Jahren", "bis zu zehn Jahren", "bis zu fünfzehn Jahren",
                 "lebenslänglich", "Sicherungsverwahrung"},
     .followUp = "Wer von Ihren Angehörigen?", .extraCount = 3, .gmScaling = GmScalingMaximum, .keys = "R=0 D2>2"},
    {.item = 3, .type = GE, .label = "KH03 Gegenwärtig im Freiheitsentzug",
     .question = "KH03 Befinden Sie sich gegenwärtig im Freiheitsentzug?", .options = kNoYes, .pol = -1},
    {.item = 4, .type = GE, .label = "KH04 Form des Freiheitsentzugs",
     .question = "KH04 In welcher Form wird der Freiheitsentzug gegen Sie vollstreckt?",
     .options = {"elektronische Fußfessel", "Ersatzfreiheitsstrafe", "Regelvollzug", "Sozialtherapie",
                 "Maßregelvollzug", "(vorbehaltene) Sicherungsverwahrung"},
     .keys = "D1=0 R=1 D2>3"},
    {.item = 5, .type = GE, .label = "KH05 Haftantritt",
     .question = "KH05 Wie haben Sie Ihre Haft angetreten?",
     .options = {"ich wurde verhaftet", "ich wurde aus der Untersuchungshaft überstellt",
                 "ich wurde zum Haftantritt vorgeführt", "ich habe mich selbst gestellt"},
     .pol = +1},
    {.item = 6, .type = DN, .label = "KH06 Dauer von Arbeit / Ausbildung im Vollzug",
     .question = "KH06 Wie lange sind Sie im Vollzug in Arbeit oder Ausbildung?", .hint = "Jahre",
     .range = "0..age-14", .keys = "D1=0 R>0.5"},
    {.item = 7, .type = GE, .label = "KH07 Disziplinarmaßnahmen und Nachschlag",
     .question = "KH07 Wie oft wurden gegen Sie im Vollzug Disziplinarmaßnahmen verhängt?",
     .options = {"nie", "einmalig", "mehrmals", "Nachschlag oder Anzeige seitens der Anstalt"},
     .followUp = "Aus welchen Gründen? Was ist vorgefallen?", .extraCount = 2, .pol = -1},
    {.item = 8, .type = GE, .label = "KH08 Fluchtgedanken",
     .question = "KH08 Wie oft denken Sie an Flucht oder Entweichen?", .options = kNeverAlways, .pol = -1},
    {.item = 9, .type = GE, .label = "KH09 Vollzugslockerungen",
     .question = "KH09 Werden Ihnen im Vollzug Lockerungen gewährt?",
     .options = {"keine Lockerung", "Ausführungen", "begleitete Ausgänge", "unbegleitete Ausgänge",
                 "offener Vollzug, Vollzug in freien Formen"},
     .followUp = "Was haben Sie dazu beigetragen, daß Ihnen Lockerungen gewährt werden?", .extraCount = 2,
     .pol = +1},
    {.item = 10, .type = DN, .label = "KH10 Zahl der Lockerungswiderrufe",
     .question = "KH10 Wie oft wurden bei Ihnen die Lockerungen insgesamt widerrufen?",
     .followUp = "Aus welchen Gründen?", .extraCount = 2, .range = "0..100", .keys = "R=0 D2>0"},
    {.item = 11, .type = OF, .label = "KH11 Anmerkungen zum Thema \"Freiheitsentzug\"",
     .question = "KH11 Was möchten Sie zum Thema \"Freiheitsentzug\" ergänzen?", .extraCount = 4},
};

} // namespace

// Returns a view of the static table, valid until the program ends; the name kItems can recur in
// other topic files because the unnamed namespace gives it internal linkage. Limits written with
// age depend on the person: "0..age-14" in KH06 comes to 0..16 years at age 30. KH10 puts its
// range on the count of withdrawals, while followUp and extraCount 2 cover the reasons.
std::span<const ItemDef> TopicItemsKH() { return kItems; }

} // namespace zv::catalogue
