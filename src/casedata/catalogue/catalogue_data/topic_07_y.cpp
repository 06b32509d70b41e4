// Topic 7 "Inanspruchnahme psych. Unterstützung".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Holds the questions on earlier counselling and therapy and returns them as a view of a constant
// table. Two pairs of constants, an answer scale and a matching follow-up question, serve the two
// kinds of use: counselling and outpatient therapy with rates per period, day clinic and inpatient
// stays with a simple count. The remaining entries ask how helpful the support was, which form is
// wanted in future and how important inner calm is.
constexpr Options kFrequentUse{"bisher nicht", "einmalig", "pro Jahr", "pro Quartal", "pro Monat", "pro Woche"};
constexpr Options kRareUse{"bisher nicht", "einmalig", "mehrmals"};
// Asks for the number within "der angegebenen Zeitspanne", which only makes sense beside
// kFrequentUse with its options per year, quarter, month or week. Keep the two paired.
constexpr const char* kFrequentFollowUp =
    "Wie oft ungefähr in der angegebenen Zeitspanne? Wie lange? Warum? Wann zum ersten Mal?";
// Belongs to kRareUse, whose options name no period, so the question leaves the time span out.
constexpr const char* kRareFollowUp = "Wie oft? Wie lange? Warum? Wann zum ersten Mal?";

// In Y01 to Y04 the age at first use is the fourth extra, and both the key group "4:D1<14 R>17"
// and the derived value "4:..." carry that number. Moving the extra means renumbering both. Ages
// 14 to 17 meet neither bound. The two scales differ in length, so the thresholds without a number
// differ too: "R<3 D2>4" for the frequent scale and "R<2 D2>1" for the rare one. Y05 has a derived
// value without a key group, so a derived value does not require thresholds.
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "Y01 Inanspruchnahme psychologischer Beratung",
     .question = "Y01 Wie oft haben Sie psychologische Beratung in Anspruch genommen?", .options = kFrequentUse,
     .followUp = kFrequentFollowUp, .extraCount = 4,
     .extras = "Wie oft: ~1..10|Wie lange [Jahre]: ~0.001..age-5|Was war Anlaß / Diagnose: |"
               "Wie alt beim ersten Mal: ~5..age",
     .keys = "R<3 D2>4; 4:D1<14 R>17", .derived = "4:Y01_1 Alter bei erster Inanspruchnahme"},
    {.item = 2, .type = GE, .label = "Y02 Inanspruchnahme ambulanter Therapie",
     .question = "Y02 Wie oft haben Sie ambulante Psychotherapie oder Psychiater in Anspruch genommen?",
     .options = kFrequentUse, .followUp = kFrequentFollowUp, .extraCount = 4,
     .extras = "Wie oft: ~1..10|Wie lange [Jahre]: ~0.001..age-5|Was war Anlaß / Diagnose: |"
               "Wie alt beim ersten Mal: ~5..age",
     .keys = "R<3 D2>4; 4:D1<14 R>17", .derived = "4:Y02_1 Alter bei erster Inanspruchnahme"},
    {.item = 3, .type = GE, .label = "Y03 Inanspruchnahme Tagesklinik",
     .question = "Y03 Wie oft haben Sie eine Tagesklinik in Anspruch genommen?", .options = kRareUse,
     .followUp = kRareFollowUp, .extraCount = 4,
     .extras = "Wie oft: ~1..30|Wie lange insgesamt [Jahre]: ~0.001..age-5|Was war Anlaß / Diagnose: |"
               "Wie alt beim ersten Mal: ~5..age",
     .keys = "R<2 D2>1; 4:D1<14 R>17", .derived = "4:Y03_1 Alter bei erster Inanspruchnahme"},
    {.item = 4, .type = GE, .label = "Y04 Inanspruchnahme stationärer Therapie",
     .question = "Y04 Wie oft haben Sie stationäre Therapie (Psychiatrie, Suchtklinik) in Anspruch genommen?",
     .options = kRareUse, .followUp = kRareFollowUp, .extraCount = 4,
     .extras = "Wie oft: ~1..30|Wie lange insgesamt [Jahre]: ~0.001..age-5|Was war Anlaß / Diagnose: |"
               "Wie alt beim ersten Mal: ~5..age",
     .keys = "R<2 D2>1; 4:D1<14 R>17", .derived = "4:Y04_1 Alter bei erster Inanspruchnahme"},
    {.item = 5, .type = GE, .label = "Y05 Erlebte Unterstützung durch Beratung und Therapie",
     .question = "Y05 Wie hilfreich war die Beratung oder Therapie für Sie?", .options = kNotAtAllFully,
     .followUp = "Was machen Sie jetzt anders als vor der Beratung oder Therapie?", .extraCount = 3, .pol = +1,
     .derived = "1:Y05_1 Häufigkeit psych. Hilfe im Jahr"},
    {.item = 6, .type = GM, .label = "Y06 Wunsch nach weiterer therapeutischer Unterstützung",
     .question = "Y06 In welcher Form kann Therapie in Zukunft eine Unterstützung für Sie darstellen?",
     .options = {"überhaupt nicht", "Beratung", "ambulante Therapie", "Tagesklinik", "stationäre Therapie"},
     .followUp = "Was möchten Sie ändern?", .extraCount = 3, .gmScaling = GmScalingRankSum,
     .keys = "D1=0 R>0 D2>6"},
    {.item = 7, .type = GM, .label = "Y07 Bedeutung von \"Innere Ruhe\"",
     .question = "Y07 Wie wichtig ist Ihnen innere Ruhe und seelisches Gleichgewicht?",
     .followUp = "Was möchten Sie zum Thema \"Psychologische Unterstützung\" ergänzen?", .extraCount = 3},
};

} // namespace

// The array converts to a span directly; no entry is copied and the view may be kept for the whole
// run.
std::span<const ItemDef> TopicItemsY() { return kItems; }

} // namespace zv::catalogue
