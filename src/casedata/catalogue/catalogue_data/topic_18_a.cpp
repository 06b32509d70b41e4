// Topic 18 "Auslandserfahrungen, Migration".  The country name in A01, A02,
// A03, A06 and A07 is put in on every run.
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// A01 and A02 share this list, so adding, removing or moving a region changes the answers of both
// questions at once. The regions have no order from low to high, which is why neither item sets
// .pol or .keys.
constexpr Options kRegions{"", "Europäische Union", "Großbritannien, Nordamerika, Australien, Neuseeland",
                           "Europa (außer EU), Russland, Türkei", "Lateinamerika",
                           "China, Ferner Osten, Südostasien", "Zentralafrika, Südafrika",
                           "Mittlerer Osten, Kaukasus, Iran", "Naher Osten, arabische Staaten, Nordafrika"};

// The odd spacing marks the gaps for the country name: the label of A03 ends in "in ", and A06
// asks "in  aufgenommen" with two spaces. Tidying these strings would close the gaps. A02 has
// .extraCount = 2 to match the two parts of "Vater: |Mutter: ", so both must change together. The
// DN rows give a .range instead of .options, and its upper end may be a word, as in "0..age", or a
// number, as in "0..300".
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "A01 Herkunft", .question = "A01 Woher stammen Sie? ", .options = kRegions,
     .followUp = "Wenn hier nicht aufgezählt, welches Land: "},
    {.item = 2, .type = GM, .label = "A02 Herkunft der Eltern", .question = "A02 Woher stammen Ihre Eltern?",
     .options = kRegions, .followUp = "Aus welchen Ländern stammen Vater und Mutter?", .extraCount = 2,
     .extras = "Vater: |Mutter: "},
    {.item = 3, .type = DN, .label = "A03 Dauer des Aufenthaltes in ", .question = "A03 Wie lange leben Sie in ?",
     .hint = "Jahre", .range = "0..age", .keys = "D1<2 R>5"},
    {.item = 4, .type = DN, .label = "A04 Zahl besuchter Länder",
     .question = "A04 Wieviele andere Länder haben Sie bereits besucht oder darin gelebt?",
     .followUp = "Welche Länder? Wie lange?", .extraCount = 2, .range = "0..300", .keys = "D1=0 R>2"},
    {.item = 5, .type = GM, .label = "A05 Anregung vs. Traumatisierung im Ausland",
     .question = "A05 Wie haben Sie Ihre Zeit im Ausland erlebt?",
     .options = {"bedrohlich oder traumatisch", "belastend", "anregend", "bereichernd"},
     .followUp = "Was haben Sie erlebt?", .extraCount = 3, .gmScaling = GmScalingRankSum, .pol = +1},
    {.item = 6, .type = GM, .label = "A06 Fürsorge vs. Diskriminierung in ",
     .question = "A06 Wie haben Sie sich in  aufgenommen gefühlt?",
     .options = {"diskriminiert", "abgelehnt", "geduldet", "willkommen und umsorgt"},
     .followUp = "Was haben Sie erlebt?", .extraCount = 3, .gmScaling = GmScalingRankSum, .pol = +1},
    {.item = 7, .type = GE, .label = "A07 Sprachkenntnisse",
     .question = "A07 Wie gut beherrschen Sie die deutsche Sprache?",
     .options = {"überhaupt nicht", "etwas", "überwiegend", "sehr gut"},
     .followUp = "Welche Sprachen beherrschen Sie noch?", .extraCount = 3, .pol = +1},
    {.item = 8, .type = GM, .label = "A08 Bedeutung von \"Auslandserfahrungen\"",
     .question = "A08 Wie wichtig sind Ihnen Erfahrungen mit anderen Ländern und Kulturen?",
     .followUp = "Was möchten Sie zum Thema \"Auslandserfahrungen, Migration\" ergänzen?", .extraCount = 3},
};

} // namespace

// The span points into the constant table, so a caller that fills in the country name has to do so
// in text of its own.
std::span<const ItemDef> TopicItemsA() { return kItems; }

} // namespace zv::catalogue
