// Topic 12 "Entlassungssituation".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Holds the questions on release from custody, covering date, money, early release, legal status
// and conditions, and publishes them as one constant table through TopicItemsKE. KE01 is the dense
// row: its three extras, split by bars, match extraCount 3, and derived names five numbered
// values, of which the first three mirror day, month and year. The adjacent literals of derived
// join without a separator, so each one except the last needs the bar at its end.
const ItemDef kItems[] = {
    {.item = 1, .type = OF, .label = "KE01 Entlassungsdatum",
     .question = "KE01 Wann wurden Sie aus Ihrer letzten Haft/Unterbringung entlassen?", .extraCount = 3,
     .extras = "Tag   (TT):   ~1..31|Monat (MM):   ~1..12|Jahr  (JJJJ): ~year-age+14..year",
     .keys = "5:D1<0.5 R>2",
     .derived = "1:KE01 Entlassungs-1 Tag   (TT):   |2:KE01 Entlassungs-2 Monat (MM):   |"
                "3:KE01 Entlassungs-3 Jahr  (JJJJ): |4:KE01_2 Entlassungsdatum (numerisch)|"
                "5:KE01_2 Zeitlicher Abstand zur Entlassung"},
    {.item = 2, .type = DN, .label = "KE02 Übergangsgeld",
     .question = "KE02 Wieviel Übergangsgeld haben Sie bei Ihrer Entlassung erhalten?", .hint = "Euro",
     .range = "0..10000", .keys = "D1<500 R>1499"},
    {.item = 3, .type = GE, .label = "KE03 Vorzeitige Entlassung", .question = "KE03 Wurden Sie vorzeitig entlassen?",
     .options = {"nein, ich war bis Strafende inhaftiert", "ja, zwischen 2/3 und Strafende (\"Reststrafe\")",
                 "ja, (etwa) zum Zweidrittel-Termin", "ja, (etwa) zum Halbstrafen-Termin"},
     .keys = "D1=0 R>1"},
    {.item = 4, .type = GE, .label = "KE04 Rechtlicher Status",
     .question = "KE04 Welche Verpflichtungen haben Sie dem Gericht gegenüber?",
     .options = {"ich habe keine Verpflichtungen gegenüber dem Gericht", "ich stehe unter Bewährung",
                 "ich stehe unter befristeter Führungsaufsicht", "ich stehe unter unbefristeter Führungsaufsicht"},
     .followUp = "Wie lange dauert Ihre Bewährungszeit / Führungsaufsicht?", .extras = "Wieviele Jahre: ~1..5",
     .keys = "R<2 D2>2; 1:R<3 D2>4", .derived = "1:KE04_1 Dauer der Bewährungszeit / Führungsaufsicht"},
    {.item = 5, .type = DN, .label = "KE05 Zahl der Auflagen", .question = "KE05 Wieviele Auflagen haben Sie zu erfüllen?",
     .followUp = "Welche Auflagen wurden Ihnen erteilt?", .extraCount = 8, .range = "0..30", .keys = "R<3 D2>5"},
    {.item = 6, .type = OF, .label = "KE06 Anmerkungen zum Thema \"Entlassungssituation / Gerichtlicher Status\"",
     .question = "KE06 Was möchten Sie zum Thema \"Entlassungssituation / Gerichtlicher Status\" ergänzen?",
     .extraCount = 4},
};

} // namespace

// View of the static rows, sized by the array. In KE01 the year limit "~year-age+14..year" works
// out to 1998..2024 for year 2024 and age 40. A numbered part in keys has its partner in derived,
// 5 in KE01 and 1 in KE04, so renumber both together.
std::span<const ItemDef> TopicItemsKE() { return kItems; }

} // namespace zv::catalogue
