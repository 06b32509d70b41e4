// Topic 13 "Behandlungsmotivation".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Defines the questions on motivation for treatment: past experience, expectations of several
// kinds of counselling, signs of progress and overall importance. The rows are constant and leave
// through TopicItemsM as a view. M02 to M05 put the same question about different settings, with
// the setting in followUp. This constant holds the M02 wording including its number, so it fits
// that row alone; M03 to M05 spell out the text with their own numbers.
constexpr const char* kExpectation = "M02 Welche Formen von Beratung oder Therapie wären weiterhin für Sie hilfreich?";

// A change to the common wording has to be made in four places, kExpectation and the questions of
// M03 to M05. M02 to M04 set extraCount to 0 explicitly, while M05, the row for other forms,
// leaves it at the default of ItemDef. M08 sets no options or gmScaling of its own and so relies
// on the defaults too.
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "M01 Erlebte Unterstützung in bisherigen Therapien",
     .question = "M01 Wie hilfreich waren die bisherigen therapeutischen Angebote für Sie?",
     .options = {"hatte bisher noch keine", "hat mir nicht weitergeholfen", "hat mir etwas weitergeholfen",
                 "war für mich überwiegend hilfreich", "war voll und ganz hilfreich für mich"},
     .followUp = "Was war daran für Sie hilfreich? Was hat Sie gestört?", .extraCount = 2,
     .extras = "Hilfreich war für mich: |Gestört hat mich: ", .keys = "D1=1 R>2"},
    {.item = 2, .type = GExDN, .label = "M02 Erwartung an Einzelgespräche", .question = kExpectation,
     .options = kNotAtAllFully, .followUp = "Einzelgespräche", .extraCount = 0, .range = "*..*", .pol = +1},
    {.item = 3, .type = GExDN, .label = "M03 Erwartung an Gruppengespräche",
     .question = "M03 Welche Formen von Beratung oder Therapie wären weiterhin für Sie hilfreich?",
     .options = kNotAtAllFully, .followUp = "Gruppengespräche", .extraCount = 0, .range = "*..*", .pol = +1},
    {.item = 4, .type = GExDN, .label = "M04 Erwartung an Familien- und Angehörigengespräche",
     .question = "M04 Welche Formen von Beratung oder Therapie wären weiterhin für Sie hilfreich?",
     .options = kNotAtAllFully, .followUp = "Familien- und Angehörigengespräche", .extraCount = 0,
     .range = "*..*", .pol = +1},
    {.item = 5, .type = GExDN, .label = "M05 Erwartung an sonstige Beratungs- oder Therapieformen",
     .question = "M05 Welche Formen von Beratung oder Therapie wären weiterhin für Sie hilfreich?",
     .options = kNotAtAllFully, .followUp = "Sonstige Beratungs- oder Therapieformen", .range = "*..*",
     .pol = +1},
    {.item = 6, .type = OF, .label = "M06 Selbstwahrnehmung von Therapiefortschritten",
     .question = "M06 Angenommen, die Therapie würde Ihnen helfen, besser zurechtzukommen:",
     .followUp = "Woran können Sie erkennen, daß Ihnen die Therapie hilft?", .extraCount = 3},
    {.item = 7, .type = OF, .label = "M07 Fremdwahrnehmung von Therapiefortschritten",
     .question = "M07 Angenommen, die Therapie würde Ihnen helfen, besser zurechtzukommen:",
     .followUp = "Woran könnten andere Menschen erkennen, daß Ihnen die Therapie hilft?", .extraCount = 3},
    {.item = 8, .type = GM, .label = "M08 Bedeutung von \"Therapeutische Unterstützung\"",
     .question = "M08 Wie wichtig ist Ihnen therapeutische Unterstützung?",
     .followUp = "Was möchten Sie zum Thema \"Behandlungsmotivation\" ergänzen?", .extraCount = 3},
};

} // namespace

// The view covers items 1 to 8 in order and stays valid, as the array has static storage.
std::span<const ItemDef> TopicItemsM() { return kItems; }

} // namespace zv::catalogue
