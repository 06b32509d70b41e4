// Topic 5 "Genuß- und Suchtmittelkonsum".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Holds the questions on the use of alcohol, nicotine, coffee, medicines and drugs, and returns
// them as a view of a constant table. The substance entries share one frequency scale and follow
// one pattern: how much, from which year of life, until which year of life, plus a derived
// duration. Two closing entries ask how the client judges the consumption and how important a
// healthy approach is. Inserting or reordering a scale option changes S01 to S07 together, while
// their thresholds stay written out separately in each entry.
constexpr Options kConsumption{"noch nie", "pro Jahr", "pro Monat", "pro Woche", "pro Tag"};

// S01 to S05 have three extras; S06 and S07 have four, because "Welche: " comes first and moves
// the amount and both ages back by one place. .extraCount has to follow the number of parts
// between the "|" signs. For an age of 40, the limits age-1 and age+1 come to 39 and 41. In the
// keys the group without a number precedes the numbered ones: in S01 "R<49 D2>360" stands alone,
// and "1:R=0 D2>2" goes with "1:S01_1 Dauer Bier-Konsum". S08 has two derived values and so uses
// groups 1 and 2.
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "S01 Bier-Konsum", .question = "S01 Wieviel Bier trinken Sie / haben Sie getrunken?",
     .options = kConsumption, .followUp = "Bier", .extraCount = 3,
     .extras = "Wieviele Flaschen: ~0.5..40|Seit Lebensjahr: ~5..age-1|Bis Lebensjahr: ~5..age+1#777",
     .keys = "R<49 D2>360; 1:R=0 D2>2", .derived = "1:S01_1 Dauer Bier-Konsum"},
    {.item = 2, .type = GE, .label = "S02 Wein-Konsum", .question = "S02 Wieviel Wein trinken Sie / haben Sie getrunken?",
     .options = kConsumption, .followUp = "Wein", .extraCount = 3,
     .extras = "Wieviele Gläser: ~0.5..40|Seit Lebensjahr: ~5..age-1|Bis Lebensjahr: ~5..age+1#777",
     .keys = "R<49 D2>360; 1:R=0 D2>2", .derived = "1:S02_1 Dauer Wein-Konsum"},
    {.item = 3, .type = GE, .label = "S03 Spirituosen-Konsum",
     .question = "S03 Wieviel Spirituosen trinken Sie / haben Sie getrunken?", .options = kConsumption,
     .followUp = "Spirituosen", .extraCount = 3,
     .extras = "Wieviele Gläser: ~0.5..40|Seit Lebensjahr: ~5..age-1|Bis Lebensjahr: ~5..age+1#777",
     .keys = "R<25 D2>120; 1:R=0 D2>2", .derived = "1:S03_1 Dauer Spirituosen-Konsum"},
    {.item = 4, .type = GE, .label = "S04 Nikotin-Konsum", .question = "S04 Wie oft rauchen Sie / haben Sie geraucht?",
     .options = kConsumption, .followUp = "Nikotin", .extraCount = 3,
     .extras = "Wieviele Zigaretten: ~0.5..100|Seit Lebensjahr: ~5..age-1|Bis Lebensjahr: ~5..age+1#777",
     .keys = "R<13 D2>360; 1:R=0 D2>5", .derived = "1:S04_1 Dauer Nikotin-Konsum"},
    {.item = 5, .type = GE, .label = "S05 Kaffee-Konsum", .question = "S05 Wieviel Kaffee trinken Sie / haben Sie getrunken?",
     .options = kConsumption, .followUp = "Kaffee", .extraCount = 3,
     .extras = "Wieviele Tassen: ~0.5..40|Seit Lebensjahr: ~5..age-1|Bis Lebensjahr: ~5..age+1#777",
     .keys = "R<1500 D2>2500; 1:R<30 D2>50", .derived = "1:S05_1 Dauer Koffein-Konsum"},
    {.item = 6, .type = GE, .label = "S06 Medikamenten-Konsum",
     .question = "S06 Welche Medikamente nehmen Sie / haben Sie genommen?", .options = kConsumption,
     .followUp = "Medikamente", .extraCount = 4,
     .extras = "Welche: |Wieviele Tabletten (o.ä.): ~0.5..50|Seit Lebensjahr: ~5..age-1|Bis Lebensjahr: ~5..age+1",
     .keys = "R<13 D2>52; 1:R<1 D2>2", .derived = "1:S06_1 Dauer Medikamenten-Konsum"},
    {.item = 7, .type = GE, .label = "S07 Drogen-Konsum",
     .question = "S07 Welche illegalen Drogen konsumieren Sie / haben Sie konsumiert?", .options = kConsumption,
     .followUp = "Illegale Drogen", .extraCount = 4,
     .extras = "Welche: |Wieviel Gramm (o.ä.): ~0.5..100|Seit Lebensjahr: ~5..age-1|Bis Lebensjahr: ~5..age+1",
     .keys = "R=0 D2>0; 1:R=0 D2>0", .derived = "1:S07_1 Dauer Drogen-Konsum"},
    {.item = 8, .type = GE, .label = "S08 Problembewußtsein zum Suchtmittelkonsum",
     .question = "S08 Inwieweit schätzen Sie Ihren Suchtmittelkonsum als problematisch ein?",
     .options = {"überhaupt nicht", "etwas", "überwiegend", "voll und ganz"},
     .followUp = "Welche Notwendigkeit zur Veränderung sehen Sie bezüglich Ihres Konsums?", .extraCount = 3,
     .keys = "R<1.5 D2>1.5; 1:R<500 D2>2000; 2:R<2 D2>3",
     .derived = "1:S08_1 Summe Suchtmittelkonsum pro Jahr|2:S08_2 Kategorie des Genuss- und Suchtmittelkonsums"},
    {.item = 9, .type = GM, .label = "S09 Bedeutung von \"Gesunder Genuß\"",
     .question = "S09 Wie wichtig ist Ihnen ein gesunder Umgang mit Genußmitteln?",
     .followUp = "Was möchten Sie zum Thema \"Genuß- und Suchtmittelkonsum\" ergänzen?", .extraCount = 3},
};

} // namespace

// Callers get a view and own nothing; the entries are const and must be changed in the table
// itself.
std::span<const ItemDef> TopicItemsS() { return kItems; }

} // namespace zv::catalogue
